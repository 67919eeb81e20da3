#pragma once
// The theme colours of the people-counting charts.

#include <QColor>

#include "common/common_def.h"

namespace passengercolor {

inline QColor ChartBackground() { return THEME_COLORS[64 - 1]; } // #263040
inline QColor PlotArea() { return THEME_COLORS[55 - 1]; } // #344257
inline QColor Entered() { return THEME_COLORS[56 - 1]; } // #7ec036
inline QColor Left() { return THEME_COLORS[57 - 1]; } // #ffb94b
inline QColor Highlight() { return THEME_COLORS[58 - 1]; } // #ffffff
inline QColor Axis() { return THEME_COLORS[59 - 1]; } // #939fb1
inline QColor Transparent() { return THEME_COLORS[60 - 1]; }
inline QColor Inside() { return THEME_COLORS[61 - 1]; } // #438de0

} // namespace passengercolor
