#include "playback/play_back_form.h"

#include "kit/login_session.h"

PlayBackForm::PlayBackForm(int screen, QWidget* parent)
    : PlaceholderPage(tr("Playback"), parent)
    , m_nScreenId(screen)
{
    setObjectName(QStringLiteral("PlayBackForm"));
    connect(LoginSession::GetInstance(), &LoginSession::hide_collect, this, &PlayBackForm::OnHideShowCollectPanel);
}

void PlayBackForm::OnHideShowCollectPanel(bool show)
{
    m_bCollectShown = show;
}
