// The access control page: built by its key, tabs by the user's rights, and
// InitPage run again.
#include <QLabel>
#include <QTabWidget>
#include <QtTest>

#include "access/accessctrl_chnform.h"
#include "access/accessctrl_peopleform.h"
#include "access/accessctrl_rcdform.h"
#include "access/rcd_model_ex.h"
#include "access_test_util.h"
#include "kit/page_host_window.h"
#include "popup_log.h"
#include "test_registry.h"

namespace {

// Collects the tab titles in bar order so a whole tab bar is compared in one QCOMPARE.
QStringList TabTexts(QTabWidget* tabs)
{
    QStringList texts;
    for (int i = 0; i < tabs->count(); ++i)
        texts << tabs->tabText(i);
    return texts;
}

} // namespace

class TstAccessCtrlForm : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QCOMPARE(CServiceManager::GetInstance()->StartupService(), 0); }
    void init() { accesstest::FreshSite(); }
    void cleanupTestCase() { CServiceManager::GetInstance()->SessionLogout(); }

    void registeredUnderItsKey()
    {
        // The page key must resolve in the registry and carry a title. BuildPage must then give a
        // page whose m_pageId equals TAB_PAGE_COUNT.
        QVERIFY(pageregistry::FindKey(kAccessCtrlPageKey));
        QVERIFY(!pageregistry::KeyTitle(kAccessCtrlPageKey).isEmpty());
        std::unique_ptr<AccessCtrlForm> page = accesstest::BuildPage();
        QVERIFY(page);
        QCOMPARE(page->m_pageId, TAB_PAGE_COUNT);
        // No tab before InitPage.
        QCOMPARE(page->findChild<QTabWidget*>(QStringLiteral("tabWidget"))->count(), 0);
    }

    // Each row logs in an operator holding only the listed rights. The pairs in tabsByRights tie
    // right 16 to the records tab, 17 to manual control and 18 to personnel. Rights 1, 2 and 3
    // give no tab at all.
    void tabsByRights_data()
    {
        QTest::addColumn<QList<int>>("permissions");
        QTest::addColumn<QStringList>("tabs");
        QTest::newRow("records only") << QList<int> { 16 } << QStringList { "Entry/Exit Records" };
        QTest::newRow("doors and personnel") << QList<int> { 17, 18 }
                                             << QStringList { "Manual Control", "Personnel Management" };
        QTest::newRow("all three") << QList<int> { 16, 17, 18 }
                                   << QStringList { "Manual Control", "Entry/Exit Records", "Personnel Management" };
        QTest::newRow("none") << QList<int> { 1, 2, 3 } << QStringList {};
    }
    void tabsByRights()
    {
        QFETCH(QList<int>, permissions);
        QFETCH(QStringList, tabs);
        QVERIFY(accesstest::LoginOperatorWith(std::vector<int>(permissions.begin(), permissions.end())));
        std::unique_ptr<AccessCtrlForm> page = accesstest::BuildPage();
        page->resize(1200, 700);
        page->show();
        page->InitPage();
        auto* tabWidget = page->findChild<QTabWidget*>(QStringLiteral("tabWidget"));
        QCOMPARE(TabTexts(tabWidget), tabs);
        // With no tab, currentIndex is -1; otherwise the first tab is current.
        QCOMPARE(tabWidget->currentIndex(), tabs.isEmpty() ? -1 : 0);
        // A tab without its right is neither a tab nor shown.
        const QPair<QWidget*, int> widgets[] = { { page->GetChnForm(), 17 }, { page->GetRcdForm(), 16 },
            { page->GetPersonForm(), 18 } };
        // Each form is checked both ways: it is a tab exactly when its right is held, and it is
        // hidden when not.
        for (const auto& w : widgets) {
            QCOMPARE(tabWidget->indexOf(w.first) >= 0, permissions.contains(w.second));
            if (!permissions.contains(w.second))
                QVERIFY(w.first->isHidden());
        }
    }

    // Again and again: one tab per right, and the records emptied each time.
    void initPageTwice()
    {
        PopupLog pop;
        QVERIFY(accesstest::LoginAdmin());
        PageHostWindow host(kAccessCtrlPageKey);
        auto* page = qobject_cast<AccessCtrlForm*>(host.GetPage());
        QVERIFY(page);
        // OnLogin runs before show, so the page builds its tabs for the admin session that is
        // already logged in.
        host.OnLogin();
        host.show();
        auto* tabWidget = page->findChild<QTabWidget*>(QStringLiteral("tabWidget"));
        QCOMPARE(tabWidget->count(), 3);
        auto* rcd = page->GetRcdForm();
        auto* search = rcd->findChild<QPushButton*>(QStringLiteral("btnFirst"));
        // btnFirst runs a search on the records tab, so the two InitPage calls that follow have a
        // total and rows to empty.
        QTest::mouseClick(search, Qt::LeftButton);
        page->InitPage();
        page->InitPage();
        QCOMPARE(TabTexts(tabWidget),
            (QStringList { "Manual Control", "Entry/Exit Records", "Personnel Management" }));
        // After InitPage the total, the model rows and the total label all read zero; none keeps
        // the earlier search.
        QCOMPARE(rcd->GetTotal(), 0);
        QCOMPARE(rcd->GetModel()->rowCount(), 0);
        QCOMPARE(rcd->findChild<QLabel*>(QStringLiteral("labelTotalRecord"))->text(), QStringLiteral("0 Record(s)"));
    }

    // The host shows the page as a tab bar would: the page rebuilds its tabs.
    void hostShowsPage()
    {
        // Showing the host alone opens the page (m_bOpen) and builds its tabs without an explicit
        // InitPage. With only right 16 there is a single records tab. Closing the host clears
        // m_bOpen.
        QVERIFY(accesstest::LoginOperatorWith({ 16 }));
        PageHostWindow host(kAccessCtrlPageKey);
        auto* page = qobject_cast<AccessCtrlForm*>(host.GetPage());
        QVERIFY(page);
        host.show();
        QVERIFY(page->m_bOpen);
        QCOMPARE(TabTexts(page->findChild<QTabWidget*>(QStringLiteral("tabWidget"))),
            QStringList { "Entry/Exit Records" });
        host.close();
        QVERIFY(!page->m_bOpen);
    }

    void unknownKeyHostsNothing()
    {
        // 9999 has no registered page, so the host holds none; OnLogin and show must still run on
        // an empty host.
        PageHostWindow host(9999);
        QVERIFY(!host.GetPage());
        host.OnLogin();
        host.show();
    }
};

ORVANE_TEST(TstAccessCtrlForm);
#include "tst_accessctrl_form.moc"
