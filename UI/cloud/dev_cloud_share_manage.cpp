/*
 * Builds the shared-device page on CloudTablePage: the constructor sets up the table view, its
 * model over m_rows, four tool bar buttons and the column widths. Each slot hands a button press
 * to a CloudTablePage action. Only Cancel Sharing does its own work: it takes the single checked
 * row, asks for confirmation, calls the service manager and reloads the devices when the call
 * returns 0.
 */
#include "cloud/dev_cloud_share_manage.h"

#include "cloud/cloud_delegates.h"
#include "group/group_widgets.h"
#include "kit/my_messag_box.h"
#include "kit/table_view_ex.h"
#include "service_manager.h"

namespace {
const CloudTablePage::Config kConfig { DEV_CLOUD_SHARED, true,
    QT_TRANSLATE_NOOP("CloudTablePage", "Shared Cloud Device(%1)"),
    QT_TRANSLATE_NOOP("CloudTablePage", "Shared Cloud Device(%1)") };
}

DevCloudShareManage::DevCloudShareManage(QWidget* parent)
    : CloudTablePage(kConfig, parent)
{
    setObjectName(QStringLiteral("DevCloudShareManage"));
    auto* view = new TableViewEx(this);
    auto* model = new CloudShareDevManageModelEx(view, &m_rows, this);
    // Each object name matches one on_..._clicked slot below; only Edit is given a second icon.
    const QList<Button> buttons {
        { "oBatchManageBtn", QT_TR_NOOP("Add Manage"), ":/pic/button/config.png", nullptr, false },
        { "oCancelManageBtn", QT_TR_NOOP("Cancel"), ":/pic/button/relieve_manage.png", nullptr, false },
        { "oRenameBtn", QT_TR_NOOP("Edit"), ":/pic/button/edit_normal.png", ":/pic/button/edit_active.png", false },
        { "oCancelShareBtn", QT_TR_NOOP("Cancel Sharing"), ":/pic/button/share_cancel_normal.png", nullptr, false },
    };
    Build(buttons, true, view, model, { 25, 80, 120, 120, 120, 100, 120 });
    view->setItemDelegate(new CloudShareManageDelegate(this));
    WatchToolBar();
}

void DevCloudShareManage::on_oCancelShareBtn_clicked()
{
    if (!ExactlyOneChecked())
        return;
    const CloudRow* row = CheckedRow();
    if (!row)
        return;
    // The id is copied before the modal question, so the row pointer is not used after the
    // dialog's event loop has run.
    const qint64 id = row->dev.id;
    if (MyMessagBox::ShowMsg(MyMessagBox::MSG_YES_NO, tr("Do you want to cancel sharing the device?"))
        != QDialog::Accepted)
        return;
    // A nonzero return is an error code shown by FailCode, and the list is then left as it was.
    if (const int rc = CServiceManager::GetInstance()->MyCloudUnShareDevice(id)) {
        GroupWidgets::FailCode(rc);
        return;
    }
    LoadDevices();
}

void DevCloudShareManage::on_oRenameBtn_clicked()
{
    Edit();
}

void DevCloudShareManage::on_oBatchManageBtn_clicked()
{
    AddManage();
}

void DevCloudShareManage::on_oCancelManageBtn_clicked()
{
    CancelManage(true);
}

void DevCloudShareManage::on_oTableView_doubleClicked(const QModelIndex& index)
{
    // The clicked cell is ignored; a double-click does what the Edit button does.
    Q_UNUSED(index);
    Edit();
}

#include "moc_dev_cloud_share_manage.cpp"
