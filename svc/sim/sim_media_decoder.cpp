// Local video files decoded with FFmpeg (the media module).
#include "sim_media_module.h"

#include <algorithm>

#include <QFile>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include "sim_frames.h"
#include "svc_codes.h"

namespace sim {
namespace {
constexpr long long kSeekAheadMs = 2000; // further ahead a seek beats decoding through
constexpr long long kSeekBackMs = 1000; // a seek lands this far before, for a key frame
constexpr int kSeekTries = 3; // then from the start

// Holds one open input file and its video decoder. Next pulls pictures in file order and scales
// them to width×height I420. FrameAt keeps `current` (the picture shown) and `pending` (the next
// one, read ahead) to tell when a requested time has passed into the next picture.
class FfmpegFileDecoder : public IVideoFileDecoder {
public:
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    SwsContext* scaler = nullptr;
    AVFrame* frame = nullptr;
    AVPacket* packet = nullptr;
    // Index of the chosen video stream; Next drops the packets of every other stream.
    int stream = -1;
    AVRational timeBase { 1, 1000 };
    // Subtracted from every timestamp so that 0 ms is the stream's own start.
    long long startPts = 0;
    int width = 0;
    int height = 0;
    bool flushed = false; // the end of the file was sent to the decoder
    // Set once FrameAt has sought, so the read-from-the-start shortcut applies only to a file
    // never sought.
    bool seeked = false;
    // Stays set once the end is reported; only Seek clears it.
    bool eof = false;
    bool awaitKey = false; // after a seek: pictures before the first key frame lack their references

    std::shared_ptr<const VideoFrame> current;
    long long currentMs = -1;
    std::shared_ptr<const VideoFrame> pending;
    long long pendingMs = -1;

    ~FfmpegFileDecoder() override
    {
        sws_freeContext(scaler);
        av_frame_free(&frame);
        av_packet_free(&packet);
        avcodec_free_context(&codec);
        avformat_close_input(&format);
    }

    // Example: time base 1/90000, startPts 90000 and pts 180000 give 90000 ticks, which is 1000
    // ms. A picture with no timestamp at all is put one 25 fps step (40 ms) after the current one.
    long long MsOf(const AVFrame* f) const
    {
        // The picture's own time; the decoder's guess only where the file gives none.
        const int64_t pts = f->pts != AV_NOPTS_VALUE ? f->pts : f->best_effort_timestamp;
        if (pts == AV_NOPTS_VALUE)
            return currentMs + 40;
        return av_rescale_q(pts - startPts, timeBase, AVRational { 1, 1000 });
    }

    // Scales the decoded picture from its own size and pixel format into a new I420 frame; a
    // 960x540 output has 480x270 chroma planes. The cached scaler is rebuilt only when the source
    // changes. Returns null when no scaler can be made, and Next then skips that picture.
    std::shared_ptr<const VideoFrame> Convert()
    {
        auto out = std::make_shared<VideoFrame>();
        out->width = width;
        out->height = height;
        const int cw = (width + 1) / 2;
        const int ch = (height + 1) / 2;
        out->y.resize(width * height);
        out->u.resize(cw * ch);
        out->v.resize(cw * ch);
        scaler = sws_getCachedContext(scaler, frame->width, frame->height, static_cast<AVPixelFormat>(frame->format),
            width, height, AV_PIX_FMT_YUV420P, SWS_BILINEAR, nullptr, nullptr, nullptr);
        if (!scaler)
            return nullptr;
        uint8_t* planes[3] = { reinterpret_cast<uint8_t*>(out->y.data()), reinterpret_cast<uint8_t*>(out->u.data()),
            reinterpret_cast<uint8_t*>(out->v.data()) };
        const int strides[3] = { width, cw, cw };
        sws_scale(scaler, frame->data, frame->linesize, 0, frame->height, planes, strides);
        return out;
    }

    // The next frame in file order, or null at the end.
    std::shared_ptr<const VideoFrame> Next(long long& ms)
    {
        // Drains the decoder first and reads a packet only when it has no picture to give, so
        // buffered pictures come out before more input goes in.
        for (;;) {
            const int received = avcodec_receive_frame(codec, frame);
            if (received == 0) {
                const bool key = frame->key_frame != 0 || frame->pict_type == AV_PICTURE_TYPE_I;
                if (awaitKey && !key) {
                    av_frame_unref(frame);
                    continue;
                }
                awaitKey = false;
                ms = MsOf(frame);
                auto out = Convert();
                av_frame_unref(frame);
                if (out)
                    return out;
                continue;
            }
            // Any other result, usually a call for more input, falls through to reading.
            if (received == AVERROR_EOF || eof) {
                eof = true;
                return nullptr;
            }
            if (flushed)
                return nullptr;
            const int read = av_read_frame(format, packet);
            // At end of file or on a read error, an empty packet makes the decoder give out the
            // pictures it still holds.
            if (read < 0) {
                avcodec_send_packet(codec, nullptr);
                flushed = true;
                continue;
            }
            if (packet->stream_index == stream)
                avcodec_send_packet(codec, packet); // a damaged packet is skipped
            av_packet_unref(packet);
        }
    }

    // To the key frame at or before `ms`; the start by its first byte where
    // the format allows (a transport stream's first picture may lie before
    // its first marked key frame).
    void Seek(long long ms)
    {
        const bool byteSeek = !(format->iformat->flags & AVFMT_NO_BYTE_SEEK);
        // At or before the start, a byte seek to 0 is tried first, so pictures before the first
        // marked key frame are decoded as well.
        bool moved = ms <= 0 && byteSeek && av_seek_frame(format, stream, 0, AVSEEK_FLAG_BYTE) >= 0;
        if (!moved) {
            // Example: ms 5000, time base 1/90000 and startPts 126000 give a target of 576000;
            // BACKWARD lands on the key frame at or before it.
            const int64_t target = startPts + av_rescale_q(std::max(0LL, ms), AVRational { 1, 1000 }, timeBase);
            moved = av_seek_frame(format, stream, target, AVSEEK_FLAG_BACKWARD) >= 0;
        }
        if (!moved && byteSeek)
            av_seek_frame(format, stream, 0, AVSEEK_FLAG_BYTE);
        // Drops the pictures and packets from the old position and clears all read-ahead state, so
        // the next call to Next starts afresh at the new place.
        avcodec_flush_buffers(codec);
        flushed = false;
        eof = false;
        // Only a seek into the file waits for a key frame; from the start every picture is kept.
        awaitKey = ms > 0;
        current.reset();
        pending.reset();
        currentMs = -1;
        pendingMs = -1;
    }

    // Positions the decoder so that the next picture is at or before `ms`:
    // further back while the key frame found lies after it.
    void SeekBefore(long long ms)
    {
        // Each try that lands after `ms` widens the step back fourfold. For ms 100000 the targets
        // are 99000, 96000, 84000 and then 0. For ms 10000 the third target is already 0, which
        // ends the tries whatever it finds.
        long long back = kSeekBackMs;
        for (int attempt = 0;; ++attempt) {
            const long long target = attempt >= kSeekTries ? 0 : std::max(0LL, ms - back);
            Seek(target);
            // The first picture after the seek shows where the seek landed, and it stays as
            // `pending` for FrameAt.
            pending = Next(pendingMs);
            if (!pending || pendingMs <= ms || target == 0)
                return;
            back *= 4;
        }
    }

    long long DurationMs() const override { return durationMs; }
    int Width() const override { return fileWidth; }
    int Height() const override { return fileHeight; }
    long long BitRate() const override { return bitRate; }

    std::shared_ptr<const VideoFrame> FrameAt(long long ms) override
    {
        // Fast path: the time falls in the current picture's span, before the pending one, and no
        // more than kSeekAheadMs past the current picture.
        ms = std::max(0LL, ms);
        if (current && ms >= currentMs && ms - currentMs <= kSeekAheadMs && (!pending || ms < pendingMs))
            return current;
        // A file just opened reads from its start.
        const bool fresh = !current && !pending && !eof && currentMs < 0 && !seeked;
        // Seeks when the time lies before the current picture or more than kSeekAheadMs past it. A
        // never-read file asked for a time within its first kSeekAheadMs is instead decoded on
        // from the start.
        if (!(fresh && ms <= kSeekAheadMs) && (!current || ms < currentMs || ms - currentMs > kSeekAheadMs)) {
            SeekBefore(ms);
            seeked = true;
        }
        // Moves pending into current while it starts at or before `ms`; a pending picture after
        // `ms` stays read ahead for the next call.
        for (;;) {
            if (!pending) {
                pending = Next(pendingMs);
                if (!pending)
                    break; // the end: the last picture stays
            }
            if (pendingMs > ms && current)
                break;
            current = std::move(pending);
            currentMs = pendingMs;
            pending.reset();
            if (currentMs > ms)
                break; // the first picture comes after the start
        }
        return current;
    }

    long long durationMs = 0;
    int fileWidth = 0;
    int fileHeight = 0;
    long long bitRate = 0;
};

// Each early return drops `d`, whose destructor frees what was opened so far, and `decoder` stays
// empty.
int OpenFfmpegDecoder(const QString& path, int maxWidth, std::unique_ptr<IVideoFileDecoder>& decoder)
{
    decoder.reset();
    auto d = std::make_unique<FfmpegFileDecoder>();
    FfmpegFileDecoder& m = *d;
    const QByteArray name = QFile::encodeName(path);
    if (avformat_open_input(&m.format, name.constData(), nullptr, nullptr) < 0)
        return SVC_ERR_NOT_SUPPORTED;
    if (avformat_find_stream_info(m.format, nullptr) < 0)
        return SVC_ERR_NOT_SUPPORTED;
    const AVCodec* codec = nullptr;
    m.stream = av_find_best_stream(m.format, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
    if (m.stream < 0 || !codec)
        return SVC_ERR_NOT_SUPPORTED;
    AVStream* st = m.format->streams[m.stream];
    m.codec = avcodec_alloc_context3(codec);
    // A zero size is refused, because the output height below divides by the file width.
    if (!m.codec || avcodec_parameters_to_context(m.codec, st->codecpar) < 0
        || avcodec_open2(m.codec, codec, nullptr) < 0 || m.codec->width <= 0 || m.codec->height <= 0)
        return SVC_ERR_NOT_SUPPORTED;
    m.frame = av_frame_alloc();
    m.packet = av_packet_alloc();
    if (!m.frame || !m.packet)
        return SVC_ERR_NO_MEMORY;
    m.timeBase = st->time_base;
    m.startPts = st->start_time != AV_NOPTS_VALUE ? st->start_time : 0;
    m.fileWidth = m.codec->width;
    m.fileHeight = m.codec->height;
    m.bitRate = std::max<long long>(0, m.format->bit_rate);
    // Example with maxWidth 960: a 1920x1080 file gives 960x540; a 1281x721 file gives 960x540
    // (721*960/1281 is 540.3); a 640x480 file stays 640x480. Both values are rounded down to even,
    // and the width is at least 2.
    m.width = std::min(std::max(2, maxWidth), m.codec->width) & ~1;
    m.height = std::max(2, static_cast<int>(static_cast<long long>(m.codec->height) * m.width / m.codec->width) & ~1);
    // The container's duration is in AV_TIME_BASE units (microseconds); the stream's own, in its
    // time base, is the fallback; with neither, the duration stays 0.
    if (m.format->duration != AV_NOPTS_VALUE && m.format->duration > 0)
        m.durationMs = m.format->duration / (AV_TIME_BASE / 1000);
    else if (st->duration != AV_NOPTS_VALUE && st->duration > 0)
        m.durationMs = av_rescale_q(st->duration, m.timeBase, AVRational { 1, 1000 });
    decoder = std::move(d);
    return 0;
}

} // namespace

int OpenFfmpegEncoder(
    const QString& path, const VideoEncoderSettings& settings, std::unique_ptr<IVideoFileEncoder>& encoder);

} // namespace sim

// Exported with C linkage under a fixed name so the module loader can find it; the table is built
// once and lives to the program's end.
extern "C" __attribute__((visibility("default"))) const sim::MediaModule* OrvaneMediaModule()
{
    static const sim::MediaModule module { sim::OpenFfmpegDecoder, sim::OpenFfmpegEncoder };
    return &module;
}
