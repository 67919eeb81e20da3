#pragma once
// The "Maintenance" page of the client configuration: the whole configuration
// exported to a zip file or imported from one (it applies at the next login).
// Acts at once, behind the waiting overlay; OK, Apply and Cancel do nothing here.

#include <QString>

#include "kit/waitingdlg.h"

namespace Ui {
class sysConfig_Maintenance;
}

class sysConfig_Maintenance : public WaitTaskWidget {
    Q_OBJECT

public:
    explicit sysConfig_Maintenance(QWidget* parent = nullptr);
    ~sysConfig_Maintenance() override;

    // The export file's name: ".zip" appended unless it ends so, in any case.
    static QString ExportFileName(const QString& chosen);
    // Run the import or the export of a file already chosen.
    void Import(const QString& path);
    void Export(const QString& path);

signals:
    void exit_signal();

protected:
    void OnTaskDone(int result, TaskThread* thread) override;

private slots:
    void on_btnImport_clicked();
    void on_btnExport_clicked();

private:
    Ui::sysConfig_Maintenance* ui;
};
