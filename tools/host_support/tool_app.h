#pragma once
// What the developer tools share: a data folder of their own, the client's
// look, the demo's administrator logged in and a tour's command line.

#include <cstdio>
#include <memory>
#include <optional>

#include <QApplication>
#include <QCommandLineParser>
#include <QFile>
#include <QFont>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>

#include "common/sys_config_access.h"
#include "kit/kit_resources.h"
#include "service_manager.h"

namespace toolapp {

// Before the application object: without ORVANE_DATA_DIR the site lives in a
// temporary folder (the demo site each run, nothing left behind); the site's
// activity is off unless asked for.
inline std::unique_ptr<QTemporaryDir> PrepareEnvironment()
{
    std::unique_ptr<QTemporaryDir> dataDir;
    if (qEnvironmentVariableIsEmpty("ORVANE_DATA_DIR")) {
        dataDir = std::make_unique<QTemporaryDir>();
        qputenv("ORVANE_DATA_DIR", dataDir->path().toUtf8() + "/");
    }
    if (qEnvironmentVariableIsEmpty("ORVANE_SIM_ACTIVITY"))
        qputenv("ORVANE_SIM_ACTIVITY", "0");
    return dataDir;
}

// The language a tool shows: ORVANE_TOOL_LANG ("Eng", "Chs") when it is set,
// else the one the client keeps in the data folder.
inline QString ToolLanguage()
{
    const QString asked = qEnvironmentVariable("ORVANE_TOOL_LANG");
    if (!asked.isEmpty())
        return asked;
    std::string stored;
    return SysConfigAccess::Get(stored) == 0 ? QString::fromStdString(stored) : QString();
}

// The client's pictures, style, translation, font and style sheet.
inline void ApplyLook(QApplication& app)
{
    InitKitResources();
    QApplication::setStyle(QStringLiteral("Fusion"));
    const QString language = ToolLanguage();
    if (!language.isEmpty()) {
        auto* translator = new QTranslator(&app);
        if (translator->load(QStringLiteral("lang_%1.qm").arg(language), CCommonUtil::GetModulePath() + QStringLiteral("lang/")))
            QCoreApplication::installTranslator(translator);
    }
    QFont font(language == QLatin1String("Chs") ? QStringLiteral("微软雅黑") : QStringLiteral("Arial"));
    font.setPointSize(12);
    QApplication::setFont(font);
    QFile qss(CCommonUtil::GetModulePath() + QStringLiteral("res/style_orvane.qss"));
    if (qss.open(QIODevice::ReadOnly))
        app.setStyleSheet(QString::fromUtf8(qss.readAll()));
    else
        qWarning("style sheet not found: %s", qPrintable(qss.fileName()));
}

// The service started and the demo's administrator logged in; false, said on
// stderr, when either failed.
inline bool StartAndLogin()
{
    CServiceManager* svc = CServiceManager::GetInstance();
    if (svc->StartupService() != 0 || svc->SessionLogin("admin", "Orvane#2026", 0) != 0) {
        std::fprintf(stderr, "the service did not start or the login failed\n");
        return false;
    }
    return true;
}

// What a tour is asked for: the scene to bring up, and when to quit if at all.
struct TourOptions {
    QString scene;
    std::optional<int> quitAfterMs;
};

// --scene <name> (`scenes` its help, `first` when it is not given) and
// --quit-after <ms> read from the command line.
inline TourOptions ParseTourOptions(QApplication& app, const QString& scenes, const QString& first)
{
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption scene(QStringLiteral("scene"), scenes, QStringLiteral("name"), first);
    const QCommandLineOption quitAfter(
        QStringLiteral("quit-after"), QStringLiteral("Quit after <ms>."), QStringLiteral("ms"));
    parser.addOptions({ scene, quitAfter });
    parser.process(app);
    TourOptions options;
    options.scene = parser.value(scene);
    if (parser.isSet(quitAfter))
        options.quitAfterMs = parser.value(quitAfter).toInt();
    return options;
}

// The event loop, left after --quit-after's milliseconds when they were given.
inline int RunTour(QApplication& app, const TourOptions& options)
{
    if (options.quitAfterMs)
        QTimer::singleShot(*options.quitAfterMs, &app, &QCoreApplication::quit);
    return app.exec();
}

} // namespace toolapp
