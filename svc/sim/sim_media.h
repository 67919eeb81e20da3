#pragma once
// Files the stand-in writes and reads for the operator: picture remarks,
// MPEG-TS recordings (FFmpeg), local video files.

#include <QByteArray>
#include <QString>

namespace sim {

// Puts `text` as the JPEG file's comment (replacing an earlier one), written
// through a temporary file so that a failure leaves the picture as it was.
// 0, SVC_ERR_NOT_FOUND (no file), SVC_ERR_NOT_SUPPORTED (not a JPEG file),
// SVC_ERR_INVALID_ARG (text longer than a comment holds), SVC_ERR_IO.
int WriteJpegComment(const QString& path, const QByteArray& text);
// The comment of a JPEG file; empty when it has none or is no JPEG file.
QByteArray ReadJpegComment(const QString& path);

} // namespace sim
