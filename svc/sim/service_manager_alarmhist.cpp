// CServiceManager: the alarm history, acknowledgements and alarm pictures.
#include "service_manager.h"
#include "sim_persist_io.h"

#include <QColor>
#include <QDateTime>
#include <QImage>
#include <QPainter>
#include <QSaveFile>

#include "sim_core.h"
#include "sim_oprules.h"

using sim::SimCore;

namespace {

// Every query below goes to the one alarm history held by the SimCore singleton, so the history is
// shared by all callers of this manager.
sim::SimAlarmHistory& History()
{
    return SimCore::Instance().AlarmHistory();
}

// The picture URLs built by AlarmFindAlarmSnapShotURL begin with this prefix, and
// AlarmSaveSnapshotFile parses them back from it. The two must agree on the prefix and on the four
// slash-separated fields that follow it.
const char* const kPictureScheme = "alarmpic:";

// Video alarms of a camera take pictures; device and system alarms do not.
bool TakesPictures(long long alarmType, long long sourceId)
{
    // A source whose channel number is zero or below takes no pictures, whatever the alarm type.
    if (CChannelBean::NumberOf(sourceId) <= 0)
        return false;
    // Two closed ranges of type codes take pictures. For example, 501, 506 and 910 do, while 500,
    // 507 and 923 do not.
    return (alarmType >= 501 && alarmType <= 506) || (alarmType >= 901 && alarmType <= 922);
}

} // namespace

int CServiceManager::AlarmQueryElement(const CAlarmQueryCond& cond, int& total)
{
    SIM_ENTER();
    // The total is reset before Count so that the value from an earlier call does not carry into
    // this one.
    total = 0;
    // Count here and Get in AlarmGetElement(start, count, ...) both take the current session
    // serial, so keep them using the same one.
    return History().Count(cond, SimCore::Instance().Sessions().Serial(), total);
}

int CServiceManager::AlarmQueryElement(const CAlarmQueryCond& cond, std::list<CAlarmBean>& alarms)
{
    SIM_ENTER();
    return History().Window(cond, alarms);
}

int CServiceManager::AlarmGetElement(int start, unsigned int count, std::list<CAlarmBean>& alarms)
{
    SIM_ENTER();
    // Pages by start and count under the same session serial that the Count in AlarmQueryElement
    // was given.
    return History().Get(SimCore::Instance().Sessions().Serial(), start, count, alarms);
}

int CServiceManager::AlarmGetElement(long long alarmId, CAlarmBean& alarm)
{
    SIM_ENTER();
    return History().GetById(alarmId, alarm);
}

int CServiceManager::AlarmCheck(std::list<long long>& ids, const char* remark)
{
    SIM_ENTER();
    // The acknowledgement is audited, so every return below goes through simAudit_.Finish and the
    // record gets the outcome.
    SIM_AUDIT(sim::OpCall());
    CUserBean user;
    // Without the current user's details there is nobody to acknowledge as. The failure is
    // returned and audited before the history is touched.
    if (const int rc = SimCore::Instance().Sessions().UserInfo(user))
        return simAudit_.Finish(rc);
    // The acknowledgement time is local wall-clock time as text: four-digit year, month, day, then
    // hours, minutes and seconds on a 24-hour clock.
    const std::string now
        = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toStdString();
    // A null remark is passed on as an empty string, because a std::string cannot be built from a
    // null pointer.
    return simAudit_.Finish(History().Check(ids, user.userName, now, remark ? std::string(remark) : std::string()));
}

bool CServiceManager::IsRecoverAlarm(long long alarmType)
{
    SIM_ENTER_OR(false);
    // Only the listed end, online, normal, recovered and cleared types count as recoveries. Any
    // other type, including an unknown code, gives false.
    switch (alarmType) {
    case ALARM_TYPE_ARRAY_NORMAL:
    case ALARM_TYPE_DISK_ONLINE:
    case ALARM_TYPE_DEVICE_ONLINE:
    case ALARM_TYPE_TEMPERATURE_CLEARED:
    case ALARM_TYPE_NETWORK_RECOVERED:
    case ALARM_TYPE_MOTION_END:
    case ALARM_TYPE_TAMPERING_END:
    case ALARM_TYPE_VIDEO_LOSS_END:
    case ALARM_TYPE_IPC_ONLINE:
    case ALARM_TYPE_ALARM_INPUT_END:
    case ALARM_TYPE_AUDIO_END:
    case ALARM_TYPE_DEFOCUS_END:
    case ALARM_TYPE_FACE_BLACKLIST_CLEARED:
    case ALARM_TYPE_FACE_WHITELIST_CLEARED:
    case ALARM_TYPE_AUTO_TRACKING_CLEARED:
    case ALARM_TYPE_VEHICLE_BLACKLIST_CLEARED:
        return true;
    default:
        return false;
    }
}

int CServiceManager::AlarmFindAlarmSnapShotURL(long long sourceId, N_TIME_T alarmTime, long long alarmType,
    std::list<CAlarmSnapshotPic>& pictures)
{
    SIM_ENTER();
    // The list is cleared first, so an alarm without pictures returns an empty list together with
    // the error.
    pictures.clear();
    if (!TakesPictures(alarmType, sourceId))
        return SVC_ERR_NO_ALARM_PICTURE;
    // Every picture-taking alarm gets the same number of URLs. If PicturesPerAlarm is zero or
    // below, the list stays empty and 0 is still returned.
    const int count = History().PicturesPerAlarm();
    for (int i = 0; i < count; ++i) {
        CAlarmSnapshotPic pic;
        // The URL is the prefix, then source, time, type and index. For example, source 12, time
        // 1000, type 503 and index 1 give "alarmpic:12/1000/503/1".
        pic.url = QStringLiteral("%1%2/%3/%4/%5")
                      .arg(QLatin1String(kPictureScheme))
                      .arg(sourceId)
                      .arg(alarmTime)
                      .arg(alarmType)
                      .arg(i)
                      .toStdString();
        pictures.push_back(pic);
    }
    return 0;
}

// The picture: the camera's name, the alarm time and the picture's number on a
// gradient, as the camera would have caught it.
int CServiceManager::AlarmSaveSnapshotFile(std::string url, std::string path)
{
    SIM_ENTER();
    const QString text = QString::fromStdString(url);
    // Only URLs with the picture prefix are accepted, and an empty target path is refused before
    // anything is drawn.
    if (!text.startsWith(QLatin1String(kPictureScheme)) || path.empty())
        return SVC_ERR_INVALID_ARG;
    // Splitting "12/1000/503/1" after the prefix gives source, time, type and index. Any other
    // field count is an invalid argument.
    const QStringList parts = text.mid(int(strlen(kPictureScheme))).split(QLatin1Char('/'));
    if (parts.size() != 4)
        return SVC_ERR_INVALID_ARG;
    CChannelBean chn;
    // The lookup's result is ignored. An unknown channel leaves chn as default-constructed, and
    // the picture is still drawn with that name.
    SimCore::Instance().Site().Channel(parts[0].toLongLong(), chn);
    QImage image(640, 360, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, 640, 360);
    // The index sets the hue where the gradient starts. n 0 gives hue 200, n 1 gives 270, n 2
    // gives 340, and n 3 gives 50 (410 mod 360), so the pictures of one alarm differ at a glance.
    const int n = parts[3].toInt();
    gradient.setColorAt(0, QColor::fromHsv((n * 70 + 200) % 360, 160, 120));
    gradient.setColorAt(1, QColor(20, 24, 32));
    painter.fillRect(image.rect(), gradient);
    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setPixelSize(28);
    painter.setFont(font);
    // The time field is seconds since the epoch, shown in local time. A field that is not a number
    // converts to 0.
    const QString when = QDateTime::fromSecsSinceEpoch(parts[1].toLongLong()).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    painter.drawText(image.rect().adjusted(20, 20, -20, -20), Qt::AlignLeft | Qt::AlignTop,
        QString::fromStdString(chn.name) + QLatin1Char('\n') + when + QStringLiteral("\n#%1").arg(n + 1));
    // Painting is ended here, before the image is encoded and saved.
    painter.end();
    // ".jpg" is always appended, so path names the file without its extension. QSaveFile leaves
    // the target untouched until it is committed, here through sim::CommitWhole.
    QSaveFile file(QString::fromLocal8Bit(path.c_str()) + QStringLiteral(".jpg"));
    // A failure to open, to encode or to commit all map to the same SVC_ERR_FILE_WRITE.
    if (!file.open(QIODevice::WriteOnly) || !image.save(&file, "JPG") || !sim::CommitWhole(file))
        return SVC_ERR_FILE_WRITE;
    return 0;
}
