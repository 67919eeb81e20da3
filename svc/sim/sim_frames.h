#pragma once
// Synthetic pictures: 25 frames a second per window that shows a picture (a
// moving pattern, the channel name and a clock; PTZ cameras also show where
// they look; recorded play shows the recorded time), painted into the
// window's widget.
//
// A tick only notes what each window shows (a FrameRecipe); windows showing
// the same picture share one frame. Pixels are drawn when someone looks: the
// full stream size for AvGetVideoData and snapshots, the displayed size for
// painting. Ticks run on a thread of their own (or, with the clock driven by
// a test, on the caller's thread). Widgets are only touched on the
// application's thread: each new frame asks for a repaint there, and the
// picture is drawn in the widget's own paint event, under its child widgets.

#include <atomic>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include <QByteArray>
#include <QImage>
#include <QPoint>
#include <QRectF>
#include <QString>

#include "sim_video.h"

namespace sim {

struct OsdPicture;

struct VideoFrame {
    int width = 0;
    int height = 0;
    QByteArray y;
    QByteArray u;
    QByteArray v;
    long long frameNo = 0; // counts the window's frames from 1
    long long clockMs = 0; // frame clock when it was made
    long long shownTime = -1; // the recorded second it shows (file: second into it); -1 live
};

// Everything a picture depends on; equal recipes give equal pictures.
struct FrameRecipe {
    CHN_ID chnId = -1;
    int stream = 0;
    std::string name;
    bool ptz = false;
    PtzView view; // where a PTZ camera looks
    long long patternMs = 0; // moves the pattern: the clock, or the recorded position
    QString clockText; // the bottom line
    long long shownTime = -1;
    CImageEnhanceInfo image;
    int rotation = 0; // the camera's own turn or flip (tagImageRotation)
    int fisheyePtzMode = 0;
    int fisheyeFixMode = 0;
    bool fisheye = false;
    QPoint fisheyeView; // a dewarped view's offset
    int fisheyeZoom = 10;
    bool iva = false; // the analysis rule is drawn
    std::shared_ptr<const std::vector<int>> smartCells; // the smart search area, while it is drawn
    std::shared_ptr<const OsdPicture> osd; // what the camera draws over its picture
    // A decoded picture of a local file (I420 of its own size), drawn in place of the pattern.
    std::shared_ptr<const VideoFrame> decoded;

    bool operator<(const FrameRecipe& o) const;
    bool operator==(const FrameRecipe& o) const { return !(*this < o) && !(o < *this); }
};

// How a window shows its picture: the part of it under digital zoom (in parts
// of the picture, 0 to 1; empty: all of it) and whether it keeps the ratio.
struct WindowView {
    QRectF part;
    int renderScale = 1;
    bool operator==(const WindowView& o) const { return part == o.part && renderScale == o.renderScale; }
    bool operator!=(const WindowView& o) const { return !(*this == o); }
};

// One window's picture of a tick.
struct WindowPicture {
    N_HWND hwnd = 0;
    FrameRecipe recipe;
    WindowView view;
    // A local file: its decoder and the position in it; the tick decodes.
    std::shared_ptr<FileDecoder> decoder;
    long long fileMs = 0;
    bool recording = false; // frames go into the window's local recording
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

    // The window's newest frame at the stream's size.
    bool Latest(N_HWND hwnd, VideoFrame& frame);
    // The window's picture at this moment, drawn now; false when it shows none.
    bool Now(N_HWND hwnd, VideoFrame& frame);
    // The newest frame's picture drawn at a size (the picture of this moment
    // when none was made yet); false when the window shows none.
    bool LatestAt(N_HWND hwnd, int width, int height, VideoFrame& frame);
    // What the newest frame (or, before any, the picture of this moment) is
    // drawn from, and the frame clock it was made at.
    bool LatestRecipe(N_HWND hwnd, FrameRecipe& recipe, long long& clockMs);
    // The recorded second the newest frame shows; -1 for none or a live picture.
    long long ShownTime(N_HWND hwnd);

    // A driven clock for tests: frames are made only by Advance, on the caller's thread.
    void SetManualClock(bool manual);
    void Advance(int ms);
    long long ClockMs() const;
    // The clock text of a live picture at a clock reading.
    QString ClockText(long long clockMs) const;

    // The picture of a recipe at the stream's size, or at another size
    // (drawn at that size, not scaled from the stream's).
    static void Render(const FrameRecipe& recipe, VideoFrame& frame);
    static void RenderAt(const FrameRecipe& recipe, int width, int height, VideoFrame& frame);
    // The frame as RGB (libyuv's BT.601 conversion).
    static QImage ToImage(const VideoFrame& frame);
    // The frame size of a stream (0 main, 1 sub, 2 third).
    static void StreamSize(int stream, int& width, int& height);
    // The size a local recording of a stream is written at: the main
    // stream's for the smaller streams.
    static void RecordSize(int stream, int& width, int& height);

    struct Store; // frames shared with the repaint jobs of the application's thread
    struct Made; // one tick's picture, shared by the windows that show it

private:
    void Run();
    void Tick();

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
