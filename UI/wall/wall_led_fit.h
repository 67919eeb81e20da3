#pragma once
// Sizes of LED text: the pixel height the decoder draws for a size code, and
// the largest size at which a number of lines fits a length.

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
