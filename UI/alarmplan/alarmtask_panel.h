#pragma once
// The tree in which a plan's wall action picks its alarm-to-wall tasks: one
// node per wall with its tasks below, at most one chosen task per wall
// (a radio mark). A wall's add button and a task's edit button open the task
// dialog. The tree follows the task-change event.

#include <QList>
#include <QModelIndex>
#include <QWidget>

#include <atomic>
#include <list>
#include <map>

#include "observer.h"
#include "records_wall.h"
#include "svc_types.h"

class CEventBean;
class TreeItem;
class TreeModel;
class TreeViewEx;
namespace Ui {
class AlarmTaskPanel;
}

class AlarmTaskPanel : public QWidget, public IObserver<CEventBean> {
    Q_OBJECT

public:
    // Node button ids.
    enum { BTN_EDIT_TASK = 0, BTN_ADD_TASK = 1 };

    explicit AlarmTaskPanel(QWidget* parent = nullptr);
    ~AlarmTaskPanel() override;

    // Replaces the choice; the host rebuilds the tree after it. Ids of tasks
    // the service no longer lists are dropped; when the list cannot be read
    // the ids are kept as they came (nothing is lost on read-back) and
    // settled by the next rebuild.
    void SetSelTasks(QList<qint64>& tasks);
    // The chosen task of each wall, by ascending wall id.
    void GetSelTasks(QList<qint64>& tasks) const;
    // Rebuilds the tree; a failed read is shown and keeps the tree.
    void ReloadTree();

    TreeViewEx* GetTreeView() const;
    TreeModel* GetTreeModel() const { return m_pModel; }

    void OnServiceEvent(CEventBean* event) override;

signals:
    void update_signal();
    // Declared for the host's count query; the panel itself never asks.
    void link_wall_changed(qint32& lOtherActionCount);

public slots:
    void on_pushTreeItemButton(long buttonId, QModelIndex& index);
    void OnUpdate();

private:
    void ResolveChoice(const QList<qint64>& ids, const std::list<CVideoWallSceneInfo>& stored);
    TreeItem* AddWallNode(const CVideoWallInfo& wall);
    TreeItem* AddTaskNode(const CVideoWallSceneInfo& task, TreeItem* wallItem);
    // Runs the task dialog; true when a task was stored.
    bool RunTaskDialog(qint64 taskId, qint64 wallId);

    Ui::AlarmTaskPanel* ui;
    TreeModel* m_pModel = nullptr;
    std::map<WALL_ID, COMMON_ID> m_selTasks; // wall -> chosen task
    QList<qint64> m_unresolved; // given while the task list could not be read
    std::atomic<bool> m_updatePending { false }; // a burst of events: one rebuild
};
