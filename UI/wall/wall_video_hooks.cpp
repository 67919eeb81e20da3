// Hands the video panes the wall window a live view goes to.
#include "video/video_hooks.h"
#include "wall/wall_pane.h"
#include "wall/wall_select_dlg.h"

namespace {

const bool kSelectWallHook = [] {
    videohooks::SelectWallWindow().Set([](QWidget* parent) {
        videohooks::WallSelection selection;
        WallSelectDlg dialog(parent);
        selection.accepted = dialog.exec() == QDialog::Accepted;
        if (selection.accepted) {
            if (WallPane* pane = dialog.GetSelPane()) {
                // The dialog and its canvas go before the pane hands over:
                // the sub-window is kept by its ids.
                const WALL_ID wall = pane->GetWallId();
                const qint64 wnd = pane->GetWndId();
                const int index = pane->GetSubWndIndex();
                selection.playTrans = [wall, wnd, index](N_HWND hWnd) {
                    WallPane::PlayTransTo(hWnd, wall, wnd, index);
                };
            }
        }
        return selection;
    });
    return true;
}();

} // namespace
