// The message box answered through its real buttons.
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

#include <functional>

#include "kit/my_messag_box.h"
#include "test_checks.h"
#include "test_registry.h"

namespace {

// Holds a snapshot of what the open box shows. It is filled inside WhenOpen's action and compared
// only after ShowMsg returns, when the box is no longer open.
struct BoxView {
    QString text;
    QString okText;
    QString cancelText;
    bool cancelVisible = false;
    bool questionIcon = false;
};

// Finds the box's parts by object name: the "Poplabel" text, both button texts, whether cancel is
// visible, and the boolean "question" property on "PopIcon".
BoxView Look(QWidget* box)
{
    BoxView v;
    v.text = box->findChild<QLabel*>(QStringLiteral("Poplabel"))->text();
    auto* ok = box->findChild<QPushButton*>(QStringLiteral("btnOk"));
    auto* cancel = box->findChild<QPushButton*>(QStringLiteral("btnCancel"));
    v.okText = ok->text();
    v.cancelText = cancel->text();
    v.cancelVisible = cancel->isVisible();
    v.questionIcon = box->findChild<QWidget*>(QStringLiteral("PopIcon"))->property("question").toBool();
    return v;
}

// Runs the action on the open box once its exec() has started. A check that
// fails in it ends the box; the test looks with ORVANE_RETURN_IF_FAILED.
void WhenOpen(std::function<void(MyMessagBox*)> action)
{
    // A zero-delay timer fires only once an event loop runs, which here is the exec() inside
    // ShowMsg, so the action sees the box already open.
    QTimer::singleShot(0, [action] {
        auto* box = qobject_cast<MyMessagBox*>(QApplication::activeModalWidget());
        if (!box) {
            // Do not leave the test hanging in exec().
            MyMessagBox::GetInstance()->reject();
            // QFAIL returns from the lambda, so the action is never run with a null box.
            QFAIL("the message box is not the active modal widget");
        }
        action(box);
        // A failed check in the action must not leave the test hanging in exec().
        if (QTest::currentTestFailed() && box->isVisible())
            box->reject();
    });
}

// If the button is missing, QVERIFY returns from Click. WhenOpen then sees the failure and rejects
// the still-open box.
void Click(QWidget* box, const char* name)
{
    auto* button = box->findChild<QPushButton*>(QString::fromLatin1(name));
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton);
}

} // namespace

class TestMyMessagBox : public QObject {
    Q_OBJECT

private slots:
    // The box is one shared instance. Deleting it before and after each test keeps fields such as
    // pRefWidget from carrying into the next test.
    void init() { MyMessagBox::DelInstance(); }
    void cleanup() { MyMessagBox::DelInstance(); }

    void answersByButton_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("okText");
        QTest::addColumn<QString>("cancelText");
        QTest::addColumn<bool>("cancelVisible");
        // Type 1 shows Yes and No. Type 2 shows OK alone with cancel hidden, so its cancel text is
        // left empty and not compared. Type 0 shows OK and Cancel.
        QTest::newRow("question, Yes") << 1 << "btnOk" << int(QDialog::Accepted) << "Yes" << "No" << true;
        QTest::newRow("question, No") << 1 << "btnCancel" << int(QDialog::Rejected) << "Yes" << "No" << true;
        QTest::newRow("notice, OK") << 2 << "btnOk" << int(QDialog::Accepted) << "OK" << "" << false;
        QTest::newRow("confirmation, OK") << 0 << "btnOk" << int(QDialog::Accepted) << "OK" << "Cancel" << true;
        QTest::newRow("confirmation, Cancel")
            << 0 << "btnCancel" << int(QDialog::Rejected) << "OK" << "Cancel" << true;
        // Closing from the title bar gives the same Rejected answer as No.
        QTest::newRow("title bar close") << 1 << "FrameClose" << int(QDialog::Rejected) << "Yes" << "No" << true;
    }

    void answersByButton()
    {
        QFETCH(int, type);
        QFETCH(QString, button);
        QFETCH(int, answer);
        QFETCH(QString, okText);
        QFETCH(QString, cancelText);
        QFETCH(bool, cancelVisible);
        BoxView seen;
        // The action is queued before ShowMsg, whose exec() blocks until a button ends the box;
        // seen is filled during that wait.
        WhenOpen([&](MyMessagBox* box) {
            seen = Look(box);
            Click(box, qPrintable(button));
        });
        const int result = MyMessagBox::ShowMsg(type, QStringLiteral("Do you want to delete it?"));
        // Stops here if a check inside the action failed, since result would then only reflect
        // WhenOpen rejecting the box.
        ORVANE_RETURN_IF_FAILED();
        QCOMPARE(result, answer);
        QCOMPARE(seen.text, QStringLiteral("Do you want to delete it?"));
        QCOMPARE(seen.okText, okText);
        QCOMPARE(seen.cancelVisible, cancelVisible);
        if (cancelVisible)
            QCOMPARE(seen.cancelText, cancelText);
    }

    void escapeRejects()
    {
        // Escape ends the box as a rejection.
        WhenOpen([](MyMessagBox* box) { QTest::keyClick(box, Qt::Key_Escape); });
        QCOMPARE(MyMessagBox::ShowMsg(1, QStringLiteral("Quit?")), int(QDialog::Rejected));
    }

    void noticeThenQuestionShowsBothButtonsAgain()
    {
        // The same instance serves both calls. After a notice has hidden cancel, the question must
        // show it again with Yes and No and set the question icon.
        BoxView notice;
        WhenOpen([&](MyMessagBox* box) {
            notice = Look(box);
            Click(box, "btnOk");
        });
        ORVANE_CHECKED(MyMessagBox::ShowMsg(2, QStringLiteral("Saved.")));
        QVERIFY(!notice.questionIcon);
        BoxView seen;
        WhenOpen([&](MyMessagBox* box) {
            seen = Look(box);
            Click(box, "btnOk");
        });
        ORVANE_CHECKED(MyMessagBox::ShowMsg(1, QStringLiteral("Delete?")));
        QVERIFY(seen.cancelVisible);
        QCOMPARE(seen.okText, QStringLiteral("Yes"));
        QCOMPARE(seen.cancelText, QStringLiteral("No"));
        QVERIFY(seen.questionIcon);
    }

    void secondMessageWhileOpenLeavesTheOpenBoxAlone()
    {
        int nested = 0;
        BoxView after;
        WhenOpen([&](MyMessagBox* box) {
            // An event handled during the first box asks another question.
            nested = MyMessagBox::ShowMsg(2, QStringLiteral("Another thing happened."));
            after = Look(box);
            Click(box, "btnOk");
        });
        const int first = MyMessagBox::ShowMsg(1, QStringLiteral("Delete the device?"));
        ORVANE_RETURN_IF_FAILED();
        QCOMPARE(nested, MyMessagBox::Busy);
        QCOMPARE(after.text, QStringLiteral("Delete the device?"));
        QCOMPARE(after.okText, QStringLiteral("Yes"));
        QVERIFY(after.cancelVisible);
        QCOMPARE(first, int(QDialog::Accepted));
    }

    void cannotBeMaximisedOrResized()
    {
        WhenOpen([](MyMessagBox* box) {
            QVERIFY(!box->findChild<QPushButton*>(QStringLiteral("FrameMaxRestore"))->isVisible());
            // Equal minimum and maximum sizes keep the box at one fixed size.
            QCOMPARE(box->minimumSize(), box->maximumSize());
            QCOMPARE(box->objectName(), QStringLiteral("DialogBK"));
            QVERIFY(box->findChild<QPushButton*>(QStringLiteral("PopIcon")));
            Click(box, "btnOk");
        });
        ORVANE_CHECKED(MyMessagBox::ShowMsg(2, QStringLiteral("Saved.")));
    }

    void centresOnTheMainWindowScreen()
    {
        QWidget mainWindow;
        mainWindow.resize(400, 300);
        mainWindow.show();
        const QRect avail = mainWindow.screen()->availableGeometry();
        MyMessagBox* box = MyMessagBox::GetInstance();
        // pRefWidget and iRefWidth are set on the instance that ShowMsg reuses. The box is
        // expected centred on the available area of that window's screen, even with text long
        // enough to wrap.
        box->pRefWidget = &mainWindow;
        box->iRefWidth = avail.width();
        QCursor::setPos(avail.center());
        QRect placed;
        WhenOpen([&](MyMessagBox* open) {
            placed = open->geometry();
            Click(open, "btnOk");
        });
        ORVANE_CHECKED(MyMessagBox::ShowMsg(1, QStringLiteral("A question long enough to need a second line of text in the box?")));
        // One pixel of slack covers halving an odd width or height.
        QVERIFY(qAbs(placed.center().x() - avail.center().x()) <= 1);
        QVERIFY(qAbs(placed.center().y() - avail.center().y()) <= 1);
    }

    void delInstanceBuildsAFreshBox()
    {
        MyMessagBox* box = MyMessagBox::GetInstance();
        QWidget mainWindow;
        box->pRefWidget = &mainWindow;
        MyMessagBox::DelInstance();
        MyMessagBox* fresh = MyMessagBox::GetInstance();
        // A null pRefWidget shows that GetInstance built a new box after DelInstance instead of
        // returning the old one with its settings.
        QVERIFY(!fresh->pRefWidget);
    }
};

ORVANE_TEST(TestMyMessagBox);
#include "tst_my_messag_box.moc"
