/*
 * Shows shared devices under management, built like the own-device page but with a
 * CloudShareDevModelEx, a DecodeCloudShareDelegate, and WatchToolBar started after the time sync.
 * Edit, Cancel and TimeSync hand off to base methods, and a double-click always edits. Cancel
 * Sharing is handled here and runs for every checked id.
 */
#include "cloud/dev_cloud_share.h"

#include <QHeaderView>

#include "cloud/cloud_delegates.h"
#include "device/decode_manager_view_ex.h"
#include "group/group_widgets.h"
#include "kit/my_messag_box.h"
#include "service_manager.h"

namespace {
const CloudTablePage::Config kConfig { DEV_CLOUD_SHARED_MANAGED, true,
    QT_TRANSLATE_NOOP("CloudTablePage", "Shared Cloud Device(%1)"),
    QT_TRANSLATE_NOOP("CloudTablePage", "Shared Cloud Device(Added %1)") };
}

DevCloudShare::DevCloudShare(QWidget* parent)
    : CloudTablePage(kConfig, parent)
{
    setObjectName(QStringLiteral("DevCloudShare"));
    resize(602, 233);
    m_pButtonsView = new DecodeManagerViewEx(this);
    auto* model = new CloudShareDevModelEx(m_pButtonsView, &m_rows, this);
    const QList<Button> buttons {
        { "oCancelManageBtn", QT_TR_NOOP("Cancel"), ":/pic/button/relieve_manage.png", nullptr, false },
        { "oRenameBtn", QT_TR_NOOP("Edit"), nullptr, nullptr, true },
        { "btnTimeSync", QT_TR_NOOP("TimeSync"), ":/pic/button/time_sync_normal.png", nullptr, false },
        { "oCancelShareBtn", QT_TR_NOOP("Cancel Sharing"), ":/pic/button/share_cancel_normal.png", nullptr, true },
    };
    Build(buttons, false, m_pButtonsView, model, { 25, 120, 120, 0, 120, 120, 100, 150, 120 });
    m_pButtonsView->setItemDelegate(new DecodeCloudShareDelegate(m_pButtonsView, this));
    m_pButtonsView->verticalHeader()->setDefaultSectionSize(36);
    connect(m_pButtonsView, &DecodeManagerViewEx::sigDevEdit, this, &DevCloudShare::on_oRenameBtn_clicked);
    connect(m_pButtonsView, &DecodeManagerViewEx::sigOpenCfgDlg, this, &DevCloudShare::Configure);
    connect(m_pButtonsView, &DecodeManagerViewEx::sigRemote, this, &DevCloudShare::RemoteConfigure);
    connect(m_pButtonsView, &DecodeManagerViewEx::sigRestart, this, &DevCloudShare::Restart);
    StartTimeSync();
    WatchToolBar();
}

void DevCloudShare::on_oRenameBtn_clicked()
{
    Edit();
}

void DevCloudShare::on_oCancelManageBtn_clicked()
{
    CancelManage(false);
}

void DevCloudShare::on_btnTimeSync_clicked()
{
    TimeSync();
}

void DevCloudShare::on_oTableView_doubleClicked(const QModelIndex& index)
{
    Q_UNUSED(index);
    Edit();
}

void DevCloudShare::on_oCancelShareBtn_clicked()
{
    // With nothing checked the button does nothing, not even ask.
    if (!AnyChecked())
        return;
    if (MyMessagBox::ShowMsg(MyMessagBox::MSG_YES_NO, tr("Do you want to cancel sharing the device?"))
        != QDialog::Accepted)
        return;
    int firstFailure = 0;
    // Every checked id is tried even after a failure; each failure is logged, and only the first
    // code is kept.
    for (qint64 id : GetModel()->CheckedIds()) {
        if (const int rc = CServiceManager::GetInstance()->MyCloudUnShareDevice(id)) {
            ORVANE_LOG(3, "MyCloudUnShareDevice(%lld) failed: %d", static_cast<long long>(id), rc);
            // Example: with three ids where the second fails with 5 and the third with 7, only 5
            // is shown at the end.
            if (firstFailure == 0)
                firstFailure = rc;
        }
    }
    // The reload runs whether or not any call failed, so the table shows what the service now
    // holds.
    LoadDevices();
    // Cleared after the reload so that no id stays checked.
    GetModel()->CheckedIds().clear();
    // A device still shared says why (once for the batch).
    if (firstFailure != 0)
        GroupWidgets::FailCode(firstFailure);
}

#include "moc_dev_cloud_share.cpp"
