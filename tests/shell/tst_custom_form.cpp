// Home page: arrangement parsing and gating, config.ini round trip, drops
// between and within the two areas.
#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QMimeData>
#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

#include "chrome_test_util.h"
#include "shell/custom_form.h"
#include "shell/drop_frame.h"
#include "shell/home_btn_config.h"
#include "shell/icon_btn.h"
#include "test_registry.h"

using chrometest::MakeGate;

namespace {

using IntList = QList<int>;

// The settings group that every test here reads and writes; readsAndWritesTheGivenGroupOnly adds a
// second group to check that the two stay apart.
const QString kGroup = QStringLiteral("192.168.1.20_admin");

// Writes raw values into the file the form uses, bypassing HomeBtnConfig so junk can be planted;
// an invalid QVariant leaves that key unwritten.
void WriteRaw(const QString& group, const QVariant& common, const QVariant& base)
{
    // QSettings writes its changes at the latest when it is destroyed, so the values are on disk
    // once this function returns.
    QSettings ini(HomeBtnConfig::FilePath(), QSettings::IniFormat);
    ini.beginGroup(group);
    if (common.isValid())
        ini.setValue(QStringLiteral("Common_btn"), common);
    if (base.isValid())
        ini.setValue(QStringLiteral("Base_btn"), base);
}

QString ReadRaw(const QString& group, const char* key)
{
    QSettings ini(HomeBtnConfig::FilePath(), QSettings::IniFormat);
    ini.beginGroup(group);
    // "<missing>" stands for an absent key and keeps it apart from an empty string, such as the
    // saved common list of the "empty common" row.
    return ini.value(QLatin1String(key), QStringLiteral("<missing>")).toString();
}

// Drops module button `id`, dragged from `fromArea`, at `pos` of `target`.
bool Drop(DropFrame* target, const QString& fromArea, int id, const QPoint& pos)
{
    QMimeData data;
    // The drop frames read these as properties of the QMimeData object, not as MIME formats.
    data.setProperty("type", fromArea);
    data.setProperty("id", id);
    // An enter event comes first, as in a real drag, before the drop at the same point.
    QDragEnterEvent enter(pos, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDropEvent drop(pos, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    // Cleared so that isAccepted() reports only what the frame decided.
    drop.setAccepted(false);
    QApplication::sendEvent(target, &drop);
    return drop.isAccepted();
}

QPoint CentreIn(QWidget* button, QWidget* area)
{
    // The button's centre in the area's coordinates, the point at which a drop lands on that
    // button.
    return button->mapTo(area, button->rect().center());
}

} // namespace

class TestCustomForm : public QObject {
    Q_OBJECT

private slots:
    void cleanup();

    void parseList_data();
    void parseList();
    void arrange_data();
    void arrange();
    void roundTrip_data();
    void roundTrip();
    void readsAndWritesTheGivenGroupOnly();
    void layoutPlacesButtonsInAreas();
    void clickEmitsModule();

    void dropTileOnBasicArea_data();
    void dropTileOnBasicArea();
    void dropIconOnFullCommonArea();
    void swapWithinArea();
    void dropOnEmptySpaceOfOwnAreaChangesNothing();
    void foreignDragsAreIgnored_data();
    void foreignDragsAreIgnored();

private:
    std::unique_ptr<CustomForm> ShownForm(const chrometest::Rights& rights);
};

void TestCustomForm::cleanup()
{
    // Removing the file leaves each test with no saved arrangement.
    QFile::remove(HomeBtnConfig::FilePath());
}

void TestCustomForm::parseList_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<IntList>("taken");
    QTest::addColumn<IntList>("expected");
    // Ids are split at "_" and kept in order; a part is skipped when it is empty, not a number,
    // outside 1 to 15, repeated, or held by the taken list.
    QTest::newRow("empty") << "" << IntList() << IntList();
    QTest::newRow("repeats") << "1_1_2" << IntList() << IntList { 1, 2 };
    // 16 is out of range; 15 is still accepted, as the arrange rows show.
    QTest::newRow("too large") << "16_2" << IntList() << IntList { 2 };
    QTest::newRow("empty part") << "2__4" << IntList() << IntList { 2, 4 };
    QTest::newRow("trailing separator") << "2_4_" << IntList() << IntList { 2, 4 };
    // A part must be a whole number: "4b" is dropped while "3" stays.
    QTest::newRow("letters") << "x_3_4b" << IntList() << IntList { 3 };
    QTest::newRow("zero") << "0_5" << IntList() << IntList { 5 };
    QTest::newRow("negative") << "-3_5" << IntList() << IntList { 5 };
    // Blanks around a number are ignored, so " 7 " reads as 7.
    QTest::newRow("blanks") << " 7 _8" << IntList() << IntList { 7, 8 };
    // A number too large for an int is skipped.
    QTest::newRow("huge") << "99999999999_6" << IntList() << IntList { 6 };
    // 2 is already in the taken list, so only 3 is kept.
    QTest::newRow("taken by the other list") << "2_3" << IntList { 1, 2 } << IntList { 3 };
}

void TestCustomForm::parseList()
{
    QFETCH(QString, text);
    QFETCH(IntList, taken);
    QFETCH(IntList, expected);
    QCOMPARE(HomeBtnConfig::ParseList(text, taken), expected);
}

void TestCustomForm::arrange_data()
{
    QTest::addColumn<QString>("common");
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("user");
    QTest::addColumn<IntList>("expCommon");
    QTest::addColumn<IntList>("expBasic");

    // The defaults with all rights: 7 ids in common and 8 in basic, all 15 ids between them.
    const IntList defCommon { 1, 2, 4, 7, 10, 11, 12 };
    const IntList defBasic { 3, 5, 6, 8, 9, 13, 14, 15 };
    // With nothing saved, admin gets the defaults; in the operator row below, 4 and 12 drop out of
    // common and 6, 8 and 13 out of basic.
    QTest::newRow("nothing saved, admin") << ""
                                          << ""
                                          << "admin" << defCommon << defBasic;
    // The operator lacks the wall, alarm configuration, client
    // configuration, device and user rights.
    QTest::newRow("nothing saved, operator")
        << ""
        << ""
        << "operator" << IntList { 1, 2, 7, 10, 11 } << IntList { 3, 5, 9, 14, 15 };
    // Common reads {1, 2}; base loses 2 to common and keeps {3}; each permitted id found in
    // neither list is then appended to its default list in default order, which gives the full
    // defaults here.
    QTest::newRow("repeats across lists") << "1_1_2"
                                          << "2_3"
                                          << "admin" << IntList { 1, 2, 4, 7, 10, 11, 12 } << defBasic;
    // Common keeps {12, 7} and then gains 1, 2, 4, 10, 11; basic keeps {15, 3} and then gains 5,
    // 6, 8, 9, 13, 14.
    QTest::newRow("junk parts skipped")
        << "12_x__7"
        << "15_-1_3_"
        << "admin" << IntList { 12, 7, 1, 2, 4, 10, 11 } << IntList { 15, 3, 5, 6, 8, 9, 13, 14 };
    // When base already holds every id, nothing is appended to common, so it stays empty.
    QTest::newRow("empty common kept empty")
        << ""
        << "1_2_4_7_10_11_12_3_5_6_8_9_13_14_15"
        << "admin" << IntList() << IntList { 1, 2, 4, 7, 10, 11, 12, 3, 5, 6, 8, 9, 13, 14, 15 };
    // Ids 3, 5, 6 and 8 stay in common where they were saved, and 10, 11 and 12 are appended there
    // too, giving 11 entries with no size limit applied.
    QTest::newRow("nine in common") << "1_2_3_4_5_6_7_8"
                                    << "9_13_14_15"
                                    << "admin" << IntList { 1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12 }
                                    << IntList { 9, 13, 14, 15 };
    // Without rights even the saved ids are dropped, and both lists are empty.
    QTest::newRow("no rights") << "1_2"
                               << "3"
                               << "nobody" << IntList() << IntList();
}

void TestCustomForm::arrange()
{
    QFETCH(QString, common);
    QFETCH(QString, base);
    QFETCH(QString, user);
    QFETCH(IntList, expCommon);
    QFETCH(IntList, expBasic);
    // Any user name other than admin and operator gets an empty set of rights.
    chrometest::Rights rights = user == QLatin1String("admin") ? chrometest::AdminRights()
        : user == QLatin1String("operator")                    ? chrometest::OperatorRights()
                                                               : chrometest::Rights();
    // The gate made from the rights decides which ids may appear at all.
    const HomeBtnLists lists = HomeBtnConfig::Arrange(common, base, MakeGate(rights));
    QCOMPARE(lists.common, expCommon);
    QCOMPARE(lists.basic, expBasic);
}

void TestCustomForm::roundTrip_data()
{
    QTest::addColumn<QVariant>("common");
    QTest::addColumn<QVariant>("base");
    QTest::addColumn<QString>("savedCommon");
    QTest::addColumn<QString>("savedBase");
    // With no group, the defaults are what gets saved.
    QTest::newRow("no group") << QVariant() << QVariant() << "1_2_4_7_10_11_12"
                              << "3_5_6_8_9_13_14_15";
    // "4__x_1_99" keeps 4 and 1 ahead of the defaults; "0_abc_3" keeps only 3.
    QTest::newRow("junk entries") << QVariant("4__x_1_99") << QVariant("0_abc_3") << "4_1_2_7_10_11_12"
                                  << "3_5_6_8_9_13_14_15";
    // An empty common entry is saved back empty, not replaced with the defaults.
    QTest::newRow("empty common") << QVariant("") << QVariant("1_2_4_7_10_11_12_3_5_6_8_9_13_14_15") << ""
                                  << "1_2_4_7_10_11_12_3_5_6_8_9_13_14_15";
}

void TestCustomForm::roundTrip()
{
    QFETCH(QVariant, common);
    QFETCH(QVariant, base);
    QFETCH(QString, savedCommon);
    QFETCH(QString, savedBase);
    // Planted before the form is made, so loading sees exactly these values.
    WriteRaw(kGroup, common, base);

    CustomForm form;
    form.SetButtonGate(MakeGate(chrometest::AdminRights()));
    form.LoadBtnConfig(kGroup);
    // SaveBtnConfig returns true when it succeeds.
    QVERIFY(form.SaveBtnConfig(kGroup));
    QCOMPARE(ReadRaw(kGroup, "Common_btn"), savedCommon);
    QCOMPARE(ReadRaw(kGroup, "Base_btn"), savedBase);

    // What was written reads back unchanged.
    CustomForm again;
    again.SetButtonGate(MakeGate(chrometest::AdminRights()));
    again.LoadBtnConfig(kGroup);
    // Saving and then loading again changes neither list.
    QCOMPARE(again.CommonList(), form.CommonList());
    QCOMPARE(again.BasicList(), form.BasicList());
}

void TestCustomForm::readsAndWritesTheGivenGroupOnly()
{
    // A different group that holds other lists.
    WriteRaw(QStringLiteral("10.0.0.1_operator"), QStringLiteral("15"), QStringLiteral("1"));
    CustomForm form;
    form.SetButtonGate(MakeGate(chrometest::AdminRights()));
    form.LoadBtnConfig(kGroup);
    // Loading kGroup, which has no entries, gives the defaults, whatever the other group holds.
    QCOMPARE(form.CommonList(), (IntList { 1, 2, 4, 7, 10, 11, 12 }));
    QVERIFY(form.SaveBtnConfig(kGroup));
    // Saving kGroup leaves the other group's values as they were.
    QCOMPARE(ReadRaw(QStringLiteral("10.0.0.1_operator"), "Common_btn"), QStringLiteral("15"));
    QCOMPARE(ReadRaw(kGroup, "Common_btn"), QStringLiteral("1_2_4_7_10_11_12"));
}

std::unique_ptr<CustomForm> TestCustomForm::ShownForm(const chrometest::Rights& rights)
{
    // Gate first, then load, then InitPage: every test here keeps this order.
    auto form = std::make_unique<CustomForm>();
    form->SetButtonGate(MakeGate(rights));
    form->LoadBtnConfig(kGroup);
    form->InitPage();
    // A fixed size keeps the layout, and so the drop points, the same from run to run.
    form->resize(1600, 860);
    form->show();
    // A form that never appears gives nullptr, which callers check with QVERIFY.
    if (!QTest::qWaitForWindowExposed(form.get()))
        return nullptr;
    // Lets queued layout work finish so the geometry can be read.
    QApplication::processEvents();
    return form;
}

void TestCustomForm::layoutPlacesButtonsInAreas()
{
    chrometest::ShippedStyleSheet style;
    // The spacing checked below comes from the shipped style sheet.
    QVERIFY(style.Loaded());
    auto form = ShownForm(chrometest::OperatorRights());
    QVERIFY(form);
    // For each button id, the tile is shown exactly when the id is in common, and the icon exactly
    // when it is in basic.
    for (int v = 0; v < PAGE_BTN_COUNT; ++v) {
        const bool tile = form->CommonList().contains(v);
        const bool icon = form->BasicList().contains(v);
        QCOMPARE(form->Tile(v)->isVisible(), tile);
        QCOMPARE(form->Icon(v)->isVisible(), icon);
        if (tile)
            QCOMPARE(form->Tile(v)->parentWidget()->objectName(), QStringLiteral("NormalCentralFrameBg"));
        if (icon)
            QCOMPARE(form->Icon(v)->parentWidget()->objectName(), QStringLiteral("BaseCentralFrameBg"));
    }
    // Four tiles to a row.
    QCOMPARE(form->Tile(form->CommonList().at(4))->y() > form->Tile(form->CommonList().at(0))->y(), true);
    // Exactly two labels carry this object name.
    QCOMPARE(form->findChildren<QLabel*>(QStringLiteral("FlagLabel")).size(), 2);

    // A short basic row stays packed from the left, one grid gap apart,
    // also after a longer row of an earlier login.
    form->SetButtonGate(MakeGate(chrometest::AdminRights()));
    // With admin rights the basic row first holds 8 icons; the operator load that follows cuts it
    // to 5.
    form->LoadBtnConfig(kGroup);
    form->InitPage();
    QApplication::processEvents();
    form->SetButtonGate(MakeGate(chrometest::OperatorRights()));
    form->LoadBtnConfig(kGroup);
    form->InitPage();
    QApplication::processEvents();
    const QList<int> basic = form->BasicList();
    QVERIFY(basic.size() >= 2);
    for (int i = 0; i < basic.size(); ++i) {
        // Each icon sits at its minimum width rather than being stretched to fill the row.
        QCOMPARE(form->Icon(basic.at(i))->width(), form->Icon(basic.at(i))->minimumWidth());
        // geometry().right() is x + width - 1, so the difference checked below is the gap between
        // one icon's right edge and the next icon's left edge.
        if (i > 0)
            QCOMPARE(form->Icon(basic.at(i))->x() - form->Icon(basic.at(i - 1))->geometry().right() - 1, 24);
    }
}

void TestCustomForm::clickEmitsModule()
{
    auto form = ShownForm(chrometest::AdminRights());
    QVERIFY(form);
    QSignalSpy spy(form.get(), &CustomForm::module_clicked);
    // A tile and an icon both emit module_clicked with their button id.
    QTest::mouseClick(form->Tile(PAGE_BTN_PLAYBACK), Qt::LeftButton);
    QTest::mouseClick(form->Icon(PAGE_BTN_LOG), Qt::LeftButton);
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(0).at(0).toInt(), int(PAGE_BTN_PLAYBACK));
    QCOMPARE(spy.at(1).at(0).toInt(), int(PAGE_BTN_LOG));
}

void TestCustomForm::dropTileOnBasicArea_data()
{
    QTest::addColumn<bool>("overIcon");
    QTest::newRow("over an icon: inserted before it") << true;
    QTest::newRow("over no icon: appended") << false;
}

void TestCustomForm::dropTileOnBasicArea()
{
    QFETCH(bool, overIcon);
    auto form = ShownForm(chrometest::AdminRights());
    QVERIFY(form);
    DropFrame* basic = form->BasicArea();
    // Either the centre of the view icon or a point near the area's top-right corner where no icon
    // sits.
    const QPoint at = overIcon ? CentreIn(form->Icon(PAGE_BTN_VIEW), basic) : QPoint(basic->width() - 5, 5);
    QVERIFY(Drop(basic, QStringLiteral("NormalCentralFrameBg"), PAGE_BTN_WALL, at));

    QVERIFY(!form->CommonList().contains(PAGE_BTN_WALL));
    // Over an icon, the moved id goes just before that icon's id; otherwise it goes to the end.
    const IntList expected
        = overIcon ? IntList { 3, 4, 5, 6, 8, 9, 13, 14, 15 } : IntList { 3, 5, 6, 8, 9, 13, 14, 15, 4 };
    QCOMPARE(form->BasicList(), expected);
    // The button now shows only as an icon.
    QVERIFY(form->Icon(PAGE_BTN_WALL)->isVisible());
    QVERIFY(!form->Tile(PAGE_BTN_WALL)->isVisible());
}

void TestCustomForm::dropIconOnFullCommonArea()
{
    // Records the text and type of each pop-up shown during the test.
    chrometest::PopCatcher pop;
    auto form = ShownForm(chrometest::AdminRights());
    QVERIFY(form);
    DropFrame* common = form->CommonArea();
    // Admin's 7 common tiles plus this one make 8, with the new one last.
    QVERIFY(Drop(common, QStringLiteral("BaseCentralFrameBg"), PAGE_BTN_EMAP, QPoint(5, 5)));
    QCOMPARE(form->CommonList().size(), 8);
    QCOMPARE(form->CommonList().last(), int(PAGE_BTN_EMAP));

    const IntList common8 = form->CommonList();
    const IntList basic = form->BasicList();
    // A ninth tile is refused: the drop is still accepted, but neither list changes and one
    // failure pop-up is shown.
    QVERIFY(Drop(common, QStringLiteral("BaseCentralFrameBg"), PAGE_BTN_VIEW, QPoint(5, 5)));
    QCOMPARE(form->CommonList(), common8);
    QCOMPARE(form->BasicList(), basic);
    QCOMPARE(pop.texts, QStringList { QStringLiteral("The Common area is full.") });
    QCOMPARE(pop.types, QList<int> { PopMsg::TYPE_FAILURE });
}

void TestCustomForm::swapWithinArea()
{
    auto form = ShownForm(chrometest::AdminRights());
    QVERIFY(form);
    DropFrame* common = form->CommonArea();
    // Within one area the dragged button and the target button trade places, so the first and last
    // ids of the default common list swap.
    QVERIFY(Drop(common, QStringLiteral("NormalCentralFrameBg"), PAGE_BTN_LIVE,
        CentreIn(form->Tile(PAGE_BTN_DEVICE), common)));
    QCOMPARE(form->CommonList(), (IntList { 12, 2, 4, 7, 10, 11, 1 }));
}

void TestCustomForm::dropOnEmptySpaceOfOwnAreaChangesNothing()
{
    auto form = ShownForm(chrometest::AdminRights());
    QVERIFY(form);
    const IntList before = form->BasicList();
    // A drop on empty space of the area the button came from is accepted and changes nothing.
    QVERIFY(Drop(form->BasicArea(), QStringLiteral("BaseCentralFrameBg"), PAGE_BTN_LOG, QPoint(2, 2)));
    QCOMPARE(form->BasicList(), before);
}

void TestCustomForm::foreignDragsAreIgnored_data()
{
    QTest::addColumn<QVariant>("type");
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("accepted");
    // A type that is not a string area name is refused.
    QTest::newRow("module tab") << QVariant(1003) << 5 << false;
    QTest::newRow("unknown area") << QVariant(QStringLiteral("Elsewhere")) << 1 << false;
    // 16 is outside the button range, so the drop is refused.
    QTest::newRow("button out of range") << QVariant(QStringLiteral("NormalCentralFrameBg")) << 16 << false;
    // A well-formed drop naming a button the other area does not hold.
    QTest::newRow("button not in the other area")
        << QVariant(QStringLiteral("NormalCentralFrameBg")) << 3 << true;
}

void TestCustomForm::foreignDragsAreIgnored()
{
    QFETCH(QVariant, type);
    QFETCH(int, id);
    QFETCH(bool, accepted);
    auto form = ShownForm(chrometest::AdminRights());
    QVERIFY(form);
    const IntList common = form->CommonList();
    const IntList basic = form->BasicList();
    QMimeData data;
    // Unlike Drop, the type here is a QVariant of any kind, so values that are not strings can be
    // sent.
    data.setProperty("type", type);
    data.setProperty("id", id);
    QDragEnterEvent enter(QPoint(5, 5), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(form->BasicArea(), &enter);
    QDropEvent drop(QPoint(5, 5), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    drop.setAccepted(false);
    QApplication::sendEvent(form->BasicArea(), &drop);
    // Whether the drop is accepted or not, neither list may change.
    QCOMPARE(drop.isAccepted(), accepted);
    QCOMPARE(form->CommonList(), common);
    QCOMPARE(form->BasicList(), basic);
}

ORVANE_TEST(TestCustomForm);
#include "tst_custom_form.moc"
