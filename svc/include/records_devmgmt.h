#pragma once
// Device management records: discovery answers and the network settings of a
// found device, the cameras and disks of registered devices.
// Texts are UTF-8.

#include <list>
#include <string>

#include "records_group.h"

// One device that answered a discovery probe (IObserver<CDiscoveryBean>).
class CDiscoveryBean {
public:
    std::string address; // dotted IPv4
    std::string model;
    std::string configuration; // hardware summary, e.g. "16CH/2HDD"
    std::string serial;
    std::string version;
    std::string identification; // the device's endpoint reference
    std::string scopes; // further text of the answer
    std::string kind; // "IPC", "NVR", "DVS"; "ADU" marks a decoding device
    int port = 0;

    // The same device answering at the same place. Equal records always have
    // equal serial numbers, so the serial may serve as a hash key.
    bool operator==(const CDiscoveryBean& o) const
    {
        return serial == o.serial && address == o.address && port == o.port;
    }
    bool operator!=(const CDiscoveryBean& o) const { return !(*this == o); }
};

// Names a found device for DevOnvifModifyIpAddr.
class CDeviceMarker {
public:
    CDeviceMarker() = default;
    CDeviceMarker(const std::string& serialNo, const std::string& ident, const std::string& addr, int p)
        : serial(serialNo)
        , identification(ident)
        , address(addr)
        , port(p)
    {
    }
    std::string serial;
    std::string identification;
    std::string address;
    int port = 0;
};

// New network settings of a found device (dotted IPv4 texts).
class CDeviceAddrBean {
public:
    CDeviceAddrBean() = default;
    CDeviceAddrBean(const std::string& ip, const std::string& subnetMask, const std::string& gw)
        : address(ip)
        , mask(subnetMask)
        , gateway(gw)
    {
    }
    std::string address;
    std::string mask;
    std::string gateway;
};

// One camera of a registered device (DevGetAllDevAndCameraMap).
class CCameraInfo {
public:
    long long id = 0; // element id; DevGetElement answers it too
    std::string cameraCode; // key of recording queries: the element id as text
    std::string name;
    int online = 0; // 1 online
};

// Disk numbers and states of a recorder.
enum tagDiskState {
    DISK_STATE_NONE = 0,
    DISK_STATE_UNFORMATTED = 1,
    DISK_STATE_FORMATTING = 2,
    DISK_STATE_RUNNING = 3,
    DISK_STATE_SLEEPING = 4,
    DISK_STATE_ABNORMAL = 5
};

class CDiskInfo {
public:
    int number = 0;
    int state = DISK_STATE_NONE; // tagDiskState
    int capacity = 0; // MB
    int freeSpace = 0; // MB
};

// A recorder's disks as a whole.
enum tagDiskListState {
    DISK_LIST_UNAVAILABLE = -1, // not read (set by the client)
    DISK_LIST_NO_DISK = 0,
    DISK_LIST_ABNORMAL = 1,
    DISK_LIST_NORMAL = 2
};

class CDiskListInfo {
public:
    int state = DISK_LIST_NO_DISK; // tagDiskListState
    int totalCapacity = 0; // MB
    int usedCapacity = 0; // MB; the free space is the total minus this
    std::list<CDiskInfo> disks;
};

