#pragma once
// Helpers of the group and keyboard suites: the demo's groups and cameras,
// buttons found by name and clicked.

#include <QPushButton>
#include <QtTest>

#include "service_manager.h"
#include "sim_control.h"
#include "svc_instance.h"

namespace grouptest {

constexpr long long kEntrances = 2;
constexpr long long kSpare = 5;

using ::Svc;

inline long long Camera(const char* device, int number = 1)
{
    return CChannelBean::MakeId(simctl::DeviceIdByName(device), number);
}

// The member id of a camera in its current group; 0 when none.
inline long long MemberOf(long long chnId)
{
    std::list<CGroupBean> groups;
    Svc()->GroupQueryElement(groups, 1);
    for (const CGroupBean& g : groups) {
        for (const CCameraBean& c : g.cameras) {
            if (c.chnId == chnId)
                return c.id;
        }
    }
    return 0;
}

inline std::list<long long> WallsOf(const char* device)
{
    std::list<CVideoWallInfo> walls;
    Svc()->VideoWallGetListOfDev(simctl::DeviceIdByName(device), walls);
    std::list<long long> ids;
    for (const CVideoWallInfo& w : walls)
        ids.push_back(w.id);
    return ids;
}

inline long long GroupOfCamera(long long chnId)
{
    return CCameraBean::GroupOf(MemberOf(chnId));
}

// Clicks the button with the name (and the text, when given; a visible one first).
inline void Click(QWidget* host, const char* name, const QString& text = QString())
{
    QPushButton* found = nullptr;
    for (QPushButton* b : host->findChildren<QPushButton*>(QLatin1String(name))) {
        if (!text.isEmpty() && b->text() != text)
            continue;
        if (!found || (b->isVisible() && !found->isVisible()))
            found = b;
    }
    QVERIFY2(found, name);
    QTest::mouseClick(found, Qt::LeftButton);
}

inline void StartDemo()
{
    simctl::SetActivity(false);
    QCOMPARE(Svc()->StartupService(), 0);
    QCOMPARE(simctl::ResetSite(), 0);
    QCOMPARE(Svc()->SessionLogin("admin", "Orvane#2026", 0), 0);
    QVERIFY(simctl::WaitEventsDelivered());
}

} // namespace grouptest
