#pragma once
// What the main window asks of particular pages beyond the page base, as
// small interfaces the pages implement; the main window finds them with
// dynamic_cast and never names a page class.

#include <QtGlobal>

#include <list>

#include "records_view.h"
#include "svc_types.h"

// A live page: its screen's view and the recent channels, saved at the end of
// a login and restored at the next.
class ILiveScreenPage {
public:
    virtual ~ILiveScreenPage() = default;
    // The video screen of the page's panes.
    virtual int GetScreenId() const = 0;
    // The panes' resources (one per pane index 0 to 63) and the layout.
    virtual void GetCurView(CViewBean& view) const = 0;
    // Plays a view: its layout and each pane's channel or sequence.
    virtual void OnPlayView(CViewBean& view) = 0;
    // Hands the channels to the page's recent-channel history.
    virtual void RecoverHistory(std::list<CHN_ID>& channels) = 0;
};

// The alarm records page: the main window opens it on a tab.
class IAlarmRecordPage {
public:
    virtual ~IAlarmRecordPage() = default;
    // 0 "Latest Alarm", 1 "History"; other values are ignored.
    virtual void SetCurrentTab(int tab) = 0;
};

// The e-map page: the alarm view asks it to show a channel's point.
class IMapPage {
public:
    virtual ~IMapPage() = default;
    // Selects the map and point of the channel; false, after telling the
    // operator, when the channel is on no map.
    virtual bool LocateChnOnMap(qint64 channel) = 0;
};
