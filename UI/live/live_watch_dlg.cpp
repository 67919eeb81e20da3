/*
 * Edits a channel's PTZ guard through the service manager. InitWatchInfo reads the stored guard
 * into the radio buttons, the idle edit and two combo boxes, and OK writes them back with
 * PtzSetGuard. The mode box, Preset or Patrol, decides which list the target box holds. That list
 * is read from the camera when the mode changes or when the WatchCmb asks for it. The stored mode
 * 2 is the recorded patrol and appears here as Patrol with target kRecordedPatrol.
 */
#include "live/live_watch_dlg.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QListView>

#include "common/txt_err_code.h"
#include "kit/custom_edit.h"
#include "kit/pop_info.h"
#include "live/watch_cmb.h"
#include "service_manager.h"
#include "svc_codes.h"
#include "ui_live_watch_dlg.h"

namespace {
// The idle edit's bounds in seconds; a stored idle of 0 is shown as 10.
constexpr int kMinIdle = 10;
constexpr int kMaxIdle = 3600;
constexpr int kModePreset = 0;
constexpr int kModePatrol = 1;
// The stored guard mode of the recorded patrol; the dialog shows it as Patrol.
constexpr int kGuardRecorded = 2;
} // namespace

LiveWatchDlg::LiveWatchDlg(CHN_ID chn, QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::LiveWatchDlg)
    , m_pGroup(new QButtonGroup(this))
    , m_lChnId(chn)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // The designer names joined the slots; the style sheet knows the buttons by these.
    ui->btnOk->setObjectName(QStringLiteral("btnWatchOk"));
    ui->btnCancel->setObjectName(QStringLiteral("btnWatchCancel"));
    // On and Off are exclusive; Off holds until InitWatchInfo reads the camera.
    m_pGroup->setExclusive(true);
    m_pGroup->addButton(ui->radButOn);
    m_pGroup->addButton(ui->radButOff);
    ui->radButOff->setChecked(true);
    ui->cmbMode->setView(new QListView(ui->cmbMode));
    ui->cmbMode->addItem(tr("Preset"), kModePreset);
    ui->cmbMode->addItem(tr("Patrol"), kModePatrol);
    ui->cmbMode->setEditable(false);
    // No mode is selected until InitWatchInfo or the user picks one, so a fresh dialog offers no
    // target list.
    ui->cmbMode->setCurrentIndex(-1);
    ui->oTime->SetRange(kMaxIdle, kMinIdle);
    // activated fires only on a user's choice, not on setCurrentIndex, so InitWatchInfo's own
    // selections do not come back through this connection.
    connect(ui->cmbMode, QOverload<int>::of(&QComboBox::activated), this, &LiveWatchDlg::OnGetModeStatus);
    connect(ui->cmbPreset, &WatchCmb::showPresetList, this, &LiveWatchDlg::OnGetPresetList);
    connect(ui->cmbPreset, &WatchCmb::showCruiseList, this, &LiveWatchDlg::OnGetCruiseList);
}

LiveWatchDlg::~LiveWatchDlg()
{
    delete ui;
}

void LiveWatchDlg::Refuse(const QString& text) const
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_FAILURE, text));
}

void LiveWatchDlg::SetMode(int mode)
{
    m_nMode = mode;
    // The target box keeps its own copy of the mode; a mode not in the mode box, such as -1,
    // leaves that box with no selection.
    ui->cmbPreset->m_nMode = mode;
    ui->labPreset->setText(mode == kModePatrol ? tr("Patrol") : tr("Preset"));
    ui->cmbMode->setCurrentIndex(ui->cmbMode->findData(mode));
}

void LiveWatchDlg::SelectTarget(int target)
{
    ui->cmbPreset->setCurrentIndex(ui->cmbPreset->findData(target));
}

void LiveWatchDlg::InitWatchInfo()
{
    ui->cmbPreset->clear();
    CWatchBean guard;
    // A failed read leaves the controls as constructed, with the target box already emptied.
    const int rc = CServiceManager::GetInstance()->PtzGetGuard(m_lChnId, guard);
    if (rc != SVC_OK) {
        Refuse(TxtErrCode::GetInstance()->GetErrText(rc));
        return;
    }
    (guard.enable ? ui->radButOn : ui->radButOff)->setChecked(true);
    ui->oTime->setText(QString::number(guard.idle == 0 ? kMinIdle : guard.idle));
    // Any other stored mode leaves both mode and target unselected.
    if (guard.mode != kModePreset && guard.mode != kModePatrol && guard.mode != kGuardRecorded)
        return;
    // Mode 2 maps to Patrol: a stored recorded patrol with target 7 becomes Patrol and selects
    // entry 16.
    const int mode = guard.mode == kModePreset ? kModePreset : kModePatrol;
    // With no stored target, the mode is selected and OnGetModeStatus loads its list and picks the
    // first entry.
    if (guard.target == 0) {
        ui->cmbMode->setCurrentIndex(ui->cmbMode->findData(mode));
        OnGetModeStatus(ui->cmbMode->currentIndex());
        return;
    }
    SetMode(mode);
    if (mode == kModePatrol)
        OnGetCruiseList();
    else
        OnGetPresetList();
    SelectTarget(guard.mode == kGuardRecorded ? kRecordedPatrol : guard.target);
}

void LiveWatchDlg::OnGetPresetList()
{
    // The current target's number survives the reload: it is looked up in the new list, and the
    // box ends with no selection if the camera no longer has it. A failed read still refills from
    // m_presets after the message.
    const QVariant keep = ui->cmbPreset->currentData();
    ui->cmbPreset->clear();
    m_presets.clear();
    const int rc = CServiceManager::GetInstance()->PtzGetPresetList(m_lChnId, m_presets);
    if (rc != SVC_OK)
        Refuse(TxtErrCode::GetInstance()->GetErrText(rc));
    for (const CResourceBean& p : m_presets)
        ui->cmbPreset->addItem(QStringLiteral("%1[%2]").arg(p.number).arg(QString::fromStdString(p.name)),
            static_cast<int>(p.number));
    ui->cmbPreset->setCurrentIndex(keep.isValid() ? ui->cmbPreset->findData(keep) : -1);
}

void LiveWatchDlg::OnGetCruiseList()
{
    const QVariant keep = ui->cmbPreset->currentData();
    ui->cmbPreset->clear();
    m_patrols.clear();
    const int rc = CServiceManager::GetInstance()->PtzGetCruiseList(m_lChnId, m_patrols);
    if (rc != SVC_OK)
        Refuse(TxtErrCode::GetInstance()->GetErrText(rc));
    for (const CCruiseBean& r : m_patrols) {
        // Entry 16 is named by the dialog, not by the camera.
        const QString name = r.number == kRecordedPatrol ? tr("Recorded Patrol") : QString::fromStdString(r.name);
        ui->cmbPreset->addItem(QStringLiteral("%1[%2]").arg(r.number).arg(name), r.number);
    }
    ui->cmbPreset->setCurrentIndex(keep.isValid() ? ui->cmbPreset->findData(keep) : -1);
}

void LiveWatchDlg::OnGetModeStatus(int index)
{
    Q_UNUSED(index);
    const int mode = ui->cmbMode->currentData().isValid() ? ui->cmbMode->currentData().toInt() : -1;
    SetMode(mode);
    // Clearing first leaves no current data for the reload to keep, so the first entry, if any, is
    // chosen instead.
    ui->cmbPreset->clear();
    if (mode == kModePatrol)
        OnGetCruiseList();
    else if (mode == kModePreset)
        OnGetPresetList();
    ui->cmbPreset->setCurrentIndex(ui->cmbPreset->count() > 0 ? 0 : -1);
}

void LiveWatchDlg::on_btnOk_clicked()
{
    CWatchBean guard;
    guard.enable = ui->radButOn->isChecked() ? 1 : 0;
    // With no mode chosen the target is treated as a preset; the check below refuses an empty
    // target box.
    const int mode = ui->cmbMode->currentData().isValid() ? ui->cmbMode->currentData().toInt() : kModePreset;
    if (ui->cmbPreset->currentIndex() == -1) {
        Refuse(mode == kModePatrol ? tr("Please set preset patrol or recorded patrol first.")
                                   : tr("Please set preset(s) first."));
        return;
    }
    if (ui->oTime->text().isEmpty()) {
        Refuse(tr("Please enter the idle state time."));
        return;
    }
    const int target = ui->cmbPreset->currentData().toInt();
    // Patrol 16 is stored as mode 2 with target 16; every other choice stores the box's mode and
    // the entry's number.
    if (mode == kModePatrol && target == kRecordedPatrol) {
        guard.mode = kGuardRecorded;
        guard.target = kRecordedPatrol;
    } else {
        guard.mode = mode;
        guard.target = target;
    }
    // Text that is not a number converts to 0.
    guard.idle = ui->oTime->text().toInt();
    const int rc = CServiceManager::GetInstance()->PtzSetGuard(m_lChnId, guard);
    if (rc != SVC_OK) {
        Refuse(TxtErrCode::GetInstance()->GetErrText(rc));
        return;
    }
    // The dialog closes only after the guard was written.
    accept();
}

void LiveWatchDlg::on_btnCancel_clicked()
{
    reject();
}

#include "moc_live_watch_dlg.cpp"
