/*
 * Shows the latest alarms gathered by a LatestAlarmListener, which is either passed in or created
 * and owned by the tab. The model reads m_shown, a copy taken from GetFullList only when it is
 * stale. alarm_added marks the copy stale and, while the tab is visible, schedules one delayed
 * refresh; showing the tab refreshes at once. Level check boxes set the model's level filter.
 * Ticked rows are removed from the listener and the view after the confirm dialog is accepted. The
 * sound button toggles the listener and stores the choice in the system configuration.
 */
#include "alarmrecord/alarm_record_latest.h"

#include <QEvent>
#include <QHeaderView>
#include <QPushButton>
#include <QTimer>

#include "alarmrecord/alarm_delegate.h"
#include "alarmrecord/alarm_level_check.h"
#include "alarmrecord/alarm_record_confirm_dlg.h"
#include "alarmrecord/alarm_record_link_action.h"
#include "alarmrecord/alarm_record_model_ex.h"
#include "alarmrecord/alarm_record_view_ex.h"
#include "common/sys_config_access.h"
#include "kit/custom_check.h"
#include "kit/login_session.h"
#include "kit/pop_info.h"
#include "service_manager.h"
#include "ui_alarm_record_latest.h"

namespace {

// The acknowledge permission, checked on a double click and by Reset to enable the confirm button.
const int kAckPermission = 31;

QString SoundSheet(bool on)
{
    const QString state = on ? QStringLiteral("on") : QStringLiteral("off");
    // Builds the normal rule and the hover rule for the on or off image. The run of spaces between
    // them is only whitespace in the style sheet.
    return QStringLiteral("QPushButton{background-image: url(:/pic/video/sound_%1_normal.png);border:0px;}")
               .arg(state)
        + QString(37, QLatin1Char(' '))
        + QStringLiteral("QPushButton:hover{background-image: url(:/pic/video/sound_%1_active.png);}").arg(state);
}

} // namespace

AlarmRecordLatest::AlarmRecordLatest(QWidget* parent)
    : AlarmRecordLatest(nullptr, parent)
{
}

AlarmRecordLatest::AlarmRecordLatest(LatestAlarmListener* listener, QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::AlarmRecordLatest)
    , m_pListener(listener ? listener : new LatestAlarmListener(this))
    , m_bOwnListener(!listener)
{
    ui->setupUi(this);
    // The style sheet's name.
    ui->latestConfirmBTN->setObjectName(QStringLiteral("btnPublic"));
    m_side.Bind(ui->frmDivider, ui->btnDivider, ui->frmLink, ui->oLinkAction);
    AlarmRecordViewEx* view = ui->latestTableView;

    // The model and the delegate keep pointers into m_shown. Refreshing therefore assigns into
    // m_shown and never swaps in another object.
    m_pModel = new ALarmRecordModelEx(view, &m_shown);
    // Newest alarms come first.
    m_pModel->sort(ALarmRecordModelEx::COL_TIME, Qt::DescendingOrder);
    view->setModel(m_pModel);
    m_pDelegate = new AlarmDelegate(view);
    m_pDelegate->SetView(view);
    m_pDelegate->SetAlarmList(&m_shown.Alarms());
    view->setItemDelegate(m_pDelegate);
    view->setColumnWidth(0, 20);
    view->setColumnWidth(1, 150);
    view->setColumnWidth(2, 200);
    view->setColumnWidth(3, 200);
    view->setColumnWidth(4, 150);
    view->setColumnWidth(5, 150);
    view->setColumnHidden(ALarmRecordModelEx::COL_REMARKS, true);
    // These sections stretch to share spare width; the others keep the widths set above.
    for (int section : { 1, 3, 4, 6 })
        view->horizontalHeader()->setSectionResizeMode(section, QHeaderView::Stretch);
    view->verticalHeader()->setDefaultSectionSize(36);

    m_pTimer = new QTimer(this);
    m_pTimer->setSingleShot(true);
    connect(m_pTimer, &QTimer::timeout, this, &AlarmRecordLatest::OnRefreshAllDelay);

    m_pSelectAll = new CustomCheck(this);
    m_pSelectAll->setText(tr("Select All"));
    ui->oAlarmLevelLayout->addWidget(m_pSelectAll);
    connect(m_pSelectAll, qOverload<>(&CustomCheck::clicked), this, &AlarmRecordLatest::OnSelectLevelAll);
    // Five level checks are created, for levels 0 to 4. Ticking Select All and calling
    // OnSelectLevelAll then starts with every level in the filter.
    for (int level = 0; level < 5; ++level) {
        auto* check = new AlarmLevelCheck(level, this);
        ui->oAlarmLevelLayout->addWidget(check);
        m_levelChecks.append(check);
        connect(check, &AlarmLevelCheck::clicked, this, &AlarmRecordLatest::OnSelectLevel);
    }
    m_pSelectAll->setChecked(true);
    OnSelectLevelAll();

    connect(ui->btnAlarmSound, &QPushButton::clicked, this, &AlarmRecordLatest::OnClickAlarmSound);
    connect(m_pListener, &LatestAlarmListener::sound_changed, this, &AlarmRecordLatest::UpdateAlarmSound);
    connect(view, &AlarmRecordViewEx::openPreviewSig, m_pModel, &ALarmRecordModelEx::openPreviewSlot);
    connect(view, &AlarmRecordViewEx::getAlarmInfoSignal, m_pModel, &ALarmRecordModelEx::getAlarmInfoSlot);
    connect(view, &AlarmRecordViewEx::hideViewSig, m_pModel, &ALarmRecordModelEx::hideViewSlot);
    connect(ui->latestConfirmBTN, &QPushButton::clicked, this, &AlarmRecordLatest::latestConfirmBtn_slot);
    connect(view->horizontalHeader(), &QHeaderView::sectionPressed, this,
        &AlarmRecordLatest::onLateViewHeaderClicked);
    connect(view, &QAbstractItemView::doubleClicked, this, &AlarmRecordLatest::doubleClickedLatest_slot);
    connect(view, &QAbstractItemView::entered, this, &AlarmRecordLatest::mouseEnterLatestTableView);
    connect(m_pListener, &LatestAlarmListener::alarm_dropped, this, &AlarmRecordLatest::OnAlarmDropped);
    connect(m_pListener, &LatestAlarmListener::alarm_added, this, &AlarmRecordLatest::OnAlarmAdded);
    connect(m_pModel, &ALarmRecordModelEx::openPictureSignal, m_side.action, &AlarmRecordLinkAction::openPictureSignal);
    connect(m_side.action, &AlarmRecordLinkAction::openPictureResultSignal, m_pModel,
        &ALarmRecordModelEx::openPictureResultSlot);
    connect(this, &AlarmRecordLatest::ResetCtrlSignal, m_side.action, &AlarmRecordLinkAction::ResetCtrlSignal);
    // The filter keeps the level spacer visible only while the link pane is visible.
    ui->oLinkAction->installEventFilter(this);
    ui->oAlarmLevelSpacer->hide();

    // Alarms gathered before the tab existed are shown when it first shows.
    m_bShownStale = GetFullList().Size() > 0;
    // The sound button starts with the look of the listener's current state.
    UpdateAlarmSound();
}

AlarmRecordLatest::~AlarmRecordLatest()
{
    // An own listener stops listening before the tab's parts go.
    if (m_bOwnListener)
        delete m_pListener;
    // The model is detached from the view before it is deleted, so the view never holds a deleted
    // model.
    ui->latestTableView->setModel(nullptr);
    delete m_pModel;
    delete ui;
}

AlarmRecordViewEx* AlarmRecordLatest::GetView() const
{
    return ui->latestTableView;
}

bool AlarmRecordLatest::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->oLinkAction) {
        if (event->type() == QEvent::Show)
            ui->oAlarmLevelSpacer->show();
        else if (event->type() == QEvent::Hide)
            ui->oAlarmLevelSpacer->hide();
    }
    // The base result is returned, so the watched pane still receives its show and hide events.
    return QWidget::eventFilter(watched, event);
}

void AlarmRecordLatest::OnAlarmDropped(qint64 alarmId)
{
    // A tick of an alarm that leaves the list goes with it: it must not be
    // acknowledged unseen with the next ones.
    m_pModel->listChecked.removeAll(alarmId);
}

// Coalesces bursts of alarms. The first alarm while the tab is visible starts the single-shot
// timer, and later ones only mark the copy stale until it fires. While hidden, only the flag is
// set, and showEvent picks it up.
void AlarmRecordLatest::OnAlarmAdded()
{
    m_bShownStale = true;
    if (isVisible() && !m_bRefreshPending) {
        m_bRefreshPending = true;
        m_pTimer->start(kRefreshDelayMs);
    }
}

// The full list is copied only when stale. A timer tick or a show with no new alarms just
// refreshes the model over the same copy.
void AlarmRecordLatest::OnRefreshAllDelay()
{
    m_bRefreshPending = false;
    if (m_bShownStale) {
        m_shown = GetFullList();
        m_bShownStale = false;
    }
    ++m_nRefreshCount;
    m_pModel->Refresh();
}

void AlarmRecordLatest::showEvent(QShowEvent* event)
{
    // Every show refreshes at once, so alarms that arrived while the tab was hidden appear without
    // waiting for the timer.
    OnRefreshAllDelay();
    QWidget::showEvent(event);
}

void AlarmRecordLatest::OnSelectLevelAll()
{
    for (AlarmLevelCheck* check : m_levelChecks)
        check->setChecked(m_pSelectAll->isChecked());
    OnSelectLevel();
}

void AlarmRecordLatest::OnSelectLevel()
{
    // Rebuilds the filter from the checks. With levels 0, 2 and 4 ticked the filter is [0, 2, 4],
    // and Select All is cleared because 3 is not 5. Select All is ticked only when all five levels
    // are.
    QList<int> levels;
    for (AlarmLevelCheck* check : m_levelChecks) {
        if (check->isChecked())
            levels.append(check->GetLevel());
    }
    m_pModel->listLevel = levels;
    m_pSelectAll->setChecked(levels.size() == m_levelChecks.size());
    m_pModel->Refresh();
}

void AlarmRecordLatest::on_btnDivider_clicked()
{
    m_side.Toggle();
}

void AlarmRecordLatest::OnClickAlarmSound()
{
    // The listener is switched before the configuration is read. A failed read or write still
    // changes the sound for this session, but not the stored setting.
    const bool on = !m_pListener->IsSoundOn();
    m_pListener->SetSoundOn(on);
    CAlarmParam param;
    // A nonzero return means failure. It is logged with its code, and the stored parameter is left
    // unchanged.
    if (const int rc = SysConfigAccess::Get(param)) {
        ORVANE_LOG(3, "GetSysConfig(200) failed: %d", rc);
        return;
    }
    param.enableSound = on ? 1 : 0;
    if (const int rc = SysConfigAccess::Set(param))
        ORVANE_LOG(3, "SetSysConfig(200) failed: %d", rc);
}

void AlarmRecordLatest::UpdateAlarmSound()
{
    ui->btnAlarmSound->setStyleSheet(SoundSheet(m_pListener->IsSoundOn()));
}

// Returns true only when the dialog is accepted; callers remove alarms only in that case.
bool AlarmRecordLatest::Acknowledge(const std::list<long long>& ids)
{
    AlarmRecordConfirmDlg dlg;
    dlg.SetAlarmIds(ids);
    return dlg.exec() == QDialog::Accepted;
}

void AlarmRecordLatest::latestConfirmBtn_slot()
{
    // With nothing ticked, the user gets a message and no dialog opens.
    if (m_pModel->listChecked.isEmpty()) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_INFO, tr("Please select at least one record.")));
        return;
    }
    // The ticked ids are handed to the dialog as the std::list it takes.
    const std::list<long long> ids(m_pModel->listChecked.begin(), m_pModel->listChecked.end());
    if (Acknowledge(ids))
        removeData_slot();
}

void AlarmRecordLatest::doubleClickedLatest_slot(const QModelIndex& index)
{
    if (!index.isValid() || index.row() >= m_shown.Size())
        return;
    // The permission is checked here because a double click bypasses the confirm button, whose
    // enabled state Reset ties to the same permission.
    if (!LoginSession::HasPermission(kAckPermission)) {
        PopInfo::GetInstance()->ShowMsg(
            PopMsg(PopMsg::TYPE_INFO, tr("You do not have permission for this operation.")));
        return;
    }
    const long long id = m_shown.At(index.row()).alarmId;
    if (!Acknowledge({ id }))
        return;
    // Only the acknowledged alarm leaves; other ticks stay for the operator.
    RemoveAlarms({ id });
}

void AlarmRecordLatest::removeData_slot()
{
    const QList<qint64> ticked = m_pModel->listChecked; // a copy: the removal changes the ticks
    RemoveAlarms(ticked);
}

// Removes the ids from the ticks and the listener, then recopies the full list at once instead of
// waiting for the timer. The removed rows vanish right away, and the copy is no longer stale.
void AlarmRecordLatest::RemoveAlarms(const QList<qint64>& ids)
{
    // removeOne drops one entry per id, so a tick listed twice would keep its second entry.
    for (qint64 id : ids)
        m_pModel->listChecked.removeOne(id);
    m_pListener->Remove(ids);
    m_shown = GetFullList();
    m_bShownStale = false;
    m_pModel->Refresh();
}

void AlarmRecordLatest::onLateViewHeaderClicked(int column)
{
    // The pressed section is remembered. A press on the check column's header calls CheckAll on
    // the model.
    m_nLastSection = column;
    if (column == ALarmRecordModelEx::COL_CHECK)
        m_pModel->CheckAll();
}

void AlarmRecordLatest::mouseEnterLatestTableView(const QModelIndex& index)
{
    m_pModel->SetHoverRow(index.row());
}

// Only an owned listener is reset; a listener passed in is left alone. The copy is emptied and
// marked stale if the listener still holds alarms. Any pending delayed refresh is cancelled, ticks
// are cleared and all levels are selected. The confirm button follows the new login's acknowledge
// permission.
void AlarmRecordLatest::Reset()
{
    if (m_bOwnListener)
        m_pListener->Reset();
    m_shown.Clear();
    m_bShownStale = GetFullList().Size() > 0;
    m_bRefreshPending = false;
    m_pTimer->stop();
    m_pModel->listChecked.clear();
    m_pSelectAll->setChecked(true);
    OnSelectLevelAll();
    ui->latestConfirmBTN->setEnabled(LoginSession::HasPermission(kAckPermission));
    m_pModel->Refresh();
    // Passes the reset on to the link pane's action.
    emit ResetCtrlSignal();
}

#include "moc_alarm_record_latest.cpp"
