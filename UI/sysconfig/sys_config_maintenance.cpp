/*
 * Exports the whole configuration to a zip file or imports it from one. Each run is an ArchiveTask
 * started through WaitTaskWidget and shown behind the waiting overlay. The button slots pick a
 * path, Import or Export starts the task, and OnTaskDone reports the result once the task returns.
 * The task carries its own direction, so the one callback can tell an import from an export. A
 * start that StartTask refuses is only logged.
 */
#include "sysconfig/sys_config_maintenance.h"

#include <QFileDialog>

#include "service_manager.h"
#include "kit/export_file_dialog.h"
#include "kit/config_import_note.h"
#include "sysconfig/sys_config_page_util.h"
#include "ui_sys_config_maintenance.h"

namespace {

// One import or export of the whole configuration.
class ArchiveTask : public TaskThread {
public:
    // The path is kept as UTF-8 bytes in a std::string, the form the service manager's import and
    // export calls take.
    ArchiveTask(bool import, const QString& path)
        : m_import(import)
        , m_path(path.toUtf8().toStdString())
    {
    }
    bool IsImport() const { return m_import; }

protected:
    int Work() override
    {
        CServiceManager* service = CServiceManager::GetInstance();
        // The return value, SVC_OK or the service's code, reaches OnTaskDone as result.
        return m_import ? service->ImportSysConfig(m_path) : service->ExportSysConfig(m_path);
    }

private:
    bool m_import;
    std::string m_path;
};

} // namespace

sysConfig_Maintenance::sysConfig_Maintenance(QWidget* parent)
    : WaitTaskWidget(parent, false)
    , ui(new Ui::sysConfig_Maintenance)
{
    ui->setupUi(this);
    ui->btnImport->setObjectName(QStringLiteral("btnPublic"));
    ui->btnExport->setObjectName(QStringLiteral("btnPublic"));
}

sysConfig_Maintenance::~sysConfig_Maintenance()
{
    delete ui;
}

QString sysConfig_Maintenance::ExportFileName(const QString& chosen)
{
    return exportdialog::WithExtension(chosen, QStringLiteral("zip"));
}

void sysConfig_Maintenance::on_btnImport_clicked()
{
    const QString path = QFileDialog::getOpenFileName(this, tr("Select File"), QString(), QStringLiteral("*.zip"));
    if (!path.isEmpty())
        Import(path); // the file chosen, whatever its name
}

void sysConfig_Maintenance::on_btnExport_clicked()
{
    const QString path
        = exportdialog::AskSavePath(this, tr("Save File"), QStringLiteral("config_data"), QStringLiteral("*.zip"));
    // The path from the dialog may lack the extension; ExportFileName makes "backup" into
    // "backup.zip".
    if (!path.isEmpty())
        Export(ExportFileName(path));
}

void sysConfig_Maintenance::Import(const QString& path)
{
    // A false return means no task was started, and the page shows nothing beyond the log line.
    if (!StartTask(new ArchiveTask(true, path)))
        ORVANE_LOG(3, "import asked while another import or export runs");
}

void sysConfig_Maintenance::Export(const QString& path)
{
    if (!StartTask(new ArchiveTask(false, path)))
        ORVANE_LOG(3, "export asked while another import or export runs");
}

void sysConfig_Maintenance::OnTaskDone(int result, TaskThread* thread)
{
    // This page starts no task other than ArchiveTask, so the cast matches what StartTask was
    // given.
    const bool import = static_cast<ArchiveTask*>(thread)->IsImport();
    if (result != SVC_OK) {
        sysconfigpage::ShowFailure(sysconfigpage::WithReason(
            import ? tr("Failed to import configuration files.") : tr("Failed to export configuration files."),
            result));
        return;
    }
    // Only a successful import reaches configimport::NoteStaged; a failed one has already returned
    // above with its failure notice.
    if (import)
        configimport::NoteStaged();
    sysconfigpage::ShowInfo(import ? tr("Configuration files imported successfully. The new configuration will "
                                        "take effect after your next login.")
                                   : tr("Configuration files exported successfully."));
}

#include "moc_sys_config_maintenance.cpp"
