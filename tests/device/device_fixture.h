#pragma once
// Shared pieces of the device management suites: a fresh demo site with fast
// discovery answers and restarts, scripted answers to modal dialogs, and
// lookups in the stand-in.

#include <QFile>
#include <QPushButton>
#include <QtTest>

#include "device/device_user_info.h"
#include "kit/my_messag_box.h"
#include "modal_script.h"
#include "popup_log.h"
#include "service_manager.h"
#include "sim_control.h"
#include "svc_instance.h"

namespace devtest {

using ::Svc;

// Started service on the demo site, nothing remembered in config.ini, quick
// discovery answers and restarts, the admin logged in.
inline bool FreshSite()
{
    simctl::SetActivity(false);
    if (Svc()->StartupService() != 0 || simctl::ResetSite() != 0)
        return false;
    simctl::SetDiscoverySpan(20);
    simctl::SetRebootDuration(100);
    QFile::remove(DeviceUserInfo::ConfigPath());
    return Svc()->SessionLogin("admin", "Orvane#2026", 0) == 0 && simctl::WaitEventsDelivered();
}

inline qint64 DeviceAt(const std::string& address)
{
    for (long long id : simctl::DeviceIds()) {
        CDeviceBean dev;
        if (Svc()->DevGetElement(id, dev) == 0 && dev.ip == address)
            return id;
    }
    return -1;
}

inline CDeviceBean Device(qint64 id)
{
    CDeviceBean dev;
    Svc()->DevGetElement(id, dev);
    return dev;
}

inline int ListSize(int kind)
{
    std::list<long long> ids;
    Svc()->DevGetDeviceList(kind, ids);
    return static_cast<int>(ids.size());
}

// Registers plain devices without a network presence until the list holds `count`.
inline bool FillList(int kind, int count)
{
    for (int n = ListSize(kind); n < count; ++n) {
        CDeviceBean dev;
        dev.orgId = 1;
        dev.name = "Filler " + std::to_string(n);
        dev.ip = "10.99." + std::to_string(kind) + "." + std::to_string(n + 1);
        dev.category = kind == DEVICE_LIST_DECODING ? DEVICE_KIND_DECODING : DEVICE_KIND_ENCODING;
        dev.type = kind == DEVICE_LIST_DECODING ? DEVICE_TYPE_DECODER : DEVICE_TYPE_IPC;
        if (simctl::AddDevice(dev) < 0)
            return false;
    }
    return ListSize(kind) == count && simctl::WaitEventsDelivered();
}

// The rows of a "follows renames" case: renamed through the tab's own
// dialog, or by another client.
inline void AddRenameRows()
{
    QTest::addColumn<bool>("here");
    QTest::newRow("edited here") << true;
    QTest::newRow("renamed by another client") << false;
}

} // namespace devtest
