#pragma once
// Shared pieces of the user and log page suites: a pop-up that records every
// message, a fresh demo site with a few accounts, and modal answers.

#include <QApplication>
#include <QTimer>
#include <QtTest>

#include <functional>

#include "kit/my_messag_box.h"
#include "kit/pop_info.h"
#include "service_manager.h"
#include "sim_control.h"
#include "svc_instance.h"

namespace usertest {

// Registers a window with the pop-up and records every message it shows; the
// messages step on every millisecond so that queued ones are recorded too.
class Popups : public QObject {
public:
    Popups()
    {
        PopInfo::DelInstance();
        m_frame.resize(400, 300);
        PopInfo* pop = PopInfo::GetInstance();
        pop->SetMainFrame(&m_frame, 1600);
        pop->SetStepInterval(1);
        connect(pop, &PopInfo::already_show_msg, this, [this](PopMsg& msg) { m_shown << msg; });
    }
    ~Popups() override { PopInfo::DelInstance(); }

    bool Has(const QString& text) const
    {
        for (const PopMsg& msg : m_shown) {
            if (msg.strMsg == text)
                return true;
        }
        return false;
    }
    int Count() const { return m_shown.size() + PopInfo::GetInstance()->GetPendingCount(); }

private:
    QWidget m_frame;
    QList<PopMsg> m_shown;
};

using ::Svc;

inline void FreshSite()
{
    simctl::SetActivity(false);
    Svc()->StartupService();
    simctl::ResetSite();
    simctl::SetLogRetentionDays(0);
    simctl::WaitEventsDelivered();
}

inline bool Login(const char* user, const char* password)
{
    return Svc()->SessionLogin(user, password, 0) == 0;
}

inline long long AddUser(const char* name, int level, const char* password,
    const std::function<void(CUserBean&)>& rights = nullptr)
{
    CUserBean user;
    user.userName = name;
    user.userLevel = level;
    CCommonUtil::Encrypt(password, user.password);
    if (rights)
        rights(user);
    return Svc()->UserAddElement(user) == 0 ? user.userId : -1;
}

inline void GiveAll(CUserBean& user)
{
    for (int i = 0; i < PERMISSION_CAPABILITY_COUNT; ++i) {
        const int id = PERMISSION_CAPABILITY_SET[i];
        for (int variant : { 0, 1 }) {
            const int n = CCommonUtil::ConvertPermToNormal(id, variant);
            if (n < 0)
                continue;
            if (!CCommonUtil::IsMenuPermissionType(id))
                user.resourcePermissions[n].permission = n;
            else if (std::find(user.menuPermissions.begin(), user.menuPermissions.end(), n)
                == user.menuPermissions.end())
                user.menuPermissions.push_back(n);
        }
    }
}

inline long long DeviceNamed(const std::string& name)
{
    // Read from the site itself: ids are looked up before anyone logs in.
    const long long id = simctl::DeviceIdByName(name);
    return id > 0 ? id : 0;
}

// Runs `answer` on the next modal widget once it is up.
inline void WhenModal(std::function<void(QWidget*)> answer)
{
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, answer] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        timer->stop();
        timer->deleteLater();
        answer(modal);
    });
    timer->start();
}

} // namespace usertest
