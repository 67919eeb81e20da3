// The sequence resource page and its editor over the stand-in's sequences.
#include <memory>

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

#include "kit/custom_check.h"
#include "kit/custom_edit.h"
#include "kit/mulit_line_edit.h"
#include "kit/search_edit.h"
#include "kit/table_view_ex.h"
#include "modal_script.h"
#include "popup_log.h"
#include "test_registry.h"
#include "views/patrol_chn_panel.h"
#include "views/patrol_dlg.h"
#include "views/patrol_form.h"
#include "views/patrol_list.h"
#include "views_test_util.h"

using namespace viewstest;

namespace {

// Builds a tour with a fixed interval of 10 and one sub-stream entry per channel, each with preset
// 0 and an empty string. Callers read tour.id only after PatrolAddElement has returned 0.
CPatrolBean Tour(const char* name, int enable, std::vector<CHN_ID> channels, const char* remark = "")
{
    CPatrolBean tour;
    tour.name = name;
    tour.enable = enable;
    tour.interval = 10;
    tour.remark = remark;
    for (CHN_ID id : channels)
        tour.chnList.push_back({ id, STREAM_TYPE_SUB, 0, std::string() });
    return tour;
}

// Removes the demo tour and adds tours named T1..Tn (T2 and T4 disabled); their ids.
QList<qint64> FiveTours()
{
    // Every stored tour is collected and deleted in one batch first, so a page opened afterwards
    // holds exactly the tours added below. Each batch entry pairs an id with 0.
    std::list<CPatrolBean> old;
    Svc()->PatrolQueryElement(old, 1);
    std::list<CBatchTaskResult> batch;
    for (const CPatrolBean& p : old)
        batch.emplace_back(p.id, 0);
    Svc()->PatrolDelElements(batch);
    QList<qint64> ids;
    for (int i = 1; i <= 5; ++i) {
        // The enable flag is i % 2: T1, T3 and T5 are enabled, and T2 and T4 are disabled. Only T5
        // gets the remark "Disabled later", which the keyword test relies on.
        CPatrolBean tour = Tour(QByteArray("T" + QByteArray::number(i)).constData(), i % 2,
            { Chn("NVR Lobby", i) }, i == 5 ? "Disabled later" : "");
        // An id is collected only when the add returns 0, so callers compare the list size with 5
        // before trusting row positions.
        if (Svc()->PatrolAddElement(tour) == 0)
            ids << tour.id;
    }
    return ids;
}

// Collects the display text of one column from top to bottom. Given a view, rows that view hides
// are skipped, so the result matches what the operator sees after a filter. Without one, every row
// counts.
QStringList Column(ConfigTableModel* model, int column, QTableView* view = nullptr)
{
    QStringList texts;
    for (int row = 0; row < model->rowCount(); ++row) {
        if (!view || !view->isRowHidden(row))
            texts << model->data(model->index(row, column)).toString();
    }
    return texts;
}

} // namespace

// Each slot runs between init and cleanup, so every test starts on a freshly built site with an
// empty popup log.
class TestPatrolForm : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void pageFollowsTheService();
    void headerCheckBox_data();
    void headerCheckBox();
    void keywordFindsStates();
    void editNeedsOneRow_data();
    void editNeedsOneRow();
    void deleteAsksFirst_data();
    void deleteAsksFirst();
    void enableReportsTheBatch();
    void failedReloadKeepsRowsAndChecks();
    void batchCallFailures_data();
    void batchCallFailures();
    void editorSavesNewTour();
    void editorRefuses_data();
    void editorRefuses();
    void editorKeepsRemarkAsText();
    void editorLimitsChannels_data();
    void editorLimitsChannels();
    void failedModifyKeepsTheDialog();
    void listMoves_data();
    void listMoves();
    void listStreamChoices_data();
    void listStreamChoices();
    void listDropsUnknownChannels();

private:
    // Records the popup messages shown while one test runs. It is recreated in init, so Texts()
    // never carries messages from an earlier test.
    std::unique_ptr<PopupLog> m_pops;
};

void TestPatrolForm::init()
{
    // A site that fails to build fails the test before any page or dialog is made.
    QVERIFY(FreshSite());
    m_pops.reset(new PopupLog);
}

void TestPatrolForm::cleanup()
{
    // Teardown runs in the reverse order of init: the log goes first, then the site.
    m_pops.reset();
    EndSite();
}

void TestPatrolForm::pageFollowsTheService()
{
    // The fresh site holds one enabled tour, "Lobby Tour". Column 1 shows the name, column 2 the
    // remark and column 3 the state as text.
    PatrolForm page;
    ConfigTableModel* model = page.GetModel();
    QCOMPARE(Column(model, 1), QStringList { "Lobby Tour" });
    QCOMPARE(Column(model, 3), QStringList { "Enabled" });
    QCOMPARE(model->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Name"));
    CPatrolBean tour = Tour("Night", 0, { Chn("NVR Lobby", 1) }, "yard");
    QCOMPARE(Svc()->PatrolAddElement(tour), 0);
    // The tour is added through the service, not through the page. The second row appears only
    // once the event loop delivers the change, hence the retrying compare.
    QTRY_COMPARE(model->rowCount(), 2);
    QCOMPARE(Column(model, 1), (QStringList { "Lobby Tour", "Night" }));
    QCOMPARE(Column(model, 2).last(), QStringLiteral("yard"));
    QCOMPARE(Column(model, 3).last(), QStringLiteral("Disabled"));
    // Comparing the model's stored id with the id the service assigned shows the value reaches the
    // model intact.
    QCOMPARE(model->Rows().last().id, qint64(tour.id)); // the whole 64-bit id
}

void TestPatrolForm::headerCheckBox_data()
{
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<int>("checkedBefore");
    QTest::addColumn<int>("checkedAfter");
    // The keyword filter is applied first; then checkedBefore visible rows are checked, and the
    // header of the check column is pressed. With the filter, three of five checked is not all
    // five, so the press leaves the same three; with all five checked it clears them.
    QTest::newRow("all checked: none") << "" << 5 << 0;
    QTest::newRow("four checked: all") << "" << 4 << 5;
    // "Enabled" hides T2 and T4.
    QTest::newRow("two hidden: the visible three") << "Enabled" << 0 << 3;
    QTest::newRow("three of five checked: the same three") << "Enabled" << 3 << 3;
}

void TestPatrolForm::headerCheckBox()
{
    QFETCH(QString, keyword);
    QFETCH(int, checkedBefore);
    QFETCH(int, checkedAfter);
    const QList<qint64> ids = FiveTours();
    QCOMPARE(ids.size(), 5);
    PatrolForm page;
    ConfigTableModel* model = page.GetModel();
    QTRY_COMPARE(model->rowCount(), 5);
    if (!keyword.isEmpty())
        model->FilterRows(keyword);
    // Hidden rows are skipped, so under the "Enabled" filter the checks land on T1, T3 and T5 in
    // load order.
    for (int row = 0, checked = 0; row < 5 && checked < checkedBefore; ++row) {
        if (page.GetTableView()->isRowHidden(row))
            continue;
        QVERIFY(model->setData(model->index(row, 0), Qt::Checked, Qt::CheckStateRole));
        ++checked;
    }
    // Emitting the header's signal directly behaves as if the operator pressed section 0, the
    // check column.
    page.GetTableView()->horizontalHeader()->sectionPressed(0);
    QCOMPARE(model->CheckedIds().size(), checkedAfter);
}

void TestPatrolForm::keywordFindsStates()
{
    FiveTours();
    PatrolForm page;
    ConfigTableModel* model = page.GetModel();
    QTRY_COMPARE(model->rowCount(), 5);
    // The lowercase keyword still matches the "Disabled" state text and T5's remark, so the test
    // expects matching that ignores case and covers both columns.
    model->FilterRows(QStringLiteral("disabled"));
    // T2 and T4 are disabled; T5's remark holds the word.
    QCOMPARE(Column(model, 1, page.GetTableView()), (QStringList { "T2", "T4", "T5" }));
    // Sorting by name, descending, keeps the filter.
    model->sort(1, Qt::DescendingOrder);
    // The descending sort by name reverses the three visible rows, while T1 and T3 stay hidden.
    QCOMPARE(Column(model, 1, page.GetTableView()), (QStringList { "T5", "T4", "T2" }));
}

void TestPatrolForm::editNeedsOneRow_data()
{
    QTest::addColumn<int>("checked");
    QTest::addColumn<bool>("opens");
    // Edit opens its dialog only when exactly one row is checked. Zero checks and two checks give
    // the same message.
    QTest::newRow("none") << 0 << false;
    QTest::newRow("two") << 2 << false;
    QTest::newRow("one") << 1 << true;
}

void TestPatrolForm::editNeedsOneRow()
{
    QFETCH(int, checked);
    QFETCH(bool, opens);
    FiveTours();
    PatrolForm page;
    ConfigTableModel* model = page.GetModel();
    QTRY_COMPARE(model->rowCount(), 5);
    // Checks start at row 1, so a single check selects T2, which is the name the dialog must show.
    for (int row = 0; row < checked; ++row)
        model->setData(model->index(row + 1, 0), Qt::Checked, Qt::CheckStateRole);
    QString title, name;
    ModalScript script;
    // The script handles the modal dialog when it appears: it records the title and name field,
    // then rejects the dialog so the click returns. Handled() is expected to count the dialogs it
    // met.
    script.Then([&](QWidget* w) {
        title = w->windowTitle();
        name = w->findChild<CustomEdit*>(QStringLiteral("oNameEdit"))->text();
        qobject_cast<QDialog*>(w)->reject();
    });
    page.findChild<QPushButton*>(QStringLiteral("btnEdit"))->click();
    QCOMPARE(script.Handled(), opens ? 1 : 0);
    if (opens) {
        QCOMPARE(title, QStringLiteral("Sequence Resource Info"));
        QCOMPARE(name, QStringLiteral("T2"));
    } else {
        QCOMPARE(m_pops->Texts(), QStringList { "Please select one item." });
    }
}

void TestPatrolForm::deleteAsksFirst_data()
{
    // With two rows checked, rows 0 and 2, answering yes leaves 3 stored tours; answering no
    // leaves all 5.
    QTest::addColumn<bool>("yes");
    QTest::addColumn<int>("left");
    QTest::newRow("no") << false << 5;
    QTest::newRow("yes") << true << 3;
}

void TestPatrolForm::deleteAsksFirst()
{
    QFETCH(bool, yes);
    QFETCH(int, left);
    FiveTours();
    PatrolForm page;
    ConfigTableModel* model = page.GetModel();
    QTRY_COMPARE(model->rowCount(), 5);
    model->setData(model->index(0, 0), Qt::Checked, Qt::CheckStateRole);
    model->setData(model->index(2, 0), Qt::Checked, Qt::CheckStateRole);
    QString question;
    ModalScript script;
    // Presets the reply to the next question box and captures its text, so the prompt can be
    // compared whichever answer is given.
    script.Answer(yes, &question);
    page.findChild<QPushButton*>(QStringLiteral("btnDel"))->click();
    QCOMPARE(question, QStringLiteral("Deleting the item(s) may affect existing services. Continue?"));
    std::list<CPatrolBean> stored;
    // The service is queried directly, so the test checks that the rows are removed from storage
    // and not only from the table.
    QCOMPARE(Svc()->PatrolQueryElement(stored, 1), 0);
    QCOMPARE(int(stored.size()), left);
    QTRY_COMPARE(model->rowCount(), left);
    // After yes, the reload clears the checks. After no, both checks survive.
    QCOMPARE(model->CheckedIds().size(), yes ? 0 : 2);
    QVERIFY(m_pops->Texts().isEmpty());
}

void TestPatrolForm::enableReportsTheBatch()
{
    const QList<qint64> ids = FiveTours();
    PatrolForm page;
    ConfigTableModel* model = page.GetModel();
    QTRY_COMPARE(model->rowCount(), 5);
    // Rows 1, 3 and 4 are T2, T4 and T5. Only T4's entry is made to fail, once, with busy. The two
    // others succeed, giving "2 succeeded, 1 failed" and a failure-type popup.
    for (int row : { 1, 3, 4 })
        model->setData(model->index(row, 0), Qt::Checked, Qt::CheckStateRole);
    simctl::FailEntriesOnce("PatrolEnable", { ids.at(3) }, SVC_ERR_BUSY);
    page.findChild<QPushButton*>(QStringLiteral("btnEnable"))->click();
    QCOMPARE(m_pops->Texts(), QStringList { "Result: 2 succeeded, 1 failed." });
    QCOMPARE(m_pops->LastType(), int(PopMsg::TYPE_FAILURE));
    // Traced per row: T1 stays enabled, T2 becomes enabled, T3 stays enabled, T4 stays disabled
    // because its entry failed, and T5 was already enabled.
    QTRY_COMPARE(Column(model, 3), (QStringList { "Enabled", "Enabled", "Enabled", "Disabled", "Enabled" }));
    QVERIFY(model->CheckedIds().isEmpty()); // the reload drops them
    // Nothing checked: a message and no call.
    page.findChild<QPushButton*>(QStringLiteral("btnDisable"))->click();
    QCOMPARE(m_pops->Texts().last(), QStringLiteral("Please select at least one item."));
}

void TestPatrolForm::failedReloadKeepsRowsAndChecks()
{
    FiveTours();
    PatrolForm page;
    ConfigTableModel* model = page.GetModel();
    QTRY_COMPARE(model->rowCount(), 5);
    model->setData(model->index(2, 0), Qt::Checked, Qt::CheckStateRole);
    // Only the next query fails. The add below triggers a reload that hits this failure, so the
    // page shows the busy text but keeps its five rows and the check on row 2.
    simctl::FailNext("PatrolQueryElement", 1, SVC_ERR_BUSY);
    CPatrolBean tour = Tour("T6", 1, { Chn("NVR Lobby", 6) });
    QCOMPARE(Svc()->PatrolAddElement(tour), 0);
    QTRY_COMPARE(m_pops->Texts(), QStringList { "The task is being processed." });
    QCOMPARE(model->rowCount(), 5);
    QCOMPARE(model->CheckedIds().size(), 1);
    // The next event loads again.
    std::list<CBatchTaskResult> batch { CBatchTaskResult(tour.id, 0) };
    QCOMPARE(Svc()->PatrolEnable(0, batch), 0);
    // Any later change makes the page query again. This query succeeds, so T6 finally appears.
    QTRY_COMPARE(model->rowCount(), 6);
}

void TestPatrolForm::batchCallFailures_data()
{
    QTest::addColumn<QString>("op");
    QTest::addColumn<QString>("button");
    // Each row names the service call made to fail once and the button that reaches it. Enable and
    // disable share PatrolEnable.
    QTest::newRow("delete") << "PatrolDelElements" << "btnDel";
    QTest::newRow("enable") << "PatrolEnable" << "btnEnable";
    QTest::newRow("disable") << "PatrolEnable" << "btnDisable";
}

void TestPatrolForm::batchCallFailures()
{
    QFETCH(QString, op);
    QFETCH(QString, button);
    FiveTours();
    PatrolForm page;
    ConfigTableModel* model = page.GetModel();
    QTRY_COMPARE(model->rowCount(), 5);
    model->setData(model->index(0, 0), Qt::Checked, Qt::CheckStateRole);
    simctl::FailNext(op.toStdString(), 1, SVC_ERR_BUSY);
    ModalScript script;
    // Only delete asks first; the preset yes lets its call go ahead and meet the failure.
    script.Answer(true);
    page.findChild<QPushButton*>(button)->click();
    QCOMPARE(m_pops->Texts(), QStringList { "The task is being processed." });
    std::list<CPatrolBean> stored;
    QCOMPARE(Svc()->PatrolQueryElement(stored, 1), 0);
    // Nothing was deleted, and the first tour, T1, is still enabled, so a failed disable changed
    // nothing either.
    QCOMPARE(stored.size(), size_t(5));
    QCOMPARE(stored.front().enable, 1);
}

void TestPatrolForm::editorSavesNewTour()
{
    PatrolDlg dialog(nullptr);
    dialog.show();
    // A new record's values.
    QCOMPARE(dialog.findChild<CustomEdit*>(QStringLiteral("oInterval"))->text(), QString::number(CPatrolBean().interval));
    QCOMPARE(dialog.GetList()->GetRowCount(), 0);
    dialog.findChild<CustomEdit*>(QStringLiteral("oNameEdit"))->setText(QStringLiteral("Two"));
    dialog.findChild<CustomEdit*>(QStringLiteral("oInterval"))->setText(QStringLiteral("5"));
    QList<CHN_ID> ids { Chn("NVR Lobby", 1), Chn("PTZ Dome Entrance", 1) };
    dialog.GetChannelPanel()->SetCheckedChns(ids, TREE_NODE_VIDEO, false);
    // Adding copies the panel's checked channels into the list as rows, in the order given. It
    // then clears the panel's checks, which is why no checked channels are left below.
    dialog.on_btnAdd_clicked();
    QCOMPARE(dialog.GetList()->GetRowCount(), 2);
    dialog.GetChannelPanel()->SetCheckedChns(ids, TREE_NODE_VIDEO, false);
    // Duplicates are appended, not merged: Lobby, Dome, Lobby, Dome is saved as four entries in
    // that order.
    dialog.on_btnAdd_clicked(); // the same channels again: two more rows
    QCOMPARE(dialog.GetList()->GetRowCount(), 4);
    QList<CHN_ID> none;
    QVERIFY(!dialog.GetChannelPanel()->GetCheckedChns(none, false));
    dialog.findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    std::list<CPatrolBean> stored;
    QCOMPARE(Svc()->PatrolQueryElement(stored, 1), 0);
    const CPatrolBean& saved = stored.back();
    QCOMPARE(saved.name, std::string("Two"));
    QCOMPARE(saved.interval, 5);
    QCOMPARE(saved.chnList.size(), size_t(4));
    QCOMPARE(saved.chnList[1].chnId, Chn("PTZ Dome Entrance", 1));
    // A stored automatic stream shows and saves as Sub on a camera with two streams or more.
    QCOMPARE(saved.chnList[0].stream, int(STREAM_TYPE_SUB));
}

void TestPatrolForm::editorRefuses_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("interval");
    QTest::addColumn<bool>("channels");
    QTest::addColumn<QString>("message");
    // The name is checked before the channels, so an empty name is reported even when no channel
    // was added either. An emptied interval is refused with its allowed range. Every refusal
    // leaves the stored count at the site's single tour.
    QTest::newRow("empty name first") << "" << "10" << false << "Please enter sequence resource name.";
    QTest::newRow("no channel") << "N" << "10" << false << "Please add at least one video channel.";
    QTest::newRow("emptied interval") << "N" << "" << true << "Interval(s): 5 to 300";
}

void TestPatrolForm::editorRefuses()
{
    QFETCH(QString, name);
    QFETCH(QString, interval);
    QFETCH(bool, channels);
    QFETCH(QString, message);
    PatrolDlg dialog(nullptr);
    dialog.show();
    dialog.findChild<CustomEdit*>(QStringLiteral("oNameEdit"))->setText(name);
    dialog.findChild<CustomEdit*>(QStringLiteral("oInterval"))->setText(interval);
    // Rows are added to the list directly, without going through the channel panel.
    if (channels)
        dialog.GetList()->AddPatrolRes({ Chn("NVR Lobby", 1), STREAM_TYPE_MAIN, 0, std::string() });
    dialog.findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
    // A refused save leaves the dialog open.
    QVERIFY(dialog.isVisible());
    QCOMPARE(m_pops->Texts(), QStringList { message });
    std::list<CPatrolBean> stored;
    QCOMPARE(Svc()->PatrolQueryElement(stored, 1), 0);
    QCOMPARE(stored.size(), size_t(1));
}

void TestPatrolForm::editorKeepsRemarkAsText()
{
    // The remark holds markup and an ampersand. The editor must show it as raw text, and an
    // unchanged save must store it byte for byte.
    CPatrolBean tour = Tour("Marked", 1, { Chn("NVR Lobby", 1) }, "<b>bold</b> & <i>co</i>");
    QCOMPARE(Svc()->PatrolAddElement(tour), 0);
    PatrolDlg dialog(&tour);
    dialog.show();
    QCOMPARE(dialog.findChild<MulitLineEdit*>(QStringLiteral("oDescEdit"))->GetText(),
        QStringLiteral("<b>bold</b> & <i>co</i>"));
    dialog.findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    CPatrolBean read;
    QCOMPARE(Svc()->PatrolGetElement(tour.id, read), 0);
    QCOMPARE(read.remark, tour.remark);
    // Opening the dialog on an existing tour saves it as a change under the same id, not as a new
    // tour.
    QCOMPARE(read.id, tour.id);
}

void TestPatrolForm::editorLimitsChannels_data()
{
    QTest::addColumn<int>("checked");
    QTest::addColumn<bool>("kept");
    // The list already holds 250 rows. Six more checked channels are accepted, so 256 in total
    // pass, while the seventh is refused.
    QTest::newRow("250 and 6") << 6 << true;
    QTest::newRow("250 and 7") << 7 << false;
}

void TestPatrolForm::editorLimitsChannels()
{
    QFETCH(int, checked);
    QFETCH(bool, kept);
    PatrolDlg dialog(nullptr);
    dialog.show();
    std::vector<CPatrolRes> rows(250, CPatrolRes { Chn("NVR Lobby", 1), STREAM_TYPE_MAIN, 0, std::string() });
    dialog.GetList()->SetPatrolRes(rows);
    TreeModel* model = dialog.GetChannelPanel()->GetTreeModel();
    // The channel tree fills after the dialog is shown. Waiting for "Lobby Cam 07", the last node
    // the test may check, ensures every needed node exists.
    QTRY_VERIFY(FindNode(model, TREE_NODE_VIDEO, QStringLiteral("Lobby Cam 07")).isValid());
    // The operator checks the channels one by one.
    for (int n = 1; n <= checked; ++n) {
        // Numbers are zero-padded to two digits, so n = 7 gives "Lobby Cam 07".
        const QModelIndex node = FindNode(model, TREE_NODE_VIDEO, QStringLiteral("Lobby Cam %1").arg(n, 2, 10, QLatin1Char('0')));
        QVERIFY(model->setData(node, Qt::Checked, Qt::CheckStateRole));
    }
    QList<CHN_ID> now;
    dialog.GetChannelPanel()->GetCheckedChns(now, false);
    // A refused check is undone, so six channels remain checked, and a limit message is shown.
    QCOMPARE(now.size(), kept ? checked : checked - 1);
    QCOMPARE(m_pops->Texts(),
        kept ? QStringList() : QStringList { "The number of selected video channels reached the upper limit." });
}

void TestPatrolForm::failedModifyKeepsTheDialog()
{
    std::list<CPatrolBean> stored;
    QCOMPARE(Svc()->PatrolQueryElement(stored, 1), 0);
    const CPatrolBean original = stored.front();
    PatrolDlg dialog(&original);
    dialog.show();
    dialog.findChild<CustomEdit*>(QStringLiteral("oNameEdit"))->setText(QStringLiteral("Changed"));
    // Only the first modify fails. The dialog stays open with the edited name, and the second
    // click saves it.
    simctl::FailNext("PatrolModifyElement", 1, SVC_ERR_BUSY);
    auto* ok = dialog.findChild<QPushButton*>(QStringLiteral("btnOk"));
    ok->click();
    QVERIFY(dialog.isVisible());
    QCOMPARE(m_pops->Texts(), QStringList { "The task is being processed." });
    QCOMPARE(dialog.findChild<CustomEdit*>(QStringLiteral("oNameEdit"))->text(), QStringLiteral("Changed"));
    ok->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    CPatrolBean read;
    QCOMPARE(Svc()->PatrolGetElement(original.id, read), 0);
    QCOMPARE(read.name, std::string("Changed"));
    // Changing only the name leaves the channel list as long as before.
    QCOMPARE(read.chnList.size(), original.chnList.size());
}

void TestPatrolForm::listMoves_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QList<int>>("checked");
    QTest::addColumn<QList<int>>("order"); // channel numbers after the move
    QTest::addColumn<QString>("message");
    // Four rows hold channels 1 to 4, and checked lists row indexes. For example, up on row 2
    // (channel 3) gives 1, 3, 2, 4. Moving the first row to the top or the last to the bottom
    // changes nothing and shows no message.
    QTest::newRow("up") << "btnUp" << QList<int> { 2 } << QList<int> { 1, 3, 2, 4 } << "";
    QTest::newRow("down") << "btnDown" << QList<int> { 1 } << QList<int> { 1, 3, 2, 4 } << "";
    QTest::newRow("top") << "btnTop" << QList<int> { 3 } << QList<int> { 4, 1, 2, 3 } << "";
    QTest::newRow("bottom") << "btnBottom" << QList<int> { 0 } << QList<int> { 2, 3, 4, 1 } << "";
    QTest::newRow("top of the first") << "btnTop" << QList<int> { 0 } << QList<int> { 1, 2, 3, 4 } << "";
    QTest::newRow("bottom of the last") << "btnBottom" << QList<int> { 3 } << QList<int> { 1, 2, 3, 4 } << "";
    QTest::newRow("two checked") << "btnUp" << QList<int> { 1, 2 } << QList<int> { 1, 2, 3, 4 }
                                 << "Please select one item.";
    QTest::newRow("none checked") << "btnTop" << QList<int>() << QList<int> { 1, 2, 3, 4 } << "Please select one item.";
    // Delete removes every checked row and, unlike the moves, accepts more than one check. Rows 0
    // and 2 leave channels 2 and 4.
    QTest::newRow("delete two") << "btnDel" << QList<int> { 0, 2 } << QList<int> { 2, 4 } << "";
    QTest::newRow("delete none") << "btnDel" << QList<int>() << QList<int> { 1, 2, 3, 4 }
                                 << "Please select at least one item.";
}

void TestPatrolForm::listMoves()
{
    QFETCH(QString, button);
    QFETCH(QList<int>, checked);
    QFETCH(QList<int>, order);
    QFETCH(QString, message);
    PatrolList list;
    // The list is put in edit mode before any row is added or checked.
    list.SetEditMode(true);
    for (int n = 1; n <= 4; ++n)
        list.AddPatrolRes({ Chn("NVR Lobby", n), n == 3 ? STREAM_TYPE_MAIN : STREAM_TYPE_SUB, 0, std::string() });
    for (int row : checked)
        list.SetRowChecked(row, true);
    QPushButton* target = nullptr;
    // A button matches by object name or by its "role" property; the last match found is clicked.
    for (QPushButton* b : list.findChildren<QPushButton*>()) {
        if (b->objectName() == button || b->property("role").toString() == button)
            target = b;
    }
    QVERIFY(target);
    target->click();
    QList<int> now;
    for (int row = 0; row < list.GetRowCount(); ++row)
        now << CChannelBean::NumberOf(list.GetRowChannel(row));
    QCOMPARE(now, order);
    // The stream travels with its channel.
    for (int row = 0; row < list.GetRowCount(); ++row)
        QCOMPARE(list.GetRowStream(row), now.at(row) == 3 ? int(STREAM_TYPE_MAIN) : int(STREAM_TYPE_SUB));
    QCOMPARE(m_pops->Texts(), message.isEmpty() ? QStringList() : QStringList { message });
}

void TestPatrolForm::listStreamChoices_data()
{
    QTest::addColumn<bool>("sequence");
    QTest::addColumn<bool>("wall");
    QTest::addColumn<int>("stored");
    QTest::addColumn<QStringList>("offered");
    QTest::addColumn<int>("shown");
    // The same stored value 255 is offered and shown back unchanged for a live channel. On a wall
    // it is shown as 0, and in a sequence as 1, where Auto is not offered. A stored 7 leaves the
    // combo with no current choice, so -1 is shown.
    QTest::newRow("live channel") << false << false << 255 << QStringList { "Auto", "Main", "Sub", "Third" } << 255;
    QTest::newRow("live channel on the wall") << false << true << 255 << QStringList { "Main", "Sub", "Third" } << 0;
    QTest::newRow("sequence") << true << false << 255 << QStringList { "Main", "Sub", "Third" } << 1;
    QTest::newRow("stream the camera lacks") << false << false << 7 << QStringList { "Auto", "Main", "Sub", "Third" } << -1;
}

void TestPatrolForm::listStreamChoices()
{
    QFETCH(bool, sequence);
    QFETCH(bool, wall);
    QFETCH(int, stored);
    QFETCH(QStringList, offered);
    QFETCH(int, shown);
    PatrolList list;
    list.SetEditMode(false);
    // Wall mode is set on the list directly, before the resource is shown.
    list.m_bWallMode = wall;
    CViewRes res;
    const CHN_ID dome = Chn("PTZ Dome Entrance", 1);
    CPatrolBean tour = Tour("S", 1, { dome });
    tour.chnList[0].stream = stored;
    QCOMPARE(Svc()->PatrolAddElement(tour), 0);
    // The flag marks the resource as part of a sequence, which the rows expect to disable the
    // stream combo.
    res.seqFlag = sequence ? 1 : 0;
    res.seqId = tour.id;
    res.chnId = dome;
    res.stream = stored;
    // The spy checks that filling the combo emits no stream change.
    QSignalSpy spy(&list, &PatrolList::change_stream);
    list.ShowViewRes(&list, res);
    QCOMPARE(list.GetRowCount(), 1);
    // Column 2 holds the stream combo, and column 3 the preset widget for PTZ channels.
    auto* box = qobject_cast<QComboBox*>(list.GetTable()->cellWidget(0, 2));
    QVERIFY(box);
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    QCOMPARE(texts, offered);
    QCOMPARE(list.GetRowStream(0), shown);
    QCOMPARE(box->isEnabled(), !sequence);
    QCOMPARE(box->objectName(), QStringLiteral("WallCombox"));
    // The PTZ dome gets a preset box.
    QVERIFY(list.GetTable()->cellWidget(0, 3));
    QCOMPARE(spy.count(), 0); // filling emits nothing
}

void TestPatrolForm::listDropsUnknownChannels()
{
    PatrolList list;
    // The first row uses a device id the site does not know. The row is still added, but its
    // channel reads back as 0, and GetPatrolRes returns only the known channel.
    list.AddPatrolRes({ CChannelBean::MakeId(99999, 1), STREAM_TYPE_MAIN, 0, std::string() });
    list.AddPatrolRes({ Chn("NVR Lobby", 2), STREAM_TYPE_MAIN, 0, std::string() });
    QCOMPARE(list.GetRowCount(), 2);
    QCOMPARE(list.GetRowChannel(0), CHN_ID(0));
    std::vector<CPatrolRes> rows;
    QVERIFY(list.GetPatrolRes(rows));
    QCOMPARE(rows.size(), size_t(1));
    // A sequence of unknown channels only is refused on save, not stored empty.
    PatrolDlg dialog(nullptr);
    dialog.show();
    dialog.findChild<CustomEdit*>(QStringLiteral("oNameEdit"))->setText(QStringLiteral("Ghosts"));
    dialog.GetList()->AddPatrolRes({ CChannelBean::MakeId(99999, 1), STREAM_TYPE_MAIN, 0, std::string() });
    // A name and only unknown channels are given. Since none of them counts, the save is refused
    // with the no-channel message, and the dialog stays open.
    dialog.findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
    QVERIFY(dialog.isVisible());
    QCOMPARE(m_pops->Texts(), QStringList { "Please add at least one video channel." });
}

ORVANE_TEST(TestPatrolForm);
#include "tst_patrol_form.moc"
