#include "live/live_form.h"

#include "kit/login_session.h"
#include "service_manager.h"
#include "svc_codes.h"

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
    connect(this, &LiveForm::recover_history, this, &LiveForm::AddHistoryItems);
    connect(LoginSession::GetInstance(), &LoginSession::hide_collect, this, &LiveForm::OnHideShowCollectPanel);
}

void LiveForm::AddHistoryItems(std::list<CHN_ID>& channels)
{
    if (channels.empty())
        return;
    const int rc = CServiceManager::GetInstance()->HisAddHistoryItems(channels);
    if (rc != SVC_OK)
        ORVANE_LOG(4, "HisAddHistoryItems failed: %d; recent channels not restored", rc);
}

void LiveForm::GetCurView(CViewBean& view) const
{
    view.resMap.clear();
    for (int pane = 0; pane < kPaneCount; ++pane) {
        const auto it = m_view.resMap.find(pane);
        view.resMap[pane] = it != m_view.resMap.end() ? it->second : CViewRes();
    }
    view.layout = m_view.layout;
}

void LiveForm::OnPlayView(CViewBean& view)
{
    m_view = view;
}

void LiveForm::RecoverHistory(std::list<CHN_ID>& channels)
{
    emit recover_history(channels);
}

void LiveForm::OnHideShowCollectPanel(bool show)
{
    m_bCollectShown = show;
}
