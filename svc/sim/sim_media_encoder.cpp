// Video files written with FFmpeg (the media module): H.264 (or MPEG-2 video)
// in MPEG-TS or MP4.
#include "sim_media_module.h"

#include <algorithm>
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

#include "sim_frames.h"
#include "svc_codes.h"

namespace sim {
namespace {

// Represents one output file. `frame` is a single reusable YUV420P buffer of the output size that
// Write fills and Repeat sends again, and every packet goes through Encode to the muxer.
class FfmpegFileEncoder : public IVideoFileEncoder {
public:
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    AVStream* stream = nullptr;
    AVFrame* frame = nullptr;
    AVPacket* packet = nullptr;

    ~FfmpegFileEncoder() override { Free(); }

    // Closes the output before freeing the context. Every pointer ends null, so the second call
    // the destructor makes after Finish does nothing.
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
        // Sends the frame, then drains every packet the encoder has. EAGAIN (wants more input) or
        // EOF (drained after the end) ends the round without error.
        if (avcodec_send_frame(codec, in) < 0)
            return SVC_ERR_IO;
        for (;;) {
            const int r = avcodec_receive_packet(codec, packet);
            if (r == AVERROR(EAGAIN) || r == AVERROR_EOF)
                return 0;
            if (r < 0)
                return SVC_ERR_IO;
            // Packet times go from the encoder's 1/fps to the stream's time base, which the muxer
            // may have changed when it wrote the header.
            av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
            packet->stream_index = stream->index;
            const int w = av_interleaved_write_frame(format, packet);
            av_packet_unref(packet);
            // A write error that av_interleaved_write_frame does not return still shows on the I/O
            // context.
            if (w < 0 || (format->pb && format->pb->error < 0))
                return SVC_ERR_IO;
        }
    }

    int Repeat(long long pts) override
    {
        // Sends the buffer's last picture again with a new time. av_frame_make_writable copies the
        // buffer if the encoder still holds it, so the picture is kept.
        if (!format || av_frame_make_writable(frame) < 0)
            return SVC_ERR_IO;
        frame->pts = pts;
        return Encode(frame);
    }

    int Write(const VideoFrame& in, long long pts) override
    {
        if (!format || av_frame_make_writable(frame) < 0)
            return SVC_ERR_IO;
        const int inCw = (in.width + 1) / 2;
        // Scales any input size into the frame's size with a box filter; the input's chroma rows
        // are (width+1)/2 bytes.
        libyuv::I420Scale(reinterpret_cast<const uint8_t*>(in.y.constData()), in.width,
            reinterpret_cast<const uint8_t*>(in.u.constData()), inCw,
            reinterpret_cast<const uint8_t*>(in.v.constData()), inCw, in.width, in.height, frame->data[0],
            frame->linesize[0], frame->data[1], frame->linesize[1], frame->data[2], frame->linesize[2], frame->width,
            frame->height, libyuv::kFilterBox);
        frame->pts = pts;
        return Encode(frame);
    }

    int Finish() override
    {
        if (!format)
            return SVC_ERR_IO;
        // Sends the end, writes the trailer, then flushes and checks the output, each step only
        // after the previous one succeeded. Closing happens whatever the result, and a failed
        // close is an error too.
        int result = Encode(nullptr);
        if (result == 0 && av_write_trailer(format) < 0)
            result = SVC_ERR_IO;
        if (result == 0 && format->pb)
            avio_flush(format->pb);
        if (result == 0 && format->pb && format->pb->error < 0)
            result = SVC_ERR_IO;
        if (format->pb && avio_closep(&format->pb) < 0)
            result = SVC_ERR_IO;
        // Frees everything whatever the result, so any later Repeat, Write or Finish fails on the
        // null format.
        Free();
        return result;
    }
};

// H.264 where FFmpeg has libx264: the fastest preset, no frame reordering
// (each picture leaves the encoder as it goes in), a bit rate the file keeps
// to so that its size can be told beforehand.
const AVCodec* H264Encoder()
{
    // The encoder's own statistics at every file's end are not the service's log.
    static std::once_flag quiet;
    // The log level is global to FFmpeg; call_once sets it once, whichever thread asks first.
    std::call_once(quiet, [] { av_log_set_level(AV_LOG_ERROR); });
    return avcodec_find_encoder_by_name("libx264");
}

int OpenEncoder(AVCodecContext* codec, const AVCodec* encoder, long long bitRate, int threads)
{
    codec->bit_rate = bitRate;
    codec->thread_count = std::max(1, threads);
    AVDictionary* options = nullptr;
    if (encoder->id == AV_CODEC_ID_H264) {
        // H.264 caps the rate at the bit rate with a one-second buffer (clamped to int), uses the
        // baseline profile, and takes the fastest low-latency preset.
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

int OpenFfmpegEncoder(
    const QString& path, const VideoEncoderSettings& settings, std::unique_ptr<IVideoFileEncoder>& encoder)
{
    encoder.reset();
    // `path` is the name written to; settings.mp4 picks MP4 or MPEG-TS. Early returns drop `e`,
    // whose destructor frees whatever was made.
    auto e = std::make_unique<FfmpegFileEncoder>();
    FfmpegFileEncoder& m = *e;
    const QByteArray part = QFile::encodeName(path);
    if (avformat_alloc_output_context2(&m.format, nullptr, settings.mp4 ? "mp4" : "mpegts", part.constData()) < 0)
        return SVC_ERR_NOT_SUPPORTED;
    const AVCodec* codec = H264Encoder();
    if (!codec && !settings.mp4) // an MP4 file is H.264 or nothing: players expect it
        codec = avcodec_find_encoder(AV_CODEC_ID_MPEG2VIDEO);
    if (!codec)
        return SVC_ERR_NOT_SUPPORTED;
    m.codec = avcodec_alloc_context3(codec);
    m.frame = av_frame_alloc();
    m.packet = av_packet_alloc();
    if (!m.codec || !m.frame || !m.packet)
        return SVC_ERR_NO_MEMORY;
    // Sizes are rounded down to even, as 4:2:0 chroma needs.
    m.codec->width = settings.width & ~1;
    m.codec->height = settings.height & ~1;
    m.codec->pix_fmt = AV_PIX_FMT_YUV420P;
    // With a time base of 1/fps a pts counts frames. gop_size puts a key frame at least every two
    // seconds (50 frames at 25 fps).
    m.codec->time_base = AVRational { 1, settings.fps };
    m.codec->framerate = AVRational { settings.fps, 1 };
    m.codec->gop_size = 2 * settings.fps;
    m.codec->max_b_frames = 0;
    // Containers that keep codec headers apart, such as MP4, get them as extradata instead of
    // inside the stream.
    if (m.format->oformat->flags & AVFMT_GLOBALHEADER)
        m.codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    if (OpenEncoder(m.codec, codec, settings.bitRate, settings.threads) < 0)
        return SVC_ERR_NOT_SUPPORTED;
    m.stream = avformat_new_stream(m.format, nullptr);
    if (!m.stream || avcodec_parameters_from_context(m.stream->codecpar, m.codec) < 0)
        return SVC_ERR_NOT_SUPPORTED;
    m.stream->time_base = m.codec->time_base;
    m.stream->avg_frame_rate = m.codec->framerate;
    m.frame->format = AV_PIX_FMT_YUV420P;
    m.frame->width = m.codec->width;
    m.frame->height = m.codec->height;
    if (av_frame_get_buffer(m.frame, 0) < 0)
        return SVC_ERR_NO_MEMORY;
    if (QFile::exists(path)) // someone's file: never written over
        return SVC_ERR_IO;
    if (avio_open(&m.format->pb, part.constData(), AVIO_FLAG_WRITE) < 0)
        return SVC_ERR_IO;
    // If the header cannot be written, the file just opened is closed and removed.
    if (avformat_write_header(m.format, nullptr) < 0 || m.format->pb->error < 0) {
        m.Free();
        QFile::remove(path);
        return SVC_ERR_IO;
    }
    encoder = std::move(e);
    return 0;
}

} // namespace sim
