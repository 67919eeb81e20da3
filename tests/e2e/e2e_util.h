#pragma once
// A logged-in main window over the stand-in site, as main() builds it, for
// tests that go through the real pages.

#include <QtTest>

#include "kit/device_panel.h"
#include "kit/my_messag_box.h"
#include "kit/pop_info.h"
#include "kit/treemodel.h"
#include "kit/treeviewex.h"
#include "service_manager.h"
#include "shell/custom_form.h"
#include "shell/custom_tab_widget.h"
#include "shell/frame.h"
#include "sim_control.h"

namespace e2e {

inline const char* const kAdmin = "admin";
inline const char* const kAdminPwd = "Orvane#2026";
inline const char* const kOperator = "operator";
inline const char* const kOperatorPwd = "Operator#2026";

// Logs in and builds the main window, shown maximised with the login's state.
// The caller owns the window; QVERIFY(window) stops the test when it failed.
inline Frame* StartClient(const char* user = kAdmin, const char* password = kAdminPwd)
{
    if (CServiceManager::GetInstance()->SessionLogin(user, password, 0) != 0)
        return nullptr;
    auto* frame = new Frame;
    frame->InitShow();
    frame->show();
    if (!QTest::qWaitForWindowExposed(frame)) {
        delete frame;
        return nullptr;
    }
    return frame;
}

// A change made before the client starts, as the administrator made it in an
// earlier session (the service changes nothing without a login); nobody is
// logged in after it. The change's own result, or the login's refusal.
template <class Change>
int AsAdmin(Change&& change)
{
    CServiceManager* svc = CServiceManager::GetInstance();
    if (const int rc = svc->SessionLogin(kAdmin, kAdminPwd, 0))
        return rc;
    const int rc = change();
    svc->SessionLogout();
    return rc;
}

// Destroys the window as main() does and ends the login.
inline void StopClient(Frame*& frame)
{
    delete frame;
    frame = nullptr;
    CServiceManager::GetInstance()->SessionLogout();
}

// Clicks the home page's tile or icon of a module button.
inline bool ClickModule(Frame* frame, int button)
{
    CustomForm* home = frame->GetHomePage();
    // A login may bring back the live page; the operator goes home first.
    if (!home->isVisible()) {
        frame->GetTabWidget()->SelectTab(TAB_PAGE_HOME, false, true);
        if (!QTest::qWaitFor([home] { return home->isVisible(); }))
            return false;
    }
    QWidget* target = home->Tile(button);
    if (!target || !target->isVisible())
        target = reinterpret_cast<QWidget*>(home->Icon(button));
    if (!target || !target->isVisible())
        return false;
    QTest::mouseClick(target, Qt::LeftButton);
    return true;
}

// Double-clicks a tree's node, expanded and scrolled into view; false when it has none.
inline bool DoubleClickNode(DevicePanel* panel, qint64 id, int nodeType)
{
    TreeViewEx* view = panel->GetTreeView();
    const QModelIndex index = panel->GetTreeModel()->FindIndexById(id, nodeType);
    if (!index.isValid())
        return false;
    view->expandAll();
    view->scrollTo(index);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->visualRect(index).center());
    return true;
}

// Starts the client and opens a module's page from the home page; every
// notification from then on is added to `notes` (cleared first). The page
// once shown, null otherwise; `frame` is the started window either way.
template <class Page>
Page* OpenModulePage(Frame*& frame, int button, int tab, QObject* context, QStringList& notes)
{
    frame = StartClient();
    if (!frame || !ClickModule(frame, button))
        return nullptr;
    auto* page = dynamic_cast<Page*>(frame->GetPage(tab));
    if (!page)
        return nullptr;
    notes.clear();
    PopInfo::GetInstance()->SetStepInterval(1);
    QObject::connect(PopInfo::GetInstance(), &PopInfo::already_show_msg, context,
        [&notes](PopMsg& msg) { notes << msg.strMsg; });
    return QTest::qWaitFor([page] { return page->isVisible(); }) ? page : nullptr;
}

} // namespace e2e
