#include "alarmrecord/alarm_record_form.h"

#include <QHash>

#include "service_manager.h"

AlarmRecordForm::AlarmRecordForm(QWidget* parent)
    : PlaceholderPage(tr("Alarm Records"), parent)
{
    setObjectName(QStringLiteral("AlarmRecordForm"));
}

void AlarmRecordForm::SetCurrentTab(int tab)
{
    if (tab == 0 || tab == 1)
        m_nCurrentTab = tab;
}

namespace {

// Untranslated alarm type names; translated on lookup.
const QHash<int, const char*>& AlarmTypeTexts()
{
    static const QHash<int, const char*> texts = {
        {1, QT_TRANSLATE_NOOP("AlarmRecordForm", "Disk Offline")},
        {9, QT_TRANSLATE_NOOP("AlarmRecordForm", "Disk Abnormal")},
        {11, QT_TRANSLATE_NOOP("AlarmRecordForm", "Array Back to Normal")},
        {12, QT_TRANSLATE_NOOP("AlarmRecordForm", "Array Damaged")},
        {14, QT_TRANSLATE_NOOP("AlarmRecordForm", "Array Degraded")},
        {16, QT_TRANSLATE_NOOP("AlarmRecordForm", "Disk Online")},
        {18, QT_TRANSLATE_NOOP("AlarmRecordForm", "Device Online")},
        {19, QT_TRANSLATE_NOOP("AlarmRecordForm", "Device Offline")},
        {22, QT_TRANSLATE_NOOP("AlarmRecordForm", "High Temperature")},
        {23, QT_TRANSLATE_NOOP("AlarmRecordForm", "Low Temperature")},
        {24, QT_TRANSLATE_NOOP("AlarmRecordForm", "Temperature Alarm Cleared")},
        {300, QT_TRANSLATE_NOOP("AlarmRecordForm", "Illegal Access")},
        {301, QT_TRANSLATE_NOOP("AlarmRecordForm", "Network Disconnection")},
        {302, QT_TRANSLATE_NOOP("AlarmRecordForm", "Network Disconnection Cleared")},
        {303, QT_TRANSLATE_NOOP("AlarmRecordForm", "IP Conflict")},
        {501, QT_TRANSLATE_NOOP("AlarmRecordForm", "Motion Detection Started")},
        {502, QT_TRANSLATE_NOOP("AlarmRecordForm", "Motion Detection Ended")},
        {503, QT_TRANSLATE_NOOP("AlarmRecordForm", "Tampering Detection Started")},
        {504, QT_TRANSLATE_NOOP("AlarmRecordForm", "Tampering Detection Ended")},
        {505, QT_TRANSLATE_NOOP("AlarmRecordForm", "Video Lost Started")},
        {506, QT_TRANSLATE_NOOP("AlarmRecordForm", "Video Lost Ended")},
        {507, QT_TRANSLATE_NOOP("AlarmRecordForm", "IPC Online")},
        {508, QT_TRANSLATE_NOOP("AlarmRecordForm", "IPC Offline")},
        {601, QT_TRANSLATE_NOOP("AlarmRecordForm", "Alarm Input Started")},
        {602, QT_TRANSLATE_NOOP("AlarmRecordForm", "Alarm Input Ended")},
        {701, QT_TRANSLATE_NOOP("AlarmRecordForm", "Alarm Control Panel")},
        {801, QT_TRANSLATE_NOOP("AlarmRecordForm", "Door Access Control")},
        {901, QT_TRANSLATE_NOOP("AlarmRecordForm", "Audio Detection Started")},
        {902, QT_TRANSLATE_NOOP("AlarmRecordForm", "Audio Detection Ended")},
        {903, QT_TRANSLATE_NOOP("AlarmRecordForm", "Face Detection")},
        {904, QT_TRANSLATE_NOOP("AlarmRecordForm", "Intrusion Detection")},
        {905, QT_TRANSLATE_NOOP("AlarmRecordForm", "Cross Line Detection")},
        {906, QT_TRANSLATE_NOOP("AlarmRecordForm", "Defocus Detection Started")},
        {907, QT_TRANSLATE_NOOP("AlarmRecordForm", "Defocus Detection Ended")},
        {908, QT_TRANSLATE_NOOP("AlarmRecordForm", "Scene Change Detection")},
        {909, QT_TRANSLATE_NOOP("AlarmRecordForm", "Face Recognition Blacklist")},
        {910, QT_TRANSLATE_NOOP("AlarmRecordForm", "Face Recognition Blacklist Cleared")},
        {911, QT_TRANSLATE_NOOP("AlarmRecordForm", "Face Recognition Whitelist")},
        {912, QT_TRANSLATE_NOOP("AlarmRecordForm", "Face Recognition Whitelist Cleared")},
        {913, QT_TRANSLATE_NOOP("AlarmRecordForm", "People Gathering")},
        {914, QT_TRANSLATE_NOOP("AlarmRecordForm", "Object Left Behind")},
        {915, QT_TRANSLATE_NOOP("AlarmRecordForm", "Auto Tracking")},
        {916, QT_TRANSLATE_NOOP("AlarmRecordForm", "Auto Tracking Alarm Cleared")},
        {917, QT_TRANSLATE_NOOP("AlarmRecordForm", "Loitering Detection")},
        {918, QT_TRANSLATE_NOOP("AlarmRecordForm", "Vehicle Recognition Blacklist")},
        {919, QT_TRANSLATE_NOOP("AlarmRecordForm", "Vehicle Recognition Blacklist Cleared")},
        {920, QT_TRANSLATE_NOOP("AlarmRecordForm", "Enter Area")},
        {921, QT_TRANSLATE_NOOP("AlarmRecordForm", "Leave Area")},
        {922, QT_TRANSLATE_NOOP("AlarmRecordForm", "Object Removed")},
        {1200, QT_TRANSLATE_NOOP("AlarmRecordForm", "Manual Alarm")},
    };
    return texts;
}

} // namespace

const QString& AlarmRecordForm::GetAlarmTypeName(int /*flag*/, int type, qint64 /*subType*/)
{
    static QString name;
    const auto& texts = AlarmTypeTexts();
    const auto it = texts.constFind(type);
    if (it == texts.constEnd()) {
        ORVANE_LOG(4, "Invalid alarm type [%d]", type);
        name.clear();
    } else {
        name = tr(it.value());
    }
    return name;
}

QString AlarmRecordForm::GetAlarmLevelName(int level)
{
    if (level < 0 || level > 4) {
        ORVANE_LOG(4, "Invalid alarm level [%d]", level);
        return QString();
    }
    return tr("Level %1").arg(level + 1);
}
