/*
 * Fills the comparison card from an alarm and opens the matching detail dialog. SetAlarmInfo
 * stores the alarm, emits refreshDetail and sets both pictures, choosing them by library type. The
 * similarity label floats over the card and is placed again whenever the card is shown. The detail
 * dialogs' previous and next signals are forwarded as the card's own. While a dialog runs,
 * refreshDetail refills it from each newly set alarm, so stepping updates the open dialog.
 */
#include "face/face_pic_show.h"

#include <QLabel>
#include <QPixmap>

#include "face/face_live_snap_detail.h"
#include "face/facelive_recorddetail.h"

#include "ui_face_pic_show.h"

namespace {

// Any picture that failed to decode becomes the load-failure image, so a label never stays blank.
QPixmap OrFailure(const QPixmap& pixmap)
{
    return pixmap.isNull() ? QPixmap(QStringLiteral(":/pic/status/load_pic_fail_2.png")) : pixmap;
}

} // namespace

FacePicShow::FacePicShow(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::FacePicShow)
{
    ui->setupUi(this);
    // The label is a child of the card but outside its layout, so PlaceSimilarity positions it by
    // hand.
    m_pSimilar = new QLabel(this);
    m_pSimilar->setObjectName(QStringLiteral("SimilarLabel"));
    m_pSimilar->hide();
    ui->frame->setObjectName(QStringLiteral("PanelBackground8_1"));
    ui->btnAlarmDetail->setObjectName(QStringLiteral("ShowDetail"));
    m_pSnapDetail = new FaceLiveSnapDetail(this);
    m_pRecordDetail = new FaceLiveRecordDetail(this);
    connect(m_pSnapDetail, &FaceLiveSnapDetail::show_pre, this, &FacePicShow::show_pre);
    connect(m_pSnapDetail, &FaceLiveSnapDetail::show_next, this, &FacePicShow::show_next);
    connect(m_pRecordDetail, &FaceLiveRecordDetail::show_pre, this, &FacePicShow::show_pre);
    connect(m_pRecordDetail, &FaceLiveRecordDetail::show_next, this, &FacePicShow::show_next);
}

FacePicShow::~FacePicShow()
{
    delete ui;
}

QPixmap FacePicShow::FacePixmap(
    const QByteArray& face, const QByteArray& scene, int left, int top, int right, int bottom)
{
    QPixmap pixmap;
    // A stored cut-out wins if it decodes. Otherwise the face box is cropped from the decoded
    // scene, and normalized() keeps a box given with right before left or bottom above top from
    // turning into an empty rectangle.
    if (pixmap.loadFromData(face))
        return pixmap;
    QPixmap whole;
    if (scene.isEmpty() || !whole.loadFromData(scene))
        return QPixmap();
    return whole.copy(FaceBox(left, top, right, bottom, whole.width(), whole.height()).normalized());
}

QRect FacePicShow::FaceBox(int left, int top, int right, int bottom, int width, int height)
{
    // Truncated unsigned 32-bit arithmetic, the same box in every view of a snapshot.
    const auto at = [](int edge, int size) {
        // Example: left 2500 on a 1920-wide picture gives 2500 * 1920 / 10000 = 480. The product
        // is taken in unsigned 32 bits, so it wraps modulo 2^32 rather than overflowing a signed
        // int.
        return static_cast<int>(static_cast<quint32>(edge) * static_cast<quint32>(size) / 10000u);
    };
    return QRect(QPoint(at(left, width), at(top, height)), QPoint(at(right, width), at(bottom, height)));
}

void FacePicShow::SetAlarmInfo(const CFaceAlarmLogInfo& alarm)
{
    // Stored first so that the refreshDetail emitted just after reaches OnRefreshDetail with the
    // new alarm.
    m_alarm = alarm;
    emit refreshDetail();
    const QPixmap face = OrFailure(FacePixmap(
        alarm.facePicture, alarm.snapPicture, alarm.faceLeft, alarm.faceTop, alarm.faceRight, alarm.faceBottom));
    // The face is stretched to a fixed 154x186 whatever its aspect ratio.
    ui->labelSnapPic->setPixmap(face.scaled(154, 186, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    // A whitelist alarm gets the whole snapshot and no similarity; a blacklist alarm gets the
    // member's library photo and the similarity. Any other library type leaves the right picture
    // and the label as they were.
    if (alarm.libType == FACE_LIB_WHITE) {
        QPixmap scene;
        scene.loadFromData(alarm.snapPicture);
        ui->labelStandarPic->setPixmap(
            OrFailure(scene).scaled(240, 186, Qt::IgnoreAspectRatio, Qt::FastTransformation));
        m_pSimilar->hide();
    } else if (alarm.libType == FACE_LIB_BLACK) {
        QPixmap photo;
        photo.loadFromData(alarm.member.photoData);
        ui->labelStandarPic->setPixmap(
            OrFailure(photo).scaled(154, 186, Qt::IgnoreAspectRatio, Qt::FastTransformation));
        PlaceSimilarity();
    }
}

void FacePicShow::PlaceSimilarity()
{
    // For example, similarity 87 shows as "87%".
    m_pSimilar->setText(QStringLiteral("%1%").arg(m_alarm.similarity));
    m_pSimilar->setAlignment(Qt::AlignCenter);
    // A 20-pixel strip, 10 pixels in from each side and 10 above the bottom edge. On a card
    // narrower than 20 pixels the width is clamped to zero.
    m_pSimilar->resize(qMax(0, width() - 20), 20);
    m_pSimilar->move(10, height() - 30);
    m_pSimilar->raise();
    m_pSimilar->show();
}

void FacePicShow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The card may have been resized while hidden, so a label that is showing is placed again.
    if (!m_pSimilar->isHidden())
        PlaceSimilarity();
}

CFaceSnapLogInfo FacePicShow::SnapOf(const CFaceAlarmLogInfo& alarm)
{
    // Only the id, time, camera, pictures and face box carry over. Member data and similarity keep
    // their defaults.
    CFaceSnapLogInfo snap;
    snap.id = alarm.id;
    snap.time = alarm.time;
    snap.cameraName = alarm.cameraName;
    snap.snapFileName = alarm.snapFileName;
    snap.snapPicture = alarm.snapPicture;
    snap.faceFileName = alarm.faceFileName;
    snap.facePicture = alarm.facePicture;
    snap.faceLeft = alarm.faceLeft;
    snap.faceTop = alarm.faceTop;
    snap.faceRight = alarm.faceRight;
    snap.faceBottom = alarm.faceBottom;
    return snap;
}

void FacePicShow::on_btnAlarmDetail_clicked()
{
    // Refilled from the page's stepping only while a dialog runs.
    const QMetaObject::Connection refresh = connect(this, &FacePicShow::refreshDetail, this,
        &FacePicShow::OnRefreshDetail);
    // A library type other than white or black opens no dialog and only makes the connection and
    // breaks it again.
    if (m_alarm.libType == FACE_LIB_WHITE) {
        m_pSnapDetail->SetSnapInfo(SnapOf(m_alarm));
        // exec blocks in its own event loop until the dialog closes. Stepping in the meantime can
        // call SetAlarmInfo, and the connection above then refills the dialog.
        m_pSnapDetail->exec();
    } else if (m_alarm.libType == FACE_LIB_BLACK) {
        m_pRecordDetail->SetAlarmInfo(m_alarm);
        m_pRecordDetail->exec();
    }
    // Broken once exec returns, so later SetAlarmInfo calls leave the closed dialog alone.
    disconnect(refresh);
}

void FacePicShow::OnRefreshDetail()
{
    if (m_alarm.libType == FACE_LIB_WHITE)
        m_pSnapDetail->SetSnapInfo(SnapOf(m_alarm));
    else if (m_alarm.libType == FACE_LIB_BLACK)
        m_pRecordDetail->SetAlarmInfo(m_alarm);
}

#include "moc_face_pic_show.cpp"
