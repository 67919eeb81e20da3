/*
 * Turns alarm codes into display texts and colours. Types, levels and groups map through static
 * tables whose strings are marked with QT_TRANSLATE_NOOP and translated at lookup in one shared
 * context; acknowledgement states and bell kinds are translated inline. Unknown types and levels
 * give an empty string and are logged once per value through FirstTimeSeen, whose mutex guards the
 * per-function sets each caller hands it.
 */
#include "alarmrecord/alarm_vocabulary.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QMutex>
#include <QPainter>
#include <QSet>

#include "service_manager.h"
#include "svc_codes.h"

namespace {

// Must match the context given to QT_TRANSLATE_NOOP in the tables below, or lookups find no
// translation.
const char* const kContext = "AlarmRecordForm";

struct TypeName {
    long long type;
    const char* name;
};

// Searched linearly by GetAlarmTypeName. The marked strings are only source texts and are
// translated when read.
const TypeName kTypeNames[] = {
    { 1, QT_TRANSLATE_NOOP("AlarmRecordForm", "Disk Offline") },
    { 9, QT_TRANSLATE_NOOP("AlarmRecordForm", "Disk Abnormal") },
    { 11, QT_TRANSLATE_NOOP("AlarmRecordForm", "Array Back to Normal") },
    { 12, QT_TRANSLATE_NOOP("AlarmRecordForm", "Array Damaged") },
    { 14, QT_TRANSLATE_NOOP("AlarmRecordForm", "Array Degraded") },
    { 16, QT_TRANSLATE_NOOP("AlarmRecordForm", "Disk Online") },
    { 18, QT_TRANSLATE_NOOP("AlarmRecordForm", "Device Online") },
    { 19, QT_TRANSLATE_NOOP("AlarmRecordForm", "Device Offline") },
    { 22, QT_TRANSLATE_NOOP("AlarmRecordForm", "High Temperature") },
    { 23, QT_TRANSLATE_NOOP("AlarmRecordForm", "Low Temperature") },
    { 24, QT_TRANSLATE_NOOP("AlarmRecordForm", "Temperature Alarm Cleared") },
    { 300, QT_TRANSLATE_NOOP("AlarmRecordForm", "Illegal Access") },
    { 301, QT_TRANSLATE_NOOP("AlarmRecordForm", "Network Disconnection") },
    { 302, QT_TRANSLATE_NOOP("AlarmRecordForm", "Network Disconnection Cleared") },
    { 303, QT_TRANSLATE_NOOP("AlarmRecordForm", "IP Conflict") },
    { 501, QT_TRANSLATE_NOOP("AlarmRecordForm", "Motion Detection Started") },
    { 502, QT_TRANSLATE_NOOP("AlarmRecordForm", "Motion Detection Ended") },
    { 503, QT_TRANSLATE_NOOP("AlarmRecordForm", "Tampering Detection Started") },
    { 504, QT_TRANSLATE_NOOP("AlarmRecordForm", "Tampering Detection Ended") },
    { 505, QT_TRANSLATE_NOOP("AlarmRecordForm", "Video Lost Started") },
    { 506, QT_TRANSLATE_NOOP("AlarmRecordForm", "Video Lost Ended") },
    { 507, QT_TRANSLATE_NOOP("AlarmRecordForm", "IPC Online") },
    { 508, QT_TRANSLATE_NOOP("AlarmRecordForm", "IPC Offline") },
    { 601, QT_TRANSLATE_NOOP("AlarmRecordForm", "Alarm Input Started") },
    { 602, QT_TRANSLATE_NOOP("AlarmRecordForm", "Alarm Input Ended") },
    { 701, QT_TRANSLATE_NOOP("AlarmRecordForm", "Alarm Control Panel") },
    { 801, QT_TRANSLATE_NOOP("AlarmRecordForm", "Door Access Control") },
    { 901, QT_TRANSLATE_NOOP("AlarmRecordForm", "Audio Detection Started") },
    { 902, QT_TRANSLATE_NOOP("AlarmRecordForm", "Audio Detection Ended") },
    { 903, QT_TRANSLATE_NOOP("AlarmRecordForm", "Face Detection") },
    { 904, QT_TRANSLATE_NOOP("AlarmRecordForm", "Intrusion Detection") },
    { 905, QT_TRANSLATE_NOOP("AlarmRecordForm", "Cross Line Detection") },
    { 906, QT_TRANSLATE_NOOP("AlarmRecordForm", "Defocus Detection Started") },
    { 907, QT_TRANSLATE_NOOP("AlarmRecordForm", "Defocus Detection Ended") },
    { 908, QT_TRANSLATE_NOOP("AlarmRecordForm", "Scene Change Detection") },
    { 909, QT_TRANSLATE_NOOP("AlarmRecordForm", "Face Recognition Blacklist") },
    { 910, QT_TRANSLATE_NOOP("AlarmRecordForm", "Face Recognition Blacklist Cleared") },
    { 911, QT_TRANSLATE_NOOP("AlarmRecordForm", "Face Recognition Whitelist") },
    { 912, QT_TRANSLATE_NOOP("AlarmRecordForm", "Face Recognition Whitelist Cleared") },
    { 913, QT_TRANSLATE_NOOP("AlarmRecordForm", "People Gathering") },
    { 914, QT_TRANSLATE_NOOP("AlarmRecordForm", "Object Left Behind") },
    { 915, QT_TRANSLATE_NOOP("AlarmRecordForm", "Auto Tracking") },
    { 916, QT_TRANSLATE_NOOP("AlarmRecordForm", "Auto Tracking Alarm Cleared") },
    { 917, QT_TRANSLATE_NOOP("AlarmRecordForm", "Loitering Detection") },
    { 918, QT_TRANSLATE_NOOP("AlarmRecordForm", "Vehicle Recognition Blacklist") },
    { 919, QT_TRANSLATE_NOOP("AlarmRecordForm", "Vehicle Recognition Blacklist Cleared") },
    { 920, QT_TRANSLATE_NOOP("AlarmRecordForm", "Enter Area") },
    { 921, QT_TRANSLATE_NOOP("AlarmRecordForm", "Leave Area") },
    { 922, QT_TRANSLATE_NOOP("AlarmRecordForm", "Object Removed") },
    { 1200, QT_TRANSLATE_NOOP("AlarmRecordForm", "Manual Alarm") },
};

// Indexed by level 0 to 4; kLevelColors uses the same indices.
const char* const kLevelNames[] = {
    QT_TRANSLATE_NOOP("AlarmRecordForm", "Level 1"),
    QT_TRANSLATE_NOOP("AlarmRecordForm", "Level 2"),
    QT_TRANSLATE_NOOP("AlarmRecordForm", "Level 3"),
    QT_TRANSLATE_NOOP("AlarmRecordForm", "Level 4"),
    QT_TRANSLATE_NOOP("AlarmRecordForm", "Level 5"),
};

// Indexed by group minus ALARM_GROUP_DEVICE, so the order must follow the group constants from
// ALARM_GROUP_DEVICE up to ALARM_GROUP_EVENT.
const char* const kGroupNames[] = {
    QT_TRANSLATE_NOOP("AlarmRecordForm", "Device"),
    QT_TRANSLATE_NOOP("AlarmRecordForm", "System"),
    QT_TRANSLATE_NOOP("AlarmRecordForm", "Video Channel"),
    QT_TRANSLATE_NOOP("AlarmRecordForm", "VCA"),
    QT_TRANSLATE_NOOP("AlarmRecordForm", "Alarm Input"),
    QT_TRANSLATE_NOOP("AlarmRecordForm", "Alarm Control Panel"),
    QT_TRANSLATE_NOOP("AlarmRecordForm", "Door Access Control"),
    QT_TRANSLATE_NOOP("AlarmRecordForm", "External Alarm"),
    QT_TRANSLATE_NOOP("AlarmRecordForm", "Event"),
};

// One colour per level, with the same index as kLevelNames.
const QColor kLevelColors[] = {
    QColor(255, 0, 0),
    QColor(250, 66, 9),
    QColor(255, 120, 0),
    QColor(254, 173, 16),
    QColor(255, 206, 57),
};

// Tables repaint often; one log line per unknown value is enough.
bool FirstTimeSeen(QSet<long long>& seen, long long value)
{
    // A single mutex serves every caller's set, so the check and the insert happen together even
    // when two threads report the same value.
    static QMutex mutex;
    QMutexLocker lock(&mutex);
    if (seen.contains(value))
        return false;
    // The value is recorded before returning true, so only this first caller logs it.
    seen.insert(value);
    return true;
}

} // namespace

QString AlarmVocabulary::GetAlarmTypeName(int flag, long long type, long long subType)
{
    // flag is accepted but never read.
    Q_UNUSED(flag);
    // A sub-type the service cannot name falls back to the type's own name.
    if (type == ALARM_TYPE_ALARM_PANEL || type == ALARM_TYPE_DOOR_ACCESS) {
        // Panel and door-access alarms are named by the service from their sub-type. On any result
        // other than SVC_OK, the table below is used instead.
        std::string name;
        if (CServiceManager::GetInstance()->AlarmGetSubTypeName(subType, name) == SVC_OK)
            return QString::fromStdString(name);
    }
    // The first match wins; each type appears once in the table.
    for (const TypeName& entry : kTypeNames) {
        if (entry.type == type)
            return QCoreApplication::translate(kContext, entry.name);
    }
    // Function-static, so each unknown type is logged at most once for the program's lifetime. A
    // repaint of 1000 rows with the same bad type logs one line.
    static QSet<long long> logged;
    if (FirstTimeSeen(logged, type))
        ORVANE_LOG(4, "Invalid alarm type [%lld]", type);
    // An unknown type gives an empty text.
    return QString();
}

QString AlarmVocabulary::GetAlarmLevelName(int level)
{
    // Example: level 2 gives the translation of "Level 3", while -1 or 5 fall through to the log.
    if (level >= 0 && level < 5)
        return QCoreApplication::translate(kContext, kLevelNames[level]);
    // Kept apart from the type set, so a level and a type with the same number are each logged
    // once.
    static QSet<long long> logged;
    if (FirstTimeSeen(logged, level))
        ORVANE_LOG(4, "Invalid alarm level [%d]", level);
    return QString();
}

QColor AlarmVocabulary::GetAlarmLevelColor(int level)
{
    if (level >= 0 && level < 5)
        return kLevelColors[level];
    // White for any level outside 0 to 4.
    return QColor(255, 255, 255);
}

QString AlarmVocabulary::GetAlarmGroupName(int group)
{
    // Example: ALARM_GROUP_DEVICE + 2 maps to index 2, "Video Channel". Values outside the
    // constants' range give an empty text.
    if (group >= ALARM_GROUP_DEVICE && group <= ALARM_GROUP_EVENT)
        return QCoreApplication::translate(kContext, kGroupNames[group - ALARM_GROUP_DEVICE]);
    return QString();
}

QString AlarmVocabulary::GetCheckStatusText(bool acknowledged)
{
    // Uses the same translation context as the tables, written out as a literal.
    return acknowledged ? QCoreApplication::translate("AlarmRecordForm", "Acknowledged")
                        : QCoreApplication::translate("AlarmRecordForm", "Not Acknowledged");
}

QString AlarmVocabulary::GetEmergencyBellName(int kind)
{
    // Kinds 0 and 1 each have a translated name; any other kind gives an empty text.
    if (kind == 0)
        return QCoreApplication::translate("AlarmRecordForm", "Seho Emergency Bell");
    if (kind == 1)
        return QCoreApplication::translate("AlarmRecordForm", "Hitec Emergency Bell");
    return QString();
}

int AlarmVocabulary::GetTextWidth(QPainter* painter, const QString& text)
{
    // Only the family and point size of the painter's font are copied, so weight, style and other
    // attributes do not affect the measurement.
    const QFontInfo info = painter->fontInfo();
    QFont font(info.family(), info.pointSize());
    const QRect bounds = QFontMetrics(font).boundingRect(text);
    // QRect::right() is inclusive, hence the + 1: a left of 0 and a right of 41 give 42 pixels.
    return bounds.right() - bounds.left() + 1;
}
