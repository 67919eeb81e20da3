/*
 * Builds and runs the LED page: a two-column table where each LED of the current wall gets one
 * row, with its display text on the left and a cell of Edit, Delete and Enable or Disable buttons
 * on the right. SetLedList keeps its own copy of the list and rebuilds every row from that copy
 * through FillRow. Each row's text item carries the LED id in Qt::UserRole. A button click finds
 * its row from where its cell sits, reads the id back from that item and emits the matching
 * signal. An event filter on the table viewport refits the text column whenever the viewport is
 * resized.
 */
#include "wall/wall_ctrl_led.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>

#include "ui_wall_ctrl_led.h"
#include "wall/wall_led_delegate.h"
#include "wall/wall_led_fit.h"

namespace {

// The %1 placeholder takes "enable" or "disable" and picks the button's normal and active images;
// the button is held at 24 by 24 pixels.
const char* const kSwitchStyle
    = "QPushButton {max-height:24px;min-height:24px;max-width:24px;min-width:24px;"
      "background-image:url(:/pic/button/%1_normal.png);background-repeat:no-repeat;"
      "background-position:center;border:0px;}"
      "QPushButton:hover {background-color: #5498e6;background-image:url(:/pic/button/%1_active.png);}"
      "QPushButton:pressed {background-color: #3c7dc7;}";

// The text column never grows beyond this width.
const int kTextWidth = 400;
// Width kept free for the three buttons when the text column is fitted.
const int kButtonsWidth = 150;
const int kLeastRowHeight = 36;

} // namespace

WallCtrlLed::WallCtrlLed(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::WallCtrlLed)
{
    ui->setupUi(this);
    // The style sheet addresses the header by these names.
    ui->btnadd->setObjectName(QStringLiteral("LEDadd"));
    ui->frame->setObjectName(QStringLiteral("Ledframe1"));
    ui->label->setObjectName(QStringLiteral("Ledlabel"));

    QTableWidget* table = ui->tableWidget;
    table->setColumnCount(2);
    table->setColumnWidth(0, kTextWidth);
    table->setColumnWidth(1, kButtonsWidth);
    table->horizontalHeader()->setStretchLastSection(true);
    table->horizontalHeader()->setHighlightSections(false);
    table->horizontalHeader()->hide();
    // Row numbers mean nothing to the operator.
    table->verticalHeader()->hide();
    // Lets FitColumns run on each resize of the viewport, not of the whole page.
    table->viewport()->installEventFilter(this);
    table->setShowGrid(false);
    table->setMouseTracking(true);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setItemDelegate(new WallLedDelegate(table));

    connect(ui->btnadd, &QPushButton::clicked, this, &WallCtrlLed::sig_AddLed);
}

WallCtrlLed::~WallCtrlLed()
{
    delete ui;
}

bool WallCtrlLed::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->tableWidget->viewport() && event->type() == QEvent::Resize)
        FitColumns();
    return QWidget::eventFilter(watched, event);
}

void WallCtrlLed::FitColumns()
{
    // On a narrow toolbar the text gives way, so that the buttons stay in sight.
    const int room = ui->tableWidget->viewport()->width() - kButtonsWidth;
    // Example: a viewport 500 wide leaves room 350, so the text column is 350; at 700 the room of
    // 550 is capped at 400; at 120 the room of -30 is raised to 1, so the width never reaches zero
    // or below.
    ui->tableWidget->setColumnWidth(0, qBound(1, room, kTextWidth));
}

QTableWidget* WallCtrlLed::Table() const
{
    return ui->tableWidget;
}

void WallCtrlLed::SetLedList(const std::list<CVideoWallLEDBean>& leds)
{
    // Passing LedList() back in would copy the list onto itself; the check skips that, and the
    // rows are rebuilt from m_leds either way.
    if (&leds != &m_leds)
        m_leds = leds;
    // Old rows and their button cells go before the rows are built anew, so a list that got
    // shorter leaves no stale rows.
    ui->tableWidget->clearContents();
    ui->tableWidget->setRowCount(0);
    for (const CVideoWallLEDBean& led : m_leds) {
        const int row = ui->tableWidget->rowCount();
        ui->tableWidget->setRowCount(row + 1);
        FillRow(row, led);
    }
}

void WallCtrlLed::FillRow(int row, const CVideoWallLEDBean& led)
{
    const QString text = LedDisplayText(led.content);
    auto* item = new QTableWidgetItem(text);
    // The id rides on the text item so that GetClickedLedId can read it back from the row of a
    // clicked button.
    item->setData(Qt::UserRole, static_cast<qint64>(led.ledId));
    item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    item->setToolTip(text);
    ui->tableWidget->setItem(row, 0, item);
    // Every line of the text shows, and the buttons never less than their own height.
    const int lines = text.count(QLatin1Char('\n')) + 1;
    // Example: three lines at a line spacing of 16 give 3 * 16 + 12 = 60; one line gives 28, which
    // is raised to 36.
    ui->tableWidget->setRowHeight(row, qMax(kLeastRowHeight, lines * fontMetrics().lineSpacing() + 12));

    auto* cell = new QWidget;
    cell->setObjectName(QStringLiteral("LedRowButtons"));
    auto* box = new QHBoxLayout(cell);
    box->setContentsMargins(0, 0, 0, 0);
    box->setAlignment(Qt::AlignCenter);
    auto* edit = new QPushButton(cell);
    edit->setObjectName(QStringLiteral("ScenebtnEdit"));
    edit->setToolTip(tr("Edit"));
    auto* del = new QPushButton(cell);
    del->setObjectName(QStringLiteral("ScenebtnDel"));
    del->setToolTip(tr("Delete"));
    auto* onOff = new QPushButton(cell);
    // Only an enabled value of exactly 1 counts as on, and the button then offers Disable; any
    // other value offers Enable.
    if (led.enabled == 1) {
        onOff->setToolTip(tr("Disable"));
        onOff->setStyleSheet(QString::fromLatin1(kSwitchStyle).arg(QStringLiteral("disable")));
    } else {
        onOff->setToolTip(tr("Enable"));
        onOff->setStyleSheet(QString::fromLatin1(kSwitchStyle).arg(QStringLiteral("enable")));
    }
    box->addWidget(edit);
    box->addWidget(del);
    box->addWidget(onOff);
    ui->tableWidget->setCellWidget(row, 1, cell);

    // The slots run at once inside the click, so GetClickedLedId reads sender() and the table
    // while the button is still the one clicked.
    connect(edit, &QPushButton::clicked, this, &WallCtrlLed::OnClickEdit, Qt::DirectConnection);
    connect(del, &QPushButton::clicked, this, &WallCtrlLed::OnClickDelete, Qt::DirectConnection);
    connect(onOff, &QPushButton::clicked, this, &WallCtrlLed::OnClickEnable, Qt::DirectConnection);
}

COMMON_ID WallCtrlLed::GetClickedLedId() const
{
    auto* button = qobject_cast<QPushButton*>(sender());
    if (!button || !button->parentWidget())
        return -1;
    // The cell widget sits in the viewport, so its top-left is in the same coordinates indexAt
    // expects and falls in its own row; a point outside every cell gives row -1.
    const QModelIndex index = ui->tableWidget->indexAt(button->parentWidget()->frameGeometry().topLeft());
    if (index.row() < 0)
        return -1;
    const QTableWidgetItem* item = ui->tableWidget->item(index.row(), 0);
    if (!item)
        return -1;
    return item->data(Qt::UserRole).toLongLong();
}

void WallCtrlLed::OnClickEdit()
{
    const COMMON_ID id = GetClickedLedId();
    if (id != -1)
        emit sig_EditLed(id);
}

void WallCtrlLed::OnClickDelete()
{
    const COMMON_ID id = GetClickedLedId();
    if (id != -1)
        emit sig_DelLed(id);
}

void WallCtrlLed::OnClickEnable()
{
    const COMMON_ID id = GetClickedLedId();
    if (id == -1)
        return;
    for (const CVideoWallLEDBean& led : m_leds) {
        if (led.ledId == id) {
            // Sends the opposite of the LED's stored state: a LED stored as enabled asks to
            // disable. An id no longer in the list emits nothing.
            emit sig_EnableLed(id, led.enabled != 1);
            return;
        }
    }
}

#include "moc_wall_ctrl_led.cpp"
