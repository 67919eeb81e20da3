// Video files written with FFmpeg: H.264 (or MPEG-2 video) in MPEG-TS or MP4.
#include "sim_media.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <mutex>

#include <QFile>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/dict.h>
#include <libavutil/log.h>
}
#include <libyuv/scale.h>

#include "common_util.h"
#include "sim_frames.h"
#include "svc_codes.h"

namespace sim {
namespace {
// A single flag shared by every writer in the process; it is atomic so that a test thread can arm
// it while another thread is writing.
std::atomic<bool> g_writeFault { false };
} // namespace

// Arms one failure. The next Write on any writer that gets past the duplicate-step check returns
// SVC_ERR_IO, and the flag is then clear again.
void FailNextMediaWrite()
{
    g_writeFault = true;
}

bool TakeMediaWriteFault()
{
    // exchange reads and clears the flag in one step, so if two writers race, only one of them
    // sees the fault.
    return g_writeFault.exchange(false);
}

// Makes a single usable file name. Each slash, backslash, colon, wildcard, quote, angle bracket,
// pipe or control character becomes '_'. An empty result, or one starting with '.', gets
// `fallback` in front, so "" gives fallback and ".cfg" gives fallback followed by ".cfg".
QString SafeFileName(const std::string& name, const char* fallback)
{
    QString out = QString::fromStdString(name);
    for (QChar& c : out) {
        if (QStringLiteral("/\\:*?\"<>|").contains(c) || c.unicode() < 0x20)
            c = QLatin1Char('_');
    }
    if (out.isEmpty() || out.startsWith(QLatin1Char('.')))
        out.prepend(QLatin1String(fallback));
    return out;
}

// Holds the FFmpeg objects of one file being written. Each FFmpeg free call nulls the pointer it
// frees, so Free may run again, as it does from the destructor after Finish or Abort.
struct VideoFileWriter::Impl {
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    AVStream* stream = nullptr;
    AVFrame* frame = nullptr;
    AVPacket* packet = nullptr;
    QString partPath;
    // The last step handed to the encoder. It starts at -1 so that step 0 is accepted as the first
    // picture.
    long long lastPts = -1;
    // The most missed steps that may be filled by repeating the previous picture; a larger gap is
    // left empty.
    long long repeatUpTo = 0; // frames
    bool open = false; // the part file exists

    ~Impl() { Free(); }

    // The I/O context is closed before the format context is freed, since avformat_free_context
    // does not close it. The part file on disk is left alone here.
    void Free()
    {
        av_frame_free(&frame);
        av_packet_free(&packet);
        avcodec_free_context(&codec);
        if (format) {
            if (format->pb)
                avio_closep(&format->pb);
            avformat_free_context(format);
            format = nullptr;
        }
    }

    // Sends a frame (null: the end) and writes what the encoder gives back.
    int Encode(AVFrame* in)
    {
        if (avcodec_send_frame(codec, in) < 0)
            return SVC_ERR_IO;
        // Drains every packet the encoder has ready. EAGAIN (it wants more input) and EOF (it has
        // been flushed by a null frame) are both normal ends.
        for (;;) {
            const int r = avcodec_receive_packet(codec, packet);
            if (r == AVERROR(EAGAIN) || r == AVERROR_EOF)
                return 0;
            if (r < 0)
                return SVC_ERR_IO;
            // Packets carry timestamps in the codec's 1/kFps steps, while the muxer may have set
            // the stream's own time base in write_header, so timestamps are rescaled before
            // writing.
            av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
            packet->stream_index = stream->index;
            const int w = av_interleaved_write_frame(format, packet);
            av_packet_unref(packet);
            // A failed write can show only in the I/O context's error field, so that is checked as
            // well as the return value.
            if (w < 0 || (format->pb && format->pb->error < 0))
                return SVC_ERR_IO;
        }
    }

    // The frame buffer again at `pts` (a repeat of the picture in it).
    int EncodeAt(long long pts)
    {
        // The encoder may still reference the buffer from the last send. Making it writable copies
        // it in that case, and the copy keeps the picture already in it.
        if (av_frame_make_writable(frame) < 0)
            return SVC_ERR_IO;
        frame->pts = pts;
        lastPts = pts;
        return Encode(frame);
    }
};

namespace {

// H.264 where FFmpeg has libx264: the fastest preset, no frame reordering
// (each picture leaves the encoder as it goes in), a bit rate the file keeps
// to so that its size can be told beforehand.
const AVCodec* H264Encoder()
{
    // The encoder's own statistics at every file's end are not the service's log.
    static std::once_flag quiet;
    std::call_once(quiet, [] { av_log_set_level(AV_LOG_ERROR); });
    return avcodec_find_encoder_by_name("libx264");
}

// Sets rate control and opens the codec, returning avcodec_open2's result, which is negative on
// failure. For H.264, a maximum rate and buffer equal to the bit rate hold output near that rate;
// the buffer size is clamped to INT_MAX because the field is an int.
int OpenEncoder(AVCodecContext* codec, const AVCodec* encoder, long long bitRate, int threads)
{
    codec->bit_rate = bitRate;
    codec->thread_count = std::max(1, threads);
    AVDictionary* options = nullptr;
    if (encoder->id == AV_CODEC_ID_H264) {
        codec->rc_max_rate = bitRate;
        codec->rc_buffer_size = static_cast<int>(std::min<long long>(bitRate, INT_MAX));
        codec->profile = FF_PROFILE_H264_BASELINE;
        av_dict_set(&options, "preset", "ultrafast", 0);
        av_dict_set(&options, "tune", "zerolatency", 0);
    } else {
        // Without reordering each packet decodes when it shows: otherwise the
        // encoder dates the first one back by the gap to the second.
        codec->flags |= AV_CODEC_FLAG_LOW_DELAY;
    }
    const int opened = avcodec_open2(codec, encoder, &options);
    av_dict_free(&options);
    return opened;
}

} // namespace

VideoFileWriter::VideoFileWriter()
    : m_impl(new Impl)
{
}

VideoFileWriter::~VideoFileWriter()
{
    Abort();
}

// Two bits per pixel per second, with a 64000 floor. For example, 960x540 gives 1036800, while
// 16x16 gives 512 and so becomes 64000.
long long VideoFileWriter::UsualBitRate(int width, int height)
{
    // About a megabit a second at 960x540, as a camera's stream of that size.
    return std::max(64000LL, static_cast<long long>(width) * height * 2);
}

int VideoFileWriter::Create(const QString& path, int width, int height, std::unique_ptr<VideoFileWriter>& writer)
{
    return Create(path, width, height, VideoFileOptions(), writer);
}

int VideoFileWriter::Create(const QString& path, int width, int height, const VideoFileOptions& options,
    std::unique_ptr<VideoFileWriter>& writer)
{
    writer.reset();
    // The picture data goes to the part path and is renamed to `path` only by a successful Finish,
    // so a half-written recording never carries the final name.
    const QString partPath = options.partPath.isEmpty() ? path + QStringLiteral(".part") : options.partPath;
    // Part and final path must differ because Finish renames one onto the other.
    if (width < 16 || height < 16 || path.isEmpty() || partPath == path || options.bitRate < 0)
        return SVC_ERR_INVALID_ARG;
    std::unique_ptr<VideoFileWriter> w(new VideoFileWriter);
    w->m_path = path;
    Impl& m = *w->m_impl;
    m.partPath = partPath;
    // Milliseconds are turned into whole frame steps, truncated; at 25 frames a second, 500 ms
    // would allow 12 repeated steps. A negative value allows none.
    m.repeatUpTo = std::max(0, options.repeatUpToMs) * kFps / 1000;
    // The container is chosen only by the final path's extension, in any letter case; any path not
    // ending in .mp4 is written as MPEG-TS.
    const bool mp4 = path.endsWith(QLatin1String(".mp4"), Qt::CaseInsensitive);
    const QByteArray part = QFile::encodeName(m.partPath);
    if (avformat_alloc_output_context2(&m.format, nullptr, mp4 ? "mp4" : "mpegts", part.constData()) < 0)
        return SVC_ERR_NOT_SUPPORTED;
    const AVCodec* encoder = H264Encoder();
    if (!encoder && !mp4) // an MP4 file is H.264 or nothing: players expect it
        encoder = avcodec_find_encoder(AV_CODEC_ID_MPEG2VIDEO);
    if (!encoder)
        return SVC_ERR_NOT_SUPPORTED;
    m.codec = avcodec_alloc_context3(encoder);
    m.frame = av_frame_alloc();
    m.packet = av_packet_alloc();
    // These early returns destroy `w`, whose destructor runs Abort and frees whatever was
    // allocated. No file exists yet, so nothing is removed.
    if (!m.codec || !m.frame || !m.packet)
        return SVC_ERR_NO_MEMORY;
    // Width and height are rounded down to even because 4:2:0 chroma halves both, so 641x481
    // becomes 640x480.
    m.codec->width = width & ~1;
    m.codec->height = height & ~1;
    m.codec->pix_fmt = AV_PIX_FMT_YUV420P;
    m.codec->time_base = AVRational { 1, kFps };
    m.codec->framerate = AVRational { kFps, 1 };
    // A key frame every two seconds, with no B-frames, so packets leave in display order.
    m.codec->gop_size = 2 * kFps;
    m.codec->max_b_frames = 0;
    // Containers that keep codec headers globally need them in extradata rather than in the
    // stream, and the encoder must be told so before it opens.
    if (m.format->oformat->flags & AVFMT_GLOBALHEADER)
        m.codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    const long long bitRate = options.bitRate > 0 ? options.bitRate : UsualBitRate(m.codec->width, m.codec->height);
    if (OpenEncoder(m.codec, encoder, bitRate, options.threads) < 0)
        return SVC_ERR_NOT_SUPPORTED;
    m.stream = avformat_new_stream(m.format, nullptr);
    // Parameters are copied after the encoder opened so that they include the extradata it
    // produced.
    if (!m.stream || avcodec_parameters_from_context(m.stream->codecpar, m.codec) < 0)
        return SVC_ERR_NOT_SUPPORTED;
    m.stream->time_base = m.codec->time_base;
    m.stream->avg_frame_rate = m.codec->framerate;
    m.frame->format = AV_PIX_FMT_YUV420P;
    m.frame->width = m.codec->width;
    m.frame->height = m.codec->height;
    // The buffer is allocated once and reused for every picture and every repeat.
    if (av_frame_get_buffer(m.frame, 0) < 0)
        return SVC_ERR_NO_MEMORY;
    if (QFile::exists(m.partPath)) // someone's file: never written over
        return SVC_ERR_IO;
    if (avio_open(&m.format->pb, part.constData(), AVIO_FLAG_WRITE) < 0)
        return SVC_ERR_IO;
    // From here the part file exists, and any failure must remove it; Abort does so because `open`
    // is set.
    m.open = true;
    if (avformat_write_header(m.format, nullptr) < 0 || m.format->pb->error < 0) {
        w->Abort();
        return SVC_ERR_IO;
    }
    writer = std::move(w);
    return 0;
}

// Maps `ms` to a step. A step at or before the last one written returns 0 without writing, so
// pictures arriving faster than the frame rate are thinned out.
int VideoFileWriter::Write(const VideoFrame& in, long long ms)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Impl& m = *m_impl;
    if (!m.open)
        return SVC_ERR_IO;
    const long long pts = std::max(0LL, ms) * kFps / 1000;
    if (pts <= m.lastPts)
        return 0;
    // These checks come after the duplicate check, so a dropped duplicate never uses up the armed
    // fault.
    if (TakeMediaWriteFault() || in.width < 2 || in.height < 2)
        return SVC_ERR_IO;
    // A late picture: the one before stands in for the steps it missed.
    if (m.lastPts >= 0 && pts - m.lastPts - 1 <= m.repeatUpTo) {
        // For example, with the last step at 10, a new step at 14 and repeatUpTo 3, steps 11 to 13
        // get the previous picture again. A new step at 15 leaves a gap of 4, which is not filled.
        for (long long missing = m.lastPts + 1; missing < pts; ++missing) {
            if (const int rc = m.EncodeAt(missing))
                return rc;
        }
    }
    if (av_frame_make_writable(m.frame) < 0)
        return SVC_ERR_IO;
    // The input's chroma rows are half its width rounded up, so a 641-wide picture has 321-wide U
    // and V rows; each plane is read with no row padding.
    const int inCw = (in.width + 1) / 2;
    // The box filter scales any input size and aspect to the file's fixed size.
    libyuv::I420Scale(reinterpret_cast<const uint8_t*>(in.y.constData()), in.width,
        reinterpret_cast<const uint8_t*>(in.u.constData()), inCw, reinterpret_cast<const uint8_t*>(in.v.constData()),
        inCw, in.width, in.height, m.frame->data[0], m.frame->linesize[0], m.frame->data[1], m.frame->linesize[1],
        m.frame->data[2], m.frame->linesize[2], m.frame->width, m.frame->height, libyuv::kFilterBox);
    m.frame->pts = pts;
    m.lastPts = pts;
    return m.Encode(m.frame);
}

// Finishes under the path given to Create.
int VideoFileWriter::Finish()
{
    return Finish(m_path);
}

// Flushes the encoder, writes the trailer, closes the file, then renames the part file to `path`.
// Objects are freed and `open` is cleared on every path, so a later Write or Finish returns
// SVC_ERR_IO and the destructor's Abort removes nothing.
int VideoFileWriter::Finish(const QString& path)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_path = path;
    Impl& m = *m_impl;
    if (!m.open)
        return SVC_ERR_IO;
    int result = m.Encode(nullptr);
    if (result == 0 && av_write_trailer(m.format) < 0)
        result = SVC_ERR_IO;
    if (result == 0 && m.format->pb)
        avio_flush(m.format->pb);
    if (result == 0 && m.format->pb && m.format->pb->error < 0)
        result = SVC_ERR_IO;
    // The file is closed even after an earlier error, and a failed close fails the call too.
    if (m.format->pb && avio_closep(&m.format->pb) < 0)
        result = SVC_ERR_IO;
    m.Free();
    m.open = false;
    if (result == 0) {
        // A file that took the name meanwhile stays; the recording takes the next free one.
        QString target = m_path;
        if (QFile::exists(target)) {
            // The extension is taken from the last dot, and CCommonUtil::GenSameFileName is asked
            // for a free name with the same stem and extension.
            const int dot = target.lastIndexOf(QLatin1Char('.'));
            const std::string ext = target.mid(dot).toStdString();
            target = QString::fromStdString(CCommonUtil::GenSameFileName(target.left(dot).toStdString(), ext) + ext);
        }
        // m_path then reports the name actually used, which may differ from the one asked for.
        if (QFile::rename(m.partPath, target))
            m_path = target;
        else
            result = SVC_ERR_IO;
    }
    // On any failure the part file is deleted, so a failed recording leaves no file behind.
    if (result != 0)
        QFile::remove(m.partPath);
    return result;
}

// Drops the recording: frees the FFmpeg objects and deletes the part file if it was created. It
// runs from the destructor, so a writer destroyed without Finish deletes its partial file.
void VideoFileWriter::Abort()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Impl& m = *m_impl;
    m.Free();
    if (m.open)
        QFile::remove(m.partPath);
    m.open = false;
}

} // namespace sim
