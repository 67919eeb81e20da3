#pragma once
// Pictures of stored face records as the record pages and panels show them:
// decoded bytes, the face box in a picture, the face cut out of the scene,
// and the load-failure picture where nothing decodes. The QImage ones may be
// made off the window thread.

#include <QImage>
#include <QPixmap>
#include <QRect>

#include "records_face.h"

class QPaintDevice;

namespace facerecpic {

// The picture of the bytes, or a null one.
QImage DecodeImage(const QByteArray& bytes);
QPixmap Decode(const QByteArray& bytes);
// The picture shown where none decodes.
QImage LoadFailedImage();
QPixmap LoadFailed();
// The face box of the record in a picture of that size (edges in
// ten-thousandths, unsigned 32-bit arithmetic as the library writes them).
QRect FaceBox(const CFaceAlarmLogInfo& record, int width, int height);
// The face: its own picture, else cut out of the scene, else the load-failure picture.
QImage FaceOf(const CFaceAlarmLogInfo& record);
// The scene stretched to the size with the face box in red, or the
// load-failure picture at its own size when the scene does not decode.
QPixmap FramedScene(const CFaceAlarmLogInfo& record, int width, int height);
// Draws a box outline with the red pen of face boxes.
void DrawFaceBox(QPaintDevice& picture, const QRect& box);
// The grey 2-pixel border of record pictures around (0, 0, width, height).
void DrawBorder(QPaintDevice& picture, int width, int height);

} // namespace facerecpic
