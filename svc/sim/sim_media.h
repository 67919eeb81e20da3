#pragma once
// Files the stand-in writes and reads for the operator: picture remarks,
// MPEG-TS recordings (FFmpeg), local video files.

#include <QByteArray>
#include <QString>

namespace sim {

// Puts `text` as the JPEG file's comment (replacing an earlier one), written
// through a temporary file so that a failure leaves the picture as it was.
// 0, SVC_ERR_NOT_FOUND (no file), SVC_ERR_NOT_SUPPORTED (not a JPEG file),
// SVC_ERR_INVALID_ARG (text longer than a comment holds), SVC_ERR_IO.
int WriteJpegComment(const QString& path, const QByteArray& text);
// The comment of a JPEG file; empty when it has none or is no JPEG file.
QByteArray ReadJpegComment(const QString& path);

} // namespace sim

#include <memory>
#include <mutex>

namespace sim {

struct VideoFrame;
class IVideoFileDecoder;
class IVideoFileEncoder;

// A file name from a channel's or file's name: no path separators or other
// characters file systems refuse, not hidden; `fallback` when nothing is left.
QString SafeFileName(const std::string& name, const char* fallback);

// The next media file written (recording, snapshot) fails half-way, as a full
// disk would; taken by the write it fails.
void FailNextMediaWrite();
bool TakeMediaWriteFault();

// A local video file (anything FFmpeg reads with a video stream: ".ts",
// ".mp4"), decoded on demand into I420 at most 960 pixels wide.
class FileDecoder {
public:
    // 0, SVC_ERR_NOT_FOUND (no such file) or SVC_ERR_NOT_SUPPORTED (no video in it).
    static int Open(const QString& path, std::shared_ptr<FileDecoder>& decoder);
    ~FileDecoder();
    FileDecoder(const FileDecoder&) = delete;
    FileDecoder& operator=(const FileDecoder&) = delete;

    long long DurationMs() const { return m_durationMs; }
    // The file's own picture size and bit rate (0 when the file does not say).
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    long long BitRate() const { return m_bitRate; }
    // The picture shown at `ms` into the file: the last frame that starts at or
    // before it (the first frame before any). Null when nothing could be decoded.
    std::shared_ptr<const VideoFrame> FrameAt(long long ms);

private:
    FileDecoder();
    std::unique_ptr<IVideoFileDecoder> m_codec; // from the media module
    long long m_durationMs = 0;
    int m_width = 0;
    int m_height = 0;
    long long m_bitRate = 0;
    std::mutex m_mutex;
};

// How a video file is written.
struct VideoFileOptions {
    QString partPath; // the name while it is written (must not exist); empty: "<path>.part"
    long long bitRate = 0; // bits a second at most; 0: the usual for the size
    int threads = 1; // encoder threads
    // Missing 40 ms steps (a late picture) repeat the picture before, up to
    // this long a gap; longer gaps stay gaps, as a recording's own do.
    int repeatUpToMs = 0;
};

// Writes an MPEG-TS (".ts") or MP4 (".mp4") video file of I420 frames, 25
// frames a second, as H.264 (libx264; a ".ts" falls back to MPEG-2 video
// where FFmpeg lacks it). The file is written under a part name and takes
// its own only when Finish succeeds; a failed write removes it, so no file
// that looks complete is left.
class VideoFileWriter {
public:
    static constexpr int kFps = 25;

    // 0, SVC_ERR_IO (cannot create), SVC_ERR_NOT_SUPPORTED (no encoder).
    static int Create(const QString& path, int width, int height, std::unique_ptr<VideoFileWriter>& writer);
    static int Create(const QString& path, int width, int height, const VideoFileOptions& options,
        std::unique_ptr<VideoFileWriter>& writer);
    // The usual bit rate of a picture size, bits a second.
    static long long UsualBitRate(int width, int height);
    ~VideoFileWriter(); // aborts when not finished
    VideoFileWriter(const VideoFileWriter&) = delete;
    VideoFileWriter& operator=(const VideoFileWriter&) = delete;

    // One frame at `ms` from the start (frames at the same 40 ms step are
    // skipped); other sizes are scaled. 0 or SVC_ERR_IO.
    int Write(const VideoFrame& frame, long long ms);
    int Finish(); // 0 or SVC_ERR_IO; the file is complete under its name
    // Completes the file under another name (the next free one when taken).
    int Finish(const QString& path);
    void Abort();
    QString Path() const { return m_path; }

private:
    VideoFileWriter();
    std::unique_ptr<IVideoFileEncoder> m_codec; // from the media module; null once closed
    QString m_path;
    QString m_partPath;
    long long m_lastPts = -1;
    long long m_repeatUpTo = 0; // frames

    std::mutex m_mutex;
};

} // namespace sim
