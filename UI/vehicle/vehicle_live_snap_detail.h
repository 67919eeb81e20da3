#pragma once
// One passing vehicle: the snapshot 400 wide and the plate 200 wide, outlined,
// and the record's texts. Previous and Next only ask the owner.

#include "kit/dialog_ex.h"
#include "records_vehicle.h"

namespace Ui {
class VehicleLiveSnapDetail;
}

class VehicleLiveSnapDetail : public DialogEx {
    Q_OBJECT

public:
    explicit VehicleLiveSnapDetail(QWidget* parent = nullptr);
    ~VehicleLiveSnapDetail() override;

    // Fetches the pictures the record lacks into it, then shows it.
    void SetRecordInfo(CVehicleRecordLogInfo& record);

signals:
    void show_pre();
    void show_next();

private slots:
    void on_btnCancel_clicked();

private:
    Ui::VehicleLiveSnapDetail* ui;
};
