#pragma once
// One face snapshot: the whole scene 618 wide with the face framed, the face
// 154 wide, the camera and the time. Previous and Next only ask the owner.

#include "kit/dialog_ex.h"

#include "records_face.h"

class QImage;

namespace Ui {
class FaceLiveSnapDetail;
}

class FaceLiveSnapDetail : public DialogEx {
    Q_OBJECT

public:
    explicit FaceLiveSnapDetail(QWidget* parent = nullptr);
    ~FaceLiveSnapDetail() override;

    void SetSnapInfo(const CFaceSnapLogInfo& info);

    // The scene scaled to 618 wide with its face box, and the face scaled to 154 wide, both bordered.
    static QImage SceneImage(const CFaceSnapLogInfo& info);
    static QImage FaceImage(const CFaceSnapLogInfo& info);

signals:
    void show_pre();
    void show_next();

private slots:
    void on_btnCancel_clicked();

private:
    Ui::FaceLiveSnapDetail* ui;
};
