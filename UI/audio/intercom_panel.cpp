/*
 * The two-way audio tree: channels with the two-way audio or talk right; a double-click on an
 * online audio node asks for a talk, and the talking channel gets an overlay badge that follows
 * each voice state.
 */
#include "audio/intercom_panel.h"

#include "kit/tree_item.h"
#include "records_video.h"
#include "service_manager.h"

IntercomPanel::IntercomPanel(QWidget* parent)
    : AudioChannelPanel(CHANNEL_RIGHT_TWO_WAY_AUDIO | CHANNEL_RIGHT_TALK, parent)
{
    SetTreeMode(false, true, false, false);
    AttachVoice();
}

IntercomPanel::~IntercomPanel()
{
    DetachVoice();
}

void IntercomPanel::onTreeItemDoubleClicked(QModelIndex& index)
{
    if (index.row() < 0 || index.column() < 0 || !index.model()) {
        ORVANE_LOG(3, "Invalid index");
        return;
    }
    const auto* item = static_cast<const TreeItem*>(index.internalPointer());
    if (!item) {
        ORVANE_LOG(4, "pItem is null");
        return;
    }
    // Offline nodes are logged and never start a talk.
    if (!item->bean.IsOnline()) {
        ORVANE_LOG(2, "Node [%s] status is offline ", qUtf8Printable(item->bean.name));
        return;
    }
    if (item->bean.nodeType == TREE_NODE_AUDIO || item->bean.nodeType == TREE_NODE_CAM_AUDIO)
        emit play_audio(item->bean.Id64());
}

bool IntercomPanel::IsChannelShown(const CChannelBean& chn, QStringList& overlayIcons)
{
    // The icon list is cleared first so a channel that stopped talking loses its badge; the base
    // class then decides whether the channel shows.
    overlayIcons.clear();
    if (chn.id == m_talkChnId)
        overlayIcons << QStringLiteral(":/pic/status/intercom_sign.png");
    return DevicePanel::IsChannelShown(chn, overlayIcons);
}

void IntercomPanel::ApplyVoiceState(const CVoiceStateInfo& state)
{
    // A state without a running talk clears the badge owner before the tree is asked to redraw.
    m_talkChnId = state.TalkRuns() ? state.lTalkChnId : -1;
    RequestRefresh();
}

#include "moc_intercom_panel.cpp"
