#pragma once
// A combo box whose pop-up lists "Select All" and the five alarm levels as
// check boxes; its text lists the chosen levels ("1; 2; ").

#include <QComboBox>
#include <QList>

class AlarmLevelCheck;
class CustomCheck;
class QListWidget;

class AlarmLevelComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit AlarmLevelComboBox(QWidget* parent = nullptr);

    // The checked levels, 0 to 4, in row order.
    void GetCheckedLevels(QList<int>& levels) const;
    CustomCheck* GetSelectAll() const { return m_pSelectAll; }
    AlarmLevelCheck* GetLevelCheck(int level) const { return m_levels.value(level); }

public slots:
    void OncheckAll(bool checkAll);
    void OnCheckStateChanged();

private:
    void UpdateText();

    QListWidget* m_pList;
    CustomCheck* m_pSelectAll;
    QList<AlarmLevelCheck*> m_levels;
};
