#pragma once
// The simulated cloud service: accounts with their VMS devices (the servers a
// cloud login reaches) and the cloud cameras and recorders each account
// manages, which appear in the site when the account logs in to a VMS.

#include <string>
#include <vector>

#include "password_hash.h"
#include "records_session.h"

namespace sim {

class SimSite;

struct CloudCamera {
    std::string serial; // the key in the site
    std::string name;
    int type = 0; // DEVICE_TYPE_CLOUD_NVR or DEVICE_TYPE_CLOUD_IPC
    std::string model;
    std::string channelPrefix;
    int channels = 1;
    int status = 0;
};

struct CloudAccount {
    std::string name;
    int area = CLOUD_AREA_INTERNATIONAL;
    PasswordHash password;
    std::vector<CCloudDevBean> vms;
    std::vector<CloudCamera> cameras;
};

// Name of the organisation that holds the cloud cameras.
extern const char* const kCloudOrgName;

const std::vector<CloudAccount>& CloudAccounts();
const CloudAccount* FindCloudAccount(const std::string& name);
// The cameras of the demo account as the demo site seeds them (same serials).
const std::vector<CloudCamera>& DemoCloudCameras();

// Adds the account's cameras the site does not hold yet (by serial) to the
// cloud organisation, creating it under the root when missing. The number added.
int SyncCloudCameras(SimSite& site, const CloudAccount& account);

} // namespace sim
