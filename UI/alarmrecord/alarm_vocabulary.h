#pragma once
// Names and colours of alarm types and levels, translated in the context
// "AlarmRecordForm" so that the alarm record page and the shell share one
// translation. The alarm record page's own statics forward here.

#include <QColor>
#include <QString>

class QPainter;

class AlarmVocabulary {
public:
    // subType is read for types 701 and 801 only (the library names them);
    // flag is not read. An unknown type gives an empty text and is logged once.
    static QString GetAlarmTypeName(int flag, long long type, long long subType);
    // "Level 1" to "Level 5" for 0 to 4; anything else is empty (logged).
    static QString GetAlarmLevelName(int level);
    // Colour of a level; white for an unknown level.
    static QColor GetAlarmLevelColor(int level);
    // The name of a group 5000 to 5008; empty for any other value.
    static QString GetAlarmGroupName(int group);
    // "Acknowledged" or "Not Acknowledged".
    static QString GetCheckStatusText(bool acknowledged);
    // 0 and 1 name the two bell models; any other kind is empty.
    static QString GetEmergencyBellName(int kind);
    // Width in pixels of text in the painter's current font.
    static int GetTextWidth(QPainter* painter, const QString& text);
};
