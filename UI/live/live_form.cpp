#include "live/live_form.h"

namespace {

// Live pages 1 to 4 show the screens 0, 2, 3 and 4.
int PageNumberOfScreen(int screen)
{
    return screen == 0 ? 1 : screen;
}

} // namespace

LiveForm::LiveForm(int screen, QWidget* parent)
    : PlaceholderPage(QString(), parent)
    , m_nScreenId(screen)
{
    setObjectName(QStringLiteral("LiveForm"));
    SetTitle(tr("Live View(%1)").arg(PageNumberOfScreen(screen)));
}

void LiveForm::RecoverHistory(std::list<CHN_ID>& channels)
{
    emit recover_history(channels);
}

void LiveForm::OnHideShowCollectPanel(bool show)
{
    m_bCollectShown = show;
}
