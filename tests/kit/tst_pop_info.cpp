// The notification pop-up: queue, steps, history hand-off, buttons.
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

#include "cut_texts.h"
#include "dialogs_test_util.h"
#include "kit/pop_info.h"
#include "records_device.h"
#include "test_registry.h"

namespace {

// Returns the message text, or an empty string when no word-wrapped "Infolabel" label exists.
QString ShownText(PopInfo* pop)
{
    // Both labels carry "Infolabel"; the message is the word-wrapped one.
    const auto labels = pop->findChildren<QLabel*>(QStringLiteral("Infolabel"));
    for (QLabel* label : labels) {
        if (label->wordWrap())
            return label->text();
    }
    return QString();
}

// Uses the same search as ShownText but returns the label itself, or nullptr, so tests can check
// its geometry.
QLabel* TextLabel(PopInfo* pop)
{
    const auto labels = pop->findChildren<QLabel*>(QStringLiteral("Infolabel"));
    for (QLabel* label : labels) {
        if (label->wordWrap())
            return label;
    }
    return nullptr;
}

// Finds a button by object name, so renaming a button in PopInfo breaks these lookups. A missing
// button gives nullptr.
QPushButton* Button(PopInfo* pop, const char* name)
{
    return pop->findChild<QPushButton*>(QString::fromLatin1(name));
}

// The defaults (no folder, task -1, no file) are what the information and failure messages in
// these tests use.
PopMsg Msg(int type, const QString& text, const std::string& folder = std::string(), int task = -1,
    const std::string& file = std::string())
{
    return PopMsg(type, text, folder, task, file);
}

} // namespace

class TestPopInfo : public QObject {
    Q_OBJECT

private:
    // A fresh, shown 800x600 window for each test, created in init and deleted in cleanup.
    QWidget* m_mainFrame = nullptr;
    // Collects, in order, the text of every message that PopInfo reports through already_show_msg.
    QStringList m_history;

    // Deleting the previous singleton first gives each test an empty queue. The main frame's
    // available width is passed as the main-screen width. The one-minute default step keeps
    // messages from advancing on their own unless a test asks for a short step. The connection is
    // made on the fresh instance, so m_history records only this test's messages.
    PopInfo* Fresh(int stepMs = 60000)
    {
        PopInfo::DelInstance();
        PopInfo* pop = PopInfo::GetInstance();
        pop->SetMainFrame(m_mainFrame, m_mainFrame->screen()->availableGeometry().width());
        pop->SetStepInterval(stepMs);
        m_history.clear();
        connect(pop, &PopInfo::already_show_msg, this, [this](PopMsg& msg) { m_history << msg.strMsg; });
        return pop;
    }

private slots:
    void init()
    {
        m_mainFrame = new QWidget;
        m_mainFrame->resize(800, 600);
        m_mainFrame->show();
        // The pointer is parked at (10,10), on the main screen, so the pop-up's placement uses
        // that screen's corner.
        QCursor::setPos(10, 10);
    }

    void cleanup()
    {
        PopInfo::DelInstance();
        // Resetting the opener keeps the lambda from openButtonOpensFolderOrTask, which captures a
        // local by reference, from outliving its test.
        PopInfo::SetFileOpener(nullptr);
        delete m_mainFrame;
        m_mainFrame = nullptr;
    }

    void droppedWithoutMainWindow()
    {
        PopInfo* pop = Fresh();
        // With a null main frame, ShowMsg drops the message. It is not shown, not queued and not
        // reported, and PopInfo logs "pMainFrame is null".
        pop->SetMainFrame(nullptr, 0);
        pop->ShowMsg(Msg(0, QStringLiteral("Lost")));
        QVERIFY(pop->isHidden());
        QCOMPARE(pop->GetPendingCount(), 0);
        QVERIFY(m_history.isEmpty());
        QVERIFY(dialogs_test::LogContains(QStringLiteral("pMainFrame is null")));
    }

    void mainWindowGoneIsLikeNone()
    {
        PopInfo* pop = Fresh();
        // The frame is deleted without telling PopInfo. The test expects the message to be dropped
        // as it is with a null frame.
        delete m_mainFrame;
        m_mainFrame = nullptr;
        pop->ShowMsg(Msg(1, QStringLiteral("Nobody home")));
        QVERIFY(pop->isHidden());
        QVERIFY(m_history.isEmpty());
    }

    // A notification blocks nothing: a dialog behind it stays usable.
    void shownMessageBlocksNoWindow()
    {
        PopInfo* pop = Fresh();
        pop->ShowMsg(Msg(0, QStringLiteral("Refused.")));
        QVERIFY(pop->isVisible());
        // The pop-up is non-modal and no modal widget is active, so showing it blocks no other
        // window.
        QCOMPARE(pop->windowModality(), Qt::NonModal);
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }

    void firstMessageShowsAtOnceAtTheCorner()
    {
        PopInfo* pop = Fresh();
        // The first message needs no timer: it shows at once and is reported at once. Next stays
        // disabled because nothing waits.
        pop->ShowMsg(Msg(1, QStringLiteral("Saved.")));
        QVERIFY(pop->isVisible());
        QCOMPARE(ShownText(pop), QStringLiteral("Saved."));
        QCOMPARE(m_history, QStringList { QStringLiteral("Saved.") });
        QVERIFY(!Button(pop, "btnStep")->isEnabled());
        const QRect avail = m_mainFrame->screen()->availableGeometry();
        // frameGeometry includes the window frame, so the pop-up's outer edge must sit exactly on
        // the bottom-right of the available area.
        QCOMPARE(pop->frameGeometry().bottomRight(), avail.bottomRight());
    }

    void opensOneScreenFurtherWhenThePointerIsThere()
    {
        PopInfo* pop = Fresh();
        const QRect avail = m_mainFrame->screen()->availableGeometry();
        // The expected position below assumes the screen starts at x 0.
        QCOMPARE(avail.left(), 0);
        // The main screen taken as 300 px wide: the pointer at 400 is on the next one.
        pop->SetMainFrame(m_mainFrame, 300);
        QCursor::setPos(400, 10);
        // Some platforms ignore QCursor::setPos, and the test skips rather than fails there.
        if (QCursor::pos().x() != 400)
            QSKIP("the platform does not move the pointer");
        pop->ShowMsg(Msg(1, QStringLiteral("over there")));
        // The expected x is the usual corner position shifted right by the 300 px given as the
        // main-screen width. For example, a 1920 px area and a 324 px pop-up give 1920-324+300 =
        // 1896.
        QCOMPARE(pop->pos().x(), avail.left() + avail.width() - pop->width() + 300);
    }

    void queueStepsThroughEveryMessage()
    {
        // A 40 ms step lets the queue advance on its own within QTRY's timeout.
        PopInfo* pop = Fresh(40);
        pop->ShowMsg(Msg(0, QStringLiteral("one")));
        pop->ShowMsg(Msg(1, QStringLiteral("two")));
        pop->ShowMsg(Msg(1, QStringLiteral("three")));
        QCOMPARE(ShownText(pop), QStringLiteral("one"));
        // Next is enabled because two messages wait behind the one shown.
        QVERIFY(Button(pop, "btnStep")->isEnabled());
        // Seen when the last one is handed on, not when the test gets to look.
        bool shownWithLast = false;
        // The lambda runs inside the signal for "three" and records whether that message is
        // already visible at the moment it is reported.
        connect(pop, &PopInfo::already_show_msg, this, [&shownWithLast, pop](PopMsg& msg) {
            if (msg.strMsg == QLatin1String("three"))
                shownWithLast = pop->isVisible() && ShownText(pop) == msg.strMsg;
        });
        QTRY_COMPARE(m_history.size(), 3);
        QCOMPARE(m_history, (QStringList { "one", "two", "three" }));
        // The last one stays a full step, then the pop-up hides.
        QVERIFY(shownWithLast);
        // After the last message's step runs out, the pop-up hides without reporting anything
        // more.
        QTRY_VERIFY(pop->isHidden());
        QCOMPARE(m_history.size(), 3);
    }

    void nextShowsTheNextMessageNow()
    {
        PopInfo* pop = Fresh();
        pop->ShowMsg(Msg(1, QStringLiteral("one")));
        pop->ShowMsg(Msg(1, QStringLiteral("two")));
        // Clicking Next advances at once, without waiting for the step. The new message is
        // reported immediately, and with nothing queued Next is disabled again.
        QTest::mouseClick(Button(pop, "btnStep"), Qt::LeftButton);
        QCOMPARE(ShownText(pop), QStringLiteral("two"));
        QVERIFY(!Button(pop, "btnStep")->isEnabled());
        QCOMPARE(m_history, (QStringList { "one", "two" }));
        // A message arriving while one shows waits and enables "Next".
        pop->ShowMsg(Msg(1, QStringLiteral("three")));
        QCOMPARE(ShownText(pop), QStringLiteral("two"));
        QVERIFY(Button(pop, "btnStep")->isEnabled());
    }

    void closeFlushesWaitingMessagesInOrder()
    {
        PopInfo* pop = Fresh();
        pop->ShowMsg(Msg(1, QStringLiteral("one")));
        pop->ShowMsg(Msg(1, QStringLiteral("two")));
        pop->ShowMsg(Msg(1, QStringLiteral("three")));
        // Closing hides the pop-up and reports every waiting message in queue order, leaving the
        // queue empty.
        QTest::mouseClick(Button(pop, "PopFrameClosed"), Qt::LeftButton);
        QVERIFY(pop->isHidden());
        QCOMPARE(m_history, (QStringList { "one", "two", "three" }));
        QCOMPARE(pop->GetPendingCount(), 0);

        // After a close, a new message shows at once again, as on first use.
        pop->ShowMsg(Msg(1, QStringLiteral("four")));
        QVERIFY(pop->isVisible());
        QCOMPARE(ShownText(pop), QStringLiteral("four"));
    }

    void historyButtonAsksForTheHistory()
    {
        PopInfo* pop = Fresh();
        QSignalSpy history(pop, &PopInfo::show_history);
        pop->ShowMsg(Msg(1, QStringLiteral("one")));
        // btnOk emits show_history but leaves the pop-up open.
        QTest::mouseClick(Button(pop, "btnOk"), Qt::LeftButton);
        QCOMPARE(history.count(), 1);
        QVERIFY(pop->isVisible());
    }

    void iconAndOpenButtonByType_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<QString>("openText");
        // Type 0 takes the alarm icon and the other types take the info icon. Only type 2 (file)
        // and type 3 (task) show the open button, each with its own text.
        QTest::newRow("failure") << 0 << "msg_alarm.png" << QString();
        QTest::newRow("information") << 1 << "msg_info.png" << QString();
        QTest::newRow("file") << 2 << "msg_info.png" << "Open Folder";
        QTest::newRow("task") << 3 << "msg_info.png" << "View Task";
    }

    void iconAndOpenButtonByType()
    {
        QFETCH(int, type);
        QFETCH(QString, icon);
        QFETCH(QString, openText);
        PopInfo* pop = Fresh();
        // Type 2 gets a folder and a file, type 3 gets task 1, and the other types get no target.
        const std::string folder = type == 2 ? "/tmp/snaps" : "";
        pop->ShowMsg(Msg(type, QStringLiteral("m"), folder, type == 3 ? 1 : -1, type == 2 ? "/tmp/snaps/a.jpg" : ""));
        // The icon is checked by its image name inside the icon button's stylesheet.
        QVERIFY(pop->findChild<QPushButton*>(QStringLiteral("icon"))->styleSheet().contains(icon));
        QPushButton* open = Button(pop, "CommandLinkBtn");
        QCOMPARE(open->isVisible(), !openText.isEmpty());
        if (!openText.isEmpty())
            QCOMPARE(open->text(), openText);
    }

    void openButtonOpensFolderOrTask()
    {
        QString opened;
        // The test opener replaces real file opening and records the path it is asked to open.
        PopInfo::SetFileOpener([&opened](const QString& file) { opened = file; });
        PopInfo* pop = Fresh();
        QSignalSpy task(pop, &PopInfo::show_task);

        pop->ShowMsg(Msg(2, QStringLiteral("Snapshot saved."), "/tmp/snaps", -1, "/tmp/snaps/a.jpg"));
        QTest::mouseClick(Button(pop, "CommandLinkBtn"), Qt::LeftButton);
        // For a file message the opener receives the file path, not the folder, and show_task is
        // not emitted.
        QCOMPARE(opened, QStringLiteral("/tmp/snaps/a.jpg"));
        QCOMPARE(task.count(), 0);

        pop->ShowMsg(Msg(3, QStringLiteral("Download started."), "", 1, ""));
        // Next is clicked first because the task message queues behind the file message, which is
        // still shown.
        QTest::mouseClick(Button(pop, "btnStep"), Qt::LeftButton);
        QTest::mouseClick(Button(pop, "CommandLinkBtn"), Qt::LeftButton);
        QCOMPARE(task.count(), 1);
        // For a task message the open button emits show_task with the task id and leaves the
        // pop-up open.
        QCOMPARE(task.at(0).at(0).toInt(), 1);
        QVERIFY(pop->isVisible());
    }

    void messageRecordIsStampedAndCut()
    {
        // 400 wide characters far exceed the width limit, so the PopMsg constructor itself must
        // cut the text.
        const QString longText = QString(400, QLatin1Char('W'));
        PopMsg msg(0, longText, "", -1, "");
        // The cut text ends in an ellipsis (U+2026) and fits within 1440 px in the application
        // font.
        QVERIFY(msg.strMsg.endsWith(QChar(0x2026)));
        QVERIFY(QFontMetrics(QApplication::font()).horizontalAdvance(msg.strMsg) <= 1440);
        // The constructor also stamps strTime as hh:mm:ss.
        QVERIFY(QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d$")).match(msg.strTime).hasMatch());
        PopMsg shortMsg(1, QStringLiteral("Short"), "", -1, "");
        // A short text is kept unchanged.
        QCOMPARE(shortMsg.strMsg, QStringLiteral("Short"));
    }

    // A long text shows whole: the pop-up grows to hold every wrapped line,
    // stays in its corner, and is back to its size for a short one.
    void longTextShowsWhole_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("import notice")
            << "Configuration files imported successfully. The new configuration will take effect after your next login.";
        QTest::newRow("failure with its reason")
            << "Failed to import configuration files.(The configuration file is invalid or damaged. Select "
               "another file and try again.)";
    }
    void longTextShowsWhole()
    {
        QFETCH(QString, text);
        PopInfo* pop = Fresh();
        pop->ShowMsg(Msg(1, text));
        // The full text is expected on the label, uncut.
        QCOMPARE(ShownText(pop), text);
        QLabel* label = TextLabel(pop);
        QVERIFY(label);
        // Waits until layout has run and the label is visible before its geometry is checked.
        QTRY_VERIFY(label->isVisible());
        // heightForWidth at the label's current width is the height the wrapped text needs, and
        // the label must be at least that tall.
        QVERIFY2(label->heightForWidth(label->width()) <= label->height(),
            qPrintable(QStringLiteral("%1 px of text in %2 px").arg(label->heightForWidth(label->width())).arg(label->height())));
        // The label's rectangle, in pop-up coordinates, must lie inside the pop-up so no wrapped
        // line is clipped.
        const QRect onPop(label->mapTo(pop, QPoint(0, 0)), label->size());
        QVERIFY2(pop->rect().contains(onPop),
            qPrintable(QStringLiteral("label at %1,%2 %3x%4 on a pop-up of %5x%6")
                           .arg(onPop.x())
                           .arg(onPop.y())
                           .arg(onPop.width())
                           .arg(onPop.height())
                           .arg(pop->width())
                           .arg(pop->height())));
        const QRect area = m_mainFrame->screen()->availableGeometry();
        // Growing keeps the bottom-right corner fixed, so the pop-up extends upward.
        QCOMPARE(pop->frameGeometry().bottomRight(), area.bottomRight());

        pop->ShowMsg(Msg(1, QStringLiteral("Saved.")));
        // Next brings in the short message. The pop-up returns to its 324x171 size at the same
        // corner.
        QTest::mouseClick(Button(pop, "btnStep"), Qt::LeftButton);
        QCOMPARE(ShownText(pop), QStringLiteral("Saved."));
        QCOMPARE(pop->size(), QSize(324, 171));
        QCOMPARE(pop->frameGeometry().bottomRight(), area.bottomRight());
    }

    // The buttons ("History", "Next", "Open Folder") show their texts whole,
    // in both languages.
    void buttonTextsWhole_data()
    {
        // Adds one row per language from the shared helper, which supplies the language column
        // fetched below.
        cuttexts::AddLanguageRows();
    }
    void buttonTextsWhole()
    {
        QFETCH(QString, language);
        cuttexts::ClientLook look(language);
        // Requiring Translated() makes a row with no translation fail instead of passing on
        // untranslated texts.
        QVERIFY(look.Translated());
        PopInfo* pop = Fresh();
        pop->ShowMsg(Msg(PopMsg::TYPE_FILE, QStringLiteral("Exported."), QDir::tempPath().toStdString()));
        // The second message enables Next, and the file message shows the open button, so all
        // three buttons are on screen together.
        pop->ShowMsg(Msg(1, QStringLiteral("Saved.")));
        QTRY_VERIFY(pop->isVisible());
        // cuttexts::Find is expected to return nothing. Comparing its joined result with an empty
        // string makes a failure print the offending texts.
        QCOMPARE(cuttexts::Find(pop).join(QLatin1String("; ")), QString());
    }

    void batchResult_data()
    {
        // Code 0 counts as success and any other code as failure. For example, {0,5,0,2009} gives
        // "2 succeeded, 2 failed" as a failure (type 0) message.
        QTest::addColumn<QList<int>>("codes");
        QTest::addColumn<bool>("showSuccess");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("type");
        QTest::newRow("some failed") << QList<int> { 0, 5, 0, 2009 } << false
                                     << "Result: 2 succeeded, 2 failed." << 0;
        QTest::newRow("all failed, success asked") << QList<int> { 7 } << true << "Result: 0 succeeded, 1 failed."
                                                   << 0;
        // With no failures, a message appears only when showSuccess is set, and then as an
        // information (type 1) message. Otherwise, and for an empty list, nothing shows.
        QTest::newRow("none failed, success asked") << QList<int> { 0, 0 } << true << "Operation succeeded." << 1;
        QTest::newRow("none failed") << QList<int> { 0, 0, 0 } << false << QString() << -1;
        QTest::newRow("empty") << QList<int> {} << false << QString() << -1;
    }

    void batchResult()
    {
        QFETCH(QList<int>, codes);
        QFETCH(bool, showSuccess);
        QFETCH(QString, text);
        QFETCH(int, type);
        PopInfo* pop = Fresh();
        QList<int> types;
        connect(pop, &PopInfo::already_show_msg, this, [&types](PopMsg& msg) { types << msg.nType; });
        std::list<CBatchTaskResult> results;
        // Ids are numbered from 1; only the codes affect the expected text.
        long long id = 1;
        for (int code : codes)
            results.emplace_back(id++, code);
        // types records the nType of each reported message, so the message's kind is checked along
        // with its text.
        pop->ShowBatchResult(results, showSuccess);
        if (text.isEmpty()) {
            QVERIFY(pop->isHidden());
            QVERIFY(m_history.isEmpty());
        } else {
            QCOMPARE(m_history, QStringList { text });
            QCOMPARE(types, QList<int> { type });
        }
    }
};

ORVANE_TEST(TestPopInfo);
#include "tst_pop_info.moc"
