#include "playback/play_back_form.h"

PlayBackForm::PlayBackForm(int screen, QWidget* parent)
    : PlaceholderPage(tr("Playback"), parent)
    , m_nScreenId(screen)
{
    setObjectName(QStringLiteral("PlayBackForm"));
}

void PlayBackForm::OnHideShowCollectPanel(bool show)
{
    m_bCollectShown = show;
}
