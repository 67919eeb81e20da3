/*
 * Converts between QString and an OSD slot's fixed char buffer. UTF-8 is cut only at a character
 * start and one byte is kept for the terminating zero, so the buffer never ends in part of a
 * character.
 */
#include "camcfg/osd_text.h"

#include <cstring>

namespace osdtext {

QByteArray Utf8Prefix(const QString& text, int maxBytes)
{
    QByteArray bytes = text.toUtf8();
    if (maxBytes < 0)
        maxBytes = 0;
    if (bytes.size() <= maxBytes)
        return bytes;
    int n = maxBytes;
    // Back to the first byte of the character that would be cut.
    while (n > 0 && (static_cast<unsigned char>(bytes.at(n)) & 0xC0) == 0x80)
        --n;
    bytes.truncate(n);
    return bytes;
}

QString FromSlot(const tagOsdSlot& slot)
{
    // strnlen stops at the buffer's end when the slot holds no zero.
    return QString::fromUtf8(slot.text, static_cast<int>(strnlen(slot.text, sizeof(slot.text))));
}

void ToSlot(const QString& text, tagOsdSlot& slot)
{
    const QByteArray bytes = Utf8Prefix(text, OSD_TEXT_BYTES - 1);
    std::memset(slot.text, 0, sizeof(slot.text));
    std::memcpy(slot.text, bytes.constData(), static_cast<size_t>(bytes.size()));
}

} // namespace osdtext
