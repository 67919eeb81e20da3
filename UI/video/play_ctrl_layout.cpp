/*
 * Builds the picker's cells once from a table that gives each layout value its caption,
 * style-sheet button name and click slot, and keeps them keyed by value in a QMap. Every offer
 * runs ClearGrid and then Arrange, in that order, because Arrange only adds widgets to the grid. A
 * click goes through the cell's own slot to OnClickBtn, which closes the pop-up and emits the
 * value. Losing window activation hides the pop-up.
 */
#include "video/play_ctrl_layout.h"

#include <QEvent>
#include <QPushButton>

#include "ui_play_ctrl_layout.h"
#include "video/grid_item_widget.h"

namespace {

// One row of the cell table; layout is both the QMap key and the value the cell's slot emits, so
// the two must stay equal.
struct CellInfo {
    int layout;
    const char* caption; // pane counts are not translated
    const char* buttonName; // picks the icon in the style sheet
    void (PlayCtrlLayout::*slot)();
};

} // namespace

PlayCtrlLayout::PlayCtrlLayout(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::PlayCtrl_Layout)
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("PopWindBackgroud"));
    // A frameless dialog, so the picker floats as its own window; the filter installed next hides
    // it when it loses activation.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    installEventFilter(this);
    ui->gridLayout->setContentsMargins(10, 10, 10, 10);
    ui->gridLayout->setSpacing(0);

    // The M*N cell is kept out of the map because Arrange places it alone on a row above the
    // others, not in value order.
    m_pMNCell = new GridItemWidget(QStringLiteral("M*N"), QStringLiteral("ScreenMN"));
    connect(m_pMNCell->GetButton(), &QPushButton::clicked, this, &PlayCtrlLayout::OnBtnMNClicked);

    // Value 5 has no cell; a listed 5 places nothing but still widens the columns.
    static const CellInfo kCells[] = {
        { 0, "1", "Screen1", &PlayCtrlLayout::OnBtn1Clicked },
        { 1, "2", "Screen2", &PlayCtrlLayout::OnBtn2Clicked },
        { 2, "3", "Screen3", &PlayCtrlLayout::OnBtn3Clicked },
        { 3, "4", "Screen4_1", &PlayCtrlLayout::OnBtn4_1Clicked },
        { 4, "4", "Screen4_2", &PlayCtrlLayout::OnBtn4_2Clicked },
        { 6, "5", "Screen5_1", &PlayCtrlLayout::OnBtn5_1Clicked },
        { 7, "5", "Screen5_2", &PlayCtrlLayout::OnBtn5_2Clicked },
        { 8, "6", "Screen6", &PlayCtrlLayout::OnBtn6Clicked },
        { 9, "7", "Screen7", &PlayCtrlLayout::OnBtn7Clicked },
        { 10, "8", "Screen8", &PlayCtrlLayout::OnBtn8Clicked },
        { 11, "9", "Screen9", &PlayCtrlLayout::OnBtn9Clicked },
        { 12, "10", "Screen10_1", &PlayCtrlLayout::OnBtn10_1Clicked },
        { 13, "10", "Screen10_2", &PlayCtrlLayout::OnBtn10_2Clicked },
        { 14, "13", "Screen13", &PlayCtrlLayout::OnBtn13Clicked },
        { 15, "16", "Screen16", &PlayCtrlLayout::OnBtn16Clicked },
        { 16, "17", "Screen17", &PlayCtrlLayout::OnBtn17Clicked },
        { 17, "25", "Screen25", &PlayCtrlLayout::OnBtn25Clicked },
        { 18, "32", "Screen32", &PlayCtrlLayout::OnBtn32Clicked },
        { 19, "36", "Screen36", &PlayCtrlLayout::OnBtn36Clicked },
        { 20, "64", "Screen64", &PlayCtrlLayout::OnBtn64Clicked },
    };
    for (const CellInfo& info : kCells) {
        auto* cell = new GridItemWidget(QString::fromLatin1(info.caption), QString::fromLatin1(info.buttonName));
        connect(cell->GetButton(), &QPushButton::clicked, this, info.slot);
        // The QMap keeps the cells ordered by value, and Arrange fills the grid in that order.
        m_cells.insert(info.layout, cell);
    }

    // Cells are adopted by the grid when placed; until then they need an owner.
    m_pMNCell->setParent(this);
    m_pMNCell->hide();
    for (GridItemWidget* cell : qAsConst(m_cells)) {
        cell->setParent(this);
        cell->hide();
    }

    // The default offer takes the same path as SetLayoutList.
    ClearGrid();
    QList<int> defaults;
    for (VIDEO_LAYOUT_E v : DefaultLayoutList())
        defaults.append(v);
    Arrange(defaults);
    adjustSize();
}

PlayCtrlLayout::~PlayCtrlLayout()
{
    // The cells are children of the picker; deleting them here takes them off its child list, so
    // the QWidget destructor does not delete them again.
    qDeleteAll(m_cells);
    m_cells.clear();
    delete m_pMNCell;
    delete ui;
}

QList<VIDEO_LAYOUT_E> PlayCtrlLayout::DefaultLayoutList()
{
    QList<VIDEO_LAYOUT_E> list;
    // Eighteen values: every cell's value except 1 and 6.
    for (int v : { 0, 2, 3, 4, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20 })
        list.append(static_cast<VIDEO_LAYOUT_E>(v));
    return list;
}

void PlayCtrlLayout::SetLayoutList(QList<VIDEO_LAYOUT_E> layouts)
{
    QList<int> values;
    for (VIDEO_LAYOUT_E v : layouts)
        values.append(v);
    SetLayoutList(values);
}

void PlayCtrlLayout::SetLayoutList(const QList<int>& layouts)
{
    ClearGrid();
    Arrange(layouts);
    adjustSize();
}

void PlayCtrlLayout::ClearGrid()
{
    // takeAt(0) returns null once the layout is empty, which ends the loop; deleting the item
    // frees only its layout wrapper.
    while (QLayoutItem* item = ui->gridLayout->takeAt(0))
        delete item; // the cell widget stays a child of the picker
}

void PlayCtrlLayout::Arrange(QList<int> layouts)
{
    layouts.removeAll(VIDEO_LAYOUT_NONE);
    int firstRow = 0;
    // The M*N cell sits alone at row 0, column 0, and pushes the numbered cells down one row.
    if (layouts.contains(VIDEO_LAYOUT_M_N)) {
        ui->gridLayout->addWidget(m_pMNCell, 0, 0);
        m_pMNCell->show();
        layouts.removeAll(VIDEO_LAYOUT_M_N);
        firstRow = 1;
    } else {
        m_pMNCell->hide();
    }
    // Values without a cell, and repeats, still count towards the columns.
    const int n = layouts.size();
    // Half the count rounded up keeps the cells on at most two rows: 18 values give 9 columns and
    // two rows of 9, 5 values give 3 then 2, and one value gives one column.
    const int columns = qMax(1, (n + 1) / 2);
    int placed = 0;
    for (auto it = m_cells.cbegin(); it != m_cells.cend(); ++it) {
        GridItemWidget* cell = it.value();
        // A value listed twice places its cell once; placed < n caps the placements at the counted
        // values.
        if (layouts.contains(it.key()) && placed < n) {
            ui->gridLayout->addWidget(cell, firstRow + placed / columns, placed % columns);
            cell->show();
            ++placed;
        } else {
            cell->hide();
        }
    }
}

bool PlayCtrlLayout::eventFilter(QObject* watched, QEvent* event)
{
    // Clicking outside the pop-up deactivates it; the event is consumed after the hide.
    if (watched == this && event->type() == QEvent::WindowDeactivate) {
        hide();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void PlayCtrlLayout::OnClickBtn(VIDEO_LAYOUT_E enLayout)
{
    // The pop-up is closed before the emit, so the owner handling the signal finds it already
    // gone.
    close();
    emit OnClickLayout(enLayout);
}

// Each slot's value must match the layout of its row in kCells.
void PlayCtrlLayout::OnBtn1Clicked() { OnClickBtn(static_cast<VIDEO_LAYOUT_E>(0)); }
void PlayCtrlLayout::OnBtn2Clicked() { OnClickBtn(static_cast<VIDEO_LAYOUT_E>(1)); }
void PlayCtrlLayout::OnBtn3Clicked() { OnClickBtn(static_cast<VIDEO_LAYOUT_E>(2)); }
void PlayCtrlLayout::OnBtn4_1Clicked() { OnClickBtn(static_cast<VIDEO_LAYOUT_E>(3)); }
void PlayCtrlLayout::OnBtn4_2Clicked() { OnClickBtn(static_cast<VIDEO_LAYOUT_E>(4)); }
void PlayCtrlLayout::OnBtn5_1Clicked() { OnClickBtn(static_cast<VIDEO_LAYOUT_E>(6)); }
void PlayCtrlLayout::OnBtn5_2Clicked() { OnClickBtn(static_cast<VIDEO_LAYOUT_E>(7)); }
void PlayCtrlLayout::OnBtn6Clicked() { OnClickBtn(static_cast<VIDEO_LAYOUT_E>(8)); }
void PlayCtrlLayout::OnBtn7Clicked() { OnClickBtn(static_cast<VIDEO_LAYOUT_E>(9)); }
void PlayCtrlLayout::OnBtn8Clicked() { OnClickBtn(static_cast<VIDEO_LAYOUT_E>(10)); }
void PlayCtrlLayout::OnBtn9Clicked() { OnClickBtn(static_cast<VIDEO_LAYOUT_E>(11)); }
void PlayCtrlLayout::OnBtn10_1Clicked() { OnClickBtn(static_cast<VIDEO_LAYOUT_E>(12)); }
void PlayCtrlLayout::OnBtn10_2Clicked() { OnClickBtn(static_cast<VIDEO_LAYOUT_E>(13)); }
void PlayCtrlLayout::OnBtn13Clicked() { OnClickBtn(static_cast<VIDEO_LAYOUT_E>(14)); }
void PlayCtrlLayout::OnBtn16Clicked() { OnClickBtn(static_cast<VIDEO_LAYOUT_E>(15)); }
void PlayCtrlLayout::OnBtn17Clicked() { OnClickBtn(static_cast<VIDEO_LAYOUT_E>(16)); }
void PlayCtrlLayout::OnBtn25Clicked() { OnClickBtn(static_cast<VIDEO_LAYOUT_E>(17)); }
void PlayCtrlLayout::OnBtn32Clicked() { OnClickBtn(static_cast<VIDEO_LAYOUT_E>(18)); }
void PlayCtrlLayout::OnBtn36Clicked() { OnClickBtn(static_cast<VIDEO_LAYOUT_E>(19)); }
void PlayCtrlLayout::OnBtn64Clicked() { OnClickBtn(static_cast<VIDEO_LAYOUT_E>(20)); }
void PlayCtrlLayout::OnBtnMNClicked() { OnClickBtn(VIDEO_LAYOUT_M_N); }

#include "moc_play_ctrl_layout.cpp"
