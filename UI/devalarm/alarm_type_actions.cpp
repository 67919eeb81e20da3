/*
 * Builds one named QAction per type in the given table. All actions belong to a single
 * QActionGroup owned by this object, and two parallel vectors in table order map between actions
 * and types.
 */
#include "devalarm/alarm_type_actions.h"

#include <QAction>
#include <QActionGroup>

#include "alarmrecord/alarm_vocabulary.h"

AlarmTypeActions::AlarmTypeActions(const int* types, int count, QObject* parent)
    : QObject(parent)
    , m_pGroup(new QActionGroup(this))
{
    // A null table or a negative count yields no actions.
    const int n = types ? qMax(count, 0) : 0;
    m_actions.reserve(n);
    m_types.reserve(n);
    for (int i = 0; i < n; ++i) {
        auto* action = new QAction(AlarmVocabulary::GetAlarmTypeName(0, types[i], 0), m_pGroup);
        m_actions.push_back(action);
        m_types.push_back(types[i]);
    }
}

QAction* AlarmTypeActions::ActionOf(int type) const
{
    for (size_t i = 0; i < m_types.size(); ++i) {
        // A linear search, so a type listed twice gives its first action.
        if (m_types[i] == type)
            return m_actions[i];
    }
    return nullptr;
}

int AlarmTypeActions::TypeOf(const QAction* action) const
{
    for (size_t i = 0; i < m_actions.size(); ++i) {
        if (m_actions[i] == action)
            return m_types[i];
    }
    // A null action or one from elsewhere ends up here.
    return kNoType;
}

#include "moc_alarm_type_actions.cpp"
