#include "live/live_watch_dlg.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/txt_err_code.h"
#include "kit/custom_edit.h"
#include "kit/pop_info.h"
#include "live/watch_cmb.h"
#include "service_manager.h"
#include "svc_codes.h"

namespace {
constexpr int kMinIdle = 10;
constexpr int kMaxIdle = 3600;
constexpr int kModePreset = 0;
constexpr int kModePatrol = 1;
constexpr int kGuardRecorded = 2;
} // namespace

LiveWatchDlg::LiveWatchDlg(CHN_ID chn, QWidget* parent)
    : DialogEx(parent)
    , m_pOn(new QRadioButton(tr("Enable"), this))
    , m_pOff(new QRadioButton(tr("Disable"), this))
    , m_pGroup(new QButtonGroup(this))
    , m_pMode(new QComboBox(this))
    , m_pTargetLabel(new QLabel(tr("Preset"), this))
    , m_pTarget(new WatchCmb(this))
    , m_pTime(new CustomEdit(this))
    , m_lChnId(chn)
{
    setObjectName(QStringLiteral("DialogBK"));
    setWindowTitle(tr("Auto Guard"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    resize(512, 289);
    m_pOn->setObjectName(QStringLiteral("radButOn"));
    m_pOff->setObjectName(QStringLiteral("radButOff"));
    m_pMode->setObjectName(QStringLiteral("cmbMode"));
    m_pTarget->setObjectName(QStringLiteral("cmbPreset"));
    m_pTime->setObjectName(QStringLiteral("oTime"));
    m_pTargetLabel->setObjectName(QStringLiteral("labPreset"));
    for (QWidget* w : std::initializer_list<QWidget*> { m_pOn, m_pOff })
        w->setMinimumWidth(70);
    m_pMode->setMinimumSize(270, 24);
    m_pTarget->setMinimumSize(270, 24);
    m_pTime->setMinimumSize(220, 24);
    auto* ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(QStringLiteral("btnOk"));
    auto* cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName(QStringLiteral("btnCancel"));

    auto* radios = new QHBoxLayout;
    radios->addWidget(m_pOn);
    radios->addWidget(m_pOff);
    radios->addStretch(1);
    auto* timeRow = new QHBoxLayout;
    timeRow->addWidget(m_pTime);
    timeRow->addStretch(1);
    timeRow->addWidget(new QLabel(QStringLiteral("[10-3600]"), this));
    auto* form = new QFormLayout;
    form->setHorizontalSpacing(40);
    form->setVerticalSpacing(10);
    form->setContentsMargins(30, 0, 30, 0);
    form->addRow(new QLabel(tr("Auto Guard"), this), radios);
    form->addRow(new QLabel(tr("Mode"), this), m_pMode);
    form->addRow(m_pTargetLabel, m_pTarget);
    form->addRow(new QLabel(tr("Idle State(s)"), this), timeRow);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(14, 40, 14, 10);
    main->addStretch(1);
    main->addLayout(form);
    main->addStretch(1);
    main->addLayout(buttons);

    QMetaObject::connectSlotsByName(this);
    ok->setObjectName(QStringLiteral("btnWatchOk"));
    cancel->setObjectName(QStringLiteral("btnWatchCancel"));
    m_pGroup->setExclusive(true);
    m_pGroup->addButton(m_pOn);
    m_pGroup->addButton(m_pOff);
    m_pOff->setChecked(true);
    m_pMode->setView(new QListView(m_pMode));
    m_pMode->addItem(tr("Preset"), kModePreset);
    m_pMode->addItem(tr("Patrol"), kModePatrol);
    m_pMode->setEditable(false);
    m_pMode->setCurrentIndex(-1);
    m_pTime->SetRange(kMaxIdle, kMinIdle);
    connect(m_pMode, QOverload<int>::of(&QComboBox::activated), this, &LiveWatchDlg::OnGetModeStatus);
    connect(m_pTarget, &WatchCmb::showPresetList, this, &LiveWatchDlg::OnGetPresetList);
    connect(m_pTarget, &WatchCmb::showCruiseList, this, &LiveWatchDlg::OnGetCruiseList);
}

LiveWatchDlg::~LiveWatchDlg() = default;

void LiveWatchDlg::Refuse(const QString& text) const
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_FAILURE, text));
}

void LiveWatchDlg::SetMode(int mode)
{
    m_nMode = mode;
    m_pTarget->m_nMode = mode;
    m_pTargetLabel->setText(mode == kModePatrol ? tr("Patrol") : tr("Preset"));
    m_pMode->setCurrentIndex(m_pMode->findData(mode));
}

void LiveWatchDlg::SelectTarget(int target)
{
    m_pTarget->setCurrentIndex(m_pTarget->findData(target));
}

void LiveWatchDlg::InitWatchInfo()
{
    m_pTarget->clear();
    CWatchBean guard;
    const int rc = CServiceManager::GetInstance()->PtzGetGuard(m_lChnId, guard);
    if (rc != SVC_OK) {
        Refuse(TxtErrCode::GetInstance()->GetErrText(rc));
        return;
    }
    (guard.enable ? m_pOn : m_pOff)->setChecked(true);
    m_pTime->setText(QString::number(guard.idle == 0 ? kMinIdle : guard.idle));
    if (guard.mode != kModePreset && guard.mode != kModePatrol && guard.mode != kGuardRecorded)
        return;
    const int mode = guard.mode == kModePreset ? kModePreset : kModePatrol;
    if (guard.target == 0) {
        m_pMode->setCurrentIndex(m_pMode->findData(mode));
        OnGetModeStatus(m_pMode->currentIndex());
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
    const QVariant keep = m_pTarget->currentData();
    m_pTarget->clear();
    m_presets.clear();
    const int rc = CServiceManager::GetInstance()->PtzGetPresetList(m_lChnId, m_presets);
    if (rc != SVC_OK)
        Refuse(TxtErrCode::GetInstance()->GetErrText(rc));
    for (const CResourceBean& p : m_presets)
        m_pTarget->addItem(QStringLiteral("%1[%2]").arg(p.number).arg(QString::fromStdString(p.name)),
            static_cast<int>(p.number));
    m_pTarget->setCurrentIndex(keep.isValid() ? m_pTarget->findData(keep) : -1);
}

void LiveWatchDlg::OnGetCruiseList()
{
    const QVariant keep = m_pTarget->currentData();
    m_pTarget->clear();
    m_patrols.clear();
    const int rc = CServiceManager::GetInstance()->PtzGetCruiseList(m_lChnId, m_patrols);
    if (rc != SVC_OK)
        Refuse(TxtErrCode::GetInstance()->GetErrText(rc));
    for (const CCruiseBean& r : m_patrols) {
        const QString name = r.number == kRecordedPatrol ? tr("Recorded Patrol") : QString::fromStdString(r.name);
        m_pTarget->addItem(QStringLiteral("%1[%2]").arg(r.number).arg(name), r.number);
    }
    m_pTarget->setCurrentIndex(keep.isValid() ? m_pTarget->findData(keep) : -1);
}

void LiveWatchDlg::OnGetModeStatus(int index)
{
    Q_UNUSED(index);
    const int mode = m_pMode->currentData().isValid() ? m_pMode->currentData().toInt() : -1;
    SetMode(mode);
    m_pTarget->clear();
    if (mode == kModePatrol)
        OnGetCruiseList();
    else if (mode == kModePreset)
        OnGetPresetList();
    m_pTarget->setCurrentIndex(m_pTarget->count() > 0 ? 0 : -1);
}

void LiveWatchDlg::on_btnOk_clicked()
{
    CWatchBean guard;
    guard.enable = m_pOn->isChecked() ? 1 : 0;
    const int mode = m_pMode->currentData().isValid() ? m_pMode->currentData().toInt() : kModePreset;
    if (m_pTarget->currentIndex() == -1) {
        Refuse(mode == kModePatrol ? tr("Please set preset patrol or recorded patrol first.")
                                   : tr("Please set preset(s) first."));
        return;
    }
    if (m_pTime->text().isEmpty()) {
        Refuse(tr("Please enter the idle state time."));
        return;
    }
    const int target = m_pTarget->currentData().toInt();
    if (mode == kModePatrol && target == kRecordedPatrol) {
        guard.mode = kGuardRecorded;
        guard.target = kRecordedPatrol;
    } else {
        guard.mode = mode;
        guard.target = target;
    }
    guard.idle = m_pTime->text().toInt();
    const int rc = CServiceManager::GetInstance()->PtzSetGuard(m_lChnId, guard);
    if (rc != SVC_OK) {
        Refuse(TxtErrCode::GetInstance()->GetErrText(rc));
        return;
    }
    accept();
}

void LiveWatchDlg::on_btnCancel_clicked()
{
    reject();
}
