#pragma once
// The vehicle page's tab of the watch-list alarm records: conditions with the
// cause, paging, the detail panel with the task's vehicle photo, the export.

#include "vehicle/vehicle_record_page.h"

class VehicleRecordAlarmDetail;

namespace Ui {
class VehicleRecordAlarm;
}

class VehicleRecordAlarm : public VehicleRecordPage {
    Q_OBJECT

public:
    explicit VehicleRecordAlarm(QWidget* parent = nullptr);
    ~VehicleRecordAlarm() override;

    VehicleRecordAlarmDetail* GetDetailForm() const;

protected:
    QStringList Headers() const override;
    ExportTexts GetExportTexts() const override;
    VehicleRecordExportThread* MakeExportThread(
        const QString& path, const VehicleRecordQuery& query, int total) const override;
    void ShowDetail(CVehicleRecordLogInfo& record) override;
    void ClearDetail() override;

private:
    Ui::VehicleRecordAlarm* ui;
};
