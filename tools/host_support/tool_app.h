#pragma once
// What the developer tools share: a data folder of their own and the client's
// look.

#include <memory>

#include <QApplication>
#include <QFile>
#include <QFont>
#include <QTemporaryDir>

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

// The client's pictures, style, font and style sheet.
inline void ApplyLook(QApplication& app)
{
    InitKitResources();
    QApplication::setStyle(QStringLiteral("Fusion"));
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(12);
    QApplication::setFont(font);
    QFile qss(CCommonUtil::GetModulePath() + QStringLiteral("res/style_orvane.qss"));
    if (qss.open(QIODevice::ReadOnly))
        app.setStyleSheet(QString::fromUtf8(qss.readAll()));
    else
        qWarning("style sheet not found: %s", qPrintable(qss.fileName()));
}

} // namespace toolapp
