/*
 * Turns encoding capabilities into values the encoding tab shows: NameResolution names a reported
 * size, FrameRates lists the rates up to a maximum, and DefaultBitRate proposes a bit rate for a
 * "W*H" resolution string. Each scaling step of the bit rate is rounded up by AlignBitRate, so
 * every proposal is a multiple of 128.
 */
#include "camcfg/encode_rules.h"

#include <utility>

#include "records_camcfg.h"

namespace encode_rules {

ResolutionItem NameResolution(unsigned int width, unsigned int height)
{
    static const struct {
        unsigned long long pixels;
        const char* text;
        const char* data;
    } kNames[] = {
        { 101376, "CIF", "352*288" },
        { 202752, "2CIF", "704*288" },
        { 414720, "D1", "720*576" },
        { 921600, "720P", "1280*720" },
        { 1228800, "960P", "1280*960" },
        { 1310720, "SXGA", "1280*1024" },
        { 1920000, "UXGA", "1600*1200" },
        { 2073600, "1080P", "1920*1080" },
        { 3194880, "3MP", "2048*1560" },
        { 5308416, "5MP", "2592*2048" },
        { 8294400, "8MP", "3840*2160" },
    };
    // Names match on pixel count, so 1080 by 1920 is named 1080P with data "1920*1080". The
    // product is taken in 64 bits so it cannot overflow, and an unknown size uses "W*H" as both
    // text and data.
    const unsigned long long pixels = static_cast<unsigned long long>(width) * height;
    for (const auto& n : kNames)
        if (n.pixels == pixels)
            return { QString::fromLatin1(n.text), QString::fromLatin1(n.data) };
    const QString own = QStringLiteral("%1*%2").arg(width).arg(height);
    return { own, own };
}

QList<int> FrameRates(int maxRate)
{
    QList<int> rates;
    // For example, maxRate 25 gives the ten values from 1 to 25, and a maxRate below 1 gives an
    // empty list.
    for (int r : { 1, 3, 5, 6, 8, 10, 12, 15, 20, 25, 30, 50, 60 })
        if (r <= maxRate)
            rates.append(r);
    return rates;
}

unsigned int AlignBitRate(unsigned int rate)
{
    // For example, 1 becomes 128, 128 stays 128, 129 becomes 256 and 0 stays 0.
    return (rate + 127) / 128 * 128;
}

unsigned int DefaultBitRate(const QString& resolution, unsigned int current, int format, int frameRate, int tandro)
{
    static const std::pair<const char*, unsigned int> kBase[] = {
        { "3840*2160", 8192 },
        { "2592*2048", 6144 },
        { "2048*1536", 5120 },
        { "1920*1080", 4096 },
        { "1600*1200", 4096 },
        { "1280*1024", 2048 },
        { "1280*960", 2048 },
        { "1280*720", 2048 },
        { "720*576", 1024 },
        { "704*288", 1024 },
        { "352*288", 128 },
    };
    // A resolution outside the table keeps `current` as its base.
    unsigned int value = current;
    for (const auto& b : kBase)
        if (resolution == QLatin1String(b.first))
            value = b.second;
    auto scale = [](unsigned int v, double factor) { return static_cast<unsigned int>(v * factor); };
    // Rates up to 19 halve the base, 31 to 60 raise it by half, and 20 to 30 or above 60 leave it
    // unchanged; scale truncates. For example, "1920*1080" at 25 fps with basic smart encoding and
    // H.265 gives 4096, then 4096 after alignment, 3072 after the 0.75 cut and 1536 after halving.
    if (frameRate <= 19)
        value = scale(value, 0.5);
    else if (frameRate >= 31 && frameRate <= 60)
        value = scale(value, 1.5);
    value = AlignBitRate(value);
    // Advanced smart encoding always halves, while basic skips its 0.75 cut for "3840*2160" and
    // "4000*3000".
    if (tandro == ENCODE_TANDRO_ADVANCED)
        value = scale(value, 0.5);
    else if (tandro == ENCODE_TANDRO_BASIC && resolution != QLatin1String("3840*2160")
        && resolution != QLatin1String("4000*3000"))
        value = scale(value, 0.75);
    value = AlignBitRate(value);
    if (format == ENCODE_FORMAT_H265)
        value = scale(value, 0.5);
    return AlignBitRate(value);
}

} // namespace encode_rules
