#pragma once
// The channel tree of the view editor: live-view channels with check boxes
// and drags; channels bound to panes carry a mark, one entry per binding.

#include <QList>

#include "views/patrol_chn_panel.h"

class ViewConfigPanel : public PatrolChnPanel {
    Q_OBJECT

public:
    explicit ViewConfigPanel(QWidget* parent = nullptr);

    void AddBindChannel(CHN_ID id) { m_bound.append(id); }
    // The first equal entry only: a channel bound twice keeps its mark.
    void RemoveBindChannel(CHN_ID id) { m_bound.removeOne(id); }
    const QList<CHN_ID>& BoundChannels() const { return m_bound; }

protected:
    bool IsChannelShown(const CChannelBean& chn, QStringList& overlayIcons) override;

private:
    QList<CHN_ID> m_bound;
};
