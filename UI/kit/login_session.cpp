#include "kit/login_session.h"

#include "service_manager.h"

LoginSession* LoginSession::GetInstance()
{
    // Lives until exit, like the login dialog that feeds it.
    static LoginSession* s_instance = new LoginSession;
    return s_instance;
}

LoginSession::LoginSession()
{
    // Kept for the pages built later in the login.
    connect(this, &LoginSession::hide_collect, this, [this](bool visible) {
        m_bCollect = visible;
        m_bSent = true;
    });
    connect(this, &LoginSession::hide_chn_col_btn, this, [this](bool visible) {
        m_bChnColBtn = visible;
        m_bSent = true;
    });
}

int LoginSession::Listeners() const
{
    return receivers(SIGNAL(hide_collect(bool))) + receivers(SIGNAL(hide_chn_col_btn(bool)));
}

void LoginSession::Resend()
{
    if (!m_bSent)
        return;
    // Copies: the first emission rewrites the members.
    const bool collect = m_bCollect;
    const bool chnColBtn = m_bChnColBtn;
    emit hide_collect(collect);
    emit hide_chn_col_btn(chnColBtn);
}

int LoginSession::QueryUser(CUserBean& user)
{
    return CServiceManager::GetInstance()->SessionQueryUserInfo(user);
}

bool LoginSession::HasPermission(int permission)
{
    return CServiceManager::GetInstance()->SessionQueryUserPermission(permission) != 0;
}

#include "moc_login_session.cpp"
