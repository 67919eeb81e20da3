// Hands the video panes the wall window a live view goes to.
#include <QPointer>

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
                QPointer<WallPane> target(pane);
                selection.playTrans = [target](N_HWND hWnd) {
                    if (target)
                        target->PlayTransFromWnd(hWnd);
                };
            }
        }
        return selection;
    });
    return true;
}();

} // namespace
