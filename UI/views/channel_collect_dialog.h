#pragma once
// "Select Favorites": puts one channel into the favourites folder the
// operator picks (a channel node stands for its folder).

#include "kit/dialog_ex.h"
#include "svc_types.h"

class CollectPanel;

class ChannelCollectDialog : public DialogEx {
    Q_OBJECT

public:
    ChannelCollectDialog(CHN_ID channel, int moduleType, QWidget* parent = nullptr);

    CollectPanel* GetCollectPanel() const { return m_pCollect; }

signals:
    void add_one_chn(CHN_ID id);

public slots:
    void OnCancel();
    void OnAddItem();

private:
    CollectPanel* m_pCollect = nullptr;
    CHN_ID m_channel;
};
