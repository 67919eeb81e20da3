/*
 * Composes one alarm-to-wall task on a WallScene canvas, with a wall chooser, a channel panel and
 * the wall control panel. The constructor fills the wall list first. A new task then optionally
 * starts from a preset wall's current scene, reduced by PrepareWallScene. A stored task is loaded
 * by LoadTask, whose failure makes exec return Rejected without showing. Channels are played into
 * the canvas's selected pane, and the splice dialog can replace the canvas's windows through
 * ApplySplice. OK checks the name and wall, sorts the windows by number, then adds or modifies the
 * task and keeps a new task's id.
 */
#include "alarmplan/alarmconfig_walldlg.h"

#include <algorithm>

#include <QCoreApplication>
#include <QListView>
#include <QThread>

#include "alarmplan/wall_task_chn_panel.h"
#include "common/txt_err_code.h"
#include "kit/pop_info.h"
#include "kit/treemodel.h"
#include "service_manager.h"
#include "wall/wall_screen.h" // before the form: the toolbar watches its window
#include "ui_alarmconfig_walldlg.h"
#include "video/play_select_stream.h"
#include "wall/wall_ctrl_panel.h"
#include "wall/wall_pane.h"
#include "wall/wall_scene.h"
#include "wall/wall_splitdlg.h"
#include "wall/wall_types.h"

namespace {

constexpr int kSplitModeAlarmTask = 2;

void ShowFailureText(const QString& text)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_FAILURE, text));
}

void ShowFailure(int rc)
{
    ShowFailureText(TxtErrCode::GetInstance()->GetErrText(rc));
}

} // namespace

AlarmConfigWallDlg::AlarmConfigWallDlg(qint64 taskId, qint64 wallId, QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::AlarmConfigWallDlg)
    , m_pScene(new WallScene(false))
    , m_lTaskId(taskId)
{
    ui->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    ui->oNameEdit->SetInputType(CustomEdit::InputText, 64, 1);
    ui->oDescEdit->SetLength(128, 0);

    ui->frameChannels->setObjectName(QStringLiteral("PanelBackgroud"));
    ui->frameCanvas->setObjectName(QStringLiteral("PanelBackgroud"));
    ui->playRow->setObjectName(QStringLiteral("PanelBackgroud"));
    ui->titleButton->setObjectName(QStringLiteral("PanelCtrl"));
    ui->btnOK->setObjectName(QStringLiteral("btnOk"));
    ui->oWallCombo->setView(new QListView(ui->oWallCombo));

    m_pScene->setObjectName(QStringLiteral("oWallArea"));
    m_pScene->m_nSceneMode = SCENE_MODE_LOCAL;
    ui->canvasLayout->insertWidget(0, m_pScene, 1);

    connect(m_pScene, &WallScene::select_changed, this, &AlarmConfigWallDlg::OnSelChanged);
    connect(m_pScene, &WallScene::sel_chn, this, &AlarmConfigWallDlg::OnSelCamera);
    connect(ui->btnPlayToScreen, &QPushButton::clicked, this, &AlarmConfigWallDlg::OnPlayToSelScreen);
    connect(ui->btnPlayToWall, &QPushButton::clicked, this, &AlarmConfigWallDlg::OnPlayToWall);
    connect(ui->oWallCombo, QOverload<int>::of(&QComboBox::activated), this, &AlarmConfigWallDlg::OnSelWall);
    connect(ui->oCtrlPanel->GetSplitJointButton(), &QPushButton::clicked, this, &AlarmConfigWallDlg::OnSplitJoint);
    connect(ui->oCtrlPanel->GetSortByPosButton(), &QPushButton::clicked, this, &AlarmConfigWallDlg::OnSortByPos);

    // Must come first: the wall and task selections below look up their wall with findData in this
    // list.
    LoadWalls();
    if (m_lTaskId == -1) {
        m_bAdd = true;
        if (wallId == -1) {
            // No entry shown; OK refuses until the operator picks a wall.
            ui->oWallCombo->setCurrentIndex(-1);
        } else {
            // A wall that is gone leaves no entry shown over an empty canvas.
            const int index = ui->oWallCombo->findData(QVariant::fromValue<qlonglong>(wallId));
            ui->oWallCombo->setCurrentIndex(index);
            // Called by hand because QComboBox::activated fires only on user interaction, not on
            // setCurrentIndex.
            if (index >= 0)
                OnSelWall(index);
        }
    } else {
        m_bAdd = false;
        // The only place m_bLoaded can become false.
        m_bLoaded = LoadTask();
    }
    // Bound after any scene load, so the panel gets the pane the scene now has selected.
    BindCtrlPanel();
}

AlarmConfigWallDlg::~AlarmConfigWallDlg()
{
    delete ui;
}

int AlarmConfigWallDlg::exec()
{
    // Callers compare with QDialog::Accepted, so a failed load causes no reload behind them.
    if (!m_bLoaded)
        return QDialog::Rejected;
    return QDialog::exec();
}

WallCtrlPanel* AlarmConfigWallDlg::GetCtrlPanel() const
{
    return ui->oCtrlPanel;
}

WallTaskChnPanel* AlarmConfigWallDlg::GetChnPanel() const
{
    return ui->oDevicePanel;
}

QComboBox* AlarmConfigWallDlg::GetWallBox() const
{
    return ui->oWallCombo;
}

void AlarmConfigWallDlg::BindCtrlPanel()
{
    ui->oCtrlPanel->SetWallScene(m_pScene);
    ui->oCtrlPanel->HideLedTab();
    ui->oCtrlPanel->SetCurPane(m_pScene->GetCurPane());
}

void AlarmConfigWallDlg::LoadWalls()
{
    // Cleared first, so a failed read leaves the list empty rather than stale.
    ui->oWallCombo->clear();
    std::list<CVideoWallInfo> walls;
    // An unreadable list is said as such, not shown as a site without walls.
    if (const int rc = CServiceManager::GetInstance()->VideoWallGetList(walls)) {
        ShowFailure(rc);
        return;
    }
    for (const CVideoWallInfo& wall : walls)
        ui->oWallCombo->addItem(QString::fromStdString(wall.name), QVariant::fromValue<qlonglong>(wall.id));
}

// A stored task: an unreadable one is reported and never replaced by an
// empty one. Its wall may be gone: then it shows without wall and canvas.
bool AlarmConfigWallDlg::LoadTask()
{
    CServiceManager* svc = CServiceManager::GetInstance();
    CVideoWallScene task;
    if (const int rc = svc->AlarmGetTask(m_lTaskId, task)) {
        ShowFailure(rc);
        return false;
    }
    ui->oNameEdit->setText(QString::fromStdString(task.name));
    // Shows the beginning of a long name.
    ui->oNameEdit->setCursorPosition(0);
    ui->oDescEdit->setPlainText(QString::fromStdString(task.remark));
    // -1, no entry, when the task's wall is not in the list.
    ui->oWallCombo->setCurrentIndex(ui->oWallCombo->findData(QVariant::fromValue<qlonglong>(task.wallId)));
    CVideoWallInfo wall;
    CADUCapability cap;
    int rc = svc->VideoWallGetWall(task.wallId, wall);
    if (rc == SVC_OK)
        rc = svc->VideoWallGetCap(wall, cap);
    if (rc != SVC_OK) {
        // The wall is gone or unreadable: without its geometry there is no canvas.
        if (ui->oWallCombo->currentIndex() >= 0)
            ShowFailure(rc);
        ui->oWallCombo->setCurrentIndex(-1);
        return true;
    }
    m_pScene->SetWallInfo(wall, cap);
    // LED areas are dropped before the scene reaches the canvas.
    task.leds.clear();
    m_pScene->SetScene(task);
    m_pScene->SortByPos();
    return true;
}

void AlarmConfigWallDlg::PrepareWallScene(CVideoWallScene& scene, const CADUCapability& cap)
{
    scene.leds.clear();
    // A nonzero freeWindow empties the window list. Otherwise each window is kept in place but
    // reduced to one empty pane, and its sequence is cleared.
    if (cap.freeWindow != 0) {
        scene.windows.clear();
        return;
    }
    for (CVideoWallSceneWndBean& wnd : scene.windows) {
        wnd.layout = 0;
        wnd.subWnds.clear();
        wnd.seqId = 0;
        wnd.seqPaused = 0;
    }
}

// Spliced windows take the canvas's own provisional ids, so that a window
// opened on the canvas afterwards never shares one.
void AlarmConfigWallDlg::ApplySplice(CVideoWallScene& scene, const std::list<CVideoWallSceneWndInfo>& spliced)
{
    scene.leds.clear();
    scene.windows.clear();
    for (const CVideoWallSceneWndInfo& info : spliced) {
        CVideoWallSceneWndBean wnd;
        // Copies only the base-class part; the remaining fields of wnd keep their defaults.
        static_cast<CVideoWallSceneWndInfo&>(wnd) = info;
        wnd.layout = 0;
        wnd.wndId = WallScene::TakeLocalWndId();
        scene.windows.push_back(wnd);
    }
}

void AlarmConfigWallDlg::OnSelWall(int index)
{
    // An index with no item gives an invalid QVariant and so id 0, which the wall read below then
    // handles.
    const WALL_ID wallId = ui->oWallCombo->itemData(index).toLongLong();
    CServiceManager* svc = CServiceManager::GetInstance();
    CVideoWallInfo wall;
    // Wall, capability and current scene are read in that order. Each failure returns before
    // anything is applied, so the canvas keeps its old wall.
    if (const int rc = svc->VideoWallGetWall(wallId, wall)) {
        ShowFailure(rc);
        return;
    }
    CADUCapability cap;
    if (const int rc = svc->VideoWallGetCap(wall, cap)) {
        ShowFailure(rc);
        return;
    }
    CVideoWallScene scene;
    if (const int rc = svc->VideoWallGetCurScene(wallId, wall.wallType, scene)) {
        ShowFailure(rc);
        return;
    }
    PrepareWallScene(scene, cap);
    m_pScene->SetWallInfo(wall, cap);
    m_pScene->SetScene(scene);
    // The control panel is bound again because the canvas's scene has been replaced.
    ui->oCtrlPanel->SetWallScene(m_pScene);
    ui->oCtrlPanel->HideLedTab();
    m_pScene->SortByPos();
}

void AlarmConfigWallDlg::PlayChannels(bool oneWindow)
{
    QList<CHN_ID> channels;
    // False from the channel panel ends the call with nothing played.
    if (!ui->oDevicePanel->GetCheckedChns(channels, true))
        return;
    WallPane* pane = m_pScene->GetCurPane();
    if (!pane) {
        ShowFailureText(tr("Please select a window."));
        return;
    }
    PlaySelectStream dialog(nullptr);
    // Playback happens only after a stream is chosen; cancelling keeps the channel ticks.
    if (dialog.exec() != QDialog::Accepted)
        return;
    // oneWindow is true from the selected-screen button and false from the whole-wall button.
    pane->BatchPlay(channels, dialog.GetStream(), oneWindow);
    ui->oDevicePanel->UncheckAll();
}

void AlarmConfigWallDlg::OnPlayToSelScreen()
{
    PlayChannels(true);
}

void AlarmConfigWallDlg::OnPlayToWall()
{
    PlayChannels(false);
}

void AlarmConfigWallDlg::OnSelCamera(CHN_ID id)
{
    // Ids of zero or less select nothing in the channel tree.
    if (id <= 0)
        return;
    ui->oDevicePanel->GetTreeModel()->SetCurrentById(QVariant::fromValue<qlonglong>(id), TREE_NODE_VIDEO);
}

void AlarmConfigWallDlg::OnSelChanged()
{
    ui->oCtrlPanel->SetCurPane(m_pScene->GetCurPane());
}

void AlarmConfigWallDlg::OnPlayStream(CHN_ID channel, int stream)
{
    WallPane* pane = m_pScene->GetCurPane();
    if (!pane) {
        ORVANE_LOG(4, "pSelPane is null");
        return;
    }
    pane->PlayStream(channel, stream, 0);
    ui->oCtrlPanel->SetCurPane(pane);
}

void AlarmConfigWallDlg::OnSortByPos()
{
    m_pScene->SortByPos();
}

void AlarmConfigWallDlg::OnSplitJoint()
{
    // One copy is edited here and the dialog gets its own const copy, so a cancelled splice leaves
    // the canvas untouched.
    CVideoWallScene scene = *m_pScene->GetSceneInfo();
    const CVideoWallScene copy = scene;
    WallSplitDlg dialog(copy, kSplitModeAlarmTask, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // On accept only the windows change; the rest of the canvas's scene is carried over.
    ApplySplice(scene, dialog.GetSceneWndList());
    m_pScene->SetScene(scene);
    ui->oCtrlPanel->SetWallScene(m_pScene);
}

void AlarmConfigWallDlg::on_btnOK_clicked()
{
    if (ui->oNameEdit->text().isEmpty()) {
        ShowFailureText(tr("Please enter the task name."));
        return;
    }
    // A task without a wall is refused, which covers an edited task whose wall could not be
    // loaded.
    if (ui->oWallCombo->currentIndex() < 0) {
        ShowFailureText(tr("Please select a video wall."));
        return;
    }
    CVideoWallScene task = *m_pScene->GetSceneInfo();
    // -1 for a new task; otherwise the stored id, so the modify call targets it.
    task.sceneId = m_lTaskId;
    task.name = ui->oNameEdit->text().toStdString();
    task.remark = ui->oDescEdit->GetText().toStdString();
    // Windows are stored in ascending wndNo order whatever order the canvas holds them in.
    task.windows.sort(
        [](const CVideoWallSceneWndBean& a, const CVideoWallSceneWndBean& b) { return a.wndNo < b.wndNo; });
    CServiceManager* svc = CServiceManager::GetInstance();
    const int rc = m_bAdd ? svc->AlarmAddTask(task) : svc->AlarmModifyTask(task);
    if (rc != SVC_OK) {
        ShowFailure(rc);
        return;
    }
    if (m_bAdd)
        m_lTaskId = task.sceneId;
    accept();
}

void AlarmConfigWallDlg::on_btnCancel_clicked()
{
    reject();
}

#include "moc_alarmconfig_walldlg.cpp"
