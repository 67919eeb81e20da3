#pragma once
// "Map Resources": every map as a tree (root maps on top; under each map its
// hot spots, then its hot zones with their own content). A press on a map
// opens it; in review mode the elements of the map on the canvas carry a
// Locate button; in edit mode the title bar edits or deletes the current node.

#include <QModelIndex>
#include <QWidget>

#include <list>
#include <map>
#include <string>

#include "records_device.h"
#include "records_emap.h"

class TreeItem;
class TreeModel;
class TreeViewEx;

namespace Ui {
class MapRelation;
}

class MapRelation : public QWidget {
    Q_OBJECT

public:
    explicit MapRelation(QWidget* parent = nullptr);
    ~MapRelation() override;

    void SetReviewMode(bool review);
    // One rebuild 500 ms after the first of a burst of requests.
    void RequestInitModel();
    TreeModel* Model() const { return model; }
    TreeViewEx* View() const;
    bool IsReview() const { return reviewMode; }
    int RebuildCount() const { return rebuilds; }

signals:
    void sel_map(COMMON_ID id);
    void find_point(COMMON_ID id);

public slots:
    void OnSetCurrentMap(CEmapBean& map);
    void InitModel();

private slots:
    void on_pushTreeItemButton(long n, QModelIndex& index);
    void on_btnEdit_clicked();
    void on_btnDel_clicked();
    void OnMouseOverTreeButton(int buttonId);

private:
    // A channel read once per rebuild.
    struct ChannelRead {
        int result = 0;
        CChannelBean chn;
        bool keyed = false; // found through a cloud device's register code
    };
    TreeItem* AddMapSubtree(const CEmapPointBean& record, TreeItem* parent);
    void AddHotSpotNodes(const std::list<CEmapPointBean>& points, int chnType, TreeItem* parent);
    TreeItem* AddPointNode(const CEmapPointBean& record, TreeItem* parent);
    // The hot spot's channel (nothing for one of a gone or foreign cloud device).
    const ChannelRead* ReadChannel(const CEmapPointBean& record);

    Ui::MapRelation* ui;
    TreeModel* model;
    bool reviewMode = false;
    CEmapBean currentMap;
    bool rebuildPending = false;
    std::string currentCloudUser;
    std::map<long long, ChannelRead> channelReads; // by element id, for one rebuild
    int rebuilds = 0;
};
