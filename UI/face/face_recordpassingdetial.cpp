/*
 * Shows one pass-through record. It has the service fill the record's whole snapshot, then scales
 * the snapshot to 380 pixels wide at the same proportion with the face framed. It also keeps a
 * framed full-size copy for the full-screen viewer, and the Show Original button appears only when
 * the snapshot decoded.
 */
#include "face/face_recordpassingdetial.h"

#include <QCoreApplication>
#include <QScreen>
#include <QThread>

#include "face/face_pic_full_screen.h"
#include "face/face_record_pictures.h"
#include "service_manager.h"
#include "ui_face_recordpassingdetial.h"

namespace {

constexpr int kShownWidth = 380;

} // namespace

FaceRecordPassingDetial::FaceRecordPassingDetial(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::FaceRecordPassingDetial)
{
    ui->setupUi(this);
    ui->frame->setObjectName(QStringLiteral("PanelFrame5"));
    ui->label->setObjectName(QStringLiteral("Detials"));
    ui->btnShowOrgPic->setObjectName(QStringLiteral("btnOk"));
    ui->oAlarmSrc->setEnabled(false);
    ui->oTime->setEnabled(false);
    // One viewer is reused for every record, and the destructor deletes it before the form.
    m_pViewer = new FacePicFullScreen(this);
}

FaceRecordPassingDetial::~FaceRecordPassingDetial()
{
    delete m_pViewer;
    delete ui;
}

void FaceRecordPassingDetial::ShowRecord(CFaceAlarmLogInfo& record)
{
    // A failed fetch is only logged, and whatever the record already holds is decoded next.
    if (const int rc = CServiceManager::GetInstance()->FaceGetBigPicSingle(record))
        ORVANE_LOG(2, "Get face bigpic failed: %d", rc);
    // The button is hidden first and shown again only on the decoded path, so it never offers the
    // previous record's picture.
    ui->btnShowOrgPic->hide();
    m_whole = facerecpic::Decode(record.snapPicture);
    QPixmap shown;
    int height = 0;
    if (m_whole.isNull()) {
        const QPixmap failed = facerecpic::LoadFailed();
        // The height keeps the placeholder's proportion at 380 wide; a zero-width placeholder
        // gives height 0.
        height = failed.width() > 0 ? failed.height() * kShownWidth / failed.width() : 0;
        shown = failed.scaled(kShownWidth, height, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    } else {
        const int width = m_whole.width();
        // For example, a 1920 by 1080 snapshot gives 1080 * 380 / 1920 = 213 in integer
        // arithmetic, so it is shown at 380 by 213.
        height = m_whole.height() * kShownWidth / width;
        shown = m_whole.scaled(kShownWidth, height, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        facerecpic::DrawFaceBox(shown, facerecpic::FaceBox(record, kShownWidth, height));
        // The box is worked out again for the full size, so the frame lands on the face in both
        // copies.
        facerecpic::DrawFaceBox(m_whole, facerecpic::FaceBox(record, m_whole.width(), m_whole.height()));
        ui->btnShowOrgPic->show();
    }
    if (!shown.isNull())
        facerecpic::DrawBorder(shown, kShownWidth, height);
    ui->labelPic->setPixmap(shown);
    ui->oAlarmSrc->setText(QString::fromUtf8(record.cameraName.c_str()));
    ui->oTime->setText(QString::fromUtf8(CCommonUtil::GetLocalTimeString(record.time).c_str()));
}

void FaceRecordPassingDetial::on_btnShowOrgPic_clicked()
{
    // There is nothing to show when the last snapshot did not decode.
    if (m_whole.isNull())
        return;
    m_pViewer->SetPixmap(m_whole);
    // The screen's size also where no window manager carries out full screen.
    m_pViewer->setGeometry(screen()->geometry());
    m_pViewer->show();
    m_pViewer->showFullScreen();
}

#include "moc_face_recordpassingdetial.cpp"
