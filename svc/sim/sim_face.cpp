/*
 * Keeps the face data of the simulated site: libraries of members, recognition tasks on video
 * channels, and the custom attribute names. FaceCheckPicture and FaceCheckTask vet a photo or a
 * task before a caller stores it, and the lookup and in-use helpers answer questions about the
 * current data. FacePhotoOf returns a member's stored photo or a drawn portrait. FaceToJson and
 * FaceFromJson turn the data into the site file's form and back, and a site without face data is
 * seeded with demo libraries. Library, member and task ids come from the next counters in
 * FaceData.
 */
#include "sim_face.h"

#include <algorithm>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonObject>

#include "common_util.h"
#include "json_fields.h"
#include "site_data.h"
#include "svc_codes.h"

namespace sim {
namespace {

QString Str(const std::string& s)
{
    return QString::fromStdString(s);
}

bool Contains(const std::list<long long>& ids, long long id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Takes the next member id, so members are numbered in the order they are made. photoFile stays
// empty, so FacePhotoOf draws a portrait for each demo member.
FaceMember DemoMember(FaceData& data, const char* name, int gender, const char* birth, const char* idNumber)
{
    FaceMember m;
    m.info.id = data.nextMemberId++;
    m.info.name = name;
    m.info.gender = gender;
    m.info.birthDate = birth;
    m.info.country = "Orvania";
    m.info.province = "Central";
    m.info.city = "Riverside";
    m.info.idType = 0;
    m.info.idNumber = idNumber;
    m.info.photoFileName = std::string(idNumber) + ".jpg";
    return m;
}

// Reads the four bytes at at as one big-endian value. The caller must keep at plus 4 within data.
quint32 Big32(const QByteArray& data, int at)
{
    quint32 v = 0;
    for (int i = 0; i < 4; ++i)
        v = (v << 8) | static_cast<unsigned char>(data[at + i]);
    return v;
}

// The size a PNG declares in its header chunk; invalid when there is none.
QSize PngSize(const QByteArray& data)
{
    // 24 bytes cover the 8-byte signature, the chunk length, the chunk type at 12, and the width
    // and height at 16 and 20.
    if (data.size() < 24 || data.mid(12, 4) != "IHDR")
        return QSize();
    const quint32 w = Big32(data, 16);
    const quint32 h = Big32(data, 20);
    // Beyond the bound reads as its bound plus one, never as a negative size.
    const int cap = FACE_MAX_PHOTO_SIDE + 1;
    return QSize(static_cast<int>(std::min<quint32>(w, cap)), static_cast<int>(std::min<quint32>(h, cap)));
}

} // namespace

// The end-of-image marker, perhaps followed by padding.
bool JpegHasEnd(const QByteArray& data)
{
    int end = data.size();
    // At least two bytes are kept and four are needed in all, so a bare start marker never counts
    // as its own end. For example, data ending FF D9 0D 0A drops the last two bytes and is
    // accepted.
    while (end > 2 && (data[end - 1] == '\0' || data[end - 1] == '\n' || data[end - 1] == '\r'))
        --end;
    return end >= 4 && static_cast<unsigned char>(data[end - 2]) == 0xFF
        && static_cast<unsigned char>(data[end - 1]) == 0xD9;
}

QString FacePhotoDir()
{
    const QString dir = QString::fromStdString(CCommonUtil::GetDefaultDataPath()) + QStringLiteral("face/");
    // The folder is made on each call if it is missing, before any path into it is handed out.
    QDir().mkpath(dir);
    return dir;
}

QString FacePhotoPath(const std::string& file)
{
    return QDir(FacePhotoDir()).filePath(Str(file));
}

QByteArray FacePhotoOf(const FaceMember& member)
{
    // A member without a stored photo gets a portrait drawn from its id and name. A stored file
    // that cannot be opened gives an empty array.
    if (member.photoFile.empty())
        return DrawFacePortrait(member.info.id, member.info.name);
    QFile file(FacePhotoPath(member.photoFile));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

FaceLib* FindFaceLib(FaceData& data, long long id)
{
    // Returns the first library with the id, or null when none has it.
    for (FaceLib& lib : data.libs) {
        if (lib.info.id == id)
            return &lib;
    }
    return nullptr;
}

const FaceLib* FindFaceLib(const FaceData& data, long long id)
{
    // The const form reuses the search above; nothing is changed through the cast.
    return FindFaceLib(const_cast<FaceData&>(data), id);
}

bool FaceLibInUse(const FaceData& data, long long libId)
{
    // True when any task uses the library, whether or not that task is enabled.
    return std::any_of(
        data.tasks.begin(), data.tasks.end(), [&](const CFaceTaskInfo& t) { return t.libId == libId; });
}

bool FaceChnInUse(const FaceData& data, long long chnId)
{
    // True when the channel appears in the channel list of any task, enabled or not.
    return std::any_of(
        data.tasks.begin(), data.tasks.end(), [&](const CFaceTaskInfo& t) { return Contains(t.channels, chnId); });
}

bool FaceNameFits(const std::string& utf8)
{
    // Length counts UTF-16 units of the trimmed name, so a name of spaces alone fails and a
    // surrogate pair counts as two.
    const int length = QString::fromStdString(utf8).trimmed().length();
    return length >= 1 && length <= kMaxFaceNameChars;
}

int FaceCheckPicture(const QByteArray& bytes, QByteArray* format)
{
    if (bytes.size() > FACE_MAX_PHOTO_BYTES)
        return SVC_ERR_IMAGE_TOO_LARGE;
    // QBuffer needs a non-const array, hence the copy.
    QByteArray data = bytes;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // The format is chosen from the leading bytes alone. Only PNG and JPEG are taken, whatever
    // else QImageReader could read.
    const bool png = data.startsWith(QByteArray("\x89PNG\r\n\x1a\n", 8));
    const bool jpeg = data.startsWith(QByteArray("\xFF\xD8", 2));
    if (!png && !jpeg)
        return SVC_ERR_IMAGE_UNREADABLE;
    // The header decides before anything is decoded: a PNG's size is in its
    // first chunk, a JPEG's in its frame header.
    const QSize size = png ? PngSize(data) : reader.size();
    if (!size.isValid() || size.isEmpty())
        return SVC_ERR_IMAGE_UNREADABLE;
    if (size.width() > FACE_MAX_PHOTO_SIDE || size.height() > FACE_MAX_PHOTO_SIDE)
        return SVC_ERR_IMAGE_TOO_LARGE;
    // A JPEG cut short still decodes, grey below the cut: its end marker tells.
    if (jpeg && !JpegHasEnd(data))
        return SVC_ERR_IMAGE_UNREADABLE;
    QImage image;
    // The reader is fixed to the format found above, so it decodes with that plug-in rather than
    // guessing.
    reader.setFormat(png ? "png" : "jpeg");
    if (!reader.read(&image) || image.isNull())
        return SVC_ERR_IMAGE_UNREADABLE;
    if (format)
        *format = png ? QByteArrayLiteral("png") : QByteArrayLiteral("jpg");
    return SVC_OK;
}

int FaceCheckTask(const SiteData& site, const CFaceTaskInfo& task, long long selfId)
{
    // The order of the checks sets the error code: field errors come first, then the library, then
    // each channel in turn.
    if (!FaceNameFits(task.name) || task.threshold < 1 || task.threshold > 100 || task.channels.empty()
        || task.endTime <= task.startTime)
        return SVC_ERR_INVALID_ARG;
    const FaceLib* lib = FindFaceLib(site.face, task.libId);
    if (!lib)
        return SVC_ERR_NOT_FOUND;
    // The task's library type must match the type of the library it names.
    if (lib->info.type != task.libType)
        return SVC_ERR_INVALID_ARG;
    for (long long chnId : task.channels) {
        const SimChannel* chn = site.FindChannel(chnId);
        // A missing or non-video channel gives NOT_FOUND. A channel listed twice is refused only
        // after it is found, so channels {3, 3} with channel 3 a camera give INVALID_ARG.
        if (!chn || chn->bean.type != CHANNEL_TYPE_VIDEO)
            return SVC_ERR_NOT_FOUND;
        if (std::count(task.channels.begin(), task.channels.end(), chnId) > 1)
            return SVC_ERR_INVALID_ARG;
        // selfId skips the task being edited, so it keeps its own channels. Any other task holding
        // the channel refuses it.
        for (const CFaceTaskInfo& other : site.face.tasks) {
            if (other.id != selfId && Contains(other.channels, chnId))
                return SVC_ERR_FACE_CAMERA_IN_USE;
        }
    }
    return SVC_OK;
}

void SeedDemoFace(FaceData& data)
{
    // Everything is reset first, so the counters restart at FaceData's defaults before the ids
    // below are taken.
    data = FaceData();
    // One property is made per custom slot, with ids 1 to FACE_CUSTOM_PROPERTY_COUNT, named
    // Attribute1 upward.
    for (int id = 1; id <= FACE_CUSTOM_PROPERTY_COUNT; ++id) {
        CCustomProperty p;
        p.id = id;
        p.name = "Attribute" + std::to_string(id);
        data.properties.push_back(p);
    }
    // A black-list library and a white-list library get three members each. Library and member ids
    // come from their counters in the order made.
    FaceLib black;
    black.info.id = data.nextLibId++;
    black.info.type = FACE_LIB_BLACK;
    black.info.name = "Watch List";
    black.members.push_back(DemoMember(data, "Victor Hale", 1, "1979/4/12", "OR7904120031"));
    black.members.push_back(DemoMember(data, "Mira Kestrel", 0, "1988/11/3", "OR8811030452"));
    black.members.push_back(DemoMember(data, "Dario Venn", 1, "1992/2/28", "OR9202280217"));
    data.libs.push_back(black);
    FaceLib white;
    white.info.id = data.nextLibId++;
    white.info.type = FACE_LIB_WHITE;
    white.info.name = "Staff";
    white.members.push_back(DemoMember(data, "Lena Ostrow", 0, "1985/6/21", "OR8506210118"));
    white.members.push_back(DemoMember(data, "Tomas Reid", 1, "1990/9/9", "OR9009090374"));
    white.members.push_back(DemoMember(data, "Ana Lindqvist", 0, "1995/1/17", "OR9501170096"));
    data.libs.push_back(white);
}

void SeedDemoFaceTask(SiteData& site, long long cameraId)
{
    // The task watches the first library, which after SeedDemoFace is the black list. cameraId is
    // not checked here.
    if (site.face.libs.empty())
        return;
    CFaceTaskInfo task;
    task.id = site.face.nextTaskId++;
    task.libId = site.face.libs.front().info.id;
    task.libType = site.face.libs.front().info.type;
    task.name = "Entrance watch";
    task.remarks = "Demo";
    task.threshold = 80;
    task.channels = { cameraId };
    task.startTime = 1767225600; // 2026-01-01
    task.endTime = 1924991999; // 2030-12-31
    site.face.tasks.push_back(task);
}

QJsonObject FaceToJson(const FaceData& data)
{
    QJsonArray props;
    for (const CCustomProperty& p : data.properties)
        props.append(QJsonObject { { "id", static_cast<double>(p.id) }, { "enabled", p.enabled },
            { "name", Str(p.name) } });
    QJsonArray libs;
    for (const FaceLib& lib : data.libs) {
        QJsonArray members;
        for (const FaceMember& m : lib.members) {
            const CFaceInfo& i = m.info;
            QJsonObject custom;
            // JSON keys are strings, so each custom value is stored under its property id written
            // as a number string.
            for (const auto& value : i.customValues)
                custom.insert(QString::number(value.first), Str(value.second));
            members.append(QJsonObject { { "id", static_cast<double>(i.id) }, { "name", Str(i.name) },
                { "gender", i.gender }, { "birthDate", Str(i.birthDate) }, { "country", Str(i.country) },
                { "province", Str(i.province) }, { "city", Str(i.city) }, { "idType", i.idType },
                { "idNumber", Str(i.idNumber) }, { "photoFileName", Str(i.photoFileName) },
                { "extra", Str(i.extra) }, { "photoFile", Str(m.photoFile) }, { "custom", custom } });
        }
        libs.append(QJsonObject { { "id", static_cast<double>(lib.info.id) }, { "type", lib.info.type },
            { "name", Str(lib.info.name) }, { "members", members } });
    }
    QJsonArray tasks;
    for (const CFaceTaskInfo& t : data.tasks) {
        QJsonArray channels;
        for (long long c : t.channels)
            channels.append(static_cast<double>(c));
        tasks.append(QJsonObject { { "id", static_cast<double>(t.id) }, { "enabled", t.enabled },
            { "libId", static_cast<double>(t.libId) }, { "libType", t.libType }, { "name", Str(t.name) },
            { "remarks", Str(t.remarks) }, { "threshold", t.threshold }, { "channels", channels },
            { "start", static_cast<double>(t.startTime) }, { "end", static_cast<double>(t.endTime) } });
    }
    const QJsonObject next { { "lib", static_cast<double>(data.nextLibId) },
        { "member", static_cast<double>(data.nextMemberId) }, { "task", static_cast<double>(data.nextTaskId) } };
    return QJsonObject { { "properties", props }, { "libraries", libs }, { "tasks", tasks }, { "next", next } };
}

FaceData FaceFromJson(const QJsonValue& value, JsonFields& fields)
{
    FaceData data;
    // Unlike the e-maps, a site with no face data at all gets the demo libraries.
    if (value.isUndefined()) {
        SeedDemoFace(data);
        return data;
    }
    fields.SetPlace(QStringLiteral("face"));
    // A non-object is noted and then read as an empty object. Every list below then finds no
    // entries, and only the counters' defaults remain.
    if (!value.isObject())
        fields.Replaced("face", value, QStringLiteral("no libraries"));
    const QJsonObject root = value.toObject();
    // These track the highest id kept of each kind. Starting one below kFirstFaceId keeps each
    // next id at least kFirstFaceId when nothing is kept.
    long long maxLib = kFirstFaceId - 1;
    long long maxMember = kFirstFaceId - 1;
    long long maxTask = kFirstFaceId - 1;
    for (const QJsonValue& v : fields.Array(root, "properties")) {
        const QJsonObject o = v.toObject();
        CCustomProperty p;
        // A property needs a whole id within the slot range that was not seen before. The list is
        // then sorted by id, whatever the stored order.
        if (!JsonWholeNumber(o.value(QLatin1String("id")), 1, FACE_CUSTOM_PROPERTY_COUNT, p.id)
            || std::any_of(data.properties.begin(), data.properties.end(),
                [&](const CCustomProperty& other) { return other.id == p.id; })) {
            fields.Replaced("properties", v, QStringLiteral("nothing"));
            continue;
        }
        p.enabled = fields.Int(o, "enabled", 1, 0, 1);
        p.name = fields.Str(o, "name", "Attribute" + std::to_string(p.id));
        data.properties.push_back(p);
    }
    std::sort(data.properties.begin(), data.properties.end(),
        [](const CCustomProperty& a, const CCustomProperty& b) { return a.id < b.id; });
    for (const QJsonValue& v : fields.Array(root, "libraries")) {
        const QJsonObject o = v.toObject();
        FaceLib lib;
        // A library with a bad or repeated id is dropped together with its members.
        if (!JsonWholeNumber(o.value(QLatin1String("id")), 1, kJsonIdLimit, lib.info.id)
            || FindFaceLib(data, lib.info.id)) {
            fields.Replaced("libraries", v, QStringLiteral("nothing"));
            continue;
        }
        lib.info.type = fields.Int(o, "type", FACE_LIB_BLACK, FACE_LIB_BLACK, FACE_LIB_WHITE);
        lib.info.name = fields.Str(o, "name");
        for (const QJsonValue& mv : fields.Array(o, "members")) {
            const QJsonObject mo = mv.toObject();
            FaceMember m;
            CFaceInfo& i = m.info;
            // A member without a whole id in range is dropped, and the rest of its library stays.
            if (!JsonWholeNumber(mo.value(QLatin1String("id")), 1, kJsonIdLimit, i.id)) {
                fields.Replaced("members", mv, QStringLiteral("nothing"));
                continue;
            }
            i.name = fields.Str(mo, "name");
            i.gender = fields.Int(mo, "gender", 1, 0, 1);
            i.birthDate = fields.Str(mo, "birthDate");
            i.country = fields.Str(mo, "country");
            i.province = fields.Str(mo, "province");
            i.city = fields.Str(mo, "city");
            i.idType = fields.Int(mo, "idType", 0);
            i.idNumber = fields.Str(mo, "idNumber");
            i.photoFileName = fields.Str(mo, "photoFileName");
            i.extra = fields.Str(mo, "extra");
            m.photoFile = fields.Str(mo, "photoFile");
            // A stored file name never leaves the photo folder.
            if (m.photoFile.find('/') != std::string::npos || m.photoFile.find("..") != std::string::npos) {
                fields.Replaced("photoFile", mo.value(QLatin1String("photoFile")), QStringLiteral("none"));
                m.photoFile.clear();
            }
            const QJsonObject custom = fields.Object(mo, "custom");
            for (auto it = custom.begin(); it != custom.end(); ++it) {
                bool ok = false;
                const long long key = it.key().toLongLong(&ok);
                // Custom keys that are not numbers, and values that are not strings, are skipped
                // without a note.
                if (ok && it.value().isString())
                    i.customValues.emplace(key, it.value().toString().toStdString());
            }
            maxMember = std::max(maxMember, i.id);
            lib.members.push_back(m);
        }
        maxLib = std::max(maxLib, lib.info.id);
        data.libs.push_back(lib);
    }
    for (const QJsonValue& v : fields.Array(root, "tasks")) {
        const QJsonObject o = v.toObject();
        CFaceTaskInfo t;
        long long start = 0;
        long long end = 0;
        // Tasks are read after libraries, so each must name a library kept above. Start and end
        // must fit an unsigned int.
        if (!JsonWholeNumber(o.value(QLatin1String("id")), 1, kJsonIdLimit, t.id)
            || !JsonWholeNumber(o.value(QLatin1String("libId")), 1, kJsonIdLimit, t.libId)
            || !FindFaceLib(data, t.libId)
            || !JsonWholeNumber(o.value(QLatin1String("start")), 0, 0xFFFFFFFFLL, start)
            || !JsonWholeNumber(o.value(QLatin1String("end")), 0, 0xFFFFFFFFLL, end)) {
            fields.Replaced("tasks", v, QStringLiteral("nothing"));
            continue;
        }
        t.startTime = static_cast<unsigned int>(start);
        t.endTime = static_cast<unsigned int>(end);
        t.enabled = fields.Int(o, "enabled", 1);
        // The type is taken from the library, not from the stored libType, so the two agree after
        // loading.
        t.libType = FindFaceLib(data, t.libId)->info.type;
        t.name = fields.Str(o, "name");
        t.remarks = fields.Str(o, "remarks");
        t.threshold = fields.Int(o, "threshold", 90, 1, 100);
        // Channel entries that are not whole positive ids are skipped without a note. Whether the
        // channels exist is not checked here.
        for (const QJsonValue& c : fields.Array(o, "channels")) {
            long long chn = 0;
            if (JsonWholeNumber(c, 1, kJsonIdLimit, chn))
                t.channels.push_back(chn);
        }
        maxTask = std::max(maxTask, t.id);
        data.tasks.push_back(t);
    }
    const QJsonObject next = fields.Object(root, "next");
    // Each counter ends past every kept id: a stored member counter of 5 with member 12 kept gives
    // 13.
    data.nextLibId = std::max(maxLib + 1, fields.Number(next, "lib", kFirstFaceId, 1, kJsonIdLimit));
    data.nextMemberId = std::max(maxMember + 1, fields.Number(next, "member", kFirstFaceId, 1, kJsonIdLimit));
    data.nextTaskId = std::max(maxTask + 1, fields.Number(next, "task", kFirstFaceId, 1, kJsonIdLimit));
    return data;
}

} // namespace sim
