#pragma once
// The playback page; a stand-in until the page itself is built.

#include "kit/placeholder_page.h"

class PlayBackForm : public PlaceholderPage {
    Q_OBJECT

public:
    // screen: the video screen of the page's panes (the main window gives 1).
    explicit PlayBackForm(int screen, QWidget* parent = nullptr);

    int GetScreenId() const { return m_nScreenId; }
    bool IsCollectPanelShown() const { return m_bCollectShown; }

public slots:
    // Shows (true) or hides the favourites panel.
    void OnHideShowCollectPanel(bool show);

private:
    int m_nScreenId;
    bool m_bCollectShown = false;
};
