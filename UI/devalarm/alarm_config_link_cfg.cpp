/*
 * Edits the linkage of one alarm source. OnSelCamera or OnSelDevice sets the source (m_devId,
 * m_chnId, m_bDevice), builds the type menu from the shared capability actions and picks a default
 * type. ApplyType records the type and chooses the tab. LoadLinkCfg reads the linkage into m_cfg
 * and FillTable shows it, while SaveLinkCfg writes the table back under the same source key and
 * input. Every change of source, type or input first calls CheckModified, which compares the table
 * with m_cfg while the old key is still set. Device events arrive on the service thread and are
 * passed through a queued signal, so reloads happen on the widget's thread.
 */
#include "devalarm/alarm_config_link_cfg.h"

#include <QAction>
#include <QActionGroup>
#include <QButtonGroup>
#include <QHeaderView>
#include <QListView>
#include <QMenu>
#include <QScopedValueRollback>
#include <QSignalBlocker>

#include "alarmrecord/alarm_vocabulary.h"
#include "common/txt_err_code.h"
#include "devalarm/alarm_input.h"
#include "devalarm/alarm_type_actions.h"
#include "devalarm/copy_alarm_cfg_dlg.h"
#include "kit/my_messag_box.h"
#include "kit/pop_info.h"
#include "service_manager.h"
#include "sysconfig/sys_config_dlg.h"
#include "ui_alarm_config_link_cfg.h"

namespace {

// The type of "no alarm type"; with it, LoadLinkCfg disables the editor.
constexpr int kNoType = AlarmTypeActions::kNoType;
// Tab indices in the UI's tab widget.
constexpr int kTabParameters = 0;
constexpr int kTabActions = 1;
// The client configuration's mail page.
constexpr int kMailPage = 8;

// Types whose device settings the "Alarm Parameters" tab reaches.
bool HasParameters(int type)
{
    // These types show the configuration widget and open on the parameters tab (see ApplyType);
    // every other type is limited to the actions tab.
    switch (type) {
    case ALARM_TYPE_HIGH_TEMPERATURE:
    case ALARM_TYPE_LOW_TEMPERATURE:
    case ALARM_TYPE_TEMPERATURE_CLEARED:
    case ALARM_TYPE_MOTION_START:
    case ALARM_TYPE_MOTION_END:
    case ALARM_TYPE_TAMPERING_START:
    case ALARM_TYPE_TAMPERING_END:
    case ALARM_TYPE_ALARM_INPUT_START:
    case ALARM_TYPE_ALARM_INPUT_END:
    case ALARM_TYPE_AUDIO_START:
    case ALARM_TYPE_AUDIO_END:
        return true;
    default:
        return false;
    }
}

bool IsInputType(int type)
{
    // Input types show the input box and also save the AlarmInput settings.
    return type == ALARM_TYPE_ALARM_INPUT_START || type == ALARM_TYPE_ALARM_INPUT_END;
}

bool IsCloudType(int type)
{
    // Relies on the cloud device types forming one contiguous range, from DEVICE_TYPE_CLOUD_IPC to
    // DEVICE_TYPE_CLOUD_SHARED_IPC inclusive.
    return type >= DEVICE_TYPE_CLOUD_IPC && type <= DEVICE_TYPE_CLOUD_SHARED_IPC;
}

// A device id as the service takes it: the low 32 bits, sign-extended.
qint64 DeviceIdOf(qint64 id)
{
    // Example: an id whose low 32 bits are 0x00000007 gives 7, whatever its high bits are. If the
    // low 32 bits are all ones, the result is -1, so a channel of -1 also maps to -1.
    return static_cast<qint64>(static_cast<qint32>(id & 0xFFFFFFFFLL));
}

} // namespace

// The alarm type starts as none, so the LoadLinkCfg call below leaves every control disabled.
AlarmConfigLinkCfg::AlarmConfigLinkCfg(QWidget* parent)
    : QWidget(parent)
    , m_pUi(new Ui::AlarmConfigLinkCfg)
    , m_nAlarmType(kNoType)
{
    m_pUi->setupUi(this);
    m_pUi->oSaveBtn->setObjectName(QStringLiteral("btnPublic"));
    m_pUi->oAlarmTypeBtn->setObjectName(QStringLiteral("btnPublic"));
    m_pUi->btnCopy->setObjectName(QStringLiteral("IconToolBtn"));
    m_pUi->btnCopy->setIcon(QIcon(QStringLiteral(":/pic/plan/copy.png")));
    m_pUi->frame->setObjectName(QStringLiteral("PanelBackgroud1"));
    m_pUi->oAlarmParaBtn->setObjectName(QStringLiteral("CommandLinkBtn"));
    m_pUi->btnMail->setObjectName(QStringLiteral("CommandLinkBtn"));
    m_pUi->btnMail->setIcon(QIcon(QStringLiteral(":/pic/button/email_normal.png")));
    m_pUi->oAddBtn->SetIcons(QStringLiteral(":/pic/button/add_normal.png"), QStringLiteral(":/pic/button/add_active.png"),
        QStringLiteral(":/pic/button/add_disabled.png"));
    m_pUi->oDeleteBtn->SetIcons(QStringLiteral(":/pic/button/del_normal.png"),
        QStringLiteral(":/pic/button/del_active.png"), QStringLiteral(":/pic/button/del_disabled.png"));
    // Fixed row height of 36 pixels for the action table.
    m_pUi->tableWidget->verticalHeader()->setDefaultSectionSize(36);

    // One action per capability type, owned by m_pActions. The menus only borrow them, so deleting
    // a menu leaves the actions alive.
    m_pActions = new AlarmTypeActions(ALARM_CAPABILITY_SET, ALARM_CAPABILITY_COUNT, this);
    connect(m_pActions->Group(), &QActionGroup::triggered, this, &AlarmConfigLinkCfg::OnActionTriggered);

    m_pAlarmInput = new AlarmInput(this);
    m_pWallGroup = new QButtonGroup(this);
    // Not exclusive, so each video-wall button is checked on its own.
    m_pWallGroup->setExclusive(false);
    connect(m_pAlarmInput, &AlarmInput::showInputNumberSig, this, &AlarmConfigLinkCfg::showInputNumberSlot);
    connect(m_pWallGroup, QOverload<QAbstractButton*>::of(&QButtonGroup::buttonClicked), this,
        &AlarmConfigLinkCfg::onAlarmQVWallClicked);
    m_pUi->oAlarmParaLayout->addWidget(m_pAlarmInput);
    // Starting state with no source: the parameters tab is off and the whole tab widget is
    // disabled.
    m_pUi->oAlarmTabWgt->setTabEnabled(kTabParameters, false);
    m_pUi->oAlarmTabWgt->setEnabled(false);
    m_pAlarmInput->hide();
    // OnActionTriggered emits eventType. This direct connection updates the input controls before
    // the linkage is loaded.
    connect(this, &AlarmConfigLinkCfg::eventType, this, &AlarmConfigLinkCfg::showByEventType);
    connect(m_pUi->oAlarmTabWgt, &QTabWidget::currentChanged, this, &AlarmConfigLinkCfg::showTabByIndex);

    InitTable();
    m_pUi->oSwitchInCombo->setView(new QListView(m_pUi->oSwitchInCombo));
    connect(m_pUi->tableWidget->horizontalHeader(), &QHeaderView::sectionClicked, this, &AlarmConfigLinkCfg::checkAll);

    // Nothing is selected yet: the controls are disabled and the table is filled from the empty
    // m_cfg.
    LoadLinkCfg();

    // Nothing reaches the copy dialog from here; the operator copies nothing.
    m_pUi->btnCopy->hide();
    m_pUi->oSwitchInCombo->clear();
    m_pUi->oSwitchInCombo->hide();
    m_pUi->oAlarmInputNameLbl->hide();

    // Connected only after the combo was cleared above, so that clear cannot trigger CheckModified
    // or a reload.
    connect(m_pUi->oSwitchInCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
        &AlarmConfigLinkCfg::changeBySwitchId);
    // Queued, because report_event is emitted on the service thread; onEventReport then runs on
    // this widget's thread.
    connect(this, &AlarmConfigLinkCfg::report_event, this, &AlarmConfigLinkCfg::onEventReport, Qt::QueuedConnection);
    // A failed attach is only logged. Editing still works, but outside changes are not reloaded.
    if (const int rc = CServiceManager::GetInstance()->AttachServiceEvent(this, EVENT_GROUP_DEVICE))
        ORVANE_LOG(4, "AttachServiceEvent(%d) failed: %d; device events are missed", EVENT_GROUP_DEVICE, rc);
}

AlarmConfigLinkCfg::~AlarmConfigLinkCfg()
{
    // First: no call-back may run on a half-destroyed editor.
    if (const int rc = CServiceManager::GetInstance()->DetachServiceEvent(this, EVENT_GROUP_DEVICE))
        ORVANE_LOG(4, "DetachServiceEvent(%d) failed: %d", EVENT_GROUP_DEVICE, rc);
    // Deleted and nulled explicitly before the UI object. The type menu is deleted here too, so
    // the button stops holding it before the UI object goes.
    delete m_pAlarmInput;
    m_pAlarmInput = nullptr;
    delete m_pTypeMenu;
    delete m_pUi;
}

QAction* AlarmConfigLinkCfg::TypeAction(int alarmType) const
{
    return m_pActions->ActionOf(alarmType);
}

void AlarmConfigLinkCfg::ResetSource()
{
    // Only the device id is forgotten, so LoadLinkCfg disables everything. The channel, the mode
    // and the type are kept.
    m_devId = -1;
    LoadLinkCfg();
}

void AlarmConfigLinkCfg::OnServiceEvent(CEventBean* event)
{
    // Null events and other event types are ignored; lParam[0] carries the device id.
    if (event && (event->type == EVENT_DEVICE_STATUS_CHANGED || event->type == EVENT_ALARM_LINK_CHANGED))
        emit report_event(event->type, event->lParam[0]);
}

void AlarmConfigLinkCfg::onEventReport(int type, qint64 id)
{
    if (m_bAskingToSave)
        return;
    // Matched against m_devId only. For a camera source that is the camera's device id, so any
    // event for that device reloads the camera's linkage.
    if ((type == EVENT_DEVICE_STATUS_CHANGED || type == EVENT_ALARM_LINK_CHANGED) && id == m_devId && id != -1)
        LoadLinkCfg();
}

void AlarmConfigLinkCfg::hideEvent(QHideEvent* event)
{
    // Hiding the editor neither saves it nor asks about unsaved edits.
    Q_UNUSED(event);
}

// ------------------------------------------------------------ menus

QList<QList<int>> AlarmConfigLinkCfg::CameraMenuTypes(int devType)
{
    // Example for an NVR: onOff is {offline}, and the audio pair is appended to vca. For any other
    // type, onOff is {online, offline} and the audio pair goes to events.
    const bool recorder = devType == DEVICE_TYPE_NVR;
    QList<int> onOff;
    if (!recorder)
        onOff << ALARM_TYPE_DEVICE_ONLINE;
    onOff << ALARM_TYPE_DEVICE_OFFLINE;
    QList<int> vca { ALARM_TYPE_INTRUSION, ALARM_TYPE_CROSS_LINE, ALARM_TYPE_FACE_DETECTION,
        ALARM_TYPE_DEFOCUS_START, ALARM_TYPE_SCENE_CHANGE, ALARM_TYPE_AUTO_TRACKING,
        ALARM_TYPE_AUTO_TRACKING_CLEARED };
    QList<int> events { ALARM_TYPE_MOTION_START, ALARM_TYPE_MOTION_END, ALARM_TYPE_TAMPERING_START,
        ALARM_TYPE_TAMPERING_END, ALARM_TYPE_ALARM_INPUT_START, ALARM_TYPE_ALARM_INPUT_END, ALARM_TYPE_MANUAL };
    (recorder ? vca : events) << ALARM_TYPE_AUDIO_START << ALARM_TYPE_AUDIO_END;
    // Order matches the three titles passed to BuildMenu in OnSelCamera.
    return { onOff, vca, events };
}

bool AlarmConfigLinkCfg::DeviceMenuTypes(int devType, bool hasInputs, QList<int>& types, int& defaultType)
{
    types.clear();
    // NVRs and cloud NVRs get eight types, ten when the device has inputs.
    if (devType == DEVICE_TYPE_NVR || devType == DEVICE_TYPE_CLOUD_NVR) {
        types << ALARM_TYPE_DEVICE_ONLINE << ALARM_TYPE_DEVICE_OFFLINE << ALARM_TYPE_DISK_ONLINE
              << ALARM_TYPE_DISK_OFFLINE << ALARM_TYPE_DISK_ABNORMAL << ALARM_TYPE_ARRAY_DAMAGED
              << ALARM_TYPE_ARRAY_DEGRADED << ALARM_TYPE_ARRAY_NORMAL;
        if (hasInputs)
            types << ALARM_TYPE_ALARM_INPUT_START << ALARM_TYPE_ALARM_INPUT_END;
        defaultType = ALARM_TYPE_DEVICE_ONLINE;
        return true;
    }
    // IPCs and cloud IPCs get five types. hasInputs is not consulted for them, so they never get
    // input types.
    if (devType == DEVICE_TYPE_IPC || devType == DEVICE_TYPE_CLOUD_IPC) {
        types << ALARM_TYPE_HIGH_TEMPERATURE << ALARM_TYPE_LOW_TEMPERATURE << ALARM_TYPE_TEMPERATURE_CLEARED
              << ALARM_TYPE_DEVICE_ONLINE << ALARM_TYPE_DEVICE_OFFLINE;
        defaultType = ALARM_TYPE_HIGH_TEMPERATURE;
        return true;
    }
    // No menu for any other type; types stays empty.
    defaultType = kNoType;
    return false;
}

QMenu* AlarmConfigLinkCfg::BuildMenu(const QList<QList<int>>& sections, const QStringList& titles)
{
    auto* menu = new QMenu(this);
    for (int i = 0; i < sections.size(); ++i) {
        // QStringList::value gives an empty string past the end. A missing or empty title
        // therefore puts that section's actions straight into the top menu instead of a sub-menu.
        QMenu* target = titles.value(i).isEmpty() ? menu : menu->addMenu(titles.value(i));
        for (int type : sections[i]) {
            // Types without a capability action are skipped.
            if (QAction* action = TypeAction(type))
                target->addAction(action);
        }
    }
    return menu;
}

void AlarmConfigLinkCfg::SetTypeMenu(QMenu* menu)
{
    // The button receives the new menu before the old one is deleted, so it never points at a
    // deleted menu. A null menu clears it.
    m_pUi->oAlarmTypeBtn->setMenu(menu);
    delete m_pTypeMenu;
    m_pTypeMenu = menu;
}

// ------------------------------------------------------------ sources and types

void AlarmConfigLinkCfg::OnSelCamera(CHN_ID chn)
{
    // Called first, while the old source and type are still set, so a "yes" saves the edits under
    // the old key.
    CheckModified();
    QTabWidget* tabs = m_pUi->oAlarmTabWgt;
    tabs->setEnabled(true);
    tabs->setTabEnabled(kTabParameters, true);
    // This test uses the type and widget visibility left by the previous source. ApplyType below
    // sets the tab again for the new type.
    if (m_pUi->oConfigurationWidget->isHidden() && m_nAlarmType != ALARM_TYPE_ALARM_INPUT_START
        && m_nAlarmType != ALARM_TYPE_MOTION_START) {
        tabs->setCurrentIndex(kTabActions);
        tabs->setTabEnabled(kTabParameters, false);
    } else {
        tabs->setCurrentIndex(kTabParameters);
    }
    m_chnId = chn;
    // A camera's device is the low 32 bits of its channel id.
    m_devId = chn == -1 ? -1 : DeviceIdOf(chn);
    // Camera mode: LoadLinkCfg checks the camera-linkage right on m_chnId.
    m_bDevice = false;
    if (chn == -1) {
        m_pUi->oAlarmTypeBtn->setEnabled(false);
        m_pUi->oSwitchInCombo->setEnabled(false);
        tabs->setCurrentIndex(kTabActions);
        // m_nAlarmType is kept, but LoadLinkCfg disables the editor because m_devId is -1.
        tabs->setEnabled(false);
    } else {
        m_pUi->oAlarmTypeBtn->setEnabled(true);
        m_pUi->oSwitchInCombo->setEnabled(true);
        CDeviceBean dev;
        if (const int rc = CServiceManager::GetInstance()->DevGetElement(m_devId, dev)) {
            // A camera whose device cannot be read has no menu to offer.
            ORVANE_LOG(3, "DevGetElement(%lld) failed: %d; the camera is not offered", m_devId, rc);
            m_devId = -1;
            RefuseSource();
            return;
        }
        SetTypeMenu(BuildMenu(CameraMenuTypes(dev.type), { tr("Online/Offline"), tr("VCA"), tr("Event") }));
        // The NVR camera menu has no online entry, so it starts at offline.
        ApplyType(TypeAction(dev.type == DEVICE_TYPE_NVR ? ALARM_TYPE_DEVICE_OFFLINE : ALARM_TYPE_DEVICE_ONLINE));
    }
    // Runs before LoadLinkCfg so that, for an input type, the input box is settled before its
    // current text is taken as the input.
    showByEventType(m_nAlarmType);
    LoadLinkCfg();
}

void AlarmConfigLinkCfg::OnSelDevice(DEV_ID dev)
{
    CheckModified();
    QTabWidget* tabs = m_pUi->oAlarmTabWgt;
    tabs->setEnabled(true);
    tabs->setTabEnabled(kTabParameters, true);
    // Unlike the camera path, the previous type plays no part here.
    if (m_pUi->oConfigurationWidget->isHidden()) {
        tabs->setCurrentIndex(kTabActions);
        tabs->setTabEnabled(kTabParameters, false);
    } else {
        tabs->setCurrentIndex(kTabParameters);
    }
    m_devId = dev;
    m_bDevice = true;
    if (dev == -1) {
        m_pUi->oAlarmTypeBtn->setEnabled(false);
        m_pUi->oSwitchInCombo->setEnabled(false);
        tabs->setEnabled(false);
        LoadLinkCfg();
        return;
    }
    m_pUi->oAlarmTypeBtn->setEnabled(true);
    m_pUi->oSwitchInCombo->setEnabled(true);
    CServiceManager* svc = CServiceManager::GetInstance();
    CDeviceBean device;
    if (const int rc = svc->DevGetElement(dev, device)) {
        ORVANE_LOG(3, "DevGetElement(%lld) failed: %d; the device is not offered", static_cast<long long>(dev), rc);
        m_devId = -1;
        RefuseSource();
        return;
    }
    std::list<CResourceBean> inputs;
    // A failed input query counts the same as having no inputs.
    const bool hasInputs = svc->DevGetSwitchInList(dev, inputs) == SVC_OK && !inputs.empty();
    QList<int> types;
    int defaultType = kNoType;
    if (!DeviceMenuTypes(device.type, hasInputs, types, defaultType)) {
        ORVANE_LOG(3, "device %lld of type %d has no alarm menu", static_cast<long long>(dev), device.type);
        m_devId = -1;
        RefuseSource();
        return;
    }
    // One untitled section gives a flat menu.
    SetTypeMenu(BuildMenu({ types }, { QString() }));
    // Every device reads its own menu and inputs and starts at its own default
    // type, as a camera does: a type chosen for another source is not carried over.
    ApplyType(TypeAction(defaultType));
    showByEventType(m_nAlarmType);
    LoadLinkCfg();
}

void AlarmConfigLinkCfg::RefuseSource()
{
    // Leaves the type button with no menu. m_nAlarmType is kept, while m_devId is already -1.
    SetTypeMenu(nullptr);
    m_pUi->oAlarmTypeBtn->setEnabled(false);
    {
        // Blocked so the clear does not run changeBySwitchId, which would call CheckModified and
        // reload again.
        const QSignalBlocker block(m_pUi->oSwitchInCombo);
        m_pUi->oSwitchInCombo->clear();
    }
    m_pUi->oSwitchInCombo->hide();
    m_pUi->oAlarmInputNameLbl->hide();
    m_pAlarmInput->hide();
    m_pUi->oAlarmTabWgt->setEnabled(false);
    // With m_devId at -1, this empties the table and disables the controls.
    LoadLinkCfg();
}

void AlarmConfigLinkCfg::OnActionTriggered(QAction* action)
{
    // Asked before the type changes, so edits are saved under the old type.
    CheckModified();
    ApplyType(action);
    // Updates the input box through the eventType connection before LoadLinkCfg reads the current
    // input.
    emit eventType(m_nAlarmType);
    LoadLinkCfg();
}

void AlarmConfigLinkCfg::ApplyType(QAction* action)
{
    // A null action yields kNoType. The button text is then left showing the previous type.
    m_nAlarmType = m_pActions->TypeOf(action);
    if (m_nAlarmType != kNoType)
        m_pUi->oAlarmTypeBtn->setText(AlarmVocabulary::GetAlarmTypeName(0, m_nAlarmType, 0));
    QTabWidget* tabs = m_pUi->oAlarmTabWgt;
    if (HasParameters(m_nAlarmType)) {
        m_pUi->oConfigurationWidget->show();
        tabs->setTabEnabled(kTabParameters, true);
        tabs->setCurrentIndex(kTabParameters);
    } else {
        m_pUi->oConfigurationWidget->hide();
        tabs->setTabEnabled(kTabParameters, false);
        tabs->setCurrentIndex(kTabActions);
    }
    // Every type starts editable; showInputNumberSlot clears this when there are no inputs, and
    // LoadLinkCfg applies it.
    m_bEditable = true;
}

void AlarmConfigLinkCfg::showByEventType(int type)
{
    m_pAlarmInput->hide();
    if (IsInputType(type)) {
        m_pUi->oSwitchInCombo->show();
        m_pUi->oAlarmInputNameLbl->show();
        // A return of 0 counts as loaded: the AlarmInput panel then replaces the configuration
        // widget.
        if (m_pAlarmInput->LoadAlarmInput(m_devId) == 0) {
            m_pUi->oConfigurationWidget->hide();
            m_pAlarmInput->show();
        } else {
            m_pUi->oConfigurationWidget->show();
            m_pAlarmInput->hide();
        }
        return;
    }
    // Motion start forces the configuration widget to show; other types keep the visibility
    // ApplyType gave them.
    if (type == ALARM_TYPE_MOTION_START)
        m_pUi->oConfigurationWidget->show();
    {
        const QSignalBlocker block(m_pUi->oSwitchInCombo);
        m_pUi->oSwitchInCombo->clear();
    }
    m_pUi->oSwitchInCombo->hide();
    m_pUi->oAlarmInputNameLbl->hide();
}

void AlarmConfigLinkCfg::showInputNumberSlot(std::list<CResourceBean> inputs)
{
    {
        // Blocked so that neither the clear nor each added item runs changeBySwitchId. The input
        // number is stored as item data.
        const QSignalBlocker block(m_pUi->oSwitchInCombo);
        m_pUi->oSwitchInCombo->clear();
        if (inputs.empty())
            m_bEditable = false;
        for (const CResourceBean& input : inputs)
            m_pUi->oSwitchInCombo->addItem(
                QString::fromStdString(input.name), QVariant::fromValue<qlonglong>(input.number));
    }
    // The caller reads the linkage of the first input once the inputs are in.
}

void AlarmConfigLinkCfg::changeBySwitchId()
{
    // CheckModified runs while m_strInput still names the previous input, so a save goes there.
    // LoadLinkCfg then takes the newly chosen one.
    CheckModified();
    LoadLinkCfg();
}

void AlarmConfigLinkCfg::showTabByIndex(int index)
{
    // Keeps a disabled parameters tab from staying current by sending the user to the actions tab.
    if (index == kTabParameters && !m_pUi->oAlarmTabWgt->isTabEnabled(kTabParameters))
        m_pUi->oAlarmTabWgt->setCurrentIndex(kTabActions);
}

// ------------------------------------------------------------ load and save

void AlarmConfigLinkCfg::SourceKey(const CDeviceBean& dev, int alarmType, qint64& id, std::string& code)
{
    id = dev.id;
    code.clear();
    const bool onOff = alarmType == ALARM_TYPE_DEVICE_ONLINE || alarmType == ALARM_TYPE_DEVICE_OFFLINE;
    // Online/offline of a shared cloud NVR uses altId and the device code minus its last two
    // characters. For example, a 10-character code is cut to 8; a code of 2 or fewer characters
    // becomes empty.
    if (onOff && dev.type == DEVICE_TYPE_CLOUD_SHARED_NVR) {
        id = dev.altId;
        code = dev.deviceCode.size() > 2 ? dev.deviceCode.substr(0, dev.deviceCode.size() - 2) : std::string();
    } else if (onOff && dev.type == DEVICE_TYPE_CLOUD_36866) {
        id = dev.altId;
    } else if (IsCloudType(dev.type)) {
        code = dev.deviceCode;
    }
    // Whichever id was picked is cut to its low 32 bits, sign-extended.
    id = DeviceIdOf(id);
}

void AlarmConfigLinkCfg::LoadLinkCfg()
{
    CServiceManager* svc = CServiceManager::GetInstance();
    // Cleared first, so every failing path fills an empty table.
    m_cfg.Clear();
    // The input the linkage is read for. SaveLinkCfg and the copy use this value, not the box's
    // later text.
    m_strInput = m_pUi->oSwitchInCombo->currentText();
    if (m_devId == -1 || m_nAlarmType == kNoType) {
        SetCtrlEnabled(false);
    } else {
        CDeviceBean dev;
        // An unreadable or offline device leaves the editor disabled.
        if (svc->DevGetElement(m_devId, dev) != SVC_OK || !IsOnlineStatus(dev.status)) {
            SetCtrlEnabled(false);
        } else {
            qint64 id = -1;
            std::string code;
            SourceKey(dev, m_nAlarmType, id, code);
            const int rc = svc->AlarmGetLink(id, code, m_nAlarmType, m_strInput.toStdString(), m_cfg);
            if (rc != SVC_OK) {
                m_cfg.Clear();
                ShowMessage(PopMsg::TYPE_FAILURE, TxtErrCode::GetInstance()->GetErrText(rc));
                SetCtrlEnabled(false);
            } else {
                SetCtrlEnabled(true);
                // The editable flag only restricts the tab widget and the save button; the rest
                // stays enabled.
                m_pUi->oAlarmTabWgt->setEnabled(m_bEditable);
                m_pUi->oSaveBtn->setEnabled(m_bEditable);
            }
        }
    }
    // Runs on every path, so the table always matches m_cfg.
    FillTable();
    // Reading stays possible without the right to link the source's alarms.
    CChannelBean own;
    // Runs after SetCtrlEnabled, so it can only disable more controls, never enable one.
    svc->GetChnInfo(m_bDevice ? m_devId : m_chnId, own);
    const int needed = m_bDevice ? CHANNEL_RIGHT_DEVICE_LINKAGE : CHANNEL_RIGHT_CAMERA_LINKAGE;
    if (!(own.rights & needed)) {
        for (QWidget* w : std::initializer_list<QWidget*> { m_pUi->checkSendMail, m_pUi->btnMail, m_pUi->oSaveBtn,
                 m_pUi->btnCopy, m_pUi->oAddBtn, m_pUi->oDeleteBtn, m_pUi->tableWidget })
            w->setEnabled(false);
    }
}

bool AlarmConfigLinkCfg::SaveLinkCfg(bool report)
{
    CAlarmLinkActCfg cfg;
    // With report false (from CheckModified), rows without an action are dropped rather than
    // failing the save.
    if (!GetTableCfg(cfg, report))
        return false;
    CServiceManager* svc = CServiceManager::GetInstance();
    CDeviceBean dev;
    if (const int rc = svc->DevGetElement(m_devId, dev))
        ORVANE_LOG(4, "DevGetElement(%lld) failed: %d", m_devId, rc);
    qint64 id = -1;
    std::string code;
    // The same key derivation as LoadLinkCfg, so the write goes where the read came from.
    SourceKey(dev, m_nAlarmType, id, code);
    // The input the linkage was read for, whatever the box shows by now.
    const int rc = svc->AlarmSetLink(id, code, m_nAlarmType, m_strInput.toStdString(), cfg);
    if (rc != SVC_OK) {
        ShowMessage(PopMsg::TYPE_FAILURE, TxtErrCode::GetInstance()->GetErrText(rc));
        return false;
    }
    // Set before the input settings are saved, so the table counts as saved even if the input save
    // below fails.
    m_cfg = cfg;
    if (IsInputType(m_nAlarmType) && !m_pAlarmInput->isHidden()) {
        if (const int inputRc = m_pAlarmInput->SaveAlarmInput(m_devId)) {
            ShowMessage(PopMsg::TYPE_FAILURE,
                tr("The alarm input settings were not saved: %1")
                    .arg(TxtErrCode::GetInstance()->GetErrText(inputRc)));
            return false;
        }
    }
    ShowMessage(PopMsg::TYPE_INFO, tr("Configuration succeeded"));
    return true;
}

void AlarmConfigLinkCfg::CheckModified()
{
    if (m_devId == -1 || m_nAlarmType == kNoType)
        return;
    CAlarmLinkActCfg cfg;
    // Read without reporting, so rows that have no action are left out of the comparison.
    GetTableCfg(cfg, false);
    if (cfg == m_cfg)
        return;
    // The flag is restored on every return, including after the save or refill below.
    const QScopedValueRollback<bool> asking(m_bAskingToSave, true);
    const int answer = MyMessagBox::ShowMsg(MyMessagBox::MSG_YES_NO,
        tr("Settings of the current alarm-triggered action have changed. Save the settings?"));
    // Yes saves without reporting empty rows and ignores the result. No refills the table from
    // m_cfg. The caller then goes on to change the source, type or input either way.
    if (answer == QDialog::Accepted)
        SaveLinkCfg(false);
    else
        FillTable();
}

void AlarmConfigLinkCfg::SetCtrlEnabled(bool enable)
{
    for (QWidget* w : std::initializer_list<QWidget*> { m_pUi->label, m_pUi->oSaveBtn, m_pUi->btnCopy,
             m_pUi->oAddBtn, m_pUi->oAlarmParaBtn, m_pUi->oAlarmTypeBtn, m_pUi->oSwitchInCombo, m_pUi->oDeleteBtn,
             m_pUi->tableWidget, m_pUi->checkSendMail, m_pUi->btnMail })
        w->setEnabled(enable);
    // Enabling does not re-enable the parameters tab; ApplyType and the source handlers decide
    // that.
    m_pUi->oAlarmTabWgt->setTabEnabled(kTabActions, enable);
    if (!enable) {
        m_pUi->oAlarmTabWgt->setCurrentIndex(kTabActions);
        m_pUi->oAlarmTabWgt->setTabEnabled(kTabParameters, false);
    }
}

void AlarmConfigLinkCfg::ShowMessage(int type, const QString& text) const
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(type, text));
}

// ------------------------------------------------------------ buttons

void AlarmConfigLinkCfg::on_oSaveBtn_clicked()
{
    SaveLinkCfg(true);
}

void AlarmConfigLinkCfg::on_btnCopy_clicked()
{
    CopyAlarmCfgDlg dialog(m_devId, this);
    // The dialog offers devices or cameras to match the current source's mode.
    dialog.SetMode(m_bDevice);
    if (dialog.exec() != QDialog::Accepted)
        return;
    QList<qint64> ids;
    dialog.GetSelectedIds(ids);
    CAlarmLinkActCfg cfg;
    // The current table, unsaved edits included, is what gets copied. It is not written to the
    // source itself.
    if (!GetTableCfg(cfg, true))
        return;
    std::list<long long> targets(ids.begin(), ids.end());
    // Targets share the source's type and input text.
    const int rc = CServiceManager::GetInstance()->CopyAlarmCfg(targets, m_nAlarmType, m_strInput.toStdString(), cfg);
    if (rc != SVC_OK)
        ShowMessage(PopMsg::TYPE_FAILURE, TxtErrCode::GetInstance()->GetErrText(rc));
    else
        ShowMessage(PopMsg::TYPE_INFO, tr("Configuration succeeded"));
}

void AlarmConfigLinkCfg::on_oAlarmParaBtn_clicked()
{
    // A non-zero return is shown as an error text.
    if (const int rc = CServiceManager::GetInstance()->DevGotoRemoteConfig(m_devId, 0))
        ShowMessage(PopMsg::TYPE_FAILURE, TxtErrCode::GetInstance()->GetErrText(rc));
}

void AlarmConfigLinkCfg::on_btnMail_clicked()
{
    // Opens the client configuration directly on its mail page.
    SysConfigDlg dialog(kMailPage, this);
    dialog.exec();
}

void AlarmConfigLinkCfg::onAlarmConfigLinkCfgMove()
{
    // Unsaved edits are settled before listeners are told the editor is moving.
    CheckModified();
    emit alarmConfigLinkCfgMove();
}

#include "moc_alarm_config_link_cfg.cpp"
