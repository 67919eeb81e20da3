/*
 * Holds the buttons and page label of a picture cell's bar and styles them in one of two sizes.
 * The cell reaches the buttons through the accessors, connecting, showing and hiding them, and
 * calls ApplySheets when it enters or leaves full screen; until such a call, the bar's first
 * polish gives the normal 24 px look.
 */
#include "alarmrecord/alarm_record_link_picture_ctrl.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>

#include "ui_alarm_record_link_picture_ctrl.h"

namespace {

// Fixes a button to a square of size pixels, its image centered and not repeated, with no border
// and a blue hover; size 24 gives 24 x 24.
QString Sheet(int size, const QString& image)
{
    return QStringLiteral("QPushButton{max-height:%1px;min-height:%1px;max-width:%1px;min-width:%1px;"
                          "background-image:url(%2);background-position:center;background-repeat:no-repeat;"
                          "border:none;} QPushButton:hover{background-color:#62a8f6;}")
        .arg(size)
        .arg(image);
}

} // namespace

AlarmRecordLinkPictureCtrl::AlarmRecordLinkPictureCtrl(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::AlarmRecordLinkPictureCtrl)
{
    ui->setupUi(this);
    ui->lblPage->setObjectName(QStringLiteral("PicturePage")); // the style sheet's name
}

bool AlarmRecordLinkPictureCtrl::event(QEvent* event)
{
    // The buttons' own sheets are set when the bar is styled, in its final
    // place: a button with a sheet is styled again each time an ancestor
    // moves to another parent, as the alarm pages' tabs do while built.
    if (event->type() == QEvent::Polish && !m_bSheetsApplied)
        ApplySheets(false);
    return QWidget::event(event);
}

AlarmRecordLinkPictureCtrl::~AlarmRecordLinkPictureCtrl()
{
    delete ui;
}

// The form's widgets, so the cell can connect, show and hide them.
QPushButton* AlarmRecordLinkPictureCtrl::ZoomIn() const { return ui->btnZoomin; }
QPushButton* AlarmRecordLinkPictureCtrl::ZoomOut() const { return ui->btnZoomout; }
QPushButton* AlarmRecordLinkPictureCtrl::Prev() const { return ui->btnPrev; }
QLabel* AlarmRecordLinkPictureCtrl::PageLabel() const { return ui->lblPage; }
QPushButton* AlarmRecordLinkPictureCtrl::Next() const { return ui->btnNext; }
QPushButton* AlarmRecordLinkPictureCtrl::Save() const { return ui->btnSave; }
QPushButton* AlarmRecordLinkPictureCtrl::FullScreen() const { return ui->btnFullscreen; }

void AlarmRecordLinkPictureCtrl::ApplySheets(bool fullScreen)
{
    // Set first, so a later polish of the bar keeps whichever sheets were chosen here.
    m_bSheetsApplied = true;
    const int size = fullScreen ? 40 : 24;
    ui->btnZoomin->setStyleSheet(Sheet(size, fullScreen ? QStringLiteral(":/pic/play_ctrl/zoom_in.png")
                                                        : QStringLiteral(":/pic/button/zoom_in.png")));
    ui->btnZoomout->setStyleSheet(Sheet(size, fullScreen ? QStringLiteral(":/pic/play_ctrl/zoom_out.png")
                                                         : QStringLiteral(":/pic/button/zoom_out.png")));
    ui->btnPrev->setStyleSheet(Sheet(size, fullScreen ? QStringLiteral(":/pic/bigbtn/prev_fullscreen.png")
                                                      : QStringLiteral(":/pic/play_ctrl/prev_normal.png")));
    ui->btnNext->setStyleSheet(Sheet(size, fullScreen ? QStringLiteral(":/pic/bigbtn/next_fullscreen.png")
                                                      : QStringLiteral(":/pic/play_ctrl/next_normal.png")));
    ui->btnSave->setStyleSheet(
        Sheet(size, fullScreen ? QStringLiteral(":/pic/play_ctrl/save.png") : QStringLiteral(":/pic/button/save.png")));
    // The full-screen button shows the restore image while full screen and the full-screen image
    // otherwise.
    ui->btnFullscreen->setStyleSheet(Sheet(size, fullScreen ? QStringLiteral(":/pic/play_ctrl/restore_screen.png")
                                                            : QStringLiteral(":/pic/play_ctrl/full_screen.png")));
}

#include "moc_alarm_record_link_picture_ctrl.cpp"
