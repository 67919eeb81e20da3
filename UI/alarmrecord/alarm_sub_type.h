#pragma once
// "Alarm Sub Type": picks up to 16 alarm sub-types for the history's
// condition. A checkable tree of the sub-types not chosen (alarm control
// panel and door access control) on the left, the chosen ones on the right.

#include <QList>
#include <QString>

#include "kit/dialog_ex.h"

class AlarmSubTypeModel;
class TreeModel;
namespace Ui {
class AlarmSubType;
}

class AlarmSubType : public DialogEx {
    Q_OBJECT
public:
    static constexpr int kMaxSubTypes = 16;

    explicit AlarmSubType(QWidget* parent = nullptr);
    ~AlarmSubType() override;

    void SetSelectedSubTypes(const QList<qint64>& ids);
    void GetSelectedSubTypes(QList<qint64>& ids) const;

    TreeModel* GetTreeModel() const { return m_pTreeModel; }
    AlarmSubTypeModel* GetTableModel() const { return m_pTableModel; }

private slots:
    void on_btnAdd_clicked();
    void on_btnDel_clicked();
    void onTableViewHeaderClicked(int column);
    void on_btnOK_clicked();
    void on_btnCancel_clicked();

private:
    // The search boxes' filters, connected by hand: not by-name slots.
    void on_FilterAlarm(const QString& text);
    void on_FilterList(const QString& text);
    void LoadTree();
    void RefreshTree();

    Ui::AlarmSubType* ui;
    QList<qint64> m_chosen;
    QString m_treeFilter;
    TreeModel* m_pTreeModel;
    AlarmSubTypeModel* m_pTableModel;
};
