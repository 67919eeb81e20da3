/*
 * Defines the constants the header declares: the refused file-name characters, the two playback
 * speed label scales, and the theme colour table built from 0xRRGGBB values.
 */
#include "common_def.h"

namespace {
// Constant-initialised, so the colours are usable from any static initialiser.
constexpr QColor Rgb(unsigned rgb)
{
    // Splits a 0xRRGGBB value into its three bytes, leaving alpha at the opaque default; for
    // example, 0x339CFF gives red 51, green 156 and blue 255.
    return QColor(int((rgb >> 16) & 0xFF), int((rgb >> 8) & 0xFF), int(rgb & 0xFF));
}
} // namespace

// Nine characters, in the order the header lists them.
const std::string INVALID_FILE_NAME_CHARS = "\\/:*?\"<>|";

// clang-format off
const QString PLAY_SPEED_TEXTS[PLAY_SPEED_COUNT] = {
    QStringLiteral("-16"), QStringLiteral("-8"), QStringLiteral("-4"), QStringLiteral("-2"),
    QStringLiteral("-1"),  QStringLiteral("1/4"), QStringLiteral("1/2"), QStringLiteral("1"),
    QStringLiteral("2"),   QStringLiteral("4"),  QStringLiteral("8"),  QStringLiteral("16"),
};

// Each step doubles the label, from 1 at position 0 to 16 at position 4; these are the same texts
// as positions 7 to 11 of the full scale.
const QString FORWARD_SPEED_TEXTS[FORWARD_SPEED_COUNT] = {
    QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("4"), QStringLiteral("8"), QStringLiteral("16"),
};

// The trailing numbers give the colour numbers of each line's entries, counted from 1. Entries
// stay separate even where values repeat, as numbers 5 and 15 both do with 0x339CFF, so editing
// one number changes no other. Number 60 alone is built with QColor directly, to give it alpha 0.
const QColor THEME_COLORS[THEME_COLOR_COUNT] = {
    Rgb(0x344257), Rgb(0x4F6381), Rgb(0x5A7091), Rgb(0x404D61), Rgb(0x339CFF),  // 1-5
    Rgb(0x4CAFFF), Rgb(0x252F3F), Rgb(0xFFFFFF), Rgb(0x939FB1), Rgb(0xC8C8C8),  // 6-10
    Rgb(0xFFFFFF), Rgb(0xFFB94B), Rgb(0x192433), Rgb(0xC33333), Rgb(0x339CFF),  // 11-15
    Rgb(0x646464), Rgb(0x1B2738), Rgb(0x000000), Rgb(0x000000), Rgb(0x374457),  // 16-20
    Rgb(0x000000), Rgb(0x6F7B8C), Rgb(0xFFFFFF), Rgb(0xFFFFFF), Rgb(0x233F62),  // 21-25
    Rgb(0x000000), Rgb(0x000000), Rgb(0x5E6A7A), Rgb(0x5E6A7A), Rgb(0x263040),  // 26-30
    Rgb(0xFFD493), Rgb(0x000000), Rgb(0xFFD493), Rgb(0x7A5AE0), Rgb(0x4D97E4),  // 31-35
    Rgb(0x4D97E4), Rgb(0x263040), Rgb(0xC33333), Rgb(0xCC5050), Rgb(0x8BD86D),  // 36-40
    Rgb(0xFFB94B), Rgb(0xC0C0C0), Rgb(0xFF6600), Rgb(0x0A7EA2), Rgb(0x263040),  // 41-45
    Rgb(0x0F1721), Rgb(0x152132), Rgb(0x080808), Rgb(0x0C0C0C), Rgb(0x1C1C1C),  // 46-50
    Rgb(0xFFFFFF), Rgb(0xFF0000), Rgb(0xF7FF57), Rgb(0xC0C0C0), Rgb(0x344257),  // 51-55
    Rgb(0x7EC036), Rgb(0xFFB94B), Rgb(0xFFFFFF), Rgb(0x939FB1), QColor(0, 0, 0, 0),  // 56-60
    Rgb(0x438DE0), Rgb(0x344257), Rgb(0x344257), Rgb(0x263040), Rgb(0x3597E8),  // 61-65
    Rgb(0x81A2C9), Rgb(0x81A2C9), Rgb(0x293A4C), Rgb(0x0F1721), Rgb(0x0F1721),  // 66-70
    Rgb(0x293A4C), Rgb(0x282828), Rgb(0x93A0B1), Rgb(0xEEEEEE), Rgb(0xFF0000),  // 71-75
    Rgb(0x3366CC), Rgb(0xFF0000), Rgb(0x00FF00), Rgb(0xE1E1E1), Rgb(0x0000FF),  // 76-80
    Rgb(0x000000), Rgb(0xB6D9E9), Rgb(0xD4EAF4), Rgb(0xF4F5F7), Rgb(0xD5D9DC),  // 81-85
    Rgb(0x000000), Rgb(0xDCE1E4), Rgb(0x3F4447), Rgb(0xB2B6B9), Rgb(0xFFFFFF),  // 86-90
    Rgb(0xC9E2FE), Rgb(0x999999), Rgb(0x4D5766), Rgb(0xFFFFFF), Rgb(0x152132),  // 91-95
    Rgb(0x8AC9E5), Rgb(0xB6D9E9), Rgb(0xD4EAF4), Rgb(0xFFFFFF), Rgb(0xB6BABD),  // 96-100
    Rgb(0x282828), Rgb(0x192433), Rgb(0x0EF409), Rgb(0x0EF409), Rgb(0xFFFFFF),  // 101-105
    Rgb(0x0F1721), Rgb(0x263040), Rgb(0x3E3E3E), Rgb(0xFF0000),  // 106-109
};
// clang-format on
