// The wall strip and its buttons, the screen power panel and the Screen
// Control tab, alone and on the wall page.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTimeEdit>
#include <QTimer>
#include <QtTest>

#include <memory>
#include <vector>

#include "common/txt_err_code.h"
#include "kit/custom_check.h"
#include "kit/custom_edit.h"
#include "modal_script.h"
#include "popup_log.h"
#include "test_registry.h"
#include "ui_wall_contral.h"
#include "wall/wall_addwallbtn.h"
#include "wall/wall_configform.h"
#include "wall/wall_contral.h"
#include "wall/wall_custommenu.h"
#include "wall_def_fixture.h"

using namespace walldeftest;

namespace {

// Expected texts go through PopupLog::AsShown before they are compared with recorded pop-ups.
QString Shown(const QString& text)
{
    return PopupLog::AsShown(text);
}

// Only id and name are set; the strip tests use nothing else, and every other field keeps its
// default.
CVideoWallInfo NamedWall(WALL_ID id, const QString& name)
{
    CVideoWallInfo wall;
    wall.id = id;
    wall.name = name.toStdString();
    return wall;
}

// 25 buttons of 50 pixels in a strip of the width; the owner's selection on `current`.
struct StripFixture {
    // The strip is sized, shown and given a pass of events before any button arrives, so it lays
    // buttons out against its real width.
    explicit StripFixture(int width)
    {
        strip.resize(width, 40);
        strip.show();
        QApplication::processEvents();
        // Button n shows Wn with id n and sits at buttons[n - 1]; each is a child of the strip,
        // which deletes it, so buttons holds plain pointers only.
        for (int n = 1; n <= 25; ++n) {
            auto* btn = new WallAddWallBtn(NamedWall(n, QStringLiteral("W%1").arg(n)), true, &strip);
            btn->setFixedWidth(50);
            buttons.push_back(btn);
            strip.AddWallBtn(btn);
        }
    }
    // Keeps the order of the list given, so a comparison checks order as well as membership.
    QStringList Names(const QList<WallAddWallBtn*>& list) const
    {
        QStringList names;
        for (WallAddWallBtn* btn : list)
            names << QString::fromStdString(btn->GetWallInfo().name);
        return names;
    }
    // Declared before buttons and so built first; the constructor needs the strip to exist as the
    // buttons' parent.
    WallCustomMenu strip;
    std::vector<WallAddWallBtn*> buttons;
};

// A QCOMPARE that fails here returns from this helper only; the calling test goes on.
void Relogin(const char* user, const char* password)
{
    Svc()->SessionLogout();
    QCOMPARE(Svc()->SessionLogin(user, password, 0), 0);
}

} // namespace

class TestWallStrip : public QObject {
    Q_OBJECT

private slots:
    void init() { QVERIFY(FreshSite()); }
    void cleanup() { EndSite(); }

    // A narrow strip: buttons leave from the back, the menu lists at most 20,
    // most recently hidden first, and the current wall stays in view.
    void overflow()
    {
        // 400 pixels leave room for six 50-pixel buttons beside the room the strip keeps for
        // itself.
        StripFixture f(400); // room for 6 buttons
        WallCustomMenu& strip = f.strip;
        QCOMPARE(strip.ShownButtons().size(), 6);
        // The last button added leads, so the newest walls are the ones shown.
        QCOMPARE(f.Names(strip.ShownButtons()), (QStringList { "W25", "W24", "W23", "W22", "W21", "W20" }));
        QVERIFY(strip.OverflowButton()->isVisible());
        const QList<QAction*> entries = strip.OverflowMenu()->actions();
        // 25 - 6 = 19 hidden walls, within the menu's limit of 20, with the most recently hidden
        // (W19) first.
        QCOMPARE(entries.size(), 19);
        QCOMPARE(entries.first()->text(), QStringLiteral("W19"));
        QCOMPARE(entries.last()->text(), QStringLiteral("W1"));

        // The current wall stays shown while another can make room.
        strip.SetCurWallId(20);
        // At 350 pixels one more button must go; W21 leaves instead of W20 because W20 is current.
        strip.resize(350, 40); // room for 5
        QApplication::processEvents();
        // buttons[19] is W20, the current wall.
        QVERIFY(f.buttons[19]->isVisible());
        QCOMPARE(f.Names(strip.ShownButtons()), (QStringList { "W25", "W24", "W23", "W22", "W20" }));

        // Choosing an entry swaps it with the first shown button and switches.
        QSignalSpy switched(&strip, &WallCustomMenu::sig_swichwall);
        // W21, hidden last, now heads the menu, followed by W19 and W18, so W18 sits at index 2.
        QCOMPARE(strip.OverflowMenu()->actions().at(2)->text(), QStringLiteral("W18"));
        strip.OverflowMenu()->actions().at(2)->trigger();
        QCOMPARE(switched.count(), 1);
        // sig_swichwall carries the chosen wall as a CVideoWallInfo in its first argument.
        QCOMPARE(switched.first().first().value<CVideoWallInfo>().id, 18LL);
        QVERIFY(f.buttons[17]->isVisible());
        // W18 takes the place of W25, the first shown button, and W25 moves to the head of the
        // menu.
        QVERIFY(!f.buttons[24]->isVisible());
        QCOMPARE(strip.OverflowMenu()->actions().first()->text(), QStringLiteral("W25"));

        // Widening brings the most recently hidden back first.
        strip.resize(500, 40); // room for 8
        QApplication::processEvents();
        QCOMPARE(strip.ShownButtons().size(), 8);
        QCOMPARE(f.Names(strip.ShownButtons().mid(0, 3)), (QStringList { "W19", "W21", "W25" }));
        // buttons[16] is W17, next in the menu, which stays hidden; 25 - 8 = 17 entries remain.
        QVERIFY(!f.buttons[16]->isVisible());
        QCOMPARE(strip.OverflowMenu()->actions().size(), 17);
    }

    // Narrower than its reserve: nothing shown; a choice becomes the only shown button.
    void tooNarrowStrip()
    {
        // At 90 pixels not even one button fits beside the strip's reserve, so every wall goes to
        // the menu, which holds only 20 of the 25.
        StripFixture f(90);
        WallCustomMenu& strip = f.strip;
        QVERIFY(strip.ShownButtons().isEmpty());
        QCOMPARE(strip.OverflowMenu()->actions().size(), 20);
        QSignalSpy switched(&strip, &WallCustomMenu::sig_swichwall);
        // The first entry is W25, the most recently hidden, as the signal's id shows.
        strip.OverflowMenu()->actions().at(0)->trigger();
        QCOMPARE(switched.count(), 1);
        QCOMPARE(switched.first().first().value<CVideoWallInfo>().id, 25LL);
        QCOMPARE(strip.ShownButtons(), QList<WallAddWallBtn*> { f.buttons[24] });
        QVERIFY(f.buttons[24]->isVisible());
    }

    void removeButtons()
    {
        StripFixture f(400);
        WallCustomMenu& strip = f.strip;
        // Removing the current wall's button moves the selection: the strip switches to W19 and
        // announces it.
        strip.SetCurWallId(25);
        QSignalSpy switched(&strip, &WallCustomMenu::sig_swichwall);
        strip.RemoveWallBtn(f.buttons[24]);
        QCOMPARE(switched.count(), 1);
        QCOMPARE(switched.first().first().value<CVideoWallInfo>().id, 19LL);
        // A hidden one's entry goes.
        strip.RemoveWallBtn(f.buttons[0]);
        for (QAction* a : strip.OverflowMenu()->actions())
            QVERIFY(a->text() != QStringLiteral("W1"));
        QSignalSpy added(&strip, &WallCustomMenu::add_wall_qv);
        // AddButton() is cast to QPushButton so that click() can be used; one click reports a
        // request for a new wall once through add_wall_qv.
        qobject_cast<QPushButton*>(strip.AddButton())->click();
        QCOMPARE(added.count(), 1);
    }

    void wallButton()
    {
        CVideoWallInfo wall = NamedWall(7, QStringLiteral("A rather long wall name for the strip"));
        WallAddWallBtn plain(wall, false);
        // With false as its second argument, the button hides btnWallOperategrond1.
        QVERIFY(plain.findChild<QPushButton*>(QStringLiteral("btnWallOperategrond1"))->isHidden());
        WallAddWallBtn btn(wall, true);
        auto* text = btn.findChild<QPushButton*>(QStringLiteral("btnWallOperategrond2"));
        // A name too long for the button is cut and ends in the ellipsis character U+2026, while
        // the tooltip keeps the whole name.
        QVERIFY(text->text().endsWith(QChar(0x2026)));
        QCOMPARE(text->toolTip(), QString::fromStdString(wall.name));
        QSignalSpy deleted(&btn, &WallAddWallBtn::sig_DelWall);
        ModalScript script;
        // Two answers are queued for the two confirmations: the first declines, so no sig_DelWall
        // is sent; the second accepts, so exactly one is.
        script.Answer(false).Answer(true);
        btn.onDelWall();
        QCOMPARE(deleted.count(), 0);
        btn.onDelWall();
        QCOMPARE(deleted.count(), 1);
        // SetEditVisible(false) hides the first of the menu's two actions and leaves the second.
        btn.SetEditVisible(false);
        QCOMPARE(btn.Menu()->actions().size(), 2);
        QVERIFY(!btn.Menu()->actions().at(0)->isVisible());
        QVERIFY(btn.Menu()->actions().at(1)->isVisible());
        // A usual name shows whole even before the strip lays the button out.
        WallAddWallBtn usual(NamedWall(8, QStringLiteral("Gallery Wall 12")), true);
        QCOMPARE(usual.findChild<QPushButton*>(QStringLiteral("btnWallOperategrond2"))->text(),
            QStringLiteral("Gallery Wall 12"));
        // Renaming replaces the stored wall info, so the later selection signal carries Short;
        // text is the same widget that was found before the rename.
        btn.OnEditWallInfo(NamedWall(7, QStringLiteral("Short")));
        QSignalSpy selected(&btn, &WallAddWallBtn::sig_SelWall);
        text->click();
        QCOMPARE(selected.first().first().value<CVideoWallInfo>().name, std::string("Short"));
    }

    // Save: equal times refused only when both switch; defaults never written
    // over settings that were not read.
    void powerSave_data()
    {
        // Both times are set to 7:30 in every row; only the two switches differ.
        QTest::addColumn<bool>("onChecked");
        QTest::addColumn<bool>("offChecked");
        QTest::addColumn<QString>("message");
        QTest::newRow("both on, equal") << true << true << "The turn on/off times must be different.";
        QTest::newRow("one on, equal") << true << false << "Operation succeeded.";
        QTest::newRow("none, equal") << false << false << "Operation succeeded.";
    }
    void powerSave()
    {
        QFETCH(bool, onChecked);
        QFETCH(bool, offChecked);
        QFETCH(QString, message);
        PopupLog log;
        // QvWall() is the fixture's QV wall; Form() gives the panel's generated UI, so the test
        // drives the widgets directly.
        WallContral panel(QvWall());
        Ui::WallContral* ui = panel.Form();
        // COM2 is entry 1 of the port box; protocol entry 2 is saved as protocol 2, as checked
        // below.
        QCOMPARE(ui->oCOM->itemText(1), QStringLiteral("COM2"));
        ui->oCOM->setCurrentIndex(1);
        ui->oProtocal->setCurrentIndex(2);
        ui->oOnChk->setChecked(onChecked);
        ui->oOffChk->setChecked(offChecked);
        ui->openTimeEdit->setTime(QTime(7, 30));
        ui->closeTimeEdit->setTime(QTime(7, 30));
        ui->saveButton->click();
        QCOMPARE(log.Last(), Shown(message));
        simctl::WallPowerState state;
        QCOMPARE(simctl::GetWallPower(QvWall(), state), 0);
        // A save shows "Operation succeeded."; any other message means nothing was written.
        const bool saved = message == QStringLiteral("Operation succeeded.");
        // On a refused save nothing is written: the protocol stays 0 and the on time empty,
        // although the port and protocol boxes were changed.
        QCOMPARE(state.ctrl.protocol, saved ? 2 : 0);
        QCOMPARE(state.timing.onEnabled, saved && onChecked ? 1 : 0);
        // The on time is stored as hh:mm:ss, and only when the on switch was checked.
        QCOMPARE(state.timing.onTime, std::string(saved && onChecked ? "07:30:00" : ""));
    }

    // The device holds an on time of 06:00 before the panel opens; the panel's read of it then
    // fails once.
    void powerAfterFailedRead()
    {
        PopupLog log;
        CVideoWallTimingSwitchInfo timing;
        timing.onEnabled = 1;
        timing.onTime = "06:00:00";
        QCOMPARE(Svc()->VideoWallSetTimingSwitchInfo(QvWall(), timing), 0);
        simctl::FailNext("VideoWallGetTimingSwitchInfo", 1, SVC_ERR_TIMEOUT);
        WallContral panel(QvWall());
        Ui::WallContral* ui = panel.Form();
        // After the failed read the panel shows its defaults: unchecked and 00:00.
        QVERIFY(!ui->oOnChk->isChecked());
        QCOMPARE(ui->openTimeEdit->time(), QTime(0, 0));
        ui->oProtocal->setCurrentIndex(1);
        ui->saveButton->click();
        // Saving after a failed read warns and writes only the protocol, so the device keeps
        // 06:00:00 rather than the default 00:00.
        QVERIFY(log.Texts().contains(Shown(tr("The current settings could not be read; only what was read is saved."))));
        simctl::WallPowerState state;
        QCOMPARE(simctl::GetWallPower(QvWall(), state), 0);
        QCOMPARE(state.ctrl.protocol, 1);
        QCOMPARE(state.timing.onTime, std::string("06:00:00"));
    }

    // On, off, a delayed off with its 300000 ms timer and notice, cancel.
    void powerCommands()
    {
        PopupLog log;
        // The device clock is set so that the due time of a delayed off can be checked exactly.
        simctl::SetCurTime(1'800'000'000);
        WallContral panel(QvWall());
        // The panel is shown so that the delayed-off notice can be checked with isVisible.
        panel.show();
        Ui::WallContral* ui = panel.Form();
        ui->closeAllButton->click();
        simctl::WallPowerState state;
        QCOMPARE(simctl::GetWallPower(QvWall(), state), 0);
        QCOMPARE(state.screensOn, 0);
        ui->openAllButton->click();
        QCOMPARE(simctl::GetWallPower(QvWall(), state), 0);
        QCOMPARE(state.screensOn, 1);
        ui->delayedCheckBox->setChecked(true);
        QVERIFY(ui->oDelayTime->isEnabled());
        ui->oDelayTime->setText(QStringLiteral("999"));
        // setText does not run the clamp, so editingFinished is emitted by hand; 999 becomes 720.
        emit ui->oDelayTime->editingFinished();
        QCOMPARE(ui->oDelayTime->text(), QStringLiteral("720"));
        ui->oDelayTime->clear();
        ui->closeAllButton->click();
        // An empty delay with the delayed box checked is refused with this message, and nothing is
        // sent.
        QCOMPARE(log.Last(), Shown(tr("Please set a timer to turn off the screen.")));
        ui->oDelayTime->setText(QStringLiteral("5"));
        ui->closeAllButton->click();
        QVERIFY(panel.DelayTimer()->isActive());
        // The delay is in minutes: 5 x 60 x 1000 = 300000 ms for the timer.
        QCOMPARE(panel.DelayTimer()->interval(), 300000);
        QVERIFY(ui->pop_delayclose->isVisible());
        QCOMPARE(ui->delaylabel->text(), tr("A timer has been set."));
        QCOMPARE(simctl::GetWallPower(QvWall(), state), 0);
        // 1'800'000'000 plus 5 x 60 = 300 seconds.
        QCOMPARE(state.offDueAt, 1'800'000'300LL);
        // A refused cancel keeps the notice; a taken one lifts it.
        simctl::FailNext("VideoWallDelDelaySwitchPower", 1, SVC_ERR_TIMEOUT);
        // The first cancel is the refused one, so the notice stays; the second cancel is taken.
        ui->oCancelBtn->click();
        QVERIFY(ui->pop_delayclose->isVisible());
        ui->oCancelBtn->click();
        QVERIFY(!ui->pop_delayclose->isVisible());
        QCOMPARE(simctl::GetWallPower(QvWall(), state), 0);
        QCOMPARE(state.offDueAt, 0LL);
        // The timer running out hides the notice; the stand-in turns off.
        ui->closeAllButton->click();
        simctl::SetCurTime(1'800'000'300);
        // The clock is moved to the due time and timeout is emitted by hand, so the test does not
        // wait 300000 ms.
        QMetaObject::invokeMethod(panel.DelayTimer(), "timeout");
        QVERIFY(!ui->pop_delayclose->isVisible());
        QCOMPARE(simctl::GetWallPower(QvWall(), state), 0);
        QCOMPARE(state.screensOn, 0);
        // Turning off at once also ends a running notice.
        ui->closeAllButton->click();
        ui->delayedCheckBox->setChecked(false);
        // With the delayed box unchecked, close turns the screens off at once and must also stop
        // the timer that the previous click started.
        ui->closeAllButton->click();
        QVERIFY(!ui->pop_delayclose->isVisible());
        QVERIFY(!panel.DelayTimer()->isActive());
    }

    // Only QV walls; wall events add, edit and delete; a wall chosen in the
    // overflow menu is selected by id.
    void screenControlForm()
    {
        WallConfigForm form;
        // Sized and shown so that the pages and the strip lay out as they would on screen.
        form.resize(1200, 600);
        form.show();
        form.Refresh();
        // One page for one QV wall: the site's DC wall gets neither a page nor a button.
        QCOMPARE(form.WallPages()->count(), 1);
        QVERIFY(form.Button(QvWall()));
        QVERIFY(!form.Button(DcWall()));
        // This form hides the strip's add button and each button's btnWallOperategrond1, and gives
        // the first wall the selected look.
        QVERIFY(form.Strip()->AddButton()->isHidden());
        QVERIFY(form.Button(QvWall())->findChild<QPushButton*>(QStringLiteral("btnWallOperategrond1"))->isHidden());
        QCOMPARE(form.Button(QvWall())->styleSheet(), WallAddWallBtn::SelectedLook());

        // A QV wall added elsewhere (with a lower id than the page order suggests).
        CVideoWallInfo wall;
        wall.wallType = VIDEO_WALL_TYPE_QV;
        wall.devId = Controller();
        wall.name = "North Wall";
        wall.columns = 2;
        wall.rows = 1;
        wall.screenFormat = 20;
        wall.bindings = { { 1, Chn("Wall Controller", 9) } };
        QCOMPARE(Svc()->VideoWallAddWall(wall), 0);
        // The added DC wall is ignored, so the pages grow from 1 to 2, not 3.
        form.OnWallChanged(wall.id, WALL_DEF_ADDED);
        form.OnWallChanged(DcWall(), WALL_DEF_ADDED);
        QCOMPARE(form.WallPages()->count(), 2);
        // Switching by wall info brings forward both the grid page and the control page of that
        // wall, matched by id.
        form.OnSwitchWall(Wall(wall.id));
        QCOMPARE(form.WallPages()->currentWidget(), form.GridOf(wall.id));
        QCOMPARE(form.ControlPages()->currentWidget(), form.ControlOf(wall.id));

        wall.name = "South Wall";
        QCOMPARE(Svc()->VideoWallEditWall(wall), 0);
        form.OnWallChanged(wall.id, WALL_DEF_EDITED);
        // The edit reaches both the page's tab text and the strip button's wall info.
        QCOMPARE(form.WallPages()->tabText(form.WallPages()->indexOf(form.GridOf(wall.id))), QStringLiteral("South Wall"));
        QCOMPARE(form.Button(wall.id)->GetWallInfo().name, std::string("South Wall"));

        form.OnWallChanged(wall.id, WALL_DEF_DELETED);
        QVERIFY(!form.GridOf(wall.id));
        QVERIFY(!form.ControlOf(wall.id));
        // Deleting the shown wall falls back to the remaining QV wall's page.
        QCOMPARE(form.WallPages()->currentWidget(), form.GridOf(QvWall()));
        form.OnWallChanged(QvWall(), WALL_DEF_DELETED);
        // With no wall left, the pages and the strip are hidden rather than shown empty.
        QVERIFY(form.WallPages()->isHidden());
        QVERIFY(form.Strip()->isHidden());

        PopupLog log;
        simctl::FailNext("VideoWallGetList", 1, SVC_ERR_TIMEOUT);
        // A failed list read shows the error text and leaves no pages.
        form.LoadWalls();
        QCOMPARE(log.Last(), Shown(TxtErrCode::GetInstance()->GetErrText(SVC_ERR_TIMEOUT)));
        QCOMPARE(form.WallPages()->count(), 0);
    }

    // The page: "Screen Control" for holders of permission 7 after each
    // login; wall events reach it.
    void pageTab()
    {
        auto page = MakePage();
        QTabWidget* tabs = page->GetTabWidget();
        // For the user logged in by the fixture, the second tab is Screen Control.
        QCOMPARE(tabs->count(), 2);
        QCOMPARE(tabs->tabText(1), tr("Screen Control"));
        QCOMPARE(page->GetConfigForm()->WallPages()->count(), 1);
        std::list<CBatchTaskResult> doomed { CBatchTaskResult(QvWall(), 0) };
        // The wall is deleted through the service, not through the form, so the form learns of it
        // only from the delivered event.
        QCOMPARE(Svc()->VideoWallDelWall(doomed), 0);
        QVERIFY(simctl::WaitEventsDelivered());
        // QTRY_COMPARE polls with events processed until the form has handled the deletion.
        QTRY_COMPARE(page->GetConfigForm()->WallPages()->count(), 0);

        // The operator account logs in anew; InitPage after the login rebuilds the tabs for that
        // user, leaving one tab and the form hidden.
        Relogin("operator", "Operator#2026");
        page->InitPage();
        QCOMPARE(tabs->count(), 1);
        QVERIFY(page->GetConfigForm()->isHidden());
    }
};

// The moc include that follows is needed because TestWallStrip, a Q_OBJECT class, is declared in
// this .cpp file.
ORVANE_TEST(TestWallStrip);
#include "tst_wall_strip.moc"
