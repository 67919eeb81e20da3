#pragma once
// The channels recently opened in the live pages, under one "History"
// folder: filtered by keyword, opened again by double-click, dragged onto
// panes, cleared at once. The list itself is the service's.

#include <QWidget>

#include <list>

#include "svc_types.h"

class QFrame;
class QPushButton;
class SearchEdit;
class TreeModel;
class TreeViewEx;

class HistoryPanel : public QWidget {
    Q_OBJECT

public:
    explicit HistoryPanel(QWidget* parent = nullptr);
    ~HistoryPanel() override;

    void RefreshHistory();
    TreeModel* GetTreeModel() const { return m_pModel; }
    TreeViewEx* GetTreeView() const { return m_pTree; }

signals:
    void play_live(CHN_ID chn);

public slots:
    void AddHistoryItems(std::list<CHN_ID>& channels);
    void DelAllRecords();
    void OnFilter(const QString& text);
    void OnTreeItemDoubleClicked(QModelIndex& index);

protected:
    void showEvent(QShowEvent* event) override;

private:
    SearchEdit* m_pSearch;
    TreeViewEx* m_pTree;
    QPushButton* m_pDelAll;
    TreeModel* m_pModel;
};
