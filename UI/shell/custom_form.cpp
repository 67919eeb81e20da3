/*
 * Lays out the home page's two button areas from two ordered lists of module numbers and keeps
 * them in step with drops. LoadBtnConfig fills m_listCommon and m_listBasic from the user's config
 * group. UpdateBtnLayout shows the lists as tiles in grid1 and icons in grid3. The DropFrame slots
 * move a number between or within the lists and then lay out again. Each module number has one
 * tile and one icon, made once by EnsureButtons, and which of them show depends only on the lists;
 * SaveBtnConfig writes the lists back.
 */
#include "shell/custom_form.h"

#include <QButtonGroup>
#include <QGridLayout>

#include "kit/pop_info.h"
#include "shell/drop_frame.h"
#include "shell/home_btn_config.h"
#include "shell/icon_btn.h"
#include "ui_custom_form.h"

namespace {
// Column count of the Common grid: list position i goes to row i / 4, column i % 4, so position 5
// lands at row 1, column 1.
const int kTilesPerRow = 4;
} // namespace

CustomForm::CustomForm(QWidget* parent)
    : PageForm(parent)
    , ui(new Ui::CustomForm)
{
    ui->setupUi(this);
    ui->label_3->setObjectName(QStringLiteral("FlagLabel"));
    ui->label_4->setObjectName(QStringLiteral("FlagLabel"));
    // The icons' inner spacers make them want width; the basic row's tail
    // spacer takes the spare width so a short row stays packed at the left.
    ui->horizontalLayout_2->setStretch(ui->horizontalLayout_2->count() - 1, 1);

    // drop_start means a button came from the other area and moves a number between the lists;
    // drop_start_changepos means one came from the same area and only reorders its list.
    connect(ui->BaseCentralFrameBg, &DropFrame::drop_start, this, &CustomForm::OnAddBtnToBaseFrame);
    connect(ui->NormalCentralFrameBg, &DropFrame::drop_start, this, &CustomForm::OnAddBtnToNormalFrame);
    connect(
        ui->NormalCentralFrameBg, &DropFrame::drop_start_changepos, this, &CustomForm::changeNormalBtnPos);
    connect(ui->BaseCentralFrameBg, &DropFrame::drop_start_changepos, this, &CustomForm::changeBaseBtnPos);
}

CustomForm::~CustomForm()
{
    delete ui;
}

// Made when the page is first laid out, after the login: measuring the
// names loads the home page's font, which the login dialog does not need.
// Made in the widgets their grids lay out: a button the grid must move there
// is styled again whole, each time.
void CustomForm::EnsureButtons()
{
    // m_pTileGroup doubles as the built flag: once it is set, every tile and icon exists, so Tile,
    // Icon and UpdateBtnLayout can call this freely.
    if (m_pTileGroup)
        return;
    QWidget* tileArea = ui->grid1->parentWidget();
    QWidget* iconArea = ui->grid3->parentWidget();
    m_pTileGroup = new QButtonGroup(this);
    m_pIconGroup = new QButtonGroup(this);
    for (int v = 0; v < PAGE_BTN_COUNT; ++v) {
        m_tiles[v] = new ModuleBtn(static_cast<PAGE_BTN_E>(v), tileArea);
        m_icons[v] = new IconBtn(static_cast<PAGE_BTN_E>(v), iconArea);
        m_tiles[v]->hide();
        m_icons[v]->hide();
        // The group id is the module number, so idClicked hands module_clicked that number
        // directly, whether the tile or its icon was pressed.
        m_pTileGroup->addButton(m_tiles[v], v);
        m_pIconGroup->addButton(m_icons[v], v);
    }
    connect(m_pTileGroup, &QButtonGroup::idClicked, this, &CustomForm::module_clicked);
    connect(m_pIconGroup, &QButtonGroup::idClicked, this, &CustomForm::module_clicked);
}

ModuleBtn* CustomForm::Tile(int button)
{
    EnsureButtons();
    // Numbers outside 0 to PAGE_BTN_COUNT - 1 give null instead of indexing the arrays.
    return button >= 0 && button < PAGE_BTN_COUNT ? m_tiles[button] : nullptr;
}

IconBtn* CustomForm::Icon(int button)
{
    EnsureButtons();
    return button >= 0 && button < PAGE_BTN_COUNT ? m_icons[button] : nullptr;
}

DropFrame* CustomForm::CommonArea() const
{
    return ui->NormalCentralFrameBg;
}

DropFrame* CustomForm::BasicArea() const
{
    return ui->BaseCentralFrameBg;
}

void CustomForm::LoadBtnConfig(const QString& userGroup)
{
    QString commonText;
    QString baseText;
    HomeBtnConfig::Read(userGroup, &commonText, &baseText);
    // The stored text is filtered through m_gate at this call, so SetButtonGate must come first
    // for the gate to apply.
    const HomeBtnLists lists = HomeBtnConfig::Arrange(commonText, baseText, m_gate);
    m_listCommon = lists.common;
    m_listBasic = lists.basic;
}

bool CustomForm::SaveBtnConfig(const QString& userGroup)
{
    HomeBtnLists lists;
    lists.common = m_listCommon;
    lists.basic = m_listBasic;
    return HomeBtnConfig::Write(userGroup, lists);
}

void CustomForm::InitPage()
{
    UpdateBtnLayout();
}

void CustomForm::UpdateBtnLayout()
{
    EnsureButtons();
    // Every button is first hidden and taken out of its grid, so a number that left a list
    // disappears and the loops below place the rest in fresh order.
    for (int v = 0; v < PAGE_BTN_COUNT; ++v) {
        m_tiles[v]->hide();
        m_icons[v]->hide();
        ui->grid1->removeWidget(m_tiles[v]);
        ui->grid3->removeWidget(m_icons[v]);
    }
    for (int i = 0; i < m_listCommon.size(); ++i) {
        // With 6 common entries, positions 0 to 3 fill row 0 and positions 4 and 5 start row 1.
        ModuleBtn* tile = m_tiles[m_listCommon[i]];
        ui->grid1->addWidget(tile, i / kTilesPerRow, i % kTilesPerRow);
        tile->show();
    }
    for (int i = 0; i < m_listBasic.size(); ++i) {
        IconBtn* icon = m_icons[m_listBasic[i]];
        // Icons all go into row 0, one column per list position.
        ui->grid3->addWidget(icon, 0, i);
        icon->show();
    }
}

int CustomForm::IndexAtDrop(DropFrame* area, QGridLayout* grid) const
{
    // The point is compared with each grid item's geometry, and the grid's item order is taken as
    // the list order, which UpdateBtnLayout sets by adding buttons in list order.
    const QPoint pos = area->LastDropPos();
    for (int i = 0; i < grid->count(); ++i) {
        QLayoutItem* item = grid->itemAt(i);
        QWidget* w = item ? item->widget() : nullptr;
        // A drop on a gap or past the last button hits no geometry and yields -1.
        if (w && w->geometry().contains(pos))
            return i;
    }
    return -1;
}

void CustomForm::OnAddBtnToBaseFrame(PAGE_BTN_E enId)
{
    // Only a number now in the Common list can move to Basic, so a repeated or stale drop is
    // ignored.
    if (!m_listCommon.contains(enId))
        return;
    // An empty grid has no targets, so the icon is appended; otherwise it goes in at the button
    // under the drop point, pushing that one right, or at the end when no button was hit.
    const int at = ui->grid3->count() == 0 ? -1 : IndexAtDrop(ui->BaseCentralFrameBg, ui->grid3);
    if (at < 0)
        m_listBasic.append(enId);
    else
        m_listBasic.insert(at, enId);
    m_listCommon.removeOne(enId);
    UpdateBtnLayout();
}

void CustomForm::OnAddBtnToNormalFrame(PAGE_BTN_E enId)
{
    if (!m_listBasic.contains(enId))
        return;
    // The Common area is capped at kMaxCommonDrops tiles; a drop past the cap leaves both lists as
    // they were and only shows the failure message.
    if (m_listCommon.size() >= kMaxCommonDrops) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_FAILURE, tr("The Common area is full.")));
        return;
    }
    const int at = ui->grid1->count() == 0 ? -1 : IndexAtDrop(ui->NormalCentralFrameBg, ui->grid1);
    if (at < 0)
        m_listCommon.append(enId);
    else
        m_listCommon.insert(at, enId);
    m_listBasic.removeOne(enId);
    UpdateBtnLayout();
}

void CustomForm::changeNormalBtnPos(PAGE_BTN_E enId)
{
    if (ui->grid1->count() == 0)
        return;
    const int i = IndexAtDrop(ui->NormalCentralFrameBg, ui->grid1);
    const int j = m_listCommon.indexOf(enId);
    // A drop on a gap (i is -1) or a number not in this list changes nothing.
    if (i < 0 || j < 0)
        return;
    // The dropped button trades places with the one under the drop point instead of shifting the
    // others; for example, [3,7,9] with 9 dropped on 3's tile becomes [9,7,3].
    m_listCommon.swapItemsAt(i, j);
    UpdateBtnLayout();
}

void CustomForm::changeBaseBtnPos(PAGE_BTN_E enId)
{
    if (ui->grid3->count() == 0)
        return;
    const int i = IndexAtDrop(ui->BaseCentralFrameBg, ui->grid3);
    const int j = m_listBasic.indexOf(enId);
    if (i < 0 || j < 0)
        return;
    // The same swap for the Basic row, by list position.
    m_listBasic.swapItemsAt(i, j);
    UpdateBtnLayout();
}

#include "moc_custom_form.cpp"
