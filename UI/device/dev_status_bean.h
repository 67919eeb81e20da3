#pragma once
// One row of the device status window: a recorder or camera device, or one
// camera of a device.

#include <QList>
#include <QMetaType>

#include <functional>

#include <map>
#include <list>

#include "records_device.h"
#include "records_devmgmt.h"

class CDevStatusBean {
public:
    virtual ~CDevStatusBean() = default;

    int nIsDevice = 1; // 1 device row, 0 camera row
    int nRecording = 0;
    CDiskListInfo diskInfo; // recorder rows
    bool bHasChild = false;
    bool bExpanded = false;
    qint64 lParentDevId = -1; // camera rows
    CCameraInfo cameraInfo; // camera rows
    CDeviceBean devInfo; // device rows

    // Same kind of row, same camera code, same device.
    bool operator==(const CDevStatusBean& o) const
    {
        return nIsDevice == o.nIsDevice && cameraInfo.cameraCode == o.cameraInfo.cameraCode && devInfo == o.devInfo;
    }

    // The code recording queries and reports use.
    const std::string& Code() const { return nIsDevice ? devInfo.deviceCode : cameraInfo.cameraCode; }
    bool IsOnline() const;
    static bool IsRecorder(int type);
    static bool IsCamera(int type);
};

Q_DECLARE_METATYPE(CDiskListInfo)

namespace StatusRows {

using CameraMap = std::map<long long, std::list<CCameraInfo>>;

// Every device of the map in ascending id with its cameras below it; a device
// whose record cannot be read is left out with its cameras; only recorders
// and cameras get a device row. `fetch` reads one device record.
QList<CDevStatusBean> Build(const CameraMap& map, const std::function<int(qint64, CDeviceBean&)>& fetch);

// Each row takes the recording flag of the last equal row of `previous`.
void CarryOverRecording(QList<CDevStatusBean>& rows, const QList<CDevStatusBean>& previous);

} // namespace StatusRows
