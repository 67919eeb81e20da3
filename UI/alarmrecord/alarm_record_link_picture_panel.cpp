/*
 * Shows one picture from a list of stored files, with zoom, save and a full-screen mode in which
 * the whole list can be browsed. The owner hands in the list and this cell's index through
 * SetPicture; m_iIndex keeps that index while m_iCurIndex moves in full screen and returns to it
 * on leaving. The control bar floats over the cell's bottom edge, shown on hover when there is a
 * picture. Each paint loads the current file and draws it zoomed around its center.
 */
#include "alarmrecord/alarm_record_link_picture_panel.h"

#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "alarmrecord/alarm_record_link_picture_ctrl.h"
#include "common/sys_config_access.h"
#include "kit/pop_info.h"
#include "ui_alarm_record_link_picture_panel.h"
#include "common/whole_file.h"

namespace {

// Zoom runs from 1.0 to 5.0 in steps of 0.5, nine levels; every new picture, every browse step and
// every mode change starts again at 1.0.
const double kZoomStep = 0.5;
const double kZoomMax = 5.0;
const double kZoomMin = 1.0;

} // namespace

AlarmRecordLinkPicturePanel::AlarmRecordLinkPicturePanel(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::AlarmRecordLinkPicturePanel)
{
    ui->setupUi(this);
    // The style sheet's names; the by-name slots stay with the form's names.
    ui->framePic->setObjectName(QStringLiteral("PictureFrame"));
    ui->btnPrev->setObjectName(QStringLiteral("btnPrevPicture"));
    ui->btnNext->setObjectName(QStringLiteral("btnNextPicture"));
    // The picture side stays hidden until SetPicture gets a valid index; the large arrows and the
    // bar's browse buttons and page label show only in full screen.
    ui->widgetPic->hide();
    ui->btnPrev->hide();
    ui->btnNext->hide();
    m_pCtrl = new AlarmRecordLinkPictureCtrl(ui->framePic);
    m_pCtrl->Prev()->hide();
    m_pCtrl->Next()->hide();
    m_pCtrl->PageLabel()->hide();
    m_pCtrl->hide();
    connect(m_pCtrl->ZoomIn(), &QPushButton::clicked, this, &AlarmRecordLinkPicturePanel::OnZoomInPicture);
    connect(m_pCtrl->ZoomOut(), &QPushButton::clicked, this, &AlarmRecordLinkPicturePanel::OnZoomOutPicture);
    connect(m_pCtrl->Prev(), &QPushButton::clicked, this, &AlarmRecordLinkPicturePanel::OnPrev);
    connect(m_pCtrl->Next(), &QPushButton::clicked, this, &AlarmRecordLinkPicturePanel::OnNext);
    connect(m_pCtrl->Save(), &QPushButton::clicked, this, &AlarmRecordLinkPicturePanel::OnSavePicture);
    connect(m_pCtrl->FullScreen(), &QPushButton::clicked, this, &AlarmRecordLinkPicturePanel::OnFullScreen);
    UpdateToolTips(false);
    PlaceCtrl();
}

AlarmRecordLinkPicturePanel::~AlarmRecordLinkPicturePanel()
{
    delete m_pCtrl;
    delete ui;
}

// Named so setupUi joins it to the form's large arrow, which browses just as the bar's arrow does.
void AlarmRecordLinkPicturePanel::on_btnPrev_clicked()
{
    OnPrev();
}

void AlarmRecordLinkPicturePanel::on_btnNext_clicked()
{
    OnNext();
}

void AlarmRecordLinkPicturePanel::ShowPictureSide(bool picture)
{
    ui->widgetPic->setVisible(picture);
    ui->widgetNoPic->setVisible(!picture);
}

void AlarmRecordLinkPicturePanel::SetPicture(const QStringList& list, int index)
{
    // The whole list is kept, not one file, so full screen can browse past the three pictures on
    // the cells; an index out of range keeps the old list but shows the no-picture side.
    if (index >= 0 && index < list.size()) {
        m_lstPicPath = list;
        m_iIndex = index;
        m_iCurIndex = index;
        m_dZoom = kZoomMin;
        m_bHasPic = true;
    } else {
        m_bHasPic = false;
    }
    ShowPictureSide(m_bHasPic);
    update();
}

void AlarmRecordLinkPicturePanel::ClearPicture()
{
    m_bHasPic = false;
    m_lstPicPath.clear();
    m_iIndex = 0;
    m_iCurIndex = 0;
    update();
}

void AlarmRecordLinkPicturePanel::OnZoomInPicture()
{
    if (!m_bHasPic)
        return;
    // Clamped: from 4.5 one step gives 5.0, and further steps stay there.
    m_dZoom = qMin(kZoomMax, m_dZoom + kZoomStep);
    update();
}

void AlarmRecordLinkPicturePanel::OnZoomOutPicture()
{
    if (!m_bHasPic)
        return;
    m_dZoom = qMax(kZoomMin, m_dZoom - kZoomStep);
    update();
}

void AlarmRecordLinkPicturePanel::OnSavePicture()
{
    if (!m_bHasPic || m_iCurIndex >= m_lstPicPath.size())
        return;
    CSnapshotParam param;
    if (const int rc = SysConfigAccess::Get(param)) {
        ORVANE_LOG(3, "GetSysConfig(2) failed: %d", rc);
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_FAILURE, tr("Failed to save the image.")));
        return;
    }
    const QString folder = QString::fromStdString(param.imgPath);
    // The name is the temporary file's base name, cut at its first dot, plus .jpg: a file named
    // 1_2_3_0.jpg is saved as 1_2_3_0.jpg in the configured image folder.
    const QString name = QFileInfo(m_lstPicPath.at(m_iCurIndex)).baseName() + QStringLiteral(".jpg");
    QString target = folder;
    if (!target.endsWith(QLatin1Char('/')))
        target += QLatin1Char('/');
    target += name;
    if (!wholefile::Copy(m_lstPicPath.at(m_iCurIndex), target)) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_FAILURE, tr("Failed to save the image.")));
        return;
    }
    PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_FILE, tr("Image saved successfully (%1).").arg(name),
        param.imgPath, -1, target.toStdString()));
}

void AlarmRecordLinkPicturePanel::OnFullScreen()
{
    if (!m_bHasPic)
        return;
    if (!m_bFullScreen) {
        // As its own window-modal window the cell can fill the screen; the large arrows, the 40 px
        // bar and its browse buttons and page label come with it.
        setWindowFlags(Qt::Window);
        setWindowModality(Qt::WindowModal);
        showFullScreen();
        ui->btnPrev->show();
        ui->btnNext->show();
        m_pCtrl->ApplySheets(true);
        m_pCtrl->show();
        m_pCtrl->Prev()->show();
        m_pCtrl->Next()->show();
        m_pCtrl->PageLabel()->show();
        m_bFullScreen = true;
        ShowPageLabel();
    } else {
        setWindowFlags(Qt::SubWindow);
        showNormal();
        ui->btnPrev->hide();
        ui->btnNext->hide();
        m_pCtrl->ApplySheets(false);
        m_pCtrl->Prev()->hide();
        m_pCtrl->Next()->hide();
        m_pCtrl->PageLabel()->hide();
        // Leaving returns the cell to the picture it was given, whatever was browsed meanwhile.
        m_iCurIndex = m_iIndex;
        m_bFullScreen = false;
    }
    m_dZoom = kZoomMin;
    UpdateToolTips(m_bFullScreen);
    // Placed after the flag changes, so the bar takes the height of the new mode.
    PlaceCtrl();
    update();
}

void AlarmRecordLinkPicturePanel::UpdateToolTips(bool fullScreen)
{
    m_pCtrl->FullScreen()->setToolTip(fullScreen ? tr("Exit Full Screen") : tr("Full Screen"));
}

void AlarmRecordLinkPicturePanel::ShowPageLabel()
{
    m_pCtrl->PageLabel()->setText(QStringLiteral("%1/%2").arg(m_iCurIndex + 1).arg(m_lstPicPath.size()));
}

void AlarmRecordLinkPicturePanel::OnPrev()
{
    if (!m_bHasPic || m_iCurIndex <= 0)
        return;
    // Stops at both ends of the list; one-based, so index 1 of 5 reads 2/5 on the label.
    --m_iCurIndex;
    m_dZoom = kZoomMin;
    ShowPageLabel();
    update();
}

void AlarmRecordLinkPicturePanel::OnNext()
{
    if (!m_bHasPic || m_iCurIndex >= m_lstPicPath.size() - 1)
        return;
    ++m_iCurIndex;
    m_dZoom = kZoomMin;
    ShowPageLabel();
    update();
}

void AlarmRecordLinkPicturePanel::enterEvent(QEvent*)
{
    if (m_bHasPic)
        m_pCtrl->show();
}

void AlarmRecordLinkPicturePanel::leaveEvent(QEvent*)
{
    m_pCtrl->hide();
}

void AlarmRecordLinkPicturePanel::mousePressEvent(QMouseEvent*)
{
    emit mousePressSignal(m_iWinId);
}

void AlarmRecordLinkPicturePanel::keyReleaseEvent(QKeyEvent* event)
{
    // Escape only leaves full screen; it never enters it.
    if (event->key() == Qt::Key_Escape && m_bFullScreen)
        OnFullScreen();
}

void AlarmRecordLinkPicturePanel::resizeEvent(QResizeEvent*)
{
    PlaceCtrl();
}

void AlarmRecordLinkPicturePanel::PlaceCtrl()
{
    const int h = m_bFullScreen ? 40 : 24;
    m_pCtrl->setFixedHeight(h);
    // Spans the cell and sits 5 px above its bottom: a 200 px cell gives y = 200 - 5 - 24 = 171 in
    // normal mode; called on every resize so the width follows the cell.
    m_pCtrl->setFixedWidth(width());
    m_pCtrl->move(1, height() - 5 - h);
}

void AlarmRecordLinkPicturePanel::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0x0F, 0x17, 0x21));
    if (m_bHasPic && m_iCurIndex < m_lstPicPath.size()) {
        const QPixmap picture(m_lstPicPath.at(m_iCurIndex));
        if (!picture.isNull()) {
            // The picture is scaled and its center cropped back to the original size: 640 x 480 at
            // zoom 2 becomes 1280 x 960, cropped at (320, 240) to 640 x 480, then stretched over
            // the whole cell, so the shown shape follows the cell.
            const QPixmap scaled = picture.scaled(int(picture.width() * m_dZoom), int(picture.height() * m_dZoom),
                Qt::IgnoreAspectRatio, Qt::FastTransformation);
            const QRect crop(int((scaled.width() - picture.width()) * 0.5), int((scaled.height() - picture.height()) * 0.5),
                picture.width(), picture.height());
            painter.drawPixmap(rect(), scaled, crop);
        }
    } else {
        const QPixmap placeholder(QStringLiteral(":/pic/status/load_pic_fail.png"));
        painter.drawPixmap((width() - placeholder.width()) / 2, (height() - placeholder.height()) / 2, placeholder);
    }
    painter.end();
    QWidget::paintEvent(event);
}

#include "moc_alarm_record_link_picture_panel.cpp"
