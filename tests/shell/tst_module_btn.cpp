// Module buttons: text tables, mouse states, drag start and drag data.
#include <QLabel>
#include <QMimeData>
#include <QSignalSpy>
#include <QtTest>

#include "shell/icon_btn.h"
#include "shell/module_btn.h"
#include "test_registry.h"

class TestModuleBtn : public QObject {
    Q_OBJECT

private slots:
    void lookups_data();
    void lookups();
    void pageTitles_data();
    void pageTitles();
    void iconMinimumWidth();
    void mouseStates();
    void dragStartsOnlyWithLeftButton_data();
    void dragStartsOnlyWithLeftButton();
    void dragData();
    void roundness_data();
    void roundness();
};

// Each row gives a raw button index and the results the three static lookups must give. Indices 16
// and -1 are outside the table, so the name, icon url and description all come back empty for
// them.
void TestModuleBtn::lookups_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("hasIcon");
    QTest::addColumn<bool>("hasDesc");
    QTest::newRow("control panel") << 0 << "Control Panel" << false << false;
    QTest::newRow("live view") << 1 << "Live View" << true << true;
    QTest::newRow("client configuration") << 8 << "Client Configuration" << true << true;
    QTest::newRow("operation log") << 15 << "Operation Log" << true << true;
    QTest::newRow("past the end") << 16 << "" << false << false;
    QTest::newRow("negative") << -1 << "" << false << false;
}

void TestModuleBtn::lookups()
{
    QFETCH(int, button);
    QFETCH(QString, name);
    QFETCH(bool, hasIcon);
    QFETCH(bool, hasDesc);
    // The int is cast straight to the enum, so out-of-range rows reach the lookups unchanged.
    const auto id = static_cast<PAGE_BTN_E>(button);
    QCOMPARE(ModuleBtn::GetBtnName(id), name);
    // Only whether the icon url and the description are empty is checked, not their text.
    QCOMPARE(!ModuleBtn::GetIconUrl(id).isEmpty(), hasIcon);
    QCOMPARE(!ModuleBtn::GetBtnDesc(id).isEmpty(), hasDesc);
    if (hasIcon) {
        // The url names a picture that is compiled in.
        QString path = ModuleBtn::GetIconUrl(id);
        // Cuts away the first four characters and the last one. For example, a 20-character url
        // leaves the 15 characters that start at index 4. QFile::exists then looks that path up.
        path = path.mid(4, path.size() - 5);
        QVERIFY2(QFile::exists(path), qPrintable(path));
    }
}

// Each live-view page carries its own number in brackets. Index 18 has no page, so its title must
// be empty.
void TestModuleBtn::pageTitles_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("title");
    QTest::newRow("home") << 0 << "Control Panel";
    QTest::newRow("live 1") << 1 << "Live View(1)";
    QTest::newRow("live 3") << 3 << "Live View(3)";
    QTest::newRow("alarm records") << 10 << "Alarm Records";
    QTest::newRow("log") << 17 << "Operation Log";
    QTest::newRow("no page") << 18 << "";
}

void TestModuleBtn::pageTitles()
{
    QFETCH(int, page);
    QFETCH(QString, title);
    QCOMPARE(ModuleBtn::GetPageTitle(static_cast<TAB_PAGE_E>(page)), title);
}

// Two rules are checked here. A short name keeps the button at exactly 80. A name wider than that
// gives the label's text width plus 10, so a text 90 pixels wide gives 100.
void TestModuleBtn::iconMinimumWidth()
{
    QWidget area;
    IconBtn shortName(PAGE_BTN_VIEW, &area);
    QCOMPARE(shortName.minimumWidth(), 80);

    IconBtn longName(PAGE_BTN_SYSCFG, &area);
    QLabel* label = longName.findChild<QLabel*>(QStringLiteral("lblName"));
    const int longText = label->fontMetrics().boundingRect(label->text()).width();
    // This keeps the second case meaningful. At 70 or less, text plus 10 would not pass 80, and
    // the two rules could not be told apart.
    QVERIFY(longText > 70);
    QCOMPARE(longName.minimumWidth(), longText + 10);

    // A larger font from the style sheet widens the button with it.
    label->setStyleSheet(QStringLiteral("font-size: 30px;"));
    // ensurePolished applies the new style sheet now, so fontMetrics already reports the 30px
    // font. The button's minimum width must follow the label's font change without any resize
    // call.
    label->ensurePolished();
    QCOMPARE(longName.minimumWidth(), label->fontMetrics().boundingRect(label->text()).width() + 10);
}

void TestModuleBtn::mouseStates()
{
    QWidget area;
    ModuleBtn tile(PAGE_BTN_LIVE, &area);
    area.resize(400, 200);
    // The parent is shown and exposed first, so the synthetic enter, click and leave events reach
    // a visible tile.
    area.show();
    QVERIFY(QTest::qWaitForWindowExposed(&area));
    QCOMPARE(tile.GetState(), 0);

    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(&tile, &enter);
    // The state numbers as traced by this test: 0 at rest, 1 after Enter, 2 after the click, and
    // back to 0 after Leave.
    QCOMPARE(tile.GetState(), 1);
    QTest::mouseClick(&tile, Qt::LeftButton);
    // No release handling: the pressed colour stays until the cursor leaves.
    QCOMPARE(tile.GetState(), 2);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&tile, &leave);
    QCOMPARE(tile.GetState(), 0);
    // GetStateColor(1) must give this exact RGBA value, alpha 230 included.
    QCOMPARE(tile.GetStateColor(1), QColor(37, 104, 204, 230));
}

// A left press followed by a 50-pixel move down must emit drag_start once. A right press with the
// same move must emit nothing.
void TestModuleBtn::dragStartsOnlyWithLeftButton_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("expected");
    QTest::newRow("left") << int(Qt::LeftButton) << 1;
    QTest::newRow("right") << int(Qt::RightButton) << 0;
}

void TestModuleBtn::dragStartsOnlyWithLeftButton()
{
    QFETCH(int, button);
    QFETCH(int, expected);
    QWidget area;
    IconBtn icon(PAGE_BTN_EMAP, &area);
    // The drag itself runs a nested loop; only its start is checked here.
    disconnect(&icon, &IconBtn::drag_start, &icon, &IconBtn::OnDragStart);
    QSignalSpy spy(&icon, &IconBtn::drag_start);
    const auto mb = static_cast<Qt::MouseButton>(button);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(10, 10), mb, mb, Qt::NoModifier);
    QApplication::sendEvent(&icon, &press);
    // The move's own button is NoButton while its buttons mask still holds the pressed button,
    // which is how a dragging move arrives.
    QMouseEvent move(QEvent::MouseMove, QPointF(10, 60), Qt::NoButton, mb, Qt::NoModifier);
    QApplication::sendEvent(&icon, &move);
    QCOMPARE(spy.count(), expected);
    if (expected)
        QCOMPARE(spy.at(0).at(0).value<PAGE_BTN_E>(), PAGE_BTN_EMAP);
}

void TestModuleBtn::dragData()
{
    // The unique_ptr takes ownership of the returned QMimeData, so it is deleted when the test
    // returns.
    std::unique_ptr<QMimeData> data(ModuleBtn::CreateDragData(QStringLiteral("BaseCentralFrameBg"), 9));
    // Both the stored type and the value are compared. The properties must really hold a QString
    // and an int, not values that merely convert.
    QCOMPARE(data->property("type").userType(), int(QMetaType::QString));
    QCOMPARE(data->property("type").toString(), QStringLiteral("BaseCentralFrameBg"));
    QCOMPARE(data->property("id").userType(), int(QMetaType::Int));
    QCOMPARE(data->property("id").toInt(), 9);
}

// Each row gives a size and a radius, and the exact pair Roundness must return. An empty size
// still gives the radius for both.
void TestModuleBtn::roundness_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("r");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::newRow("tile") << QSize(250, 120) << 4 << 1 << 4;
    QTest::newRow("icon") << QSize(96, 100) << 8 << 8 << 7;
    QTest::newRow("empty") << QSize(0, 0) << 4 << 4 << 4;
}

void TestModuleBtn::roundness()
{
    QFETCH(QSize, size);
    QFETCH(int, r);
    QFETCH(int, x);
    QFETCH(int, y);
    const QPair<int, int> round = ModuleBtn::Roundness(size, r);
    QCOMPARE(round.first, x);
    QCOMPARE(round.second, y);
}

ORVANE_TEST(TestModuleBtn);
#include "tst_module_btn.moc"
