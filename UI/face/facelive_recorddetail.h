#pragma once
// One blacklist face alarm: the snapshot's face beside the library photo with
// the similarity, the member's personal data and attributes, and the whole
// snapshot with the face framed on request. Previous and Next only ask the owner.

#include <QPixmap>

#include "kit/dialog_ex.h"

#include "records_face.h"

class FacePicFullScreen;
class QLabel;
class QShowEvent;

namespace Ui {
class FaceLiveRecordDetail;
}

class FaceLiveRecordDetail : public DialogEx {
    Q_OBJECT

public:
    explicit FaceLiveRecordDetail(QWidget* parent = nullptr);
    ~FaceLiveRecordDetail() override;

    void SetAlarmInfo(const CFaceAlarmLogInfo& info);

    const QPixmap& FramedSnapshot() const { return m_snapshot; }
    FacePicFullScreen* Viewer() const { return m_pViewer; }
    QLabel* SimilarLabel() const { return m_pSimilar; }

    // "country province city" with every blank kept.
    static QString NativePlace(const CFaceInfo& member);

signals:
    void show_pre();
    void show_next();

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void on_btnShowOrgPic_clicked();
    void on_btnCancel_clicked();

private:
    void PlaceSimilarity();
    void FillProperties(const CFaceInfo& member);

    Ui::FaceLiveRecordDetail* ui;
    QLabel* m_pSimilar = nullptr;
    FacePicFullScreen* m_pViewer = nullptr;
    QPixmap m_snapshot;
};
