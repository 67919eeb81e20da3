/*
 * Shows one face alarm in a dialog: the face crop and the member's library photo side by side,
 * each stretched to 240 by 280 or replaced by a load-failure picture. It also shows the member's
 * details through the facemember helpers, with a similarity label laid over the bottom of the face
 * frame. The snapshot gets a red frame around the face and is kept for the full-screen viewer.
 * Previous and Next only re-emit their clicks as signals for the owner.
 */
#include "face/facelive_recorddetail.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPainter>
#include <QThread>

#include <list>

#include "face/face_lib_form.h"
#include "face/face_member_rows.h"
#include "face/face_pic_full_screen.h"
#include "face/face_pic_show.h"
#include "service_manager.h"
#include "ui_facelive_recorddetail.h"

namespace {

constexpr int kPicWidth = 240;
constexpr int kPicHeight = 280;

// Any null picture becomes the load-failure image. The result ignores aspect ratio, so a 480 by
// 480 picture comes out 240 by 280.
QPixmap Shown(QPixmap picture)
{
    if (picture.isNull())
        picture.load(QStringLiteral(":/pic/status/load_pic_fail_2.png"));
    return picture.scaled(kPicWidth, kPicHeight, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

QString Utf8(const std::string& text)
{
    return QString::fromUtf8(text.c_str());
}

} // namespace

FaceLiveRecordDetail::FaceLiveRecordDetail(QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::FaceLiveRecordDetail)
{
    ui->setupUi(this);
    m_pSimilar = new QLabel(ui->frame);
    m_pSimilar->setObjectName(QStringLiteral("SimilarLabel"));
    ui->frame_3->setObjectName(QStringLiteral("PanelBackgroud2_2"));
    ui->frame_4->setObjectName(QStringLiteral("PanelBackgroud2_2"));
    ui->pushButton->setObjectName(QStringLiteral("PanelCtrl"));
    ui->pushButton_2->setObjectName(QStringLiteral("PanelCtrl"));
    ui->downframe->setObjectName(QStringLiteral("PanelBackgroud2_4"));
    ui->btnShowOrgPic->setObjectName(QStringLiteral("btnOk"));
    ui->btnPre->setObjectName(QStringLiteral("btnStep"));
    ui->btnNext->setObjectName(QStringLiteral("btnStep"));
    m_pViewer = new FacePicFullScreen(this);
    connect(ui->btnPre, &QPushButton::clicked, this, &FaceLiveRecordDetail::show_pre);
    connect(ui->btnNext, &QPushButton::clicked, this, &FaceLiveRecordDetail::show_next);
}

FaceLiveRecordDetail::~FaceLiveRecordDetail()
{
    delete m_pViewer;
    delete ui;
}

QString FaceLiveRecordDetail::NativePlace(const CFaceInfo& member)
{
    return facemember::NativePlace(member);
}

void FaceLiveRecordDetail::SetAlarmInfo(const CFaceAlarmLogInfo& info)
{
    QPixmap face;
    face.loadFromData(info.facePicture);
    // Starts from a null pixmap, so the check below reflects only this record's snapshot data.
    m_snapshot = QPixmap();
    m_snapshot.loadFromData(info.snapPicture);
    ui->btnShowOrgPic->hide();
    if (!m_snapshot.isNull()) {
        // The face coordinates are mapped onto the snapshot's own pixel size.
        const QRect box = FacePicShow::FaceBox(info.faceLeft, info.faceTop, info.faceRight, info.faceBottom,
            m_snapshot.width(), m_snapshot.height());
        // With no separate face picture, the crop is cut from the snapshot; normalized keeps a box
        // given with swapped corners positive in size.
        if (face.isNull())
            face = m_snapshot.copy(box.normalized());
        // The red frame is drawn after the crop, so the crop carries no frame.
        QPainter painter(&m_snapshot);
        painter.setPen(QPen(QColor(0xff, 0, 0), 2));
        painter.drawRect(box);
        painter.end();
        // The full-screen button stays hidden unless the snapshot loaded, since its slot shows
        // m_snapshot without checking it.
        ui->btnShowOrgPic->show();
    }
    ui->snapLabel->setPixmap(Shown(face));
    QPixmap photo;
    photo.loadFromData(info.member.photoData);
    ui->libLabel->setPixmap(Shown(photo));

    ui->cameraName->setText(Utf8(info.cameraName));
    ui->snapTime->setText(QString::fromStdString(CCommonUtil::GetLocalTimeString(info.time)));
    facemember::PersonalRows rows;
    rows.name = ui->oName;
    rows.gender = ui->oGender;
    rows.birth = ui->oBirth;
    rows.place = ui->oRegion;
    rows.idNumber = ui->oIdNo;
    facemember::FillPersonal(rows, info.member);
    m_pSimilar->setText(QStringLiteral("%1%").arg(info.similarity));
    PlaceSimilarity();
    FillProperties(info.member);
}

void FaceLiveRecordDetail::FillProperties(const CFaceInfo& member)
{
    QLabel* const names[] = { ui->labelProperty1, ui->labelProperty2, ui->labelProperty3, ui->labelProperty4,
        ui->labelProperty5 };
    QLabel* const values[] = { ui->oProperty1, ui->oProperty2, ui->oProperty3, ui->oProperty4, ui->oProperty5 };
    facemember::FillAttributes(names, values, member);
}

void FaceLiveRecordDetail::PlaceSimilarity()
{
    // The label spans the frame's width less 11 pixels on each side, 20 high, just above its
    // bottom edge; a 240 by 300 frame gives a 218 by 20 label at (11, 279).
    const QRect frame = ui->frame->geometry();
    m_pSimilar->setAlignment(Qt::AlignCenter);
    m_pSimilar->resize(frame.width() - 22, 20);
    m_pSimilar->move(11, frame.height() - 21);
    m_pSimilar->repaint();
}

void FaceLiveRecordDetail::showEvent(QShowEvent* event)
{
    // Placed before the base shows the dialog, using the frame's geometry as it stands then.
    PlaceSimilarity();
    DialogEx::showEvent(event);
}

void FaceLiveRecordDetail::on_btnShowOrgPic_clicked()
{
    m_pViewer->SetPixmap(m_snapshot);
    m_pViewer->showFullScreen();
}

void FaceLiveRecordDetail::on_btnCancel_clicked()
{
    reject();
}

#include "moc_facelive_recorddetail.cpp"
