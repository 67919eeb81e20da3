#pragma once
// The OSD areas of preview windows (AvSetOSDAreaRect): the address of each
// window's eight areas, kept until the window stops. The array belongs to the
// window's widget and is read and sized only on the application's thread,
// while that widget paints.

#include "records_osd.h"
#include "svc_types.h"

class QPainter;

namespace sim {

void SetPreviewAreas(N_HWND hwnd, COSDArea (*areas)[OSD_PREVIEW_AREAS]);
void ForgetPreviewAreas(N_HWND hwnd);
void ForgetAllPreviewAreas();
// Draws the window's shown areas that have a text and gives their rectangles
// the size drawn; nothing for a window without areas.
void PaintPreviewAreas(N_HWND hwnd, QPainter& painter);

} // namespace sim
