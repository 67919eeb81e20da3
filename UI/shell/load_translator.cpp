/*
 * The two installed translators are kept in file-level pointers, so each LoadTranslator call
 * removes and deletes the previous pair before loading the new one. Only "Chs" maps to a Qt
 * translation.
 */
#include "shell/load_translator.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

#include "service_manager.h"

namespace {
QTranslator* s_pTranslator = nullptr;
QTranslator* s_pQtTranslator = nullptr;

void DropInstalledTranslator(QTranslator*& translator)
{
    if (!translator)
        return;
    QCoreApplication::removeTranslator(translator);
    delete translator;
    translator = nullptr;
}
} // namespace

QString QtTranslationName(const QString& code)
{
    if (code == QLatin1String("Chs"))
        return QStringLiteral("qtbase_zh_CN");
    return QString();
}

void LoadTranslator(const QString& code)
{
    const QString appDir = QCoreApplication::applicationDirPath();
    // This also sets the process's working directory to the executable's folder, which affects
    // every later relative path.
    QDir::setCurrent(appDir);
    const QString folder = appDir + QStringLiteral("/lang/");
    DropInstalledTranslator(s_pTranslator);
    DropInstalledTranslator(s_pQtTranslator);
    const QString qtName = QtTranslationName(code);
    if (!qtName.isEmpty()) {
        // Installed first: the client's own texts win where both translate one.
        s_pQtTranslator = new QTranslator;
        // On failure the Qt translator stays allocated but uninstalled; the next call still
        // deletes it through DropInstalledTranslator.
        if (s_pQtTranslator->load(qtName, QLibraryInfo::location(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(s_pQtTranslator);
        else
            ORVANE_LOG(3, "No Qt translation %s in %s; Qt's dialogs stay in English", qUtf8Printable(qtName),
                qUtf8Printable(QLibraryInfo::location(QLibraryInfo::TranslationsPath)));
    }
    s_pTranslator = new QTranslator;
    // Without a file the English texts show; nothing to report.
    if (!s_pTranslator->load(QStringLiteral("lang_%1.qm").arg(code), folder))
        ORVANE_LOG(1, "No translation for language [%s]", code.toUtf8().constData());
    // Installed even when loading failed, so the next call removes and deletes it the same way.
    QCoreApplication::installTranslator(s_pTranslator);
}
