/*
 * Reads the scene's wall into a heap record the dialog owns and hands it to the splice grid, then
 * keeps the splice and unsplice buttons in step with what the grid reports after each selection or
 * splice change. OK asks the grid to save with the wall's id and the mode and closes only when
 * that returns 0; GetSceneWndList reads the grid's windows back.
 */
#include "wall/wall_splitdlg.h"

#include "service_manager.h"
#include "ui_wall_layout.h"
#include "ui_wall_splitdlg.h"
#include "wall/wall_layout.h"
#include "wall/wall_wnd.h"

WallSplitDlg::WallSplitDlg(const CVideoWallScene& scene, int mode, QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::WallSplitDlg)
    , m_pWall(new CVideoWallInfo)
    , m_nMode(mode)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    ui->label->setObjectName(QStringLiteral("TipText"));
    ui->btnCancel->setObjectName(QStringLiteral("btnCancel"));
    ui->btnOK->setObjectName(QStringLiteral("btnOk"));
    // A scene with wall id -1 leaves the grid without a wall.
    if (scene.wallId != -1) {
        CServiceManager::GetInstance()->VideoWallGetWall(scene.wallId, *m_pWall);
        ui->oWallWnd->SetWallInfo(*m_pWall);
        ui->oWallWnd->SetConfigMode(false);
        bool supported = false;
        bool spliced = false;
        bool enabled = false;
        ui->oWallWnd->GetSpliceState(supported, spliced, enabled);
        ui->oConfigCtrl->UpdateSpliceButtons(supported, spliced, enabled);
        // Mode 2 draws the scene's own windows; other modes let the grid show its splices by
        // itself.
        if (m_nMode == 2)
            ui->oWallWnd->SetSpliceWnd(scene.windows);
        else
            ui->oWallWnd->ShowSpliceWnd();
    }
    connect(ui->oConfigCtrl->ui->btnSplice, &QPushButton::clicked, this, &WallSplitDlg::OnSplice);
    connect(ui->oConfigCtrl->ui->btnUnsplice, &QPushButton::clicked, this, &WallSplitDlg::OnUnsplice);
    connect(ui->oWallWnd, &WallWnd::select_changed, this, &WallSplitDlg::OnSelWndChanged);
}

WallSplitDlg::~WallSplitDlg()
{
    delete ui;
    // The wall record is owned here and freed with the dialog.
    delete m_pWall;
}

WallWnd* WallSplitDlg::Grid() const
{
    return ui->oWallWnd;
}

std::list<CVideoWallSceneWndInfo> WallSplitDlg::GetSceneWndList() const
{
    return ui->oWallWnd->GetSpliceWnd();
}

// Asks the grid for its splice state each time, so the buttons follow the selection instead of a
// cached value.
void WallSplitDlg::OnSelWndChanged()
{
    bool supported = false;
    bool spliced = false;
    bool enabled = false;
    ui->oWallWnd->GetSpliceState(supported, spliced, enabled);
    ui->oConfigCtrl->UpdateSpliceButtons(supported, spliced, enabled);
}

void WallSplitDlg::OnSplice()
{
    ui->oWallWnd->SpliceScreens();
    OnSelWndChanged();
}

void WallSplitDlg::OnUnsplice()
{
    ui->oWallWnd->UnspliceScreen();
    OnSelWndChanged();
}

void WallSplitDlg::on_btnOK_clicked()
{
    // A failed write was shown and the wall's windows read again: the splices
    // stay here for another try instead of closing as if saved.
    if (ui->oWallWnd->SaveSpliceWnd(m_pWall->id, m_nMode) != 0)
        return;
    accept();
}

void WallSplitDlg::on_btnCancel_clicked()
{
    reject();
}

#include "moc_wall_splitdlg.cpp"
