#pragma once
// The "Scene" panel of the wall page: the current wall's stored scenes with
// a keyword box, a start button on each, and Add, Edit and Delete. It only
// asks; the page carries the requests out. It reloads when the service
// reports a change of its wall's scene list.

#include <QModelIndex>
#include <QWidget>

#include <atomic>
#include <list>

#include "service_manager.h"
#include "wall/wall_event_copies.h"

class QPushButton;
class SearchEdit;
class TreeModel;
class TreeViewEx;
namespace Ui {
class WallScenePanel;
}

class WallScenePanel : public QWidget, public IObserver<CEventBean> {
    Q_OBJECT

public:
    // Node type of a scene and the id of its start button.
    static constexpr int kSceneNodeType = 0x40000;
    static constexpr long kStartButton = 0;

    explicit WallScenePanel(QWidget* parent = nullptr);
    ~WallScenePanel() override;

    void OnServiceEvent(CEventBean* event) override;

    // -1: no wall; the buttons are usable exactly when there is one.
    void SetWallId(long long wallId);
    long long GetWallId() const { return m_wallId.load(); }
    void RefreshSceneList();
    // The page holds them off while a sequence runs over the wall.
    void SetButtonsDisabled(bool disabled);
    void UpdateButtons();

    const std::list<CVideoWallSceneInfo>& Scenes() const { return m_scenes; }
    TreeModel* GetTreeModel() const { return m_pModel; }
    TreeViewEx* GetTreeView() const;

signals:
    void switch_scene(COMMON_ID sceneId);
    // The argument is the number of scenes listed, shown or filtered out.
    void add_scene(COMMON_ID sceneCount);
    void edit_scene(COMMON_ID sceneId);
    void del_scene(COMMON_ID sceneId);
    void report_event(CEventBean* event);

public slots:
    void On_pushTreeItemButton(long buttonId, QModelIndex& index);
    void OnMouseOverTreeButton(int buttonId);
    void on_btnAdd_clicked();
    void on_btnEdit_clicked();
    void on_btnDel_clicked();
    void OnEventReport(CEventBean* event);
    void OnFilter(const QString& keyword);

private:
    // The current node's scene id; false (with the hint) when none is current.
    bool CurrentSceneId(COMMON_ID& id) const;

    Ui::WallScenePanel* ui;
    TreeModel* m_pModel = nullptr;
    // Read on the library's thread, written on the UI thread.
    std::atomic<long long> m_wallId { -1 };
    std::list<CVideoWallSceneInfo> m_scenes;
    long long m_listedWall = -1; // the wall m_scenes belongs to
    QString m_filter;
    // Copies on their way to the UI thread; what never arrives goes with the panel.
    WallEventCopies m_copies;
};
