/*
 * Title bar for frameless windows: the constructor restyles the form and prepares the alarm mark,
 * the mouse handlers move the parent window by the cursor's travel, and the buttons and
 * double-clicks only emit maxWdtSig or closeWdtSig. Drag state is shared by the handlers: a press
 * sets m_bDrag and m_lastPos, moves use them, and a release clears m_bDrag.
 */
#include "kit/widget_title.h"

#include <QMouseEvent>

#include "kit/label_movie.h"
#include "ui_widget_title.h"

namespace {
// Width in pixels kept free at the right edge for the buttons; presses there neither drag nor
// maximise on double-click.
const int kButtonArea = 70;
}

WidgetTitle::WidgetTitle(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::WidgetTitle)
{
    ui->setupUi(this);
    // Renamed after setupUi connected the slots by their form names.
    ui->titleFrame->setObjectName(QStringLiteral("FrameTitle"));
    ui->closeBtn->setObjectName(QStringLiteral("FrameClose"));
    ui->videoMaxBtn->setObjectName(QStringLiteral("FrameMaxRestore"));
    // Checkable so the button can show the maximised or restored state.
    ui->videoMaxBtn->setCheckable(true);
    // The alarm mark stays hidden until SetAlarmVisible(true).
    ui->lblAlarm->hide();
    m_bMoveEnabled = true;
    m_pAlarmMovie = new LabelMovie(ui->lblAlarm, QStringLiteral(":/pic/gif/alarm2.gif"), QSize(24, 24));
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
}

WidgetTitle::~WidgetTitle()
{
    delete ui;
}

void WidgetTitle::SetTitle(const QString& text)
{
    ui->label->setText(text);
}

QString WidgetTitle::GetTitle() const
{
    return ui->label->text();
}

QPushButton* WidgetTitle::GetMaxButton() const
{
    return ui->videoMaxBtn;
}

void WidgetTitle::HideMaxButton()
{
    ui->videoMaxBtn->hide();
}

void WidgetTitle::SetMoveEnabled(bool enabled)
{
    m_bMoveEnabled = enabled;
}

void WidgetTitle::SetAlarmVisible(bool visible)
{
    ui->lblAlarm->setVisible(visible);
}

bool WidgetTitle::InDragArea(const QMouseEvent* event) const
{
    // Example: on a 400-pixel bar a press at x=329 gives 399 < 400 and counts as drag area, while
    // x=330 gives 400 and falls in the button area.
    return qRound(event->localPos().x()) + kButtonArea < width();
}

void WidgetTitle::mousePressEvent(QMouseEvent* event)
{
    if (InDragArea(event)) {
        m_bDrag = true;
        // Global position, so the delta stays right while the window moves under the cursor.
        m_lastPos = event->globalPos();
    }
}

void WidgetTitle::mouseReleaseEvent(QMouseEvent*)
{
    m_bDrag = false;
}

void WidgetTitle::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (InDragArea(event))
        emit maxWdtSig();
}

void WidgetTitle::mouseMoveEvent(QMouseEvent* event)
{
    QWidget* host = parentWidget();
    if ((event->buttons() & Qt::LeftButton) && m_bDrag && m_bMoveEnabled && host) {
        // Moves by the travel since the last event, then rebases m_lastPos so each event adds only
        // its own step; nothing happens without a parent, with moving disabled or after a press in
        // the button area.
        host->move(host->pos() + event->globalPos() - m_lastPos);
        m_lastPos = event->globalPos();
    }
}

void WidgetTitle::on_videoMaxBtn_clicked()
{
    emit maxWdtSig();
}

void WidgetTitle::on_closeBtn_clicked()
{
    emit closeWdtSig();
}

#include "moc_widget_title.cpp"
