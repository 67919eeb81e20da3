#pragma once
// The simulated local network that discovery probes and registration reach:
// the devices that answer at an address (or at a DDNS domain), with their
// credentials and what they report. Nothing here touches a real network.

#include <string>
#include <vector>

#include <QJsonArray>

#include "lazy_clear_text.h"
#include "records_devmgmt.h"
#include "svc_types.h"

namespace sim {

class JsonFields;
struct SiteData;

struct SimNetDevice {
    CDiscoveryBean answer; // what a probe hears; answer.address is where it answers
    std::string domain; // DDNS domain, empty for none
    std::string mask = "255.255.255.0";
    std::string gateway = "192.168.1.1";
    std::string userName = "admin";
    LazyClearText password; // in clear, in memory only
    std::string storedPassword; // the encrypted form site.json keeps
    int category = DEVICE_KIND_ENCODING; // tagDeviceKind
    int type = DEVICE_TYPE_IPC; // tagDeviceType reported on registration
    int channels = 1; // video channels, or a decoder's decoding outputs
    bool silent = false; // switched off or unplugged: answers nothing
    bool generated = false; // brought by the activity generator
};

// The device that answers at an address or DDNS domain (case-insensitive for
// domains), silent or not; nullptr when there is none.
const SimNetDevice* FindOnNetwork(const std::vector<SimNetDevice>& network, const std::string& where);
SimNetDevice* FindOnNetwork(std::vector<SimNetDevice>& network, const std::string& where);
SimNetDevice* FindBySerial(std::vector<SimNetDevice>& network, const std::string& serial);

// The discovery kind text of a device kind and type: "ADU" for decoders.
std::string DiscoveryKind(int category, int type);
// A network device as sim_control describes one: kind and channels from the answer.
SimNetDevice MakeNetDevice(const CDiscoveryBean& answer, const std::string& password, int channels,
                           const std::string& domain);

// The demo network on 192.168.1.0/24: the registered devices there and a few
// new cameras, recorders and "ADU" decoders, two of them with DDNS domains.
std::vector<SimNetDevice> MakeDemoNetwork(const SiteData& site);
// The hardware summaries of the demo's registered devices.
void DescribeDemoDevices(SiteData& site);

QJsonArray NetworkToJson(const std::vector<SimNetDevice>& network);
// Entries without an address or a serial are dropped, each noted.
std::vector<SimNetDevice> NetworkFromJson(const QJsonArray& entries, JsonFields& fields);

} // namespace sim
