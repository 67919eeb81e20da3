// The device management page: its tabs, the kinds the branding offers, each
// kind's page, and the rights its pages check at every login.
#include <QListWidget>
#include <QStackedWidget>
#include <QTabWidget>
#include <QtTest>

#include <algorithm>

#include "device/dev_manage_form.h"
#include "device_fixture.h"
#include "records_sysconfig.h"
#include "test_registry.h"

using namespace devtest;

class TestDevManageForm : public QObject {
    Q_OBJECT

private slots:
    void init() { QVERIFY(FreshSite()); }
    void cleanup() { Svc()->SessionLogout(); }

    void kindsFollowTheBranding_data()
    {
        QTest::addColumn<int>("cloud");
        QTest::addColumn<int>("keyboard");
        QTest::addColumn<QStringList>("kinds");
        QTest::addColumn<QList<int>>("pages");
        QTest::newRow("neither") << 0 << 0 << QStringList { "Encoding Device", "Decoding Device" } << QList<int> { 0, 1 };
        QTest::newRow("keyboard only") << 0 << 1
                                       << QStringList { "Encoding Device", "Decoding Device", "Network Keyboard" }
                                       << QList<int> { 0, 1, 3 };
        QTest::newRow("both") << 1 << 1
                              << QStringList { "Encoding Device", "Decoding Device", "Cloud Device", "Network Keyboard" }
                              << QList<int> { 0, 1, 2, 3 };
        QTest::newRow("switch 2 is off") << 2 << 2 << QStringList { "Encoding Device", "Decoding Device" }
                                         << QList<int> { 0, 1 };
    }
    void kindsFollowTheBranding()
    {
        QFETCH(int, cloud);
        QFETCH(int, keyboard);
        QFETCH(QStringList, kinds);
        QFETCH(QList<int>, pages);
        CCustomizedInfo branding;
        branding.cloudDevEnabled = cloud;
        branding.netKeyboardEnabled = keyboard;
        QStringList texts;
        QList<int> shown;
        for (const DevManageForm::KindEntry& entry : DevManageForm::KindEntries(branding)) {
            texts << entry.text;
            shown << int(entry.page);
        }
        QCOMPARE(texts, kinds);
        QCOMPARE(shown, pages);
    }

    void pageOpensOnEncodingDevices()
    {
        DevManageForm page;
        QCOMPARE(page.GetTabWidget()->count(), 2);
        QCOMPARE(page.GetTabWidget()->tabText(0), QStringLiteral("Device"));
        QCOMPARE(page.GetTabWidget()->tabText(1), QStringLiteral("Group"));
        QCOMPARE(page.GetTabWidget()->currentIndex(), 0);
        QCOMPARE(page.GetStack()->currentIndex(), int(DevManageForm::PageEncode));
        // The demo's branding offers all four kinds; each shows its own page.
        QCOMPARE(page.GetKindList()->count(), 4);
        for (int row = 0; row < 4; ++row) {
            page.GetKindList()->setCurrentRow(row);
            QCOMPARE(page.GetStack()->currentIndex(), row);
        }
    }

    void rightsAtEveryLogin()
    {
        DevManageForm page;
        page.InitPage();
        for (const char* name : { "oAddEncDevBtn", "btnAdd", "ScenebtnAdd", "oGroupAddBtn" }) {
            for (QPushButton* b : page.findChildren<QPushButton*>(QLatin1String(name)))
                QVERIFY2(b->isEnabled(), name);
        }
        Svc()->SessionLogout();
        QCOMPARE(Svc()->SessionLogin("operator", "Operator#2026", 0), 0);
        page.InitPage();
        // The cloud page answers to the cloud account, not to the site's rights.
        const QWidget* cloud = page.GetStack()->widget(DevManageForm::PageCloud);
        for (const char* name : { "oAddEncDevBtn", "oDelBtn", "btnShowStatus", "btnDel", "btnCfg", "ScenebtnAdd",
                 "ScenebtnDel", "ScenebtnEdit", "oGroupAddBtn", "oGroupDelBtn" }) {
            QList<QPushButton*> buttons = page.findChildren<QPushButton*>(QLatin1String(name));
            buttons.erase(std::remove_if(buttons.begin(), buttons.end(),
                              [cloud](QPushButton* b) { return cloud && cloud->isAncestorOf(b); }),
                buttons.end());
            QVERIFY2(!buttons.isEmpty(), name);
            for (QPushButton* b : buttons) {
                QVERIFY2(!b->isEnabled(), name);
                QCOMPARE(b->toolTip(), QStringLiteral("No Rights"));
            }
        }
    }
};

ORVANE_TEST(TestDevManageForm);
#include "tst_dev_manage_form.moc"
