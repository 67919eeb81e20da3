#pragma once
// The sequence list of the view and wall pages; what exists of it here is
// the naming of streams that other windows borrow.

#include <QString>

class PatrolList {
public:
    // The translated name of a stream: 0 "Main", 1 "Sub", 2 "Third",
    // 255 "Auto"; empty for any other value. Returned by value, so callers
    // on any thread keep their own text.
    static QString GetStreamName(int stream);
};
