/*
 * Stores window state for each server and user in the data folder's config.ini, and converts it
 * between strings and lists. Read and Write get or set five string values under a group named
 * server_user. PlanScreens turns the saved open pages and front pages into a plan for each screen,
 * and the Format and Parse helpers build and split the strings, which are separated by '%' and
 * '_'.
 */
#include "shell/user_state.h"

#include <QSet>
#include <QSettings>
#include <QStringList>

#include "common_util.h"
#include "kit/page_form.h"
#include "common/whole_file.h"

namespace {

const char kLastOpenPage[] = "LastOpenPage";
const char kCurrentPage[] = "CurrentPage";
const char kDetectorAlarm[] = "DetectorAlarm";
const char kAccessCtrlAlarm[] = "AccessCtrlAlarm";
const char kHistoryId[] = "HistoryId";

// A part that is not a number reads as 0.
int ToInt(const QString& text)
{
    return text.toInt();
}

long long ToId(const QString& text)
{
    return text.toLongLong();
}

} // namespace

namespace userstate {

QString ConfigFilePath()
{
    return QString::fromUtf8(CCommonUtil::GetDefaultDataPath().c_str()) + QStringLiteral("config.ini");
}

QString GroupName(const std::string& server, const std::string& user)
{
    // Each byte becomes one character, so the group name follows the bytes of server and user one
    // to one.
    return QString::fromLatin1(server.data(), static_cast<int>(server.size())) + QLatin1Char('_')
        + QString::fromLatin1(user.data(), static_cast<int>(user.size()));
}

UserState Read(const QString& path, const QString& group)
{
    QSettings ini(path, QSettings::IniFormat);
    ini.beginGroup(group);
    UserState state;
    state.lastOpenPage = ini.value(kLastOpenPage).toString();
    state.currentPage = ini.value(kCurrentPage).toString();
    state.detectorAlarm = ini.value(kDetectorAlarm).toString();
    state.accessCtrlAlarm = ini.value(kAccessCtrlAlarm).toString();
    state.historyId = ini.value(kHistoryId).toString();
    ini.endGroup();
    return state;
}

bool Write(const QString& path, const QString& group, const UserState& state)
{
    return wholefile::WriteSettings(path, [&](QSettings& ini) {
        ini.beginGroup(group);
        ini.setValue(kLastOpenPage, state.lastOpenPage);
        ini.setValue(kCurrentPage, state.currentPage);
        ini.setValue(kDetectorAlarm, state.detectorAlarm);
        ini.setValue(kAccessCtrlAlarm, state.accessCtrlAlarm);
        ini.setValue(kHistoryId, state.historyId);
        ini.endGroup();
    });
}

// Example, assuming no page here is the home page and all are allowed: screens "4_5%6_5" with
// fronts "5%7". Screen 0 gets [4,5] with front 5. Screen 1 skips 5, which is already placed, and
// gets [6]; its front 7 is not among its pages, so the front becomes 6.
QList<ScreenTabs> PlanScreens(const QString& lastOpenPage, const QString& currentPage,
    const std::function<bool(int)>& allowed)
{
    const QStringList fronts = currentPage.split(QLatin1Char('%'));
    const QStringList screens = lastOpenPage.split(QLatin1Char('%'));
    QList<ScreenTabs> plan;
    // A page widget can be shown in one window only: its first screen keeps it.
    QSet<int> placed;
    // Only as many screens as both strings have are planned. A screen whose pages are all skipped
    // is left out, but later screens keep their own index.
    for (int i = 0; i < screens.size() && i < fronts.size(); ++i) {
        ScreenTabs tabs;
        tabs.screen = i;
        for (const QString& part : screens[i].split(QLatin1Char('_'))) {
            const int page = ToInt(part);
            // The home page never leaves the main window: its tab there would lead nowhere.
            if (i > 0 && page == TAB_PAGE_HOME)
                continue;
            if (placed.contains(page) || !allowed(page))
                continue;
            placed.insert(page);
            tabs.pages.append(page);
        }
        if (tabs.pages.isEmpty())
            continue;
        tabs.front = ToInt(fronts[i]);
        // On the main screen, an allowed front page is kept even when it has no tab there.
        if (!allowed(tabs.front) || (i > 0 && !tabs.pages.contains(tabs.front)))
            tabs.front = tabs.pages.first();
        plan.append(tabs);
    }
    return plan;
}

// The inverse of the split in PlanScreens: [[4,5],[6]] gives "4_5%6".
QString FormatOpenPages(const QList<QList<int>>& screens)
{
    QStringList parts;
    for (const QList<int>& pages : screens) {
        QStringList ids;
        for (int page : pages)
            ids << QString::number(page);
        parts << ids.join(QLatin1Char('_'));
    }
    return parts.join(QLatin1Char('%'));
}

QString FormatCurrentPages(const QList<int>& fronts)
{
    QStringList parts;
    for (int page : fronts)
        parts << QString::number(page);
    return parts.join(QLatin1Char('%'));
}

std::list<long long> ParseAlarmTypes(const QString& text)
{
    std::list<long long> ids;
    // An empty text gives an empty list, whereas splitting it would give a single 0.
    if (text.isEmpty())
        return ids;
    for (const QString& part : text.split(QLatin1Char('%')))
        ids.push_back(ToId(part));
    return ids;
}

QString FormatAlarmTypes(const std::list<long long>& ids)
{
    QStringList parts;
    for (long long id : ids)
        parts << QString::number(id);
    return parts.join(QLatin1Char('%'));
}

std::list<CHN_ID> ParseHistory(const QString& text)
{
    std::list<CHN_ID> ids;
    for (const QString& part : text.split(QLatin1Char('_'))) {
        // Parsing stops at the first empty part, so "7__8" gives only 7, and an empty text gives
        // nothing.
        if (part.isEmpty())
            break;
        ids.push_back(ToId(part));
    }
    return ids;
}

QString FormatHistory(const std::list<CHN_ID>& ids)
{
    QStringList parts;
    for (CHN_ID id : ids)
        parts << QString::number(id);
    return parts.join(QLatin1Char('_'));
}

} // namespace userstate
