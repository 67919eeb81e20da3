/*
 * Wraps the camera tree with two play buttons and passes their clicks on as WallToSel and
 * WallToAll. The tree's favourite requests are relayed outward. hide_chn_col_btn is fed back into
 * the tree's OnShowColFlag, so emitting it from outside turns the stars on or off.
 */
#include "wall/wall_chn_panel.h"

#include <QPushButton>

#include "ui_wall_chn_panel.h"
#include "wall/wall_channel_panel.h"

WallChnPanel::WallChnPanel(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::WallChnPanel)
{
    ui->setupUi(this);
    // The object names select the style sheet rules for these buttons.
    ui->btnToSel->setObjectName(QStringLiteral("btnPlayToScreen"));
    ui->btnToAll->setObjectName(QStringLiteral("btnPlayToWall"));
    ui->btnToSel->setToolTip(tr("Play on Screen"));
    ui->btnToAll->setToolTip(tr("Play on Wall"));
    ui->frame->setObjectName(QStringLiteral("ScenePanelFrame"));
    connect(ui->btnToSel, &QPushButton::clicked, this, &WallChnPanel::WallToSel);
    connect(ui->btnToAll, &QPushButton::clicked, this, &WallChnPanel::WallToAll);
    connect(ui->oGroup, &WallChannelPanel::open_collect_dialog, this, &WallChnPanel::open_collect_dialog);
    connect(ui->oGroup, &WallChannelPanel::del_collect_chn, this, &WallChnPanel::del_collect_chn);
    connect(this, &WallChnPanel::hide_chn_col_btn, ui->oGroup, &WallChannelPanel::OnShowColFlag);
}

WallChnPanel::~WallChnPanel()
{
    delete ui;
}

WallChannelPanel* WallChnPanel::GetChannelPanel() const
{
    return ui->oGroup;
}

#include "moc_wall_chn_panel.cpp"
