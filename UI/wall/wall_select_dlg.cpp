/*
 * Fills a combo box with the walls the service lists, each item holding its wall id. Activating
 * one reads that wall, its capability and its current scene and draws the scene on a select-mode
 * canvas with every window locked. OK takes the canvas's current pane and closes only when there
 * is one, so GetSelPane afterwards is either that pane or null.
 */
#include "wall/wall_select_dlg.h"

#include <QListView>

#include "common/txt_err_code.h"
#include "kit/pop_info.h"
#include "service_manager.h"
#include "ui_wall_select_dlg.h"
#include "wall/wall_scene.h"
#include "wall/wall_types.h"

WallSelectDlg::WallSelectDlg(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::WallSelectDlg)
    , m_pScene(new WallScene(true))
{
    ui->setupUi(this);
    m_pScene->setObjectName(QStringLiteral("oWallArea"));
    ui->canvasLayout->addWidget(m_pScene, 1);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    ui->btnOK->setObjectName(QStringLiteral("btnOk"));
    ui->btnCancel->setObjectName(QStringLiteral("btnCancel"));
    ui->comboBox->setView(new QListView(ui->comboBox));
    // Set before any scene is loaded, so every scene drawn here is in select mode.
    m_pScene->m_nSceneMode = SCENE_MODE_SELECT;
    ui->comboBox->clear();
    std::list<CVideoWallInfo> walls;
    // An unreadable list is said as such, not shown as a site without walls.
    if (const int rc = CServiceManager::GetInstance()->VideoWallGetList(walls)) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_FAILURE, TxtErrCode::GetInstance()->GetErrText(rc)));
        walls.clear();
    }
    for (const CVideoWallInfo& wall : walls)
        ui->comboBox->addItem(QString::fromStdString(wall.name), QVariant::fromValue<qlonglong>(wall.id));
    // Nothing is chosen at first, matching the empty canvas until the operator activates a wall.
    ui->comboBox->setCurrentIndex(-1);
    connect(ui->comboBox, QOverload<int>::of(&QComboBox::activated), this, &WallSelectDlg::OnSelWall);
}

WallSelectDlg::~WallSelectDlg()
{
    delete ui;
}

void WallSelectDlg::OnSelWall(int index)
{
    // The item data holds the wall id stored as qlonglong when the list was filled.
    const WALL_ID wallId = ui->comboBox->itemData(index).toLongLong();
    CServiceManager* svc = CServiceManager::GetInstance();
    CVideoWallInfo wall;
    if (const int rc = svc->VideoWallGetWall(wallId, wall)) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_FAILURE, TxtErrCode::GetInstance()->GetErrText(rc)));
        return;
    }
    CADUCapability cap;
    svc->VideoWallGetCap(wall, cap);
    CVideoWallScene scene;
    // A failed read leaves the canvas showing the wall drawn before, if any.
    if (const int rc = svc->VideoWallGetCurScene(wallId, wall.wallType, scene)) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_FAILURE, TxtErrCode::GetInstance()->GetErrText(rc)));
        return;
    }
    // Windows are chosen here, never moved; LED areas are not drawn.
    for (CVideoWallSceneWndBean& wnd : scene.windows)
        wnd.locked = 1;
    scene.leds.clear();
    m_pScene->SetWallInfo(wall, cap);
    m_pScene->SetScene(scene);
}

void WallSelectDlg::on_btnOK_clicked()
{
    WallPane* pane = m_pScene->GetCurPane();
    if (!pane) {
        PopInfo::GetInstance()->ShowMsg(
            PopMsg(PopMsg::TYPE_INFO, tr("Please select a window that is bound to a decoding channel.")));
        return;
    }
    // Stays null after Cancel, or when the dialog closes without OK.
    m_pSelPane = pane;
    accept();
}

void WallSelectDlg::on_btnCancel_clicked()
{
    reject();
}

#include "moc_wall_select_dlg.cpp"
