/*
 * Holds one WallVideoWall page per wall in a tab widget whose tab bar is hidden, so the current
 * wall changes only through SetCurWall. AddWall builds a page with the current scene mode and
 * forwards its scene's signals out of the area. Lookups walk the tabs and match each page's wall
 * id. Service change lists go to each page's scene until one accepts them, and the area then emits
 * refreshctrlpanel for that wall.
 */
#include "wall/wall_area.h"

#include <QTabBar>

#include "ui_wall_area.h"
#include "wall/alarm_qv_wall_ini.h"
#include "wall/wall_scene.h"
#include "wall/wall_screen.h"
#include "wall/wall_video_wall.h"

WallArea::WallArea(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::WallArea)
{
    ui->setupUi(this);
    ui->tabWidget->setObjectName(QStringLiteral("WalltabWidget"));
    ui->tabWidget->tabBar()->hide();
    connect(ui->tabWidget, &QTabWidget::currentChanged, this, &WallArea::OnCurrentChanged);
}

WallArea::~WallArea()
{
    // Nobody listens to a switch while the area goes.
    ui->tabWidget->blockSignals(true);
    ClearWalls();
    delete ui;
}

QTabWidget* WallArea::GetTabWidget() const
{
    return ui->tabWidget;
}

void WallArea::AddWall(const CVideoWallInfo& wall, bool loadCurrentScene)
{
    // The page is created without a parent. addTab below makes the tab widget its parent, and
    // since removeTab does not delete the page, ClearWalls and RemoveWall delete it themselves.
    auto* page = new WallVideoWall(m_nSceneMode, wall, loadCurrentScene);
    WallScene* scene = page->GetScene();
    connect(scene, &WallScene::select_changed, this, &WallArea::select_changed);
    connect(scene, &WallScene::sel_patrol, this, &WallArea::sel_patrol);
    connect(scene, &WallScene::sel_chn, this, &WallArea::sel_chn);
    connect(scene, &WallScene::show_ptz, this, &WallArea::show_ptz);
    connect(scene, &WallScene::finish_playback, this, &WallArea::finish_playback);
    connect(scene, &WallScene::refresh_play_time, this, &WallArea::refresh_play_time);
    // Alarm screen changes are handled inside the area, because they affect every wall; see
    // OnAlarmScreenChanged.
    connect(scene, &WallScene::alarm_screen_changed, this, &WallArea::OnAlarmScreenChanged);
    ui->tabWidget->addTab(page, QString::fromStdString(wall.name));
}

void WallArea::RemoveWall(WALL_ID wallId)
{
    // Only the first page with the id, counting from the end, is removed. An unknown id does
    // nothing.
    for (int i = ui->tabWidget->count() - 1; i >= 0; --i) {
        auto* page = qobject_cast<WallVideoWall*>(ui->tabWidget->widget(i));
        if (page && page->GetWallInfo().id == wallId) {
            ui->tabWidget->removeTab(i);
            delete page;
            return;
        }
    }
}

void WallArea::ClearWalls()
{
    // Walking from the end keeps the indexes of the pages still to be removed valid.
    for (int i = ui->tabWidget->count() - 1; i >= 0; --i) {
        QWidget* page = ui->tabWidget->widget(i);
        ui->tabWidget->removeTab(i);
        delete page;
    }
    ui->tabWidget->clear();
}

int WallArea::GetWallCount() const
{
    return ui->tabWidget->count();
}

WallVideoWall* WallArea::GetCurWall() const
{
    return qobject_cast<WallVideoWall*>(ui->tabWidget->currentWidget());
}

WallVideoWall* WallArea::GetWallAt(int index) const
{
    return qobject_cast<WallVideoWall*>(ui->tabWidget->widget(index));
}

WallVideoWall* WallArea::GetWall(WALL_ID wallId) const
{
    for (int i = 0; i < ui->tabWidget->count(); ++i) {
        WallVideoWall* page = GetWallAt(i);
        if (page && page->GetWallInfo().id == wallId)
            return page;
    }
    return nullptr;
}

void WallArea::SetCurWall(WALL_ID wallId)
{
    // A later page with the same id wins over an earlier one. No match leaves the current tab as
    // it is.
    int found = -1;
    for (int i = 0; i < ui->tabWidget->count(); ++i) {
        WallVideoWall* page = GetWallAt(i);
        if (page && page->GetWallInfo().id == wallId)
            found = i;
    }
    if (found >= 0)
        ui->tabWidget->setCurrentIndex(found);
}

WallPane* WallArea::GetCurPane() const
{
    WallVideoWall* wall = GetCurWall();
    return wall ? wall->GetScene()->GetCurPane() : nullptr;
}

void WallArea::UpdateWall(const CVideoWallInfo& wall)
{
    for (int i = 0; i < ui->tabWidget->count(); ++i) {
        WallVideoWall* page = GetWallAt(i);
        if (page && page->GetWallInfo().id == wall.id) {
            page->SetWallInfo(wall);
            ui->tabWidget->setTabText(i, QString::fromStdString(wall.name));
            return;
        }
    }
}

void WallArea::RefreshWallScene(WALL_ID wallId)
{
    if (WallVideoWall* page = GetWall(wallId)) {
        page->GetScene()->RefreshCurScene();
        emit refreshctrlpanel(wallId);
    }
}

void WallArea::OnWndListChanged(const std::list<CVideoWallObjChange>& entries, int kind)
{
    for (int i = 0; i < ui->tabWidget->count(); ++i) {
        WallVideoWall* page = GetWallAt(i);
        // The loop stops at the first scene that reports it handled the list. Later walls are not
        // asked, and only one panel refresh is emitted.
        if (page && page->GetScene()->OnWndListChanged(entries, kind)) {
            emit refreshctrlpanel(page->GetWallInfo().id);
            return;
        }
    }
}

void WallArea::OnLedListChanged(const std::list<CVideoWallObjChange>& entries, int kind)
{
    for (int i = 0; i < ui->tabWidget->count(); ++i) {
        WallVideoWall* page = GetWallAt(i);
        if (page && page->GetScene()->OnLedListChanged(entries, kind)) {
            emit refreshctrlpanel(page->GetWallInfo().id);
            return;
        }
    }
}

void WallArea::RefreshScreens()
{
    for (int i = 0; i < ui->tabWidget->count(); ++i) {
        if (WallVideoWall* page = GetWallAt(i))
            page->GetScene()->RefreshScreens();
    }
}

void WallArea::RefreshPanes()
{
    for (int i = 0; i < ui->tabWidget->count(); ++i) {
        if (WallVideoWall* page = GetWallAt(i))
            page->RefreshPanes();
    }
}

void WallArea::PlayAlarmLink(CHN_ID channel)
{
    CAlarmQVWallIni* store = CAlarmQVWallIni::GetInstance();
    // The stored alarm window is read afresh on each call, so a change to the store takes effect
    // at the next alarm.
    store->Load(CAlarmQVWallIni::GROUP_WALL_INFO);
    for (int i = 0; i < ui->tabWidget->count(); ++i) {
        WallVideoWall* page = GetWallAt(i);
        // Only the wall whose id matches the stored one is searched. If its scene has no window
        // with the stored id, the channel is not played.
        if (!page || page->GetWallInfo().id != store->m_wndInfo.wallId)
            continue;
        if (WallScreen* screen = page->GetScene()->FindScreen(store->m_wndInfo.wndId)) {
            screen->PlayAlarmLink(channel);
            return;
        }
    }
}

void WallArea::OnCurrentChanged(int)
{
    emit switch_wall();
}

void WallArea::OnAlarmScreenChanged()
{
    // The alarm mark is first cleared on every wall and then given only to the current screen of
    // the current wall. With no current wall or screen, no screen keeps the mark.
    for (int i = 0; i < ui->tabWidget->count(); ++i) {
        if (WallVideoWall* page = GetWallAt(i))
            page->GetScene()->CancelAlarmWnds();
    }
    WallVideoWall* wall = GetCurWall();
    if (WallScreen* screen = wall ? wall->GetScene()->GetCurScreen() : nullptr)
        screen->SetAlarmWnd(true);
}

#include "moc_wall_area.cpp"
