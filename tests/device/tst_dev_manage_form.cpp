// The device management page: its tabs, the kinds the branding offers, each
// kind's page, and the rights its pages check at every login.
#include <QListWidget>
#include <QStackedWidget>
#include <QTabWidget>
#include <QtTest>

#include <algorithm>

#include "cut_texts.h"
#include "device/dev_decoder.h"
#include "device/dev_encode.h"
#include "device/dev_manage_form.h"
#include "device/dev_search_form.h"
#include "device/decode_manager_view_ex.h"
#include "device/encode_dev_model_ex.h"
#include "device_fixture.h"
#include "records_sysconfig.h"
#include "test_registry.h"

using namespace devtest;

// Tests for DevManageForm. Each test starts on a freshly reset site and ends logged out, so rights
// and branding never carry over from one test to the next.
class TestDevManageForm : public QObject {
    Q_OBJECT

private slots:
    // A failed site reset fails the test before its body runs, so no test works on data another
    // test left behind.
    void init() { QVERIFY(FreshSite()); }
    // Logging out undoes the operator login that rightsAtEveryLogin makes, so the next test starts
    // from the fixture's own session.
    void cleanup() { Svc()->SessionLogout(); }

    // The numbers in "pages" are stack page indices, not list rows. With the keyboard alone the
    // list has three rows, yet the keyboard row opens page 3, so page 2 (cloud) is skipped. The
    // last row shows that only the value 1 turns a kind on: 2 in both switches offers the same two
    // kinds as 0.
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
        // KindEntries is static and depends only on this branding object, so no page needs to be
        // built to check the order of kinds and their pages.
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
        // The page is built without InitPage, so these checks cover only the layout the
        // constructor sets up.
        DevManageForm page;
        QCOMPARE(page.GetTabWidget()->count(), 2);
        QCOMPARE(page.GetTabWidget()->tabText(0), QStringLiteral("Device"));
        QCOMPARE(page.GetTabWidget()->tabText(1), QStringLiteral("Group"));
        QCOMPARE(page.GetTabWidget()->currentIndex(), 0);
        QCOMPARE(page.GetStack()->currentIndex(), int(DevManageForm::PageEncode));
        // The demo's branding offers all four kinds; each shows its own page.
        QCOMPARE(page.GetKindList()->count(), 4);
        // Row r opens page r only because all four kinds are listed. With fewer kinds, such as the
        // keyboard-only branding above, a list row and its page index can differ.
        for (int row = 0; row < 4; ++row) {
            page.GetKindList()->setCurrentRow(row);
            QCOMPARE(page.GetStack()->currentIndex(), row);
        }
    }

    void rightsAtEveryLogin()
    {
        // The first InitPage runs under the session FreshSite leaves, where every add button is
        // enabled. The second runs after the operator logs in and must take those rights away
        // again on the same page object.
        DevManageForm page;
        page.InitPage();
        // A name that matches no button passes this loop silently. The operator loop below guards
        // against that with its emptiness check.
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
            // When there is no cloud page, the lambda keeps every button. Otherwise the buttons
            // under the cloud page are dropped, because they follow the cloud account rather than
            // the site's rights.
            buttons.erase(std::remove_if(buttons.begin(), buttons.end(),
                              [cloud](QPushButton* b) { return cloud && cloud->isAncestorOf(b); }),
                buttons.end());
            // Each name must still match at least one button outside the cloud page, so the
            // disabled and tooltip checks can never pass on an empty list.
            QVERIFY2(!buttons.isEmpty(), name);
            for (QPushButton* b : buttons) {
                QVERIFY2(!b->isEnabled(), name);
                QCOMPARE(b->toolTip(), QStringLiteral("No Rights"));
            }
        }
    }

    // Device names, versions and status texts show whole in both languages,
    // in the registered and the found devices of both device tabs: the texts
    // take the width, not the row buttons' column.
    void deviceTextsWhole_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("kind");
        QTest::newRow("English, encoding") << QStringLiteral("Eng") << int(DevManageForm::PageEncode);
        QTest::newRow("English, decoding") << QStringLiteral("Eng") << int(DevManageForm::PageDecoder);
        QTest::newRow("Chinese, encoding") << QStringLiteral("Chs") << int(DevManageForm::PageEncode);
        QTest::newRow("Chinese, decoding") << QStringLiteral("Chs") << int(DevManageForm::PageDecoder);
    }
    // Runs once for each language and device kind in the data table. The page is shown at its real
    // size, and the test waits until both tables are filled before looking for cut texts.
    void deviceTextsWhole()
    {
        QFETCH(QString, language);
        QFETCH(int, kind);
        // As in the client: the page is built and loaded before the
        // language's font and translation are set.
        DevManageForm page;
        page.InitPage();
        // The look object is held until the test ends, so the font and translation apply to every
        // check after this line.
        cuttexts::ClientLook look(language);
        // The page's room in the client's main window at 1600 x 900.
        page.resize(1560, 780);
        page.GetKindList()->setCurrentRow(kind);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        const bool encoding = kind == DevManageForm::PageEncode;
        // The cast is needed because the two branches of the conditional are different tab types.
        QWidget* tab = encoding ? static_cast<QWidget*>(page.GetEncodeTab()) : page.GetDecoderTab();
        QTableView* registered = encoding ? page.GetEncodeTab()->GetTableView() : page.GetDecoderTab()->GetTableView();
        QTableView* found = encoding ? page.GetEncodeTab()->GetSearchForm()->GetTableView()
                                     : page.GetDecoderTab()->GetSearchForm()->GetTableView();
        // ListSize gives the number of registered devices of this kind on the site. The registered
        // table must reach exactly that count, and the found table must hold at least one row, so
        // the cut-text check runs on loaded rows and not on empty tables.
        const int listed = ListSize(encoding ? DEVICE_LIST_ENCODING : DEVICE_LIST_DECODING);
        QVERIFY(listed > 0);
        QTRY_COMPARE(registered->model()->rowCount(), listed);
        QTRY_VERIFY(found->model()->rowCount() > 0);
        // The labels and cells that are cut are joined into one string. A failure then prints
        // every cut text at once, and an empty string means none.
        QTRY_COMPARE((cuttexts::Find(tab) + cuttexts::FindCells(tab)).join(QLatin1String("; ")), QString());
        if (encoding) {
            // The row buttons still have the room they are drawn in.
            QVERIFY(registered->columnWidth(EncodeDevModelEx::ColCount - 1) >= 120);
        }
    }
};

// Registers the test class with the project's test registry.
ORVANE_TEST(TestDevManageForm);
#include "tst_dev_manage_form.moc"
