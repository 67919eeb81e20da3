#pragma once
// Looks at what the stand-in shows in a window: the luma of its newest frame
// and the play state changes the window goes through.

#include <atomic>

#include <QByteArray>
#include <QRect>
#include <QRectF>

#include "service_manager.h"

namespace frameprobe {

// Luma of one pixel of the window's newest frame; -1 without one.
inline int Luma(N_HWND hwnd, int x, int y)
{
    CVideoData f;
    if (CServiceManager::GetInstance()->AvGetVideoData(hwnd, f) != 0 || x < 0 || y < 0 || x >= f.width
        || y >= f.height)
        return -1;
    return static_cast<unsigned char>(f.yData.at(y * f.width + x));
}

// Mean luma of a part of the newest frame (fractions of the picture); -1 without one.
inline double MeanLuma(N_HWND hwnd, const QRectF& part = QRectF(0, 0.25, 1, 0.5))
{
    CVideoData f;
    if (CServiceManager::GetInstance()->AvGetVideoData(hwnd, f) != 0 || f.width <= 0)
        return -1.0;
    const QRect r = QRect(int(part.x() * f.width), int(part.y() * f.height), int(part.width() * f.width),
        int(part.height() * f.height))
                        .intersected(QRect(0, 0, f.width, f.height));
    if (r.isEmpty())
        return -1.0;
    double sum = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            sum += static_cast<unsigned char>(f.yData.at(y * f.width + x));
    return sum / (double(r.width()) * r.height());
}

// Counts the play state changes of one window (group 13), as its pane gets them.
class PlayStateEvents : public IObserver<CEventBean> {
public:
    explicit PlayStateEvents(N_HWND hwnd)
        : m_hwnd(hwnd)
    {
        CServiceManager::GetInstance()->AttachServiceEvent(this, EVENT_GROUP_VIDEO);
    }
    ~PlayStateEvents() override { CServiceManager::GetInstance()->DetachServiceEvent(this, EVENT_GROUP_VIDEO); }
    void OnServiceEvent(CEventBean* e) override
    {
        if (e->type == EVENT_PLAY_STATE_CHANGED && static_cast<N_HWND>(e->lParam[0]) == m_hwnd)
            ++count;
    }
    std::atomic<int> count { 0 };

private:
    N_HWND m_hwnd;
};

} // namespace frameprobe
