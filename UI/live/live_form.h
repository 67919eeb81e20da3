#pragma once
// A live view page; a stand-in until the page itself is built. It keeps the
// view it was last asked to play so that the shell's saved screens survive a
// logout unchanged.

#include <list>

#include "kit/page_hooks.h"
#include "kit/placeholder_page.h"
#include "records_view.h"
#include "svc_types.h"

class PlayingChannelRegistry;

class LiveForm : public PlaceholderPage, public ILiveScreenPage {
    Q_OBJECT

public:
    // screen: the video screen of the page's panes (0, 2, 3 or 4).
    explicit LiveForm(int screen, QWidget* parent = nullptr);

    int GetScreenId() const override { return m_nScreenId; }
    bool IsCollectPanelShown() const { return m_bCollectShown; }

    // Hands the channels to the page's recent-channel history.
    void RecoverHistory(std::list<CHN_ID>& channels) override;
    // The panes' resources (one per pane index 0 to 63) and the layout.
    void GetCurView(CViewBean& view) const override;

    // Which panes of the live pages play which channel; the channel trees
    // refresh their playing marks on the registry's refresh_playing().
    static void AddPlayingChn(CHN_ID chn, N_HWND hWnd);
    static void RemovePlayingPane(N_HWND hWnd);
    static PlayingChannelRegistry* PlayingRegistry();

public slots:
    // Plays a view: its layout and each pane's channel or sequence.
    void OnPlayView(CViewBean& view) override;
    // Shows (true) or hides the favourites panel.
    void OnHideShowCollectPanel(bool show);

signals:
    void recover_history(std::list<CHN_ID>& channels);

private slots:
    void AddHistoryItems(std::list<CHN_ID>& channels);

private:
    static constexpr int kPaneCount = 64;

    int m_nScreenId;
    // What the panes would play.
    CViewBean m_view;
    bool m_bCollectShown = false;
};
