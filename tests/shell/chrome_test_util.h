#pragma once
// Fixtures of the chrome tests: module gates built from a set of granted UI
// capabilities and permissions by the main window's table of module buttons.

#include <QApplication>
#include <QFile>
#include <QSet>
#include <QStringList>
#include <QWidget>

#include <memory>

#include "kit/pop_info.h"

#include "shell/module_btn.h"

namespace chrometest {

// The shipped style sheet on the application while it lives, so that sizes
// are those the operator sees; nothing is applied when the file is missing.
class ShippedStyleSheet {
public:
    ShippedStyleSheet()
    {
        QFile qss(QCoreApplication::applicationDirPath() + QStringLiteral("/res/style_orvane.qss"));
        if (qss.open(QIODevice::ReadOnly)) {
            // Qt parses the sheet when the first widget is polished and, when
            // it cannot, drops all of it with one warning.
            s_parseFailed = false;
            const QtMessageHandler previous = qInstallMessageHandler(
                [](QtMsgType, const QMessageLogContext&, const QString& text) {
                    if (text.contains(QLatin1String("Could not parse application stylesheet")))
                        s_parseFailed = true;
                });
            qApp->setStyleSheet(QString::fromUtf8(qss.readAll()));
            QWidget probe;
            probe.ensurePolished();
            qInstallMessageHandler(previous);
            m_loaded = !s_parseFailed;
        }
    }
    ~ShippedStyleSheet() { qApp->setStyleSheet(QString()); }
    // Read and parsed.
    bool Loaded() const { return m_loaded; }

private:
    static inline bool s_parseFailed = false;
    bool m_loaded = false;
};

struct Rights {
    QSet<int> capabilities;
    QSet<int> permissions;
};

// Every capability 0-16 and permission 0-40.
inline Rights AdminRights()
{
    Rights r;
    for (int c = 0; c <= 16; ++c)
        r.capabilities << c;
    for (int p = 0; p <= 40; ++p)
        r.permissions << p;
    return r;
}

// The demo operator: no device, user, wall, alarm configuration, client
// configuration or exit rights.
inline Rights OperatorRights()
{
    Rights r = AdminRights();
    for (int p : { 2, 3, 5, 7, 28, 29, 32, 33 })
        r.permissions.remove(p);
    return r;
}

// Button -> (capability, permission, second permission or -1); -1 none.
inline ModuleGate MakeGate(const Rights& r)
{
    return [r](int b) {
        struct Row {
            int cap, perm, perm2;
        };
        static const Row rows[PAGE_BTN_COUNT] = { { -1, -1, -1 }, { 0, 0, -1 }, { 3, 1, -1 }, { 14, 3, 4 },
            { 6, 7, -1 }, { 2, 9, -1 }, { 7, 2, -1 }, { 8, -1, -1 }, { 12, 32, -1 }, { 1, 11, -1 },
            { 10, 5, 6 }, { 11, 13, -1 }, { 4, 28, -1 }, { 5, 29, -1 }, { 15, -1, -1 }, { 16, -1, -1 } };
        if (b < 0 || b >= PAGE_BTN_COUNT)
            return false;
        const Row& row = rows[b];
        if (row.cap >= 0 && !r.capabilities.contains(row.cap))
            return false;
        if (row.perm < 0)
            return true;
        return r.permissions.contains(row.perm) || (row.perm2 >= 0 && r.permissions.contains(row.perm2));
    };
}

// Registers a main window with the notification pop-up and collects the
// texts it shows; the pop-up is rebuilt on both ends so tests do not share it.
class PopCatcher {
public:
    PopCatcher()
        : m_frame(new QWidget)
    {
        PopInfo::DelInstance();
        m_frame->resize(800, 600);
        PopInfo* pop = PopInfo::GetInstance();
        pop->SetMainFrame(m_frame.get(), 1600);
        pop->SetStepInterval(60000);
        QObject::connect(pop, &PopInfo::already_show_msg, [this](PopMsg& msg) {
            texts << msg.strMsg;
            types << msg.nType;
        });
    }
    ~PopCatcher() { PopInfo::DelInstance(); }

    QStringList texts;
    QList<int> types;

private:
    std::unique_ptr<QWidget> m_frame;
};

} // namespace chrometest
