#pragma once
// "Device Details": every own and every shared device of the cloud account,
// where devices are put under or taken out of this client's management.

#include <list>

#include "kit/waitingdlg.h"
#include "records_device.h"
#include "svc_types.h"

class DevCloudMineManage;
class DevCloudShareManage;
class DialogTitle;
class QPushButton;

class DevCloudDetail : public WaitTaskDialog {
    Q_OBJECT

public:
    explicit DevCloudDetail(QWidget* parent = nullptr);

    // The tab's reload: all own and shared devices and the managed count.
    void SetDevices(const std::list<CDeviceBean>& own, const std::list<CDeviceBean>& shared, int managedCount);
    void LoadDevices();
    void ShowShareTable(bool show);
    // A failed change of the managed state is reported.
    static void ReportManageResult(int result, TaskThread* task);

    DevCloudMineManage* GetMineTable() const { return m_pMine; }
    DevCloudShareManage* GetShareTable() const { return m_pShare; }

public slots:
    void OnDevManage(std::list<DEV_ID> ids, bool manage);
    void showMax();

protected:
    void OnTaskDone(int result, TaskThread* task) override;
    void showEvent(QShowEvent* event) override;

private slots:
    void on_pushButton_clicked();

private:
    DialogTitle* m_pTitle;
    DevCloudMineManage* m_pMine;
    DevCloudShareManage* m_pShare;
    QPushButton* m_pDivider;
    bool m_maximized = false;
};

// The divider's pictures for a shown or a folded table.
QString DividerStyle(bool tableShown);
