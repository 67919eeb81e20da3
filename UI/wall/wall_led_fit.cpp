/*
 * Maps LED size codes to pixel heights, and picks the size code whose height fits the space each
 * line gets.
 */
#include "wall/wall_led_fit.h"

#include "service_manager.h"

int GetLedFontPixels(int sizeCode)
{
    static const int kPixels[] = { 48, 64, 96, 128, 192, 256, 512 };
    // The unsigned cast sends negative codes to the fallback too.
    if (static_cast<unsigned>(sizeCode) < 7u)
        return kPixels[sizeCode];
    ORVANE_LOG(3, "Invalid led font size [%d]", sizeCode);
    return 96;
}

LedFontFit CalcAutoFontSize(int length, int count, int margin, int spacing)
{
    if (count <= 0)
        count = 1;
    // Example: length 400, two lines, margin 10 and spacing 20 leave 360 pixels, 180 per line,
    // which falls in the 128 to 191 band.
    const int available = length - 2 * margin - (count - 1) * spacing;
    const int perItem = available / count;
    LedFontFit fit;
    if (perItem < 64)
        fit.sizeCode = LED_FONT_1X;
    else if (perItem < 96)
        fit.sizeCode = LED_FONT_2X;
    else if (perItem < 128)
        fit.sizeCode = LED_FONT_3X;
    else if (perItem < 192)
        fit.sizeCode = LED_FONT_4X;
    else if (perItem < 256)
        fit.sizeCode = LED_FONT_5X;
    else if (perItem < 512)
        fit.sizeCode = LED_FONT_6X;
    else
        fit.sizeCode = LED_FONT_7X;
    // The leftover is what remains after the chosen code's height is taken once per line; overflow
    // is its negation.
    fit.leftover = available - count * GetLedFontPixels(fit.sizeCode);
    fit.overflow = -fit.leftover;
    return fit;
}

QString LedHexColor(unsigned int rgb)
{
    // Bits above the lowest 24 are dropped, and short values are zero-padded: 0xFF becomes
    // #0000ff.
    return QStringLiteral("#%1").arg(rgb & 0xFFFFFF, 6, 16, QLatin1Char('0'));
}

QString LedDisplayText(const std::string& content)
{
    return QString::fromStdString(content).replace(QLatin1Char('\r'), QLatin1Char('\n'));
}
