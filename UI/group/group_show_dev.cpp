/*
 * Shows a tool bar and a checkable table of the cameras in one group. showCamera rebuilds m_rows,
 * which GroupDevModelEx reads through a pointer, from the group and device lookups and then
 * refreshes the model. Service events are re-emitted as report_event over a queued connection, so
 * OnEventReport runs in this widget's thread. Edit, delete, configure and restart work on the
 * model's checked element ids; each calls the service and shows any nonzero code as a failure
 * notification.
 */
#include "group/group_show_dev.h"

#include <QAction>
#include <QCursor>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QVBoxLayout>

#include "common/txt_rc.h"
#include "group/group_import.h"
#include "group/group_info.h"
#include "group/group_widgets.h"
#include "kit/custom_icon_btn.h"
#include "kit/login_session.h"
#include "kit/my_messag_box.h"
#include "kit/no_focus_delegate.h"
#include "kit/search_edit.h"
#include "kit/table_view_ex.h"
#include "service_manager.h"

namespace {
// Checked in UpdatePermission; this one right enables or disables every tool bar button together.
constexpr int kEditPermission = 28;

// Prefers the display address and uses the plain ip only when the display address is empty.
QString AddressOf(const CDeviceBean& dev)
{
    return QString::fromStdString(dev.displayAddress.empty() ? dev.ip : dev.displayAddress);
}
} // namespace

GroupShowDev::GroupShowDev(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("GroupShowDev"));
    resize(640, 412);
    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("verticalFrame"));
    outer->addWidget(frame);
    auto* layout = new QVBoxLayout(frame);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* bar = new QFrame(frame);
    bar->setObjectName(QStringLiteral("ToolPanel"));
    auto* barLayout = new QHBoxLayout(bar);
    barLayout->setSpacing(6);
    barLayout->setContentsMargins(20, 0, 0, 0);
    // The creation order fixes m_buttons, so index 1 is Edit. The object names must match the
    // on_<name>_clicked slots that connectSlotsByName binds below.
    const struct {
        const char* name;
        const char* text;
        const char* icon;
    } buttons[] = {
        { "oGroupAddBtn", QT_TR_NOOP("Import Camera"), ":/pic/button/add_normal.png" },
        { "oGroupModifyBtn", QT_TR_NOOP("Edit"), ":/pic/button/edit_normal.png" },
        { "oGroupDelBtn", QT_TR_NOOP("Delete"), ":/pic/button/del_normal.png" },
        { "oGroupConfigBtn", QT_TR_NOOP("Configuration"), ":/pic/button/config.png" },
    };
    for (const auto& b : buttons) {
        CustomIconBtn* button = GroupWidgets::IconButton(bar, b.name, tr(b.text), QLatin1String(b.icon));
        barLayout->addWidget(button);
        m_buttons.append(button);
    }
    // The Edit button, taken from index 1 above; the double-click handler checks whether it is
    // enabled.
    m_pModifyBtn = m_buttons.at(1);
    barLayout->addStretch(1);
    auto* search = new SearchEdit(bar);
    search->setObjectName(QStringLiteral("oSearchWidget"));
    search->setMinimumWidth(200);
    barLayout->addWidget(search);
    layout->addWidget(bar);
    m_pTable = new TableViewEx(frame);
    m_pTable->setObjectName(QStringLiteral("oGroupTableView"));
    m_pTable->setFrameShape(QFrame::NoFrame);
    layout->addWidget(m_pTable);
    // Must run after the buttons and the table have their object names, since auto-connection
    // matches slot names such as on_oGroupDelBtn_clicked against them.
    QMetaObject::connectSlotsByName(this);
    frame->setObjectName(QStringLiteral("PanelBackgroud"));

    m_pConfigAction = new QAction(tr("Configuration"), this);
    m_pRestartAction = new QAction(tr("Restart"), this);
    connect(m_pConfigAction, &QAction::triggered, this, &GroupShowDev::OnRemoteCfg);
    connect(m_pRestartAction, &QAction::triggered, this, &GroupShowDev::OnRestart);
    m_pTable->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_pTable, &QWidget::customContextMenuRequested, this, &GroupShowDev::showGroupViewContextMenu);

    // The model reads rows through a pointer to m_rows, so showCamera and OnEventReport change
    // m_rows in place and then refresh or repaint the table.
    m_pModel = new GroupDevModelEx(m_pTable, &m_rows, this);
    m_pTable->setModel(m_pModel);
    m_pTable->setItemDelegate(new NoFocusDelegate(m_pTable));
    // Starts on group 1 before any group has been picked.
    showCamera(1);
    const int widths[] = { 20, 220, 180, 200 };
    for (int c = 0; c < 4; ++c)
        m_pTable->setColumnWidth(c, widths[c]);

    connect(m_pTable, &QAbstractItemView::entered, this, &GroupShowDev::mouseEnterGroupDevView);
    connect(m_pTable->horizontalHeader(), &QHeaderView::sectionPressed, this,
        &GroupShowDev::onGroupTableViewHeaderClicked);
    connect(search, &SearchEdit::input_changed, this, &GroupShowDev::onFilter);
    // Queued, so the service's callback only emits and the table is touched in this object's
    // thread.
    connect(this, &GroupShowDev::report_event, this, &GroupShowDev::OnEventReport, Qt::QueuedConnection);
    if (const int rc = CServiceManager::GetInstance()->AttachServiceEvent(this, EVENT_GROUP_DEVICE))
        ORVANE_LOG(4, "AttachServiceEvent(%d) failed: %d; the group contents miss changes", EVENT_GROUP_DEVICE, rc);
}

GroupShowDev::~GroupShowDev()
{
    // Pairs with the AttachServiceEvent call in the constructor.
    CServiceManager::GetInstance()->DetachServiceEvent(this, EVENT_GROUP_DEVICE);
}

void GroupShowDev::OnServiceEvent(CEventBean* event)
{
    // lParam[0] is passed on as the device id that OnEventReport matches against each row's devId.
    if (event)
        emit report_event(event->type, event->lParam[0]);
}

void GroupShowDev::OnEventReport(int type, qint64 devId)
{
    // A data change reloads the whole group, and showCamera clears the checks as it does so.
    if (type == EVENT_DEVICE_DATA_CHANGED) {
        showCamera(m_groupId);
        return;
    }
    if (type != EVENT_DEVICE_STATUS_CHANGED)
        return;
    // A device's status: its cameras in the table read theirs again.
    bool changed = false;
    // Every row whose devId matches re-reads its own element, so a device with several cameras
    // updates all of them. A failed read keeps that row's old status.
    for (CGroupCameraItem& row : m_rows) {
        CDeviceBean camera;
        if (row.devId == devId && CServiceManager::GetInstance()->DevGetElement(row.elementId, camera) == 0) {
            row.status = camera.status;
            changed = true;
        }
    }
    // Only a repaint is needed, because the number and order of the rows are unchanged.
    if (changed)
        m_pTable->viewport()->update();
}

void GroupShowDev::UpdatePermission()
{
    const bool allowed = LoginSession::HasPermission(kEditPermission);
    for (CustomIconBtn* button : m_buttons)
        TxtRc::SetWidgetRight(button, allowed);
}

void GroupShowDev::showCamera(ORG_ID id)
{
    CServiceManager* svc = CServiceManager::GetInstance();
    // Rows and checks are cleared first, so a failed group lookup shows an empty table instead of
    // the previous group.
    m_rows.clear();
    m_pModel->CheckedIds().clear();
    // Set even when the lookup fails, so later reloads, imports and deletes target the requested
    // group.
    m_groupId = id;
    CGroupBean group;
    if (const int rc = svc->GroupGetElement(id, group)) {
        ORVANE_LOG(3, "GroupGetElement(%lld) failed: %d", static_cast<long long>(id), rc);
        m_pModel->Refresh();
        return;
    }
    for (const CCameraBean& member : group.cameras) {
        CDeviceBean camera;
        // The element id is used for the device lookup and also as the row's key in the model's
        // checked list.
        const long long element = CCameraBean::ElementOf(member.id);
        // A camera that cannot be read is left out; the rest of the group still shows.
        if (const int rc = svc->DevGetElement(element, camera)) {
            ORVANE_LOG(3, "DevGetElement(%lld) failed: %d; camera left out", element, rc);
            continue;
        }
        CGroupCameraItem row;
        row.name = QString::fromStdString(member.name);
        row.address = AddressOf(camera);
        row.status = camera.status;
        row.elementId = element;
        row.groupId = id;
        // Links the row to status events for its device; see OnEventReport.
        row.devId = CChannelBean::DevIdOf(member.chnId);
        m_rows.append(row);
    }
    m_pModel->Refresh();
}

const CGroupCameraItem* GroupShowDev::FirstChecked() const
{
    const QList<qint64>& checked = m_pModel->CheckedIds();
    for (const CGroupCameraItem& row : m_rows) {
        if (checked.contains(row.elementId))
            return &row;
    }
    return nullptr;
}

// Shows the failure notification itself, so callers simply return on false.
bool GroupShowDev::ExactlyOneChecked() const
{
    if (m_pModel->CheckedIds().size() == 1)
        return true;
    GroupWidgets::Fail(tr("Please select a record."));
    return false;
}

void GroupShowDev::on_oGroupModifyBtn_clicked()
{
    if (!ExactlyOneChecked())
        return;
    // ExactlyOneChecked only counts ids, while FirstChecked looks them up in m_rows. A checked id
    // with no row gives null, and nothing happens.
    const CGroupCameraItem* row = FirstChecked();
    if (!row)
        return;
    // Copied before exec because the dialog's event loop can deliver a queued data-change event.
    // Its showCamera would rebuild m_rows and leave row dangling.
    const qint64 element = row->elementId;
    GroupInfo dialog(this);
    dialog.setWindowTitle(tr("Camera Info"));
    dialog.SetGroupName(row->name);
    if (dialog.exec() != QDialog::Accepted)
        return;
    CServiceManager* svc = CServiceManager::GetInstance();
    // Read again after the dialog closes, so the rename applies to the service's current record
    // and changes only its name.
    CDeviceBean camera;
    if (const int rc = svc->DevGetElement(element, camera)) {
        ORVANE_LOG(3, "DevGetElement(%lld) failed: %d; no rename", static_cast<long long>(element), rc);
        return;
    }
    // Stored untrimmed, exactly as GetGroupName returns it.
    camera.name = dialog.GetGroupName().toStdString();
    if (const int rc = svc->GroupSetCamera(element, camera))
        GroupWidgets::FailCode(rc);
}

void GroupShowDev::on_oGroupDelBtn_clicked()
{
    // A reference, so the clear below empties the model's own check list.
    QList<qint64>& checked = m_pModel->CheckedIds();
    if (checked.isEmpty()) {
        GroupWidgets::Fail(tr("Please select one or more devices."));
        return;
    }
    if (MyMessagBox::ShowMsg(MyMessagBox::MSG_YES_NO, tr("Deleting a device may affect existing services. Continue?"))
        != QDialog::Accepted)
        return;
    std::list<long long> keys;
    // Each key is built with MemberId from m_groupId and one checked element id.
    for (qint64 element : checked)
        keys.push_back(CCameraBean::MemberId(m_groupId, element));
    // A refused removal is reported; the checks and the table stay.
    if (const int rc = CServiceManager::GetInstance()->GroupDeleteCamera(keys)) {
        GroupWidgets::FailCode(rc);
        return;
    }
    // Checks are cleared only after the service accepts, then the group is reloaded.
    checked.clear();
    showCamera(m_groupId);
}

void GroupShowDev::on_oGroupConfigBtn_clicked()
{
    OnRemoteCfg();
}

void GroupShowDev::OnRemoteCfg()
{
    if (!ExactlyOneChecked())
        return;
    const CGroupCameraItem* row = FirstChecked();
    if (!row)
        return;
    if (const int rc = CServiceManager::GetInstance()->DevGotoRemoteConfig(row->elementId, 0))
        GroupWidgets::FailCode(rc);
}

void GroupShowDev::OnRestart()
{
    if (!ExactlyOneChecked())
        return;
    // Checks are cleared whether or not the user confirms, so the next action starts with none.
    QList<qint64>& checked = m_pModel->CheckedIds();
    if (MyMessagBox::ShowMsg(MyMessagBox::MSG_YES_NO, tr("Do you want to restart the device now?"))
        != QDialog::Accepted) {
        checked.clear();
        return;
    }
    // Copied before the clear, because the list belongs to the model.
    std::list<long long> ids(checked.begin(), checked.end());
    checked.clear();
    if (const int rc = CServiceManager::GetInstance()->DevRebootSystem(ids))
        GroupWidgets::FailCode(rc);
}

void GroupShowDev::on_oGroupTableView_doubleClicked(const QModelIndex& index)
{
    Q_UNUSED(index);
    // A double-click edits only while the Edit button is enabled.
    if (m_pModifyBtn->isEnabled())
        on_oGroupModifyBtn_clicked();
}

void GroupShowDev::showGroupViewContextMenu()
{
    // The menu follows the current index, not the checks. An invalid index gives row -1, and no
    // menu appears.
    const int row = m_pTable->currentIndex().row();
    if (row < 0 || row >= m_rows.size())
        return;
    QMenu menu;
    // The configuration entry is added only for online cameras; otherwise the menu opens empty.
    if (IsOnlineStatus(m_rows.at(row).status))
        menu.addAction(m_pConfigAction);
    menu.exec(QCursor::pos());
}

void GroupShowDev::on_oGroupAddBtn_clicked()
{
    GroupImport dialog(this);
    // The import targets the group currently shown.
    dialog.SetCurrentGroup(m_groupId);
    dialog.exec();
}

void GroupShowDev::mouseEnterGroupDevView(const QModelIndex& index)
{
    m_pModel->SetHoverRow(index.row());
}

void GroupShowDev::onGroupTableViewHeaderClicked(int section)
{
    // Pressing the check column's header lets the model check or uncheck all rows.
    if (section == GroupDevModelEx::ColCheck)
        m_pModel->CheckAll();
}

void GroupShowDev::onFilter(const QString& text)
{
    m_pModel->FilterRows(text);
}

#include "moc_group_show_dev.cpp"
