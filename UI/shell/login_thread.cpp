/*
 * Runs one login on the task thread from copies of the credentials. Work returns the service's
 * code: a cloud login with the area, otherwise a local login.
 */
#include "shell/login_thread.h"

#include "service_manager.h"

LoginThread::LoginThread(const std::string& user, const std::string& password, int area, bool cloud)
    : m_user(user)
    , m_password(password)
    , m_area(area)
    , m_bCloud(cloud)
{
}

int LoginThread::Work()
{
    CServiceManager* svc = CServiceManager::GetInstance();
    if (m_bCloud)
        return svc->SessionLoginCloud(m_area, m_user.c_str(), m_password.c_str());
    return svc->SessionLogin(m_user.c_str(), m_password.c_str(), 0);
}

#include "moc_login_thread.cpp"
