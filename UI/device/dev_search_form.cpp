/*
 * Runs device discovery for one search type while the panel is shown, keeping the rows of the
 * table model in m_displayed. Answers arrive on the library thread in OnServiceEvent and are
 * queued through updateDate_sig to onLineDevUpdate_slot on the GUI thread. There, they enter the
 * table at once during the first period and are always recorded in m_seen. Every kPeriodMs,
 * OnTimeOut merges the displayed rows with those seen, asks which are registered, and probes
 * again. RestartDiscovery clears everything and starts the cycle anew. Checked, unregistered rows
 * become CDeviceBean records with stored or prompted credentials and leave through add_to_group.
 */
#include "device/dev_search_form.h"

#include <QCursor>
#include <QDesktopServices>
#include <QHeaderView>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>
#include <QUrl>
#include <QtConcurrent>

#include "common/txt_err_code.h"
#include "common/txt_rc.h"
#include "device/dev_add_encode_info.h"
#include "device/dev_modify_ip_address_dlg.h"
#include "device/dev_search_config.h"
#include "device/dev_search_settings.h"
#include "device/dev_select_group_dlg.h"
#include "device/device_popups.h"
#include "device/device_user_info.h"
#include "device/on_line_dev_model_ex.h"
#include "device/teardown.h"
#include "kit/login_session.h"
#include "kit/pop_info.h"
#include "kit/search_edit.h"
#include "kit/table_view_ex.h"
#include "service_manager.h"
#include "ui_dev_search_form.h"

using DevicePopups::Inform;

namespace {
constexpr int kEditPermission = 28;
// The widest a found device's text column grows for its texts.
constexpr int kFoundTextColumnMax = 420;
const char* const kDecoderKind = "ADU";

} // namespace

DevSearchForm::DevSearchForm(QWidget* parent)
    : WaitTaskWidget(parent, true, false)
    , ui(new Ui::DevSearchForm)
{
    ui->setupUi(this);
    ui->btnAdd->SetIcons(QStringLiteral(":/pic/button/add_normal.png"), QString(), QString());
    ui->btnRefresh->SetIcons(QStringLiteral(":/pic/button/refresh_normal.png"), QString(), QString());
    ui->btnConfig->SetIcons(QStringLiteral(":/pic/button/config.png"), QString(), QString());
    ui->ToolPanel->installEventFilter(this);

    // The model holds a pointer to m_displayed, and SetRows and AppendEntry change that list. This
    // is why OnTimeOut rebuilds m_displayedIndex from it after SetRows, and why the panel's own
    // edits of rows are followed by AddedChanged or ChecksChanged.
    m_pModel = new OnLineDevModelEx(ui->oOnlineEnctableView, &m_displayed, this);
    ui->oOnlineEnctableView->setModel(m_pModel);
    ui->oOnlineEnctableView->setColumnWidth(OnLineDevModelEx::ColCheck, 25);
    ui->oOnlineEnctableView->setColumnWidth(OnLineDevModelEx::ColAddress, 130);
    ui->oOnlineEnctableView->setColumnWidth(OnLineDevModelEx::ColModel, 200);
    ui->oOnlineEnctableView->setColumnWidth(OnLineDevModelEx::ColConfig, 170);
    ui->oOnlineEnctableView->setColumnWidth(OnLineDevModelEx::ColSerial, 180);
    ui->oOnlineEnctableView->setColumnWidth(OnLineDevModelEx::ColVersion, 250);
    ui->oOnlineEnctableView->KeepTextsWhole(1, OnLineDevModelEx::ColCount - 1, kFoundTextColumnMax);

    connect(ui->oOnlineEnctableView, &QAbstractItemView::entered, this, &DevSearchForm::mouseEnterOnlineView);
    connect(ui->oOnlineEnctableView->horizontalHeader(), &QHeaderView::sectionPressed, this,
        &DevSearchForm::onOnlineTableViewHeaderClicked);
    connect(ui->oOnlineSearchWidget, &SearchEdit::input_changed, this, &DevSearchForm::onLineDevFilter);
    // Registering the type lets updateDate_sig carry a CDiscoveryBean from the library thread,
    // where the call is queued and its argument copied.
    qRegisterMetaType<CDiscoveryBean>("CDiscoveryBean");
    connect(this, &DevSearchForm::updateDate_sig, this, &DevSearchForm::onLineDevUpdate_slot);

    m_pWebAction = new QAction(tr("Access Web Page"), this);
    connect(m_pWebAction, &QAction::triggered, this, &DevSearchForm::doBrowseWebPage);
    ui->oOnlineEnctableView->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ui->oOnlineEnctableView, &QWidget::customContextMenuRequested, this,
        &DevSearchForm::show_OnlineViewContextMenu);

    m_pTimer = new QTimer(this);
    connect(m_pTimer, &QTimer::timeout, this, &DevSearchForm::OnTimeOut);
    m_pTitleTimer = new QTimer(this);
    m_pTitleTimer->setSingleShot(true);
    connect(m_pTitleTimer, &QTimer::timeout, this, &DevSearchForm::UpdateOnlineTitle);

    // A nonzero code is only logged; the panel is still built.
    if (const int rc = CServiceManager::GetInstance()->DevOnvifAttachEvent(this))
        ORVANE_LOG(4, "DevOnvifAttachEvent failed: %d; discovery shows nothing", rc);
}

DevSearchForm::~DevSearchForm()
{
    DeviceTeardown::CutChildSignals(this);
    // Stopping the timer first keeps OnTimeOut from starting another probe during teardown.
    m_pTimer->stop();
    // Returns when no call-back runs any more; queued answers die with the panel.
    CServiceManager::GetInstance()->DevOnvifDetachEvent(this);
    // The model reads the lists, which go before the widgets do.
    delete m_pModel;
    delete ui;
}

QTableView* DevSearchForm::GetTableView() const
{
    return ui->oOnlineEnctableView;
}

void DevSearchForm::SetSearchType(int type)
{
    m_searchType = type;
    InitSearchConfig();
    // Deleting the previous menu lets SetSearchType be called again without menus piling up. "Add
    // to Group..." is offered only for search type 0.
    delete m_pAddMenu;
    m_pAddMenu = new QMenu(this);
    connect(m_pAddMenu->addAction(tr("Add")), &QAction::triggered, this, &DevSearchForm::addToDefaultGroup_slot);
    if (type == 0)
        connect(m_pAddMenu->addAction(tr("Add to Group...")), &QAction::triggered, this, &DevSearchForm::addToGroup_slot);
    ui->btnAdd->setMenu(m_pAddMenu);
}

void DevSearchForm::InitSearchConfig()
{
    DevSearchSettings::Complete(m_searchType);
}

void DevSearchForm::SetTableVisible(bool visible)
{
    ui->oOnlineEnctableView->setVisible(visible);
}

bool DevSearchForm::IsTableVisible() const
{
    // This uses isHidden rather than isVisible, so it stays true while the whole panel is hidden,
    // as long as the table itself was not hidden.
    return !ui->oOnlineEnctableView->isHidden();
}

void DevSearchForm::UpdatePermission()
{
    const bool allowed = LoginSession::HasPermission(kEditPermission);
    TxtRc::SetWidgetRight(ui->btnAdd, allowed);
    TxtRc::SetWidgetRight(ui->btnRefresh, allowed);
    TxtRc::SetWidgetRight(ui->btnConfig, allowed);
}

void DevSearchForm::OnServiceEvent(CDiscoveryBean* bean)
{
    // m_shown is atomic because it is read here on the library thread. Answers arriving while the
    // panel is hidden are dropped. *bean is copied into the queued call, so the slot works on its
    // own copy.
    if (bean && m_shown)
        emit updateDate_sig(*bean);
}

void DevSearchForm::onLineDevUpdate_slot(const CDiscoveryBean& bean)
{
    // Example: a bean whose kind equals kDecoderKind is kept only by search type 1, and any other
    // kind only by type 0.
    const bool decoder = bean.kind == kDecoderKind;
    if (decoder != (m_searchType == 1))
        return;
    // Insert's result is used as "the bean is new", so a device answering twice adds one row.
    // After the first period m_liveAdd is false, and new devices wait for OnTimeOut.
    if (m_liveAdd && m_displayedIndex.Insert(bean)) {
        m_pModel->AppendEntry(COnlineDevBean(bean));
        m_pTitleTimer->start(0);
    }
    // Every matching answer of the period is kept in m_seen, whether live adding is on or not, for
    // the merge at the next timeout.
    if (m_seenIndex.Insert(bean))
        m_seen.append(bean);
}

void DevSearchForm::OnTimeOut()
{
    m_liveAdd = false;
    // The new rows come from the rows on display and this period's answers. The index is then
    // rebuilt from m_displayed, which SetRows has refilled, and the sets for the next period start
    // empty.
    const QList<COnlineDevBean> rows = DiscoveryIndex::Merge(m_displayed, m_seen, m_seenIndex);
    m_pModel->SetRows(rows);
    m_displayedIndex.Clear();
    for (const COnlineDevBean& row : m_displayed)
        m_displayedIndex.Insert(row.bean);
    m_seen.clear();
    m_seenIndex.Clear();
    // With all set to true, every row is asked again, since a row's registered state may have
    // changed during the period.
    QueryAdded(true);
    UpdateOnlineTitle();
    StartProbe();
}

void DevSearchForm::RestartDiscovery()
{
    // start() restarts a running timer, so the first timeout comes a full period after the
    // restart.
    m_pTimer->start(kPeriodMs);
    m_liveAdd = true;
    // Live adding is turned back on so the first period's answers appear at once in the emptied
    // table.
    m_pModel->SetRows({});
    m_displayedIndex.Clear();
    m_seen.clear();
    m_seenIndex.Clear();
    UpdateOnlineTitle();
    StartProbe();
}

void DevSearchForm::UpdateOnlineTitle()
{
    m_pTitleTimer->stop();
    ui->lblOnlineInfo->setText(tr("Online Device ") + QStringLiteral("(%1)").arg(m_displayed.size()));
    // Only rows not yet asked are queried here. The filter and sort are then applied again so that
    // appended rows take their place.
    QueryAdded(false);
    m_pModel->FilterRows(m_pModel->GetFilterKeyword());
    if (m_pModel->GetSortColumn() >= 0)
        m_pModel->sort(m_pModel->GetSortColumn(), m_pModel->GetSortOrder());
}

void DevSearchForm::RefreshAddedState()
{
    QueryAdded(true);
}

void DevSearchForm::QueryAdded(bool all)
{
    CServiceManager* svc = CServiceManager::GetInstance();
    CDeviceBean probe;
    probe.type = DEVICE_TYPE_NEW_ENCODER;
    bool changed = false;
    for (COnlineDevBean& row : m_displayed) {
        // With all false, rows whose state is known are skipped, so each live answer is asked
        // about once.
        if (row.bAddedKnown && !all)
            continue;
        probe.ip = row.bean.address;
        // The probe carries only the address and the encoder type, for both search types.
        const bool added = svc->DevCheckExist(probe) == DEVICE_CHECK_REGISTERED;
        changed = changed || added != row.bAdded || !row.bAddedKnown;
        row.bAdded = added;
        row.bAddedKnown = true;
        row.bChecked = row.bChecked && !added; // registered meanwhile: no longer offered
    }
    if (changed) {
        m_pModel->AddedChanged();
        m_pModel->ChecksChanged();
    }
}

void DevSearchForm::StartProbe()
{
    // Settings are read anew for each probe, so accepted config changes apply at the next probe.
    const DevSearchSettings s = DevSearchSettings::Load(m_searchType, false);
    SendProbeParam param;
    param.autoFlag = s.enableAuto ? 1 : 0;
    param.segmentFlag = s.enableSection ? 1 : 0;
    param.startAddress = s.startAddress;
    param.endAddress = s.endAddress;
    // A segment edited by hand in config.ini is checked as the dialog checks it.
    if (param.segmentFlag && !DevSearchSettings::IsValidSegment(param.startAddress, param.endAddress)) {
        ORVANE_LOG(4, "discovery segment %s - %s is no valid range; not probed", qUtf8Printable(param.startAddress),
            qUtf8Printable(param.endAddress));
        param.segmentFlag = 0;
    }
    if (param.autoFlag || param.segmentFlag)
        QtConcurrent::run(&DevSearchForm::ProbeWorker, param);
}

void DevSearchForm::ProbeWorker(SendProbeParam param)
{
    CServiceManager* svc = CServiceManager::GetInstance();
    // Both kinds may run in one call, automatic first, and only a flag of exactly 1 counts.
    if (param.autoFlag == 1) {
        if (const int rc = svc->DevOnvifDiscovery())
            ORVANE_LOG(3, "DevOnvifDiscovery failed: %d", rc);
    }
    if (param.segmentFlag == 1) {
        const unsigned long start = CCommonUtil::ToULongIp(param.startAddress.toStdString());
        const unsigned long end = CCommonUtil::ToULongIp(param.endAddress.toStdString());
        if (const int rc = svc->DevOnvifDiscovery(start, end))
            ORVANE_LOG(3, "DevOnvifDiscovery(segment) failed: %d", rc);
    }
}

void DevSearchForm::showEvent(QShowEvent* event)
{
    WaitTaskWidget::showEvent(event);
    // m_shown is set before RestartDiscovery so that answers to its first probe are not dropped.
    m_shown = true;
    RestartDiscovery();
}

void DevSearchForm::hideEvent(QHideEvent* event)
{
    // This is cleared first so the library thread drops answers from now on. Answers already
    // queued still reach onLineDevUpdate_slot.
    m_shown = false;
    m_pTimer->stop();
    WaitTaskWidget::hideEvent(event);
}

bool DevSearchForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->ToolPanel && event->type() == QEvent::MouseButtonPress)
        emit click_title();
    return WaitTaskWidget::eventFilter(watched, event);
}

void DevSearchForm::mouseEnterOnlineView(const QModelIndex& index)
{
    m_pModel->SetHoverRow(index.row());
}

void DevSearchForm::onOnlineTableViewHeaderClicked(int column)
{
    // Pressing the check column's header toggles the checks of all rows.
    if (column == OnLineDevModelEx::ColCheck)
        m_pModel->ToggleCheckAll();
}

void DevSearchForm::onLineDevFilter(const QString& text)
{
    m_pModel->FilterRows(text);
}

const COnlineDevBean* DevSearchForm::CurrentEntry() const
{
    const QModelIndex current = ui->oOnlineEnctableView->currentIndex();
    // View rows index m_displayed directly. No current index, or one past the end of the list,
    // gives null.
    return current.isValid() && current.row() < m_displayed.size() ? &m_displayed.at(current.row()) : nullptr;
}

void DevSearchForm::show_OnlineViewContextMenu(const QPoint&)
{
    // No menu opens without the right to add or without a current row.
    if (!ui->btnAdd->isEnabled() || !CurrentEntry())
        return;
    QMenu menu(this);
    menu.addAction(m_pWebAction);
    menu.exec(QCursor::pos());
}

void DevSearchForm::doBrowseWebPage()
{
    const COnlineDevBean* entry = CurrentEntry();
    if (!entry)
        return;
    const QUrl url(QStringLiteral("http://%1:%2").arg(QString::fromStdString(entry->bean.address)).arg(entry->bean.port));
    if (!QDesktopServices::openUrl(url))
        ORVANE_LOG(3, "cannot open %s", qUtf8Printable(url.toString()));
}

QString DevSearchForm::DividerStyle(bool shown)
{
    const QString way = shown ? QStringLiteral("down") : QStringLiteral("up");
    return QStringLiteral("QPushButton{border:none;background-repeat:no-repeat;background-position:center;"
                          "background-image:url(:/pic/widget/divider_%1_normal.png);}"
                          "QPushButton:hover{background-image:url(:/pic/widget/divider_%1_active.png);}"
                          "QPushButton:pressed{background-image:url(:/pic/widget/divider_%1_pressed.png);}")
        .arg(way);
}

QString DevSearchForm::ProposedMask(const QString& address)
{
    bool ok = false;
    const int first = address.section(QLatin1Char('.'), 0, 0).toInt(&ok);
    if (ok && first >= 2 && first <= 125)
        return QStringLiteral("255.0.0.0");
    if (ok && first >= 129 && first <= 190)
        return QStringLiteral("255.255.0.0");
    return QStringLiteral("255.255.255.0");
}

void DevSearchForm::doEditNetworkAddress()
{
    const COnlineDevBean* entry = CurrentEntry();
    if (!entry)
        return;
    const CDiscoveryBean& found = entry->bean;
    // The marker and address are taken from the row before the dialog runs, and the row is not
    // used after exec returns.
    CDeviceMarker marker(found.serial, found.identification, found.address, found.port);
    const QString address = QString::fromStdString(found.address);
    DevModifyIpAddressDlg dialog(this);
    // The mask is only proposed from the address's first part; the user may change it before OK.
    dialog.SetNetworkAddress(address, ProposedMask(address), QStringLiteral("0.0.0.0"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    CDeviceAddrBean target(dialog.GetIpAddress().toStdString(), dialog.GetSubnetMask().toStdString(),
        dialog.GetGateway().toStdString());
    const int rc = CServiceManager::GetInstance()->DevOnvifModifyIpAddr(
        marker, dialog.GetUserName().toStdString(), dialog.GetPassword().toStdString(), target);
    if (rc != 0) {
        DevicePopups::FailCode(rc);
        return;
    }
    // The restart empties the table so the device is found again at its new address.
    RestartDiscovery();
    Inform(tr("Configuration succeeded"));
}

void DevSearchForm::on_btnRefresh_clicked()
{
    RestartDiscovery();
}

void DevSearchForm::on_btnConfig_clicked()
{
    DevSearchConfig dialog(this);
    dialog.SetSearchType(m_searchType);
    if (dialog.exec() == QDialog::Accepted)
        RestartDiscovery();
}

void DevSearchForm::CollectCheckedDevices(QList<CDeviceBean>& out, QList<CDiscoveryBean>* collected)
{
    out.clear();
    CServiceManager* svc = CServiceManager::GetInstance();
    const bool decoders = m_searchType == 1;
    for (const COnlineDevBean& row : m_displayed) {
        if (!row.bChecked || row.bAdded)
            continue;
        const CDiscoveryBean& found = row.bean;
        CDeviceBean device;
        device.id = -1;
        device.name = svc->MakeupDevCamName(1, found.model, found.address);
        device.model = found.model;
        device.configuration = found.configuration;
        device.ip = found.address;
        device.version = found.version;
        device.port = found.port;
        device.category = decoders ? DEVICE_KIND_DECODING : DEVICE_KIND_ENCODING;
        device.type = decoders ? DEVICE_TYPE_NEW_DECODER : DEVICE_TYPE_NEW_ENCODER;
        out.append(device);
        if (collected)
            collected->append(found);
    }
    // When nothing is checked, a hint is shown and callers see an empty list.
    if (out.isEmpty()) {
        Inform(tr("Please select the desired device to add."));
        return;
    }
    const DeviceUserInfo::Group group = decoders ? DeviceUserInfo::Decoder : DeviceUserInfo::Encoder;
    // Credentials are stored per group, encoders or decoders. When a user name is stored, no
    // question is asked.
    DeviceCredentials use = DeviceUserInfo::Load(group);
    if (use.user.isEmpty()) {
        // One question for the whole batch; the answer is remembered.
        Dev_AddEncodeInfo prompt(this);
        if (prompt.exec() != QDialog::Accepted) {
            // Cancelling the question empties both lists, so nothing is handed over and the checks
            // stay.
            out.clear();
            if (collected)
                collected->clear();
            return;
        }
        use.user = prompt.m_strUserName;
        use.password = prompt.m_strPassword;
    }
    for (CDeviceBean& device : out) {
        device.userName = use.user.toStdString();
        device.password = use.password.toStdString();
    }
    // The credentials used are saved even when they were just loaded, so the next batch asks
    // nothing.
    DeviceUserInfo::Save(group, use);
}

void DevSearchForm::ClearChecks(const QList<CDiscoveryBean>& rows)
{
    DiscoveryIndex taken;
    for (const CDiscoveryBean& bean : rows)
        taken.Insert(bean);
    // By identity: rows may have moved while a question was open.
    for (COnlineDevBean& row : m_displayed) {
        if (taken.Contains(row.bean))
            row.bChecked = false;
    }
    m_pModel->ChecksChanged();
}

void DevSearchForm::HandOver(ORG_ID groupId, QList<CDeviceBean>& devices, const QList<CDiscoveryBean>& rows)
{
    // The devices go out before the checks are cleared, and receivers get the list by reference.
    emit add_to_group(groupId, devices);
    ClearChecks(rows);
}

void DevSearchForm::addToDefaultGroup_slot()
{
    QList<CDeviceBean> devices;
    QList<CDiscoveryBean> rows;
    CollectCheckedDevices(devices, &rows);
    if (!devices.isEmpty())
        HandOver(-1, devices, rows);
}

void DevSearchForm::addToGroup_slot()
{
    QList<CDeviceBean> devices;
    QList<CDiscoveryBean> rows;
    CollectCheckedDevices(devices, &rows);
    if (devices.isEmpty())
        return;
    // Credentials are settled before the group is chosen. Cancelling the group choice keeps the
    // checks.
    DevSelectGroupDlg groups(this);
    if (groups.exec() == QDialog::Accepted)
        HandOver(groups.m_nGroupId, devices, rows);
}

#include "moc_dev_search_form.cpp"
