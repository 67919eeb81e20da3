#pragma once
// Texts of OSD content slots: UTF-8, zero-terminated, at most 67 bytes, cut
// where a character begins so that the camera never gets half a character.

#include <QByteArray>
#include <QString>

#include "records_osd.h"

namespace osdtext {

// The first bytes of the text's UTF-8, at most `maxBytes`, ending between characters.
QByteArray Utf8Prefix(const QString& text, int maxBytes);
// The slot's text (up to its zero).
QString FromSlot(const tagOsdSlot& slot);
// Writes the text into the slot, zero-filled after it.
void ToSlot(const QString& text, tagOsdSlot& slot);

} // namespace osdtext
