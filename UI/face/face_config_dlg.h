#pragma once
// "Monitoring Task": a task's name, library, valid period, threshold, remarks
// and cameras, added or changed. A task that could not be read is never
// written back.

#include "kit/dialog_ex.h"
#include "records_face.h"

namespace Ui {
class FaceConfigDlg;
}

class FaceConfigChnPanel;

class FaceConfigDlg : public DialogEx {
    Q_OBJECT

public:
    FaceConfigDlg(qint64 taskId, int libType, QWidget* parent = nullptr);
    ~FaceConfigDlg() override;

    FaceConfigChnPanel* GetChnPanel() const;

private slots:
    void on_btnOk_clicked();
    void on_btnCancel_clicked();
    void setThreholdValue(int value);

private:
    void LoadLibraries();
    void ShowTaskInfo(const CFaceTaskInfo& task);

    Ui::FaceConfigDlg* ui;
    bool m_bAdd;
    qint64 m_taskId;
    int m_enabled = 1;
    int m_libType;
    bool m_readFailed = false;
};
