#pragma once
// The cloud device entry of device management: a login panel while no cloud
// account is logged in; then the account bar over the managed own devices
// and the managed devices shared with the account. Keeps all four cloud
// tables current with one reload per burst of device events, and owns the
// device details window.

#include <list>

#include "kit/waitingdlg.h"
#include "observer.h"
#include "records_event.h"
#include "svc_types.h"

class DevCloudDetail;
class DevCloudMine;
class DevCloudShare;
class QLabel;
class QPushButton;
class QTimer;

class DevCloud : public WaitTaskWidget, public IObserver<CEventBean> {
    Q_OBJECT

public:
    explicit DevCloud(QWidget* parent = nullptr);
    ~DevCloud() override;

    // The tab gates nothing.
    void UpdatePermission() {}
    void ShowShareTable(bool show);
    void SetLoginState(bool loggedIn);
    bool IsLoggedInShown() const;

    DevCloudMine* GetMine() const { return m_pMine; }
    DevCloudShare* GetShare() const { return m_pShare; }
    DevCloudDetail* GetDetail() const { return m_pDetail; }
    // Reloads done by the event timer (tests count them).
    int ReloadCount() const { return m_reloads; }

    void OnServiceEvent(CEventBean* event) override;

signals:
    void update_sig();
    void devDelete_sig(CHN_ID id);

protected:
    void OnTaskDone(int result, TaskThread* task) override;

private slots:
    void on_oLoginBtn_clicked();
    void on_oRegBtn_clicked();
    void on_btnSwitchUser_clicked();
    void on_btnLogout_clicked();
    void on_btnRefresh_clicked();
    void on_btnDevDetails_clicked();
    void on_pushButton_clicked();
    void OnUpdate();
    void OnRefreshDevStatus();
    void OnDevManage(std::list<DEV_ID> ids, bool manage);
    void OnAddElement();

private:
    void ShowAccount(const std::string& user);

    QWidget* m_pLoginPanel;
    QWidget* m_pAccountPanel;
    QLabel* m_pAccount;
    DevCloudMine* m_pMine;
    DevCloudShare* m_pShare;
    QPushButton* m_pDivider;
    QTimer* m_pTimer;
    bool m_reloadPending = false;
    DevCloudDetail* m_pDetail;
    int m_reloads = 0;
};
