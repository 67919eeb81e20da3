/*
 * A page with a tool bar and one cloud device table. Build assembles the bar, the table and the
 * model, and wires the bar's buttons by object name. LoadDevices or SetDevices fills m_rows, which
 * the model reads, and either clears or keeps the checks. The actions work on the model's checked
 * device ids: some call the service directly, others open dialogs and reload after acceptance, and
 * managing is only requested through devManage_sig. StartTimeSync must be called before TimeSync,
 * which uses the thread it makes.
 */
#include "cloud/cloud_table_page.h"

#include <QAction>
#include <QComboBox>
#include <QCursor>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QTableView>
#include <QVBoxLayout>

#include "camcfg/dev_encode_cfg.h"
#include "cloud/cloud_tasks.h"
#include "cloud/dev_cloud_info.h"
#include "cloud/dev_cloud_share_info.h"
#include "cloud/dev_cloud_share_list.h"
#include "group/group_widgets.h"
#include "kit/custom_icon_btn.h"
#include "kit/my_messag_box.h"
#include "kit/pop_info.h"
#include "kit/search_edit.h"
#include "kit/table_view_ex.h"
#include "service_manager.h"

CloudTablePage::CloudTablePage(const Config& config, QWidget* parent)
    : QWidget(parent)
    , m_config(config)
{
}

CloudTablePage::~CloudTablePage()
{
    // The thread is stopped and waited for before it is deleted, so it never outlives the page.
    if (m_pTimeSync) {
        // The device in progress completes; the rest are skipped.
        m_pTimeSync->StopSync();
        m_pTimeSync->wait();
        delete m_pTimeSync;
    }
}

void CloudTablePage::Build(const QList<Button>& buttons, bool statusFilter, QTableView* view, CloudModelBase* model,
    const QList<int>& widths)
{
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* bar = new QFrame(this);
    bar->setObjectName(QStringLiteral("ToolPanel"));
    m_pToolBar = bar;
    auto* barLayout = new QHBoxLayout(bar);
    barLayout->setSpacing(6);
    // The right margin is 10 only when the status filter sits at the end of the bar.
    barLayout->setContentsMargins(0, 0, statusFilter ? 10 : 0, 0);
    auto* countLayout = new QHBoxLayout();
    countLayout->setSpacing(0);
    countLayout->setContentsMargins(20, 0, 10, 0);
    m_pCount = new QLabel(bar);
    m_pCount->setObjectName(QStringLiteral("lblNum"));
    m_pCount->setAlignment(Qt::AlignCenter);
    // The title with its count is never squeezed by the buttons beside it.
    m_pCount->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    countLayout->addWidget(m_pCount);
    barLayout->addLayout(countLayout);
    for (const Button& b : buttons) {
        // Texts are translated in the context of the object's class name. Hidden buttons are still
        // created, so their slots still get connected.
        CustomIconBtn* button = GroupWidgets::IconButton(bar, b.name,
            QCoreApplication::translate(metaObject()->className(), b.text),
            b.icon ? QLatin1String(b.icon) : QString(), b.hover ? QLatin1String(b.hover) : QString());
        barLayout->addWidget(button);
        if (b.hidden)
            button->hide();
    }
    barLayout->addStretch(1);
    // With statusFilter the bar gets a status combo box and the table gets a context menu for
    // configuration and restart. Otherwise a search box filters through the model.
    if (statusFilter) {
        auto* label = new QLabel(tr("Status"), bar);
        label->setObjectName(QStringLiteral("label"));
        barLayout->addWidget(label);
        auto* filter = new QComboBox(bar);
        filter->setObjectName(QStringLiteral("filterBox"));
        filter->setMinimumWidth(80);
        filter->setView(new QListView(filter));
        filter->addItems({ tr("All"), tr("Online"), tr("Offline") });
        barLayout->addWidget(filter);
        connect(filter, &QComboBox::currentTextChanged, this, &CloudTablePage::FilterByStatus);
        m_pConfigAction = new QAction(tr("Configuration"), view);
        m_pRestartAction = new QAction(tr("Restart"), view);
        connect(m_pConfigAction, &QAction::triggered, this, &CloudTablePage::RemoteConfigure);
        connect(m_pRestartAction, &QAction::triggered, this, &CloudTablePage::Restart);
        view->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(view, &QWidget::customContextMenuRequested, this, &CloudTablePage::ShowContextMenu);
    } else {
        auto* search = new SearchEdit(bar);
        search->setObjectName(QStringLiteral("oSearchWidget"));
        search->setFixedWidth(180);
        barLayout->addWidget(search);
        connect(search, &SearchEdit::input_changed, this, [this](const QString& text) { m_pModel->FilterRows(text); });
    }
    layout->addWidget(bar);
    // The view is reparented here, so the page owns it.
    view->setParent(this);
    view->setObjectName(QStringLiteral("oTableView"));
    view->setFrameShape(QFrame::NoFrame);
    view->setLineWidth(0);
    layout->addWidget(view);
    m_pView = view;
    m_pModel = model;
    view->setModel(model);
    GroupWidgets::SetColumnWidths(view, widths);
    // Connects the slots named on_<object name>_<signal> to the buttons made above, so this call
    // must follow their creation.
    QMetaObject::connectSlotsByName(this);
    connect(view, &QAbstractItemView::entered, this, [this](const QModelIndex& index) { m_pModel->SetHoverRow(index.row()); });
    // Pressing the check column's header checks or unchecks all shown rows.
    connect(view->horizontalHeader(), &QHeaderView::sectionPressed, this, [this](int section) {
        if (section == 0)
            m_pModel->CheckAllRows();
    });
}

void CloudTablePage::WatchToolBar()
{
    m_pToolBar->installEventFilter(this);
}

bool CloudTablePage::eventFilter(QObject* watched, QEvent* event)
{
    // This works only after WatchToolBar. The press is not consumed, because the base filter lets
    // it pass.
    if (watched == m_pToolBar && event->type() == QEvent::MouseButtonPress)
        emit click_title();
    return QWidget::eventFilter(watched, event);
}

void CloudTablePage::StartTimeSync()
{
    m_pTimeSync = new CloudTimeSyncThread();
    // The connection is queued, so TimeSyncfinished runs in the page's thread after the worker
    // ends.
    connect(m_pTimeSync, &QThread::finished, this, &CloudTablePage::TimeSyncfinished, Qt::QueuedConnection);
}

void CloudTablePage::ShowCount(bool added)
{
    const char* text = added ? m_config.countTextAdded : m_config.countText;
    // %1 is the number of rows held, not the number a filter leaves shown.
    m_pCount->setText(QCoreApplication::translate("CloudTablePage", text).arg(m_rows.size()));
}

namespace {

// The widest a text column grows for its contents; longer texts are cut.
constexpr int kCloudTextColumnMax = 320;

// Text columns (all but the check box first and the operations last) widen
// to show their texts whole: the operations column, stretched, keeps what
// is left instead of taking the width the names need.
void WidenCloudTextColumns(QTableView* table)
{
    // With 8 columns this widens columns 1 to 6, leaving out the check and operation columns.
    const int count = table->model() ? table->model()->columnCount() : 0;
    WidenColumnsToTexts(table, 1, count - 2, kCloudTextColumnMax);
}

} // namespace

void CloudTablePage::LoadDevices()
{
    std::list<CDeviceBean> devices;
    // A failed reload is reported; the rows and checks shown stay.
    if (const int rc = CServiceManager::GetInstance()->DevGetCloudDeviceList(m_config.listKind, devices)) {
        ORVANE_LOG(3, "DevGetCloudDeviceList(%d) failed: %d", m_config.listKind, rc);
        GroupWidgets::FailCode(rc);
        return;
    }
    // Checks are cleared before the new rows come in, since the checked ids may no longer exist.
    m_pModel->CheckedIds().clear();
    m_rows = CloudRows(devices, m_config.shared);
    m_pModel->Refresh();
    WidenCloudTextColumns(m_pView);
    ShowCount(false);
}

void CloudTablePage::SetDevices(const std::list<CDeviceBean>& devices, bool clearChecked)
{
    if (clearChecked)
        m_pModel->CheckedIds().clear();
    m_rows = CloudRows(devices, m_config.shared);
    m_pModel->Refresh();
    WidenCloudTextColumns(m_pView);
    // The count uses the "added" text. m_managedCount is set only by the overload below.
    ShowCount(true);
}

void CloudTablePage::SetDevices(const std::list<CDeviceBean>& devices, qint64 managedCount, bool clearChecked)
{
    m_managedCount = managedCount;
    SetDevices(devices, clearChecked);
}

void CloudTablePage::SetTableVisible(bool visible)
{
    m_pView->setVisible(visible);
}

bool CloudTablePage::IsTableVisible() const
{
    // isHidden reflects only the table's own hidden flag, so this is true while the page itself is
    // hidden.
    return !m_pView->isHidden();
}

void CloudTablePage::upateCheckedList(CHN_ID id)
{
    // Removes one occurrence of the id without refreshing the view.
    m_pModel->CheckedIds().removeOne(id);
}

bool CloudTablePage::ExactlyOneChecked() const
{
    if (m_pModel->CheckedIds().size() == 1)
        return true;
    GroupWidgets::Fail(tr("Please select a device."));
    return false;
}

bool CloudTablePage::AnyChecked() const
{
    if (!m_pModel->CheckedIds().isEmpty())
        return true;
    GroupWidgets::Fail(tr("Please select one or more devices."));
    return false;
}

const CloudRow* CloudTablePage::CheckedRow() const
{
    // Returns the first row, in table order, whose id is checked; null when the checked id is no
    // longer among the rows.
    const QList<qint64>& checked = m_pModel->CheckedIds();
    for (const CloudRow& row : m_rows) {
        if (checked.contains(row.dev.id))
            return &row;
    }
    return nullptr;
}

std::list<DEV_ID> CloudTablePage::CheckedList() const
{
    const QList<qint64>& checked = m_pModel->CheckedIds();
    return std::list<DEV_ID>(checked.begin(), checked.end());
}

void CloudTablePage::Edit()
{
    if (!ExactlyOneChecked())
        return;
    const CloudRow* row = CheckedRow();
    if (!row)
        return;
    // Accepting the dialog reloads the list, which also clears the checks.
    DevCloudInfo dialog(this);
    dialog.SetDevice(&row->dev);
    if (dialog.exec() == QDialog::Accepted)
        LoadDevices();
}

void CloudTablePage::Delete()
{
    if (!AnyChecked())
        return;
    if (MyMessagBox::ShowMsg(MyMessagBox::MSG_YES_NO, tr("Deleting the device may affect existing services. Continue?"))
        != QDialog::Accepted)
        return;
    const QList<qint64>& checked = m_pModel->CheckedIds();
    std::list<long long> ids(checked.begin(), checked.end());
    if (const int rc = CServiceManager::GetInstance()->DevDelElements(ids)) {
        GroupWidgets::FailCode(rc);
        return;
    }
    // A successful reload already clears the checks. Clearing them again also covers a failed
    // reload, which keeps the old rows.
    LoadDevices();
    m_pModel->CheckedIds().clear();
}

void CloudTablePage::Share()
{
    if (!ExactlyOneChecked())
        return;
    const CloudRow* row = CheckedRow();
    if (!row)
        return;
    DevCloudShareInfo dialog(this);
    dialog.SetDeviceInfo(&row->dev);
    if (dialog.exec() == QDialog::Accepted)
        LoadDevices();
}

void CloudTablePage::Records()
{
    DevCloudShareList dialog(this);
    dialog.exec();
}

void CloudTablePage::Configure()
{
    if (!ExactlyOneChecked())
        return;
    const CloudRow* row = CheckedRow();
    if (!row)
        return;
    if (!IsOnlineStatus(row->dev.status)) {
        GroupWidgets::Fail(tr("The device is offline."));
        return;
    }
    // The dialog gets a copy of the device and has no parent.
    CDeviceBean device = row->dev;
    CDevEncodeCfg dialog(nullptr);
    dialog.SetDevice(device);
    dialog.exec();
}

void CloudTablePage::RemoteConfigure()
{
    if (!ExactlyOneChecked())
        return;
    const CloudRow* row = CheckedRow();
    if (!row)
        return;
    // A failure is only logged, not shown.
    if (const int rc = CServiceManager::GetInstance()->DevGotoRemoteConfig(row->dev.id, 0))
        ORVANE_LOG(3, "DevGotoRemoteConfig(%lld) failed: %d", static_cast<long long>(row->dev.id), rc);
}

void CloudTablePage::Restart()
{
    if (!ExactlyOneChecked())
        return;
    if (MyMessagBox::ShowMsg(MyMessagBox::MSG_YES_NO, tr("Do you want to restart the device now?")) != QDialog::Accepted)
        return;
    const QList<qint64>& checked = m_pModel->CheckedIds();
    // ExactlyOneChecked has passed, so the list holds one id.
    std::list<long long> ids(checked.begin(), checked.end());
    if (const int rc = CServiceManager::GetInstance()->DevRebootSystem(ids))
        GroupWidgets::FailCode(rc);
}

void CloudTablePage::TimeSync()
{
    if (!AnyChecked())
        return;
    // Relies on StartTimeSync having made the thread. A sync already running is refused.
    if (m_pTimeSync->isRunning()) {
        GroupWidgets::Fail(tr("Time sync is in progress."));
        return;
    }
    CServiceManager* svc = CServiceManager::GetInstance();
    std::list<qint64> ids;
    for (qint64 id : m_pModel->CheckedIds()) {
        CDeviceBean dev;
        // Devices the service does not return are skipped.
        if (svc->DevGetElement(id, dev) != 0)
            continue;
        CChannelBean own;
        // The channel is the id's low 32 bits: id 0x100000005 gives channel 5. Only online devices
        // with the time-sync right are kept.
        if (const int rc = svc->GetChnInfo(id & 0xFFFFFFFFLL, own))
            ORVANE_LOG(3, "GetChnInfo(%lld) failed: %d", static_cast<long long>(id), rc);
        if ((own.rights & CHANNEL_RIGHT_TIME_SYNC) != 0 && IsOnlineStatus(dev.status))
            ids.push_back(id);
    }
    // Nothing starts when no device qualifies or the operator declines. The checks are cleared in
    // every case.
    if (!ids.empty()
        && MyMessagBox::ShowMsg(MyMessagBox::MSG_YES_NO, tr("The device time will sync with your PC. Continue?"))
            == QDialog::Accepted) {
        m_pTimeSync->SetDevIdList(ids);
        m_pTimeSync->start();
    }
    m_pModel->CheckedIds().clear();
    m_pModel->Refresh();
}

void CloudTablePage::TimeSyncfinished()
{
    const std::list<CBatchTaskResult>& results = m_pTimeSync->Results();
    // Any non-zero result shows the whole batch result; otherwise a completion note is shown.
    const bool failed = std::any_of(results.begin(), results.end(), [](const CBatchTaskResult& r) { return r.result != 0; });
    if (failed)
        PopInfo::GetInstance()->ShowBatchResult(results, false);
    else
        GroupWidgets::Inform(tr("Time sync completed."));
}

void CloudTablePage::CancelManage(bool clearChecks)
{
    if (!AnyChecked())
        return;
    // Nothing is cancelled here; whoever receives devManage_sig does it. The checks stay unless
    // clearChecks is set.
    emit devManage_sig(CheckedList(), false);
    if (clearChecks) {
        m_pModel->CheckedIds().clear();
        m_pModel->Refresh();
    }
}

void CloudTablePage::AddManage()
{
    if (!AnyChecked())
        return;
    // Devices already managed take no further place within the limit.
    qint64 adding = 0;
    // Example: three devices checked and one already managed gives an adding of 2. The request is
    // refused when 2 plus m_managedCount exceeds CLOUD_MANAGED_LIMIT, and the checks stay.
    for (qint64 id : m_pModel->CheckedIds()) {
        bool managed = false;
        for (const CloudRow& row : m_rows)
            managed = managed || (row.dev.id == id && row.dev.managed);
        adding += managed ? 0 : 1;
    }
    if (adding + m_managedCount > CLOUD_MANAGED_LIMIT) {
        GroupWidgets::Inform(tr("The number of managed cloud devices reached the upper limit."));
        return;
    }
    emit devManage_sig(CheckedList(), true);
    m_pModel->CheckedIds().clear();
    m_pModel->Refresh();
}

void CloudTablePage::ShowContextMenu()
{
    // The row is the view's current index, not the one under the cursor. Offline or invalid rows
    // get no menu. The actions then act on the checked device, not on this row.
    const int row = m_pView->currentIndex().row();
    if (row < 0 || row >= m_rows.size() || !IsOnlineStatus(m_rows.at(row).dev.status))
        return;
    QMenu menu;
    menu.addAction(m_pConfigAction);
    menu.addAction(m_pRestartAction);
    menu.exec(QCursor::pos());
}

void CloudTablePage::FilterByStatus(const QString& text)
{
    // "All" becomes an empty keyword, which matches every row. "Online" and "Offline" are matched
    // against the status texts.
    m_pModel->FilterRows(text == tr("All") ? QString() : text);
}

#include "moc_cloud_table_page.cpp"
