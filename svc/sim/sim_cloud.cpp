/*
 * Builds the simulated cloud accounts once per process and copies an account's cameras into the
 * site. CloudAccounts fills a static list under a once flag. It reuses DemoCloudCameras for the
 * first account, so those serials match the ones the demo site seeds. FindCloudAccount searches
 * that list by exact name and returns a pointer into it that stays valid for the process.
 * SyncCloudCameras works only through SimSite calls: it skips cameras whose serial the site
 * already holds and adds each new one as a device with its video channels.
 */
#include "sim_cloud.h"

#include <mutex>

#include "sim_site.h"
#include "site_data.h"
#include "svc_types.h"

namespace sim {

const char* const kCloudOrgName = "Cloud";

namespace {

// Every VMS entry gets the same model and version; only id, name, state, account and area differ
// between them.
CCloudDevBean Vms(const char* id, const char* name, int state, const std::string& account, int area)
{
    CCloudDevBean b;
    b.devId = id;
    b.name = name;
    b.state = state;
    b.accountName = account;
    b.devType = DEVICE_TYPE_VMS;
    b.area = area;
    b.model = "OVMS-100";
    b.version = "V2.3.0 build 260101";
    return b;
}

CloudCamera Camera(const char* serial, const char* name, int type, const char* model, const char* prefix,
    int channels, int status)
{
    CloudCamera c;
    c.serial = serial;
    c.name = name;
    c.type = type;
    c.model = model;
    c.channelPrefix = prefix;
    c.channels = channels;
    c.status = status;
    return c;
}

} // namespace

const std::vector<CloudCamera>& DemoCloudCameras()
{
    static const std::vector<CloudCamera> cameras {
        Camera("ORVC00000001", "Cloud NVR Home", DEVICE_TYPE_CLOUD_NVR, "ONV-1104C", "Home", 4, 0),
        Camera("ORVC00000002", "Cloud Cam Garden", DEVICE_TYPE_CLOUD_IPC, "OIP-C20", "Garden", 1,
            kDeviceOffline),
        Camera("ORVC00000003", "Cloud Cam Porch", DEVICE_TYPE_CLOUD_IPC, "OIP-C20", "Porch", 1, 0),
    };
    return cameras;
}

// Hashing is deliberately slow; the accounts are built once per process.
const std::vector<CloudAccount>& CloudAccounts()
{
    // Filled inside call_once, so concurrent first callers wait for one fill and every later call
    // returns the same vector without hashing again.
    static std::vector<CloudAccount> accounts;
    static std::once_flag once;
    std::call_once(once, [] {
        CloudAccount demo;
        demo.name = "demo@orvane.example";
        demo.area = CLOUD_AREA_INTERNATIONAL;
        demo.password = HashPassword("Cloud#2026");
        demo.vms = { Vms("ORVVMS0001", "VMS Headquarters", 1, demo.name, demo.area),
            Vms("ORVVMS0002", "VMS Branch Office", 1, demo.name, demo.area),
            Vms("ORVVMS0003", "VMS Warehouse", 0, demo.name, demo.area) };
        demo.cameras = DemoCloudCameras();

        CloudAccount china;
        china.name = "demo-cn@orvane.example";
        china.area = CLOUD_AREA_CHINA;
        china.password = HashPassword("Cloud#2026");
        china.vms = { Vms("ORVVMS0101", "VMS Shanghai", 1, china.name, china.area) };
        china.cameras = { Camera(
            "ORVC00000101", "Cloud Cam Shanghai", DEVICE_TYPE_CLOUD_IPC, "OIP-C20", "Shanghai", 1, 0) };
        // The order matters: index 0 is the international account and index 1 the China account,
        // and SeedCloudData picks owner and receiver of the seeded shares by these positions.
        accounts = { demo, china };
    });
    return accounts;
}

const CloudAccount* FindCloudAccount(const std::string& name)
{
    for (const CloudAccount& a : CloudAccounts()) {
        if (a.name == name)
            return &a;
    }
    return nullptr;
}

int SyncCloudCameras(SimSite& site, const CloudAccount& account)
{
    int added = 0;
    long long orgId = 0;
    for (const CloudCamera& cam : account.cameras) {
        if (site.DeviceIdBySerial(cam.serial) != 0)
            continue;
        // The cloud organisation is looked up or created only when the first missing camera is
        // found, so an account whose cameras are all present leaves the organisation tree
        // untouched.
        if (orgId == 0) {
            orgId = site.OrgIdByName(kPhysicalRootId, kCloudOrgName);
            if (orgId == 0)
                orgId = site.AddOrg(kPhysicalRootId, kCloudOrgName);
            // A failed creation stops the sync and returns the count added so far.
            if (orgId <= 0)
                return added;
        }
        CDeviceBean bean;
        bean.orgId = orgId;
        bean.name = cam.name;
        bean.type = cam.type;
        bean.category = DEVICE_KIND_ENCODING; // own cloud devices are encoding devices
        bean.status = cam.status;
        bean.ip = "0.0.0.0";
        bean.model = cam.model;
        bean.serial = cam.serial;
        bean.version = "V5.2.0 build 260101";
        const long long devId = site.AddDevice(bean);
        // A device the site refuses is skipped without counting it or adding channels.
        if (devId <= 0)
            continue;
        for (int n = 1; n <= cam.channels; ++n) {
            // With one channel the name is the prefix alone; otherwise a space and a two-digit
            // number follow. For example, prefix "Home" with 4 channels gives "Home 01" to "Home
            // 04", and a 12th channel would be "Home 12".
            const std::string name = cam.channels == 1
                ? cam.channelPrefix
                : cam.channelPrefix + (n < 10 ? " 0" : " ") + std::to_string(n);
            site.AddChannel(
                devId, CHANNEL_TYPE_VIDEO, name, IsOnlineStatus(cam.status) ? DEVICE_STATUS_ONLINE : kChannelOffline);
        }
        ++added;
    }
    return added;
}

} // namespace sim
