// page_host: a page that no menu of the main window opens, built by its key
// through the page registry, for a user logged in to the site (admin of the
// demo site unless told otherwise). The page's hooks run as a tab bar would
// run them: InitPage after the login, OnPageShown when the window shows it.
//
//   page_host --page <key> [--user <name> --password <password>] [--tab <n>]
//             [--size <w>x<h>] [--quit-after <ms>] [--add-tab <object>]... [--show <object>]...
//
// --add-tab puts a page's child that it offers as no tab (by object name)
// into its tab widget and brings it to the front; --show shows a child the
// page keeps hidden.
//   page_host --list
//
// Without ORVANE_DATA_DIR the site lives in a temporary folder, so each run
// starts from the demo site and leaves nothing behind.
#include <QApplication>
#include <QCommandLineParser>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <memory>

#include "host_support/tool_app.h"
#include "kit/kit_resources.h"
#include "kit/page_form.h"
#include "kit/page_host_window.h"
#include "kit/page_registry.h"
#include "service_manager.h"

int main(int argc, char* argv[])
{
    const std::unique_ptr<QTemporaryDir> dataDir = toolapp::PrepareEnvironment();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("page_host"));
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption page(QStringLiteral("page"), QStringLiteral("The page's key."), QStringLiteral("key"));
    const QCommandLineOption list(QStringLiteral("list"), QStringLiteral("List the registered keys."));
    const QCommandLineOption user(
        QStringLiteral("user"), QStringLiteral("Log in as this user."), QStringLiteral("name"), QStringLiteral("admin"));
    const QCommandLineOption password(QStringLiteral("password"), QStringLiteral("The user's password."),
        QStringLiteral("password"), QStringLiteral("Orvane#2026"));
    const QCommandLineOption tab(
        QStringLiteral("tab"), QStringLiteral("Bring the page's tab <n> to the front."), QStringLiteral("n"));
    const QCommandLineOption size(
        QStringLiteral("size"), QStringLiteral("Window size."), QStringLiteral("WxH"), QStringLiteral("1600x900"));
    const QCommandLineOption quitAfter(
        QStringLiteral("quit-after"), QStringLiteral("Quit after <ms>."), QStringLiteral("ms"));
    const QCommandLineOption addTab(QStringLiteral("add-tab"),
        QStringLiteral("Offer the page's child <object> as a tab and show it."), QStringLiteral("object"));
    const QCommandLineOption showChild(
        QStringLiteral("show"), QStringLiteral("Show the page's hidden child <object>."), QStringLiteral("object"));
    parser.addOptions({ page, list, user, password, tab, size, quitAfter, addTab, showChild });
    parser.process(app);

    if (parser.isSet(list)) {
        for (int key : pageregistry::Keys())
            std::printf("%d\t%s\n", key, qPrintable(pageregistry::KeyTitle(key)));
        return 0;
    }
    bool keyOk = false;
    const int key = parser.value(page).toInt(&keyOk);
    if (!keyOk || !pageregistry::FindKey(key)) {
        std::fprintf(stderr, "no page registered under key \"%s\" (see --list)\n", qPrintable(parser.value(page)));
        return 2;
    }

    toolapp::ApplyLook(app);
    CServiceManager* svc = CServiceManager::GetInstance();
    if (const int started = svc->StartupService()) {
        std::fprintf(stderr, "service start-up failed: %d\n", started);
        return 1;
    }
    const QByteArray name = parser.value(user).toUtf8();
    const QByteArray pwd = parser.value(password).toUtf8();
    if (const int login = svc->SessionLogin(name.constData(), pwd.constData(), 0)) {
        std::fprintf(stderr, "login of %s failed: %d\n", name.constData(), login);
        svc->CleanupService();
        return 1;
    }

    int rc = 0;
    {
        PageHostWindow host(key);
        const QStringList wh = parser.value(size).split(QLatin1Char('x'));
        host.resize(wh.value(0).toInt() > 0 ? wh.value(0).toInt() : 1600, wh.value(1).toInt() > 0 ? wh.value(1).toInt() : 900);
        host.OnLogin();
        host.show();
        for (const QString& name : parser.values(addTab)) {
            auto* tabs = host.GetPage()->findChild<QTabWidget*>();
            auto* child = host.GetPage()->findChild<QWidget*>(name);
            if (!tabs || !child) {
                std::fprintf(stderr, "no child \"%s\" to offer as a tab\n", qPrintable(name));
                continue;
            }
            tabs->addTab(child, name);
            child->show();
            tabs->setCurrentWidget(child);
        }
        for (const QString& name : parser.values(showChild)) {
            if (auto* child = host.GetPage()->findChild<QWidget*>(name))
                child->show();
            else
                std::fprintf(stderr, "no child \"%s\" to show\n", qPrintable(name));
        }
        if (parser.isSet(tab)) {
            if (auto* tabs = host.GetPage()->findChild<QTabWidget*>())
                tabs->setCurrentIndex(parser.value(tab).toInt());
        }
        if (parser.isSet(quitAfter))
            QTimer::singleShot(parser.value(quitAfter).toInt(), &app, [] { QApplication::exit(0); });
        QObject::connect(&app, &QApplication::lastWindowClosed, &app, [] { QApplication::exit(0); });
        rc = app.exec();
    }
    svc->SessionLogout();
    svc->CleanupService();
    CServiceManager::DelInstance();
    return rc;
}
