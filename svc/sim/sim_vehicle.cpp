/*
 * Holds the simulated site's vehicle watch list: the tasks with their photos kept as files under
 * the data folder, the checks a task passes before it is stored, the plate prefixes, and the task
 * list's JSON form. VehicleCheckTask validates a task, optionally against the stored version it
 * replaces, and reads the photo only through VehiclePhotoOf. VehicleFromJson rebuilds the list,
 * dropping entries whose id is bad or repeated, and never lets nextTaskId fall to or below an id
 * in use. SeedDemoVehicle supplies the single demo task when the key is absent.
 */
#include "sim_vehicle.h"

#include <algorithm>
#include <ctime>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>

#include "common_util.h"
#include "json_fields.h"
#include "sim_face.h"
#include "svc_codes.h"

namespace sim {
namespace {

QString Str(const std::string& s)
{
    return QString::fromStdString(s);
}

// A plate fits when it starts with one of the known prefixes and the rest is a capital letter
// followed by up to six digits or capitals. For example, the first prefix plus "B7Q261" leaves
// "B7Q261": a letter, then five more characters, so it fits.
bool PlateFits(const std::string& plate)
{
    // Built once and shared by every call, since the pattern never changes.
    static const QRegularExpression rest(QStringLiteral("^[A-Z][0-9A-Z]{0,6}$"));
    for (const std::string& prefix : VehiclePlatePrefixes()) {
        // Prefixes are compared byte by byte on the UTF-8 form, so a multi-byte prefix matches
        // exactly. The size check keeps at least one byte after the prefix; the first prefix that
        // matches decides the result.
        if (plate.size() > prefix.size() && plate.compare(0, prefix.size(), prefix) == 0)
            return rest.match(Str(plate.substr(prefix.size()))).hasMatch();
    }
    return false;
}

} // namespace

const std::vector<std::string>& VehiclePlatePrefixes()
{
    // Built on first use and then returned by reference on every call, so callers index into the
    // same vector.
    static const std::vector<std::string> prefixes = [] {
        std::vector<std::string> list;
        const QString all = QString::fromUtf8("京津沪渝冀豫云辽黑湘皖鲁新苏浙赣鄂桂甘晋蒙陕吉闽贵粤青藏川宁琼");
        // Each QChar becomes one prefix string, kept in the same order as in the string.
        for (const QChar c : all)
            list.push_back(QString(c).toStdString());
        return list;
    }();
    return prefixes;
}

QString VehiclePhotoDir()
{
    // Creates the folder on every call, so a caller can write into the returned path at once.
    const QString dir = QString::fromStdString(CCommonUtil::GetDefaultDataPath()) + QStringLiteral("vehicle/");
    QDir().mkpath(dir);
    return dir;
}

QString VehiclePhotoPath(const std::string& file)
{
    return QDir(VehiclePhotoDir()).filePath(Str(file));
}

QByteArray VehiclePhotoOf(const VehicleTask& task)
{
    // An empty name means the task has no photo. A file that fails to open also yields an empty
    // array, so callers cannot tell the two apart.
    if (task.photoFile.empty())
        return QByteArray();
    QFile file(VehiclePhotoPath(task.photoFile));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

int VehicleCheckTask(const CVehicleTaskInfo& task, QByteArray* format, const VehicleTask* stored)
{
    // The plate and photo of a task already stored are not rechecked when they are unchanged.
    // Otherwise a rule tightened later would block an unrelated edit.
    const bool samePlate = stored && stored->info.strPlateNum == task.strPlateNum;
    // The comparison reads the stored photo file from disk. It only runs when a stored task is
    // given and the new photo is not empty.
    const bool samePhoto = stored && !task.baPicData.isEmpty() && VehiclePhotoOf(*stored) == task.baPicData;
    // The trimmed length rejects names made only of spaces. The untrimmed length is what the
    // maximum limits.
    const int nameChars = Str(task.strTaskName).trimmed().size();
    if (nameChars < 1 || Str(task.strTaskName).size() > VEHICLE_MAX_TASK_NAME)
        return SVC_ERR_VEHICLE_TASK_NAME;
    if (!samePlate && !PlateFits(task.strPlateNum))
        return SVC_ERR_VEHICLE_PLATE;
    if (task.enCause < 0 || task.enCause >= VEHICLE_CAUSE_COUNT)
        return SVC_ERR_VEHICLE_CAUSE;
    if (task.nStartTime >= task.nEndTime)
        return SVC_ERR_VEHICLE_PERIOD;
    // No photo, or the photo already stored, needs no decode, and `format` is left untouched.
    if (task.baPicData.isEmpty() || samePhoto)
        return SVC_OK;
    if (task.baPicData.size() > VEHICLE_MAX_PHOTO_BYTES)
        return SVC_ERR_IMAGE_TOO_LARGE;
    // QBuffer needs a non-const QByteArray, so the photo is copied first.
    QByteArray bytes = task.baPicData;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QByteArray kind = reader.format();
    if (kind != "jpeg" && kind != "png" && kind != "bmp")
        return SVC_ERR_IMAGE_UNREADABLE;
    // Qt shows a JPEG cut short as far as it goes: a photo must be whole.
    if (reader.read().isNull() || (kind == "jpeg" && !JpegHasEnd(task.baPicData)))
        return SVC_ERR_IMAGE_UNREADABLE;
    if (format)
        *format = kind == "jpeg" ? QByteArray("jpg") : kind;
    return SVC_OK;
}

VehicleTask* FindVehicleTask(VehicleData& data, long long id)
{
    for (VehicleTask& t : data.tasks) {
        if (t.info.nTaskId == id)
            return &t;
    }
    return nullptr;
}

bool VehicleTaskInForce(const CVehicleTaskInfo& task, int time)
{
    // Both ends of the period count: a task ending at 1000 is still in force at time 1000.
    return task.nStatus == 1 && task.nStartTime <= time && time <= task.nEndTime;
}

void SeedDemoVehicle(VehicleData& data)
{
    VehicleTask t;
    t.info.nTaskId = data.nextTaskId++;
    t.info.nStatus = 1;
    t.info.strTaskName = "Stolen van";
    t.info.strPlateNum = VehiclePlatePrefixes()[0] + "B7Q261";
    t.info.enCause = 1;
    t.info.strDescription = "Reported at the north gate.";
    const int now = static_cast<int>(std::time(nullptr));
    // The period starts 30 days back and ends 335 days ahead, a span of 365 days, so the demo is
    // in force immediately.
    t.info.nStartTime = now - 30 * 86400;
    t.info.nEndTime = now + 335 * 86400;
    data.tasks.push_back(t);
}

QJsonObject VehicleToJson(const VehicleData& data)
{
    QJsonArray tasks;
    for (const VehicleTask& t : data.tasks) {
        const CVehicleTaskInfo& i = t.info;
        tasks.append(QJsonObject { { "id", static_cast<double>(i.nTaskId) }, { "status", i.nStatus },
            { "name", Str(i.strTaskName) }, { "start", i.nStartTime }, { "end", i.nEndTime },
            { "cause", i.enCause }, { "description", Str(i.strDescription) }, { "extra", Str(i.strExtra) },
            { "plate", Str(i.strPlateNum) }, { "photoFile", Str(t.photoFile) } });
    }
    return QJsonObject { { "tasks", tasks }, { "next", static_cast<double>(data.nextTaskId) } };
}

VehicleData VehicleFromJson(const QJsonValue& value, JsonFields& fields)
{
    VehicleData data;
    // Only a missing key seeds the demo. Any other value, even a broken one, is read below and may
    // yield an empty list.
    if (value.isUndefined()) {
        SeedDemoVehicle(data);
        return data;
    }
    fields.SetPlace(QStringLiteral("vehicle"));
    if (!value.isObject())
        fields.Replaced("vehicle", value, QStringLiteral("no tasks"));
    const QJsonObject root = value.toObject();
    // When no task is kept this stays at the first id minus one, so the floor for nextTaskId below
    // is kFirstVehicleTaskId itself.
    long long maxId = kFirstVehicleTaskId - 1;
    for (const QJsonValue& v : fields.Array(root, "tasks")) {
        const QJsonObject o = v.toObject();
        VehicleTask t;
        CVehicleTaskInfo& i = t.info;
        // A task whose id is out of range, or already taken by an earlier entry, is dropped whole.
        // The first of two duplicates is the one kept.
        if (!JsonWholeNumber(o.value(QLatin1String("id")), 1, kJsonIdLimit, i.nTaskId)
            || FindVehicleTask(data, i.nTaskId)) {
            fields.Replaced("tasks", v, QStringLiteral("nothing"));
            continue;
        }
        i.nStatus = fields.Int(o, "status", 1);
        i.strTaskName = fields.Str(o, "name");
        i.nStartTime = fields.Int(o, "start", 0);
        i.nEndTime = fields.Int(o, "end", 0);
        i.enCause = fields.Int(o, "cause", VEHICLE_CAUSE_NONE);
        i.strDescription = fields.Str(o, "description");
        i.strExtra = fields.Str(o, "extra");
        i.strPlateNum = fields.Str(o, "plate");
        t.photoFile = fields.Str(o, "photoFile");
        // A stored name never leads out of the photo folder.
        if (t.photoFile.find('/') != std::string::npos || t.photoFile.find('\\') != std::string::npos
            || t.photoFile.find("..") != std::string::npos) {
            fields.Replaced("photoFile", o.value(QLatin1String("photoFile")), QStringLiteral("no photo"));
            t.photoFile.clear();
        }
        maxId = std::max(maxId, i.nTaskId);
        data.tasks.push_back(t);
    }
    // A stored "next" may push the counter higher but never below the largest id plus one. This
    // keeps new ids from colliding with loaded ones.
    data.nextTaskId = std::max(maxId + 1, fields.Number(root, "next", maxId + 1, 1, kJsonIdLimit));
    return data;
}

} // namespace sim
