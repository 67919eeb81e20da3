#pragma once
// Base of the module pages that the main window shows in its page stack. A
// page runs one blocking task at a time behind the overlay that covers every
// visible top-level page window.

#include <QMetaType>

#include "kit/waitingdlg.h"

// The module pages of the main window, in the main window's order. Any int
// is a value of the type (numbers come from files and signals and are
// checked against the range), so none converts with undefined behaviour.
enum TAB_PAGE_E : int {
    TAB_PAGE_HOME = 0,
    TAB_PAGE_LIVE1 = 1,
    TAB_PAGE_LIVE2 = 2,
    TAB_PAGE_LIVE3 = 3,
    TAB_PAGE_LIVE4 = 4,
    TAB_PAGE_PLAYBACK = 5,
    TAB_PAGE_EMAP = 6,
    TAB_PAGE_WALL = 7,
    TAB_PAGE_VIEW = 8,
    TAB_PAGE_ALARM_CFG = 9,
    TAB_PAGE_ALARM_RECORD = 10,
    TAB_PAGE_SEQUENCE = 11,
    TAB_PAGE_AUDIO = 12,
    TAB_PAGE_PASSENGER = 13,
    TAB_PAGE_DEVICE = 14,
    TAB_PAGE_USER = 15,
    TAB_PAGE_RECPLAN = 16,
    TAB_PAGE_LOG = 17,
    TAB_PAGE_COUNT = 18 // no page
};
Q_DECLARE_METATYPE(TAB_PAGE_E)

class PageForm : public WaitTaskWidget {
    Q_OBJECT

public:
    explicit PageForm(QWidget* parent = nullptr)
        : WaitTaskWidget(parent, true, false)
    {
    }

    // Per-user preparation (rights, tabs, contents).
    virtual void InitPage() = 0;
    // The tab bar opened a tab for the page.
    virtual void OnPageShown() {}
    // The tab bar took the page out after its tab was closed: stop searches,
    // close video panes, reset panels.
    virtual void ResetPage() {}

    // Written by the main window right after creating the page.
    TAB_PAGE_E m_pageId = TAB_PAGE_COUNT;
    // True while the page sits in a tab bar's page stack.
    bool m_bOpen = false;

signals:
    // The page switched itself to full screen (true) or back (false).
    void sig_full_screen(TAB_PAGE_E page, bool fullScreen);
};
