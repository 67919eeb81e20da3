/*
 * Generates vehicle snapshot records for plate cameras from hashes of the channel, day and slot
 * index, so the same query returns the same records on every run. A few snapshots take the plate
 * of a watch task in force at their time and become alarms. The file also draws plate and scene
 * JPEGs from a record's fields, turns alarm query conditions into a VehicleQuery, and tests
 * records against it. Nothing here keeps state between calls.
 */
#include "sim_vehicle_records.h"

#include <QBuffer>
#include <QColor>
#include <QDateTime>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QString>

#include "sim_like.h"
#include "sim_vehicle.h"
#include "site_data.h"
#include "svc_codes.h"

namespace sim {
namespace {

// Scrambles a 64-bit value so that close inputs, such as consecutive slot indexes, give unrelated
// bits. All the random choices below take different bit ranges of one result.
unsigned long long Mix(unsigned long long x)
{
    x += 0x9E3779B97F4A7C15ULL;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
    return x ^ (x >> 31);
}

template <size_t N>
int Pick(const int (&codes)[N], unsigned long long h)
{
    // Repeating a value in a table weights it. In kPlateColors, code 4 fills 4 of 10 slots, so
    // about 40% of plates get it.
    return codes[h % N];
}

// Blue and yellow plates are the common ones.
const int kPlateColors[] = { 4, 4, 4, 4, 5, 5, 1, 0, 8, 99 };
const int kPlateTypes[] = { 1, 1, 1, 1, 0, 0, 2, 6, 12, 15, 20, 23 };
const int kVehicleTypes[] = { 0, 1, 999 };
const int kVehicleColors[] = { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 99 };

// Any code without a case, such as 99, is drawn grey.
QColor Colour(int code)
{
    switch (code) {
    case 0: return QColor(20, 20, 20);
    case 1: return QColor(240, 240, 240);
    case 2: return QColor(128, 128, 128);
    case 3: return QColor(200, 30, 30);
    case 4: return QColor(30, 70, 190);
    case 5: return QColor(235, 200, 30);
    case 6: return QColor(240, 140, 20);
    case 7: return QColor(120, 70, 30);
    case 8: return QColor(40, 160, 70);
    case 9: return QColor(120, 50, 160);
    case 10: return QColor(40, 190, 200);
    case 11: return QColor(240, 150, 190);
    case 12: return QColor(200, 220, 230);
    default: return QColor(90, 100, 110);
    }
}

// Quality 85. Cutting to the second half drops the JPEG header, so about one record id in 61
// yields picture bytes that will not decode.
QByteArray Jpeg(const QImage& image, long long recordId)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 85);
    // A few records carry pictures without their start, as a camera sometimes sends them.
    if (recordId % 61 == 5)
        bytes = bytes.mid(bytes.size() / 2);
    return bytes;
}

bool ContainsText(const std::string& field, const std::string& part)
{
    // An empty search text matches every field.
    return part.empty() || LikeContains(QString::fromStdString(field), QString::fromStdString(part));
}

} // namespace

std::vector<PlateCamera> PlateCameras(const SiteData& site)
{
    std::vector<PlateCamera> cameras;
    for (const auto& d : site.devices) {
        // Only devices of the plate camera kind count, and only their video channels. The order
        // follows site.devices.
        if (d.second.bean.category != DEVICE_KIND_PLATE_CAMERA)
            continue;
        for (const SimChannel& c : d.second.channels) {
            if (c.bean.type == CHANNEL_TYPE_VIDEO)
                cameras.push_back({ c.bean.id, c.bean.name });
        }
    }
    return cameras;
}

bool IsPlateCamera(const SiteData& site, long long chnId)
{
    // Both the device and the channel must still exist. A record whose channel was removed, or
    // whose device changed kind, no longer counts.
    const SimDevice* dev = site.FindDevice(CChannelBean::DevIdOf(chnId));
    const SimChannel* chn = site.FindChannel(chnId);
    return dev && chn && dev->bean.category == DEVICE_KIND_PLATE_CAMERA && chn->bean.type == CHANNEL_TYPE_VIDEO;
}

std::string VehiclePlateOf(unsigned long long h)
{
    static const char kLetters[] = "ABCDEFGHJKLMNPQRSTUVWXYZ";
    static const char kChars[] = "0123456789ABCDEFGHJKLMNPQRSTUVWXYZ";
    const std::vector<std::string>& prefixes = VehiclePlatePrefixes();
    std::string plate = prefixes[h % prefixes.size()];
    h = Mix(h);
    // The prefix uses the low bits of the raw hash, and the letter uses the mixed value, so the
    // two choices are not tied together.
    plate += kLetters[h % 24];
    for (int k = 0; k < 5; ++k) {
        // Each character takes the next base-34 digit. Once fewer than 34 remain, the value is
        // mixed again with the position added, so the later characters do not all come out as
        // zero.
        h /= 34;
        if (h < 34)
            h = Mix(h + static_cast<unsigned long long>(k));
        // The first of the five characters is always a digit; the rest may be digits or letters.
        // Together with the letter this gives six characters after the prefix, which PlateFits
        // accepts.
        plate += kChars[(k == 0 ? h % 10 : h % 34)];
    }
    return plate;
}

void VehicleDayRecords(const PlateCamera& camera, int day, int perDay, int until,
    const std::vector<CVehicleTaskInfo>& watched, std::vector<CVehicleRecordLogInfo>& out)
{
    if (perDay <= 0 || day < 0)
        return;
    const long long dayStart = static_cast<long long>(day) * 86400;
    // The day is split into perDay equal slots, each snapshot falling at a hashed offset inside
    // its own slot. With 288 per day, the slot is 300 s, and snapshot 10 lies between 3000 and
    // 3299 s into the day.
    const long long slot = std::max<long long>(1, 86400 / perDay);
    // Ten bits of the device id go into the record id below.
    const unsigned long long devBits = static_cast<unsigned long long>(CChannelBean::DevIdOf(camera.chnId)) & 0x3FF;
    for (int i = 0; i < perDay; ++i) {
        const unsigned long long h
            = Mix(static_cast<unsigned long long>(camera.chnId) * 1000003ULL + static_cast<unsigned long long>(day) * 7919ULL
                + static_cast<unsigned long long>(i) * 0x100000001B3ULL);
        // The offset is smaller than the slot width, so times rise with i. That is why the first
        // one past `until` can end the loop.
        const long long t = dayStart + static_cast<long long>(i) * 86400 / perDay + static_cast<long long>(h % slot);
        if (t > until)
            break;
        CVehicleRecordLogInfo r;
        // Record id layout: the base at bit 50, the day from bit 26, the 10 device bits from bit
        // 16, and the index in the low 16 bits, which holds up to kMaxVehiclesPerDay.
        r.ulRecordId = kGeneratedVehicleIdBase + (static_cast<long long>(day) << 26)
            + static_cast<long long>(devBits << 16) + i;
        r.uChnId = static_cast<unsigned long long>(camera.chnId);
        r.nSnapTime = static_cast<int>(t);
        r.strChnName = camera.name;
        r.nReportFlag = VEHICLE_REPORT_PASSING;
        r.nPlateColor = Pick(kPlateColors, h >> 3);
        r.nPlateType = Pick(kPlateTypes, h >> 7);
        r.nVehicleType = Pick(kVehicleTypes, h >> 11);
        r.nVehicleColor = Pick(kVehicleColors, h >> 13);
        r.uSpeed = 10 + static_cast<unsigned int>((h >> 17) % 110);
        r.nSpeedUnit = ((h >> 24) % 8) == 0 ? 1 : 0;
        r.strPlateNum = VehiclePlateOf(h >> 5);
        // About one snapshot in ten becomes a candidate alarm. It becomes one only if some watched
        // task is in force at its own time.
        if ((h >> 40) % 10 == 0) {
            std::vector<const CVehicleTaskInfo*> inForce;
            for (const CVehicleTaskInfo& task : watched) {
                if (VehicleTaskInForce(task, static_cast<int>(t)))
                    inForce.push_back(&task);
            }
            if (!inForce.empty()) {
                // The task is picked from separate hash bits. A passing snapshot of a watched
                // plate thus carries its cause and the task's photo name, which the caller put in
                // strExtra.
                const CVehicleTaskInfo& task = *inForce[(h >> 44) % inForce.size()];
                r.strPlateNum = task.strPlateNum;
                r.nReportFlag |= VEHICLE_REPORT_ALARM;
                r.nConReason = task.enCause;
                r.strConPicName = task.strExtra;
            }
        }
        r.strPlatePicName = "plate_" + std::to_string(r.ulRecordId) + ".jpg";
        r.strBigPicName = "scene_" + std::to_string(r.ulRecordId) + ".jpg";
        out.push_back(std::move(r));
    }
}

QByteArray DrawPlatePicture(const CVehicleRecordLogInfo& record)
{
    QImage image(180, 56, QImage::Format_RGB32);
    const QColor bg = Colour(record.nPlateColor);
    image.fill(bg);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Light plate colours get dark text and rims, dark ones get light text.
    const QColor fg = bg.lightness() > 140 ? QColor(15, 15, 15) : QColor(245, 245, 245);
    p.setPen(QPen(fg, 3));
    p.drawRoundedRect(QRectF(3, 3, 174, 50), 6, 6);
    QFont font;
    font.setPixelSize(28);
    font.setBold(true);
    p.setFont(font);
    p.drawText(image.rect(), Qt::AlignCenter, QString::fromStdString(record.strPlateNum));
    p.end();
    return Jpeg(image, record.ulRecordId);
}

QByteArray DrawVehicleScene(const CVehicleRecordLogInfo& record)
{
    QImage image(640, 360, QImage::Format_RGB32);
    image.fill(QColor(70, 75, 80));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The road with its lane marks, the vehicle from the front, its plate.
    p.setPen(QPen(QColor(230, 230, 230), 6, Qt::DashLine));
    p.drawLine(320, 0, 320, 360);
    p.setPen(Qt::NoPen);
    p.setBrush(Colour(record.nVehicleColor));
    p.drawRoundedRect(QRect(170, 90, 300, 210), 30, 30);
    p.setBrush(QColor(40, 50, 60));
    p.drawRoundedRect(QRect(200, 110, 240, 80), 12, 12);
    p.setBrush(Colour(record.nPlateColor));
    p.drawRect(QRect(260, 240, 120, 34));
    QFont font;
    font.setPixelSize(18);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Colour(record.nPlateColor).lightness() > 140 ? Qt::black : Qt::white);
    p.drawText(QRect(260, 240, 120, 34), Qt::AlignCenter, QString::fromStdString(record.strPlateNum));
    p.setPen(Qt::white);
    font.setPixelSize(16);
    font.setBold(false);
    p.setFont(font);
    const QString stamp = QDateTime::fromSecsSinceEpoch(record.nSnapTime).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    p.drawText(QRect(10, 8, 620, 24), Qt::AlignLeft, QString::fromStdString(record.strChnName) + QLatin1String("  ") + stamp);
    p.end();
    return Jpeg(image, record.ulRecordId);
}

int ParseVehicleQuery(const CAlarmQueryCond& cond, VehicleQuery& query)
{
    for (const CAlarmQueryCondItem& item : cond.items) {
        bool ok = true;
        const QString value = QString::fromStdString(item.value);
        // Sets `ok` as a side effect. It is checked after the switch, so a time value that is not
        // a number rejects the whole condition.
        auto number = [&] { return value.toLongLong(&ok); };
        switch (item.field) {
        case VEHICLE_FIELD_CAMERA:
            if (item.oper != QUERY_OP_TEXT_MATCH)
                return SVC_ERR_INVALID_ARG;
            query.camera = item.value;
            break;
        case VEHICLE_FIELD_TIME:
            // An end marker on the time field is accepted and changes nothing. Any other operator
            // is refused.
            if (item.oper == QUERY_OP_TIME_FROM)
                query.from = number();
            else if (item.oper == QUERY_OP_TIME_TO)
                query.to = number();
            else if (item.oper != QUERY_OP_END)
                return SVC_ERR_INVALID_ARG;
            break;
        case VEHICLE_FIELD_PLATE:
            if (item.oper != QUERY_OP_TEXT_MATCH)
                return SVC_ERR_INVALID_ARG;
            query.plate = item.value;
            break;
        case VEHICLE_FIELD_VEHICLE_TYPE:
        case VEHICLE_FIELD_PLATE_COLOR:
        case VEHICLE_FIELD_VEHICLE_COLOR:
        case VEHICLE_FIELD_CAUSE: {
            if (item.oper != QUERY_OP_EQUAL)
                return SVC_ERR_INVALID_ARG;
            const long long code = number();
            if (!ok || code < INT_MIN || code > INT_MAX)
                return SVC_ERR_INVALID_ARG;
            // The four coded fields share one parse and write to the member that matches the
            // field. A repeated field keeps its last value.
            int& target = item.field == VEHICLE_FIELD_VEHICLE_TYPE ? query.vehicleType
                : item.field == VEHICLE_FIELD_PLATE_COLOR          ? query.plateColor
                : item.field == VEHICLE_FIELD_VEHICLE_COLOR        ? query.vehicleColor
                                                                   : query.cause;
            target = static_cast<int>(code);
            break;
        }
        default:
            return SVC_ERR_INVALID_ARG;
        }
        if (!ok)
            return SVC_ERR_INVALID_ARG;
    }
    // Both ends of the time range must be given and not negative, since both start at -1.
    return query.from < 0 || query.to < 0 ? SVC_ERR_INVALID_ARG : SVC_OK;
}

bool VehicleMatches(const VehicleQuery& q, int type, const CVehicleRecordLogInfo& r)
{
    const bool alarm = (r.nReportFlag & VEHICLE_REPORT_ALARM) != 0;
    if (type == VEHICLE_RECORD_ALARM && !alarm)
        return false;
    // The range includes both ends.
    if (r.nSnapTime < q.from || r.nSnapTime > q.to)
        return false;
    if ((q.vehicleType != -1 && r.nVehicleType != q.vehicleType) || (q.plateColor != -1 && r.nPlateColor != q.plateColor)
        || (q.vehicleColor != -1 && r.nVehicleColor != q.vehicleColor))
        return false;
    // A cause filter only ever matches alarms, because passing records carry no cause.
    if (q.cause != VEHICLE_CAUSE_ALL && (!alarm || r.nConReason != q.cause))
        return false;
    // The camera and plate filters test whether the field contains the given text, using
    // LikeContains.
    return ContainsText(r.strChnName, q.camera) && ContainsText(r.strPlateNum, q.plate);
}

} // namespace sim
