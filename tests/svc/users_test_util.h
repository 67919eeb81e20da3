#pragma once
// Accounts for the tests of the user operations and the operation log.

#include <algorithm>
#include <string>

#include "svc_instance.h"
#include "svc_test_util.h"

namespace usertest {

using ::Svc;

inline int Login(const std::string& user, const std::string& password)
{
    return Svc()->SessionLogin(user.c_str(), password.c_str(), 0);
}

inline int LoginAdmin()
{
    return Login("admin", "Orvane#2026");
}

inline std::string Sealed(const std::string& password)
{
    std::string out;
    CCommonUtil::Encrypt(password, out);
    return out;
}

// Every menu number and every resource number (no resource listed) of the table.
inline void GiveAll(CUserBean& user)
{
    user.menuPermissions.clear();
    user.resourcePermissions.clear();
    for (int i = 0; i < PERMISSION_CAPABILITY_COUNT; ++i) {
        const int id = PERMISSION_CAPABILITY_SET[i];
        for (int variant : { 0, 1 }) {
            const int n = CCommonUtil::ConvertPermToNormal(id, variant);
            if (n < 0)
                continue;
            if (CCommonUtil::IsMenuPermissionType(id)) {
                if (std::find(user.menuPermissions.begin(), user.menuPermissions.end(), n)
                    == user.menuPermissions.end())
                    user.menuPermissions.push_back(n);
            } else {
                user.resourcePermissions[n].permission = n;
            }
        }
    }
}

inline void Grant(CUserBean& user, int id, int variant, std::list<long long> resources = {})
{
    const int n = CCommonUtil::ConvertPermToNormal(id, variant);
    if (CCommonUtil::IsMenuPermissionType(id)) {
        user.menuPermissions.push_back(n);
        return;
    }
    user.resourcePermissions[n].permission = n;
    user.resourcePermissions[n].resourceIds = resources;
}

inline CUserBean NewUser(const std::string& name, int level, const std::string& password)
{
    CUserBean user;
    user.userName = name;
    user.userLevel = level;
    user.password = Sealed(password);
    return user;
}

// Adds an account as the logged-in user; its id, or -code.
inline long long Add(CUserBean user)
{
    const int rc = Svc()->UserAddElement(user);
    return rc ? -rc : user.userId;
}

// The n-th video channel of the demo's first recorder.
inline long long LobbyCamera(int n)
{
    const long long devId = simctl::DeviceIdByName("NVR Lobby");
    return devId > 0 ? CChannelBean::MakeId(devId, n) : 0;
}

} // namespace usertest
