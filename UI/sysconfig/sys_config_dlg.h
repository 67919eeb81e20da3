#pragma once
// The modal "Client Configuration" dialog: a tree of pages on the left, one
// settings page at a time on the right, and OK, Cancel and Apply below. OK and
// Apply save every page in turn and stop at the first that fails; the
// maintenance page and each page's Default act at once.

#include <QMap>

#include "kit/dialog_ex.h"

class QTreeWidgetItem;
class SysConfigAlarm;
class SysConfigLog;
class SysConfigMail;
class SysConfigPic;
class SysConfigRec;
class SysConfigSerial;
class SysConfigService;
class SysConfigStart;
class SysConfigVideo;
class sysConfig_Maintenance;

namespace Ui {
class SysConfigDlg;
}

class SysConfigDlg : public DialogEx {
    Q_OBJECT

public:
    // The pages by stack index.
    enum Page {
        PageVideo = 0,
        PageSnapshot,
        PageRecording,
        PageStartup,
        PageAlarm,
        PageLog,
        PageMaintenance,
        PageService,
        PageEmail,
    };

    // startPage: the stack index shown first (another value shows the video page).
    explicit SysConfigDlg(int startPage, QWidget* parent = nullptr);
    ~SysConfigDlg() override;

    int GetStartPage() const { return m_nStartPage; }

    // Saves the pages in their order and stops at the first that fails; true
    // when one failed (GetFailedConfig and GetFailedCode say which and why).
    bool SaveAllPages();
    int GetFailedConfig() const { return m_nFailedConfig; }
    int GetFailedCode() const { return m_nFailedCode; }

    QTreeWidgetItem* CreateTreeItem(const QString& text);
    QString GetItemText(int id) const;
    bool CheckInput();

public slots:
    void showSelectedView(QTreeWidgetItem* item, int column);
    // Refused while an import, export or test mail runs: it needs the dialog's pages.
    void done(int result) override;

private slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();
    void on_btnApply_clicked();

private:
    // OK and Apply: the check, the save chain and its notice; true when all saved.
    bool SaveWithNotice();
    bool IsBusy() const;

    Ui::SysConfigDlg* ui;
    QMap<int, QString> m_mapText;
    int m_nStartPage;
    int m_nFailedConfig = -1;
    int m_nFailedCode = 0;
    SysConfigVideo* m_pVideo;
    SysConfigPic* m_pPic;
    SysConfigRec* m_pRec;
    SysConfigStart* m_pStart;
    SysConfigSerial* m_pSerial;
    SysConfigAlarm* m_pAlarm;
    SysConfigLog* m_pLog;
    sysConfig_Maintenance* m_pMaintenance;
    SysConfigService* m_pService;
    SysConfigMail* m_pMail;
};
