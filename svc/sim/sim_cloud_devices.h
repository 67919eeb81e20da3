#pragma once
// The cloud accounts' own devices and their sharings, and the account this
// client works with (MyCloudLogin). A device is managed while the site holds
// it: managing brings it into the Cloud organisation (own devices as kind 0,
// shared ones as kind 4), and every cloud device keeps one site device id
// from its registration on, managed or not.
//
// The devices and sharings are kept with the site (key "cloudDevices");
// older sites get the accounts' devices of sim_cloud.h on first use, the
// site's own cloud devices by serial and its shared ones as the China
// account's, shared with the demo account.

#include <list>
#include <map>
#include <string>
#include <vector>

#include "records_cloud.h"
#include "records_device.h"
#include "records_event.h"

namespace sim {

class SimSite;
struct SiteData;

struct CloudDevice {
    long long id = 0; // site device id, reserved while not managed
    std::string account; // the owner
    std::string serial; // register code
    std::string name; // the name in the cloud
    int type = 0; // own type (36868, 36869; 36867 while it never connected)
    std::string model;
    std::string configuration;
    std::string ip;
    int channels = 1;
    std::string channelPrefix;
    int status = 0;
    std::string permissions; // ";"-separated rights a sharing may grant
};

struct CloudShare {
    long long devId = 0;
    std::string user; // shared to
    std::string permission;
    long long validUntil = 0; // seconds since 1970
    std::string description;
};

struct CloudData {
    bool seeded = false;
    std::vector<CloudDevice> devices;
    std::vector<CloudShare> shares;
    std::map<long long, std::string> aliases; // local names
    std::vector<std::string> usedCodes; // register codes of the demo registry taken
    std::string user; // the logged-in account; never stored
};

// A device that a register code brings (README "Cloud devices").
struct CloudRegistryEntry {
    const char* code;
    const char* name;
    int type;
    const char* model;
    int channels;
    int status;
};
const std::vector<CloudRegistryEntry>& CloudRegistry();

// Fills the cloud data of a site that has none yet.
void SeedCloudData(SiteData& site);
// Brings a cloud device into the site (Cloud organisation) under its own id,
// as an own (kind 0) or shared (kind 4) device; false when it cannot.
bool ManageInSite(SiteData& site, const CloudDevice& device, bool shared, std::vector<CEventBean>& events);
// The rights a sharing of a demo device may grant.
extern const char* const kCloudPermissions;

class SimCloudDevices {
public:
    explicit SimCloudDevices(SimSite& site);

    int Login(const std::string& user, const std::string& password);
    int Refresh();
    int Logout();
    int LoginUser(std::string& user);
    int GotoWebUrl(int page);
    std::vector<int> WebUrlRequests();

    int List(int kind, std::list<CDeviceBean>& devices);
    int Lists(std::list<CDeviceBean>& own, std::list<CDeviceBean>& shared, std::list<CDeviceBean>& ownManaged,
        std::list<CDeviceBean>& sharedManaged);
    int UpdateManageState(const std::list<long long>& ids, int manage);
    // DevAddElement of type 36867: registers the device of the code to the account.
    int AddByCode(CDeviceBean& device);
    // Whether the id is one of the logged-in account's cloud devices (own or shared).
    bool Knows(long long id);
    // Own devices leave the account; shared ones are given back. Managed ones leave the site.
    int Delete(const std::list<long long>& ids, std::list<long long>& rest);
    int Rename(long long id, const std::string& name, int sync);
    std::string Alias(long long id);
    int Share(long long id, const CShareDevInfo& info);
    int ShareList(std::list<CShareDevInfo>& records);
    int Unshare(const CShareDevInfo& record);
    int GiveBack(long long id);
    // Restarts and remote configuration of a device the site does not hold.
    bool IsUnmanaged(long long id);

private:
    SimSite& m_site;
};

} // namespace sim
