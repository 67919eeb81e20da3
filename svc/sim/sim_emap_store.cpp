// E-maps: picture files (checked, copied, drawn for the demo) and the stored form.
#include "sim_emap.h"

#include <algorithm>
#include <tuple>

#include <QBuffer>
#include <QColor>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonObject>
#include <QPainter>
#include <QSaveFile>
#include <QtEndian>

#include "json_fields.h"
#include "service_manager.h"
#include "sim_persist_io.h"
#include "site_data.h"

namespace sim {
namespace {

// Seeded pictures carry these exact names, and EnsureDemoEmapPictures draws only pictures whose
// file name matches one of them.
const char* const kDemoFloorFile = "demo_ground_floor.png";
const char* const kDemoRoomFile = "demo_server_room.png";

QString Str(const std::string& s)
{
    return QString::fromStdString(s);
}

// The extension a picture's contents call for; empty for any other format.
QString ExtensionOf(const QByteArray& format)
{
    // These are the names QImageReader reports for a format. Both JPEG spellings are stored as
    // .jpg, and EmapStorePicture refuses any format outside these three.
    if (format == "jpeg" || format == "jpg")
        return QStringLiteral("jpg");
    if (format == "png")
        return QStringLiteral("png");
    if (format == "bmp")
        return QStringLiteral("bmp");
    return QString();
}

// A stored name is a plain file name of the picture folder.
bool IsSafeFileName(const QString& name)
{
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'))
        && name != QLatin1String(".") && name != QLatin1String("..");
}

void DrawLabel(QPainter& p, const QRect& r, const QString& text)
{
    // Text needs the GUI's fonts; a service without them draws the plan alone.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return;
    QFont font = p.font();
    font.setPixelSize(22);
    p.setFont(font);
    p.setPen(QColor(0x50, 0x5a, 0x68));
    p.drawText(r, Qt::AlignCenter, text);
}

// A floor plan: outer walls, rooms with their names, doors as gaps.
void DrawPlan(QImage& image, const std::vector<std::pair<QRect, QString>>& rooms)
{
    image.fill(QColor(0xf4, 0xf1, 0xea));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0xe3, 0xdf, 0xd6), 1));
    // A light grid every 40 pixels lies under the rooms, starting at the left and top edges.
    for (int x = 0; x < image.width(); x += 40)
        p.drawLine(x, 0, x, image.height());
    for (int y = 0; y < image.height(); y += 40)
        p.drawLine(0, y, image.width(), y);
    for (const auto& room : rooms) {
        // Each room is a filled rectangle with 6-pixel walls, drawn in list order so later rooms
        // paint over shared walls.
        p.setPen(QPen(QColor(0x3c, 0x46, 0x55), 6));
        p.setBrush(QColor(0xfb, 0xfa, 0xf6));
        p.drawRect(room.first);
        // A door: a gap in the bottom wall.
        p.setPen(QPen(QColor(0xfb, 0xfa, 0xf6), 8));
        // The door is 60 pixels wide at the middle of the bottom wall. It is painted in the room's
        // fill colour with a thicker pen so it fully covers the wall line.
        const int doorX = room.first.center().x();
        p.drawLine(doorX - 30, room.first.bottom(), doorX + 30, room.first.bottom());
        DrawLabel(p, room.first, room.second);
    }
    // The outer wall runs 20 pixels inside the image edge and is drawn last, over the room walls.
    p.setPen(QPen(QColor(0x2a, 0x31, 0x3c), 12));
    p.setBrush(Qt::NoBrush);
    p.drawRect(image.rect().adjusted(20, 20, -20, -20));
}

// A picture this code wrote is a PNG that starts with its signature and
// header chunk and ends with its closing chunk; an empty or cut one (a full
// disk at an earlier start) is drawn again. Read as bytes: an image reader
// would load every image format plug-in while the service starts.
bool IsWholeDemoPng(const QString& path)
{
    static const QByteArray kPngStart = QByteArray::fromHex("89504e470d0a1a0a0000000d49484452");
    static const QByteArray kPngEnd = QByteArray::fromHex("0000000049454e44ae426082");
    QFile file(path);
    // A file shorter than the start, the 8 bytes of width and height, and the end together cannot
    // be a whole picture.
    if (!file.open(QIODevice::ReadOnly) || file.size() < kPngStart.size() + 8 + kPngEnd.size())
        return false;
    const QByteArray head = file.read(kPngStart.size() + 8);
    if (!head.startsWith(kPngStart))
        return false;
    // Reads a big-endian 32-bit value from the head at the given offset. The width follows
    // kPngStart directly and the height comes four bytes later.
    const auto dimension = [&head](int at) {
        return qFromBigEndian<quint32>(reinterpret_cast<const uchar*>(head.constData()) + at);
    };
    // A zero width or height marks a header that was never fully written.
    if (dimension(kPngStart.size()) == 0 || dimension(kPngStart.size() + 4) == 0)
        return false;
    // Only the last bytes are compared, so a file cut anywhere after its header fails here.
    return file.seek(file.size() - kPngEnd.size()) && file.read(kPngEnd.size()) == kPngEnd;
}

void WriteIfMissing(const QString& fileName, int width, int height,
    const std::vector<std::pair<QRect, QString>>& rooms)
{
    const QString path = EmapPicturePath(fileName);
    // A whole file is kept as it is, so a picture drawn once is not redrawn at each start.
    if (IsWholeDemoPng(path))
        return;
    QImage image(width, height, QImage::Format_RGB32);
    DrawPlan(image, rooms);
    // A QSaveFile dropped without a commit discards its temporary file, so a failed draw leaves
    // any earlier file in place. The failure is only logged.
    QSaveFile file(path);
    QString error;
    if (!file.open(QIODevice::WriteOnly) || !image.save(&file, "PNG") || !CommitWhole(file, &error))
        ORVANE_LOG(4, "demo map picture %s not written: %s", qUtf8Printable(path), qUtf8Printable(error));
}

long long ChannelNamed(const SiteData& site, const std::string& name)
{
    // The first channel with the exact name wins, in the order devices and channels are stored. 0
    // means no such channel, and SeedDemoEmap's add then places nothing.
    for (const auto& dev : site.devices) {
        for (const SimChannel& chn : dev.second.channels) {
            if (chn.bean.name == name)
                return chn.bean.id;
        }
    }
    return 0;
}

} // namespace

int EmapStorePicture(const QString& source, long long id, CEmapPic& stored)
{
    const QFileInfo info(source);
    // An empty path or a folder reports a missing file, as does a file that cannot be opened.
    if (source.isEmpty() || !info.isFile())
        return SVC_ERR_FILE_MISSING;
    // The size is known before anything is read.
    if (info.size() > EMAP_MAX_PICTURE_BYTES)
        return SVC_ERR_IMAGE_TOO_LARGE;
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return SVC_ERR_FILE_MISSING;
    // At most one byte past the limit is read. A file that grew after the size check is still
    // refused without being read in full.
    QByteArray bytes = in.read(EMAP_MAX_PICTURE_BYTES + 1);
    in.close();
    if (bytes.size() > EMAP_MAX_PICTURE_BYTES)
        return SVC_ERR_IMAGE_TOO_LARGE;

    // The header first: format and dimensions decide before any decoding.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // The extension comes from the contents, not from the source name: a PNG named .jpg is stored
    // as .png.
    const QString extension = ExtensionOf(reader.format());
    if (extension.isEmpty())
        return SVC_ERR_IMAGE_UNREADABLE;
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty())
        return SVC_ERR_IMAGE_UNREADABLE;
    // The product is taken in long long because two int sides can overflow int; for example, 50000
    // by 50000 is 2.5 billion pixels.
    if (static_cast<long long>(size.width()) * size.height() > kMaxPicturePixels)
        return SVC_ERR_IMAGE_TOO_LARGE;
    // A full decode after the header checks refuses files whose header is sound but whose data is
    // not.
    if (reader.read().isNull())
        return SVC_ERR_IMAGE_UNREADABLE;

    // Id 7 with PNG contents gives map_7.png. A later picture with the same id and format replaces
    // that file.
    const QString fileName = QStringLiteral("map_%1.%2").arg(id).arg(extension);
    if (WriteWholeFile(EmapPicturePath(fileName), bytes) != SVC_OK)
        return SVC_ERR_FILE_WRITE;
    // stored is changed only on success, so no error touches a caller's entry.
    stored.id = id;
    stored.fileName = fileName;
    stored.LocalFileName.clear();
    return SVC_OK;
}

void EnsureDemoEmapPictures(const EmapData& data)
{
    // Only pictures whose file name is a demo name are drawn, and every other picture is left
    // alone. A missing or cut demo file is drawn again at each start.
    for (const auto& item : data.pictures) {
        const QString file = item.second.fileName;
        if (file == QLatin1String(kDemoFloorFile)) {
            WriteIfMissing(file, 1600, 1000,
                { { QRect(40, 40, 520, 380), QStringLiteral("Lobby") },
                    { QRect(560, 40, 420, 380), QStringLiteral("Reception") },
                    { QRect(980, 40, 580, 380), QStringLiteral("Server Room") },
                    { QRect(40, 560, 700, 400), QStringLiteral("Hall") },
                    { QRect(740, 560, 400, 400), QStringLiteral("Office") },
                    { QRect(1140, 560, 420, 400), QStringLiteral("Stairs") } });
        } else if (file == QLatin1String(kDemoRoomFile)) {
            WriteIfMissing(file, 1000, 640,
                { { QRect(40, 40, 440, 560), QStringLiteral("Rack Row A") },
                    { QRect(520, 40, 440, 560), QStringLiteral("Rack Row B") } });
        }
    }
}

void SeedDemoEmap(SiteData& site)
{
    EmapData& data = site.emap;
    CEmapPic floor;
    // Picture ids come from nextPicId, so seeding a site that already has pictures takes the next
    // free ids.
    floor.id = data.nextPicId++;
    floor.name = QStringLiteral("Ground Floor");
    floor.fileName = QLatin1String(kDemoFloorFile);
    data.pictures[floor.id] = floor;
    CEmapPic room;
    room.id = data.nextPicId++;
    room.name = QStringLiteral("Server Room");
    room.fileName = QLatin1String(kDemoRoomFile);
    data.pictures[room.id] = room;
    // The pictures are drawn when the service starts (EnsureDemoEmapPictures):
    // a site may be seeded on a worker thread before the GUI can draw text.

    std::set<EmapChange> changes;
    // Returns the new element's id, or 0 when linked is 0 or EmapAdd refuses the point. A zero
    // parent makes the first call a top-level map.
    auto add = [&](long long parent, int kind, const std::string& name, long long linked, int x, int y,
                   int colour) {
        CEmapPointBean p;
        p.parentId = parent;
        p.kind = kind;
        p.name = name;
        p.linkedId = linked;
        p.x = x;
        p.y = y;
        p.colour = colour;
        long long id = 0;
        if (linked != 0 && EmapAdd(site, p, changes, &id) == SVC_OK)
            return id;
        return 0LL;
    };
    // Without the ground map nothing else can be placed, so the seed ends here.
    const long long ground = add(0, EMAP_KIND_MAP, "Ground Floor", floor.id, 0, 0, 0);
    if (!ground)
        return;
    // The server room map is a child of the ground map at (470, -230). If it fails, its two points
    // below are skipped.
    const long long server = add(ground, EMAP_KIND_MAP, "Server Room", room.id, 470, -230, 4);
    // Each spot is a channel name, x, y and colour. A name that no channel carries gives a linked
    // id of 0, so that spot is skipped while the others still go in.
    for (const auto& spot : std::vector<std::tuple<std::string, int, int, int>> {
             { "Lobby Cam 01", -680, -380, 0 }, { "Lobby Cam 02", -380, -180, 0 }, { "Lobby Cam 03", -120, -380, 0 },
             { "Lobby Cam 04", 20, -200, 0 }, { "PTZ Dome Entrance", -560, -120, 3 }, { "Face Gate", -250, 60, 0 },
             { "Fisheye Hall", -420, 200, 0 }, { "Lobby Alarm In 01", 160, 180, 2 }, { "Door 01", 240, 420, 4 } }) {
        add(ground, EMAP_KIND_POINT, std::get<0>(spot), ChannelNamed(site, std::get<0>(spot)), std::get<1>(spot),
            std::get<2>(spot), std::get<3>(spot));
    }
    if (server) {
        add(server, EMAP_KIND_POINT, "Lobby Cam 05", ChannelNamed(site, "Lobby Cam 05"), -240, -80, 0);
        add(server, EMAP_KIND_POINT, "Lobby Cam 06", ChannelNamed(site, "Lobby Cam 06"), 220, 60, 0);
    }
}

QJsonObject EmapToJson(const EmapData& data)
{
    QJsonArray pictures;
    // Ids are written as doubles because a QJsonValue holds every number as a double.
    for (const auto& item : data.pictures) {
        const CEmapPic& pic = item.second;
        pictures.append(QJsonObject { { "id", static_cast<double>(pic.id) }, { "name", pic.name },
            { "fileName", pic.fileName } });
    }
    QJsonArray elements;
    for (const auto& item : data.elements) {
        const EmapElement& e = item.second;
        const CEmapPointBean& p = e.point;
        QJsonObject o { { "id", static_cast<double>(p.id) }, { "parent", static_cast<double>(p.parentId) },
            { "name", Str(p.name) }, { "kind", p.kind }, { "linked", static_cast<double>(p.linkedId) },
            { "x", p.x }, { "y", p.y }, { "colour", p.colour } };
        // Empty device keys and cloud users are left out of the object.
        if (!p.deviceKey.empty())
            o.insert(QStringLiteral("deviceKey"), Str(p.deviceKey));
        if (!p.cloudUser.empty())
            o.insert(QStringLiteral("cloudUser"), Str(p.cloudUser));
        // Only maps keep a view position and zoom; these keys are absent for points.
        if (p.kind == EMAP_KIND_MAP) {
            o.insert(QStringLiteral("hPos"), e.hPos);
            o.insert(QStringLiteral("vPos"), e.vPos);
            o.insert(QStringLiteral("zoom"), e.zoom);
        }
        elements.append(o);
    }
    return QJsonObject { { "next", static_cast<double>(data.nextId) },
        { "nextPicture", static_cast<double>(data.nextPicId) }, { "pictures", pictures },
        { "elements", elements } };
}

EmapData EmapFromJson(const QJsonValue& value, JsonFields& fields)
{
    EmapData data;
    if (value.isUndefined())
        return data; // a site from before the e-maps
    fields.SetPlace(QStringLiteral("emap"));
    if (!value.isObject()) {
        fields.Note(QStringLiteral("the e-maps were no object and are left empty"));
        return data;
    }
    const QJsonObject root = value.toObject();
    for (const QJsonValue& v : fields.Array(root, "pictures")) {
        const QJsonObject o = v.toObject();
        CEmapPic pic;
        pic.id = fields.Number(o, "id", -1, 1, kJsonIdLimit);
        pic.name = Str(fields.Str(o, "name"));
        pic.fileName = Str(fields.Str(o, "fileName"));
        // A picture is dropped for a non-positive id, a file name that is not a plain name in the
        // picture folder, or an id already taken. Of duplicates, the first in the array stays.
        if (pic.id <= 0 || !IsSafeFileName(pic.fileName) || data.pictures.count(pic.id)) {
            fields.Note(QStringLiteral("a map picture entry was dropped"));
            continue;
        }
        data.pictures[pic.id] = pic;
    }
    // Parents are added before their children, so ascending ids meet parents first.
    std::map<long long, QJsonObject> byId;
    for (const QJsonValue& v : fields.Array(root, "elements")) {
        const QJsonObject o = v.toObject();
        const long long id = fields.Number(o, "id", -1, 1, kJsonIdLimit);
        // Duplicate element ids keep the first occurrence, and the map then yields the elements in
        // ascending id order.
        if (id <= 0 || byId.count(id)) {
            fields.Note(QStringLiteral("an e-map element without a valid id was dropped"));
            continue;
        }
        byId[id] = o;
    }
    for (const auto& item : byId) {
        const QJsonObject& o = item.second;
        EmapElement e;
        CEmapPointBean& p = e.point;
        p.id = item.first;
        p.parentId = fields.Number(o, "parent", -1, 0, kJsonIdLimit);
        p.name = fields.Str(o, "name");
        p.kind = fields.Int(o, "kind", -1, EMAP_KIND_POINT, EMAP_KIND_MAP);
        p.linkedId = fields.Number(o, "linked", 0, -kJsonIdLimit, kJsonIdLimit);
        p.x = fields.Int(o, "x", 0);
        p.y = fields.Int(o, "y", 0);
        p.colour = fields.Int(o, "colour", 0);
        p.deviceKey = fields.Str(o, "deviceKey");
        p.cloudUser = fields.Str(o, "cloudUser");
        e.hPos = fields.Int(o, "hPos", 0);
        e.vPos = fields.Int(o, "vPos", 0);
        e.zoom = fields.Int(o, "zoom", 0);
        // The parent is looked up only among elements already kept. A child of a dropped, missing
        // or higher-numbered parent is therefore dropped too, and so on down its subtree.
        const EmapElement* parent = p.parentId == 0 ? nullptr : FindEmap(data, p.parentId);
        // Layers count from 0 at the top: a map inside a top-level map is layer 1, and a point on
        // that map is layer 2.
        e.layer = parent ? parent->layer + 1 : 0;
        // A top-level element must itself be a map, and any other element must sit on a map, so
        // nothing hangs off a point.
        const bool placed = p.parentId == 0 ? p.kind == EMAP_KIND_MAP : parent && parent->point.kind == EMAP_KIND_MAP;
        // A map must link a picture kept above; points need no picture.
        const bool pictured = p.kind != EMAP_KIND_MAP || data.pictures.count(p.linkedId);
        if (p.kind < 0 || !placed || !pictured || e.layer > EMAP_MAX_LAYER) {
            fields.Note(QStringLiteral("e-map element %1 was dropped (no parent or picture)").arg(p.id));
            continue;
        }
        data.elements[p.id] = e;
    }
    long long next = fields.Number(root, "next", kFirstEmapId, 1, kJsonIdLimit);
    long long nextPic = fields.Number(root, "nextPicture", kFirstEmapId, 1, kJsonIdLimit);
    // The counters end past every kept id: a stored next of 10 with element 14 kept gives 15.
    if (!data.elements.empty())
        next = std::max(next, data.elements.rbegin()->first + 1);
    if (!data.pictures.empty())
        nextPic = std::max(nextPic, data.pictures.rbegin()->first + 1);
    data.nextId = next;
    data.nextPicId = nextPic;
    return data;
}

} // namespace sim
