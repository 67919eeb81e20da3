/*
 * Keeps two ordered lists of wall buttons, shown and hidden, and refits them when a button is
 * added, removed or chosen, or the strip is resized. FitWallBtns moves buttons between the lists
 * until the shown widths fit the width less a reserve, and RebuildWallMenu turns the first hidden
 * buttons into overflow actions after each move. Choosing an action swaps that wall with the first
 * shown button and emits sig_swichwall. The add button emits add_wall_qv and shows only with the
 * user's permission.
 */
#include "wall/wall_custommenu.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QResizeEvent>

#include <algorithm>

#include "service_manager.h"
#include "ui_wall_custommenu.h"
#include "wall/wall_addwallbtn.h"

namespace {

// Room kept free of wall buttons for the add and overflow buttons.
constexpr int kReserved = 100;

} // namespace

WallCustomMenu::WallCustomMenu(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::WallCustomMenu)
{
    ui->setupUi(this);
    qRegisterMetaType<CVideoWallInfo>("CVideoWallInfo");
    ui->frameWalloperate->setObjectName(QStringLiteral("frameWallOperateground"));
    ui->btnAddWall->setObjectName(QStringLiteral("btnAddWallgroud"));
    ui->btnHideMenu->setObjectName(QStringLiteral("btnWallHideMenuGround"));
    m_pAddDC = new QAction(tr("Add DC Video Wall"), this);
    m_pAddQV = new QAction(tr("Add QV Video Wall"), this);
    m_pAddCard = new QAction(tr("Add Decoding Card Video Wall"), this);
    connect(m_pAddDC, &QAction::triggered, this, &WallCustomMenu::add_wall_dc);
    connect(m_pAddQV, &QAction::triggered, this, &WallCustomMenu::add_wall_qv);
    connect(m_pAddCard, &QAction::triggered, this, &WallCustomMenu::add_wall_card);
    m_pMenu = new QMenu(this);
    m_pMenu->setObjectName(QStringLiteral("WallChangeMenu"));
    m_pGroup = new QActionGroup(this);
    connect(m_pGroup, &QActionGroup::triggered, this, &WallCustomMenu::OnTriggeredAction);
    connect(ui->btnAddWall, &QPushButton::clicked, this, &WallCustomMenu::add_wall_qv);
    ui->btnHideMenu->hide();
    // The strip fits its buttons to its width, not its width to its buttons.
    ui->verticalLayout->setSizeConstraint(QLayout::SetNoConstraint);
    setMinimumWidth(1);
    m_nWidth = width();
}

WallCustomMenu::~WallCustomMenu()
{
    delete ui;
}

QWidget* WallCustomMenu::OverflowButton() const
{
    return ui->btnHideMenu;
}

QWidget* WallCustomMenu::AddButton() const
{
    return ui->btnAddWall;
}

void WallCustomMenu::AddWallBtn(QWidget* button)
{
    auto* wallBtn = qobject_cast<WallAddWallBtn*>(button);
    if (!wallBtn)
        return;
    ui->Wallbtnlayout->addWidget(wallBtn);
    wallBtn->show();
    // Prepended, so a new button is among the last that FitWallBtns pushes into the overflow menu.
    m_shown.prepend(wallBtn);
    FitWallBtns();
}

void WallCustomMenu::UpdateWallBtns()
{
    RebuildWallMenu();
    FitWallBtns();
}

void WallCustomMenu::DetachWallBtn(QWidget* button)
{
    ui->Wallbtnlayout->removeWidget(button);
}

void WallCustomMenu::RemoveWallBtn(QWidget* button)
{
    auto* wallBtn = qobject_cast<WallAddWallBtn*>(button);
    ui->Wallbtnlayout->removeWidget(button);
    if (!wallBtn)
        return;
    // Hidden is searched only when shown did not hold the button; a hidden button had a menu
    // entry, so the menu is rebuilt without it.
    if (m_shown.removeAll(wallBtn) == 0 && m_hidden.removeAll(wallBtn) > 0)
        RebuildWallMenu();
    FitWallBtns();
    // If the removed button was the current wall, the first shown wall is switched to; with none
    // shown, no switch is emitted.
    if (!m_shown.isEmpty() && wallBtn->GetWallInfo().id == m_curWallId)
        emit sig_swichwall(m_shown.first()->GetWallInfo());
}

void WallCustomMenu::ClearWallBtns()
{
    m_shown.clear();
    m_hidden.clear();
    RebuildWallMenu();
}

void WallCustomMenu::ApplyPermission()
{
    ui->btnAddWall->setVisible(CServiceManager::GetInstance()->SessionQueryUserPermission(7) != 0);
}

void WallCustomMenu::HideAddBtn()
{
    ui->btnAddWall->hide();
}

void WallCustomMenu::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_nWidth = event->size().width();
    FitWallBtns();
}

void WallCustomMenu::FitWallBtns()
{
    for (;;) {
        int sum = 0;
        for (WallAddWallBtn* btn : m_shown) {
            btn->adjustSize();
            sum += btn->width();
        }
        // Example: width 753 leaves room 653; shown widths 300, 250 and 200 sum 750, so the last
        // is hidden, leaving 550; a hidden 200 would make 750 again, so it stays out.
        const int room = m_nWidth - kReserved;
        if (!m_shown.isEmpty() && sum > room) {
            int index = m_shown.size() - 1;
            // The current wall's button is spared while another is shown, by hiding the one before
            // it instead.
            if (m_shown.at(index)->GetWallInfo().id == m_curWallId && m_shown.size() > 1)
                --index;
            WallAddWallBtn* out = m_shown.takeAt(index);
            out->hide();
            m_hidden.prepend(out);
            ui->btnHideMenu->show();
            RebuildWallMenu();
            continue;
        }
        if (m_hidden.isEmpty()) {
            ui->btnHideMenu->hide();
            return;
        }
        WallAddWallBtn* back = m_hidden.first();
        // Buttons come back one at a time, the most recently hidden first, only while the total
        // still fits.
        if (sum + back->width() > room)
            return;
        m_hidden.removeFirst();
        back->show();
        m_shown.prepend(back);
        RebuildWallMenu();
    }
}

void WallCustomMenu::RebuildWallMenu()
{
    m_pMenu->clear();
    // Old actions leave the group and are deleted later, since one may be the action whose trigger
    // is being handled.
    for (QAction*& entry : m_entries) {
        if (entry) {
            m_pGroup->removeAction(entry);
            entry->deleteLater();
            entry = nullptr;
        }
    }
    const int count = std::min(static_cast<int>(m_hidden.size()), static_cast<int>(kMenuEntries));
    for (int i = 0; i < count; ++i) {
        auto* action = new QAction(QString::fromUtf8(m_hidden.at(i)->GetWallInfo().name.c_str()), this);
        m_entries[i] = action;
        m_pMenu->addAction(action);
        m_pGroup->addAction(action);
    }
    ui->btnHideMenu->setMenu(m_pMenu);
}

void WallCustomMenu::OnTriggeredAction(QAction* action)
{
    int index = -1;
    for (int i = 0; i < kMenuEntries; ++i) {
        if (m_entries[i] && m_entries[i] == action)
            index = i;
    }
    // An entry's slot index is its position in m_hidden, since entries are built in that order.
    if (index < 0 || index >= m_hidden.size())
        return;
    WallAddWallBtn* chosen = m_hidden.takeAt(index);
    if (m_shown.isEmpty()) {
        // Nothing in view to make room: the choice becomes the only shown
        // button, even where it does not fit.
        m_shown.prepend(chosen);
        chosen->show();
        RebuildWallMenu();
        emit sig_swichwall(chosen->GetWallInfo());
        return;
    }
    // The first shown button gives way and becomes the first hidden, so it heads the menu.
    WallAddWallBtn* displaced = m_shown.takeFirst();
    m_shown.prepend(chosen);
    m_hidden.prepend(displaced);
    chosen->show();
    displaced->hide();
    RebuildWallMenu();
    FitWallBtns();
    emit sig_swichwall(chosen->GetWallInfo());
}

#include "moc_wall_custommenu.cpp"
