#include "playback/playback_lock_file.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <map>

#include "playback/playback_lock_detail.h"
#include "playback/timeline_math.h"
#include "service_manager.h"

namespace {
constexpr int kLockRole = Qt::UserRole + 1;
} // namespace

PlaybackLockFile::PlaybackLockFile(QWidget* parent)
    : QWidget(parent)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_pList = new QTreeWidget(this);
    m_pList->setObjectName(QStringLiteral("LockList"));
    m_pList->setColumnCount(1);
    m_pList->header()->hide();
    m_pList->setSelectionMode(QAbstractItemView::SingleSelection);
    column->addWidget(m_pList, 1);
    auto* buttons = new QHBoxLayout;
    auto* play = new QPushButton(tr("Play"), this);
    play->setObjectName(QStringLiteral("btnLockPlay"));
    auto* details = new QPushButton(tr("Details"), this);
    details->setObjectName(QStringLiteral("btnLockDetail"));
    auto* unlock = new QPushButton(tr("Unlock"), this);
    unlock->setObjectName(QStringLiteral("btnUnlock"));
    for (QPushButton* b : { play, details, unlock })
        buttons->addWidget(b);
    column->addLayout(buttons);
    connect(play, &QPushButton::clicked, this, &PlaybackLockFile::OnPlay);
    connect(details, &QPushButton::clicked, this, &PlaybackLockFile::OnDetails);
    connect(unlock, &QPushButton::clicked, this, &PlaybackLockFile::OnUnlock);
    connect(m_pList, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        const QVariant row = item ? item->data(0, kLockRole) : QVariant();
        if (!m_bQuiet && row.isValid())
            emit show_lock(&m_locks[row.toInt()]);
    });
}

void PlaybackLockFile::SetLockMap(const CHN_LOCK_MAP& locks)
{
    m_locks.clear();
    for (const auto& entry : locks)
        m_locks.insert(m_locks.end(), entry.second.begin(), entry.second.end());
    Rebuild();
}

void PlaybackLockFile::SetChnLockList(CHN_ID chn, QDate date, const RECORDLOCK_LIST& locks)
{
    m_locks.clear();
    const N_TIME_T begin = timelinemath::DayStart(date);
    const N_TIME_T end = timelinemath::DayEnd(date);
    for (const CPlaybackLockInfo& lock : locks) {
        if (lock.chnId == chn && lock.endTime >= begin && lock.beginTime <= end)
            m_locks.push_back(lock);
    }
    Rebuild();
}

void PlaybackLockFile::GetLockMap(CHN_LOCK_MAP& locks) const
{
    locks.clear();
    for (const CPlaybackLockInfo& lock : m_locks)
        locks[lock.chnId].push_back(lock);
}

void PlaybackLockFile::ClearLocks()
{
    m_locks.clear();
    Rebuild();
}

void PlaybackLockFile::AddLock(const CPlaybackLockInfo& lock)
{
    // The day's refresh may have brought it already.
    if (std::find(m_locks.begin(), m_locks.end(), lock) != m_locks.end())
        return;
    m_locks.push_back(lock);
    Rebuild();
}

void PlaybackLockFile::RemoveLock(const CPlaybackLockInfo& lock)
{
    for (auto it = m_locks.begin(); it != m_locks.end(); ++it) {
        if (*it == lock) {
            m_locks.erase(it);
            break;
        }
    }
    Rebuild();
}

void PlaybackLockFile::SelectLock(const CPlaybackLockInfo& lock)
{
    m_bQuiet = true;
    m_pList->setCurrentItem(nullptr);
    m_pList->clearSelection();
    for (int c = 0; c < m_pList->topLevelItemCount(); ++c) {
        QTreeWidgetItem* chnItem = m_pList->topLevelItem(c);
        for (int r = 0; r < chnItem->childCount(); ++r) {
            QTreeWidgetItem* item = chnItem->child(r);
            if (m_locks[item->data(0, kLockRole).toInt()] == lock) {
                m_pList->setCurrentItem(item);
                m_bQuiet = false;
                return;
            }
        }
    }
    m_bQuiet = false;
}

const CPlaybackLockInfo* PlaybackLockFile::SelectedLock() const
{
    const QTreeWidgetItem* item = m_pList->currentItem();
    const QVariant row = item ? item->data(0, kLockRole) : QVariant();
    return row.isValid() ? &m_locks[row.toInt()] : nullptr;
}

void PlaybackLockFile::Rebuild()
{
    m_bQuiet = true;
    m_pList->clear();
    CServiceManager* svc = CServiceManager::GetInstance();
    std::map<CHN_ID, QTreeWidgetItem*> channels;
    const QString format = QStringLiteral("MM/dd HH:mm:ss");
    for (size_t i = 0; i < m_locks.size(); ++i) {
        const CPlaybackLockInfo& lock = m_locks[i];
        QTreeWidgetItem*& chnItem = channels[lock.chnId];
        if (!chnItem) {
            CChannelBean chn;
            chnItem = new QTreeWidgetItem(m_pList,
                QStringList(svc->GetChnInfo(lock.chnId, chn) == SVC_OK ? QString::fromStdString(chn.name)
                                                                       : QString::number(lock.chnId)));
            chnItem->setExpanded(true);
        }
        auto* item = new QTreeWidgetItem(chnItem,
            QStringList(QStringLiteral("%1 - %2").arg(QDateTime::fromSecsSinceEpoch(lock.beginTime).toString(format),
                QDateTime::fromSecsSinceEpoch(lock.endTime).toString(format))));
        item->setToolTip(0, QString::fromStdString(lock.description));
        item->setData(0, kLockRole, static_cast<int>(i));
    }
    m_bQuiet = false;
}

void PlaybackLockFile::OnPlay()
{
    const CPlaybackLockInfo* lock = SelectedLock();
    if (!lock)
        return;
    CRecordBean record;
    record.chnId = lock->chnId;
    record.beginTime = lock->beginTime;
    record.endTime = lock->endTime;
    record.recordSrc = static_cast<int>(lock->recordSrc);
    emit playRecord(&record);
}

void PlaybackLockFile::OnDetails()
{
    const CPlaybackLockInfo* lock = SelectedLock();
    if (!lock)
        return;
    PlaybackLockDetail dialog(this);
    dialog.SetLockInfo(*lock, true);
    dialog.exec();
}

void PlaybackLockFile::OnUnlock()
{
    if (const CPlaybackLockInfo* lock = SelectedLock()) {
        CPlaybackLockInfo copy = *lock;
        emit unlock_record(&copy);
    }
}
