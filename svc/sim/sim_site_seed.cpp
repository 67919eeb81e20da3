// The empty site and the demonstration site.
#include <initializer_list>
#include <mutex>

#include <QString>

#include "permission_table.h"
#include "records_user.h"
#include "sim_cloud.h"
#include "site_data.h"

namespace sim {
namespace {

// Hashing is deliberately slow; the demo users are hashed once per process.
const std::vector<SimUser>& DemoUsers()
{
    // The list is built under std::call_once, so concurrent first callers hash the passwords only
    // once and all get the same vector. Callers receive a reference and copy it, as MakeEmptySite
    // does.
    static std::vector<SimUser> users;
    static std::once_flag once;
    std::call_once(once, [] {
        SimUser admin;
        admin.id = 1;
        admin.name = "admin";
        admin.level = 0;
        admin.description = "Administrator";
        admin.password = HashPassword("Orvane#2026");
        // The administrator has level 0 and every right. The operator (level 2) starts from the
        // level's default permissions and hidden capabilities.
        GiveEveryRight(admin);
        SimUser op;
        op.id = 2;
        op.name = "operator";
        op.level = 2;
        op.description = "Operator";
        op.password = HashPassword("Operator#2026");
        op.permissions = DefaultPermissions(2); // cameras are given once the site has them
        op.hiddenCapabilities = DefaultHiddenCapabilities(2);
        users = { admin, op };
    });
    return users;
}

// The demo operator watches, plays back, downloads and broadcasts on every
// camera of the site and acknowledges alarms.
void GiveOperatorDemoRights(SiteData& site)
{
    for (SimUser& u : site.users) {
        // Only users named exactly "operator" are touched; every other user keeps its permissions.
        if (u.name != "operator")
            continue;
        std::vector<int> numbers = DefaultPermissions(USER_LEVEL_OPERATOR);
        for (int id : { PERMISSION_ID_LIVE_VIEW, PERMISSION_ID_PTZ, PERMISSION_ID_SNAPSHOT,
                 PERMISSION_ID_LOCAL_RECORD, PERMISSION_ID_LOCAL_PLAYBACK, PERMISSION_ID_PLAYBACK,
                 PERMISSION_ID_DOWNLOAD, PERMISSION_ID_BROADCAST, PERMISSION_ID_ALARM_ACK,
                 PERMISSION_ID_PEOPLE_COUNTING }) {
            // FindPermission is dereferenced without a check, so each listed permission id must be
            // known to the permission table. Negative numbers of a permission are skipped.
            for (int n : FindPermission(id)->numbers) {
                if (n >= 0)
                    numbers.push_back(n);
            }
        }
        // Resource permissions are cleared before assigning, so a second call replaces the first
        // call's assignment rather than adding to it. MakeDemoSite relies on this when it calls
        // again once cameras exist.
        u.resourcePermissions.clear();
        AssignNumbers(u, numbers, site);
    }
}

std::string Numbered(const char* prefix, int n)
{
    // The number is zero-padded to at least two digits: ("Lobby Cam", 3) gives "Lobby Cam 03", 16
    // gives "Lobby Cam 16", and 100 stays "Lobby Cam 100".
    return QStringLiteral("%1 %2").arg(QLatin1String(prefix)).arg(n, 2, 10, QLatin1Char('0')).toStdString();
}

// One demo device as written in MakeDemoSite. Device fills in the fields every demo device shares.
struct DeviceSpec {
    long long orgId;
    const char* name;
    int category; // tagDeviceKind
    int type;
    int status;
    const char* ip;
    const char* model;
};

// Every demo device listens on port 8000 with user name "admin" and the same firmware string and
// device password. `notice` is 0 unless the caller passes another value. The result is
// sim::AddDevice's id, negative on failure.
long long Device(SiteData& site, const DeviceSpec& spec, int notice = 0)
{
    CDeviceBean bean;
    bean.orgId = spec.orgId;
    bean.name = spec.name;
    bean.category = spec.category;
    bean.type = spec.type;
    bean.status = spec.status;
    bean.notice = notice;
    bean.ip = spec.ip;
    bean.port = 8000;
    bean.userName = "admin";
    bean.model = spec.model;
    // The serial is built from site.nextDevId before the device is added, padded to eight digits:
    // a counter of 12 gives "ORV00000012". Cloud devices have theirs overwritten later.
    bean.serial = QStringLiteral("ORV%1").arg(site.nextDevId, 8, 10, QLatin1Char('0')).toStdString();
    bean.version = "V5.2.0 build 260101";
    return AddDevice(site, bean, "Cam#2026!");
}

// Channels of one kind, offline from `firstOffline` on (1-based; 0: all online).
void Channels(SiteData& site, long long devId, int type, const char* prefix, int count, int firstOffline = 0)
{
    // The device must already exist, since FindDevice is dereferenced. When IsOnlineStatus rejects
    // the device's status, every channel is added offline, whatever `firstOffline` says.
    const int devStatus = site.FindDevice(devId)->bean.status;
    for (int i = 1; i <= count; ++i) {
        // With count 16 and firstOffline 14, channels 1 to 13 come out online and 14 to 16
        // offline.
        const bool offline = !IsOnlineStatus(devStatus) || (firstOffline > 0 && i >= firstOffline);
        // A single channel takes the bare prefix; several are numbered, such as "Lobby Cam 01".
        AddChannel(site, devId, type, count == 1 ? std::string(prefix) : Numbered(prefix, i),
            offline ? kChannelOffline : 0);
    }
}

SimChannel& Last(SiteData& site, long long devId)
{
    // This is the channel added most recently to the device, of any kind, so callers use it
    // straight after the Channels call that created it.
    return site.FindDevice(devId)->channels.back();
}

SimChannel& Nth(SiteData& site, long long devId, int number)
{
    // Looks up the channel by its channel number within the device; the channel must exist, since
    // the result is dereferenced.
    return *site.FindChannel(CChannelBean::MakeId(devId, number));
}

// The channels of one kind in number order.
std::vector<SimChannel*> OfKind(SiteData& site, long long devId, int type)
{
    // Pointers are gathered in the device's storage order, which is the order the channels were
    // added.
    std::vector<SimChannel*> found;
    for (SimChannel& chn : site.FindDevice(devId)->channels) {
        if (chn.bean.type == type)
            found.push_back(&chn);
    }
    return found;
}

void Presets(SimChannel& chn, std::initializer_list<const char*> names)
{
    // A channel with presets is made a PTZ channel and given the PTZ right, in addition to the
    // rights it already holds.
    chn.bean.ptz = 1;
    chn.bean.rights |= CHANNEL_RIGHT_PTZ;
    long long n = 1;
    for (const char* name : names) {
        CResourceBean preset;
        // Preset ids and numbers both count from 1 in the order the names are given.
        preset.id = n;
        preset.number = n;
        preset.name = name;
        chn.presets.push_back(preset);
        ++n;
    }
}

// Marked cameras may be linked to camera alarms.
void Mark(SimChannel& chn)
{
    chn.bean.rights |= CHANNEL_RIGHT_CAMERA_LINKAGE;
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
    // The physical root takes the fixed kPhysicalRootId, and new organizations are numbered from 2
    // on.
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
    // The group root and the default group use their fixed ids, and new groups are numbered from
    // 2.
    site.nextGroupId = 2;
    // Logical roots list the group tree first, then the physical tree.
    site.logicRoots = { kGroupRootId, kPhysicalRootId };

    site.users = DemoUsers();
    // The next user id follows the two demo users, which hold ids 1 and 2.
    site.nextUserId = 3;
    site.config = DefaultSysConfig();
    site.recplans.templates = BuiltInPlanTemplates();
    // The empty site has no cameras yet, so the operator gets the default permissions plus
    // whatever the listed rights give without cameras.
    GiveOperatorDemoRights(site);
    return site;
}

SiteData MakeDemoSite()
{
    SiteData site = MakeEmptySite();
    // Devices below are placed in these organizations. "Annex" and the "Spare" group are left
    // empty.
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

    const int encoding = DEVICE_KIND_ENCODING;

    // Recorders.
    const long long nvrLobby
        = Device(site, { lobby, "NVR Lobby", encoding, DEVICE_TYPE_NVR, 0, "192.168.1.10", "ONV-3216" });
    // Sixteen lobby cameras, with 14 to 16 offline. The video channels are added first, so Nth
    // numbers 1 to 16 below address these cameras.
    Channels(site, nvrLobby, CHANNEL_TYPE_VIDEO, "Lobby Cam", 16, 14);
    Presets(Nth(site, nvrLobby, 3), { "Reception", "Main Door", "Stairs" });
    Nth(site, nvrLobby, 5).bean.fisheye = 1;
    for (int n = 1; n <= 4; ++n)
        Mark(Nth(site, nvrLobby, n));
    Channels(site, nvrLobby, CHANNEL_TYPE_ALARM_IN, "Lobby Alarm In", 4);
    Channels(site, nvrLobby, CHANNEL_TYPE_ALARM_OUT, "Lobby Alarm Out", 2);
    Channels(site, nvrLobby, CHANNEL_TYPE_AUDIO, "Lobby Audio", 1);
    // The audio channel is linked to camera 1, and camera 1 names that audio channel as its talk
    // channel. Last is read right after the audio channel was added, before anything else is
    // appended.
    Last(site, nvrLobby).bean.linkChnId = CChannelBean::MakeId(nvrLobby, 1);
    Nth(site, nvrLobby, 1).bean.talkChnId = Last(site, nvrLobby).bean.id;
    // People counting at the lobby's doors; camera 14 is one of the offline ones.
    for (int n : { 1, 2, 3, 14 })
        Nth(site, nvrLobby, n).bean.nPassengerFlow = 1;

    const long long nvrParking = Device(
        site, { parking, "NVR Parking", encoding, DEVICE_TYPE_NVR, DEVICE_STATUS_ONLINE_SERVER_MODE, "192.168.1.11", "ONV-3216" }, 1);
    // Channels 13 to 16 are added offline. The device is created with notice 1 instead of the
    // default 0.
    Channels(site, nvrParking, CHANNEL_TYPE_VIDEO, "Parking", 16, 13);
    Presets(Nth(site, nvrParking, 1), { "Barrier", "Ramp", "Exit" });
    Nth(site, nvrParking, 1).bean.nPassengerFlow = 1;
    Nth(site, nvrParking, 2).bean.nPassengerFlow = 1;

    // IP cameras; face, plate and counting cameras are cameras too.
    const long long dome = Device(
        site, { lobby, "PTZ Dome Entrance", encoding, DEVICE_TYPE_IPC, 0, "192.168.1.20", "OIP-PTZ425" });
    Channels(site, dome, CHANNEL_TYPE_VIDEO, "PTZ Dome Entrance", 1);
    Presets(Last(site, dome), { "Gate", "Lobby", "Parking", "Road", "Home", "Roof" });
    Mark(Last(site, dome));
    Channels(site, dome, CHANNEL_TYPE_AUDIO, "PTZ Dome Entrance Audio", 1);
    // The dome's audio channel is flagged as an audio source and paired with the video channel the
    // same way as the lobby recorder's.
    Last(site, dome).bean.audioSource = 1;
    Last(site, dome).bean.linkChnId = CChannelBean::MakeId(dome, 1);
    Nth(site, dome, 1).bean.talkChnId = Last(site, dome).bean.id;
    const long long fisheye
        = Device(site, { floor2, "Fisheye Hall", encoding, DEVICE_TYPE_IPC, 0, "192.168.1.21", "OIP-FE12" });
    Channels(site, fisheye, CHANNEL_TYPE_VIDEO, "Fisheye Hall", 1);
    Last(site, fisheye).bean.fisheye = 1;
    Mark(Last(site, fisheye));
    const long long corridor = Device(site,
        { floor2, "Bullet Corridor", encoding, DEVICE_TYPE_IPC, kDeviceOffline, "192.168.1.22", "OIP-B24" });
    Channels(site, corridor, CHANNEL_TYPE_VIDEO, "Bullet Corridor", 1);
    const long long face
        = Device(site, { lobby, "Face Gate", encoding, DEVICE_TYPE_IPC, 0, "192.168.1.30", "OIP-FR20" });
    site.FindDevice(face)->bean.faceCaps = 4 | 8;
    Channels(site, face, CHANNEL_TYPE_VIDEO, "Face Gate", 1);
    Mark(Last(site, face));
    const long long plate = Device(site,
        { parking, "Plate Gate", DEVICE_KIND_PLATE_CAMERA, DEVICE_TYPE_IPC, 0, "192.168.1.31", "OIP-LPR30" });
    Channels(site, plate, CHANNEL_TYPE_VIDEO, "Plate Gate", 1);
    const long long counter = Device(
        site, { lobby, "People Counter Entrance", encoding, DEVICE_TYPE_IPC, 0, "192.168.1.32", "OIP-PC10" });
    Channels(site, counter, CHANNEL_TYPE_VIDEO, "People Counter Entrance", 1);
    Last(site, counter).bean.nPassengerFlow = 1;

    // Encoders, a remote system and audio units.
    const long long encoder = Device(
        site, { warehouse, "Encoder Analog", encoding, DEVICE_TYPE_ENCODER, 0, "192.168.1.50", "OEC-0404" });
    // Four analog inputs, the fourth offline. The audio unit below has two speakers, the second
    // offline.
    Channels(site, encoder, CHANNEL_TYPE_VIDEO, "Analog", 4, 4);
    const long long vms = Device(site,
        { warehouse, "VMS Branch", encoding, DEVICE_TYPE_VMS, kDeviceOffline, "10.20.0.5", "OVMS-100" });
    Channels(site, vms, CHANNEL_TYPE_VIDEO, "Branch", 8);
    const long long adu
        = Device(site, { floor2, "Audio Unit", encoding, DEVICE_TYPE_ENCODER, 0, "192.168.1.70", "OAU-200" });
    Channels(site, adu, CHANNEL_TYPE_AUDIO, "Speaker", 2, 2);
    const long long aduMini = Device(
        site, { floor2, "Audio Unit Mini", encoding, DEVICE_TYPE_ENCODER, 0, "192.168.1.71", "OAU-100" });
    Channels(site, aduMini, CHANNEL_TYPE_AUDIO, "Intercom", 1);
    // The rights word is replaced, not extended, so the intercom holds only the two-way audio
    // right.
    Last(site, aduMini).bean.rights = CHANNEL_RIGHT_TWO_WAY_AUDIO; // talk only

    // Decoding devices for the video walls.
    const int decoding = DEVICE_KIND_DECODING;
    const long long decoder = Device(
        site, { mainBuilding, "Decoder Wall", decoding, DEVICE_TYPE_DECODER, 0, "192.168.1.40", "ODC-8004" });
    Channels(site, decoder, CHANNEL_TYPE_DECODE, "Wall Output", 4);
    for (SimChannel* out : OfKind(site, decoder, CHANNEL_TYPE_DECODE)) {
        out->bean.formats = { 18, 20 }; // 1080p50, 1080p60
        // Each output's current format is one of the formats it lists.
        out->bean.outputFormat = 18;
    }
    Channels(site, decoder, CHANNEL_TYPE_ALARM_IN, "Decoder Alarm In", 1);
    Channels(site, decoder, CHANNEL_TYPE_INPUT_PORT, "Decoder HDMI In", 1);
    Last(site, decoder).bean.interfaceType = PORT_INTERFACE_HDMI;
    const long long decoderMini = Device(site,
        { mainBuilding, "Decoder Mini", decoding, DEVICE_TYPE_DECODER_8, DEVICE_STATUS_ONLINE_ALARM_BIND_FAILED, "192.168.1.41", "ODC-2002" });
    Channels(site, decoderMini, CHANNEL_TYPE_DECODE, "Mini Output", 2);
    for (SimChannel* out : OfKind(site, decoderMini, CHANNEL_TYPE_DECODE)) {
        out->bean.formats = { 13, 20 }; // 1080p24, 1080p60
        out->bean.outputFormat = 20;
    }
    const long long wallCtrl = Device(site,
        { mainBuilding, "Wall Controller", decoding, DEVICE_TYPE_WALL_ADU, 0, "192.168.1.42", "OWC-1600" });
    Channels(site, wallCtrl, CHANNEL_TYPE_DECODE, "Controller Output", 16);
    for (SimChannel* out : OfKind(site, wallCtrl, CHANNEL_TYPE_DECODE)) {
        out->bean.formats = { 7, 18, 20, 25 }; // 720p60, 1080p50, 1080p60, 2160p30
        out->bean.outputFormat = 20;
    }
    // Inputs of every interface and one of a kind the client draws no picture
    // for; the last (SDI) has no signal.
    Channels(site, wallCtrl, CHANNEL_TYPE_INPUT_PORT, "Controller Input", 8, 8);
    const int ports[] = { PORT_INTERFACE_BNC, PORT_INTERFACE_VGA, PORT_INTERFACE_HDMI, PORT_INTERFACE_DVI_D,
        PORT_INTERFACE_DVI_I, PORT_INTERFACE_DP, 9, PORT_INTERFACE_SDI };
    int port = 0;
    // One interface per input, in array order. The ports array must have at least as many entries
    // as the eight inputs added above, since the index is not bounded.
    for (SimChannel* in : OfKind(site, wallCtrl, CHANNEL_TYPE_INPUT_PORT))
        in->bean.interfaceType = ports[port++];
    const long long card = Device(site,
        { mainBuilding, "Decoding Card", decoding, DEVICE_TYPE_DECODING_CARD, 0, "192.168.1.43",
            "ODK-0400" });
    Channels(site, card, CHANNEL_TYPE_DECODE, "Card Output", 4);
    for (SimChannel* out : OfKind(site, card, CHANNEL_TYPE_DECODE)) {
        out->bean.formats = { 14, 18, 20 }; // 1080p25, 1080p50, 1080p60
        out->bean.outputFormat = 18;
    }

    // Alarm and access control.
    const long long alarmHost = Device(site,
        { mainBuilding, "Alarm Host", DEVICE_KIND_ALARM_ACCESS, DEVICE_TYPE_ALARM_HOST, 0, "192.168.1.60",
            "OAH-816" });
    // Eight detectors, the eighth offline, then four sirens.
    Channels(site, alarmHost, CHANNEL_TYPE_ALARM_IN, "Detector", 8, 8);
    Channels(site, alarmHost, CHANNEL_TYPE_ALARM_OUT, "Siren", 4);
    // Points 1 and 2 are partitions and named so; the zones follow.
    Channels(site, alarmHost, CHANNEL_TYPE_ALARM_POINT, "Partition", 2);
    Channels(site, alarmHost, CHANNEL_TYPE_ALARM_POINT, "Zone", 6);
    for (int n : { 1, 2 })
        OfKind(site, alarmHost, CHANNEL_TYPE_ALARM_POINT)[n - 1]->bean.partitionFlag = 1;
    // Partition 1 armed, 2 disarmed; zones bypassed or not, one in a state of its own.
    const int hostStates[] = { 0, 1, 2, 3, 3, 2, 3, 7 };
    int hostState = 0;
    // The states are given in point order, two partitions then six zones. The array holds exactly
    // one state for each of the eight points.
    for (SimChannel* point : OfKind(site, alarmHost, CHANNEL_TYPE_ALARM_POINT))
        point->bean.pointState = hostStates[hostState++];
    Channels(site, alarmHost, CHANNEL_TYPE_DOOR, "Host Door", 2);
    const long long panel = Device(site,
        { warehouse, "Alarm Panel", DEVICE_KIND_ALARM_PANEL, DEVICE_TYPE_ALARM_PANEL, 0, "192.168.1.81",
            "OAP-2000" });
    Channels(site, panel, CHANNEL_TYPE_ALARM_POINT, "Point", 4);
    // Only the panel's first point is a partition. The four states that follow match its four
    // points.
    OfKind(site, panel, CHANNEL_TYPE_ALARM_POINT).front()->bean.partitionFlag = 1;
    const int panelStates[] = { 1, 3, 2, 3 };
    int panelState = 0;
    for (SimChannel* point : OfKind(site, panel, CHANNEL_TYPE_ALARM_POINT))
        point->bean.pointState = panelStates[panelState++];
    const long long door = Device(site,
        { mainBuilding, "Door Controller", DEVICE_KIND_DOOR_CONTROL, DEVICE_TYPE_DOOR_CTRL, 0, "192.168.1.80",
            "ODA-4000" });
    Channels(site, door, CHANNEL_TYPE_DOOR, "Door", 4, 4);
    const int doorStates[] = { DOOR_STATE_OPEN, DOOR_STATE_CLOSED, 5, DOOR_STATE_CLOSED }; // 5: unknown
    int state = 0;
    for (SimChannel* d : OfKind(site, door, CHANNEL_TYPE_DOOR))
        d->bean.doorState = doorStates[state++];
    Channels(site, door, CHANNEL_TYPE_RING, "Doorbell", 2);
    // Only the second doorbell gets a bell type other than the default.
    OfKind(site, door, CHANNEL_TYPE_RING).back()->bean.bellType = 1;
    Channels(site, door, CHANNEL_TYPE_ALARM_IN, "Door Sensor", 2);
    const long long doorWarehouse = Device(site,
        { warehouse, "Door Controller Warehouse", DEVICE_KIND_DOOR_CONTROL, DEVICE_TYPE_DOOR_CTRL,
            kDeviceOffline, "192.168.1.82", "ODA-2000" });
    Channels(site, doorWarehouse, CHANNEL_TYPE_DOOR, "Warehouse Door", 2);

    // Cloud devices of the account and shared with it.
    const long long cloudNvr = Device(
        site, { cloud, "Cloud NVR Home", encoding, DEVICE_TYPE_CLOUD_NVR, 0, "0.0.0.0", "ONV-1104C" });
    Channels(site, cloudNvr, CHANNEL_TYPE_VIDEO, "Home", 4);
    const long long cloudCam = Device(site,
        { cloud, "Cloud Cam Garden", encoding, DEVICE_TYPE_CLOUD_IPC, kDeviceOffline, "0.0.0.0", "OIP-C20" });
    Channels(site, cloudCam, CHANNEL_TYPE_VIDEO, "Garden", 1);
    // The demo cloud account manages these two; its login finds them by serial.
    site.FindDevice(cloudNvr)->bean.serial = DemoCloudCameras()[0].serial;
    site.FindDevice(cloudCam)->bean.serial = DemoCloudCameras()[1].serial;
    const int shared = DEVICE_KIND_SHARED_CLOUD;
    const long long sharedNvr = Device(
        site, { cloud, "Shared NVR Shop", shared, DEVICE_TYPE_CLOUD_SHARED_NVR, 0, "0.0.0.0", "ONV-1104C" });
    Channels(site, sharedNvr, CHANNEL_TYPE_VIDEO, "Shop", 4);
    const long long sharedCam = Device(
        site, { cloud, "Shared Cam Street", shared, DEVICE_TYPE_CLOUD_SHARED_IPC, 0, "0.0.0.0", "OIP-C20" });
    Channels(site, sharedCam, CHANNEL_TYPE_VIDEO, "Street", 1);
    Presets(Last(site, sharedCam), { "Crossing", "Shop Front" });

    // Further face cameras, the last one for the realtime view only.
    struct FaceCam {
        long long org;
        const char* name;
        const char* ip;
        int caps;
    };
    const FaceCam faceCams[] = { { lobby, "Face Lobby", "192.168.1.33", 4 | 8 },
        { floor2, "Face Corridor", "192.168.1.34", 4 | 8 }, { parking, "Face Parking Exit", "192.168.1.35", 4 | 8 },
        { floor2, "Face Reception", "192.168.1.36", 8 } };
    for (const FaceCam& cam : faceCams) {
        const long long id = Device(site, { cam.org, cam.name, encoding, DEVICE_TYPE_IPC, 0, cam.ip, "OIP-FR20" });
        // Each face camera gets its own capability word. The first three match the Face Gate, and
        // Face Reception has a smaller one.
        site.FindDevice(id)->bean.faceCaps = cam.caps;
        Channels(site, id, CHANNEL_TYPE_VIDEO, cam.name, 1);
    }
    SeedDemoFace(site.face);
    // The face task is seeded on the first channel of the Face Gate.
    SeedDemoFaceTask(site, CChannelBean::MakeId(face, 1));
    // Further plate cameras: the gate is the car park's entry; its exit and two road lanes.
    const char* plateCams[][2] = { { "Plate Parking Exit", "192.168.1.37" }, { "Plate Lane 1", "192.168.1.38" },
        { "Plate Lane 2", "192.168.1.39" } };
    for (const auto& cam : plateCams) {
        const long long id
            = Device(site, { parking, cam[0], DEVICE_KIND_PLATE_CAMERA, DEVICE_TYPE_IPC, 0, cam[1], "OIP-LPR30" });
        Channels(site, id, CHANNEL_TYPE_VIDEO, cam[0], 1);
    }
    SeedDemoVehicle(site.vehicle);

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
    SeedVideoResources(site);
    SeedDemoRecordPlans(site);

    DescribeDemoDevices(site);
    site.network = MakeDemoNetwork(site);
    // Called again now that the cameras exist. The first call's resource permissions are cleared
    // and assigned anew over the full site.
    GiveOperatorDemoRights(site);
    SeedDemoAccess(site);
    SeedDemoAlarmLinks(site);
    SeedDemoWalls(site);
    SeedDemoAlarmPlans(site);
    SeedDemoEmap(site);
    return site;
}

} // namespace sim
