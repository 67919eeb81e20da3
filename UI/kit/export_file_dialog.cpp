/*
 * Helpers behind the export save dialog. AskSavePath opens the dialog in StartFolder, the folder
 * read from config.ini in the data folder, then stores the chosen folder with RememberFolderOf and
 * adds the filter's extension with WithExtension. All state lives in the settings file, under one
 * key.
 */
#include "kit/export_file_dialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>

#include "service_manager.h"

namespace exportdialog {
namespace {

const char* const kExportFolderKey = "Export/LastFolder";

QString ExportSettingsPath()
{
    // The data path is used as a prefix with no separator added, so it is expected to end in one.
    return QString::fromStdString(CCommonUtil::GetDefaultDataPath()) + QStringLiteral("config.ini");
}

QString DocumentsFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

} // namespace

QString StartFolder()
{
    // An unset or unreadable key gives an empty string, which falls through to the documents
    // folder.
    const QSettings settings(ExportSettingsPath(), QSettings::IniFormat);
    const QString last = settings.value(QLatin1String(kExportFolderKey)).toString();
    // A folder that went away (an unplugged disk) is no place to start.
    if (!last.isEmpty() && QFileInfo(last).isDir())
        return last;
    return DocumentsFolder();
}

bool RememberFolderOf(const QString& path)
{
    const QString folder = QFileInfo(path).absolutePath();
    QSettings settings(ExportSettingsPath(), QSettings::IniFormat);
    // An unchanged folder is not written again, so repeated exports to the same folder do not
    // touch the file.
    if (settings.value(QLatin1String(kExportFolderKey)).toString() == folder)
        return true;
    settings.setValue(QLatin1String(kExportFolderKey), folder);
    // sync() writes the file at once, so a write failure shows up in status() here rather than
    // going unreported later.
    settings.sync();
    if (settings.status() != QSettings::NoError) {
        ORVANE_LOG(4, "cannot keep the export folder %s in %s", qUtf8Printable(folder),
            qUtf8Printable(ExportSettingsPath()));
        return false;
    }
    return true;
}

QString ExtensionOf(const QString& filter)
{
    // Only the first match counts: "Images (*.png *.jpg)" gives "png".
    static const QRegularExpression pattern(QStringLiteral("\\*\\.([A-Za-z0-9]+)"));
    const QRegularExpressionMatch match = pattern.match(filter);
    return match.hasMatch() ? match.captured(1) : QString();
}

QString WithExtension(const QString& path, const QString& extension)
{
    if (extension.isEmpty())
        return path;
    const QString dotted = QLatin1Char('.') + extension;
    // "report.CSV" with extension "csv" is left unchanged, while "report" becomes "report.csv".
    if (path.endsWith(dotted, Qt::CaseInsensitive))
        return path;
    return path + dotted;
}

QString AskSavePath(QWidget* parent, const QString& caption, const QString& name, const QString& filter)
{
    const QString extension = ExtensionOf(filter);
    QFileDialog dialog(parent, caption, QDir(StartFolder()).filePath(name), filter);
    dialog.setObjectName(QStringLiteral("exportFileDialog"));
    // Qt's own dialog, so that it speaks the client's language.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The dialog then also asks before replacing "name.ext".
    dialog.setDefaultSuffix(extension);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    const QString chosen = dialog.selectedFiles().constFirst();
    if (chosen.isEmpty())
        return QString();
    // The folder is stored before the extension is added; adding it does not change the folder. A
    // failure to store is only logged.
    RememberFolderOf(chosen);
    return WithExtension(chosen, extension);
}

} // namespace exportdialog
