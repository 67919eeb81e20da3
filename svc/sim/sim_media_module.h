#pragma once
// The media module (libOrvaneMedia) reads and writes video files through
// FFmpeg, whose libraries bring about a hundred more with them. The stand-in
// loads it when it first reads or writes a video file, not at start-up. This
// header is all the two share: plain virtual calls, no state on either side
// that the other keeps.

#include <QString>

#include <memory>

namespace sim {

struct VideoFrame;

// One video file's pictures, decoded on demand into I420.
class IVideoFileDecoder {
public:
    virtual ~IVideoFileDecoder() = default;
    virtual long long DurationMs() const = 0; // as the file says; 0 when it does not
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    virtual long long BitRate() const = 0;
    // The picture shown at `ms` into the file: the last frame that starts at or
    // before it (the first frame before any). Null when nothing could be decoded.
    virtual std::shared_ptr<const VideoFrame> FrameAt(long long ms) = 0;
};

// A video file being written: pictures at steps of the frame rate.
class IVideoFileEncoder {
public:
    virtual ~IVideoFileEncoder() = default; // closes the file, finished or not
    // The picture at step `pts`, scaled to the file's size. 0 or SVC_ERR_IO.
    virtual int Write(const VideoFrame& frame, long long pts) = 0;
    // The picture written last, again at step `pts`. 0 or SVC_ERR_IO.
    virtual int Repeat(long long pts) = 0;
    // What the encoder still holds and the file's end, then closes. 0 or SVC_ERR_IO.
    virtual int Finish() = 0;
};

struct VideoEncoderSettings {
    int width = 0; // even
    int height = 0; // even
    int fps = 25;
    bool mp4 = false; // else MPEG-TS
    long long bitRate = 0;
    int threads = 1;
};

struct MediaModule {
    // Opens a file, pictures at most `maxWidth` wide. 0, SVC_ERR_NOT_SUPPORTED
    // (no video in it), SVC_ERR_NO_MEMORY.
    int (*openDecoder)(const QString& path, int maxWidth, std::unique_ptr<IVideoFileDecoder>& decoder);
    // Creates `path` (never over an existing file) and writes its header.
    // 0, SVC_ERR_NOT_SUPPORTED (no encoder), SVC_ERR_NO_MEMORY, SVC_ERR_IO.
    int (*createEncoder)(
        const QString& path, const VideoEncoderSettings& settings, std::unique_ptr<IVideoFileEncoder>& encoder);
};

// The module's one entry.
using MediaModuleFn = const MediaModule* (*)();
constexpr const char kMediaModuleEntry[] = "OrvaneMediaModule";
constexpr const char kMediaModule[] = "OrvaneMedia";

} // namespace sim
