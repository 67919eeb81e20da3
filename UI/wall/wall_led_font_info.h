#pragma once
// The font settings of one LED area, as the device keeps them beside the
// record: the nine words from the font code to the scrolling speed.

#include "records_wall.h"

class CVideoWallFontInfo {
public:
    int font = 0; // 0 "宋体", 1 "黑体", 2 "楷体", 3 "Arial"
    int fontSize = LED_FONT_3X; // LED_FONT_SIZE_E; LED_FONT_AUTO takes autoSize
    int autoSize = LED_FONT_1X;
    unsigned int fontColor = 0xFF0000;
    int fontSpacing = 1; // 1-5
    int alignH = 1; // 0 left, 1 centre, 2 right
    int alignV = 1; // 0 top, 1 centre, 2 bottom
    int moveMode = 0;
    int moveSpeed = 1; // 1-10

    CVideoWallFontInfo() = default;
    explicit CVideoWallFontInfo(const CVideoWallLEDBean& led)
        : font(led.font)
        , fontSize(led.fontSize)
        , autoSize(led.autoSize)
        , fontColor(led.fontColor)
        , fontSpacing(led.fontSpacing)
        , alignH(led.alignH)
        , alignV(led.alignV)
        , moveMode(led.moveMode)
        , moveSpeed(led.moveSpeed)
    {
    }

    // The size code whose pixels the text is drawn in.
    int DrawnSizeCode() const { return fontSize == LED_FONT_AUTO ? autoSize : fontSize; }
};
