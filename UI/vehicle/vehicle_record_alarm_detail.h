#pragma once
// The alarm record page's detail view: the snapshot, the watch-list task's
// vehicle photo and the record's fields; each picture opens unscaled full
// screen. The pictures are fetched every time a record is shown.

#include <QPixmap>
#include <QWidget>

#include "records_vehicle.h"

class FacePicFullScreen;

namespace Ui {
class VehicleRecordAlarmDetail;
}

class VehicleRecordAlarmDetail : public QWidget {
    Q_OBJECT

public:
    explicit VehicleRecordAlarmDetail(QWidget* parent = nullptr);
    ~VehicleRecordAlarmDetail() override;

    // Fetches the record's pictures into it (the page's own copy) and shows it.
    void SetRecordInfo(CVehicleRecordLogInfo& record);
    void ClearInfo();

    FacePicFullScreen* Viewer() const { return m_pViewer; }

private slots:
    void on_btnShowOrgSnap_clicked();
    void on_btnShowOrgVeh_clicked();

private:
    Ui::VehicleRecordAlarmDetail* ui;
    FacePicFullScreen* m_pViewer;
    QPixmap m_snapshot;
    QPixmap m_photo;
};
