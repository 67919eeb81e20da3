#pragma once
// The saved views beside the live (and playback) panes: the default views
// and the operator's views as a tree to play, cycle, add, edit, rename and
// delete. The view on screen is marked. It follows the service's view events.

#include <QList>
#include <QModelIndex>
#include <QWidget>

#include "service_manager.h"

class QAction;
class QFrame;
class SearchEdit;
class TreeItem;
class TreeModel;
class TreeViewEx;

class ViewPanel : public QWidget, public IObserver<CEventBean> {
    Q_OBJECT

public:
    enum { BTN_MENU = 0, BTN_PLAY = 1, BTN_ADD_VIEW = 2, BTN_SEQUENCE = 3 };
    enum { MODE_LIVE = 0, MODE_PLAYBACK = 1 };
    static constexpr qint64 kDefaultFolderId = -1;
    static constexpr qint64 kCustomFolderId = -2;

    explicit ViewPanel(QWidget* parent = nullptr);
    ~ViewPanel() override;

    void OnServiceEvent(CEventBean* event) override;

    void RefreshViewTree();
    void SetBtnFrameVisible(bool visible);
    // The current node's id; -1 without one (the folders give -1 and -2).
    qint64 GetCurViewId() const;
    void ClearFilter();
    const CViewBean& GetCurView() const { return m_curView; }
    TreeModel* GetTreeModel() const { return m_pModel; }
    TreeViewEx* GetTreeView() const { return m_pTree; }

    int m_nMode = MODE_LIVE;

signals:
    void play_view(CViewBean& view);
    void seq_display_default_view(CViewBean& view, int intervalSeconds);
    void seq_display_custom_views(QList<qint64>& ids, int intervalSeconds);
    void delete_view(qint64 id);
    void report_event();
    void selview_changed();

public slots:
    void setCurView(CViewBean view);
    void on_pushTreeItemButton(long buttonId, QModelIndex& index);
    void on_Filter(const QString& keyword);
    void OnEdit();
    void OnDelete();
    void OnPlayView(QModelIndex& index);
    void OnMouseOverTreeButton(int buttonId);
    void on_treeView_clicked(const QModelIndex& index);
    void on_btnAdd_clicked();
    void on_btnEdit_clicked();
    void on_btnDel_clicked();

private:
    void BuildTree(bool live);
    TreeItem* AddViewNode(const CViewBean& view, TreeItem* parent, bool live);
    // The current node when it is a view the operator may change; messages otherwise.
    TreeItem* EditableNode();
    bool AskInterval(int& seconds);

    QFrame* m_pBar = nullptr;
    SearchEdit* m_pSearch = nullptr;
    TreeViewEx* m_pTree = nullptr;
    TreeModel* m_pModel = nullptr;
    QAction* m_pRename = nullptr;
    QAction* m_pDelete = nullptr;
    QString m_keyword;
    CViewBean m_curView;
};
