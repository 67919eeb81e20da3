#pragma once
// The tree of enabled sequence resources beside the video panes: add, edit
// and delete, a keyword box, drags onto panes, and marks on the resources
// bound to the panes of the edited view. It follows the service's sequence
// events.

#include <QList>
#include <QModelIndex>
#include <QWidget>

#include "service_manager.h"

class QFrame;
class QPushButton;
class SearchEdit;
class TreeModel;
class TreeViewEx;

class PatrolPanel : public QWidget, public IObserver<CEventBean> {
    Q_OBJECT

public:
    static constexpr int kReloadDelayMs = 500;

    explicit PatrolPanel(QWidget* parent = nullptr);
    ~PatrolPanel() override;

    void OnServiceEvent(CEventBean* event) override;

    void SetBtnFrameVisible(bool visible);
    void ShowPlayOnScreenBtn();
    // The current sequence resource; false (with the tip, a hint) when none.
    bool GetSelPatrol(COMMON_ID& id, bool showTip);
    void SetSelPatrol(COMMON_ID id);
    void AddBindPatrol(COMMON_ID id) { m_bound.append(id); }
    void RemoveBindPatrol(COMMON_ID id) { m_bound.removeOne(id); }
    const QList<COMMON_ID>& BoundPatrols() const { return m_bound; }
    void DelayResetModel();

    TreeModel* GetTreeModel() const { return m_pModel; }
    TreeViewEx* GetTreeView() const { return m_pTree; }

signals:
    void play_Patrol(COMMON_ID id);
    void delete_Patrol(COMMON_ID id);
    void report_event();
    void PatrolToSel();
    void PatrolToAll();

public slots:
    void on_Filter(const QString& keyword);
    void OnAdd();
    void OnEdit();
    void OnDelete();
    void ResetModel();
    void OnDoubleClickItem(QModelIndex& index);
    void OnSetSelectPatrol(COMMON_ID id);

private:
    QFrame* m_pBar = nullptr;
    QPushButton* m_pBtnToSel = nullptr;
    QPushButton* m_pBtnToAll = nullptr;
    SearchEdit* m_pSearch = nullptr;
    TreeViewEx* m_pTree = nullptr;
    TreeModel* m_pModel = nullptr;
    QList<COMMON_ID> m_bound;
    QString m_filter;
};
