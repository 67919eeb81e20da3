/*
 * Fills the live tree through LogicDevicePanel's hooks with video channels the user may watch
 * live. Devices are limited to the encoding, shared cloud and plate camera categories. NVR nodes
 * stay even when empty, and a single-channel device shows its channel without a device node. The
 * playing registry's refresh_playing rebuilds the tree, and IsChannelShown marks each channel the
 * registry reports as playing. A double-click emits play_group or play_stream. A right-click
 * builds a stream and rename menu, and stores its target in m_lMenuTarget for the action slots to
 * read after the user picks an entry.
 */
#include "live/live_video_chn_panel.h"

#include <QAction>
#include <QMenu>

#include "common/txt_err_code.h"
#include "group/group_info.h"
#include "kit/custom_edit.h"
#include "kit/favourite_star.h"
#include "kit/pop_info.h"
#include "kit/treemodel.h"
#include "live/live_form.h"
#include "service_manager.h"
#include "svc_codes.h"
#include "video/playing_channel_registry.h"
#include "views/patrol_list.h"

namespace {

// Built once: a rebuild asks for them for every node.
const QString& PlayingSign()
{
    static const QString path = QStringLiteral(":/pic/status/playing_sign.png");
    return path;
}
const QPair<int, QString>& RefreshButton(bool refreshing)
{
    static const QPair<int, QString> idle(TREE_BTN_REFRESH, QStringLiteral(":/picorvane/button/refresh_dev.png"));
    static const QPair<int, QString> busy(
        TREE_BTN_REFRESHING, QStringLiteral(":/picorvane/button/refresh_dev_wait.png"));
    return refreshing ? busy : idle;
}
constexpr int kLiveFilter = CHANNEL_RIGHT_LIVE; // channels the user may watch
// The refreshState value that selects the busy refresh picture.
constexpr int kRefreshing = 1;
// Caps the menu's stream entries at main, sub and third.
constexpr int kMaxMenuStreams = 3;

// Devices of any other category never appear in this tree, whatever the base class would decide.
bool IsLiveCategory(int category)
{
    return category == DEVICE_KIND_ENCODING || category == DEVICE_KIND_SHARED_CLOUD
        || category == DEVICE_KIND_PLATE_CAMERA;
}

// Only these two device types get a refresh button on their node.
bool HasRefreshButton(int devType)
{
    return devType == DEVICE_TYPE_NVR || devType == DEVICE_TYPE_CLOUD_NVR;
}

// The rename dialog of a camera or a group, with the current name filled in.
bool AskName(QWidget* parent, const QString& title, const QString& current, QString& name)
{
    GroupInfo dlg(parent);
    if (!title.isEmpty())
        dlg.setWindowTitle(title);
    dlg.SetGroupName(current);
    // Cancel returns false and leaves name untouched, so callers change nothing.
    if (dlg.exec() != QDialog::Accepted)
        return false;
    name = dlg.GetGroupName();
    return true;
}

} // namespace

LiveVideoChnPanel::LiveVideoChnPanel(QWidget* parent)
    : LogicDevicePanel(parent)
    , m_pMainAction(new QAction(PatrolList::GetStreamName(STREAM_TYPE_MAIN), this))
    , m_pSubAction(new QAction(PatrolList::GetStreamName(STREAM_TYPE_SUB), this))
    , m_pThirdAction(new QAction(PatrolList::GetStreamName(STREAM_TYPE_THIRD), this))
    , m_pModifyCamera(new QAction(tr("Rename"), this))
    , m_pModifyGroup(new QAction(tr("Rename"), this))
{
    connect(m_pMainAction, &QAction::triggered, this, &LiveVideoChnPanel::OnMain);
    connect(m_pSubAction, &QAction::triggered, this, &LiveVideoChnPanel::OnSub);
    connect(m_pThirdAction, &QAction::triggered, this, &LiveVideoChnPanel::OnThird);
    connect(m_pModifyCamera, &QAction::triggered, this, &LiveVideoChnPanel::OnModifyCamera);
    connect(m_pModifyGroup, &QAction::triggered, this, &LiveVideoChnPanel::OnModifyGroup);
    // The playing marks follow the live panes; the registry merges bursts.
    connect(LiveForm::PlayingRegistry(), &PlayingChannelRegistry::refresh_playing, this,
        [this] { RefreshTree(false); });
    SetTreeMode(false, true, false, true);
}

LiveVideoChnPanel::~LiveVideoChnPanel() = default;

void LiveVideoChnPanel::ShowFailure(int code) const
{
    // Turns a service code into its error text and shows it as a failure popup.
    PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_FAILURE, TxtErrCode::GetInstance()->GetErrText(code)));
}

void LiveVideoChnPanel::GetDevChannels(DEV_ID devId, std::list<CChannelBean>& channels)
{
    // Only video channels with the live right are asked for. A failed query goes to
    // ReportQueryFailure, and the tree is still built from channels as it stands.
    const int rc = CServiceManager::GetInstance()->DevGetChannelList(devId, CHANNEL_TYPE_VIDEO, kLiveFilter, channels);
    if (rc != SVC_OK)
        ReportQueryFailure(rc);
}

void LiveVideoChnPanel::GetLogicChannels(qlonglong orgId, std::list<CChannelBean>& channels)
{
    const int rc
        = CServiceManager::GetInstance()->DevGetLogicChannelList(orgId, CHANNEL_TYPE_VIDEO, kLiveFilter, channels);
    if (rc != SVC_OK)
        ReportQueryFailure(rc);
}

bool LiveVideoChnPanel::IsDeviceShown(const CDeviceBean& dev, bool& force)
{
    // force is set false as well, so a rejected device's node is never forced into the tree.
    if (!IsLiveCategory(dev.category)) {
        force = false;
        return false;
    }
    return LogicDevicePanel::IsDeviceShown(dev, force);
}

bool LiveVideoChnPanel::IsChannelShown(const CChannelBean& chn, QStringList& overlayIcons)
{
    // The list is cleared first so marks from a previous channel never carry over; the playing
    // sign is added before the base class decides.
    overlayIcons.clear();
    if (LiveForm::PlayingRegistry()->IsPlaying(chn.id))
        overlayIcons.append(PlayingSign());
    return LogicDevicePanel::IsChannelShown(chn, overlayIcons);
}

bool LiveVideoChnPanel::GetChannelButtons(
    const CChannelBean& chn, QList<QPair<int, QString>>& buttons, QStringList& hoverIcons)
{
    Q_UNUSED(hoverIcons);
    // With favourites switched off through OnShowColFlag no star is added; favorite == 1 picks the
    // filled star.
    if (!m_bShowCollect)
        return false;
    buttons.append(FavouriteStarButton(chn.favorite == 1));
    return true;
}

bool LiveVideoChnPanel::GetDeviceButtons(
    const CDeviceBean& dev, QList<QPair<int, QString>>& buttons, QStringList& hoverIcons)
{
    Q_UNUSED(hoverIcons);
    // The refresh button appears only on NVR and cloud NVR nodes while m_bShowRefresh holds;
    // refreshState 1 shows the waiting picture.
    if (!m_bShowRefresh || !HasRefreshButton(dev.type))
        return false;
    buttons.append(RefreshButton(dev.refreshState == kRefreshing));
    return true;
}

bool LiveVideoChnPanel::IsShowDeviceNode(bool force, unsigned channelCount, int devType)
{
    // An NVR node always shows, and any other device only when forced or when it has two or more
    // channels: a camera with one channel lists that channel with no device node above it.
    return force || devType == DEVICE_TYPE_NVR || channelCount > 1;
}

bool LiveVideoChnPanel::IsRemoveDeviceNode(int childCount, int devType, const CDeviceBean& dev)
{
    Q_UNUSED(dev);
    // An empty device node is dropped unless it is an NVR, which stays even with no channels.
    return childCount == 0 && devType != DEVICE_TYPE_NVR;
}

void LiveVideoChnPanel::onTreeItemDoubleClicked(QModelIndex& index)
{
    if (!index.isValid()) {
        ORVANE_LOG(3, "Invalid index");
        return;
    }
    TreeItem* item = TreeModel::ItemFromIndex(index);
    if (!item) {
        ORVANE_LOG(4, "pItem is null");
        return;
    }
    // Double-clicking an offline node does nothing.
    if (!item->bean.IsOnline()) {
        ORVANE_LOG(2, "Node [%s] status is offline ", qUtf8Printable(item->bean.name));
        return;
    }
    switch (item->bean.nodeType) {
    case TREE_NODE_ORG:
    case TREE_NODE_FOLDER:
    case TREE_NODE_DEVICE:
    case TREE_NODE_GROUP: {
        // The model of the index: the favourites tree hands its own.
        const auto* model = qobject_cast<const TreeModel*>(index.model());
        if (!model)
            return;
        QList<qint64> ids;
        // Collects the ids of the visible video nodes under the clicked node and plays them as one
        // group.
        model->GetVisibleIds(TREE_NODE_VIDEO, ids, index);
        std::list<CHN_ID> channels(ids.begin(), ids.end());
        emit play_group(channels);
        break;
    }
    case TREE_NODE_VIDEO:
        // A single camera opens with STREAM_TYPE_AUTO, leaving the stream to the pane layout.
        emit play_stream(item->bean.Id64(), STREAM_TYPE_AUTO);
        break;
    default:
        break;
    }
}

void LiveVideoChnPanel::RunMenu(QMenu& menu, const QPoint& globalPos)
{
    menu.exec(globalPos);
}

void LiveVideoChnPanel::onTreeItemRightClicked(QVariant id, TREE_NODE_TYPE_E type, QPoint globalPos)
{
    bool ok = false;
    const qint64 target = id.toLongLong(&ok);
    // An id that does not convert to a number opens no menu.
    if (!ok)
        return;
    QMenu menu(this);
    if (type == TREE_NODE_GROUP) {
        // The root "Group" and the "Default Group" keep their names.
        if (target < 2)
            return;
        menu.addAction(m_pModifyGroup);
    } else if (type == TREE_NODE_VIDEO) {
        CChannelBean chn;
        // A camera menu needs the channel record to read successfully and the channel to be
        // online; otherwise no menu opens.
        if (CServiceManager::GetInstance()->GetChnInfo(target, chn) != SVC_OK || !IsOnlineStatus(chn.status))
            return;
        QAction* streams[kMaxMenuStreams] = { m_pMainAction, m_pSubAction, m_pThirdAction };
        // One entry per stream the camera has, up to three: streamCount 2 gives Main and Sub, 5
        // gives all three, 0 gives only Rename.
        for (int i = 0; i < kMaxMenuStreams && i < chn.streamCount; ++i)
            menu.addAction(streams[i]);
        menu.addAction(m_pModifyCamera);
    } else {
        return;
    }
    // The target is stored only when a menu will really open; the stream and rename slots read it
    // after the user picks an entry.
    m_lMenuTarget = target;
    RunMenu(menu, globalPos);
}

void LiveVideoChnPanel::OnShowColFlag(bool show)
{
    m_bShowCollect = show;
}

void LiveVideoChnPanel::OnMain()
{
    emit play_stream(m_lMenuTarget, STREAM_TYPE_MAIN);
}

void LiveVideoChnPanel::OnSub()
{
    emit play_stream(m_lMenuTarget, STREAM_TYPE_SUB);
}

void LiveVideoChnPanel::OnThird()
{
    emit play_stream(m_lMenuTarget, STREAM_TYPE_THIRD);
}

void LiveVideoChnPanel::OnModifyCamera()
{
    // A camera is a channel: its record comes from the channel, whatever device holds it.
    CChannelBean chn;
    // A failed read shows the error before any dialog opens.
    const int read = CServiceManager::GetInstance()->GetChnInfo(m_lMenuTarget, chn);
    if (read != SVC_OK) {
        ShowFailure(read);
        return;
    }
    QString name;
    if (!AskName(this, tr("Camera Info"), QString::fromStdString(chn.name), name))
        return;
    chn.name = name.toStdString();
    // Only the name of the record just read is changed before it is written back.
    const int rc = CServiceManager::GetInstance()->GroupSetCamera(m_lMenuTarget, chn);
    if (rc != SVC_OK)
        ShowFailure(rc);
}

void LiveVideoChnPanel::OnModifyGroup()
{
    CGroupBean group;
    const int read = CServiceManager::GetInstance()->GroupGetElement(m_lMenuTarget, group);
    if (read != SVC_OK) {
        ShowFailure(read);
        return;
    }
    QString name;
    if (!AskName(this, QString(), QString::fromStdString(group.name), name))
        return;
    // The default group's name is refused in any letter case, compared with its translated text,
    // with the name-taken error.
    if (name.compare(tr("Default Group"), Qt::CaseInsensitive) == 0) {
        ShowFailure(SVC_ERR_NAME_TAKEN);
        return;
    }
    group.name = name.toStdString();
    const int rc = CServiceManager::GetInstance()->GroupModifyElement(group);
    if (rc != SVC_OK)
        ShowFailure(rc);
}

#include "moc_live_video_chn_panel.cpp"
