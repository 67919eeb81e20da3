#pragma once
// The encoding tab's arithmetic, apart from its widgets: resolution names,
// the frame rates a stream offers and the bit rate proposed for a stream.

#include <QList>
#include <QString>

namespace encode_rules {

// The item of a capability resolution: its name ("1080P") and its data
// ("1920*1080"), whatever the order of width and height.
struct ResolutionItem {
    QString text;
    QString data;
};
ResolutionItem NameResolution(unsigned int width, unsigned int height);

// 1, 3, 5 ... 60 up to and with `maxRate`.
QList<int> FrameRates(int maxRate);

// Raised to the next multiple of 128.
unsigned int AlignBitRate(unsigned int rate);

// The proposed bit rate: the resolution's base (or `current` for a
// resolution outside the table), scaled by frame rate, smart encoding and
// compression, each step raised to a multiple of 128.
unsigned int DefaultBitRate(const QString& resolution, unsigned int current, int format, int frameRate, int tandro);

} // namespace encode_rules
