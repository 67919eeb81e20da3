/*
 * Saves and restores the live screens' pane assignments in a per-user INI file. WriteScreenFile
 * clears the file and writes one group per map entry through WriteScreenGroup. ReadScreenFile
 * builds a fresh record for each of the four fixed screens through ReadScreenGroup, which turns
 * the saved play types back into channel or sequence entries. User names are escaped byte by byte
 * before they form the file name.
 */
#include "shell/live_screen_file.h"

#include <QSettings>

#include "service_manager.h"
#include "svc_codes.h"
#include "common/whole_file.h"

// ReadScreenFile reads only these four groups; a group written under any other screen number is
// not read back.
const int LiveScreenFile::kScreens[LiveScreenFile::kScreenCount] = { 0, 2, 3, 4 };

namespace {

const int kAutoStream = 255;

QString GroupName(int screen)
{
    return QStringLiteral("screen") + QString::number(screen);
}

QString PaneKey(const char* format, int pane)
{
    return QString::fromLatin1(format).arg(pane);
}

// Each UTF-8 byte becomes %XX in upper-case hex, e.g. '/' gives %2F and 'é' gives %C3%A9.
QString Escaped(QChar c)
{
    QString out;
    const QByteArray utf8 = QString(c).toUtf8();
    for (char byte : utf8)
        out += QStringLiteral("%%1").arg(static_cast<unsigned char>(byte), 2, 16, QLatin1Char('0')).toUpper();
    return out;
}

} // namespace

QString LiveScreenFile::SafeUserName(const QString& userName)
{
    static const QString refused = QStringLiteral("/\\:*?\"<>|%");
    QString out;
    out.reserve(userName.size());
    for (int i = 0; i < userName.size(); ++i) {
        const QChar c = userName.at(i);
        // A dot is escaped only next to another dot, so "a.b" stays as it is but ".." becomes
        // %2E%2E.
        const bool dotRun = c == QLatin1Char('.')
            && ((i > 0 && userName.at(i - 1) == QLatin1Char('.'))
                || (i + 1 < userName.size() && userName.at(i + 1) == QLatin1Char('.')));
        if (refused.contains(c) || c.unicode() < 0x20 || c.unicode() == 0x7f || dotRun)
            out += Escaped(c);
        else
            out += c;
    }
    return out;
}

QString LiveScreenFile::FilePath(const QString& dataFolder, const QString& userName)
{
    return dataFolder + QStringLiteral("%1_screen.ini").arg(SafeUserName(userName));
}

QString LiveScreenFile::CurrentFilePath()
{
    CUserBean user;
    // When the query fails, the path is still built from whatever name the default record holds.
    if (const int rc = CServiceManager::GetInstance()->SessionQueryUserInfo(user))
        ORVANE_LOG(4, "SessionQueryUserInfo failed: %d; live screens use the file of no user", rc);
    return FilePath(QString::fromStdString(CCommonUtil::GetDefaultDataPath()), QString::fromStdString(user.userName));
}

bool LiveScreenFile::WriteScreenFile(const QString& path, const std::map<int, CViewBean>& screens)
{
    QString error;
    const bool written = wholefile::WriteSettings(path, [&](QSettings& settings) {
        // Clearing first removes the groups of screens absent from the map, so the file holds
        // exactly what was passed in.
        settings.clear();
        for (const auto& entry : screens) {
            settings.beginGroup(GroupName(entry.first));
            WriteScreenGroup(entry.second, settings);
            settings.endGroup();
        }
    }, &error);
    if (!written)
        ORVANE_LOG(4, "Live screens not saved to %s: %s", qUtf8Printable(path), qUtf8Printable(error));
    return written;
}

void LiveScreenFile::WriteScreenGroup(const CViewBean& view, QSettings& settings)
{
    for (const auto& entry : view.resMap) {
        const int pane = entry.first;
        // Only panes 0 to 63 are written, matching the keys the reader looks for.
        if (pane < 0 || pane >= kPaneCount)
            continue;
        const CViewRes& res = entry.second;
        qint64 resId = -1;
        int playType = PLAY_NONE;
        int stream = kAutoStream;
        // A sequence flag wins over a channel, and sequences store stream 0. A pane with neither a
        // flag nor a channel id above 0 is saved as PLAY_NONE with id -1.
        if (res.seqFlag != 0) {
            playType = PLAY_SEQUENCE;
            resId = res.seqId;
            stream = 0;
        } else if (res.chnId > 0) {
            playType = PLAY_CHANNEL;
            resId = res.chnId;
            stream = res.stream;
        }
        settings.setValue(PaneKey("live%1ResId", pane), resId);
        settings.setValue(PaneKey("live%1PlayType", pane), playType);
        settings.setValue(PaneKey("live%1Stream", pane), stream);
    }
    settings.setValue(QStringLiteral("layout"), view.layout);
}

void LiveScreenFile::ReadScreenFile(const QString& path, std::map<int, CViewBean>& screens)
{
    screens.clear();
    QSettings settings(path, QSettings::IniFormat);
    for (int screen : kScreens) {
        // A fresh record each: a screen without a group gets the default layout,
        // not the one of the screen read before it.
        CViewBean view;
        ReadScreenGroup(screen, view, settings);
        screens[screen] = view;
    }
}

void LiveScreenFile::ReadScreenGroup(int screen, CViewBean& view, QSettings& settings)
{
    view.resMap.clear();
    settings.beginGroup(GroupName(screen));
    // A group with no keys leaves the record's default layout and no panes; otherwise all 64 panes
    // are tried.
    if (!settings.childKeys().isEmpty()) {
        for (int pane = 0; pane < kPaneCount; ++pane) {
            const qint64 resId = settings.value(PaneKey("live%1ResId", pane), 0).toLongLong();
            const int playType = settings.value(PaneKey("live%1PlayType", pane), 0).toInt();
            const int stream = settings.value(PaneKey("live%1Stream", pane), 0).toInt();
            // Any other type, PLAY_NONE included, leaves the pane out of resMap.
            if (playType == PLAY_SEQUENCE) {
                CViewRes res;
                res.seqFlag = 1;
                res.seqId = resId;
                view.resMap[pane] = res;
            } else if (playType == PLAY_CHANNEL) {
                CViewRes res;
                res.seqFlag = 0;
                res.chnId = resId;
                res.stream = stream;
                view.resMap[pane] = res;
            }
        }
        // The record's current layout is the fallback when the group has panes but no layout key.
        view.layout = settings.value(QStringLiteral("layout"), view.layout).toInt();
    }
    settings.endGroup();
}
