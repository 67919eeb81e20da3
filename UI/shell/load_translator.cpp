#include "shell/load_translator.h"

#include <QCoreApplication>
#include <QDir>
#include <QTranslator>

#include "service_manager.h"

namespace {
QTranslator* s_pTranslator = nullptr;
} // namespace

void LoadTranslator(const QString& code)
{
    const QString appDir = QCoreApplication::applicationDirPath();
    QDir::setCurrent(appDir);
    const QString folder = appDir + QStringLiteral("/lang/");
    if (s_pTranslator) {
        QCoreApplication::removeTranslator(s_pTranslator);
        delete s_pTranslator;
    }
    s_pTranslator = new QTranslator;
    // Without a file the English texts show; nothing to report.
    if (!s_pTranslator->load(QStringLiteral("lang_%1.qm").arg(code), folder))
        ORVANE_LOG(1, "No translation for language [%s]", code.toUtf8().constData());
    QCoreApplication::installTranslator(s_pTranslator);
}
