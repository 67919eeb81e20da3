#pragma once
// The pass-through record page's panel: the record's whole snapshot fetched
// from the service, shown over the panel's width with the face framed, the
// source and time, and the whole snapshot full screen on request.

#include <QPixmap>
#include <QWidget>

#include "records_face.h"

class FacePicFullScreen;

namespace Ui {
class FaceRecordPassingDetial;
}

class FaceRecordPassingDetial : public QWidget {
    Q_OBJECT

public:
    explicit FaceRecordPassingDetial(QWidget* parent = nullptr);
    ~FaceRecordPassingDetial() override;

    // The service writes the whole snapshot into the record.
    void ShowRecord(CFaceAlarmLogInfo& record);

    // The whole snapshot with the face framed; null when it did not decode.
    const QPixmap& WholePicture() const { return m_whole; }
    FacePicFullScreen* Viewer() const { return m_pViewer; }

private slots:
    void on_btnShowOrgPic_clicked();

private:
    Ui::FaceRecordPassingDetial* ui;
    FacePicFullScreen* m_pViewer = nullptr;
    QPixmap m_whole;
};
