// access_tour: the access control page in the page host, as admin of the demo
// site, brought into one scene and left there, for looking at it and taking
// screenshots under Xvfb (import -window root).
//
//   access_tour --scene doors|records|personnel|person|card [--quit-after <ms>]
//
//   doors      the Door Controller's doors
//   records    the last 7 days of Door 01 searched
//   personnel  a person selected with its cards
//   person     the person dialog on a person
//   card       the card dialog for a person
//
// Without ORVANE_DATA_DIR the site lives in a temporary folder.
#include <QApplication>
#include <QCommandLineParser>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <memory>

#include "host_support/tool_app.h"
#include "access/accessctrl_carddlg.h"
#include "access/accessctrl_chnform.h"
#include "access/accessctrl_form.h"
#include "access/accessctrl_panel.h"
#include "access/accessctrl_peopleform.h"
#include "access/accessctrl_persondlg.h"
#include "access/accessctrl_rcdform.h"
#include "access/acs_person_model_ex.h"
#include "kit/kit_resources.h"
#include "kit/page_host_window.h"
#include "kit/treemodel.h"
#include "kit/treeviewex.h"
#include "service_manager.h"
#include "sim_control.h"

namespace {

// Sends a left press and release straight to the widget, with no event queue or window system in
// between, at a point in that widget's own coordinates. Item views take their mouse input on the
// viewport, so callers pass the viewport and not the view.
void Click(QWidget* widget, const QPoint& at)
{
    QMouseEvent press(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QApplication::sendEvent(widget, &release);
}

// Scans the items the tree model returns for a null parent and clicks the first one whose name
// matches exactly. When nothing matches, no click is made and the scene simply shows the
// unselected tree.
void ClickNode(DevicePanel* panel, const QString& name)
{
    QList<TreeItem*> all;
    panel->GetTreeModel()->GetChildItems(nullptr, all);
    for (TreeItem* item : all) {
        if (item->bean.name == name) {
            const QModelIndex index = panel->GetTreeModel()->FindIndex(item);
            // A row that is scrolled out of sight has a visual rectangle outside the viewport, and
            // the click would land on nothing.
            panel->GetTreeView()->scrollTo(index);
            Click(panel->GetTreeView()->viewport(), panel->GetTreeView()->visualRect(index).center());
            return;
        }
    }
}

void ShowTab(AccessCtrlForm* page, QWidget* tab)
{
    // The page must hold a QTabWidget named "tabWidget" and the tab must be one of its pages;
    // findChild returns null when no such child exists.
    auto* tabs = page->findChild<QTabWidget*>(QStringLiteral("tabWidget"));
    tabs->setCurrentWidget(tab);
}

// Scans the service's person list for an exact name match. It returns -1 when no person matches,
// and that -1 is passed unchanged into the dialogs below.
long long PersonNamed(const char* name)
{
    std::list<CAcsPerson> persons;
    CServiceManager::GetInstance()->GetACSPersonlist(persons);
    for (const CAcsPerson& p : persons) {
        if (p.strName == name)
            return p.lPersonId;
    }
    return -1;
}

void ScenePersonnel(AccessCtrlForm* page)
{
    AccessCtrlPersonForm* form = page->GetPersonForm();
    ShowTab(page, form);
    AcsPersonModelEx* model = form->GetModel();
    auto* view = form->findChild<QTableView*>(QStringLiteral("tableViewPerson"));
    // Every row whose second column matches is clicked. With duplicate names, the last click
    // decides the selection.
    for (int row = 0; row < model->rowCount(); ++row) {
        if (model->index(row, 1).data().toString() == QStringLiteral("Kumar, Raj"))
            Click(view->viewport(), view->visualRect(model->index(row, 1)).center());
    }
}

} // namespace

int main(int argc, char* argv[])
{
    // Held for the whole of main and declared before the application, so whatever it owns outlives
    // every widget and the service.
    const std::unique_ptr<QTemporaryDir> dataDir = toolapp::PrepareEnvironment();
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption scene(QStringLiteral("scene"), QStringLiteral("doors|records|personnel|person|card"),
        QStringLiteral("name"), QStringLiteral("doors"));
    const QCommandLineOption quitAfter(QStringLiteral("quit-after"), QStringLiteral("Quit after <ms>."),
        QStringLiteral("ms"));
    parser.addOptions({ scene, quitAfter });
    parser.process(app);

    toolapp::ApplyLook(app);

    CServiceManager* svc = CServiceManager::GetInstance();
    // Login is attempted only when start-up returned 0. Either failure ends the tool before any
    // window exists.
    if (svc->StartupService() != 0 || svc->SessionLogin("admin", "Orvane#2026", 0) != 0) {
        std::fprintf(stderr, "service start-up or login failed\n");
        return 1;
    }
    // A value that is not a number reads as 0, so the timer then quits on the first pass of the
    // event loop.
    if (parser.isSet(quitAfter))
        QTimer::singleShot(parser.value(quitAfter).toInt(), &app, [] { QApplication::exit(0); });

    int rc = 0;
    {
        // The window lives in this inner block so that it is destroyed before logout and service
        // clean-up run.
        PageHostWindow host(kAccessCtrlPageKey);
        auto* page = qobject_cast<AccessCtrlForm*>(host.GetPage());
        host.resize(1600, 900);
        host.OnLogin();
        host.show();
        // Defaults to "doors". A name that matches no branch leaves the page on whatever tab it
        // opens with.
        const QString name = parser.value(scene);
        if (name == QLatin1String("doors")) {
            AccessCtrlChnForm* doors = page->GetChnForm();
            ShowTab(page, doors);
            ClickNode(doors->findChild<AccessCtrlPanel*>(), QStringLiteral("Door Controller"));
        } else if (name == QLatin1String("records")) {
            AccessCtrlRcdForm* rcd = page->GetRcdForm();
            ShowTab(page, rcd);
            for (QPushButton* quick : rcd->findChildren<QPushButton*>(QStringLiteral("rcdformLabel1"))) {
                if (quick->text() == QStringLiteral("Last 7 days"))
                    quick->click();
            }
            rcd->findChild<QLineEdit*>(QStringLiteral("lineEditDoorName"))->setText(QStringLiteral("Door 01"));
            rcd->findChild<QPushButton*>(QStringLiteral("btnFirst"))->click();
        } else if (name == QLatin1String("personnel")) {
            ScenePersonnel(page);
        } else if (name == QLatin1String("person")) {
            ScenePersonnel(page);
            // A zero timer defers the modal dialog until app.exec is running. The host, captured
            // by reference, is still alive then, and the tool stays in the main loop after the
            // dialog closes.
            QTimer::singleShot(0, [&host] {
                AccessCtrlPersonDlg dlg(PersonNamed("O'Brien, Pat"), &host);
                dlg.exec();
            });
        } else if (name == QLatin1String("card")) {
            ScenePersonnel(page);
            QTimer::singleShot(0, [&host] {
                AccessCtrlCardDlg dlg(PersonNamed("Kumar, Raj"), QStringLiteral("Kumar, Raj"), &host);
                dlg.exec();
            });
        }
        // Returns 0 from the --quit-after timer, or whatever code the window's closing gives.
        rc = app.exec();
    }
    svc->SessionLogout();
    svc->CleanupService();
    CServiceManager::DelInstance();
    return rc;
}
