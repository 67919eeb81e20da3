/*
 * Shows the account's own devices under management as a CloudTablePage with its own config, a
 * DecodeManagerViewEx and a CloudDevModelEx over the base's m_rows. Each tool bar slot hands off
 * to a base method: Edit, Delete, Share, Records, CancelManage or TimeSync. Add is the exception
 * and emits click_AddBtn for the owner to handle. Row buttons in the view reach Edit, Configure,
 * RemoteConfigure and Restart through the signals joined in the constructor.
 */
#include "cloud/dev_cloud_mine.h"

#include <QHeaderView>
#include <QPushButton>

#include "cloud/cloud_delegates.h"
#include "cloud/cloud_tasks.h"
#include "device/decode_manager_view_ex.h"

namespace {
const CloudTablePage::Config kConfig { DEV_CLOUD_OWN_MANAGED, false,
    QT_TRANSLATE_NOOP("CloudTablePage", "My Cloud Device(%1)"),
    QT_TRANSLATE_NOOP("CloudTablePage", "My Cloud Device(Added %1)") };
}

DevCloudMine::DevCloudMine(QWidget* parent)
    : CloudTablePage(kConfig, parent)
{
    setObjectName(QStringLiteral("DevCloudMine"));
    resize(818, 260);
    m_pButtonsView = new DecodeManagerViewEx(this);
    auto* model = new CloudDevModelEx(m_pButtonsView, &m_rows, this);
    // Each entry gives an object name, text marked for later translation, icons for the normal and
    // active state (null for none) and a flag.
    const QList<Button> buttons {
        { "oCancelManageBtn", QT_TR_NOOP("Cancel"), ":/pic/button/relieve_manage.png", nullptr, false },
        { "oAddBtn", QT_TR_NOOP("Add"), ":/pic/button/add_normal.png", ":/pic/button/add_active.png", true },
        { "oModifyBtn", QT_TR_NOOP("Edit"), nullptr, nullptr, true },
        { "oDelBtn", QT_TR_NOOP("Delete"), ":/pic/button/del_normal.png", ":/pic/button/del_active.png", true },
        { "btnTimeSync", QT_TR_NOOP("TimeSync"), ":/pic/button/time_sync_normal.png", nullptr, false },
        { "oShareBtn", QT_TR_NOOP("Share"), ":/pic/button/share_normal.png", nullptr, true },
        { "oRecordBtn", QT_TR_NOOP("Sharing Records"), nullptr, nullptr, true },
    };
    Build(buttons, false, m_pButtonsView, model, { 25, 150, 150, 150, 0, 120, 0, 120 });
    m_pButtonsView->setItemDelegate(new DecodeCloudDelegate(m_pButtonsView, this));
    m_pButtonsView->verticalHeader()->setDefaultSectionSize(36);
    connect(m_pButtonsView, &DecodeManagerViewEx::sigDevEdit, this, &DevCloudMine::on_oModifyBtn_clicked);
    connect(m_pButtonsView, &DecodeManagerViewEx::sigOpenCfgDlg, this, &DevCloudMine::Configure);
    connect(m_pButtonsView, &DecodeManagerViewEx::sigRemote, this, &DevCloudMine::RemoteConfigure);
    connect(m_pButtonsView, &DecodeManagerViewEx::sigRestart, this, &DevCloudMine::Restart);
    StartTimeSync();
}

void DevCloudMine::on_oAddBtn_clicked()
{
    emit click_AddBtn();
}

void DevCloudMine::on_oModifyBtn_clicked()
{
    Edit();
}

void DevCloudMine::on_oDelBtn_clicked()
{
    Delete();
}

void DevCloudMine::on_oShareBtn_clicked()
{
    Share();
}

void DevCloudMine::on_oRecordBtn_clicked()
{
    Records();
}

void DevCloudMine::on_oCancelManageBtn_clicked()
{
    // Passes false here, unlike the manage page, which passes true.
    CancelManage(false);
}

void DevCloudMine::on_btnTimeSync_clicked()
{
    TimeSync();
}

void DevCloudMine::on_oTableView_doubleClicked(const QModelIndex& index)
{
    Q_UNUSED(index);
    // A double-click edits only while the Add button is present and enabled.
    if (QPushButton* add = findChild<QPushButton*>(QStringLiteral("oAddBtn")); add && add->isEnabled())
        Edit();
}

#include "moc_dev_cloud_mine.cpp"
