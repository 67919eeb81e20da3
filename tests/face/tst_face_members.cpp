// The member page: picking a library, paging, both modes, checking and
// deleting, the in-use refusals, the attribute columns; the member table's
// texts and icon geometry; the member editor sending back what was not edited.
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "face/face_lib_form.h"
#include "face/face_lib_list.h"
#include "face/face_lib_member_dlg.h"
#include "face/face_lib_member_view_ex.h"
#include "face/face_lib_memeber_model.h"
#include "face_test_util.h"
#include "kit/face_show_pictrue_wdt.h"
#include "kit/pic_table_widget.h"
#include "modal_script.h"
#include "popup_log.h"
#include "test_registry.h"

namespace {

// Shows a sized FaceLibForm and looks its paging widgets up by object name.
struct Page {
    FaceLibForm form;
    Page()
    {
        form.resize(1400, 800);
        form.show();
    }
    QPushButton* Button(const char* name) { return form.findChild<QPushButton*>(QLatin1String(name)); }
    QString PageText() { return form.findChild<QLineEdit*>(QStringLiteral("pageEdit"))->text(); }
    QString CountText() { return form.findChild<QLabel*>(QStringLiteral("totalNumberLable"))->text(); }
    QStringList Names()
    {
        QStringList names;
        for (const CFaceInfo& m : form.GetMembers())
            names << QString::fromStdString(m.name);
        return names;
    }
    // Enabled state of First, Prev, Next and Last, in that order.
    QList<bool> PagingEnabled()
    {
        return { Button("FirstPage")->isEnabled(), Button("PrevPage")->isEnabled(), Button("NextPage")->isEnabled(),
            Button("LastPage")->isEnabled() };
    }
};

} // namespace

class TstFaceMembers : public facetest::AdminSuite {
    Q_OBJECT

private slots:

    void paging_data()
    {
        QTest::addColumn<int>("members");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QList<bool>>("firstPage");
        // Sizes around the default of 16 per page: 0 and 16 give one page with all four buttons
        // off, 17 gives two with Next and Last on.
        QTest::newRow("empty library") << 0 << "/1" << QList<bool> { false, false, false, false };
        QTest::newRow("one page") << 16 << "/1" << QList<bool> { false, false, false, false };
        QTest::newRow("17 members") << 17 << "/2" << QList<bool> { false, false, true, true };
    }
    void paging()
    {
        QFETCH(int, members);
        QFETCH(QString, count);
        QFETCH(QList<bool>, firstPage);
        const long long lib = simctl::AddFaceLib(FACE_LIB_BLACK, "Paged");
        simctl::AddFaceMembers(lib, members, "P");
        Page page;
        page.form.OnQueryLib(lib);
        QCOMPARE(page.CountText(), count);
        QCOMPARE(page.PagingEnabled(), firstPage);
        // The first page holds at most 16 members, e.g. 17 members show 16.
        QCOMPARE(page.form.GetMembers().size(), qMin(members, 16));
        if (members <= 16)
            return;
        page.Button("NextPage")->click();
        QCOMPARE(page.PageText(), QStringLiteral("2"));
        // Page 2 holds only the 17th member, "P 17".
        QCOMPARE(page.Names(), QStringList { "P 17" });
        QCOMPARE(page.PagingEnabled(), (QList<bool> { true, true, false, false }));
        // 9 typed with two pages shows page 2; 0 turns into 1.
        auto* edit = page.form.findChild<QLineEdit*>(QStringLiteral("pageEdit"));
        edit->setText("0");
        // setText does not emit editingFinished, so it is emitted by hand; 0 is raised to page 1.
        emit edit->editingFinished();
        QCOMPARE(page.PageText(), QStringLiteral("1"));
        QCOMPARE(page.form.GetMembers().size(), 16);
        edit->setText("9");
        emit edit->editingFinished();
        // 9 is clamped to the last page, 2, which holds 1 member.
        QCOMPARE(page.PageText(), QStringLiteral("2"));
        QCOMPARE(page.form.GetMembers().size(), 1);
        // Another page size goes back to page 1.
        auto* combo = page.form.findChild<QComboBox*>(QStringLiteral("perPageNumberCombo"));
        combo->setCurrentIndex(1);
        // setCurrentIndex does not emit activated, so it is emitted by hand to run the page-size
        // handler; index 1 fits all 17 on one page.
        emit combo->activated(1);
        QCOMPARE(page.PageText(), QStringLiteral("1"));
        QCOMPARE(page.CountText(), QStringLiteral("/1"));
    }

    // A failing member query: its text, the members shown stay.
    void queryFails()
    {
        PopupLog pop;
        const long long lib = simctl::AddFaceLib(FACE_LIB_BLACK, "Q");
        simctl::AddFaceMembers(lib, 20, "Q");
        Page page;
        page.form.OnQueryLib(lib);
        // The next FaceQueryLib fails once with a timeout, so the move to page 2 fails.
        simctl::FailNext("FaceQueryLib", 1, SVC_ERR_TIMEOUT);
        page.Button("NextPage")->click();
        QCOMPARE(pop.LastType(), int(PopMsg::TYPE_FAILURE));
        // The 16 members of page 1 stay, starting with Q 1.
        QCOMPARE(page.form.GetMembers().size(), 16);
        QCOMPARE(page.Names().first(), QStringLiteral("Q 1"));
    }

    // The type tabs forget the library; the page follows member changes of its library only.
    void typeTabsAndEvents()
    {
        const long long lib = simctl::AddFaceLib(FACE_LIB_BLACK, "Ev");
        const long long other = simctl::AddFaceLib(FACE_LIB_BLACK, "Other");
        simctl::AddFaceMembers(lib, 2, "E");
        Page page;
        page.form.OnQueryLib(lib);
        QCOMPARE(page.form.GetMembers().size(), 2);
        // Members added to another library leave this page alone; the one added to lib raises it
        // to 3 once its event arrives.
        simctl::AddFaceMembers(other, 3, "O");
        simctl::AddFaceMembers(lib, 1, "F");
        QTRY_COMPARE(page.form.GetMembers().size(), 3);
        // Holds refreshes as an import does; the member added while held is ignored until release.
        page.form.OnRefreshLater(true, true);
        simctl::AddFaceMembers(lib, 1, "G");
        simctl::WaitEventsDelivered();
        QTest::qWait(50);
        QCOMPARE(page.form.GetMembers().size(), 3); // held during an import
        // Releasing with refresh true reloads at once, giving 4.
        page.form.OnRefreshLater(false, true);
        QCOMPARE(page.form.GetMembers().size(), 4);
        page.Button("CustomTabBtn2")->click(); // the blacklist tab again: nothing happens
        QCOMPARE(page.form.GetLibId(), lib);
        // A second button shares the object name; clicking it switches library type, which drops
        // the library id to -1 and clears the members.
        page.form.findChildren<QPushButton*>(QStringLiteral("CustomTabBtn2")).at(1)->click();
        QCOMPARE(page.form.GetLibId(), -1LL);
        QVERIFY(page.form.GetMembers().isEmpty());
    }

    void pictureModeChecksAndDelete()
    {
        const long long lib = simctl::AddFaceLib(FACE_LIB_WHITE, "Pics");
        simctl::AddFaceMembers(lib, 10, "T");
        Page page;
        page.form.OnQueryLib(lib);
        page.Button("btnPic")->click();
        auto* table = page.form.findChild<PicTableWidget*>(QStringLiteral("tableWidget"));
        // Picture mode lays the 10 members out as tiles in 2 table rows at this page size.
        QCOMPARE(table->rowCount(), 2);
        auto* all = page.form.findChild<QCheckBox*>(QStringLiteral("AllChk"));
        QVERIFY(all->isVisible());
        const QList<FaceShowPictrueWdt*> tiles = table->findChildren<FaceShowPictrueWdt*>();
        QCOMPARE(tiles.size(), 10);
        // Ticking every tile one by one ticks All; unticking one clears it; ticking All ticks
        // every tile again.
        for (FaceShowPictrueWdt* tile : tiles)
            tile->GetCheckBox()->click();
        QVERIFY(all->isChecked());
        tiles.first()->GetCheckBox()->click();
        QVERIFY(!all->isChecked());
        all->click();
        QVERIFY(all->isChecked());
        ModalScript script;
        // The delete question is answered yes; the members go once the service's delete event
        // arrives.
        script.Answer(true);
        page.Button("btnDel")->click();
        QTRY_VERIFY(page.form.GetMembers().isEmpty()); // through the service's event
        QVERIFY(simctl::FaceMemberIds(lib).empty());
    }

    void deleteNeedsAChoice_data()
    {
        QTest::addColumn<bool>("pictures");
        QTest::newRow("table") << false;
        QTest::newRow("pictures") << true;
    }
    void deleteNeedsAChoice()
    {
        QFETCH(bool, pictures);
        PopupLog pop;
        const long long lib = simctl::AddFaceLib(FACE_LIB_BLACK, "None");
        simctl::AddFaceMembers(lib, 3, "N");
        Page page;
        page.form.OnQueryLib(lib);
        if (pictures)
            page.Button("btnPic")->click();
        // Nothing checked, in either mode: refused with a popup and all 3 members stay.
        page.Button("btnDel")->click();
        QCOMPARE(pop.Last(), QStringLiteral("Please select at least one image."));
        QCOMPARE(simctl::FaceMemberIds(lib).size(), size_t(3));
    }

    // Import, delete and the row icons of a library in use say so and change nothing.
    void inUseRefusals_data()
    {
        QTest::addColumn<QString>("action");
        QTest::newRow("delete") << "delete";
        QTest::newRow("import") << "import";
        QTest::newRow("row edit") << "edit";
        QTest::newRow("row delete") << "rowdel";
    }
    void inUseRefusals()
    {
        QFETCH(QString, action);
        const long long lib = simctl::AddFaceLib(FACE_LIB_BLACK, "Used");
        simctl::AddFaceMembers(lib, 2, "U");
        QVERIFY(simctl::AddFaceTask(facetest::Task(lib, FACE_LIB_BLACK, { facetest::Camera("Face Gate") })) > 0);
        Page page;
        page.form.OnQueryLib(lib);
        // Every member is checked first, so delete has a selection and only the task using the
        // library can cause the refusal.
        page.form.GetModel()->CheckAll();
        QString text;
        ModalScript script;
        // The refusal comes as a modal box whose text is captured.
        script.Answer(true, &text);
        if (action == "delete")
            page.Button("btnDel")->click();
        else if (action == "import")
            page.Button("btnIcon")->click();
        else if (action == "edit")
            page.form.OnEditMember(0);
        else
            page.form.OnDelMember(0);
        QTRY_COMPARE(text, QStringLiteral("This face library is in use and cannot be edited."));
        // Exactly one modal box was shown, the refusal, so no delete question was asked alongside
        // it.
        QCOMPARE(script.Handled(), 1);
        QCOMPARE(simctl::FaceMemberIds(lib).size(), size_t(2));
    }

    // A refused row delete says why (it used to show nothing).
    void rowDeleteRefusedSaysWhy()
    {
        PopupLog pop;
        const long long lib = simctl::AddFaceLib(FACE_LIB_BLACK, "Gone");
        simctl::AddFaceMembers(lib, 1, "G");
        Page page;
        page.form.OnQueryLib(lib);
        // The next FaceDelete fails with a timeout; the row delete is confirmed and must then show
        // a failure popup with some text.
        simctl::FailNext("FaceDelete", 1, SVC_ERR_TIMEOUT);
        ModalScript script;
        script.Answer(true);
        page.form.OnDelMember(0);
        QCOMPARE(pop.LastType(), int(PopMsg::TYPE_FAILURE));
        QVERIFY(!pop.Last().isEmpty());
        QCOMPARE(simctl::FaceMemberIds(lib).size(), size_t(1));
    }

    // Disabled attributes hide their columns; an enabled one comes back with its name.
    void attributeColumns()
    {
        // Properties 2 and 4 are disabled through the service before the page is built.
        for (int id : { 2, 4 }) {
            CCustomProperty p;
            facetest::Svc()->FaceGetPropertyInfo(id, p);
            p.enabled = 0;
            facetest::Svc()->FaceEditProperty(p);
        }
        Page page;
        auto* view = page.form.findChild<FaceLibMemberViewEx*>(QStringLiteral("tableView"));
        // Property id k sits in column 5 + k: ids 2 and 4 hide columns 7 and 9, while 1, 3 and 5
        // keep 6, 8 and 10 visible.
        QTRY_VERIFY(view->isColumnHidden(7) && view->isColumnHidden(9));
        QVERIFY(!view->isColumnHidden(6) && !view->isColumnHidden(8) && !view->isColumnHidden(10));
        CCustomProperty p;
        facetest::Svc()->FaceGetPropertyInfo(4, p);
        p.enabled = 1;
        p.name = "Badge";
        facetest::Svc()->FaceEditProperty(p);
        // Re-enabling 4 under the name Badge shows column 9 again with Badge as its header.
        QTRY_VERIFY(!view->isColumnHidden(9));
        QCOMPARE(page.form.GetModel()->headerData(9, Qt::Horizontal).toString(), QStringLiteral("Badge"));
    }

    void tableTexts()
    {
        QList<CFaceInfo> members;
        CFaceInfo a;
        // Id 2^32 + 5; b below shares its low 32 bits, so the rows differ only in the high half.
        a.id = (1LL << 32) + 5;
        a.name = "Ann";
        a.gender = 1;
        a.customValues[1] = "one";
        CFaceInfo b;
        b.id = (2LL << 32) + 5; // the same low 32 bits
        b.name = "Bob";
        b.gender = 0;
        b.country = "X";
        members << a << b;
        FaceLibMemberViewEx view;
        FaceLibMemeberModel model(&view, &members);
        // The tester checks the model's structural rules while it is used, reporting through
        // QtTest.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(model.columnCount(), 12);
        // Stored gender 1 shows Male and 0 shows Female.
        QCOMPARE(model.index(0, 2).data().toString(), QStringLiteral("Male"));
        QCOMPARE(model.index(1, 2).data().toString(), QStringLiteral("Female"));
        // Column 4 holds the address: with nothing set it reads two spaces, with only country X it
        // reads "X  ".
        QCOMPARE(model.index(0, 4).data().toString(), QStringLiteral("  "));
        QCOMPARE(model.index(1, 4).data().toString(), QStringLiteral("X  "));
        // Column 6 is custom value 1; column 8, property 3, has no value and returns an invalid
        // variant.
        QCOMPARE(model.index(0, 6).data().toString(), QStringLiteral("one"));
        QVERIFY(!model.index(0, 8).data().isValid());
        // UserRole gives the full 64-bit id.
        QCOMPARE(model.index(1, 0).data(Qt::UserRole).toLongLong(), b.id);
        // Checking one of two ids sharing their low half checks that one only.
        model.setData(model.index(1, 0), Qt::Checked, Qt::CheckStateRole);
        QCOMPARE(model.index(0, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
        QCOMPARE(model.Checked(), QList<qint64> { b.id });
        // CheckAll toggles: the first call checks both rows, the second clears them.
        model.CheckAll();
        QCOMPARE(model.Checked().size(), 2);
        model.CheckAll();
        QVERIFY(model.Checked().isEmpty());
    }

    void iconHits_data()
    {
        QTest::addColumn<QPoint>("pos");
        QTest::addColumn<int>("icon");
        // Cell (0,0)-(149,29): m = 49, n = 3; edit square x 49..72, delete 76..99.
        QTest::newRow("edit middle") << QPoint(60, 15) << int(FaceLibMemberViewEx::EditIcon);
        // The hit test leaves x 49 out and takes 72 in; y 3 and y 26 fall outside the square, and
        // 74 lies in the gap between the icons.
        QTest::newRow("edit left edge") << QPoint(49, 15) << int(FaceLibMemberViewEx::NoIcon);
        QTest::newRow("edit right edge") << QPoint(72, 15) << int(FaceLibMemberViewEx::EditIcon);
        QTest::newRow("edit top edge") << QPoint(60, 3) << int(FaceLibMemberViewEx::NoIcon);
        QTest::newRow("bottom row") << QPoint(60, 26) << int(FaceLibMemberViewEx::NoIcon);
        QTest::newRow("between") << QPoint(74, 15) << int(FaceLibMemberViewEx::NoIcon);
        QTest::newRow("delete") << QPoint(90, 15) << int(FaceLibMemberViewEx::DelIcon);
        QTest::newRow("delete right edge") << QPoint(100, 15) << int(FaceLibMemberViewEx::NoIcon);
    }
    void iconHits()
    {
        QFETCH(QPoint, pos);
        QFETCH(int, icon);
        // IconAt is static and takes the cell rectangle, so the geometry is checked without a
        // view.
        QCOMPARE(int(FaceLibMemberViewEx::IconAt(QRect(0, 0, 150, 30), pos)), icon);
    }

    // What the editor did not touch goes back as stored.
    void editorSendsBackWhatWasNotEdited_data()
    {
        QTest::addColumn<QString>("birth");
        QTest::addColumn<int>("idType");
        // A normal record, a birth date not in yyyy/M/d form, and an ID type above 3; each must
        // come back unchanged.
        QTest::newRow("parsable date, known ID type") << "1990/2/3" << 2;
        QTest::newRow("unparsable date") << "1990-02-03" << 1;
        QTest::newRow("ID type above 3") << "1990/2/3" << 5;
    }
    void editorSendsBackWhatWasNotEdited()
    {
        QFETCH(QString, birth);
        QFETCH(int, idType);
        CCustomProperty third;
        // Property 3 is disabled, so its field is hidden, yet its stored value must still be sent
        // back.
        facetest::Svc()->FaceGetPropertyInfo(3, third);
        third.enabled = 0;
        facetest::Svc()->FaceEditProperty(third);
        CFaceInfo member;
        member.id = (3LL << 32) + 1;
        member.name = "Ann";
        // 7 is neither stored gender; the dialog shows Male and sends 1, the member table's Male
        // value.
        member.gender = 7;
        member.birthDate = birth.toStdString();
        member.idType = idType;
        member.idNumber = "A1";
        member.customValues = { { 1, "one" }, { 3, "hidden" } };
        FaceLibMemberDlg dlg(1, member);
        QVERIFY(dlg.findChild<QRadioButton*>(QStringLiteral("radioMale"))->isChecked());
        QVERIFY(dlg.findChild<QLabel*>(QStringLiteral("labelProperty3"))->isHidden());
        QVERIFY(dlg.findChild<QLabel*>(QStringLiteral("labelProperty2"))->isHidden()); // no value stored
        dlg.findChild<QLineEdit*>(QStringLiteral("oProperty1"))->setText("uno");
        // The record is built directly, without pressing OK.
        const CFaceInfo sent = dlg.BuildRecord();
        QCOMPARE(sent.id, member.id);
        QCOMPARE(sent.gender, 1);
        QCOMPARE(QString::fromStdString(sent.birthDate), birth);
        QCOMPARE(sent.idType, idType);
        // Only property 1 changed; property 3 keeps "hidden" although its field is hidden.
        QCOMPARE(sent.customValues, (std::map<long long, std::string> { { 1, "uno" }, { 3, "hidden" } }));
    }

    void editorChecks()
    {
        PopupLog pop;
        const long long lib = simctl::AddFaceLib(FACE_LIB_BLACK, "Ed");
        simctl::AddFaceMembers(lib, 1, "Ed");
        CFaceMemberQueryCond cond;
        int total = 0;
        std::list<CFaceInfo> members;
        facetest::Svc()->FaceQueryLib(lib, cond, total, members);
        FaceLibMemberDlg dlg(lib, members.front());
        dlg.findChild<QLineEdit*>(QStringLiteral("oName"))->clear();
        dlg.findChild<QLineEdit*>(QStringLiteral("oIdNo"))->clear();
        // Both fields are empty and the name is reported first.
        dlg.findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
        QCOMPARE(pop.Last(), QStringLiteral("Please enter a name."));
        // A single space passes the name check, so the ID number message comes next.
        dlg.findChild<QLineEdit*>(QStringLiteral("oName"))->setText(" ");
        dlg.findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
        QCOMPARE(pop.Last(), QStringLiteral("Please enter an ID number."));
        dlg.findChild<QLineEdit*>(QStringLiteral("oName"))->setText("Renamed");
        dlg.findChild<QLineEdit*>(QStringLiteral("oIdNo"))->setText("Ed-1");
        // The edit fails once as in use: its text is shown and the dialog stays open with result
        // 0, then the next OK succeeds and accepts.
        simctl::FailNext("FaceEditInfo", 1, SVC_ERR_FACE_LIB_IN_USE);
        dlg.findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
        QCOMPARE(pop.Last(), QStringLiteral("The face library is in use by a monitoring task."));
        QCOMPARE(dlg.result(), 0);
        dlg.findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        // Reads the member back to confirm the rename reached the service.
        facetest::Svc()->FaceQueryLib(lib, cond, total, members);
        QCOMPARE(members.front().name, std::string("Renamed"));
    }
};

ORVANE_TEST(TstFaceMembers);
#include "tst_face_members.moc"
