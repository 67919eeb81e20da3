/*
 * Hosts a PlayBackForm on the emap playback screen as the second widget of the dialog's layout,
 * and forwards channel selection and reset to it.
 */
#include "emap/map_playback_dlg.h"

#include "playback/play_back_form.h"
#include "ui_map_playback_dlg.h"
#include "video/video_play_types.h"

MapPlaybackDlg::MapPlaybackDlg(QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::MapPlaybackDlg)
{
    ui->setupUi(this);
    SetTitle(tr("Playback"));
    playPage = new PlayBackForm(VIDEO_SCREEN_EMAP_PLAYBACK, this);
    ui->verticalLayout->insertWidget(1, playPage);
    // Entering full screen hides the dialog; leaving it shows the dialog again.
    connect(playPage, &PageForm::sig_full_screen, this, &MapPlaybackDlg::OnVideoFullScreen);
}

MapPlaybackDlg::~MapPlaybackDlg()
{
    delete playPage;
    delete ui;
}

void MapPlaybackDlg::SetSelectChns(QList<CHN_ID>& chns)
{
    playPage->SetSelectChns(chns);
}

void MapPlaybackDlg::ResetPlayback()
{
    playPage->ResetPage();
}

void MapPlaybackDlg::OnCloseWindow()
{
    // Reset before closing so no pane keeps playing once the dialog is closed.
    playPage->ResetPage();
    DialogEx::OnCloseWindow();
}

void MapPlaybackDlg::OnVideoFullScreen(TAB_PAGE_E, bool bFullScreen)
{
    setVisible(!bFullScreen);
}

#include "moc_map_playback_dlg.cpp"
