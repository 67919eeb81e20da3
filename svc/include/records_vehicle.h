#pragma once
// Vehicle records: snapshots of the plate cameras.

#include <string>

#include <QByteArray>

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
