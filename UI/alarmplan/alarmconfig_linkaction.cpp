/*
 * Holds the plan's rules, one per alarm source, in m_rules, and shows one source's actions at a
 * time in the four tabs. SetRules and SyncSources fill the rule list and the source list. Picking
 * a source saves the tabs into the previous source's rule through SaveActions and loads the new
 * source's rule through LoadActions. GetRules saves the tabs before copying, so edits to the
 * current source are not lost. The tabs ask for counts over the other sources through
 * direct-connected signals, which CountOthers answers.
 */
#include "alarmplan/alarmconfig_linkaction.h"

#include "alarmplan/alarmconfig_linklive.h"
#include "alarmplan/alarmconfig_linkpreset.h"
#include "alarmplan/alarmconfig_linkswitch.h"
#include "alarmplan/alarmconfig_linkwall.h"
#include "alarmplan/alarmconfig_srclist.h"
#include "ui_alarmconfig_linkaction.h"

AlarmConfigLinkAction::AlarmConfigLinkAction(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::AlarmConfigLinkAction)
{
    ui->setupUi(this);
    ui->frame_2->setObjectName(QStringLiteral("TableViewframe"));
    ui->btnTitle->setObjectName(QStringLiteral("PanelCtrl"));
    // Not checkable here: the sources are chosen on the source step, and this list only picks
    // which rule the tabs show.
    ui->oSrcList->SetCheckable(false);
    ui->tabWidget->setCurrentIndex(0);

    connect(ui->oSrcList, &AlarmConfigSrcList::click_alarm_src, this, &AlarmConfigLinkAction::OnSelAlarmSrc,
        Qt::DirectConnection);
    // The tabs read the answer right after emitting: direct connections only.
    connect(ui->oLinkLive, &AlarmConfigLinkLive::link_live_changed, this,
        &AlarmConfigLinkAction::OnLinkLiveActionChanged, Qt::DirectConnection);
    connect(ui->oLinkPreset, &AlarmConfigLinkPreset::link_preset_changed, this,
        &AlarmConfigLinkAction::OnLinkPresetActionChanged, Qt::DirectConnection);
    connect(ui->oLinkSwitch, &AlarmConfigLinkSwitch::link_switch_changed, this,
        &AlarmConfigLinkAction::OnLinkSwitchActionChanged, Qt::DirectConnection);
    connect(ui->oLinkWall, &AlarmConfigLinkWall::link_wall_changed, this,
        &AlarmConfigLinkAction::OnLinkWallActionChanged, Qt::DirectConnection);
}

AlarmConfigLinkAction::~AlarmConfigLinkAction()
{
    delete ui;
}

// Linear search by source equality. The returned pointer points into m_rules and stays valid,
// since std::list elements do not move, until SyncSources removes that rule.
CAlarmLinkRule* AlarmConfigLinkAction::FindRule(const CAlarmSrcBean& src)
{
    for (CAlarmLinkRule& rule : m_rules) {
        if (rule.source == src)
            return &rule;
    }
    return nullptr;
}

void AlarmConfigLinkAction::ShowSources(QList<CAlarmSrcBean> sources)
{
    // The read-only list selects its first row and reports it to OnSelAlarmSrc.
    ui->oSrcList->SetSrcList(sources);
}

void AlarmConfigLinkAction::SetRules(const std::list<CAlarmLinkRule>& rules)
{
    // Skips the assignment when the caller passes this step's own list.
    if (&rules != &m_rules)
        m_rules = rules;
    QList<CAlarmSrcBean> sources;
    for (const CAlarmLinkRule& rule : m_rules)
        sources.append(rule.source);
    ShowSources(sources);
}

void AlarmConfigLinkAction::SyncSources(const QList<CAlarmSrcBean>& sources)
{
    for (const CAlarmSrcBean& src : sources) {
        // Example: rules for A and B with sources B and C. C is appended, giving A, B, C; then A
        // is removed, leaving B, C with B's id and actions intact.
        if (!FindRule(src)) {
            CAlarmLinkRule rule;
            rule.ruleId = -1;
            rule.source = src;
            m_rules.push_back(rule);
        }
    }
    // Runs after the append, so the rules just added survive because their sources are in the
    // list.
    m_rules.remove_if([&sources](const CAlarmLinkRule& rule) { return !sources.contains(rule.source); });
    ShowSources(sources);
}

void AlarmConfigLinkAction::GetRules(std::list<CAlarmLinkRule>& target)
{
    // Saves the tabs into the current rule first. If m_curSrc matches no rule, for instance before
    // any selection, nothing is saved.
    if (CAlarmLinkRule* rule = FindRule(m_curSrc))
        SaveActions(rule->actions);
    if (&target != &m_rules)
        target = m_rules;
}

void AlarmConfigLinkAction::SaveActions(CAlarmPlanActCfg& actions)
{
    ui->oLinkLive->GetActions(actions.lives);
    ui->oLinkPreset->GetActions(actions.presets);
    ui->oLinkSwitch->GetActions(actions.switches);
    ui->oLinkWall->GetActions(actions);
}

void AlarmConfigLinkAction::LoadActions(const CAlarmPlanActCfg& actions)
{
    ui->oLinkLive->SetActions(actions.lives);
    ui->oLinkPreset->SetActions(actions.presets);
    ui->oLinkSwitch->SetActions(actions.switches);
    ui->oLinkWall->SetActions(actions);
}

// Types 0, 1 and 2 have names. Any other value gives an empty string.
QString AlarmConfigLinkAction::GetActionTypeName(int type)
{
    switch (type) {
    case 0:
        return tr("Live View");
    case 1:
        return tr("Goto Preset");
    case 2:
        return tr("Alarm Output");
    default:
        return QString();
    }
}

void AlarmConfigLinkAction::OnSelAlarmSrc(CAlarmSrcBean& oAlarmSrc)
{
    // Picking the shown source again returns early, so the stored rule does not overwrite the
    // edits in the tabs.
    if (oAlarmSrc == m_curSrc)
        return;
    // Must happen before m_curSrc changes: FindRule(m_curSrc) still has to name the old source, or
    // its edits would land in the new source's rule.
    if (CAlarmLinkRule* rule = FindRule(m_curSrc))
        SaveActions(rule->actions);
    if (const CAlarmLinkRule* rule = FindRule(oAlarmSrc))
        LoadActions(rule->actions);
    m_curSrc = oAlarmSrc;
}

template <typename Count>
qint32 AlarmConfigLinkAction::CountOthers(Count count) const
{
    // Example: rule A holds 2 live actions and rule B holds 3, with A current. The live count is
    // 3, because the current source is excluded.
    qint32 total = 0;
    for (const CAlarmLinkRule& rule : m_rules) {
        if (rule.source != m_curSrc)
            total += static_cast<qint32>(count(rule.actions));
    }
    return total;
}

// Runs inside the live tab's emit of link_live_changed. The value written here is what the tab's
// QueryOtherCount returns.
void AlarmConfigLinkAction::OnLinkLiveActionChanged(qint32& lOtherActionCount)
{
    lOtherActionCount = CountOthers([](const CAlarmPlanActCfg& a) { return a.lives.size(); });
}

void AlarmConfigLinkAction::OnLinkPresetActionChanged(qint32& lOtherActionCount)
{
    lOtherActionCount = CountOthers([](const CAlarmPlanActCfg& a) { return a.presets.size(); });
}

void AlarmConfigLinkAction::OnLinkSwitchActionChanged(qint32& lOtherActionCount)
{
    lOtherActionCount = CountOthers([](const CAlarmPlanActCfg& a) { return a.switches.size(); });
}

void AlarmConfigLinkAction::OnLinkWallActionChanged(qint32& lOtherActionCount)
{
    lOtherActionCount = CountOthers([](const CAlarmPlanActCfg& a) { return a.walls.size(); });
}

#include "moc_alarmconfig_linkaction.cpp"
