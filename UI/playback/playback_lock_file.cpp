/*
 * Lists recording locks as channel rows with lock rows beneath, rebuilt from m_lockMap on every
 * change. Each lock row keeps the address of its CPlaybackLockInfo in the map as its id, so the
 * pointers passed through LockOf, CurrentLock, show_lock and unlock_record hold only until the map
 * next changes. A play button or a double click turns a lock into a recording segment for
 * playRecord. The Detail button opens the details dialog for the current row.
 */
#include "playback/playback_lock_file.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QScrollBar>
#include <QThread>

#include "kit/treemodel.h"
#include "kit/treeviewex.h"
#include "playback/playback_lock_detail.h"
#include "service_manager.h"
#include "ui_playback_lock_file.h"

namespace {
// The rows' payloads: the channel id, or the lock's address inside the map.
QString SpanText(const CPlaybackLockInfo& lock)
{
    const QString format = QStringLiteral("yyyy/MM/dd  hh:mm:ss");
    return QDateTime::fromSecsSinceEpoch(lock.beginTime).toString(format) + QLatin1Char('~')
        + QDateTime::fromSecsSinceEpoch(lock.endTime).toString(format);
}
} // namespace

PlaybackLockFile::PlaybackLockFile(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::PlaybackLockFile)
{
    ui->setupUi(this);
    connect(ui->oLockView, &TreeViewEx::click_left_button, this, &PlaybackLockFile::on_pushTreeItemButton);
    connect(ui->oLockView, &TreeViewEx::mouse_double_click, this, &PlaybackLockFile::OnTreeDoubleClicked);
    m_pModel = new TreeModel(ui->oLockView, false, false, false, false, 1, this);
    ui->oLockView->setModel(m_pModel);
    ui->oLockView->SetButtonsAtRight(true);
    ui->oLockView->SetClickExpand(true);
    ui->frameLockOperator->setObjectName(QStringLiteral("PanelBackgroud10"));
    ui->oLockView->setObjectName(QStringLiteral("RecordTreeList"));
    ui->oLockView->verticalScrollBar()->setObjectName(QStringLiteral("TimelineScrollbarVertical"));
    ui->btnDetail->setObjectName(QStringLiteral("btnLockDetail"));
    RefreshTree();
}

PlaybackLockFile::~PlaybackLockFile()
{
    ui->oLockView->setModel(nullptr);
    delete m_pModel;
    delete ui;
}

TreeViewEx* PlaybackLockFile::View() const
{
    return ui->oLockView;
}

int PlaybackLockFile::LockCount() const
{
    int n = 0;
    // Counts every lock in the map, including those of channels that the tree leaves out.
    for (const auto& entry : m_lockMap)
        n += static_cast<int>(entry.second.size());
    return n;
}

void PlaybackLockFile::SetLockMap(CHN_LOCK_MAP& locks)
{
    // When given the member itself, the copy is skipped and only the tree is rebuilt.
    if (&locks != &m_lockMap)
        m_lockMap = locks;
    RefreshTree();
}

void PlaybackLockFile::SetChnLockList(CHN_ID chn, RECORDLOCK_LIST& locks)
{
    const RECORDLOCK_LIST copy = locks; // the list may live in the map emptied here
    m_lockMap.clear();
    m_lockMap[chn] = copy;
    RefreshTree();
}

void PlaybackLockFile::GetLockMap(CHN_LOCK_MAP& locks) const
{
    if (&locks != &m_lockMap)
        locks = m_lockMap;
}

void PlaybackLockFile::ClearLocks()
{
    m_lockMap.clear();
    RefreshTree();
}

void PlaybackLockFile::RefreshTree()
{
    m_pModel->BeginRefresh(true);
    CServiceManager* svc = CServiceManager::GetInstance();
    for (auto& entry : m_lockMap) {
        CChannelBean chn;
        if (svc->GetChnInfo(entry.first, chn) != SVC_OK)
            continue; // kept in the map for the download, not shown
        TreeItem channel;
        CTreeItemBean bean;
        bean.id = QVariant::fromValue<qint64>(entry.first);
        bean.name = QString::fromStdString(chn.name);
        bean.nodeType = TREE_NODE_VIDEO;
        channel.SetBean(bean);
        TreeItem* parent = m_pModel->AddItem(channel, nullptr);
        for (CPlaybackLockInfo& lock : entry.second) {
            TreeItem row;
            CTreeItemBean lockBean;
            // The id is the lock's address inside m_lockMap, read back by LockOf.
            lockBean.id = QVariant::fromValue<qulonglong>(reinterpret_cast<quintptr>(&lock));
            lockBean.name = SpanText(lock);
            row.SetBean(lockBean);
            row.icon = QStringLiteral(":/pic/button/center_lock.png");
            row.SetButtons({ qMakePair(0, QStringLiteral(":/pic/button/play_normal.png")) });
            row.SetHoverIcons({ QStringLiteral(":/pic/button/play_active.png") });
            m_pModel->AddItem(row, parent);
        }
    }
    m_pModel->EndRefresh(false, true);
}

CPlaybackLockInfo* PlaybackLockFile::LockOf(const QModelIndex& index) const
{
    const TreeItem* item = TreeModel::ItemFromIndex(index);
    // Only channel rows are TREE_NODE_VIDEO, so any other row is taken as a lock address.
    if (!item || item->bean.nodeType == TREE_NODE_VIDEO)
        return nullptr;
    return reinterpret_cast<CPlaybackLockInfo*>(static_cast<quintptr>(item->bean.id.toULongLong()));
}

CPlaybackLockInfo* PlaybackLockFile::CurrentLock() const
{
    return LockOf(ui->oLockView->currentIndex());
}

void PlaybackLockFile::PlayLock(const CPlaybackLockInfo& lock)
{
    // The segment takes the lock's channel, period and source. Its other fields keep their
    // CRecordBean defaults.
    CRecordBean record;
    record.chnId = lock.chnId;
    record.beginTime = lock.beginTime;
    record.endTime = lock.endTime;
    record.recordSrc = static_cast<int>(lock.recordSrc);
    emit playRecord(&record);
}

void PlaybackLockFile::on_pushTreeItemButton(long buttonId, QModelIndex& index)
{
    CPlaybackLockInfo* lock = LockOf(index);
    if (!lock)
        return;
    // Only button 0 plays, but any button on a lock row still announces the lock through
    // show_lock.
    if (buttonId == 0)
        PlayLock(*lock);
    emit show_lock(lock);
}

void PlaybackLockFile::OnTreeDoubleClicked(QModelIndex& index)
{
    if (!index.isValid() || !index.model())
        return;
    CPlaybackLockInfo* lock = LockOf(index);
    if (!lock)
        return;
    PlayLock(*lock);
    emit show_lock(lock);
}

void PlaybackLockFile::on_btnUnlock_clicked()
{
    // Unlock only raises the request. The row stays until RemoveLock is called.
    if (CPlaybackLockInfo* lock = CurrentLock())
        emit unlock_record(lock);
}

void PlaybackLockFile::on_btnDetail_clicked()
{
    CPlaybackLockInfo* lock = CurrentLock();
    if (!lock)
        return;
    // The dialog runs modal without a parent, and nothing is read back from it here, so the list
    // does not change.
    PlaybackLockDetail dialog(nullptr);
    dialog.SetLockInfo(lock);
    dialog.exec();
}

void PlaybackLockFile::OnFilter(QString keyword)
{
    m_pModel->SetFilter(keyword);
}

void PlaybackLockFile::SelectLock(CPlaybackLockInfo* lock)
{
    if (lock) {
        for (auto& entry : m_lockMap) {
            for (CPlaybackLockInfo& kept : entry.second) {
                // Locks are matched by equality rather than by address, so a copy held elsewhere
                // still finds its row. The first equal lock wins.
                if (kept == *lock) {
                    m_pModel->SetCurrentById(QVariant::fromValue<qulonglong>(reinterpret_cast<quintptr>(&kept)),
                        TREE_NODE_ANY);
                    return;
                }
            }
        }
    }
    // Reached when the lock is null or no kept lock equals it.
    ui->oLockView->clearSelection();
}

void PlaybackLockFile::RemoveLock(CPlaybackLockInfo& lock)
{
    const auto it = m_lockMap.find(lock.chnId);
    // A missing channel is logged and the tree is not rebuilt.
    if (it == m_lockMap.end()) {
        ORVANE_LOG(3, "Del chn [%lld] lock rec [%s] not exist", static_cast<long long>(lock.chnId), lock.lockId.c_str());
        return;
    }
    RECORDLOCK_LIST& list = it->second;
    for (auto l = list.begin(); l != list.end(); ++l) {
        // Only the first lock with the same identifier is removed. When none matches, the tree is
        // still rebuilt.
        if (l->lockId == lock.lockId) {
            list.erase(l);
            break;
        }
    }
    RefreshTree();
}

#include "moc_playback_lock_file.cpp"
