/*
 * Shows every own device of the account as a CloudTablePage with a plain TableViewEx, a
 * CloudDevManageModelEx over m_rows and a CloudManageDelegate. Add is handled here. It refuses
 * once m_rows holds kMaxOwnDevices entries; otherwise it opens DevCloudInfo in add mode and
 * reloads only when that dialog is accepted. All other tool bar slots hand off to base methods,
 * with CancelManage called with true and Add Manage going to AddManage.
 */
#include "cloud/dev_cloud_mine_manage.h"

#include <QPushButton>

#include "cloud/cloud_delegates.h"
#include "cloud/dev_cloud_info.h"
#include "group/group_widgets.h"
#include "kit/table_view_ex.h"

namespace {
// Compared with m_rows.size(), so a page with 1024 rows or more opens no Add dialog.
constexpr int kMaxOwnDevices = 1024;
const CloudTablePage::Config kConfig { DEV_CLOUD_OWN, false, QT_TRANSLATE_NOOP("CloudTablePage", "My Cloud Device(%1)"),
    QT_TRANSLATE_NOOP("CloudTablePage", "My Cloud Device(%1)") };
}

DevCloudMineManage::DevCloudMineManage(QWidget* parent)
    : CloudTablePage(kConfig, parent)
{
    setObjectName(QStringLiteral("DevCloudMineManage"));
    resize(850, 200);
    auto* view = new TableViewEx(this);
    auto* model = new CloudDevManageModelEx(view, &m_rows, this);
    const QList<Button> buttons {
        { "oBatchManageBtn", QT_TR_NOOP("Add Manage"), ":/pic/button/config.png", nullptr, false },
        { "oCancelManageBtn", QT_TR_NOOP("Cancel"), ":/pic/button/relieve_manage.png", nullptr, false },
        { "oAddBtn", QT_TR_NOOP("Add"), ":/pic/button/add_normal.png", ":/pic/button/add_active.png", false },
        { "oModifyBtn", QT_TR_NOOP("Edit"), ":/pic/button/edit_normal.png", ":/pic/button/edit_active.png", false },
        { "oDelBtn", QT_TR_NOOP("Delete"), ":/pic/button/del_normal.png", ":/pic/button/del_active.png", false },
        { "oShareBtn", QT_TR_NOOP("Share"), ":/pic/button/share_normal.png", nullptr, false },
        { "oRecordBtn", QT_TR_NOOP("Sharing Records"), ":/pic/button/share_records_normal.png", nullptr, false },
    };
    Build(buttons, true, view, model, { 25, 80, 150, 150, 150, 120 });
    view->setItemDelegate(new CloudManageDelegate(this));
}

void DevCloudMineManage::on_oAddBtn_clicked()
{
    if (m_rows.size() >= kMaxOwnDevices) {
        GroupWidgets::Inform(tr("The number of cloud devices reached the upper limit."));
        return;
    }
    DevCloudInfo dialog(this);
    dialog.SetDevice(nullptr);
    // A cancelled or failed add leaves the table as it is; only Accepted reloads.
    if (dialog.exec() == QDialog::Accepted)
        LoadDevices();
}

void DevCloudMineManage::on_oModifyBtn_clicked()
{
    Edit();
}

void DevCloudMineManage::on_oDelBtn_clicked()
{
    Delete();
}

void DevCloudMineManage::on_oShareBtn_clicked()
{
    Share();
}

void DevCloudMineManage::on_oRecordBtn_clicked()
{
    Records();
}

void DevCloudMineManage::on_oBatchManageBtn_clicked()
{
    AddManage();
}

void DevCloudMineManage::on_oCancelManageBtn_clicked()
{
    CancelManage(true);
}

void DevCloudMineManage::on_oTableView_doubleClicked(const QModelIndex& index)
{
    Q_UNUSED(index);
    // As on the managed page, a double-click edits only while Add is present and enabled.
    if (QPushButton* add = findChild<QPushButton*>(QStringLiteral("oAddBtn")); add && add->isEnabled())
        Edit();
}

#include "moc_dev_cloud_mine_manage.cpp"
