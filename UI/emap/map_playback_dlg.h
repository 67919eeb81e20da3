#pragma once
// The recorded video of hot spots' cameras: a whole playback page on its own
// pane screen (10), apart from the main window's playback page.

#include "kit/dialog_ex.h"
#include "kit/page_form.h"
#include "svc_types.h"

class PlayBackForm;

namespace Ui {
class MapPlaybackDlg;
}

class MapPlaybackDlg : public DialogEx {
    Q_OBJECT

public:
    explicit MapPlaybackDlg(QWidget* parent = nullptr);
    ~MapPlaybackDlg() override;

    // Checks the channels in the page's tree and searches them.
    void SetSelectChns(QList<CHN_ID>& chns);
    // Stops every pane and returns the page to its first state.
    void ResetPlayback();
    PlayBackForm* Page() const { return playPage; }

public slots:
    void OnCloseWindow() override;

private slots:
    void OnVideoFullScreen(TAB_PAGE_E nFormId, bool bFullScreen);

private:
    Ui::MapPlaybackDlg* ui;
    PlayBackForm* playPage;
};
