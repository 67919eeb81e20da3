/*
 * Builds the device management page as two tabs. In the Device tab, a list of device kinds picks a
 * page of a stacked widget. In the Group tab, the group list sends the picked group's id to the
 * view that shows its cameras. The kinds come from KindEntries, using branding read once at
 * construction. Each list item carries its stack page number, which OnKindChanged turns into the
 * shown page. InitPage passes the user's rights down to the child pages, and the getters expose
 * child widgets that the form's widget tree owns.
 */
#include "device/dev_manage_form.h"

#include <QListWidget>
#include <QTabWidget>

#include "cloud/dev_cloud.h"
#include "common/sys_config_access.h"
#include "device/dev_decoder.h"
#include "device/dev_encode.h"
#include "group/dev_manage_group.h"
#include "group/group_show_dev.h"
#include "group/keyboard_widget.h"
#include "ui_dev_manage_form.h"

QList<DevManageForm::KindEntry> DevManageForm::KindEntries(const CCustomizedInfo& branding)
{
    // Encoding and decoding come first in that order, so row 0 is always PageEncode and row 1
    // PageDecoder.
    QList<KindEntry> entries {
        { tr("Encoding Device"), QStringLiteral(":/pic/tree_node/encode_device.png"), PageEncode },
        { tr("Decoding Device"), QStringLiteral(":/pic/tree_node/decoder.png"), PageDecoder },
    };
    if (branding.cloudDevEnabled == 1)
        entries.append({ tr("Cloud Device"), QStringLiteral(":/pic/tree_node/cloud_dev.png"), PageCloud });
    if (branding.netKeyboardEnabled == 1)
        entries.append({ tr("Network Keyboard"), QStringLiteral(":/pic/tree_node/keyboard.png"), PageKeyboard });
    return entries;
}

DevManageForm::DevManageForm(QWidget* parent)
    : PageForm(parent)
    , ui(new Ui::DevManageForm)
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("DevManageForm"));
    m_pTabs = new QTabWidget(this);
    m_pTabs->setObjectName(QStringLiteral("DevManageTabs"));
    ui->verticalLayout->addWidget(m_pTabs);
    // The splitters built by the generated ui become the pages of the two tabs.
    m_pTabs->addTab(ui->DeviceSplitter, tr("Device"));
    m_pTabs->addTab(ui->GroupSplitter, tr("Group"));
    for (QSplitter* splitter : { ui->DeviceSplitter, ui->GroupSplitter }) {
        // On resize, extra width goes to the pane at index 1, and the pane at index 0 keeps its
        // size.
        splitter->setStretchFactor(0, 0);
        splitter->setStretchFactor(1, 1);
    }
    m_pTabs->setCurrentIndex(0);
    ui->oDevList->setCurrentIndex(PageEncode);

    // This is connected before the items are added and before setCurrentRow(0), so that first pick
    // already reaches the stack.
    connect(ui->oDevType, &QListWidget::currentRowChanged, this, &DevManageForm::OnKindChanged);
    connect(ui->oGroupWidget, &DevManageGroup::sendGroupId, ui->oGroupWidgetView, &GroupShowDev::showCamera);

    CCustomizedInfo branding;
    // A nonzero code is only logged, and the kinds are then built from the branding as it stands
    // after the call.
    if (const int rc = SysConfigAccess::Get(branding))
        ORVANE_LOG(3, "branding not read (%d); only encoding and decoding devices are offered", rc);
    for (const KindEntry& entry : KindEntries(branding)) {
        auto* item = new QListWidgetItem(QIcon(entry.icon), entry.text, ui->oDevType);
        item->setData(Qt::UserRole, int(entry.page));
    }
    ui->oDevType->setIconSize(QSize(24, 24));
    ui->oDevType->setCurrentRow(0);
}

DevManageForm::~DevManageForm()
{
    // Only the generated ui struct is deleted here; the widgets it points to are children of the
    // form and are destroyed with it.
    delete ui;
}

void DevManageForm::OnKindChanged(int row)
{
    // Rows reach pages through the stored page number, not the row index. With cloud devices off
    // and keyboards on, row 2 holds PageKeyboard (3). A row with no item, such as -1 after
    // clearing, leaves the page as it is.
    const QListWidgetItem* item = ui->oDevType->item(row);
    if (item)
        ui->oDevList->setCurrentIndex(item->data(Qt::UserRole).toInt());
}

void DevManageForm::InitPage()
{
    ui->oPageDecord->UpdatePermission();
    ui->oPageEncode->UpdatePermission();
    ui->oPageCloud->UpdatePermission();
    ui->oGroupWidgetView->UpdatePermission();
    ui->oGroupWidget->UpdatePermission();
}

QListWidget* DevManageForm::GetKindList() const
{
    return ui->oDevType;
}

QStackedWidget* DevManageForm::GetStack() const
{
    return ui->oDevList;
}

DevEncode* DevManageForm::GetEncodeTab() const
{
    return ui->oPageEncode;
}

DevDecoder* DevManageForm::GetDecoderTab() const
{
    return ui->oPageDecord;
}

DevManageGroup* DevManageForm::GetGroupList() const
{
    return ui->oGroupWidget;
}

GroupShowDev* DevManageForm::GetGroupView() const
{
    return ui->oGroupWidgetView;
}

#include "moc_dev_manage_form.cpp"
