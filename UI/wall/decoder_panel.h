#pragma once
// The decoding devices that can feed a wall being defined, with their
// decoding channels to drag onto screens: decoders (DC walls) or decoding
// cards (card walls) with a search, or one chosen wall controller (QV walls).
// Bound channels carry a mark; device events rebuild the tree.

#include <QList>
#include <QWidget>

#include <list>
#include <map>

#include "observer.h"
#include "records_device.h"
#include "records_event.h"

class TreeModel;
namespace Ui {
class DecoderPanel;
}

class DecoderPanel : public QWidget, public IObserver<CEventBean> {
    Q_OBJECT

public:
    explicit DecoderPanel(QWidget* parent = nullptr);
    ~DecoderPanel() override;

    void InitPanel(int wallType, bool adding);
    void SetResolution(int fmt);
    void SelectAdu(DEV_ID devId);
    // Decoding channels visible in the tree (after the search), in tree order.
    void GetChannelList(std::list<qlonglong>& ids) const;
    DEV_ID CurrentAdu() const;
    TreeModel* Model() const { return m_pModel; }

    void OnServiceEvent(CEventBean* event) override;

signals:
    void update_signal();
    void adu_changed(DEV_ID devId);
    void get_decchn_status(CHN_ID chnId, qint32& status);

public slots:
    void OnChnStatusChanged();
    void on_Filter(QString str);
    void OnAduChanged(int index);
    void OnUpdate();

private:
    void LoadDevices();
    void LoadAduList(bool adding);
    void ShowAduChannels(DEV_ID devId, bool keepState);
    void ShowDecoderTree(bool keepState);
    void AddDeviceNode(const CDeviceBean& dev, std::list<CChannelBean>* channels, bool filterByFormat);
    QString DeviceIcon(const CDeviceBean& dev) const;

    Ui::DecoderPanel* ui;
    TreeModel* m_pModel = nullptr;
    QString m_strKeyword;
    std::map<long long, CDeviceBean> m_devices;
    int m_nResolution = 27;
    int m_nWallType = 0;
    bool m_bAdding = true;
};
