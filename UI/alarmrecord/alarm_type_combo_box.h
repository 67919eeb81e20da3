#pragma once
// A combo box whose pop-up is a tree of alarm groups and their types (item
// data under Qt::UserRole: the group or type id). Filter mode adds "All"
// (1202) and leaves out the types that report the end of an alarm.

#include <QComboBox>

class QTreeWidget;

class AlarmTypeComboBox : public QComboBox {
    Q_OBJECT
public:
    static constexpr int kAllId = 1202;

    explicit AlarmTypeComboBox(QWidget* parent = nullptr);

    void SetFilterMode(bool filterMode);
    bool IsFilterMode() const { return m_bFilterMode; }
    // Rebuilds the tree from the service's types; the first item becomes current.
    void Reload();
    // Makes the item with the id current; false when there is none.
    bool SelectId(qint64 id);
    QTreeWidget* GetTree() const { return m_pTree; }

private:
    QTreeWidget* m_pTree;
    bool m_bFilterMode = false;
};
