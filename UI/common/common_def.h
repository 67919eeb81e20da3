#pragma once
// Read-only constants shared by the whole client: characters refused in file
// names, the labels of the playback speed scales and the theme colours.

#include <QColor>
#include <QString>

#include <string>

// Backslash, slash, colon, asterisk, question mark, double quote, less-than, greater-than, bar.
extern const std::string INVALID_FILE_NAME_CHARS;

// Labels of the full speed scale, slider positions 0 to 11.
constexpr int PLAY_SPEED_COUNT = 12;
extern const QString PLAY_SPEED_TEXTS[PLAY_SPEED_COUNT];

// Labels of the forward-only speed scale, slider positions 0 to 4.
constexpr int FORWARD_SPEED_COUNT = 5;
extern const QString FORWARD_SPEED_TEXTS[FORWARD_SPEED_COUNT];

// Colour number n (1 to 109) is THEME_COLORS[n - 1]. All are opaque but
// number 60, which is fully transparent black.
constexpr int THEME_COLOR_COUNT = 109;
extern const QColor THEME_COLORS[THEME_COLOR_COUNT];
