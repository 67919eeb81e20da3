#pragma once
// The default view sequence of a live grid: pages through the channels of all
// camera groups that the operator may watch live, one layout's worth of panes
// per page, re-reading the groups at every step.

#include <list>
#include <map>

#include "records_view.h"
#include "svc_types.h"
#include "video/view_seq_display_base.h"

class DefaultVideoSeqDisplay : public ViewSeqDisplayBase {
    Q_OBJECT

public:
    explicit DefaultVideoSeqDisplay(QObject* parent = nullptr);

    // Pages through the channels with the view's layout, interval in seconds;
    // shows the first page at once.
    void Start(const CViewBean& view, int intervalSeconds);
    void Stop() override;
    void Next() override;
    void Prev() override;

    int GetPageSize() const { return m_nPageSize; }
    const std::map<int, CHN_ID>& GetChannels() const { return m_channels; }

    // The channels of every camera group, in order, that carry the live-view right.
    static std::list<CHN_ID> LiveChannelsOfGroups(int limit = -1);

signals:
    void defalutseq_play_chnlist(CViewBean view, std::list<CHN_ID> channels);

private:
    void LoadChannels();
    void PlayPage();
    void Step(int delta);

    int m_nPageSize = 0;
    CViewBean m_view;
    std::map<int, CHN_ID> m_channels;
};
