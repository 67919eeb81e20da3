#pragma once
// The alarm source step of the plan wizard: an alarm-type tree (groups with
// their types or sub-types), the device tree filtered for the picked type,
// an add button and the list of chosen sources (at most 128).

#include <QList>
#include <QModelIndex>
#include <QWidget>

#include <list>

#include "records_alarmplan.h"

class TreeItem;
class TreeModel;
class AlarmSrcPanel;
class AlarmConfigSrcList;

namespace Ui {
class AlarmConfigSource;
}

class AlarmConfigSource : public QWidget {
    Q_OBJECT

public:
    // No group picked.
    static constexpr int kNoGroup = 5009;
    // Node buttons: add a sub-type (group node), remove one (sub-type node).
    enum { BtnAddSubType = 100, BtnDelSubType = 101 };

    explicit AlarmConfigSource(QWidget* parent = nullptr);
    ~AlarmConfigSource() override;

    // Lists the rules' sources in order, then builds the type tree.
    void InitSrcList(std::list<CAlarmLinkRule>& rules);
    void GetSrcList(QList<CAlarmSrcBean>& sources) const;

    int GetCurrentGroup() const { return m_nCurGroup; }
    int GetCurrentType() const { return m_nCurType; }
    AlarmSrcPanel* GetSrcPanel() const;
    AlarmConfigSrcList* GetSrcListWidget() const;
    TreeModel* GetTypeModel() const { return m_pTypeModel; }

public slots:
    void InitAlarmType();

private slots:
    void OnClickAlarmTypeTree(long buttonId, QModelIndex& index);
    void on_btnAdd_clicked();
    void SelchlChanged();
    void OnMouseOverTreeButton(int buttonId);

private:
    TreeItem* AddGroupNode(int group);
    void AddTypeNode(int group, long long value, TreeItem* parentItem);
    // Device-level groups pick devices, every other one channels.
    bool PicksDevices() const;
    // The ticked ids the current group records; with showTip an empty
    // result is explained.
    bool GetCheckedIds(QList<long long>& ids, bool showTip) const;
    // Runs the sub-type dialog of a group; true when it stored a new choice.
    bool RunSubTypeDialog(int group);

    Ui::AlarmConfigSource* ui;
    int m_nCurGroup = kNoGroup;
    int m_nCurType = -1;
    TreeModel* m_pTypeModel = nullptr;
};
