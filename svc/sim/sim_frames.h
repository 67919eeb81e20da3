#pragma once
// Synthetic live pictures: 25 frames a second of planar YUV 4:2:0 per window
// that shows a picture (a moving pattern, the channel name and a clock; PTZ
// cameras also show where they look), painted into the window's widget.
//
// Frames are made on a thread of their own (or, with the clock driven by a
// test, on the caller's thread). Widgets are only touched on the application's
// thread: each new frame asks for a repaint there, and the picture is drawn in
// the widget's own paint event, under its child widgets.

#include <atomic>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

#include <QByteArray>
#include <QImage>
#include <QString>

#include "sim_video.h"

namespace sim {

struct VideoFrame {
    int width = 0;
    int height = 0;
    QByteArray y;
    QByteArray u;
    QByteArray v;
    long long frameNo = 0; // counts the window's frames from 1
    long long clockMs = 0; // frame clock when it was made
};

class FrameSource {
public:
    static constexpr int kFrameMs = 40;

    explicit FrameSource(SimVideo& video);
    ~FrameSource();
    FrameSource(const FrameSource&) = delete;
    FrameSource& operator=(const FrameSource&) = delete;

    // A picture started: frames flow (the thread starts when needed).
    void Wake();
    // The window shows no picture any more: its frame goes and it is repainted.
    void Forget(N_HWND hwnd);
    void Clear();
    // Ends the thread; Wake starts it again.
    void Stop();

    bool Latest(N_HWND hwnd, VideoFrame& frame);

    // A driven clock for tests: frames are made only by Advance, on the caller's thread.
    void SetManualClock(bool manual);
    void Advance(int ms);
    long long ClockMs() const;

    // The picture of one window at a moment (exposed for tests and benchmarks).
    static void Render(const PlaySession& session, const PtzView& ptz, long long clockMs,
        const QString& clockText, VideoFrame& frame);
    // The frame as RGB (libyuv's BT.601 conversion).
    static QImage ToImage(const VideoFrame& frame);
    // The frame size of a stream (0 main, 1 sub, 2 third).
    static void StreamSize(int stream, int& width, int& height);

    struct Store; // frames shared with the repaint jobs of the application's thread

private:
    void Run();
    void Tick();
    QString ClockText(long long clockMs) const;

    SimVideo& m_video;
    std::shared_ptr<Store> m_store;
    std::mutex m_tickMutex; // one tick at a time
    std::mutex m_threadMutex;
    std::condition_variable m_wake;
    std::thread m_thread;
    bool m_running = false;
    bool m_stop = false;
    bool m_woken = false; // a picture started while the thread ran
    std::atomic<bool> m_manual { false };
    std::atomic<long long> m_manualMs { 0 };
    long long m_startMs = 0;
};

} // namespace sim
