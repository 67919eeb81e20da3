/*
 * Classifies status rows as online, recorder or camera, and builds the status window's flat row
 * list from a device-to-cameras map. Build asks the caller's fetch function for each device
 * record. CarryOverRecording copies recording flags from an older row list onto a new one,
 * matching rows through a hash key of kind, camera code and device id.
 */
#include "device/dev_status_bean.h"

#include <QHash>

#include "svc_codes.h"

bool CDevStatusBean::IsOnline() const
{
    // Device rows judge by the device status code; camera rows count as online only when online is
    // exactly 1.
    return nIsDevice ? IsOnlineStatus(devInfo.status) : cameraInfo.online == 1;
}

bool CDevStatusBean::IsRecorder(int type)
{
    return type == DEVICE_TYPE_NVR || type == DEVICE_TYPE_CLOUD_NVR;
}

bool CDevStatusBean::IsCamera(int type)
{
    return type == DEVICE_TYPE_IPC || type == DEVICE_TYPE_CLOUD_IPC;
}

namespace StatusRows {

QList<CDevStatusBean> Build(const CameraMap& map, const std::function<int(qint64, CDeviceBean&)>& fetch)
{
    QList<CDevStatusBean> rows;
    for (const auto& entry : map) {
        CDeviceBean device;
        // A nonzero result from fetch skips the device together with all its cameras.
        if (fetch(entry.first, device) != 0)
            continue;
        CDevStatusBean row;
        row.nIsDevice = 1;
        // bHasChild is set even when the device row itself is then left out.
        row.bHasChild = !entry.second.empty();
        row.devInfo = device;
        // Devices of other types get no row of their own, but their cameras are still appended,
        // each linked by lParentDevId.
        if (CDevStatusBean::IsRecorder(device.type) || CDevStatusBean::IsCamera(device.type))
            rows.append(row);
        for (const CCameraInfo& camera : entry.second) {
            CDevStatusBean cameraRow;
            cameraRow.nIsDevice = 0;
            cameraRow.cameraInfo = camera;
            cameraRow.lParentDevId = device.id;
            rows.append(cameraRow);
        }
    }
    return rows;
}

namespace {
// Equal rows (operator==) have equal keys.
struct RowKey {
    int isDevice;
    QByteArray cameraCode;
    qint64 deviceId;
    bool operator==(const RowKey& o) const
    {
        return isDevice == o.isDevice && deviceId == o.deviceId && cameraCode == o.cameraCode;
    }
};
uint qHash(const RowKey& key, uint seed = 0)
{
    return ::qHash(key.cameraCode, seed) ^ ::qHash(key.deviceId, seed) ^ uint(key.isDevice);
}
RowKey KeyOf(const CDevStatusBean& row)
{
    return { row.nIsDevice, QByteArray::fromStdString(row.cameraInfo.cameraCode), row.devInfo.id };
}
} // namespace

void CarryOverRecording(QList<CDevStatusBean>& rows, const QList<CDevStatusBean>& previous)
{
    // Maps each old row's key to its recording flag.
    QHash<RowKey, int> last;
    last.reserve(previous.size());
    for (const CDevStatusBean& old : previous)
        last.insert(KeyOf(old), old.nRecording); // a later equal row replaces an earlier one
    for (CDevStatusBean& row : rows) {
        const auto it = last.constFind(KeyOf(row));
        // Rows without a match in previous keep their own nRecording.
        if (it != last.constEnd())
            row.nRecording = it.value();
    }
}

} // namespace StatusRows
