#pragma once
// The multi-channel "Recording Download" window; a stand-in until the window
// itself is built.

#include "kit/dialog_ex.h"

class MultiDownloadWindow : public DialogEx {
    Q_OBJECT

public:
    explicit MultiDownloadWindow(QWidget* parent = nullptr);

    bool IsCollectPanelShown() const { return m_bCollectShown; }

public slots:
    // Shows (true) or hides the favourites panel.
    void OnHideShowCollectPanel(bool show);

private:
    bool m_bCollectShown = false;
};
