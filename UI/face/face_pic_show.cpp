#include "face/face_pic_show.h"

#include <QLabel>
#include <QPixmap>

#include "ui_face_pic_show.h"

namespace {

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
    m_pSimilar = new QLabel(this);
    m_pSimilar->setObjectName(QStringLiteral("SimilarLabel"));
    m_pSimilar->hide();
    ui->frame->setObjectName(QStringLiteral("PanelBackground8_1"));
    ui->btnAlarmDetail->setObjectName(QStringLiteral("ShowDetail"));
}

FacePicShow::~FacePicShow()
{
    delete ui;
}

QPixmap FacePicShow::FacePixmap(
    const QByteArray& face, const QByteArray& scene, int left, int top, int right, int bottom)
{
    QPixmap pixmap;
    if (pixmap.loadFromData(face))
        return pixmap;
    QPixmap whole;
    if (scene.isEmpty() || !whole.loadFromData(scene))
        return QPixmap();
    const auto at = [](int edge, int size) {
        return static_cast<int>(static_cast<quint32>(edge) * static_cast<quint32>(size) / 10000u);
    };
    const QRect box(QPoint(at(left, whole.width()), at(top, whole.height())),
        QPoint(at(right, whole.width()), at(bottom, whole.height())));
    return whole.copy(box.normalized());
}

void FacePicShow::SetAlarmInfo(const CFaceAlarmLogInfo& alarm)
{
    m_alarm = alarm;
    emit refreshDetail();
    const QPixmap face = OrFailure(FacePixmap(
        alarm.facePicture, alarm.snapPicture, alarm.faceLeft, alarm.faceTop, alarm.faceRight, alarm.faceBottom));
    ui->labelSnapPic->setPixmap(face.scaled(154, 186, Qt::IgnoreAspectRatio, Qt::FastTransformation));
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
    m_pSimilar->setText(QStringLiteral("%1%").arg(m_alarm.similarity));
    m_pSimilar->setAlignment(Qt::AlignCenter);
    m_pSimilar->resize(qMax(0, width() - 20), 20);
    m_pSimilar->move(10, height() - 30);
    m_pSimilar->raise();
    m_pSimilar->show();
}

void FacePicShow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!m_pSimilar->isHidden())
        PlaceSimilarity();
}
