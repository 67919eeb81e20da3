// The empty site and the demonstration site.
#include <mutex>

#include <QString>

#include "sim_cloud.h"
#include "site_data.h"

namespace sim {
namespace {

// Hashing is deliberately slow; the demo users are hashed once per process.
const std::vector<SimUser>& DemoUsers()
{
    static std::vector<SimUser> users;
    static std::once_flag once;
    std::call_once(once, [] {
        SimUser admin;
        admin.id = 1;
        admin.name = "admin";
        admin.level = 0;
        admin.description = "Administrator";
        admin.password = HashPassword("Orvane#2026");
        admin.permissions = DefaultPermissions(0);
        SimUser op;
        op.id = 2;
        op.name = "operator";
        op.level = 2;
        op.description = "Operator";
        op.password = HashPassword("Operator#2026");
        op.permissions = DefaultPermissions(2);
        op.hiddenCapabilities = DefaultHiddenCapabilities(2);
        users = { admin, op };
    });
    return users;
}

std::string Numbered(const char* prefix, int n)
{
    return QStringLiteral("%1 %2").arg(QLatin1String(prefix)).arg(n, 2, 10, QLatin1Char('0')).toStdString();
}

struct DeviceSpec {
    long long orgId;
    const char* name;
    int type;
    int category;
    int status;
    const char* ip;
    const char* model;
};

long long Device(SiteData& site, const DeviceSpec& spec, int notice = 0)
{
    CDeviceBean bean;
    bean.orgId = spec.orgId;
    bean.name = spec.name;
    bean.type = spec.type;
    bean.category = spec.category;
    bean.status = spec.status;
    bean.notice = notice;
    bean.ip = spec.ip;
    bean.port = 8000;
    bean.userName = "admin";
    bean.model = spec.model;
    bean.serial = QStringLiteral("ORV%1").arg(site.nextDevId, 8, 10, QLatin1Char('0')).toStdString();
    bean.version = "V5.2.0 build 260101";
    return AddDevice(site, bean, "Cam#2026!");
}

// Channels of one kind, offline from `firstOffline` on (1-based; 0: all online).
void Channels(SiteData& site, long long devId, int type, const char* prefix, int count, int firstOffline = 0)
{
    const int devStatus = site.FindDevice(devId)->bean.status;
    for (int i = 1; i <= count; ++i) {
        const bool offline = !IsOnlineStatus(devStatus) || (firstOffline > 0 && i >= firstOffline);
        AddChannel(site, devId, type, count == 1 ? std::string(prefix) : Numbered(prefix, i),
            offline ? kChannelOffline : 0);
    }
}

SimChannel& Last(SiteData& site, long long devId)
{
    return site.FindDevice(devId)->channels.back();
}

SimChannel& Nth(SiteData& site, long long devId, int number)
{
    return *site.FindChannel(CChannelBean::MakeId(devId, number));
}

void Presets(SimChannel& chn, std::initializer_list<const char*> names)
{
    chn.bean.ptz = 1;
    long long n = 1;
    for (const char* name : names) {
        CResourceBean preset;
        preset.id = n;
        preset.number = n;
        preset.name = name;
        chn.presets.push_back(preset);
        ++n;
    }
}

} // namespace

SiteData MakeEmptySite()
{
    SiteData site;
    COrgBean root;
    root.id = kPhysicalRootId;
    root.parentId = 0;
    root.type = 0;
    root.name = "Headquarters";
    site.orgs[root.id] = root;
    site.nextOrgId = 2;

    COrgBean groupRoot;
    groupRoot.id = kGroupRootId;
    groupRoot.parentId = 0;
    groupRoot.type = 2;
    groupRoot.name = "Group";
    site.groups[groupRoot.id] = groupRoot;
    COrgBean defaultGroup;
    defaultGroup.id = kDefaultGroupId;
    defaultGroup.parentId = kGroupRootId;
    defaultGroup.type = 2;
    defaultGroup.name = "Default Group";
    site.groups[defaultGroup.id] = defaultGroup;
    site.nextGroupId = 2;
    site.logicRoots = { kGroupRootId, kPhysicalRootId };

    site.users = DemoUsers();
    site.nextUserId = 3;
    site.config = DefaultSysConfig();
    return site;
}

SiteData MakeDemoSite()
{
    SiteData site = MakeEmptySite();
    const long long mainBuilding = AddOrg(site, kPhysicalRootId, "Main Building");
    const long long parking = AddOrg(site, kPhysicalRootId, "Parking");
    const long long warehouse = AddOrg(site, kPhysicalRootId, "Warehouse");
    const long long lobby = AddOrg(site, mainBuilding, "Lobby");
    const long long floor2 = AddOrg(site, mainBuilding, "Floor 2");
    const long long cloud = AddOrg(site, kPhysicalRootId, "Cloud");
    AddOrg(site, kPhysicalRootId, "Annex"); // no devices yet

    const long long entrances = AddGroup(site, kGroupRootId, "Entrances");
    const long long perimeter = AddGroup(site, kGroupRootId, "Perimeter");
    const long long northFence = AddGroup(site, perimeter, "North Fence");
    AddGroup(site, kGroupRootId, "Spare"); // empty

    // Recorders.
    const long long nvrLobby
        = Device(site, { lobby, "NVR Lobby", DEVICE_TYPE_NVR, 0, 0, "192.168.1.10", "ONV-3216" });
    Channels(site, nvrLobby, CHANNEL_TYPE_VIDEO, "Lobby Cam", 16, 14);
    Presets(Nth(site, nvrLobby, 3), { "Reception", "Main Door", "Stairs" });
    Nth(site, nvrLobby, 5).bean.fisheye = 1;
    Channels(site, nvrLobby, CHANNEL_TYPE_ALARM_IN, "Lobby Alarm In", 4);
    Channels(site, nvrLobby, CHANNEL_TYPE_ALARM_OUT, "Lobby Alarm Out", 2);
    Channels(site, nvrLobby, CHANNEL_TYPE_AUDIO, "Lobby Audio", 1);

    const long long nvrParking
        = Device(site, { parking, "NVR Parking", DEVICE_TYPE_NVR, 0, 2014, "192.168.1.11", "ONV-3216" }, 1);
    Channels(site, nvrParking, CHANNEL_TYPE_VIDEO, "Parking", 16, 13);
    Presets(Nth(site, nvrParking, 1), { "Barrier", "Ramp", "Exit" });

    // IP cameras.
    const long long dome
        = Device(site, { lobby, "PTZ Dome Entrance", DEVICE_TYPE_IPC, 0, 0, "192.168.1.20", "OIP-PTZ425" });
    Channels(site, dome, CHANNEL_TYPE_VIDEO, "PTZ Dome Entrance", 1);
    Presets(Last(site, dome), { "Gate", "Lobby", "Parking", "Road", "Home", "Roof" });
    Channels(site, dome, CHANNEL_TYPE_AUDIO, "PTZ Dome Entrance Audio", 1);
    Last(site, dome).bean.audioSource = 1;
    const long long fisheye
        = Device(site, { floor2, "Fisheye Hall", DEVICE_TYPE_IPC, 0, 0, "192.168.1.21", "OIP-FE12" });
    Channels(site, fisheye, CHANNEL_TYPE_VIDEO, "Fisheye Hall", 1);
    Last(site, fisheye).bean.fisheye = 1;
    const long long corridor = Device(
        site, { floor2, "Bullet Corridor", DEVICE_TYPE_IPC, 0, kDeviceOffline, "192.168.1.22", "OIP-B24" });
    Channels(site, corridor, CHANNEL_TYPE_VIDEO, "Bullet Corridor", 1);
    const long long face
        = Device(site, { lobby, "Face Gate", DEVICE_TYPE_FACE_IPC, 0, 0, "192.168.1.30", "OIP-FR20" });
    Channels(site, face, CHANNEL_TYPE_VIDEO, "Face Gate", 1);
    const long long plate
        = Device(site, { parking, "Plate Gate", DEVICE_TYPE_PLATE_IPC, 0, 0, "192.168.1.31", "OIP-LPR30" });
    Channels(site, plate, CHANNEL_TYPE_VIDEO, "Plate Gate", 1);
    const long long counter = Device(site,
        { lobby, "People Counter Entrance", DEVICE_TYPE_COUNTER_IPC, 0, 0, "192.168.1.32", "OIP-PC10" });
    Channels(site, counter, CHANNEL_TYPE_VIDEO, "People Counter Entrance", 1);

    // Decoders for the video wall.
    const long long decoder = Device(
        site, { mainBuilding, "Decoder Wall", DEVICE_TYPE_DECODER, 1, 0, "192.168.1.40", "ODC-8004" });
    Channels(site, decoder, CHANNEL_TYPE_DECODE, "Wall Output", 4);
    Channels(site, decoder, CHANNEL_TYPE_ALARM_IN, "Decoder Alarm In", 1);
    const long long decoder2 = Device(
        site, { mainBuilding, "Decoder Mini", DEVICE_TYPE_DECODER_2, 1, 5095, "192.168.1.41", "ODC-2002" });
    Channels(site, decoder2, CHANNEL_TYPE_DECODE, "Mini Output", 2);

    // Encoders and a remote system.
    const long long encoder
        = Device(site, { warehouse, "Encoder Analog", DEVICE_TYPE_EC, 0, 0, "192.168.1.50", "OEC-0404" });
    Channels(site, encoder, CHANNEL_TYPE_VIDEO, "Analog", 4, 4);
    const long long vms = Device(
        site, { warehouse, "VMS Branch", DEVICE_TYPE_VMS, 0, kDeviceOffline, "10.20.0.5", "OVMS-100" });
    Channels(site, vms, CHANNEL_TYPE_VIDEO, "Branch", 8);

    // Alarm, audio and access control.
    const long long alarmHost = Device(
        site, { mainBuilding, "Alarm Host", DEVICE_TYPE_ALARM_HOST, 2, 0, "192.168.1.60", "OAH-816" });
    Channels(site, alarmHost, CHANNEL_TYPE_ALARM_IN, "Detector", 8, 8);
    Channels(site, alarmHost, CHANNEL_TYPE_ALARM_OUT, "Siren", 4);
    Channels(site, alarmHost, CHANNEL_TYPE_ALARM_POINT, "Zone", 8);
    const long long adu
        = Device(site, { floor2, "Audio Unit", DEVICE_TYPE_ADU, 3, 0, "192.168.1.70", "OAU-200" });
    Channels(site, adu, CHANNEL_TYPE_AUDIO, "Speaker", 2);
    Channels(site, adu, CHANNEL_TYPE_ADU_ENC, "Audio Encoder", 2);
    const long long adu2
        = Device(site, { floor2, "Audio Unit Mini", DEVICE_TYPE_ADU_2, 3, 0, "192.168.1.71", "OAU-100" });
    Channels(site, adu2, CHANNEL_TYPE_AUDIO, "Intercom", 1);
    Channels(site, adu2, CHANNEL_TYPE_ADU_ENC, "Intercom Encoder", 1);
    const long long door = Device(
        site, { mainBuilding, "Door Controller", DEVICE_TYPE_DOOR_CTRL, 2, 0, "192.168.1.80", "ODA-4000" });
    Channels(site, door, CHANNEL_TYPE_DOOR, "Door", 4);
    Channels(site, door, CHANNEL_TYPE_RING, "Doorbell", 2);
    Channels(site, door, CHANNEL_TYPE_ALARM_IN, "Door Sensor", 2);
    const long long panel
        = Device(site, { warehouse, "Alarm Panel Lite", DEVICE_TYPE_DA_2, 2, 0, "192.168.1.81", "ODA-2000" });
    Channels(site, panel, CHANNEL_TYPE_ALARM_POINT, "Point", 4);
    Channels(site, panel, CHANNEL_TYPE_8, "Auxiliary", 2);

    // Cloud devices of the account and shared with it.
    const long long cloudNvr
        = Device(site, { cloud, "Cloud NVR Home", DEVICE_TYPE_CLOUD_NVR, 4, 0, "0.0.0.0", "ONV-1104C" });
    Channels(site, cloudNvr, CHANNEL_TYPE_VIDEO, "Home", 4);
    const long long cloudCam = Device(
        site, { cloud, "Cloud Cam Garden", DEVICE_TYPE_CLOUD_IPC, 4, kDeviceOffline, "0.0.0.0", "OIP-C20" });
    Channels(site, cloudCam, CHANNEL_TYPE_VIDEO, "Garden", 1);
    // The demo cloud account manages these two; its login finds them by serial.
    site.FindDevice(cloudNvr)->bean.serial = DemoCloudCameras()[0].serial;
    site.FindDevice(cloudCam)->bean.serial = DemoCloudCameras()[1].serial;
    const long long sharedNvr = Device(
        site, { cloud, "Shared NVR Shop", DEVICE_TYPE_CLOUD_SHARED_NVR, 5, 0, "0.0.0.0", "ONV-1104C" });
    Channels(site, sharedNvr, CHANNEL_TYPE_VIDEO, "Shop", 4);
    const long long sharedCam = Device(
        site, { cloud, "Shared Cam Street", DEVICE_TYPE_CLOUD_SHARED_IPC, 5, 0, "0.0.0.0", "OIP-C20" });
    Channels(site, sharedCam, CHANNEL_TYPE_VIDEO, "Street", 1);

    // Logical groups: a few cameras placed, the rest in the default group.
    for (long long devId : { dome, face, counter })
        site.FindDevice(devId)->channels.front().bean.logicOrgId = entrances;
    for (int n = 1; n <= 2; ++n)
        Nth(site, nvrLobby, n).bean.logicOrgId = entrances;
    for (int n = 1; n <= 4; ++n)
        Nth(site, nvrParking, n).bean.logicOrgId = northFence;
    for (int n = 5; n <= 6; ++n)
        Nth(site, nvrParking, n).bean.logicOrgId = perimeter;
    Last(site, plate).bean.logicOrgId = perimeter;
    return site;
}

} // namespace sim
