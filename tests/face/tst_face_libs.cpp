// The library tree and its dialog, and the custom attribute panel: lists by
// type, in-use marks following the tasks, add and rename through the dialog,
// delete with its question and refusals, and the attribute buttons.
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include "face/face_custom_property.h"
#include "face/face_lib_dlg.h"
#include "face/face_lib_list.h"
#include "face_test_util.h"
#include "kit/tree_item.h"
#include "kit/treemodel.h"
#include "kit/treeviewex.h"
#include "modal_script.h"
#include "popup_log.h"
#include "test_registry.h"

namespace {

// Display texts of the model's top-level rows, column 0, in row order.
QStringList Names(TreeModel* model)
{
    QStringList names;
    for (int row = 0; row < model->rowCount(); ++row)
        names << model->index(row, 0).data().toString();
    return names;
}

// Tree node behind a top-level row, giving access to its bean and button list.
TreeItem* Node(TreeModel* model, int row)
{
    return TreeModel::ItemFromIndex(model->index(row, 0));
}

// Clicks the centre of the row's visual rectangle, so the view must be shown and sized for the
// rectangle to be valid.
void Press(TreeViewEx* view, TreeModel* model, int row)
{
    const QRect rect = view->visualRect(model->index(row, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
}

// Fills the library dialog's name and presses OK.
ModalScript::Step NameAndOk(const QString& name)
{
    // The cast check fails the test, naming the actual class, if some other modal widget opened.
    return [name](QWidget* w) {
        QVERIFY2(qobject_cast<FaceLibDlg*>(w), w->metaObject()->className());
        w->findChild<QLineEdit*>(QStringLiteral("lineEdit"))->setText(name);
        w->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
        // A refused name leaves it open: close it for the next step.
        if (w->isVisible())
            static_cast<QDialog*>(w)->reject();
    };
}

} // namespace

class TstFaceLibs : public facetest::AdminSuite {
    Q_OBJECT

private slots:

    void listsByType()
    {
        simctl::AddFaceLib(FACE_LIB_BLACK, "Black A");
        simctl::AddFaceLib(FACE_LIB_WHITE, "White A");
        simctl::AddFaceLib(FACE_LIB_BLACK, "Black B");
        FaceLibList list;
        QCOMPARE(list.GetModel()->rowCount(), 0); // nothing before the type is set
        list.SetLibType(FACE_LIB_BLACK);
        QCOMPARE(Names(list.GetModel()), (QStringList { "Black A", "Black B" }));
        list.SetLibType(FACE_LIB_WHITE);
        QCOMPARE(Names(list.GetModel()), QStringList { "White A" });
        // Simulator ids exceed 2^32, so this fails if the id is narrowed to 32 bits anywhere
        // between the service and the tree node.
        QVERIFY(Node(list.GetModel(), 0)->bean.Id64() > (1LL << 32)); // 64-bit ids kept
    }

    // The in-use mark follows the tasks; the press reports the full id.
    void inUseMarksAndPicks()
    {
        const long long lib = simctl::AddFaceLib(FACE_LIB_BLACK, "Watched");
        FaceLibList list;
        list.SetLibType(FACE_LIB_BLACK);
        list.resize(300, 300);
        list.show();
        // The first button's icon is the monitoring mark: dismonitor before any task, monitor once
        // a task uses the library.
        QCOMPARE(Node(list.GetModel(), 0)->buttons.first().second, QStringLiteral(":/pic/button/dismonitor.png"));
        QVERIFY(simctl::AddFaceTask(facetest::Task(lib, FACE_LIB_BLACK, { facetest::Camera("Face Gate") })) > 0);
        // QTRY: the mark changes only when the task event has been delivered.
        QTRY_COMPARE(Node(list.GetModel(), 0)->buttons.first().second, QStringLiteral(":/pic/button/monitor.png"));
        QSignalSpy picked(&list, &FaceLibList::query_lib);
        Press(list.findChild<TreeViewEx*>(), list.GetModel(), 0);
        QCOMPARE(picked.count(), 1);
        // The signal's first argument carries the full 64-bit library id.
        QCOMPARE(picked.first().first().toLongLong(), lib);
    }

    // Removing the library last picked reports -1 first; another one only reloads.
    void removedLibrary()
    {
        const long long a = simctl::AddFaceLib(FACE_LIB_BLACK, "A");
        const long long b = simctl::AddFaceLib(FACE_LIB_BLACK, "B");
        FaceLibList list;
        list.SetLibType(FACE_LIB_BLACK);
        list.resize(300, 300);
        list.show();
        QSignalSpy picked(&list, &FaceLibList::query_lib);
        Press(list.findChild<TreeViewEx*>(), list.GetModel(), 0);
        QCOMPARE(list.GetReportedLib(), a);
        simctl::RemoveFaceLib(b);
        // Removing b, which was not picked, only reloads: one row left and no new signal.
        QTRY_COMPARE(list.GetModel()->rowCount(), 1);
        QCOMPARE(picked.count(), 1);
        simctl::RemoveFaceLib(a);
        QTRY_COMPARE(picked.count(), 2);
        // Removing the picked library emits -1 and empties the list.
        QCOMPARE(picked.last().first().toLongLong(), -1LL);
        QCOMPARE(list.GetModel()->rowCount(), 0);
    }

    void addAndRename()
    {
        PopupLog pop;
        FaceLibList list;
        list.SetLibType(FACE_LIB_WHITE);
        list.resize(300, 300);
        list.show();
        {
            ModalScript script;
            // An empty name is refused with a popup while the dialog stays open; NameAndOk then
            // rejects it so the next script starts clean.
            script.Then(NameAndOk(QString()));
            list.findChild<QPushButton*>(QStringLiteral("ScenebtnAdd"))->click();
            QCOMPARE(pop.Last(), QStringLiteral("Please enter a name."));
        }
        {
            ModalScript script;
            script.Then(NameAndOk(QStringLiteral("Visitors")));
            list.findChild<QPushButton*>(QStringLiteral("ScenebtnAdd"))->click();
        }
        QTRY_COMPARE(Names(list.GetModel()), QStringList { "Visitors" });
        // The same name again is refused with the service's text; the list stays.
        {
            ModalScript script;
            script.Then(NameAndOk(QStringLiteral("Visitors")));
            list.findChild<QPushButton*>(QStringLiteral("ScenebtnAdd"))->click();
        }
        // The service refuses the duplicate; its text reaches the popup and the list still holds
        // one name.
        QCOMPARE(pop.Last(), QStringLiteral("The name already exists."));
        // Edit works on the current item, so the only row is made current by its id first.
        list.GetModel()->SetCurrentById(Node(list.GetModel(), 0)->bean.id, TREE_NODE_ANY);
        {
            ModalScript script;
            script.Then(NameAndOk(QStringLiteral("Guests")));
            list.findChild<QPushButton*>(QStringLiteral("ScenebtnEdit"))->click();
        }
        QTRY_COMPARE(Names(list.GetModel()), QStringList { "Guests" });
    }

    void editAndDeleteNeedALibrary()
    {
        PopupLog pop;
        FaceLibList list;
        list.SetLibType(FACE_LIB_BLACK);
        // With no library current, both buttons refuse with the same text, in press order.
        list.findChild<QPushButton*>(QStringLiteral("ScenebtnEdit"))->click();
        list.findChild<QPushButton*>(QStringLiteral("ScenebtnDel"))->click();
        QCOMPARE(pop.Texts(), (QStringList { "Please select a library.", "Please select a library." }));
    }

    void deleteAsksAndMayBeRefused_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::addColumn<bool>("inUse");
        QTest::addColumn<int>("left");
        QTest::addColumn<QString>("message");
        // Rows: declined, accepted, and accepted on a library held by a task; an empty message
        // means no popup was shown.
        QTest::newRow("no") << false << false << 1 << "";
        QTest::newRow("yes") << true << false << 0 << "";
        QTest::newRow("yes, but in use") << true << true << 1 << "The face library is in use by a monitoring task.";
    }
    void deleteAsksAndMayBeRefused()
    {
        QFETCH(bool, yes);
        QFETCH(bool, inUse);
        QFETCH(int, left);
        QFETCH(QString, message);
        PopupLog pop;
        const long long lib = simctl::AddFaceLib(FACE_LIB_BLACK, "Doomed");
        // A monitoring task on the library makes the service refuse the delete.
        if (inUse)
            QVERIFY(simctl::AddFaceTask(facetest::Task(lib, FACE_LIB_BLACK, { facetest::Camera("Face Gate") })) > 0);
        FaceLibList list;
        list.SetLibType(FACE_LIB_BLACK);
        list.GetModel()->SetCurrentById(Node(list.GetModel(), 0)->bean.id, TREE_NODE_ANY);
        QString asked;
        ModalScript script;
        // Answer records the question text and answers yes or no according to the row.
        script.Answer(yes, &asked);
        list.findChild<QPushButton*>(QStringLiteral("ScenebtnDel"))->click();
        QCOMPARE(asked, QStringLiteral("Do you want to delete it?"));
        // Row removal comes through the service's event, so delivery is awaited before the row
        // count is polled.
        simctl::WaitEventsDelivered();
        QTRY_COMPARE(list.GetModel()->rowCount(), left);
        QCOMPARE(pop.Last(), message);
    }

    // A failing read of the library for Edit: its text, no dialog.
    void editReadFails()
    {
        PopupLog pop;
        simctl::AddFaceLib(FACE_LIB_BLACK, "Kept");
        FaceLibList list;
        list.SetLibType(FACE_LIB_BLACK);
        list.GetModel()->SetCurrentById(Node(list.GetModel(), 0)->bean.id, TREE_NODE_ANY);
        // Only the next FaceGetLibInfo call fails, with not-found, and its error text is what the
        // popup must show.
        simctl::FailNext("FaceGetLibInfo", 1, SVC_ERR_NOT_FOUND);
        list.findChild<QPushButton*>(QStringLiteral("ScenebtnEdit"))->click();
        QCOMPARE(pop.Last(), QStringLiteral("Object not found."));
    }

    void attributeButtons()
    {
        FaceCustomProperty panel;
        TreeModel* model = panel.GetModel();
        // Five attribute rows; button index 1 is the toggle and shows Disable while the attribute
        // is enabled.
        QCOMPARE(model->rowCount(), 5);
        QCOMPARE(Node(model, 1)->buttons.at(1).first, int(FaceCustomProperty::BtnDisable));
        CCustomProperty second;
        // Property 2 is read, disabled and written straight through the service; the panel follows
        // from the service's event, so row 1 flips to Enable while row 0 keeps Disable.
        QCOMPARE(facetest::Svc()->FaceGetPropertyInfo(2, second), 0);
        second.enabled = 0;
        QCOMPARE(facetest::Svc()->FaceEditProperty(second), 0);
        QTRY_COMPARE(Node(model, 1)->buttons.at(1).first, int(FaceCustomProperty::BtnEnable));
        QCOMPARE(Node(model, 0)->buttons.at(1).first, int(FaceCustomProperty::BtnDisable));
    }

    // A press on a name reads the attribute: a failing read says so.
    void attributeReadFails()
    {
        PopupLog pop;
        FaceCustomProperty panel;
        panel.resize(300, 300);
        panel.show();
        // Waiting for exposure gives the view real geometry for visualRect.
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        simctl::FailNext("FaceGetPropertyInfo", 1, SVC_ERR_NOT_FOUND);
        auto* view = panel.findChild<TreeViewEx*>();
        const QRect rect = view->visualRect(panel.GetModel()->index(0, 0));
        // The click lands 20 px into the first cell, on the name, not at the cell's centre.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(rect.left() + 20, rect.center().y()));
        QCOMPARE(pop.Last(), QStringLiteral("Object not found."));
    }
};

ORVANE_TEST(TstFaceLibs);
#include "tst_face_libs.moc"
