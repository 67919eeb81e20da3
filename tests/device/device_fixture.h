#pragma once
// Shared pieces of the device management suites: a fresh demo site with fast
// discovery answers and restarts, scripted answers to modal dialogs, and
// lookups in the stand-in.

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <deque>
#include <functional>

#include "device/device_user_info.h"
#include "kit/my_messag_box.h"
#include "popup_log.h"
#include "service_manager.h"
#include "sim_control.h"

namespace devtest {

inline CServiceManager* Svc()
{
    return CServiceManager::GetInstance();
}

// Started service on the demo site, nothing remembered in config.ini, quick
// discovery answers and restarts, the admin logged in.
inline bool FreshSite()
{
    simctl::SetActivity(false);
    if (Svc()->StartupService() != 0 || simctl::ResetSite() != 0)
        return false;
    simctl::SetDiscoverySpan(20);
    simctl::SetRebootDuration(100);
    QFile::remove(DeviceUserInfo::ConfigPath());
    return Svc()->SessionLogin("admin", "Orvane#2026", 0) == 0 && simctl::WaitEventsDelivered();
}

inline qint64 DeviceAt(const std::string& address)
{
    for (long long id : simctl::DeviceIds()) {
        CDeviceBean dev;
        if (Svc()->DevGetElement(id, dev) == 0 && dev.ip == address)
            return id;
    }
    return -1;
}

inline CDeviceBean Device(qint64 id)
{
    CDeviceBean dev;
    Svc()->DevGetElement(id, dev);
    return dev;
}

inline int ListSize(int kind)
{
    std::list<long long> ids;
    Svc()->DevGetDeviceList(kind, ids);
    return static_cast<int>(ids.size());
}

// Registers plain devices without a network presence until the list holds `count`.
inline bool FillList(int kind, int count)
{
    for (int n = ListSize(kind); n < count; ++n) {
        CDeviceBean dev;
        dev.orgId = 1;
        dev.name = "Filler " + std::to_string(n);
        dev.ip = "10.99." + std::to_string(kind) + "." + std::to_string(n + 1);
        dev.category = kind == DEVICE_LIST_DECODING ? DEVICE_KIND_DECODING : DEVICE_KIND_ENCODING;
        dev.type = kind == DEVICE_LIST_DECODING ? DEVICE_TYPE_DECODER : DEVICE_TYPE_IPC;
        if (simctl::AddDevice(dev) < 0)
            return false;
    }
    return ListSize(kind) == count && simctl::WaitEventsDelivered();
}

// Answers the modal dialogs that open, in order: each step gets the dialog
// (the active modal widget) once it is shown. Steps left over when the
// script goes fail the test.
class ModalScript : public QObject {
public:
    using Step = std::function<void(QWidget*)>;

    ModalScript()
    {
        connect(&m_timer, &QTimer::timeout, this, &ModalScript::Poll);
        m_timer.start(10);
    }
    ~ModalScript() override { m_timer.stop(); }

    ModalScript& Then(Step step)
    {
        m_steps.push_back(std::move(step));
        return *this;
    }
    // The message box's text into `text`, then Yes (or No).
    ModalScript& Answer(bool yes, QString* text = nullptr)
    {
        return Then([yes, text](QWidget* w) {
            auto* box = qobject_cast<MyMessagBox*>(w);
            QVERIFY2(box, qPrintable(w->metaObject()->className()));
            if (text)
                *text = box->findChild<QLabel*>(QStringLiteral("Poplabel"))->text();
            if (yes)
                box->accept();
            else
                box->reject();
        });
    }
    int Pending() const { return static_cast<int>(m_steps.size()); }
    int Handled() const { return m_handled; }

private:
    void Poll()
    {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || !w->isVisible() || w == m_busy || m_steps.empty())
            return;
        m_busy = w;
        Step step = std::move(m_steps.front());
        m_steps.pop_front();
        ++m_handled;
        // Queued: a dialog the step opens is answered by the next ticks.
        QMetaObject::invokeMethod(
            this,
            [this, step, target = QPointer<QWidget>(w)] {
                if (target)
                    step(target);
                m_busy = nullptr;
            },
            Qt::QueuedConnection);
    }

    QTimer m_timer;
    std::deque<Step> m_steps;
    QWidget* m_busy = nullptr;
    int m_handled = 0;
};

} // namespace devtest
