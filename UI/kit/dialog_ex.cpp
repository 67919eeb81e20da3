/*
 * Turns a frameless QDialog into a movable, resizable window with its own title strip. DialogTitle
 * reports maximise and close requests through signals, and OnMaxWindow and OnCloseWindow handle
 * them. Mouse moves over the edge bands go to HitTest, which picks a resize zone and a cursor. A
 * left press sets the resizing flag, so later moves go to ResizeByZone instead, until the button
 * is released. m_bMax, m_normalRect and the title's m_bMaximized flag are kept in step by
 * OnMaxWindow; while maximised, edge resizing and title dragging both stop.
 */
#include "kit/dialog_ex.h"

#include <QMouseEvent>
#include <QPushButton>

#include "kit/dialog_title.h"

namespace {
const int kTitleHeight = 30;
// An edge band is the 5 outermost pixels inside the dialog plus 2 outside.
const int kBandInside = 5;
const int kBandOutside = 2;
} // namespace

DialogEx::DialogEx(QWidget* parent)
    : QDialog(parent)
{
    // The 1 px contents margin leaves a border ring around the content; the title strip is placed
    // inside it at (1, 1).
    setObjectName(QStringLiteral("DialogBK"));
    setWindowFlags(Qt::Window | Qt::BypassWindowManagerHint | Qt::FramelessWindowHint);
    setContentsMargins(1, 1, 1, 1);
    m_pTitle = new DialogTitle(this);
    m_pTitle->move(1, 1);
    connect(m_pTitle, &DialogTitle::maxWdtSig, this, &DialogEx::OnMaxWindow);
    connect(m_pTitle, &DialogTitle::closeWdtSig, this, &DialogEx::OnCloseWindow);
}

DialogEx::~DialogEx()
{
    delete m_pTitle;
}

void DialogEx::SetTitle(const QString& text)
{
    m_pTitle->SetTitle(text);
}

void DialogEx::SetMaxEnabled(bool enabled)
{
    m_bMaxEnabled = enabled;
    // The button is hidden whether the flag is true or false.
    m_pTitle->SetMaxVisible(false);
}

bool DialogEx::SizeIsFixed() const
{
    // Equal minimum and maximum sizes mean the dialog cannot be resized, so neither edge resizing
    // nor maximising is offered.
    return minimumSize() == maximumSize();
}

void DialogEx::resizeEvent(QResizeEvent* event)
{
    if (m_pTitle) {
        // When maximised the margins are 0, so the strip spans the full width from (0, 0);
        // otherwise it sits inside the 1 px border and is 2 px narrower.
        if (m_bMax)
            m_pTitle->setGeometry(0, 0, width(), kTitleHeight);
        else
            m_pTitle->setGeometry(1, 1, width() - 2, kTitleHeight);
    }
    QDialog::resizeEvent(event);
}

void DialogEx::showEvent(QShowEvent* event)
{
    m_pTitle->SetTitle(windowTitle());
    // A fixed horizontal policy or a fixed size turns maximising off on every show; because
    // HitTest also checks m_bMaxEnabled, edge resizing is turned off too.
    if (sizePolicy().horizontalPolicy() == QSizePolicy::Fixed || SizeIsFixed()) {
        m_bMaxEnabled = false;
        m_pTitle->SetMaxVisible(false);
    }
    // A dialog never moved explicitly is centred over its parent (or the
    // screen); a frameless window has no window manager to place it.
    QDialog::showEvent(event);
}

void DialogEx::HitTest(const QPoint& globalPos)
{
    // p is the cursor in dialog coordinates. For a dialog 400 px wide, the left band is x from -2
    // to 4 and the right band is x from 395 to 401.
    const QPoint p = globalPos - mapToGlobal(QPoint(0, 0));
    const int w = width();
    const int h = height();
    const bool left = p.x() >= -kBandOutside && p.x() < kBandInside;
    const bool right = p.x() >= w - kBandInside && p.x() <= w - 1 + kBandOutside;
    const bool top = p.y() >= -kBandOutside && p.y() < kBandInside;
    const bool bottom = p.y() >= h - kBandInside && p.y() <= h - 1 + kBandOutside;

    Qt::CursorShape cursor = Qt::ArrowCursor;
    // Corners are tested before single edges, so a point in both a top band and a left band picks
    // the diagonal zone and cursor.
    if (top && left) {
        m_zone = ZoneTopLeft;
        cursor = Qt::SizeFDiagCursor;
    } else if (bottom && right) {
        m_zone = ZoneBottomRight;
        cursor = Qt::SizeFDiagCursor;
    } else if (bottom && left) {
        m_zone = ZoneBottomLeft;
        cursor = Qt::SizeBDiagCursor;
    } else if (top && right) {
        m_zone = ZoneTopRight;
        cursor = Qt::SizeBDiagCursor;
    } else if (left) {
        m_zone = ZoneLeft;
        cursor = Qt::SizeHorCursor;
    } else if (right) {
        m_zone = ZoneRight;
        cursor = Qt::SizeHorCursor;
    } else if (top) {
        m_zone = ZoneTop;
        cursor = Qt::SizeVerCursor;
    } else if (bottom) {
        m_zone = ZoneBottom;
        cursor = Qt::SizeVerCursor;
    } else {
        m_zone = ZoneNone;
    }
    // Resizing is offered only when the size is not fixed and maximising is enabled; otherwise the
    // zone is cleared and the arrow cursor is shown.
    if (SizeIsFixed() || !m_bMaxEnabled) {
        m_zone = ZoneNone;
        cursor = Qt::ArrowCursor;
    }
    setCursor(cursor);
}

void DialogEx::ResizeByZone(const QPoint& globalPos)
{
    // A left press away from every edge still sets m_bResizing, but nothing moves because the zone
    // is ZoneNone.
    if (m_zone == ZoneNone)
        return;
    const QPoint topLeft = mapToGlobal(QPoint(0, 0));
    const QPoint bottomRight = mapToGlobal(QPoint(width() - 1, height() - 1));
    int left = topLeft.x();
    int top = topLeft.y();
    int right = bottomRight.x();
    int bottom = bottomRight.y();

    // Only the sides named by the zone follow the cursor; the others keep their current global
    // position.
    if (m_zone == ZoneTop || m_zone == ZoneTopLeft || m_zone == ZoneTopRight)
        top = globalPos.y() - 1;
    if (m_zone == ZoneBottom || m_zone == ZoneBottomLeft || m_zone == ZoneBottomRight)
        bottom = globalPos.y() + 1;
    if (m_zone == ZoneLeft || m_zone == ZoneTopLeft || m_zone == ZoneBottomLeft)
        left = globalPos.x() - 1;
    if (m_zone == ZoneRight || m_zone == ZoneTopRight || m_zone == ZoneBottomRight)
        right = globalPos.x() + 1;

    // A moved left or top edge stays only while the size stays strictly
    // within the limits; otherwise the dialog would walk instead of shrink.
    const int newWidth = right - left + 1;
    // Example: the dialog spans x 100 to 499 and its minimum width is 360. Dragging the left edge
    // to x 150 gives left 149 and width 351, which is not above 360, so left reverts to 100 and
    // the width stays 400.
    if (!(newWidth > minimumWidth() && newWidth < maximumWidth()))
        left = topLeft.x();
    const int newHeight = bottom - top + 1;
    if (!(newHeight > minimumHeight() && newHeight < maximumHeight()))
        top = topLeft.y();

    // resize() is clamped by Qt to the minimum and maximum sizes, so a right or bottom edge
    // dragged past a limit stops there.
    resize(right - left + 1, bottom - top + 1);
    move(left, top);
}

void DialogEx::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_bResizing = true;
}

void DialogEx::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_bResizing = false;
}

void DialogEx::mouseMoveEvent(QMouseEvent* event)
{
    // m_bMaximized is set by OnMaxWindow; while it is set, the maximised window gets no resize
    // cursor and is not resized.
    if (m_pTitle->m_bMaximized)
        return;
    // screenPos() is fractional, so it is rounded to the integer global point that HitTest and
    // ResizeByZone compare against geometry.
    const QPoint global(qRound(event->screenPos().x()), qRound(event->screenPos().y()));
    if (m_bResizing)
        ResizeByZone(global);
    else
        HitTest(global);
}

void DialogEx::leaveEvent(QEvent* event)
{
    setCursor(Qt::ArrowCursor);
    QDialog::leaveEvent(event);
}

void DialogEx::OnMaxWindow()
{
    if (m_bMaxEnabled) {
        m_bMax = !m_bMax;
        if (m_bMax) {
            // The normal geometry is saved before maximising, because showMaximized replaces it;
            // the else branch restores it after showNormal.
            m_normalRect = geometry();
            // With no margins the content fills the screen; resizeEvent then draws the strip at
            // full width.
            setContentsMargins(0, 0, 0, 0);
            showMaximized();
            m_pTitle->m_bMaximized = true;
            m_pTitle->GetMaxButton()->setChecked(true);
        } else {
            setContentsMargins(1, 1, 1, 1);
            showNormal();
            setGeometry(m_normalRect);
            m_pTitle->m_bMaximized = false;
            m_pTitle->GetMaxButton()->setChecked(false);
        }
    }
    // The repaint happens even when maximising is disabled and nothing changed.
    repaint();
}

void DialogEx::OnCloseWindow()
{
    // Leaving the maximised state first clears m_bMax and the title's checked button and flag
    // before the dialog is rejected.
    if (m_bMax)
        OnMaxWindow();
    reject();
}

#include "moc_dialog_ex.cpp"
