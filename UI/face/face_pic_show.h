#pragma once
// The comparison card of a realtime alarm: the snapshot's face beside the
// library photo and the similarity (blacklist), or beside the whole snapshot
// (whitelist).

#include <QRect>
#include <QWidget>

#include "records_face.h"

class FaceLiveRecordDetail;
class FaceLiveSnapDetail;
class QLabel;

namespace Ui {
class FacePicShow;
}

class FacePicShow : public QWidget {
    Q_OBJECT

public:
    explicit FacePicShow(QWidget* parent = nullptr);
    ~FacePicShow() override;

    void SetAlarmInfo(const CFaceAlarmLogInfo& alarm);
    const CFaceAlarmLogInfo& GetAlarmInfo() const { return m_alarm; }
    QLabel* SimilarLabel() const { return m_pSimilar; }
    FaceLiveSnapDetail* SnapDetail() const { return m_pSnapDetail; }
    FaceLiveRecordDetail* RecordDetail() const { return m_pRecordDetail; }

    // The snapshot part of an alarm, for the snapshot dialog.
    static CFaceSnapLogInfo SnapOf(const CFaceAlarmLogInfo& alarm);

    // The face box in pixels of a width x height picture, from edges in ten-thousandths.
    static QRect FaceBox(int left, int top, int right, int bottom, int width, int height);
    // The face of a snapshot: its cut-out, else the face box of its scene, else null.
    static QPixmap FacePixmap(const QByteArray& face, const QByteArray& scene, int left, int top, int right,
        int bottom);

signals:
    void show_pre();
    void show_next();
    void refreshDetail();

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void on_btnAlarmDetail_clicked();
    void OnRefreshDetail();

private:
    void PlaceSimilarity();

    Ui::FacePicShow* ui;
    QLabel* m_pSimilar = nullptr;
    CFaceAlarmLogInfo m_alarm;
    FaceLiveSnapDetail* m_pSnapDetail = nullptr;
    FaceLiveRecordDetail* m_pRecordDetail = nullptr;
};
