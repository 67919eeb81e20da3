// On-screen display of camera channels: defaults by kind, what a write may
// change, what the pictures draw of it, and how it is kept with the site.
#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <memory>

#include <QJsonArray>

#include "sim_camcfg.h"
#include "site_data.h"
#include "svc_codes.h"

namespace sim {
namespace {

// Copies the values in order into the fixed array and returns how many it stored; values past N
// are dropped without notice, so a list of 9 into an array of 8 stores and reports 8.
template <typename T, size_t N>
uint32_t SetList(T (&out)[N], std::initializer_list<int> values)
{
    uint32_t n = 0;
    for (int v : values)
        if (n < N)
            out[n++] = v;
    return n;
}

// Searches only the first min(count, max) entries, so a count larger than the array cannot read
// past its end.
bool Listed(const int32_t* list, uint32_t count, uint32_t max, int value)
{
    const uint32_t n = std::min(count, max);
    return std::find(list, list + n, value) != list + n;
}

// Cuts at OSD_TEXT_BYTES - 1 to leave room for the terminator and zero-fills the rest. With a
// 2-byte limit, "aé" (0x61 0xC3 0xA9) gives n = 2, text[2] is a continuation byte, so n steps back
// to 1 and only "a" is copied.
void SetText(tagOsdSlot& slot, const std::string& text)
{
    // Cut at a character boundary: the camera takes UTF-8 only.
    size_t n = std::min<size_t>(text.size(), OSD_TEXT_BYTES - 1);
    while (n > 0 && n < text.size() && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80)
        --n;
    std::memset(slot.text, 0, sizeof(slot.text));
    std::memcpy(slot.text, text.data(), n);
}

// Sets the position and slot count only; whether the area is shown is left as it was.
void Place(tagOsdArea& area, int x, int y, uint32_t slotCount)
{
    area.x = x;
    area.y = y;
    area.slotCount = slotCount;
}

// Devices of any other type get a cleared capability, content and style, so their capability's
// supported stays 0 and both setters refuse them with SVC_ERR_NOT_SUPPORTED.
bool HasOsd(const SimDevice& dev)
{
    return IsCameraType(dev.bean.type) || IsRecorderType(dev.bean.type);
}

// Recorder channels 1 to 8 count people among their first eight contents;
// the others list it ninth, so it is no fixed area there.
bool CountsPeopleEarly(const SimChannel& chn)
{
    // Decides by the channel number taken from the id, so channel 8 takes the early list and
    // channel 9 the other.
    return CChannelBean::NumberOf(chn.bean.id) <= 8;
}

} // namespace

void DefaultOsdCapability(const SimDevice& dev, const SimChannel& chn, tagOsdCapabilities& cap)
{
    // Cleared first so every field a branch does not set is zero for each kind of device.
    cap.Clear();
    if (!HasOsd(dev))
        return;
    const int type = dev.bean.type;
    cap.supported = 1;
    cap.contentsOffered = 1;
    if (IsRecorderType(type)) {
        cap.fontSizeSettable = 1;
        cap.areaCount = 6;
        cap.rowCount = 8;
        // The two recorder lists differ by channel number; the fixed people-count area in
        // DefaultOsdContent follows the same test.
        cap.contentTypeCount = CountsPeopleEarly(chn)
            ? SetList(cap.contentTypes, { 12, 2, 14, 1, 6, 7, 8, 9, 11 })
            : SetList(cap.contentTypes, { 12, 2, 1, 3, 4, 5, 6, 7, 14 });
        cap.dateFormatCount = SetList(cap.dateFormats, { 0, 1, 100, 101, 106 });
        cap.timeFormatCount = SetList(cap.timeFormats, { 0, 2, 5 });
    } else if (chn.bean.ptz) {
        cap.fontSizeSettable = 1;
        cap.areaCount = OSD_PREVIEW_AREAS;
        cap.rowCount = 8;
        cap.contentTypeCount = SetList(cap.contentTypes, { 1, 2, 12, 16, 17, 6, 4, 7, 3, 5, 8, 9, 11, 13, 15 });
        cap.dateFormatCount = SetList(cap.dateFormats, { 0, 1, 100, 101, 102, 103, 104, 105, 106, 107, 108 });
        cap.timeFormatCount = SetList(cap.timeFormats, { 0, 1, 2, 3, 5, 6 });
    } else {
        // The plate camera offers the style only.
        cap.contentsOffered = dev.bean.category == DEVICE_KIND_PLATE_CAMERA ? 0 : 1;
        cap.areaCount = 4;
        cap.rowCount = 6;
        // Plain cameras add one content type to their list only when the channel has passenger
        // flow.
        if (chn.bean.nPassengerFlow)
            cap.contentTypeCount = SetList(cap.contentTypes, { 1, 2, 12, 14, 16, 17 });
        else
            cap.contentTypeCount = SetList(cap.contentTypes, { 1, 2, 12, 16, 17 });
        cap.dateFormatCount = SetList(cap.dateFormats, { 0, 1, 100, 101 });
        cap.timeFormatCount = SetList(cap.timeFormats, { 0, 2 });
    }
}

void DefaultOsdContent(const SimDevice& dev, const SimChannel& chn, tagOsdContent& content)
{
    content.Clear();
    if (!HasOsd(dev))
        return;
    tagOsdCapabilities cap;
    DefaultOsdCapability(dev, chn, cap);
    // Content takes its area count from the capability, and CheckOsdContent later requires a write
    // to keep exactly this count.
    content.areaCount = cap.areaCount;
    tagOsdArea* a = content.areas;
    if (IsRecorderType(dev.bean.type)) {
        // Fixed areas: the camera name, the time and the people count.
        // Below the picture's own name and PTZ bands.
        Place(a[0], 300, 2400, 1);
        a[0].shown = 1;
        a[0].contents[0].type = OSD_CONTENT_NAME;
        SetText(a[0].contents[0], chn.bean.name);
        Place(a[1], 6200, 2400, 1);
        a[1].shown = 1;
        a[1].contents[0].type = OSD_CONTENT_DATE_TIME;
        const bool people = CountsPeopleEarly(chn);
        // A channel without the early people count gets two empty slots here and no content type.
        Place(a[2], 300, 8600, people ? 1 : 2);
        if (people)
            a[2].contents[0].type = OSD_CONTENT_PEOPLE_COUNTING;
        // Free areas the recorder set up, not shown: a zone text, the preset, the zoom.
        static const int kFree[] = { OSD_CONTENT_CUSTOM, OSD_CONTENT_PRESET, OSD_CONTENT_ZOOM };
        for (uint32_t i = 3; i < content.areaCount; ++i) {
            // The free areas run along one row: area 3 at x 300, area 4 at 3300, area 5 at 6300,
            // with types cycling through kFree.
            Place(a[i], 300 + 3000 * (i - 3), 6800, 2);
            a[i].contents[0].type = kFree[(i - 3) % 3];
        }
        // Area 3 holds the custom type from kFree, so it is the one given a zone text.
        SetText(a[3].contents[0], "Zone A");
        return;
    }
    // Lays every area on a grid of four columns: area 5 lands at x 300 + 2400 = 2700, y 4000 +
    // 2000 = 6000. PTZ channels get 4 slots per area, others 2.
    for (uint32_t i = 0; i < content.areaCount; ++i)
        Place(a[i], 300 + 2400 * (i % 4), 4000 + 2000 * (i / 4), chn.bean.ptz ? 4 : 2);
    // Areas 0 and 1 then move to their own places, keeping the slot count the grid gave them.
    Place(a[0], 300, 2400, a[0].slotCount);
    a[0].shown = 1;
    a[0].contents[0].type = OSD_CONTENT_DATE_TIME;
    a[0].contents[1].type = OSD_CONTENT_CUSTOM;
    SetText(a[0].contents[1], chn.bean.ptz ? "Main gate" : "Site A");
    Place(a[1], 6500, 8000, a[1].slotCount);
    a[1].shown = 1;
    a[1].contents[0].type = OSD_CONTENT_NAME;
}

void DefaultOsdStyle(const SimDevice& dev, const SimChannel& chn, tagOsdContentStyle& style)
{
    style.Clear();
    if (!HasOsd(dev))
        return;
    // Font size 2 for PTZ and recorder channels, 0 for the rest.
    style.fontSize = chn.bean.ptz || IsRecorderType(dev.bean.type) ? 2 : 0;
    // The second area is right-aligned; MakeOsdPicture draws an area to the right when its align
    // value is 1.
    style.align[1] = 1;
    if (dev.bean.faceCaps != 0) {
        // Set on the camera's own web page: formats its capability does not list.
        style.dateFormat = 106;
        // CheckOsdStyle accepts a value equal to the held one even when unlisted, so these formats
        // survive any style write that leaves them as they are.
        style.timeFormat = 4;
    }
}

bool IsTerminatedUtf8(const char* text, int size)
{
    // True only when a terminator lies within size bytes and every sequence before it is
    // well-formed UTF-8.
    const auto* p = reinterpret_cast<const unsigned char*>(text);
    int i = 0;
    while (i < size && p[i] != 0) {
        int follow = 0;
        unsigned int min = 0;
        unsigned int code = p[i];
        if (code < 0x80) {
            ++i;
            continue;
        } else if ((code & 0xE0) == 0xC0) {
            follow = 1;
            min = 0x80;
            code &= 0x1F;
        } else if ((code & 0xF0) == 0xE0) {
            follow = 2;
            min = 0x800;
            code &= 0x0F;
        } else if ((code & 0xF8) == 0xF0) {
            follow = 3;
            min = 0x10000;
            code &= 0x07;
        } else {
            // A stray continuation byte, or a lead byte of five or more bytes, fails at once.
            return false;
        }
        for (int k = 1; k <= follow; ++k) {
            // A sequence may neither run to the end of the buffer nor have a follow byte outside
            // 10xxxxxx.
            if (i + k >= size || (p[i + k] & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (p[i + k] & 0x3F);
        }
        // Rejects overlong forms (0xC0 0x80 decodes to 0, below the minimum 0x80), values above
        // U+10FFFF and UTF-16 surrogates.
        if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += follow + 1;
    }
    // Reaching size without meeting a zero byte means the text has no terminator.
    return i < size;
}

int CheckOsdContent(const tagOsdCapabilities& cap, const tagOsdContent& held, const tagOsdContent& wanted)
{
    // A write may not add or remove areas; the check against OSD_AREAS_MAX keeps the loop inside
    // both arrays.
    if (wanted.areaCount != held.areaCount || held.areaCount > OSD_AREAS_MAX)
        return SVC_ERR_INVALID_ARG;
    for (uint32_t i = 0; i < held.areaCount; ++i) {
        const tagOsdArea& a = wanted.areas[i];
        const tagOsdArea& was = held.areas[i];
        // Nor slots: each area keeps its held slot count.
        if (a.slotCount != was.slotCount || a.slotCount > OSD_SLOTS_MAX)
            return SVC_ERR_INVALID_ARG;
        if (a.x < 0 || a.x > OSD_UNITS_MAX || a.y < 0 || a.y > OSD_UNITS_MAX)
            return SVC_ERR_INVALID_ARG;
        for (uint32_t k = 0; k < a.slotCount; ++k) {
            const int type = a.contents[k].type;
            // A slot's type may be none, its held type, or one the capability lists.
            if (type != OSD_CONTENT_NONE && type != was.contents[k].type
                && !Listed(cap.contentTypes, cap.contentTypeCount, OSD_CONTENT_TYPES_MAX, type))
                return SVC_ERR_INVALID_ARG;
            // Every slot's text, used or not, must be terminated, valid UTF-8.
            if (!IsTerminatedUtf8(a.contents[k].text, OSD_TEXT_BYTES))
                return SVC_ERR_INVALID_ARG;
        }
    }
    return SVC_OK;
}

int CheckOsdStyle(const tagOsdCapabilities& cap, const tagOsdContentStyle& held, const tagOsdContentStyle& wanted)
{
    // A value passes when unchanged or when the capability offers it.
    auto allowed = [](int value, int was, bool offered) { return value == was || offered; };
    // A new font size needs fontSizeSettable and a value in [0, OSD_FONT_SIZES).
    if (!allowed(wanted.fontSize, held.fontSize,
            cap.fontSizeSettable != 0 && wanted.fontSize >= 0 && wanted.fontSize < OSD_FONT_SIZES))
        return SVC_ERR_INVALID_ARG;
    if (!allowed(wanted.dateFormat, held.dateFormat,
            Listed(cap.dateFormats, cap.dateFormatCount, OSD_DATE_FORMATS_MAX, wanted.dateFormat)))
        return SVC_ERR_INVALID_ARG;
    if (!allowed(wanted.timeFormat, held.timeFormat,
            Listed(cap.timeFormats, cap.timeFormatCount, OSD_TIME_FORMATS_MAX, wanted.timeFormat)))
        return SVC_ERR_INVALID_ARG;
    for (int i = 0; i < OSD_ALIGN_AREAS; ++i) {
        // A changed alignment may only be 0 or 1.
        if (!allowed(wanted.align[i], held.align[i], wanted.align[i] == 0 || wanted.align[i] == 1))
            return SVC_ERR_INVALID_ARG;
    }
    return SVC_OK;
}

std::shared_ptr<const OsdPicture> MakeOsdPicture(const tagOsdContent& content, const tagOsdContentStyle& style)
{
    auto picture = std::make_shared<OsdPicture>();
    picture->fontSize = style.fontSize;
    picture->dateFormat = style.dateFormat;
    picture->timeFormat = style.timeFormat;
    // Bounded by OSD_AREAS_MAX so a stored count larger than the array is never followed.
    const uint32_t areas = std::min<uint32_t>(content.areaCount, OSD_AREAS_MAX);
    for (uint32_t i = 0; i < areas; ++i) {
        const tagOsdArea& a = content.areas[i];
        if (!a.shown)
            continue;
        OsdPicture::Area area;
        // Positions outside the unit range are clamped to its edge rather than dropped.
        area.x = std::clamp(a.x, 0, OSD_UNITS_MAX);
        area.y = std::clamp(a.y, 0, OSD_UNITS_MAX);
        // Only areas with an index below OSD_ALIGN_AREAS have an alignment; the rest draw as align
        // 0.
        area.right = i < OSD_ALIGN_AREAS && style.align[i] == 1;
        for (uint32_t k = 0; k < std::min<uint32_t>(a.slotCount, OSD_SLOTS_MAX); ++k) {
            const tagOsdSlot& slot = a.contents[k];
            // Slots of type none or of a type past OSD_CONTENT_LAST draw nothing.
            if (slot.type <= OSD_CONTENT_NONE || slot.type > OSD_CONTENT_LAST)
                continue;
            OsdPicture::Line line;
            line.type = slot.type;
            // strnlen bounds the text to the slot even without a terminator.
            line.text = QString::fromUtf8(slot.text, static_cast<int>(strnlen(slot.text, OSD_TEXT_BYTES)));
            area.lines.push_back(line);
        }
        // An area with no drawable line is left out of the picture.
        if (!area.lines.empty())
            picture->areas.push_back(std::move(area));
    }
    return picture;
}

// ---- SimCamCfg ----

int SimCamCfg::GetOsdCapability(long long chnId, tagOsdCapabilities& cap)
{
    // Capability is never stored: each read derives it from the device and channel.
    return Read(chnId, [&](const SimDevice& dev, const SimChannel& chn, const CamCfgChannel*) {
        DefaultOsdCapability(dev, chn, cap);
    });
}

int SimCamCfg::GetOsdContent(long long chnId, tagOsdContent& content)
{
    // The stored pointer may be null; stored content wins, else the default for the channel's
    // kind.
    return Read(chnId, [&](const SimDevice& dev, const SimChannel& chn, const CamCfgChannel* stored) {
        if (stored && stored->osd)
            content = *stored->osd;
        else
            DefaultOsdContent(dev, chn, content);
    });
}

int SimCamCfg::GetOsdStyle(long long chnId, tagOsdContentStyle& style)
{
    return Read(chnId, [&](const SimDevice& dev, const SimChannel& chn, const CamCfgChannel* stored) {
        if (stored && stored->hasOsdStyle)
            style = stored->osdStyle;
        else
            DefaultOsdStyle(dev, chn, style);
    });
}

namespace {

// The held display of a channel and the capability that bounds a write.
struct HeldOsd {
    tagOsdCapabilities cap;
    tagOsdContent content;
    tagOsdContentStyle style;
};

// Resolves content and style the same way the getters do, so a write is checked against exactly
// what a read returns.
void ReadHeld(const SimDevice& dev, const SimChannel& chn, const CamCfgChannel& stored, HeldOsd& held)
{
    DefaultOsdCapability(dev, chn, held.cap);
    if (stored.osd)
        held.content = *stored.osd;
    else
        DefaultOsdContent(dev, chn, held.content);
    if (stored.hasOsdStyle)
        held.style = stored.osdStyle;
    else
        DefaultOsdStyle(dev, chn, held.style);
}

} // namespace

int SimCamCfg::SetOsdContent(long long chnId, const tagOsdContent& wanted)
{
    auto held = std::make_unique<HeldOsd>();
    const int rc = Change(chnId, [&](const SimDevice& dev, const SimChannel& chn, CamCfgChannel& stored) {
        ReadHeld(dev, chn, stored, *held);
        // Checked against the derived capability, so devices HasOsd rejects are refused before any
        // field is compared.
        if (held->cap.supported != 1)
            return SVC_ERR_NOT_SUPPORTED;
        if (const int rc = CheckOsdContent(held->cap, held->content, wanted))
            return rc;
        for (uint32_t i = 0; i < held->content.areaCount; ++i) {
            tagOsdArea a = wanted.areas[i];
            // The reserved field is always taken from the held area, so a write cannot change it.
            a.reserved = held->content.areas[i].reserved;
            // Slots beyond the area's count are zeroed.
            for (uint32_t k = a.slotCount; k < OSD_SLOTS_MAX; ++k)
                a.contents[k] = tagOsdSlot {};
            for (uint32_t k = 0; k < a.slotCount; ++k) {
                // Nothing after the text's end travels on.
                const size_t n = strnlen(a.contents[k].text, OSD_TEXT_BYTES);
                std::memset(a.contents[k].text + n, 0, OSD_TEXT_BYTES - n);
            }
            held->content.areas[i] = a;
        }
        // A new copy is stored; the held content is also passed to RememberOsd below.
        stored.osd = std::make_shared<tagOsdContent>(held->content);
        return SVC_OK;
    });
    // RememberOsd runs only after Change returned SVC_OK, with the content and style the lambda
    // left in held.
    if (rc == SVC_OK)
        RememberOsd(chnId, held->content, held->style);
    return rc;
}

int SimCamCfg::SetOsdStyle(long long chnId, const tagOsdContentStyle& wanted)
{
    auto held = std::make_unique<HeldOsd>();
    const int rc = Change(chnId, [&](const SimDevice& dev, const SimChannel& chn, CamCfgChannel& stored) {
        ReadHeld(dev, chn, stored, *held);
        if (held->cap.supported != 1)
            return SVC_ERR_NOT_SUPPORTED;
        if (const int rc = CheckOsdStyle(held->cap, held->style, wanted))
            return rc;
        tagOsdContentStyle style = wanted;
        // The three reserved words are always kept from the held style.
        style.reserved0 = held->style.reserved0;
        style.reserved1 = held->style.reserved1;
        style.reserved2 = held->style.reserved2;
        held->style = style;
        stored.hasOsdStyle = true;
        stored.osdStyle = style;
        return SVC_OK;
    });
    if (rc == SVC_OK)
        RememberOsd(chnId, held->content, held->style);
    return rc;
}

// ---- kept with the site ----

QJsonObject OsdContentToJson(const tagOsdContent& content)
{
    QJsonArray areas;
    // Writes only the counted areas and slots, bounded by the array sizes; each count is rebuilt
    // from its array's length when read back.
    for (uint32_t i = 0; i < content.areaCount && i < OSD_AREAS_MAX; ++i) {
        const tagOsdArea& a = content.areas[i];
        QJsonArray contents;
        for (uint32_t k = 0; k < a.slotCount && k < OSD_SLOTS_MAX; ++k) {
            contents.append(QJsonObject { { QStringLiteral("type"), a.contents[k].type },
                { QStringLiteral("text"),
                    QString::fromUtf8(a.contents[k].text, static_cast<int>(strnlen(a.contents[k].text, OSD_TEXT_BYTES))) } });
        }
        areas.append(QJsonObject { { QStringLiteral("shown"), a.shown }, { QStringLiteral("reserved"), a.reserved },
            { QStringLiteral("x"), a.x }, { QStringLiteral("y"), a.y }, { QStringLiteral("slots"), contents } });
    }
    return QJsonObject { { QStringLiteral("areas"), areas } };
}

bool OsdContentFromJson(const QJsonObject& o, tagOsdContent& content, JsonFields& fields)
{
    // Clear zeroes every text, which the memcpy below relies on for the terminator.
    content.Clear();
    const QJsonArray areas = fields.Array(o, "areas");
    // The size checks before each loop keep the post-incremented counts inside the arrays.
    if (areas.size() > OSD_AREAS_MAX)
        return false;
    for (const QJsonValue& v : areas) {
        const QJsonObject ao = v.toObject();
        tagOsdArea& a = content.areas[content.areaCount++];
        a.shown = fields.Int(ao, "shown", 0, 0, 1);
        a.reserved = fields.Int(ao, "reserved", 0);
        // x and y default to -1, so a missing coordinate fails the range check below.
        a.x = fields.Int(ao, "x", -1);
        a.y = fields.Int(ao, "y", -1);
        if (a.x < 0 || a.x > OSD_UNITS_MAX || a.y < 0 || a.y > OSD_UNITS_MAX)
            return false;
        const QJsonArray contents = fields.Array(ao, "slots");
        if (contents.size() > OSD_SLOTS_MAX)
            return false;
        for (const QJsonValue& sv : contents) {
            const QJsonObject so = sv.toObject();
            tagOsdSlot& slot = a.contents[a.slotCount++];
            slot.type = fields.Int(so, "type", -1);
            const QByteArray text = QString::fromStdString(fields.Str(so, "text")).toUtf8();
            // A text of OSD_TEXT_BYTES bytes or more is refused, leaving at least one zero byte
            // after it.
            if (slot.type < OSD_CONTENT_NONE || slot.type > OSD_CONTENT_LAST || text.size() >= OSD_TEXT_BYTES)
                return false;
            std::memcpy(slot.text, text.constData(), static_cast<size_t>(text.size()));
        }
    }
    return true;
}

QJsonArray OsdStyleToJson(const tagOsdContentStyle& style)
{
    QJsonArray a;
    // Writes the whole struct as consecutive int32 words, reserved ones included, in declaration
    // order.
    const auto* words = reinterpret_cast<const int32_t*>(&style);
    for (size_t i = 0; i < sizeof(style) / sizeof(int32_t); ++i)
        a.append(words[i]);
    return a;
}

bool OsdStyleFromJson(const QJsonArray& a, tagOsdContentStyle& style)
{
    constexpr int kWords = sizeof(tagOsdContentStyle) / sizeof(int32_t);
    // The array must hold exactly one number per word of the struct.
    if (a.size() != kWords)
        return false;
    // Reads into a local copy so style is left unchanged when any check fails.
    tagOsdContentStyle read;
    auto* words = reinterpret_cast<int32_t*>(&read);
    for (int i = 0; i < kWords; ++i) {
        if (!a.at(i).isDouble())
            return false;
        words[i] = a.at(i).toInt();
    }
    // Alignment values other than 0 and 1 are refused, as CheckOsdStyle refuses them on a changed
    // value.
    for (int align : read.align)
        if (align != 0 && align != 1)
            return false;
    style = read;
    return true;
}

} // namespace sim
