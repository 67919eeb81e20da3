#pragma once
// Hooks through which the video layer reaches classes of the feature folders
// above it (the PTZ panel of the live pages, the maps, the walls) without
// including their headers: the owning folder sets the hook when it registers
// its pages, the panes call it. Hooks are set before the first window is
// built and only read afterwards, on the UI thread.

#include <functional>
#include <type_traits>
#include <utility>

#include <QString>

#include "svc_types.h"

class QWidget;

namespace videohooks {
// Logs a call of a hook that no folder has set.
void LogUnset(const char* name);
} // namespace videohooks

template <typename Signature>
class VideoHook;

template <typename R, typename... Args>
class VideoHook<R(Args...)> {
public:
    using Function = std::function<R(Args...)>;

    explicit VideoHook(const char* name)
        : m_name(name)
    {
    }

    // Replaces the function; an empty one unsets the hook. Returns the
    // previous one (tests put it back).
    Function Set(Function fn)
    {
        std::swap(fn, m_fn);
        return fn;
    }
    bool IsSet() const { return static_cast<bool>(m_fn); }
    const char* GetName() const { return m_name; }

    // An unset hook is logged and gives a default value.
    R operator()(Args... args) const
    {
        if (!m_fn) {
            videohooks::LogUnset(m_name);
            if constexpr (std::is_void_v<R>)
                return;
            else
                return R{};
        }
        return m_fn(std::forward<Args>(args)...);
    }

private:
    const char* m_name;
    Function m_fn;
};

// ---- Hooks of the video panes --------------------------------------------
// Each hook lives in a function-local static, so a folder's static registrar
// may set it before or after the video layer's own statics are built.

namespace videohooks {

// A page's playing-channel registry (channel -> the pane handles showing it).
struct PlayingRegistryHooks {
    explicit PlayingRegistryHooks(const char* addName, const char* removeName)
        : add(addName)
        , remove(removeName)
    {
    }
    VideoHook<void(CHN_ID, N_HWND)> add;
    VideoHook<void(N_HWND)> remove;
};
PlayingRegistryHooks& LivePlaying(); // the live pages, screens 0, 2, 3, 4
PlayingRegistryHooks& PassengerPlaying(); // realtime people counting, screen 7
PlayingRegistryHooks& FacePlaying(); // face monitoring, screen 9
PlayingRegistryHooks& VehiclePlaying(); // vehicle monitoring, screen 11
// The registry of a screen, null for screens that keep none.
PlayingRegistryHooks* PlayingRegistryOfScreen(int screenId);

// The wall window a live view goes to: the operator picks a wall and one of
// its windows in a modal dialog. accepted is false when the dialog was
// cancelled; playTrans is empty when it was confirmed without a window.
struct WallSelection {
    bool accepted = false;
    std::function<void(N_HWND)> playTrans;
};
VideoHook<WallSelection(QWidget* parent)>& SelectWallWindow();

} // namespace videohooks

// ---- Hooks of the pane grids
class PtzPanelBase;

namespace videohooks {
// A new PTZ control panel without parent (set by the live pages' folder).
// Unset, a grid uses a panel that steers nothing.
VideoHook<PtzPanelBase*()>& CreatePtzPanel();
// Runs the modal client configuration dialog at its first page over the
// parent (set by the system configuration folder).
VideoHook<void(QWidget* parent)>& RunSysConfigDlg();
} // namespace videohooks

// ---- Hooks of recorded play
namespace videohooks {
// The translated name of a stream (0 main, 1 sub, 2 third, 255 auto; empty
// for any other), as the sequence list names it (set by the views folder).
VideoHook<QString(int stream)>& StreamName();
// Runs the modal clip dialog for a marked span of a channel's recording over
// the parent: the operator adjusts the span and speed and starts the
// download (set by the download folder).
VideoHook<void(CHN_ID chn, N_TIME_T begin, N_TIME_T end, int recordSource, int recordType, QWidget* parent)>&
RunRecordCut();
} // namespace videohooks

// ---- Hooks of the pane commands
namespace videohooks {
// Runs the modal alarm output control dialog of the channel's device over the
// parent (set by the device alarm folder).
VideoHook<void(CHN_ID chn, QWidget* parent)>& RunAlarmOutCtrlDlg();
} // namespace videohooks
