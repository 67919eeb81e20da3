#pragma once
// The per-login state kept in "config.ini" of the data folder: one group per
// login (server address "_" user name) holding the open tabs of every screen,
// the page in front of each, the custom alarm sub-types of two alarm groups
// and the recent-channel history. Reading and writing the file, and turning
// its strings into lists and back, live here apart from the main window.

#include <QList>
#include <QString>

#include <functional>
#include <list>
#include <string>

#include "svc_types.h"

struct UserState {
    QString lastOpenPage; // "0_1_5%2_3": tabs per screen, main window first
    QString currentPage; // "5%3": page in front per screen
    QString detectorAlarm; // alarm type ids of group 5005, "%"-joined
    QString accessCtrlAlarm; // alarm type ids of group 5006, "%"-joined
    QString historyId; // recent channels, "_"-joined

    bool operator==(const UserState& o) const
    {
        return lastOpenPage == o.lastOpenPage && currentPage == o.currentPage
            && detectorAlarm == o.detectorAlarm && accessCtrlAlarm == o.accessCtrlAlarm
            && historyId == o.historyId;
    }
};

// One screen to rebuild after a login: screen 0 is the main window, later
// ones are detached windows in their saved order.
struct ScreenTabs {
    int screen = 0;
    QList<int> pages; // allowed pages, saved order
    int front = 0; // page to bring to the front
};

namespace userstate {

// "config.ini" in the data folder.
QString ConfigFilePath();
// Group of a login: server address, "_", user name, each byte one Latin-1
// character, as the home page names it too.
QString GroupName(const std::string& server, const std::string& user);

// Missing file, group or keys read as empty strings.
UserState Read(const QString& path, const QString& group);
// All five keys, empty ones too. False when the file could not be written.
bool Write(const QString& path, const QString& group, const UserState& state);

// The screens to rebuild. Pages the gate refuses are dropped, and so are the
// home page (0, an empty part too) from detached screens and every page
// already placed on an earlier screen, so no page opens twice and there are
// never more detached windows than pages. A screen left without pages is
// skipped. A refused front page falls back to the first kept one, and so does
// a detached screen's front that is not among its kept pages. Only as many
// screens as both strings describe are considered.
QList<ScreenTabs> PlanScreens(const QString& lastOpenPage, const QString& currentPage,
    const std::function<bool(int)>& allowed);

// Joins tabs per screen with "_" and screens with "%".
QString FormatOpenPages(const QList<QList<int>>& screens);
QString FormatCurrentPages(const QList<int>& fronts);

// "%"-joined 64-bit ids; an empty text gives an empty list, a part that is
// not a number reads as 0.
std::list<long long> ParseAlarmTypes(const QString& text);
QString FormatAlarmTypes(const std::list<long long>& ids);

// "_"-joined channel ids, read up to the first empty part.
std::list<CHN_ID> ParseHistory(const QString& text);
QString FormatHistory(const std::list<CHN_ID>& ids);

} // namespace userstate
