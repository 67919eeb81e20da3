/*
 * Title strip that moves its top-level window by the mouse delta between moves, and turns its two
 * buttons and double-clicks into maxWdtSig and closeWdtSig. DialogEx listens to these signals and
 * writes m_bMaximized, which stops dragging while the window is maximised.
 */
#include "kit/dialog_title.h"

#include <QMouseEvent>

#include "ui_dialog_title.h"

namespace {
const int kButtonArea = 70;
}

DialogTitle::DialogTitle(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::DialogTitle)
{
    ui->setupUi(this);
    // Renamed after setupUi connected the slots by their form names.
    ui->frame->setObjectName(QStringLiteral("FrameTitle"));
    ui->closeBtn->setObjectName(QStringLiteral("FrameClose"));
    ui->videoMaxBtn->setObjectName(QStringLiteral("FrameMaxRestore"));
    ui->videoMaxBtn->setCheckable(true);
    ui->videoMaxBtn->setChecked(false);
    ui->titleFrame->setFrameShape(QFrame::NoFrame);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
}

DialogTitle::~DialogTitle()
{
    delete ui;
}

void DialogTitle::SetTitle(const QString& text)
{
    ui->label->setText(text);
}

QString DialogTitle::GetTitle() const
{
    return ui->label->text();
}

QPushButton* DialogTitle::GetMaxButton() const
{
    return ui->videoMaxBtn;
}

void DialogTitle::SetMaxVisible(bool visible)
{
    ui->videoMaxBtn->setVisible(visible);
}

bool DialogTitle::InDragArea(const QMouseEvent* event) const
{
    // Example: on a strip 400 px wide, a press at x below 330 starts a drag, and a press at x 330
    // or more, over the buttons, does not.
    return qRound(event->localPos().x()) + kButtonArea < width();
}

void DialogTitle::mousePressEvent(QMouseEvent* event)
{
    if (InDragArea(event)) {
        m_bDrag = true;
        // A global position is used because the strip moves together with the window; local
        // coordinates would stay the same while it moves.
        m_lastPos = event->globalPos();
    }
}

void DialogTitle::mouseReleaseEvent(QMouseEvent*)
{
    m_bDrag = false;
}

void DialogTitle::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (InDragArea(event))
        emit maxWdtSig();
}

void DialogTitle::mouseMoveEvent(QMouseEvent* event)
{
    if ((event->buttons() & Qt::LeftButton) && m_bDrag && !m_bMaximized) {
        QWidget* top = window();
        // Moving by the change since the last event keeps the grab point under the cursor.
        top->move(top->pos() + event->globalPos() - m_lastPos);
        m_lastPos = event->globalPos();
    }
}

void DialogTitle::on_videoMaxBtn_clicked()
{
    emit maxWdtSig();
}

void DialogTitle::on_closeBtn_clicked()
{
    emit closeWdtSig();
}

#include "moc_dialog_title.cpp"
