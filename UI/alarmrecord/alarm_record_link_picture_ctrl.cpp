#include "alarmrecord/alarm_record_link_picture_ctrl.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace {

QPushButton* Button(const char* name, QWidget* parent)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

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
{
    setObjectName(QStringLiteral("AlarmRecordLinkPictureCtrl"));
    setMinimumHeight(24);
    setMaximumHeight(40);
    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(3);
    layout->setContentsMargins(0, 0, 0, 0);
    btnZoomin = Button("btnZoomin", this);
    btnZoomout = Button("btnZoomout", this);
    btnPrev = Button("btnPrev", this);
    lblPage = new QLabel(this);
    lblPage->setObjectName(QStringLiteral("PicturePage"));
    btnNext = Button("btnNext", this);
    btnSave = Button("btnSave", this);
    btnFullscreen = Button("btnFullscreen", this);
    layout->addStretch();
    for (QWidget* w : std::initializer_list<QWidget*> { btnZoomin, btnZoomout, btnPrev, lblPage, btnNext, btnSave, btnFullscreen })
        layout->addWidget(w);
    layout->addStretch();
    ApplySheets(false);
}

void AlarmRecordLinkPictureCtrl::ApplySheets(bool fullScreen)
{
    const int size = fullScreen ? 40 : 24;
    btnZoomin->setStyleSheet(Sheet(size, fullScreen ? QStringLiteral(":/pic/play_ctrl/zoom_in.png")
                                                    : QStringLiteral(":/pic/button/zoom_in.png")));
    btnZoomout->setStyleSheet(Sheet(size, fullScreen ? QStringLiteral(":/pic/play_ctrl/zoom_out.png")
                                                     : QStringLiteral(":/pic/button/zoom_out.png")));
    btnPrev->setStyleSheet(Sheet(size, fullScreen ? QStringLiteral(":/pic/bigbtn/prev_fullscreen.png")
                                                  : QStringLiteral(":/pic/play_ctrl/prev_normal.png")));
    btnNext->setStyleSheet(Sheet(size, fullScreen ? QStringLiteral(":/pic/bigbtn/next_fullscreen.png")
                                                  : QStringLiteral(":/pic/play_ctrl/next_normal.png")));
    btnSave->setStyleSheet(
        Sheet(size, fullScreen ? QStringLiteral(":/pic/play_ctrl/save.png") : QStringLiteral(":/pic/button/save.png")));
    btnFullscreen->setStyleSheet(Sheet(size, fullScreen ? QStringLiteral(":/pic/play_ctrl/restore_screen.png")
                                                        : QStringLiteral(":/pic/play_ctrl/full_screen.png")));
}
