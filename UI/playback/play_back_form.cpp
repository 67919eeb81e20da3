#include "playback/play_back_form.h"

#include "shell/login_dlg.h"

PlayBackForm::PlayBackForm(int screen, QWidget* parent)
    : PlaceholderPage(tr("Playback"), parent)
    , m_nScreenId(screen)
{
    setObjectName(QStringLiteral("PlayBackForm"));
    connect(LoginDlg::GetInstance(), &LoginDlg::hide_collect, this, &PlayBackForm::OnHideShowCollectPanel);
}

void PlayBackForm::OnHideShowCollectPanel(bool show)
{
    m_bCollectShown = show;
}
