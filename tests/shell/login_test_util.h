#pragma once
// Helpers of the login tests: a fresh site, a stand-in main window,
// modal dialogs answered as an operator would, and file checks.

#include <deque>
#include <functional>

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QTimer>
#include <QtTest>

#include "auto_login_record.h"
#include "kit/my_messag_box.h"
#include "service_manager.h"
#include "shell/cloud_dev_list_item.h"
#include "shell/login_cloud_device.h"
#include "shell/login_dlg.h"
#include "shell/login_server_list.h"
#include "shell/startup_record.h"
#include "sim_control.h"

namespace logintest {

const char kAdmin[] = "admin";
const char kAdminPwd[] = "Orvane#2026";
const char kOperator[] = "operator";
const char kOperatorPwd[] = "Operator#2026";
const char kCloudAccount[] = "demo@orvane.example";
const char kCloudPwd[] = "Cloud#2026";

// Started service, demo site, nobody logged in, default configuration.
inline void FreshSite()
{
    simctl::SetActivity(false);
    CServiceManager::GetInstance()->StartupService();
    simctl::ResetSite();
    simctl::WaitEventsDelivered();
}

// Stores a start-up record as an earlier run of the dialog did: once logged
// in (the service changes nothing without a login); nobody is logged in after.
inline int StoreStartup(const CStartupParam& p)
{
    CServiceManager* svc = CServiceManager::GetInstance();
    if (const int rc = svc->SessionLogin(kAdmin, kAdminPwd, 0))
        return rc;
    const int rc = StartupRecord::Write(p);
    svc->SessionLogout();
    return rc;
}

inline CStartupParam RawStartup()
{
    CStartupParam p;
    CServiceManager::GetInstance()->GetSysConfig(SYSCONFIG_STARTUP, &p);
    return p;
}

inline void SetRawStartup(CStartupParam p)
{
    CServiceManager::GetInstance()->SetSysConfig(SYSCONFIG_STARTUP, &p);
}

// The main window as the login dialog sees it: a top-level widget that shows
// and hides itself when asked, counting the requests.
class FakeFrame : public QWidget {
public:
    explicit FakeFrame(LoginDlg* dlg)
    {
        setGeometry(100, 100, 1000, 700);
        dlg->SetFrame(this);
        QObject::connect(dlg, &LoginDlg::show_frame, this, [this](bool show) {
            (show ? shows : hides) += 1;
            setVisible(show);
        });
    }
    int shows = 0;
    int hides = 0;
};

// Answers the modal dialogs that open while a test runs: every message box
// is read and confirmed; each cloud device chooser (or file dialog) runs the
// next scripted step, or is closed when none is left.
// How long a login may take before a test gives up on it: the login runs on
// its own thread, and a sanitizer build is several times slower.
const int kLoginWaitMs = 30000;

class ModalScript : public QObject {
public:
    using Step = std::function<void(QWidget*)>;

    // Boxes only: a chooser the test drives itself is left to the test.
    enum Scope { AllDialogs, BoxesOnly };

    explicit ModalScript(Scope scope = AllDialogs)
        : m_scope(scope)
    {
        connect(&m_timer, &QTimer::timeout, this, &ModalScript::Poll);
        m_timer.start(10);
    }

    void Then(Step step) { m_steps.push_back(std::move(step)); }

    QStringList messages;
    int choosers = 0;

private:
    void Poll()
    {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || !w->isVisible() || w == m_busy)
            return;
        if (!qobject_cast<MyMessagBox*>(w) && !qobject_cast<LoginCloudDevice*>(w) && !w->inherits("QFileDialog"))
            return;
        if (m_scope == BoxesOnly && !qobject_cast<MyMessagBox*>(w))
            return;
        m_busy = w;
        // Queued, not from this timer: a dialog the step opens is answered
        // by the next ticks.
        QMetaObject::invokeMethod(this, [this, target = QPointer<QWidget>(w)] {
            if (target)
                Act(target);
            m_busy = nullptr;
        }, Qt::QueuedConnection);
    }

    void Act(QWidget* w)
    {
        if (auto* box = qobject_cast<MyMessagBox*>(w)) {
            messages << box->findChild<QLabel*>(QStringLiteral("Poplabel"))->text();
            QTest::mouseClick(box->findChild<QPushButton*>(QStringLiteral("btnOk")), Qt::LeftButton);
            return;
        }
        if (qobject_cast<LoginCloudDevice*>(w))
            ++choosers;
        if (m_steps.empty()) {
            Dismiss(w);
            return;
        }
        Step step = std::move(m_steps.front());
        m_steps.pop_front();
        step(w);
        // A step whose check failed leaves no dialog waiting; the test looks
        // with ORVANE_RETURN_IF_FAILED once the dialog's exec() returned.
        if (QTest::currentTestFailed() && w->isVisible())
            Dismiss(w);
    }

    static void Dismiss(QWidget* w)
    {
        if (auto* chooser = qobject_cast<LoginCloudDevice*>(w))
            chooser->OnCloseWindow();
        else
            static_cast<QDialog*>(w)->reject();
    }

    Scope m_scope;
    QTimer m_timer;
    std::deque<Step> m_steps;
    QPointer<QWidget> m_busy;
};

inline QListWidget* DeviceList(QWidget* chooser)
{
    return chooser->findChild<QListWidget*>(QStringLiteral("cloudDevList"));
}

// The row of a device in the chooser's list, null when it is not listed.
inline QListWidgetItem* DeviceRow(QWidget* chooser, const std::string& devId)
{
    QListWidget* list = DeviceList(chooser);
    for (int i = 0; i < list->count(); ++i) {
        auto* row = dynamic_cast<CloudDevListItem*>(list->item(i));
        if (row && row->Device().devId == devId)
            return row;
    }
    return nullptr;
}

inline void ClickRow(QWidget* chooser, QListWidgetItem* row)
{
    QListWidget* list = DeviceList(chooser);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(row).center());
}

// A chooser step: click the device's row, then OK.
inline ModalScript::Step PickDevice(const std::string& devId)
{
    return [devId](QWidget* chooser) {
        QListWidgetItem* row = DeviceRow(chooser, devId);
        QVERIFY(row);
        ClickRow(chooser, row);
        QTest::mouseClick(chooser->findChild<QPushButton*>(QStringLiteral("btnOk")), Qt::LeftButton);
    };
}

template <class T>
T* Child(QWidget* parent, const char* name)
{
    T* child = parent->findChild<T*>(QString::fromLatin1(name));
    if (!child)
        qWarning("no child %s", name);
    return child;
}

// Types into an edit as the operator would, replacing what it holds.
inline void TypeInto(QLineEdit* edit, const QString& text)
{
    edit->clear();
    QTest::keyClicks(edit, text);
}

// True when any file below the folder holds the bytes; executables and
// libraries (which carry the demo site's seed) are skipped.
inline bool AnyFileHolds(const QString& folder, const QByteArray& needle, bool recursive)
{
    QDirIterator it(folder, QDir::Files | QDir::Hidden,
        recursive ? QDirIterator::Subdirectories : QDirIterator::NoIteratorFlags);
    while (it.hasNext()) {
        QFile file(it.next());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        // Executables and libraries are told by their first bytes, without
        // reading gigabytes of them.
        if (file.peek(4) == QByteArray("\x7f" "ELF", 4))
            continue;
        if (file.readAll().contains(needle))
            return true;
    }
    return false;
}

inline QString DataDir()
{
    return QString::fromStdString(CCommonUtil::GetDefaultDataPath());
}

// The log of the data folder holds the text.
inline bool LogHolds(const QString& text)
{
    return AnyFileHolds(DataDir(), text.toUtf8(), true);
}

// Keeps a file beside the executable out of the way for a test and puts it back.
// The data folder's list of saved servers, present and empty, so that no
// list beside the test executable is taken over.
inline void NoSavedServers()
{
    QFile::remove(LoginServerList::DefaultPath());
    QSettings ini(LoginServerList::DefaultPath(), QSettings::IniFormat);
    ini.setValue(QStringLiteral("Login/ServerList"), QStringList());
}

class FileAside {
public:
    explicit FileAside(const QString& path)
        : m_path(path)
        , m_aside(path + QStringLiteral(".login-test"))
    {
        QFile::remove(m_aside);
        m_had = QFile::rename(m_path, m_aside);
    }
    ~FileAside()
    {
        QFile::remove(m_path);
        if (m_had)
            QFile::rename(m_aside, m_path);
    }

private:
    QString m_path;
    QString m_aside;
    bool m_had = false;
};

} // namespace logintest
