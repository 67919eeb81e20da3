#pragma once
// Face records: libraries and their members, custom attributes, monitoring
// tasks, snapshots and alarms. Texts are UTF-8 unless a field says otherwise;
// pictures are encoded image bytes; times are seconds since 1970.

#include <list>
#include <map>
#include <string>

#include <QByteArray>

enum tagFaceLibType { FACE_LIB_BLACK = 0, FACE_LIB_WHITE = 1 };
enum tagFaceRecordType { FACE_RECORD_PASSING = 0, FACE_RECORD_ALARM = 1 };
enum tagSmartSubscribeInfo { SMART_SUBSCRIBE_FACE = 0, SMART_SUBSCRIBE_VEHICLE = 1 };

// Fields of a face record query besides those of alarm records
// (ALARM_FIELD_TIME, _TYPE, _SOURCE): the matched member's data.
enum tagFaceRecordField {
    FACE_FIELD_MEMBER_NAME = 11,
    FACE_FIELD_MEMBER_ID_NUMBER = 12,
    FACE_FIELD_MEMBER_GENDER = 13, // "1" male, "0" female
    FACE_FIELD_MEMBER_BIRTH = 14 // "yyyy/M/d"
};

// Alarm types of face records: ALARM_TYPE_FACE_BLACKLIST, _WHITELIST (records_alarm.h).
// Bounds of a member's photo.
constexpr int FACE_MAX_PHOTO_BYTES = 524288;
constexpr int FACE_MAX_PHOTO_SIDE = 4096;
// Custom attributes: ids 1 to FACE_CUSTOM_PROPERTY_COUNT.
constexpr int FACE_CUSTOM_PROPERTY_COUNT = 5;

// One face library.
class CFaceLibInfo {
public:
    long long id = 0; // > 0 when stored
    int type = FACE_LIB_BLACK; // tagFaceLibType
    std::string name;
};

// One custom attribute definition.
class CCustomProperty {
public:
    long long id = 0;
    int enabled = 1;
    std::string name;
};

// One member of a face library.
class CFaceInfo {
public:
    long long id = 0;
    std::string name;
    int gender = 1; // non-zero male
    std::string birthDate; // "yyyy/M/d"
    std::string country;
    std::string province;
    std::string city;
    int idType = 0; // 0 ID, 1 passport, 2 driver's licence, 3 other
    std::string idNumber;
    std::string photoFileName; // no folder
    QByteArray photoData;
    std::string extra; // carried along, never shown
    std::map<long long, std::string> customValues; // attribute id -> value
};

// One page of a member query.
class CFaceMemberQueryCond {
public:
    int pageSize = 16;
    int startIndex = 0;
};

// One monitoring task.
class CFaceTaskInfo {
public:
    long long id = -1;
    int enabled = 1;
    long long libId = 0;
    int libType = FACE_LIB_BLACK;
    std::string name;
    std::string remarks;
    int threshold = 90; // percent
    std::list<long long> channels;
    unsigned int startTime = 0;
    unsigned int endTime = 0;
};

// One face snapshot.
class CFaceSnapLogInfo {
public:
    long long id = 0;
    int time = 0;
    std::string cameraName;
    std::string snapFileName;
    QByteArray snapPicture; // the whole scene
    std::string faceFileName;
    QByteArray facePicture; // the face cut-out
    // The face box in snapPicture, edges in ten-thousandths of its width and height.
    int faceLeft = 0;
    int faceTop = 0;
    int faceRight = 0;
    int faceBottom = 0;
};

// One face alarm (a snapshot matched with a library member) or pass-through record.
class CFaceAlarmLogInfo {
public:
    long long id = 0;
    int time = 0;
    int libType = FACE_LIB_BLACK;
    long long channelId = 0;
    std::string cameraName;
    unsigned int similarity = 0; // percent
    std::string snapFileName; // local 8-bit
    QByteArray snapPicture;
    std::string faceFileName; // local 8-bit
    QByteArray facePicture;
    int faceLeft = 0;
    int faceTop = 0;
    int faceRight = 0;
    int faceBottom = 0;
    CFaceInfo member;
};

// A row of the realtime blacklist alarm table.
class CFaceBalckAlarmInfo {
public:
    long long id = 0;
    long long channelId = 0;
    int similarity = 0;
    std::string name;
    std::string timeText;
    std::string idNumber;
    std::string cameraName;
};

// A row of the realtime whitelist alarm table.
class CFaceWhiteAlarmInfo {
public:
    long long id = 0;
    long long channelId = 0;
    std::string timeText;
    std::string cameraName;
};
