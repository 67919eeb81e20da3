#pragma once
// The live pages' channel tree: organisations, camera groups, devices and
// their video channels. A double-click or drag opens cameras in the panes,
// the context menu picks a stream or renames a camera or a camera group,
// the star marks favourites and a sign marks channels playing in any live
// pane. The face, vehicle and people-counting trees derive from it.

#include <QVariant>

#include <list>

#include "kit/logic_device_panel.h"

class QAction;
class QMenu;

class LiveVideoChnPanel : public LogicDevicePanel {
    Q_OBJECT

public:
    explicit LiveVideoChnPanel(QWidget* parent = nullptr);
    ~LiveVideoChnPanel() override;

    bool IsCollectButtonShown() const { return m_bShowCollect; }

signals:
    // One channel with a stream (255: chosen by the layout).
    void play_stream(CHN_ID chn, int stream);
    void play_group(std::list<CHN_ID>& channels);

public slots:
    void onTreeItemDoubleClicked(QModelIndex& index) override;
    void onTreeItemRightClicked(QVariant id, TREE_NODE_TYPE_E type, QPoint globalPos) override;
    void OnShowColFlag(bool show);
    void OnMain();
    void OnSub();
    void OnThird();
    void OnModifyCamera();
    void OnModifyGroup();

protected:
    void GetDevChannels(DEV_ID devId, std::list<CChannelBean>& channels) override;
    bool IsDeviceShown(const CDeviceBean& dev, bool& force) override;
    bool IsChannelShown(const CChannelBean& chn, QStringList& overlayIcons) override;
    bool GetChannelButtons(
        const CChannelBean& chn, QList<QPair<int, QString>>& buttons, QStringList& hoverIcons) override;
    bool GetDeviceButtons(
        const CDeviceBean& dev, QList<QPair<int, QString>>& buttons, QStringList& hoverIcons) override;
    bool IsShowDeviceNode(bool force, unsigned channelCount, int devType) override;
    bool IsRemoveDeviceNode(int childCount, int devType, const CDeviceBean& dev) override;
    void GetLogicChannels(qlonglong orgId, std::list<CChannelBean>& channels) override;

    // The context menu before it runs; tests read it instead of running it.
    virtual void RunMenu(QMenu& menu, const QPoint& globalPos);

    QAction* m_pMainAction;
    QAction* m_pSubAction;
    QAction* m_pThirdAction;
    QAction* m_pModifyCamera;
    QAction* m_pModifyGroup;
    qint64 m_lMenuTarget = -1;
    bool m_bShowCollect = true;
    bool m_bShowRefresh = true;

private:
    void ShowFailure(int code) const;
};
