/*
 * A combo box whose pop-up is a list widget holding check boxes: row 0 carries "Select All" with
 * item data -1, and rows 1 to 5 carry levels 0 to 4 with the level as item data. The read-only
 * line edit shows the ticked levels. A click on Select All sets every level, a click on a level
 * re-derives Select All, and both then rewrite the text.
 */
#include "alarmrecord/alarm_level_combo_box.h"

#include <QLineEdit>
#include <QListWidget>

#include "alarmrecord/alarm_level_check.h"
#include "kit/custom_check.h"

AlarmLevelComboBox::AlarmLevelComboBox(QWidget* parent)
    : QComboBox(parent)
{
    m_pList = new QListWidget(this);
    // The list widget serves as both model and view, so its item widgets show in the pop-up.
    setModel(m_pList->model());
    setView(m_pList);
    auto* text = new QLineEdit(this);
    text->setReadOnly(true);
    // Read-only: the text only reports the ticks.
    setLineEdit(text);
    m_pSelectAll = new CustomCheck(this);
    m_pSelectAll->setChecked(true);
    m_pSelectAll->setContentsMargins(9, 0, 9, 0);
    m_pSelectAll->setText(tr("Select All"));
    // Select All's clicked(bool) carries its new state to every level.
    connect(m_pSelectAll, qOverload<bool>(&CustomCheck::clicked), this, &AlarmLevelComboBox::OncheckAll);
    auto* allItem = new QListWidgetItem(m_pList);
    allItem->setData(Qt::UserRole, -1);
    m_pList->setItemWidget(allItem, m_pSelectAll);
    for (int level = 0; level < 5; ++level) {
        auto* check = new AlarmLevelCheck(level, this);
        check->setContentsMargins(9, 0, 9, 0);
        check->setChecked(true);
        connect(check, &AlarmLevelCheck::clicked, this, &AlarmLevelComboBox::OnCheckStateChanged);
        auto* item = new QListWidgetItem(m_pList);
        item->setData(Qt::UserRole, level);
        m_pList->setItemWidget(item, check);
        m_levels.append(check);
    }
    UpdateText();
}

void AlarmLevelComboBox::OncheckAll(bool checkAll)
{
    for (AlarmLevelCheck* check : m_levels)
        check->setChecked(checkAll);
    UpdateText();
}

void AlarmLevelComboBox::OnCheckStateChanged()
{
    bool all = true;
    for (AlarmLevelCheck* check : m_levels)
        all = all && check->isChecked();
    // Select All stays ticked only while all five levels are.
    m_pSelectAll->setChecked(all);
    UpdateText();
}

void AlarmLevelComboBox::GetCheckedLevels(QList<int>& levels) const
{
    levels.clear();
    for (AlarmLevelCheck* check : m_levels) {
        if (check->isChecked())
            levels.append(check->GetLevel());
    }
}

void AlarmLevelComboBox::UpdateText()
{
    QString text;
    // Shown one-based: with levels 0 and 2 ticked the text is "1; 3; ".
    for (AlarmLevelCheck* check : m_levels) {
        if (check->isChecked())
            text += QString::number(check->GetLevel() + 1) + QStringLiteral("; ");
    }
    lineEdit()->setText(text);
}

#include "moc_alarm_level_combo_box.cpp"
