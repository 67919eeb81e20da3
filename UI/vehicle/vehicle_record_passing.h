/*
 * Declares the concrete page that fills VehicleRecordPage's pure virtual hooks for
 * VEHICLE_RECORD_PASSING and owns its generated form.
 */
#pragma once
// The vehicle page's tab of the passing records: conditions, paging, the
// detail panel, the export.

#include "vehicle/vehicle_record_page.h"

class VehicleRecordPassingDetail;

namespace Ui {
class VehicleRecordPassing;
}

class VehicleRecordPassing : public VehicleRecordPage {
    Q_OBJECT

public:
    explicit VehicleRecordPassing(QWidget* parent = nullptr);
    ~VehicleRecordPassing() override;

    VehicleRecordPassingDetail* GetDetailForm() const;

protected:
    QStringList Headers() const override;
    ExportTexts GetExportTexts() const override;
    VehicleRecordExportThread* MakeExportThread(
        const QString& path, const VehicleRecordQuery& query, int total) const override;
    void ShowDetail(CVehicleRecordLogInfo& record) override;
    void ClearDetail() override;

private:
    // Created in the constructor and deleted in the destructor.
    Ui::VehicleRecordPassing* ui;
};
