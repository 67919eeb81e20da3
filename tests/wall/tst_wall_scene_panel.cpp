// The "Scene" panel of the wall page and its name dialog: the list of the
// current wall's scenes, its start buttons, Add, Edit and Delete requests,
// the keyword box, and another client's changes arriving as events.
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolTip>
#include <QtTest>

#include <limits>

#include "common/txt_err_code.h"
#include "kit/custom_edit.h"
#include "kit/search_edit.h"
#include "kit/tree_item.h"
#include "kit/treemodel.h"
#include "modal_script.h"
#include "popup_log.h"
#include "test_registry.h"
#include "wall/wall_scene_edit.h"
#include "wall/wall_scene_panel.h"
#include "wall_scene_util.h"
#include "wall_test_util.h"

using namespace walltest;

namespace {


// Reads names from the model, not the view, so rows that the keyword hides are still returned, in
// model row order.
QStringList Listed(WallScenePanel* panel)
{
    QStringList names;
    TreeModel* model = panel->GetTreeModel();
    for (int row = 0; row < model->rowCount(); ++row)
        names << model->index(row, 0).data().toString();
    return names;
}

// Maps a model row in column 0 to its tree node. The node carries the scene's id, its node type
// and its buttons.
TreeItem* NodeAt(WallScenePanel* panel, int row)
{
    return TreeModel::ItemFromIndex(panel->GetTreeModel()->index(row, 0));
}

// The viewport point over a node's start button; null point when it is not drawn.
QPoint StartButtonOf(WallScenePanel* panel, int row)
{
    TreeViewEx* view = panel->GetTreeView();
    const QRect rect = view->visualRect(panel->GetTreeModel()->index(row, 0));
    // Steps leftwards one pixel at a time from the row's right edge and asks the view which button
    // lies under each x. The first hit is the button's rightmost pixel. The point returned is 4 px
    // left of that pixel, at the row's vertical centre, so a click lands inside the button rather
    // than on its edge. If no x matches, the loop ends and a null point is returned.
    for (int x = rect.right(); x > rect.left(); --x) {
        if (view->ButtonIdAt(NodeAt(panel, row), x) == WallScenePanel::kStartButton)
            return QPoint(x - 4, rect.center().y());
    }
    return QPoint();
}

// True only when all three buttons are enabled. A mix of enabled and disabled fails both this and
// ButtonsDisabled, so neither check can pass by accident.
bool ButtonsEnabled(WallScenePanel* panel)
{
    return panel->findChild<QPushButton*>(QStringLiteral("ScenebtnAdd"))->isEnabled()
        && panel->findChild<QPushButton*>(QStringLiteral("ScenebtnEdit"))->isEnabled()
        && panel->findChild<QPushButton*>(QStringLiteral("ScenebtnDel"))->isEnabled();
}

bool ButtonsDisabled(WallScenePanel* panel)
{
    return !panel->findChild<QPushButton*>(QStringLiteral("ScenebtnAdd"))->isEnabled()
        && !panel->findChild<QPushButton*>(QStringLiteral("ScenebtnEdit"))->isEnabled()
        && !panel->findChild<QPushButton*>(QStringLiteral("ScenebtnDel"))->isEnabled();
}

// The fixed size and the wait for exposure give the view real geometry, which visualRect and the
// mouse clicks depend on. If exposure fails, this only warns; it does not stop the run.
std::unique_ptr<WallScenePanel> MakePanel(WALL_ID wall)
{
    auto panel = std::make_unique<WallScenePanel>();
    panel->resize(260, 400);
    panel->SetWallId(wall);
    panel->show();
    if (!QTest::qWaitForWindowExposed(panel.get()))
        qWarning("panel not exposed");
    return panel;
}

} // namespace

class TestWallScenePanel : public QObject {
    Q_OBJECT

private slots:
    // Each case starts on a fresh site with its own stored walls and scenes, and cleanup tears
    // that site down again.
    void init() { QVERIFY(FreshSite()); }
    void cleanup() { EndSite(); }

    void listsTheWallsScenes()
    {
        const COMMON_ID night = AddStoredScene(QvWall(), "Night");
        const COMMON_ID day = AddStoredScene(QvWall(), "Day");
        AddStoredScene(DcWall(), "Lobby");
        // A wall id of -1 means no wall is shown.
        auto panel = MakePanel(-1);
        // Without a wall: nothing listed, nothing to press.
        QVERIFY(Listed(panel.get()).isEmpty());
        QVERIFY(ButtonsDisabled(panel.get()));

        panel->SetWallId(QvWall());
        QVERIFY(ButtonsEnabled(panel.get()));
        // Day is listed first although Night was stored first. Lobby is absent because it belongs
        // to the other wall.
        QCOMPARE(Listed(panel.get()), QStringList({ QStringLiteral("Day"), QStringLiteral("Night") }));
        const TreeItem* node = NodeAt(panel.get(), 0);
        QCOMPARE(node->bean.Id64(), day);
        QCOMPARE(node->bean.nodeType, WallScenePanel::kSceneNodeType);
        // Each scene node has exactly one button, the start button, drawn with the play icon.
        QCOMPARE(node->buttons.size(), 1);
        QCOMPARE(node->buttons.first().second, QStringLiteral(":/pic/button/play_normal.png"));
        // The ids travel whole: the service's pass 32 bits.
        QVERIFY(night > std::numeric_limits<qint32>::max());
        QCOMPARE(NodeAt(panel.get(), 1)->bean.Id64(), night);
        // Scenes() holds the same two scenes that the model lists.
        QCOMPARE(panel->Scenes().size(), size_t(2));

        panel->SetButtonsDisabled(true);
        QVERIFY(ButtonsDisabled(panel.get()));
        panel->SetButtonsDisabled(false);
        QVERIFY(ButtonsEnabled(panel.get()));

        // Going back to no wall clears the list and disables the buttons again.
        panel->SetWallId(-1);
        QVERIFY(Listed(panel.get()).isEmpty());
        QVERIFY(ButtonsDisabled(panel.get()));
    }

    // A name stored as UTF-8 is shown as typed.
    void namesReadAsUtf8()
    {
        AddStoredScene(QvWall(), "Nacht \xE5\xA4\x9C\xE6\x99\x9A");
        auto panel = MakePanel(QvWall());
        // The expected text is written as a Qt string literal, so the list must decode the stored
        // bytes as UTF-8.
        QCOMPARE(Listed(panel.get()), QStringList(QStringLiteral("Nacht 夜晚")));
    }

    // Another client's changes: one rebuild per event of this wall, none for another wall.
    void followsItsWallsSceneEvents()
    {
        auto panel = MakePanel(QvWall());
        // Each model reset stands for one rebuild of the list.
        QSignalSpy resets(panel->GetTreeModel(), &QAbstractItemModel::modelReset);
        AddStoredScene(DcWall(), "Lobby");
        // The event is first delivered and then processed. Only after both steps does a count of
        // zero prove that the other wall's scene caused no rebuild.
        QVERIFY(simctl::WaitEventsDelivered());
        QCoreApplication::processEvents();
        QCOMPARE(resets.count(), 0);

        const COMMON_ID id = AddStoredScene(QvWall(), "Day");
        // The event arrives asynchronously, so the check retries until the list catches up.
        QTRY_COMPARE(Listed(panel.get()), QStringList(QStringLiteral("Day")));
        QCOMPARE(resets.count(), 1);

        // The rename and the delete go through the service, as another client would send them.
        // Only the events reach the panel.
        CVideoWallSceneInfo info;
        QCOMPARE(Svc()->VideoWallGetSceneInfo(QvWall(), id, info), 0);
        info.name = "Evening";
        QCOMPARE(Svc()->VideoWallEditSceneName(QvWall(), info), 0);
        QTRY_COMPARE(Listed(panel.get()), QStringList(QStringLiteral("Evening")));

        std::list<CBatchTaskResult> batch { CBatchTaskResult(id, 0) };
        QCOMPARE(Svc()->VideoWallDelScene(QvWall(), batch), 0);
        QTRY_VERIFY(Listed(panel.get()).isEmpty());

        // An event still queued when the page moves to another wall reloads nothing.
        AddStoredScene(QvWall(), "Late");
        QVERIFY(simctl::WaitEventsDelivered());
        resets.clear();
        panel->SetWallId(DcWall());
        QCOMPARE(resets.count(), 1);
        QCoreApplication::processEvents();
        QCOMPARE(resets.count(), 1);
        QCOMPARE(Listed(panel.get()), QStringList(QStringLiteral("Lobby")));
    }

    void startButtonSwitchesAndReloads()
    {
        const COMMON_ID day = AddStoredScene(QvWall(), "Day");
        AddStoredScene(QvWall(), "Night");
        auto panel = MakePanel(QvWall());
        QSignalSpy switches(panel.get(), &WallScenePanel::switch_scene);
        QSignalSpy resets(panel->GetTreeModel(), &QAbstractItemModel::modelReset);
        TreeViewEx* view = panel->GetTreeView();

        // A press on the name only selects the scene; its start button shows then.
        const QRect row = view->visualRect(panel->GetTreeModel()->index(0, 0));
        // The click lands 4 px inside the row's left edge, on the name, away from the button at
        // the right.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, QPoint(row.left() + 4, row.center().y()));
        QCOMPARE(switches.count(), 0);
        QVERIFY(view->GetCurrentItem());
        // The button is only drawn once the row is current, so the lookup retries.
        QTRY_VERIFY(!StartButtonOf(panel.get(), 0).isNull());
        const QPoint button = StartButtonOf(panel.get(), 0);

        // Pointing at it names it.
        QTest::mouseMove(view->viewport(), button);
        QTRY_COMPARE(QToolTip::text(), QStringLiteral("Start"));

        resets.clear();
        // Row 0 is Day, so its id is the expected argument. The press also reloads the list once
        // and leaves no row current.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, button);
        QCOMPARE(switches.count(), 1);
        QCOMPARE(switches.first().first().value<COMMON_ID>(), day);
        QCOMPARE(resets.count(), 1);
        QVERIFY(!view->GetCurrentItem());
    }

    // Add carries every scene listed, also those the keyword hides.
    void addCountsHiddenScenes()
    {
        AddStoredScene(QvWall(), "Day");
        AddStoredScene(QvWall(), "Night");
        auto panel = MakePanel(QvWall());
        QSignalSpy adds(panel.get(), &WallScenePanel::add_scene);
        // The keyword box is the plain line edit inside the SearchEdit named oSearchEdit.
        auto* keyword = panel->findChild<SearchEdit*>(QStringLiteral("oSearchEdit"))->findChild<QLineEdit*>();
        QVERIFY(keyword);
        keyword->setFocus();
        QTest::keyClicks(keyword, QStringLiteral("zzz"));
        QVERIFY(panel->GetTreeView()->isRowHidden(0, QModelIndex()));
        QTest::mouseClick(panel->findChild<QPushButton*>(QStringLiteral("ScenebtnAdd")), Qt::LeftButton);
        QCOMPARE(adds.count(), 1);
        // The argument is the number of scenes in the model, 2, not the 0 rows the keyword "zzz"
        // leaves visible.
        QCOMPARE(adds.first().first().value<COMMON_ID>(), COMMON_ID(2));
        // The keyword stays over a reload.
        AddStoredScene(QvWall(), "Dawn");
        // Storing Dawn through the service triggers a reload. Row 0 stays hidden afterwards, so
        // the keyword filter survives the reload.
        QTRY_COMPARE(panel->GetTreeModel()->rowCount(), 3);
        QVERIFY(panel->GetTreeView()->isRowHidden(0, QModelIndex()));
        keyword->clear();
        // After the reload the rows are Dawn, Day and Night. The lowercase keyword "da" still
        // shows Dawn, so the match ignores case.
        QTest::keyClicks(keyword, QStringLiteral("da"));
        QCOMPARE(panel->GetTreeView()->isRowHidden(0, QModelIndex()), false); // Dawn
        QCOMPARE(panel->GetTreeView()->isRowHidden(2, QModelIndex()), true); // Night
    }

    void editAndDelete_data()
    {
        // Each row sets: the button pressed, whether a scene is current, the answer to the delete
        // question, the notice expected (empty for none), and whether the request signal fires.
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("selected");
        QTest::addColumn<bool>("yes");
        QTest::addColumn<QString>("tip");
        QTest::addColumn<bool>("emitted");
        const QString none = QStringLiteral("Please select a scene.");
        QTest::newRow("edit without a scene") << "ScenebtnEdit" << false << true << none << false;
        QTest::newRow("edit") << "ScenebtnEdit" << true << true << QString() << true;
        QTest::newRow("delete without a scene") << "ScenebtnDel" << false << true << none << false;
        QTest::newRow("delete, No") << "ScenebtnDel" << true << false << QString() << false;
        QTest::newRow("delete, Yes") << "ScenebtnDel" << true << true << QString() << true;
    }
    void editAndDelete()
    {
        QFETCH(QString, button);
        QFETCH(bool, selected);
        QFETCH(bool, yes);
        QFETCH(QString, tip);
        QFETCH(bool, emitted);
        const COMMON_ID day = AddStoredScene(QvWall(), "Day");
        auto panel = MakePanel(QvWall());
        PopupLog popups;
        QSignalSpy edits(panel.get(), &WallScenePanel::edit_scene);
        QSignalSpy deletes(panel.get(), &WallScenePanel::del_scene);
        // The scene is made current through the model by its id and node type, not by a click.
        if (selected)
            panel->GetTreeModel()->SetCurrentById(QVariant(static_cast<qlonglong>(day)), WallScenePanel::kSceneNodeType);
        // A question box is scripted only for Delete with a scene current, since that is the only
        // row that asks. The text it showed is captured in asked.
        ModalScript script;
        QString asked;
        if (button == QStringLiteral("ScenebtnDel") && selected)
            script.Answer(yes, &asked);
        QTest::mouseClick(panel->findChild<QPushButton*>(button), Qt::LeftButton);
        // Waits until every scripted answer has been used. With none scripted, this passes at
        // once.
        QTRY_COMPARE(script.Pending(), 0);
        if (selected && button == QStringLiteral("ScenebtnDel"))
            QCOMPARE(asked, QStringLiteral("Do you want to delete it?"));
        // Without a current scene, Edit and Delete show an info notice and emit nothing. "No" to
        // the delete question emits nothing either.
        QCOMPARE(popups.Last(), tip);
        if (!tip.isEmpty())
            QCOMPARE(popups.LastType(), int(PopMsg::TYPE_INFO));
        QSignalSpy& spy = button == QStringLiteral("ScenebtnEdit") ? edits : deletes;
        QCOMPARE(spy.count(), emitted ? 1 : 0);
        if (emitted)
            QCOMPARE(spy.first().first().value<COMMON_ID>(), day);
        // Nothing changed on the device: the panel only asks.
        QCOMPARE(Listed(panel.get()), QStringList(QStringLiteral("Day")));
    }

    // A failed reload says so; the wall keeps what it listed.
    void failedReload()
    {
        AddStoredScene(QvWall(), "Day");
        auto panel = MakePanel(QvWall());
        PopupLog popups;
        // Only the next scene-list call fails, with a timeout. The failure notice uses that
        // error's text from the error-text table.
        simctl::FailNext("VideoWallGetSceneList", 1, SVC_ERR_TIMEOUT);
        panel->RefreshSceneList();
        QCOMPARE(popups.Last(), TxtErrCode::GetInstance()->GetErrText(SVC_ERR_TIMEOUT));
        QCOMPARE(popups.LastType(), int(PopMsg::TYPE_FAILURE));
        QCOMPARE(Listed(panel.get()), QStringList(QStringLiteral("Day")));
        // Another wall's failed list shows nothing of the last wall's.
        simctl::FailNext("VideoWallGetSceneList", 1, SVC_ERR_TIMEOUT);
        panel->SetWallId(DcWall());
        QVERIFY(Listed(panel.get()).isEmpty());
    }

    // A wall deleted by another client, shown before its deletion event
    // arrives, lists nothing and shows no error.
    void deletedWallListsNothingQuietly()
    {
        AddStoredScene(QvWall(), "Day");
        // The panel starts on the other wall, so it is not already showing the wall when that wall
        // is deleted.
        auto panel = MakePanel(DcWall());
        std::list<CBatchTaskResult> gone(1);
        gone.front().id = QvWall();
        QCOMPARE(Svc()->VideoWallDelWall(gone), 0);
        PopupLog popups;
        panel->SetWallId(gone.front().id);
        QVERIFY(Listed(panel.get()).isEmpty());
        QVERIFY(popups.Texts().isEmpty());
    }

    // The panel stops listening when it goes: a copy still on its way is
    // dropped with it, and an event raised afterwards reaches nothing.
    void destroyedPanelHearsNothing()
    {
        auto panel = MakePanel(QvWall());
        AddStoredScene(QvWall(), "Day");
        QVERIFY(simctl::WaitEventsDelivered());
        // No check follows. The run must simply get through processing the copy still queued for
        // the destroyed panel, and later events, without failing.
        panel.reset();
        QCoreApplication::processEvents();
        AddStoredScene(QvWall(), "Night");
        QVERIFY(simctl::WaitEventsDelivered());
        QCoreApplication::processEvents();
    }
};

ORVANE_TEST(TestWallScenePanel);

// "Scene Info": at most 20 characters, only an empty name refused.
class TestWallSceneEdit : public QObject {
    Q_OBJECT

private slots:
    // The name box allows 20 characters. SetName and GetName hand the same text back.
    void formAndLimits()
    {
        WallSceneEdit dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Scene Info"));
        QVERIFY(dialog.findChild<QPushButton*>(QStringLiteral("btnOk")));
        QVERIFY(dialog.findChild<QPushButton*>(QStringLiteral("btnCancel")));
        QCOMPARE(dialog.NameEdit()->maxLength(), 20);
        dialog.SetName(QStringLiteral("Day"));
        QCOMPARE(dialog.GetName(), QStringLiteral("Day"));
    }

    void okAndCancel_data()
    {
        // Each row sets: the text typed, the button pressed, the result finished should report (-1
        // if it never fires), the notice expected, and the name left in the box.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("tip");
        QTest::addColumn<QString>("name");
        QTest::newRow("name") << "Day" << "btnOk" << int(QDialog::Accepted) << QString() << "Day";
        // Spaces are not trimmed, so a name of only spaces is accepted. Only an empty name is
        // refused.
        QTest::newRow("spaces kept") << "  " << "btnOk" << int(QDialog::Accepted) << QString() << "  ";
        QTest::newRow("empty") << "" << "btnOk" << -1 << "The scene name cannot be empty." << "";
        // Of the 26 letters typed, the 20-character limit keeps the first 20, and that name is
        // accepted.
        QTest::newRow("too long") << "abcdefghijklmnopqrstuvwxyz" << "btnOk" << int(QDialog::Accepted) << QString()
                                  << "abcdefghijklmnopqrst";
        QTest::newRow("cancel") << "Day" << "btnCancel" << int(QDialog::Rejected) << QString() << "Day";
    }
    void okAndCancel()
    {
        QFETCH(QString, typed);
        QFETCH(QString, button);
        QFETCH(int, result);
        QFETCH(QString, tip);
        QFETCH(QString, name);
        PopupLog popups;
        WallSceneEdit dialog;
        // -1 stays in place when the dialog never finishes, which is the refused case.
        int finished = -1;
        connect(&dialog, &QDialog::finished, this, [&finished](int r) { finished = r; });
        dialog.show();
        QTest::keyClicks(dialog.NameEdit(), typed);
        QTest::mouseClick(dialog.findChild<QPushButton*>(button), Qt::LeftButton);
        QCOMPARE(finished, result);
        // The dialog stays open only when OK was refused.
        QCOMPARE(dialog.isVisible(), result == -1);
        QCOMPARE(popups.Last(), tip);
        QCOMPARE(dialog.GetName(), name);
    }
};

ORVANE_TEST(TestWallSceneEdit);
#include "tst_wall_scene_panel.moc"
