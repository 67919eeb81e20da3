#pragma once
// Vehicle records: snapshots of the plate cameras, watch-list tasks and the
// record queries.

#include <string>

#include <QByteArray>

// Which stored records a query counts and pages through.
enum tagVehicleRecordType { VEHICLE_RECORD_PASSING = 0, VEHICLE_RECORD_ALARM = 1 };

// Fields of CAlarmQueryCondItem in a vehicle record query (operators of
// tagQueryOperator): the camera name (text match), the time (from, to, end),
// the plate (text match) and the codes (equal).
enum tagVehicleQueryField {
    VEHICLE_FIELD_CAMERA = 0,
    VEHICLE_FIELD_TIME = 1,
    VEHICLE_FIELD_PLATE = 15,
    VEHICLE_FIELD_VEHICLE_TYPE = 16,
    VEHICLE_FIELD_PLATE_COLOR = 17,
    VEHICLE_FIELD_VEHICLE_COLOR = 18,
    VEHICLE_FIELD_CAUSE = 19
};

// Watch-list causes 0 to 4; VEHICLE_CAUSE_ALL in a query matches every cause.
constexpr int VEHICLE_CAUSE_COUNT = 5;
constexpr int VEHICLE_CAUSE_ALL = 5;
constexpr int VEHICLE_CAUSE_NONE = 0xffff;
constexpr int VEHICLE_MAX_PHOTO_BYTES = 2097152;
constexpr int VEHICLE_MAX_TASK_NAME = 20;
// nReportFlag bits of a realtime report.
constexpr int VEHICLE_REPORT_PASSING = 1;
constexpr int VEHICLE_REPORT_ALARM = 2;

// One vehicle snapshot (passing or watch-list alarm). Texts are UTF-8;
// pictures are encoded image bytes, copied by reference count.
class CVehicleRecordLogInfo {
public:
    int nReportFlag = 0;           // bit 0 passing snapshot, bit 1 watch-list alarm
    unsigned long long uChnId = 0; // channel id, 64-bit like every id
    long long ulRecordId = 0;
    int nSnapTime = 0;             // seconds since 1970
    std::string strChnName;
    int nConReason = 0;
    std::string strPlateNum;
    int nPlateColor = 0;
    int nPlateType = 0;
    int nVehicleType = 0;
    int nVehicleColor = 0;
    unsigned int uSpeed = 0;
    int nSpeedUnit = 0;
    std::string strPlatePicName;
    QByteArray baPlatePic;
    std::string strBigPicName;
    QByteArray baBigPic;
    std::string strConPicName;
    QByteArray baConPic;
};

// One watch-list task: a plate watched for over a period, with its cause and
// an optional photo of the vehicle.
class CVehicleTaskInfo {
public:
    long long nTaskId = -1;
    int nStatus = 1; // 1 enabled, anything else disabled
    std::string strTaskName;
    int nStartTime = 0; // seconds since 1970
    int nEndTime = 0;
    int enCause = VEHICLE_CAUSE_NONE;
    std::string strDescription;
    std::string strExtra; // carried along, never shown
    QByteArray baPicData; // JPEG, PNG or BMP, at most VEHICLE_MAX_PHOTO_BYTES
    std::string strPlateNum; // prefix and plate without separator
};
