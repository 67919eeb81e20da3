#include "kit/login_session.h"

#include "service_manager.h"

LoginSession* LoginSession::GetInstance()
{
    // Lives until exit, like the login dialog that feeds it.
    static LoginSession* s_instance = new LoginSession;
    return s_instance;
}

int LoginSession::QueryUser(CUserBean& user)
{
    return CServiceManager::GetInstance()->SessionQueryUserInfo(user);
}

bool LoginSession::HasPermission(int permission)
{
    return CServiceManager::GetInstance()->SessionQueryUserPermission(permission) != 0;
}
