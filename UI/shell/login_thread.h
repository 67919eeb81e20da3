#pragma once

#include <string>

#include "kit/waitingdlg.h"

// One login of the login dialog: a cloud account, or the local service with
// user name and password. Works on copies only.
class LoginThread : public TaskThread {
    Q_OBJECT

public:
    LoginThread(const std::string& user, const std::string& password, int area, bool cloud);

    bool IsCloud() const { return m_bCloud; }

protected:
    int Work() override;

private:
    std::string m_user;
    std::string m_password;
    int m_area;
    bool m_bCloud;
};
