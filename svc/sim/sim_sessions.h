#pragma once
// The login session of the service and the cloud account session beside it.
//
// One session at a time: a local login against the site's users, or a login
// to a VMS device of the logged-in cloud account. The session's password stays
// in memory only (SessionQueryUserInfo hands it back); nothing here is stored.

#include <deque>
#include <list>
#include <map>
#include <mutex>
#include <set>
#include <string>

#include "records_session.h"
#include "svc_types.h"

namespace sim {

class SimSite;

class SimSessions {
public:
    explicit SimSessions(SimSite& site);

    // Local login; an empty server means the one of the start-up record.
    int Login(const std::string& server, int port, const std::string& user, const std::string& password);
    int LoginCloud(int area, const std::string& account, const std::string& password);
    int CloudDevices(std::list<CCloudDevBean>& devices);
    int LoginCloudDev(const CCloudDevBean& device);
    int Logout();
    int Lock();
    int Unlock(const std::string& password);
    int Status();
    int CheckSession(); // 0 or SVC_ERR_NOT_LOGGED_IN
    int RenewPush();
    int UserInfo(CUserBean& user);
    // Tells sessions apart: a new number at each login, 0 while logged out.
    long long Serial();
    bool IsCloud(); // logged in to a VMS of the cloud account
    bool HasPermission(int permission);
    bool HasCapability(int capability);
    int NatType(int area, int& type);

    int AddHistory(const std::list<CHN_ID>& ids);
    int History(std::list<CHN_ID>& ids);
    int RemoveHistory(const std::set<CHN_ID>& ids);
    int ClearHistory();

    // Control.
    void Reset(); // logged out, default switches
    void SetPushRenewable(bool renewable);
    void SetSiteCapability(int capability, bool on);
    void SetNatType(int type);
    int SetCloudDeviceState(const std::string& devId, int state);
    bool IsLoggedIn(const std::string& userName);
    bool IsCloudLoggedIn();

private:
    struct Session {
        bool active = false;
        bool cloud = false; // logged in to a VMS of the cloud account
        bool locked = false;
        CUserBean user;
    };
    struct CloudSession {
        bool active = false;
        int area = CLOUD_AREA_INTERNATIONAL;
        std::string account;
        std::string password;
    };

    void Start(const Session& session);

    SimSite& m_site;
    std::mutex m_mutex;
    Session m_session;
    CloudSession m_cloud;
    std::deque<CHN_ID> m_history; // newest first
    bool m_pushRenewable = true;
    std::set<int> m_siteHiddenCapabilities;
    int m_natType = 6;
    long long m_serial = 0;
    std::map<std::string, int> m_cloudStates; // VMS id -> state override
};

} // namespace sim
