#pragma once
// The "Trigger Actions" step of the alarm plan wizard: the plan's sources on
// the left, on the right four tabs with what the selected source's alarm
// does. The step edits its own copy of the plan's rules (one per source),
// keeps it in step with the source step's list, and answers the tabs' count
// queries for the plan-wide limits.

#include <QList>
#include <QString>
#include <QWidget>

#include <list>

#include "records_alarmplan.h"

namespace Ui {
class AlarmConfigLinkAction;
}

class AlarmConfigLinkAction : public QWidget {
    Q_OBJECT

public:
    explicit AlarmConfigLinkAction(QWidget* parent = nullptr);
    ~AlarmConfigLinkAction() override;

    // Takes a copy of the plan's rules and shows their sources.
    void SetRules(const std::list<CAlarmLinkRule>& rules);
    // Rules follow the sources: a new source gets an empty rule (id -1) at
    // the end, a source no longer listed loses its rule; kept rules keep
    // their id, actions and order.
    void SyncSources(const QList<CAlarmSrcBean>& sources);
    // Writes the tabs back into the current source's rule, then the rules into target.
    void GetRules(std::list<CAlarmLinkRule>& target);

    void SaveActions(CAlarmPlanActCfg& actions);
    void LoadActions(const CAlarmPlanActCfg& actions);

    static QString GetActionTypeName(int type);

    const CAlarmSrcBean& CurrentSource() const { return m_curSrc; }

public slots:
    void OnSelAlarmSrc(CAlarmSrcBean& oAlarmSrc);
    void OnLinkLiveActionChanged(qint32& lOtherActionCount);
    void OnLinkPresetActionChanged(qint32& lOtherActionCount);
    void OnLinkSwitchActionChanged(qint32& lOtherActionCount);
    void OnLinkWallActionChanged(qint32& lOtherActionCount);

private:
    CAlarmLinkRule* FindRule(const CAlarmSrcBean& src);
    void ShowSources(QList<CAlarmSrcBean> sources);
    // The actions of one kind held by every rule but the current source's.
    template <typename Count>
    qint32 CountOthers(Count count) const;

    Ui::AlarmConfigLinkAction* ui;
    CAlarmSrcBean m_curSrc;
    std::list<CAlarmLinkRule> m_rules;
};
