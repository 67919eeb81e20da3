#pragma once
// The passing record page's detail view: the snapshot and the record's
// fields; the snapshot opens unscaled full screen. The snapshot is fetched
// every time a record is shown.

#include <QPixmap>
#include <QWidget>

#include "records_vehicle.h"

class FacePicFullScreen;

namespace Ui {
class VehicleRecordPassingDetail;
}

class VehicleRecordPassingDetail : public QWidget {
    Q_OBJECT

public:
    explicit VehicleRecordPassingDetail(QWidget* parent = nullptr);
    ~VehicleRecordPassingDetail() override;

    // Fetches the record's snapshot into it (the page's own copy) and shows it.
    void SetRecordInfo(CVehicleRecordLogInfo& record);
    void ClearInfo();

    FacePicFullScreen* Viewer() const { return m_pViewer; }

private slots:
    void on_btnShowOrgPic_clicked();

private:
    Ui::VehicleRecordPassingDetail* ui;
    FacePicFullScreen* m_pViewer;
    QPixmap m_snapshot;
};
