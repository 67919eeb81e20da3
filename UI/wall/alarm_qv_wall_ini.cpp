/*
 * Keeps the alarm window store in its ini file. The constructor loads a file that already exists
 * and then rewrites every group, so keys missing from it are written with the current field
 * values. Save builds the whole file through the whole-file writer and then syncs the settings
 * object, because Load reads only through that object. Save, Load and Reset all take one
 * process-wide mutex.
 */
#include "wall/alarm_qv_wall_ini.h"

#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QSettings>

#include "common/whole_file.h"
#include "common_util.h"
#include "service_manager.h"

namespace {

// A function-local static, so one mutex guards every store, including stores made over other
// paths.
QMutex& StoreMutex()
{
    static QMutex mutex;
    return mutex;
}

// The flat key of one pane field; for example, entry 3 with "ChnId" gives "Pane3ChnId".
QString PaneKey(int entry, const char* what)
{
    return QStringLiteral("Pane%1%2").arg(entry).arg(QLatin1String(what));
}

} // namespace

CAlarmQVWallIni* CAlarmQVWallIni::GetInstance()
{
    // Built on the first call; every later call returns the same pointer.
    static CAlarmQVWallIni* store = new CAlarmQVWallIni(
        QDir(QString::fromStdString(CCommonUtil::GetDefaultDataPath())).filePath(QStringLiteral("AlarmLinkQv.ini")));
    return store;
}

CAlarmQVWallIni::CAlarmQVWallIni(const QString& path)
{
    m_strPath = path;
    // Checked before anything is written, so Load runs only over a file that was already there and
    // a new store keeps its field defaults.
    const bool exists = QFileInfo::exists(path);
    m_pSettings = new QSettings(path, QSettings::IniFormat);
    if (exists)
        Load(GROUP_ALL);
    // Runs in any case, so a missing or older file is filled out with every key.
    Save(GROUP_ALL);
}

void CAlarmQVWallIni::Save(int group)
{
    if (!m_pSettings)
        return;
    QMutexLocker lock(&StoreMutex());
    // Written whole or not at all; the settings object then reads what was written.
    QString error;
    const bool written = wholefile::WriteSettings(m_strPath, [&](QSettings& s) {
        if (group == GROUP_ALARM || group == GROUP_ALL) {
            s.beginGroup(QStringLiteral("Alarm"));
            s.setValue(QStringLiteral("IsAlarming"), m_bAlarming);
            s.setValue(QStringLiteral("TaskNo"), m_nTaskNo);
            s.endGroup();
        }
        if (group == GROUP_WALL_INFO || group == GROUP_ALL) {
            s.beginGroup(QStringLiteral("WallInfo"));
            s.setValue(QStringLiteral("TVWallId"), static_cast<qlonglong>(m_wndInfo.wallId));
            s.setValue(QStringLiteral("WndId"), static_cast<qlonglong>(m_wndInfo.wndId));
            s.setValue(QStringLiteral("PaneLayout"), m_wndInfo.paneLayout);
            s.endGroup();
        }
        if (group == GROUP_PATROL || group == GROUP_ALL) {
            s.beginGroup(QStringLiteral("PatrolInfo"));
            s.setValue(QStringLiteral("GroupId"), static_cast<qlonglong>(m_nGroupId));
            s.endGroup();
        }
        if (group == GROUP_PANES || group == GROUP_ALL) {
            s.beginGroup(QStringLiteral("PaneParm"));
            // Removing the empty key inside the group clears all old pane keys, so entries from a
            // longer earlier list do not stay behind past the new PaneNum.
            s.remove(QString());
            // Entries are numbered from 0 in the map's key order, not by pane index; for example,
            // panes with index 2 and 5 are stored as entries 0 and 1.
            int entry = 0;
            for (const auto& item : m_panes) {
                const CVideoWallSceneSubWndInfo& pane = item.second;
                s.setValue(PaneKey(entry, "Id"), pane.index);
                s.setValue(PaneKey(entry, "PlayType"), pane.playStatus);
                s.setValue(PaneKey(entry, "ChnId"), static_cast<qlonglong>(pane.chnId));
                s.setValue(PaneKey(entry, "ChnType"), pane.sourceKind);
                s.setValue(PaneKey(entry, "Stream"), pane.stream);
                ++entry;
            }
            s.setValue(QStringLiteral("PaneNum"), entry);
            s.endGroup();
        }
    }, &error);
    // A failed write is only logged. The fields keep their values and the settings object is still
    // synced.
    if (!written)
        ORVANE_LOG(4, "cannot write %s: %s", qUtf8Printable(m_strPath), qUtf8Printable(error));
    m_pSettings->sync();
}

void CAlarmQVWallIni::Load(int group)
{
    if (!m_pSettings)
        return;
    QMutexLocker lock(&StoreMutex());
    // Values come from the settings object, so they match the file as of the last sync.
    QSettings& s = *m_pSettings;
    if (group == GROUP_ALARM || group == GROUP_ALL) {
        s.beginGroup(QStringLiteral("Alarm"));
        m_bAlarming = s.value(QStringLiteral("IsAlarming"), false).toBool();
        m_nTaskNo = s.value(QStringLiteral("TaskNo"), 0).toInt();
        s.endGroup();
    }
    if (group == GROUP_WALL_INFO || group == GROUP_ALL) {
        s.beginGroup(QStringLiteral("WallInfo"));
        // Ids stay 64-bit: a window id beyond 32 bits comes back as written.
        m_wndInfo.wallId = s.value(QStringLiteral("TVWallId"), 0).toLongLong();
        m_wndInfo.wndId = s.value(QStringLiteral("WndId"), 0).toLongLong();
        m_wndInfo.paneLayout = s.value(QStringLiteral("PaneLayout"), 0).toInt();
        s.endGroup();
    }
    if (group == GROUP_PATROL || group == GROUP_ALL) {
        s.beginGroup(QStringLiteral("PatrolInfo"));
        m_nGroupId = s.value(QStringLiteral("GroupId"), 0).toLongLong();
        s.endGroup();
    }
    if (group == GROUP_PANES || group == GROUP_ALL) {
        m_panes.clear();
        s.beginGroup(QStringLiteral("PaneParm"));
        // A count outside 1..kMaxPanes, for example 0 or 65, leaves the pane map empty instead of
        // reading part of the list.
        const int count = s.value(QStringLiteral("PaneNum"), 0).toInt();
        if (count >= 1 && count <= kMaxPanes) {
            for (int entry = 0; entry < count; ++entry) {
                CVideoWallSceneSubWndInfo pane;
                pane.index = s.value(PaneKey(entry, "Id"), 0).toInt();
                pane.playStatus = s.value(PaneKey(entry, "PlayType"), 0).toInt();
                pane.chnId = s.value(PaneKey(entry, "ChnId"), 0).toLongLong();
                pane.sourceKind = s.value(PaneKey(entry, "ChnType"), 0).toInt();
                pane.stream = s.value(PaneKey(entry, "Stream"), 0).toInt();
                m_panes.emplace(pane.index, pane); // an index read twice keeps the first
            }
        }
        s.endGroup();
    }
}

// The defaults here put -1 in the task number and the group id, while Load falls back to 0 for
// absent keys.
void CAlarmQVWallIni::Reset()
{
    {
        // The lock is released before Save, which takes the same non-recursive mutex itself.
        QMutexLocker lock(&StoreMutex());
        m_bAlarming = false;
        m_nTaskNo = -1;
        m_wndInfo = CRTWndIniInfo();
        m_nGroupId = -1;
        m_panes.clear();
    }
    Save(GROUP_ALL);
}
