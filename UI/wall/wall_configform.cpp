/*
 * Keeps one QV wall per strip button, wall page and power page in step, with all three found by
 * the wall's id. LoadWalls clears everything and rebuilds it from the service's wall list.
 * OnWallChanged applies a single add, edit or delete event. OnSwitchWall selects one wall in the
 * strip and brings both of its pages to the front. m_buttons holds one button per id, and AddWall
 * checks it so that an id is never added twice.
 */
#include "wall/wall_configform.h"

#include <QCoreApplication>
#include <QTabBar>
#include <QThread>

#include "service_manager.h"
#include "ui_wall_configform.h"
#include "wall/wall_addwallbtn.h"
#include "wall/wall_contral.h"
#include "wall/wall_custommenu.h"
#include "wall/wall_def_util.h"
#include "wall/wall_wnd.h"

WallConfigForm::WallConfigForm(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::WallConfigForm)
{
    ui->setupUi(this);
    ui->oWallTabWidget->setObjectName(QStringLiteral("WalltabWidget"));
    ui->oMenuPanel->HideAddBtn();
    // With the tab bars hidden, pages change only through OnSwitchWall, so the strip and both tab
    // widgets always show the same wall.
    for (QTabWidget* tabs : { ui->oWallTabWidget, ui->oCfgTabWidget }) {
        if (QTabBar* bar = tabs->findChild<QTabBar*>())
            bar->hide();
    }
    // A wall chosen in the overflow menu is selected at once, as on the operation tab.
    connect(ui->oMenuPanel, &WallCustomMenu::sig_swichwall, this, &WallConfigForm::OnSwitchWall);
}

WallConfigForm::~WallConfigForm()
{
    delete ui;
}

WallCustomMenu* WallConfigForm::Strip() const
{
    return ui->oMenuPanel;
}

QTabWidget* WallConfigForm::WallPages() const
{
    return ui->oWallTabWidget;
}

QTabWidget* WallConfigForm::ControlPages() const
{
    return ui->oCfgTabWidget;
}

WallWnd* WallConfigForm::GridOf(WALL_ID id) const
{
    // Returns the page whose wall id matches, or null when no page has that id.
    for (int i = ui->oWallTabWidget->count() - 1; i >= 0; --i) {
        auto* grid = qobject_cast<WallWnd*>(ui->oWallTabWidget->widget(i));
        if (grid && grid->GetWallInfo().id == id)
            return grid;
    }
    return nullptr;
}

WallContral* WallConfigForm::ControlOf(WALL_ID id) const
{
    for (int i = ui->oCfgTabWidget->count() - 1; i >= 0; --i) {
        auto* control = qobject_cast<WallContral*>(ui->oCfgTabWidget->widget(i));
        if (control && control->WallId() == id)
            return control;
    }
    return nullptr;
}

void WallConfigForm::Refresh()
{
    LoadWalls();
}

void WallConfigForm::LoadWalls()
{
    // Clearing first is needed because AddWall skips ids it already holds, so a reload without it
    // would keep stale pages. If reading the list fails, the form is left empty.
    ClearWalls();
    std::list<CVideoWallInfo> walls;
    if (const int rc = CServiceManager::GetInstance()->VideoWallGetList(walls)) {
        walldef::PopError(rc);
        return;
    }
    for (const CVideoWallInfo& wall : walls) {
        // Walls of other types are left off this form.
        if (wall.wallType == VIDEO_WALL_TYPE_QV)
            AddWall(wall);
    }
    ShowCurWall();
}

void WallConfigForm::ClearWalls()
{
    for (WallAddWallBtn* btn : m_buttons) {
        ui->oMenuPanel->DetachWallBtn(btn);
        delete btn;
    }
    m_buttons.clear();
    ui->oMenuPanel->ClearWallBtns();
    for (QTabWidget* tabs : { ui->oWallTabWidget, ui->oCfgTabWidget }) {
        // Pages are removed from the back so the remaining indexes stay valid; removeTab does not
        // delete the page, so the page is deleted here.
        for (int i = tabs->count() - 1; i >= 0; --i) {
            QWidget* page = tabs->widget(i);
            tabs->removeTab(i);
            delete page;
        }
        tabs->clear();
        tabs->hide();
    }
    ui->oMenuPanel->hide();
}

void WallConfigForm::AddWall(const CVideoWallInfo& wall)
{
    // A second add of the same id is ignored, which keeps exactly one button and two pages per
    // wall.
    if (m_buttons.contains(wall.id))
        return;
    const QString name = QString::fromUtf8(wall.name.c_str());
    auto* grid = new WallWnd;
    grid->SetWallInfo(wall);
    grid->SetConfigMode(false);
    grid->LoadSpliceWnd();
    ui->oWallTabWidget->addTab(grid, name);
    // The power page reads its wall's port, protocol and timing in its own constructor.
    ui->oCfgTabWidget->addTab(new WallContral(wall.id), name);
    auto* btn = new WallAddWallBtn(wall, false, this);
    connect(btn, &WallAddWallBtn::sig_SelWall, this, &WallConfigForm::OnSwitchWall);
    m_buttons.insert(wall.id, btn);
    ui->oMenuPanel->AddWallBtn(btn);
    ShowCurWall();
}

void WallConfigForm::ShowCurWall()
{
    // A current index of -1 means there are no pages, so the strip and both pages are hidden.
    if (ui->oWallTabWidget->currentIndex() < 0) {
        ui->oMenuPanel->hide();
        ui->oWallTabWidget->hide();
        ui->oCfgTabWidget->hide();
        return;
    }
    ui->oMenuPanel->show();
    ui->oWallTabWidget->show();
    ui->oCfgTabWidget->show();
    if (auto* grid = qobject_cast<WallWnd*>(ui->oWallTabWidget->currentWidget()))
        OnSwitchWall(grid->GetWallInfo());
}

void WallConfigForm::OnSwitchWall(CVideoWallInfo wall)
{
    if (!m_buttons.contains(wall.id))
        return;
    ui->oMenuPanel->SetCurWallId(wall.id);
    for (auto it = m_buttons.constBegin(); it != m_buttons.constEnd(); ++it)
        it.value()->SetSelected(it.key() == wall.id);
    // Pages are found by the wall's id, whatever order the walls came in.
    if (WallWnd* grid = GridOf(wall.id))
        ui->oWallTabWidget->setCurrentWidget(grid);
    if (WallContral* control = ControlOf(wall.id))
        ui->oCfgTabWidget->setCurrentWidget(control);
}

// Added and edited walls are read fresh from the service. If that read fails, the method returns
// before visibility is recomputed. An edit only changes walls that are already on the form.
void WallConfigForm::OnWallChanged(WALL_ID id, int kind)
{
    CServiceManager* svc = CServiceManager::GetInstance();
    if (kind == WALL_DEF_EDITED || kind == WALL_DEF_ADDED) {
        CVideoWallInfo wall;
        if (svc->VideoWallGetWall(id, wall) != 0) {
            ORVANE_LOG(4, "Failed to get added wall %lld info", id);
            return;
        }
        if (kind == WALL_DEF_EDITED)
            UpdateWall(wall);
        else if (wall.wallType == VIDEO_WALL_TYPE_QV)
            AddWall(wall);
    } else if (kind == WALL_DEF_DELETED) {
        RemoveWall(id);
    }
    const bool any = ui->oWallTabWidget->count() > 0;
    ui->oMenuPanel->setVisible(any);
    ui->oWallTabWidget->setVisible(any);
    ui->oCfgTabWidget->setVisible(any);
}

void WallConfigForm::UpdateWall(const CVideoWallInfo& wall)
{
    if (WallAddWallBtn* btn = m_buttons.value(wall.id, nullptr)) {
        btn->OnEditWallInfo(wall);
        ui->oMenuPanel->UpdateWallBtns();
    }
    if (WallWnd* grid = GridOf(wall.id)) {
        grid->SetWallInfo(wall);
        grid->SetConfigMode(false);
        ui->oWallTabWidget->setTabText(ui->oWallTabWidget->indexOf(grid), QString::fromUtf8(wall.name.c_str()));
    }
}

void WallConfigForm::RemoveWall(WALL_ID id)
{
    // The button is hidden and dropped from the map now, but deleted later by the event loop
    // rather than at once.
    if (WallAddWallBtn* btn = m_buttons.value(id, nullptr)) {
        ui->oMenuPanel->RemoveWallBtn(btn);
        btn->hide();
        m_buttons.remove(id);
        btn->deleteLater();
    }
    if (WallWnd* grid = GridOf(id)) {
        ui->oWallTabWidget->removeTab(ui->oWallTabWidget->indexOf(grid));
        delete grid;
    }
    if (WallContral* control = ControlOf(id)) {
        ui->oCfgTabWidget->removeTab(ui->oCfgTabWidget->indexOf(control));
        delete control;
    }
    // This reselects whichever tab Qt made current after the removal, or hides everything if none
    // is left.
    ShowCurWall();
}

#include "moc_wall_configform.cpp"
