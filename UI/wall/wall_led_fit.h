#pragma once
// Sizes of LED text: the pixel height the decoder draws for a size code, and
// the largest size at which a number of lines fits a length; colours and text
// as the LED widgets show them.

#include <QString>

#include <string>

#include "records_wall.h"

// 48, 64, 96, 128, 192, 256, 512 for codes 0-6; 96 (logged) for any other.
int GetLedFontPixels(int sizeCode);

struct LedFontFit {
    int sizeCode = 0;
    int overflow = 0; // pixels still missing; negative when some are left
    int leftover = 0;
};

// Lines of text in `length` pixels with `margin` at both ends and `spacing` between lines.
LedFontFit CalcAutoFontSize(int length, int count, int margin, int spacing);

// A 0xRRGGBB colour as a style sheet writes it: "#" and six lower-case digits.
QString LedHexColor(unsigned int rgb);

// The stored text (lines ended by carriage returns) as it is shown.
QString LedDisplayText(const std::string& content);
