/*
 * Paints the button as a rounded fill whose colour follows a state: 0 idle (transparent), 1
 * hovered, 2 pressed. The enter, leave and press handlers set that state. Once the mouse has moved
 * far enough after a press, drag_start is emitted; it is connected to this button's own
 * OnDragStart, which releases the button and hands the icon to modulebtn::RunDrag. An event filter
 * on the name label keeps the minimum width in step with the label's font.
 */
#include "shell/icon_btn.h"

#include <QEvent>
#include <QMouseEvent>

#include "ui_icon_btn.h"

namespace {
const int kIconRoundness = 8;
} // namespace

IconBtn::IconBtn(PAGE_BTN_E id, QWidget* parent)
    : QPushButton(parent)
    , m_id(id)
    , ui(new Ui::IconBtn)
{
    ui->setupUi(this);
    m_strStyle = ModuleBtn::ButtonStyle(id);
    setStyleSheet(m_strStyle);
    setAttribute(Qt::WA_MouseTracking);
    const QString name = ModuleBtn::GetBtnName(id);
    ui->lblName->setText(name);
    connect(this, &IconBtn::drag_start, this, &IconBtn::OnDragStart);
    m_colors[0] = QColor(0, 0, 0, 0);
    m_colors[1] = QColor(0x5A, 0x70, 0x91);
    m_colors[2] = QColor(0x4F, 0x63, 0x81);

    // Wide enough for the icon, or for the name with 5 px on each side, in
    // the font the label really uses; the style sheet may change that font later.
    UpdateMinimumWidth();
    ui->lblName->installEventFilter(this);
}

IconBtn::~IconBtn()
{
    delete ui;
}

void IconBtn::UpdateMinimumWidth()
{
    const int textWidth = ui->lblName->fontMetrics().boundingRect(ui->lblName->text()).width();
    // For example, a 48 px icon and a 60 px name give max(48, 60 + 10) = 70.
    setMinimumWidth(qMax(ui->icon->width(), textWidth + 10));
}

bool IconBtn::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->lblName && event->type() == QEvent::FontChange)
        UpdateMinimumWidth();
    return QPushButton::eventFilter(watched, event);
}

void IconBtn::mousePressEvent(QMouseEvent* event)
{
    m_nState = 2;
    m_pressPos = event->pos();
    update();
    QPushButton::mousePressEvent(event);
}

void IconBtn::mouseMoveEvent(QMouseEvent* event)
{
    QPushButton::mouseMoveEvent(event);
    if (modulebtn::IsDragMove(event, m_pressPos))
        emit drag_start(m_id);
}

void IconBtn::enterEvent(QEvent* event)
{
    m_nState = 1;
    update();
    QPushButton::enterEvent(event);
}

void IconBtn::leaveEvent(QEvent* event)
{
    m_nState = 0;
    update();
    QPushButton::leaveEvent(event);
}

void IconBtn::paintEvent(QPaintEvent*)
{
    modulebtn::PaintRounded(this, m_colors[m_nState], kIconRoundness);
}

void IconBtn::OnDragStart(PAGE_BTN_E enBtnId)
{
    // Drops the pressed look before the drag runs, so the button does not stay drawn as pressed.
    setDown(false);
    modulebtn::RunDrag(this, ui->icon, enBtnId);
}

#include "moc_icon_btn.cpp"
