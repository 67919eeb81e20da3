/*
 * Common start for the cloud suites: StartDemo brings the service up on a reset site, opens the
 * admin session, always logs out of the cloud and logs back in only when asked, then waits for
 * events to be delivered; the other helpers find a cloud device by name or drive a dialog's fields
 * and buttons by object name.
 */
#pragma once
// Helpers of the cloud suites: the demo accounts and a logged-in start.

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "service_manager.h"
#include "sim_control.h"
#include "svc_instance.h"

namespace cloudtest {

const char* const kDemo = "demo@orvane.example";
const char* const kChina = "demo-cn@orvane.example";
const char* const kPassword = "Cloud#2026";

using ::Svc;

inline void StartDemo(bool cloudLogin)
{
    simctl::SetActivity(false);
    QCOMPARE(Svc()->StartupService(), 0);
    QCOMPARE(simctl::ResetSite(), 0);
    QCOMPARE(Svc()->SessionLogin("admin", "Orvane#2026", 0), 0);
    Svc()->MyCloudLogout();
    if (cloudLogin)
        QCOMPARE(Svc()->MyCloudLogin(kDemo, kPassword), 0);
    QVERIFY(simctl::WaitEventsDelivered());
}

inline CDeviceBean Named(int kind, const char* name)
{
    std::list<CDeviceBean> devices;
    Svc()->DevGetCloudDeviceList(kind, devices);
    for (const CDeviceBean& d : devices) {
        if (d.name == name)
            return d;
    }
    // Callers treat an id of 0 as not found.
    return CDeviceBean();
}

inline void Type(QWidget* w, const char* name, const QString& text)
{
    auto* edit = w->findChild<QLineEdit*>(QLatin1String(name));
    QVERIFY2(edit, name);
    edit->setText(text);
}

inline void Click(QWidget* host, const char* name)
{
    QPushButton* found = nullptr;
    for (QPushButton* b : host->findChildren<QPushButton*>(QLatin1String(name))) {
        // Among buttons sharing a name the last visible one wins; if none is visible the first is
        // used.
        if (!found || b->isVisible())
            found = b;
    }
    QVERIFY2(found, name);
    QTest::mouseClick(found, Qt::LeftButton);
}

} // namespace cloudtest
