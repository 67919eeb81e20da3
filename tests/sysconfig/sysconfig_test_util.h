#pragma once
// Helpers of the client configuration tests: the notifications shown, the
// stored records, and a fresh demo site per test.

#include <QList>
#include <QStringList>
#include <QWidget>
#include <QtTest>

#include "common/sys_config_access.h"
#include "common/txt_err_code.h"
#include "kit/pop_info.h"
#include "service_manager.h"
#include "sim_control.h"

namespace sysconfigtest {

// The notifications shown while it lives, in order; each shows at once.
class Notices : public QObject {
public:
    Notices()
    {
        PopInfo::DelInstance();
        m_frame.resize(400, 300);
        PopInfo* pop = PopInfo::GetInstance();
        pop->SetMainFrame(&m_frame, 1600);
        pop->SetStepInterval(1);
        connect(pop, &PopInfo::already_show_msg, this, [this](PopMsg& msg) { m_shown << msg; });
    }
    ~Notices() override { PopInfo::DelInstance(); }

    // Shown or waiting; QTRY_ on Texts() for the waiting ones.
    QStringList Texts() const
    {
        QStringList texts;
        for (const PopMsg& msg : m_shown)
            texts << msg.strMsg;
        return texts;
    }
    QList<int> Types() const
    {
        QList<int> types;
        for (const PopMsg& msg : m_shown)
            types << msg.nType;
        return types;
    }

private:
    QWidget m_frame;
    QList<PopMsg> m_shown;
};

template <typename Record>
Record Stored()
{
    Record r;
    SysConfigAccess::Get(r);
    return r;
}

// A notification's text as shown: long ones are cut at the pop-up's width.
inline QString Shown(const QString& text)
{
    return PopMsg(PopMsg::TYPE_INFO, text).strMsg;
}

inline QString ErrText(int code)
{
    return TxtErrCode::GetInstance()->GetErrText(code);
}

inline QString DataPath(const QString& name = QString())
{
    return QString::fromStdString(CCommonUtil::GetDefaultDataPath()) + name;
}

// A started service on the demo site, no faults, the administrator logged in
// (the dialog opens from the main window, after the login).
inline void FreshSite()
{
    simctl::SetActivity(false);
    CServiceManager::GetInstance()->StartupService();
    simctl::ResetSite();
    QCOMPARE(CServiceManager::GetInstance()->SessionLogin("admin", "Orvane#2026", 0), 0);
    simctl::WaitEventsDelivered();
}

} // namespace sysconfigtest
