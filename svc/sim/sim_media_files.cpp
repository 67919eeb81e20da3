// Video files the operator keeps and plays: the stand-in's side. The codecs
// live in the media module, loaded with the first file read or written.
#include "sim_media.h"

#include <algorithm>
#include <atomic>

#include <QFile>

#include "common_util.h"
#include "service_manager.h"
#include "sim_frames.h"
#include "sim_media_module.h"
#include "sim_modules.h"
#include "svc_codes.h"

namespace sim {
namespace {

constexpr int kDecodedMaxWidth = 960; // panes never need more; larger files are scaled down

// Set by FailNextMediaWrite and cleared by the first TakeMediaWriteFault.
std::atomic<bool> g_writeFault { false };

// Null when the module cannot be loaded; said once in the log.
const MediaModule* LoadedMediaModule()
{
    // Resolved once, on first use, by a function-local static. A null result is kept as well, so a
    // module that failed to load is not tried again.
    static const MediaModule* const module = [] {
        const auto entry = reinterpret_cast<MediaModuleFn>(ResolveModuleEntry(kMediaModule, kMediaModuleEntry));
        return entry ? entry() : nullptr;
    }();
    return module;
}

} // namespace

void FailNextMediaWrite()
{
    g_writeFault = true;
}

bool TakeMediaWriteFault()
{
    // exchange lets exactly one taker see a fault, even with writers on several threads.
    return g_writeFault.exchange(false);
}

QString SafeFileName(const std::string& name, const char* fallback)
{
    QString out = QString::fromStdString(name);
    // Each path separator, reserved character or control character becomes '_': "cam:1/a" gives
    // "cam_1_a".
    for (QChar& c : out) {
        if (QStringLiteral("/\\:*?\"<>|").contains(c) || c.unicode() < 0x20)
            c = QLatin1Char('_');
    }
    // An empty or hidden name gets the fallback in front: "" gives the fallback alone, ".x" gives
    // the fallback followed by ".x".
    if (out.isEmpty() || out.startsWith(QLatin1Char('.')))
        out.prepend(QLatin1String(fallback));
    return out;
}

FileDecoder::FileDecoder() = default;

FileDecoder::~FileDecoder() = default;

int FileDecoder::Open(const QString& path, std::shared_ptr<FileDecoder>& decoder)
{
    // Checks run in order: the file, the module, the decoder, then a first picture; `decoder` is
    // set only when all of them pass.
    decoder.reset();
    if (!QFile::exists(path))
        return SVC_ERR_NOT_FOUND;
    const MediaModule* module = LoadedMediaModule();
    if (!module)
        return SVC_ERR_NOT_SUPPORTED;
    std::shared_ptr<FileDecoder> d(new FileDecoder);
    if (const int rc = module->openDecoder(path, kDecodedMaxWidth, d->m_codec))
        return rc;
    d->m_width = d->m_codec->Width();
    d->m_height = d->m_codec->Height();
    d->m_bitRate = d->m_codec->BitRate();
    // A file without a single decodable picture is no video.
    if (!d->FrameAt(0))
        return SVC_ERR_NOT_SUPPORTED;
    // At least 1 ms, even when the file states no duration.
    d->m_durationMs = std::max(d->m_codec->DurationMs(), 1LL);
    decoder = d;
    return 0;
}

std::shared_ptr<const VideoFrame> FileDecoder::FrameAt(long long ms)
{
    // The decoder keeps its read-ahead state between calls, so calls from several threads take
    // turns.
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_codec->FrameAt(ms);
}

VideoFileWriter::VideoFileWriter() = default;

VideoFileWriter::~VideoFileWriter()
{
    // Removes an unfinished file's part; after Finish there is nothing left to do.
    Abort();
}

// Example: 960x540 gives 1036800; 16x16 gives 512, which is raised to 64000.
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
    const QString partPath = options.partPath.isEmpty() ? path + QStringLiteral(".part") : options.partPath;
    // The part name must differ from the final one, because Finish renames the one onto the other.
    if (width < 16 || height < 16 || path.isEmpty() || partPath == path || options.bitRate < 0)
        return SVC_ERR_INVALID_ARG;
    const MediaModule* module = LoadedMediaModule();
    if (!module)
        return SVC_ERR_NOT_SUPPORTED;
    std::unique_ptr<VideoFileWriter> w(new VideoFileWriter);
    w->m_path = path;
    w->m_partPath = partPath;
    // Counted in 25 fps steps: 200 ms gives 5, and anything under 40 ms gives 0 (no repeats).
    w->m_repeatUpTo = std::max(0, options.repeatUpToMs) * kFps / 1000;
    VideoEncoderSettings settings;
    settings.width = width & ~1;
    settings.height = height & ~1;
    settings.fps = kFps;
    // The container follows the final name: ".mp4" in any case gives MP4, anything else MPEG-TS.
    settings.mp4 = path.endsWith(QLatin1String(".mp4"), Qt::CaseInsensitive);
    settings.bitRate = options.bitRate > 0 ? options.bitRate : UsualBitRate(settings.width, settings.height);
    settings.threads = options.threads;
    if (const int rc = module->createEncoder(partPath, settings, w->m_codec))
        return rc;
    writer = std::move(w);
    return 0;
}

int VideoFileWriter::Write(const VideoFrame& in, long long ms)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_codec)
        return SVC_ERR_IO;
    // The time's 40 ms step: 1000 ms is step 25, 39 ms is step 0, and negative times count as 0.
    const long long pts = std::max(0LL, ms) * kFps / 1000;
    // A step already written is skipped without error, and before the write fault is taken.
    if (pts <= m_lastPts)
        return 0;
    if (TakeMediaWriteFault() || in.width < 2 || in.height < 2)
        return SVC_ERR_IO;
    // A late picture: the one before stands in for the steps it missed.
    if (m_lastPts >= 0 && pts - m_lastPts - 1 <= m_repeatUpTo) {
        // Example: last step 20, new step 25 and m_repeatUpTo 5: the 4 missing steps fit, so steps
        // 21 to 24 repeat the last picture. With m_repeatUpTo 3 they stay a gap.
        for (long long missing = m_lastPts + 1; missing < pts; ++missing) {
            // Each repeated step counts as written before it is sent.
            m_lastPts = missing;
            if (const int rc = m_codec->Repeat(missing))
                return rc;
        }
    }
    m_lastPts = pts;
    return m_codec->Write(in, pts);
}

int VideoFileWriter::Finish()
{
    return Finish(m_path);
}

int VideoFileWriter::Finish(const QString& path)
{
    // Takes the name even when finishing fails, so Path shows the one asked for.
    std::lock_guard<std::mutex> lock(m_mutex);
    m_path = path;
    if (!m_codec)
        return SVC_ERR_IO;
    int result = m_codec->Finish();
    // The encoder is gone whatever the result, so a second Finish gives SVC_ERR_IO.
    m_codec.reset();
    if (result == 0) {
        // A file that took the name meanwhile stays; the recording takes the next free one.
        QString target = m_path;
        if (QFile::exists(target)) {
            // The extension runs from the last dot; CCommonUtil::GenSameFileName gets the stem and
            // the extension separately, and the extension is appended to what it returns.
            const int dot = target.lastIndexOf(QLatin1Char('.'));
            const std::string ext = target.mid(dot).toStdString();
            target = QString::fromStdString(CCommonUtil::GenSameFileName(target.left(dot).toStdString(), ext) + ext);
        }
        if (QFile::rename(m_partPath, target))
            m_path = target;
        else
            result = SVC_ERR_IO;
    }
    // On any failure the part file is removed.
    if (result != 0)
        QFile::remove(m_partPath);
    return result;
}

void VideoFileWriter::Abort()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Nothing to do after Finish or an earlier Abort.
    if (!m_codec)
        return;
    m_codec.reset();
    QFile::remove(m_partPath);
}

} // namespace sim
