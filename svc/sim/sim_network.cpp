/*
 * Builds and stores the simulated network that discovery sees: a list of SimNetDevice entries,
 * each holding a discovery answer, login, device category and type, and channel count.
 * MakeDemoNetwork derives entries from the site's own devices on the demo subnet, then adds a
 * fixed list of extra devices. MakeNetDevice builds one entry from a discovery answer, and
 * NetworkToJson and NetworkFromJson store and restore the list, with the clear password rebuilt
 * from the stored encrypted form. Lookups match by address or by case-insensitive domain, or by
 * serial, and return the first hit.
 */
#include "sim_network.h"

#include <algorithm>

#include <QCryptographicHash>
#include <QJsonObject>
#include <QString>

#include "common_util.h"
#include "json_fields.h"
#include "site_data.h"

namespace sim {
namespace {

// Mock devices answer with the demo's own password.
const char* const kDemoPassword = "Cam#2026!";

QString Str(const std::string& s)
{
    return QString::fromStdString(s);
}

bool SameDomain(const std::string& a, const std::string& b)
{
    // An empty domain never matches, so a device without a domain is found only by its address.
    return !a.empty() && QString::fromStdString(a).compare(Str(b), Qt::CaseInsensitive) == 0;
}

std::string Identification(const std::string& serial)
{
    // Derived from the serial alone: its MD5 hex digest split 8-4-4-4-12 into a UUID URN, so the
    // same serial always gives the same identification.
    const QByteArray digest = QCryptographicHash::hash(QByteArray::fromStdString(serial), QCryptographicHash::Md5).toHex();
    return QStringLiteral("urn:uuid:%1-%2-%3-%4-%5")
        .arg(QLatin1String(digest.mid(0, 8)), QLatin1String(digest.mid(8, 4)), QLatin1String(digest.mid(12, 4)),
            QLatin1String(digest.mid(16, 4)), QLatin1String(digest.mid(20, 12)))
        .toStdString();
}

SimNetDevice Answering(const std::string& address, int port, const std::string& model,
    const std::string& configuration, const std::string& serial, const std::string& version, int category,
    int type, int channels)
{
    SimNetDevice d;
    d.answer.address = address;
    d.answer.port = port;
    d.answer.model = model;
    d.answer.configuration = configuration;
    d.answer.serial = serial;
    d.answer.version = version;
    d.answer.identification = Identification(serial);
    d.answer.scopes = "onvif://www.onvif.org/hardware/" + model;
    d.answer.kind = DiscoveryKind(category, type);
    d.category = category;
    d.type = type;
    d.channels = channels;
    // Both forms of the password are kept: clear text for answering and the encrypted form for
    // storing.
    d.password = LazyClearText(kDemoPassword);
    d.storedPassword = CCommonUtil::EncryptPassword(kDemoPassword);
    return d;
}

int CountOfKind(const SimDevice& dev, int kind)
{
    return static_cast<int>(std::count_if(dev.channels.begin(), dev.channels.end(),
        [kind](const SimChannel& c) { return c.bean.type == kind; }));
}

// The demo's own addresses: 192.168.1.1 to 192.168.1.254.
bool OnDemoSubnet(const std::string& ip)
{
    const unsigned long value = CCommonUtil::ToULongIp(ip);
    return (value & 0xFFFFFF00UL) == 0xC0A80100UL && (value & 0xFF) != 0 && (value & 0xFF) != 255;
}

} // namespace

// An empty query returns null rather than matching a device with an empty address. The address is
// compared before the domain, and the first match wins.
const SimNetDevice* FindOnNetwork(const std::vector<SimNetDevice>& network, const std::string& where)
{
    if (where.empty())
        return nullptr;
    for (const SimNetDevice& d : network) {
        if (d.answer.address == where || SameDomain(d.domain, where))
            return &d;
    }
    return nullptr;
}

SimNetDevice* FindOnNetwork(std::vector<SimNetDevice>& network, const std::string& where)
{
    return const_cast<SimNetDevice*>(FindOnNetwork(static_cast<const std::vector<SimNetDevice>&>(network), where));
}

// Serials are compared exactly, including letter case.
SimNetDevice* FindBySerial(std::vector<SimNetDevice>& network, const std::string& serial)
{
    for (SimNetDevice& d : network) {
        if (d.answer.serial == serial)
            return &d;
    }
    return nullptr;
}

// The decoding category wins over the type; NVR and cloud NVR both answer as NVR, and any other
// device answers as IPC.
std::string DiscoveryKind(int category, int type)
{
    if (category == DEVICE_KIND_DECODING)
        return "ADU";
    if (type == DEVICE_TYPE_NVR || type == DEVICE_TYPE_CLOUD_NVR)
        return "NVR";
    if (type == DEVICE_TYPE_ENCODER)
        return "DVS";
    return "IPC";
}

// Only partly the reverse of DiscoveryKind: "ADU" sets both category and type, "NVR" and "DVS" set
// only the type, and any other kind keeps SimNetDevice's defaults. The channel count is at least
// 1, and a missing identification is derived from the serial.
SimNetDevice MakeNetDevice(const CDiscoveryBean& answer, const std::string& password, int channels,
                           const std::string& domain)
{
    SimNetDevice d;
    d.answer = answer;
    d.domain = domain;
    d.password = LazyClearText(password);
    d.storedPassword = CCommonUtil::EncryptPassword(password);
    d.channels = std::max(channels, 1);
    if (answer.kind == "ADU") {
        d.category = DEVICE_KIND_DECODING;
        d.type = DEVICE_TYPE_WALL_ADU;
    } else if (answer.kind == "NVR") {
        d.type = DEVICE_TYPE_NVR;
    } else if (answer.kind == "DVS") {
        d.type = DEVICE_TYPE_ENCODER;
    }
    if (d.answer.identification.empty())
        d.answer.identification = Identification(answer.serial);
    return d;
}

// Rewrites the configuration text from channel counts; for example, an NVR with 8 video channels
// gets "8CH/2HDD" and a decoder with 4 decode channels gets "4 Outputs". A device with no video
// channels that is neither a decoder nor an NVR keeps its text.
void DescribeDemoDevices(SiteData& site)
{
    for (auto& item : site.devices) {
        SimDevice& dev = item.second;
        CDeviceBean& b = dev.bean;
        const int video = CountOfKind(dev, CHANNEL_TYPE_VIDEO);
        if (b.category == DEVICE_KIND_DECODING)
            b.configuration = QStringLiteral("%1 Outputs").arg(CountOfKind(dev, CHANNEL_TYPE_DECODE)).toStdString();
        else if (b.type == DEVICE_TYPE_NVR || b.type == DEVICE_TYPE_CLOUD_NVR)
            b.configuration = QStringLiteral("%1CH/2HDD").arg(video).toStdString();
        else if (video > 0)
            b.configuration = QStringLiteral("%1CH").arg(video).toStdString();
    }
}

std::vector<SimNetDevice> MakeDemoNetwork(const SiteData& site)
{
    std::vector<SimNetDevice> network;
    for (const auto& item : site.devices) {
        const SimDevice& dev = item.second;
        const CDeviceBean& b = dev.bean;
        const bool onvif = b.category == DEVICE_KIND_ENCODING || b.category == DEVICE_KIND_PLATE_CAMERA
            || b.category == DEVICE_KIND_DECODING;
        // Only encoding, plate-camera and decoding devices answer, and only on the demo subnet. A
        // second device with an address already listed is skipped.
        if (!onvif || !OnDemoSubnet(b.ip) || FindOnNetwork(network, b.ip))
            continue;
        // Decoders count their decode channels and other devices their video channels, with at
        // least 1.
        const int outputs = b.category == DEVICE_KIND_DECODING ? CountOfKind(dev, CHANNEL_TYPE_DECODE)
                                                               : CountOfKind(dev, CHANNEL_TYPE_VIDEO);
        SimNetDevice d = Answering(b.ip, b.port, b.model, b.configuration, b.serial, b.version, b.category,
            b.type, std::max(outputs, 1));
        // The site device's own login replaces the demo password set by Answering, so adding a
        // discovered site device uses its real credentials.
        d.userName = b.userName;
        d.password = dev.clearPassword;
        d.storedPassword = b.password;
        network.push_back(d);
    }

    const std::string version = "V5.2.0 build 260101";
    const struct {
        const char* address;
        const char* model;
        const char* configuration;
        int category;
        int type;
        int channels;
        const char* domain;
    } fresh[] = {
        { "192.168.1.100", "OIP-B24", "1CH", DEVICE_KIND_ENCODING, DEVICE_TYPE_IPC, 1, "yard-cam.dynova.example" },
        { "192.168.1.101", "OIP-D12", "1CH", DEVICE_KIND_ENCODING, DEVICE_TYPE_IPC, 1, "" },
        { "192.168.1.102", "OIP-PTZ425", "1CH", DEVICE_KIND_ENCODING, DEVICE_TYPE_IPC, 1, "" },
        { "192.168.1.103", "OIP-FE12", "1CH", DEVICE_KIND_ENCODING, DEVICE_TYPE_IPC, 1, "" },
        { "192.168.1.104", "OIP-B24", "1CH", DEVICE_KIND_ENCODING, DEVICE_TYPE_IPC, 1, "" },
        { "192.168.1.110", "ONV-3216", "16CH/2HDD", DEVICE_KIND_ENCODING, DEVICE_TYPE_NVR, 16, "" },
        { "192.168.1.111", "ONV-1108", "8CH/1HDD", DEVICE_KIND_ENCODING, DEVICE_TYPE_NVR, 8,
            "store-nvr.dynova.example" },
        { "192.168.1.120", "OWC-1600", "16 Outputs", DEVICE_KIND_DECODING, DEVICE_TYPE_WALL_ADU, 16, "" },
        { "192.168.1.121", "OWC-0800", "8 Outputs", DEVICE_KIND_DECODING, DEVICE_TYPE_WALL_ADU, 8, "" },
    };
    int n = 0;
    for (const auto& f : fresh) {
        // A fixed device whose address a site device already uses is left out, so each address
        // appears only once.
        if (FindOnNetwork(network, f.address))
            continue;
        // n advances only for devices actually added, so serials have no gaps: the first added
        // device gets 10000001, zero-padded to 8 digits after the prefix.
        const std::string serial = QStringLiteral("ORVN%1").arg(10000001 + n++, 8, 10, QLatin1Char('0')).toStdString();
        SimNetDevice d = Answering(f.address, 80, f.model, f.configuration, serial, version, f.category, f.type,
            f.channels);
        d.domain = f.domain;
        network.push_back(d);
    }
    return network;
}

QJsonArray NetworkToJson(const std::vector<SimNetDevice>& network)
{
    QJsonArray entries;
    for (const SimNetDevice& d : network) {
        const CDiscoveryBean& a = d.answer;
        // The password written is the stored encrypted form, never the clear text.
        entries.append(QJsonObject { { "address", Str(a.address) }, { "port", a.port }, { "model", Str(a.model) },
            { "configuration", Str(a.configuration) }, { "serial", Str(a.serial) }, { "version", Str(a.version) },
            { "identification", Str(a.identification) }, { "scopes", Str(a.scopes) }, { "kind", Str(a.kind) },
            { "domain", Str(d.domain) }, { "mask", Str(d.mask) }, { "gateway", Str(d.gateway) },
            { "userName", Str(d.userName) }, { "password", Str(d.storedPassword) },
            { "category", d.category }, { "type", d.type }, { "channels", d.channels }, { "silent", d.silent },
            { "generated", d.generated } });
    }
    return entries;
}

std::vector<SimNetDevice> NetworkFromJson(const QJsonArray& entries, JsonFields& fields)
{
    std::vector<SimNetDevice> network;
    for (const QJsonValue& v : entries) {
        const QJsonObject o = v.toObject();
        SimNetDevice d;
        CDiscoveryBean& a = d.answer;
        a.address = fields.Str(o, "address");
        a.serial = fields.Str(o, "serial");
        // An entry that is not an object, has an address ToULongIp cannot parse, has no serial, or
        // repeats an earlier address is dropped and reported through fields.Replaced. Of duplicate
        // addresses, the first one wins.
        if (!v.isObject() || CCommonUtil::ToULongIp(a.address) == 0 || a.serial.empty()
            || FindOnNetwork(network, a.address)) {
            fields.Replaced("network", v, QStringLiteral("nothing"));
            continue;
        }
        a.port = fields.Int(o, "port", 80, 0, 65535);
        a.model = fields.Str(o, "model");
        a.configuration = fields.Str(o, "configuration");
        a.version = fields.Str(o, "version");
        a.identification = fields.Str(o, "identification", Identification(a.serial));
        a.scopes = fields.Str(o, "scopes");
        a.kind = fields.Str(o, "kind", "IPC");
        d.domain = fields.Str(o, "domain");
        // Mask, gateway and user name fall back to the values SimNetDevice starts with.
        d.mask = fields.Str(o, "mask", d.mask);
        d.gateway = fields.Str(o, "gateway", d.gateway);
        d.userName = fields.Str(o, "userName", d.userName);
        d.storedPassword = fields.Str(o, "password");
        // The clear password is rebuilt from the stored encrypted form rather than being read from
        // the file.
        d.password = LazyClearText::Stored(d.storedPassword);
        // Category is bounded from encoding to door control, and channels from 1 to 256, by the
        // bounds passed to fields.Int.
        d.category = fields.Int(o, "category", DEVICE_KIND_ENCODING, DEVICE_KIND_ENCODING, DEVICE_KIND_DOOR_CONTROL);
        d.type = fields.Int(o, "type", DEVICE_TYPE_IPC);
        d.channels = fields.Int(o, "channels", 1, 1, 256);
        d.silent = fields.Bool(o, "silent", false);
        d.generated = fields.Bool(o, "generated", false);
        network.push_back(d);
    }
    return network;
}

} // namespace sim
