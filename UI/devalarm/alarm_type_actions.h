#pragma once
// One action per alarm type of a capability table, in table order, named
// after the type, all in one action group: the entries of the alarm type
// menus. Sized by the table, whatever its length.

#include <vector>

#include <QObject>

class QAction;
class QActionGroup;

class AlarmTypeActions : public QObject {
    Q_OBJECT

public:
    // The alarm type that stands for "none".
    static const int kNoType = 1202;

    AlarmTypeActions(const int* types, int count, QObject* parent = nullptr);

    QActionGroup* Group() const { return m_pGroup; }
    int Count() const { return static_cast<int>(m_actions.size()); }
    // The action of a type; null when the table lacks it.
    QAction* ActionOf(int type) const;
    // The type of an action of the group; kNoType for any other.
    int TypeOf(const QAction* action) const;

private:
    QActionGroup* m_pGroup;
    std::vector<QAction*> m_actions;
    std::vector<int> m_types;
};
