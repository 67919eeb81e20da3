#pragma once
// One plate alarm: the snapshot 400 wide, the plate and the watch-list photo
// 200 wide, outlined, and the record's texts. Previous and Next only ask the owner.

#include "kit/dialog_ex.h"
#include "records_vehicle.h"

namespace Ui {
class VehicleLiveAlarmDetail;
}

class VehicleLiveAlarmDetail : public DialogEx {
    Q_OBJECT

public:
    explicit VehicleLiveAlarmDetail(QWidget* parent = nullptr);
    ~VehicleLiveAlarmDetail() override;

    // Fetches the pictures the record lacks into it, then shows it.
    void SetRecordInfo(CVehicleRecordLogInfo& record);

signals:
    void show_pre();
    void show_next();

private slots:
    void on_btnCancel_clicked();

private:
    Ui::VehicleLiveAlarmDetail* ui;
};
