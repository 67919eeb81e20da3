/*
 * Cycles through saved custom views: LoadViews refills the map from the library with keys 0 to
 * n-1, PlayView emits the view at the current position, and Start, Next and Prev reload first, so
 * the count used for wrapping is current.
 */
#include "video/custom_video_seq_display.h"

#include "service_manager.h"

CustomVideoSeqDisplay::CustomVideoSeqDisplay(QObject* parent)
    : ViewSeqDisplayBase(parent)
{
}

void CustomVideoSeqDisplay::LoadViews()
{
    m_views.clear();
    std::list<CViewBean> views;
    const int rc = CServiceManager::GetInstance()->ViewQueryElement(views, 1);
    if (rc != SVC_OK) {
        ORVANE_LOG(3, "ViewQueryElement failed: %d; no view to show", rc);
        return;
    }
    int key = 0;
    for (const CViewBean& view : views) {
        // Only views of type 1 count; with a non-empty id list, views outside it are dropped too.
        if (view.type != 1)
            continue;
        if (!m_ids.isEmpty() && !m_ids.contains(view.id))
            continue;
        m_views[key++] = view;
    }
}

void CustomVideoSeqDisplay::PlayView()
{
    // An empty map yields an empty view under that key.
    emit customseq_play_view(m_views[m_nPosition]);
}

void CustomVideoSeqDisplay::Start(const QList<qint64>& ids, int intervalSeconds)
{
    m_ids = ids;
    LoadViews();
    Begin(intervalSeconds);
    ORVANE_LOG(2, "Start  custom seq display ");
    PlayView();
    StartTimer();
}

void CustomVideoSeqDisplay::Stop()
{
    ORVANE_LOG(2, "Stop custom seq display");
    m_views.clear();
    m_ids.clear();
    Reset();
}

void CustomVideoSeqDisplay::Step(int delta)
{
    LoadViews();
    const int count = static_cast<int>(m_views.size());
    if (count == 0)
        return;
    // Wraps both ways: at position 0 with three views, Prev gives ((0 - 1) % 3 + 3) % 3 = 2.
    m_nPosition = ((m_nPosition + delta) % count + count) % count;
    PlayView();
    RestartTimer();
}

void CustomVideoSeqDisplay::Next()
{
    Step(1);
}

void CustomVideoSeqDisplay::Prev()
{
    Step(-1);
}

#include "moc_custom_video_seq_display.cpp"
