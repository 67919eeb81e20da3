// The period editor: fields padded and read back, the end of the day, the
// validation of the eight periods, and the signals of its lists.
#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

#include "recplan/rec_plan_time_section.h"
#include "recplan/time_section.h"
#include "recplan_test_util.h"
#include "test_registry.h"

namespace {

// "hh:mm-hh:mm" typed into the four fields of one period.
void Type(TimeSection* field, const QString& period)
{
    // The period must hold one '-' and a ':' in each half, because the split lists are indexed
    // without checks; "08:15-10:30" gives start {"08","15"} and end {"10","30"}.
    const QStringList ends = period.split(QLatin1Char('-'));
    const QStringList start = ends[0].split(QLatin1Char(':'));
    const QStringList end = ends[1].split(QLatin1Char(':'));
    // setText does not emit QLineEdit::editingFinished, so the typed text is neither padded nor
    // checked until the test finishes the edit itself or runs the check.
    field->StartHour()->setText(start[0]);
    field->StartMinute()->setText(start[1]);
    field->EndHour()->setText(end[0]);
    field->EndMinute()->setText(end[1]);
}

} // namespace

class TestRecPlanTimeSection : public QObject {
    Q_OBJECT

private slots:
    // Each row pairs the hour text typed with the text shown after Return: one digit gains a
    // leading zero, and an empty field reads as "00".
    void padding_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("one digit") << "7" << "07";
        QTest::newRow("nothing") << "" << "00";
        QTest::newRow("zero") << "0" << "00";
        QTest::newRow("two digits") << "15" << "15";
        QTest::newRow("padded already") << "09" << "09";
    }
    void padding()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        TimeSection field;
        field.show();
        // The spy checks that one Return gives exactly one editingFinished from the section as a
        // whole.
        QSignalSpy finished(&field, &TimeSection::editingFinished);
        field.StartHour()->setFocus();
        field.StartHour()->setText(typed);
        QTest::keyClick(field.StartHour(), Qt::Key_Return);
        QCOMPARE(field.StartHour()->text(), shown);
        QCOMPARE(finished.count(), 1);
    }

    // keyClicks goes through the validators, unlike setText. "245" stops at "24" because a third
    // hour digit is refused, and "75" stops at "7" because no minute starts with 75.
    void hourValidator()
    {
        TimeSection field;
        QTest::keyClicks(field.EndHour(), QStringLiteral("245"));
        QCOMPARE(field.EndHour()->text(), QStringLiteral("24"));
        // Hour 24 forces the end minute to "00", since 24:00 is the only time with that hour.
        QCOMPARE(field.EndMinute()->text(), QStringLiteral("00"));
        QTest::keyClicks(field.StartMinute(), QStringLiteral("75"));
        QCOMPARE(field.StartMinute()->text(), QStringLiteral("7"));
    }

    // The columns are the strings stored in the plan, the four fields joined as "hh:mm~hh:mm", and
    // what GetTimes writes back joined as "start-end".
    void shownTimes_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("written");
        QTest::newRow("a period") << "08:15:00" << "10:30:00" << "08:15~10:30" << "08:15:00-10:30:00";
        QTest::newRow("end of the day") << "13:00:00" << "24:00:00" << "13:00~24:00" << "13:00:00-24:00:00";
        // The last second of the day is read as the end of the day: 23:59:59 is shown as 24:00 and
        // written back as 24:00:00.
        QTest::newRow("last second reads as the end") << "13:00:00" << "23:59:59" << "13:00~24:00"
                                                     << "13:00:00-24:00:00";
        QTest::newRow("no colon") << "garbage" << "09:00:00" << "00:00~09:00" << "00:00:00-09:00:00";
        // A one-digit hour is shown as it came, "8", but written back padded to "08:05:00".
        QTest::newRow("one-digit hour from the library") << "8:05:00" << "09:00:00" << "8:05~09:00"
                                                         << "08:05:00-09:00:00";
        QTest::newRow("no seconds") << "08:15" << "09:00:00" << "08:15~09:00" << "08:15:00-09:00:00";
        // An empty hour stays empty in the field, yet it is written back as "00".
        QTest::newRow("nothing before the colon") << ":30:00" << "09:00:00" << ":30~09:00" << "00:30:00-09:00:00";
    }
    void shownTimes()
    {
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(QString, shown);
        QFETCH(QString, written);
        TimeSection field;
        CPlanSection section;
        section.strStart = start.toStdString();
        section.strEnd = end.toStdString();
        // Different resource ids in and out let the last check prove that GetTimes writes only
        // strStart and strEnd and leaves nResId as the caller set it.
        section.nResId = 4;
        field.SetTimes(section);
        QCOMPARE(field.StartHour()->text() + QLatin1Char(':') + field.StartMinute()->text() + QLatin1Char('~')
                + field.EndHour()->text() + QLatin1Char(':') + field.EndMinute()->text(),
            shown);
        CPlanSection out;
        out.nResId = 9;
        field.GetTimes(out);
        QCOMPARE(QString::fromStdString(out.strStart + "-" + out.strEnd), written);
        QCOMPARE(out.nResId, 9);
    }

    // The periods go into fields 0, 1, ... in order. message is the expected note, empty when the
    // check passes, and red lists the zero-based fields that should be marked invalid.
    void validation_data()
    {
        QTest::addColumn<QStringList>("periods"); // fields 1, 2, ... ; the rest empty
        QTest::addColumn<QString>("message");
        QTest::addColumn<QList<int>>("red");
        QTest::newRow("valid") << QStringList { "08:00-12:00", "13:00-24:00" } << QString() << QList<int> {};
        // A period that ends where the next one starts counts as an overlap, so equal end points
        // clash. The message numbers periods from 1.
        QTest::newRow("touching periods overlap") << QStringList { "08:00-09:00", "09:00-10:00" }
                                                  << "The 1 time period and the 2 time period overlap."
                                                  << QList<int> { 0, 1 };
        // Here period 2 is named before period 1, so the order of names in the message follows how
        // the periods lie, not the field order.
        QTest::newRow("the inner one is named first") << QStringList { "08:00-12:00", "09:00-10:00" }
                                                      << "The 2 time period and the 1 time period overlap."
                                                      << QList<int> { 0, 1 };
        // Periods 1 and 2 also overlap, yet only the reversed third period is reported and marked.
        // A start that is not before its end is therefore checked ahead of overlaps.
        QTest::newRow("reversed third period")
            << QStringList { "08:00-12:00", "09:00-10:00", "10:00-09:00" }
            << "The start time of the 3 time period should be earlier than the end time." << QList<int> { 2 };
        QTest::newRow("24 to 24") << QStringList { "24:00-24:00" }
                                  << "The start time of the 1 time period should be earlier than the end time."
                                  << QList<int> { 0 };
        QTest::newRow("23:00 to 24:00 passes") << QStringList { "23:00-24:00" } << QString() << QList<int> {};
        // An hour left half-typed is no time of day: it never reaches the plan.
        QTest::newRow("hour 25") << QStringList { "25:00-26:00" }
                                 << "The start time of the 1 time period should be earlier than the end time."
                                 << QList<int> { 0 };
        // Only field 1 is marked. The first period is valid, and hour 25 makes the second start
        // fail even though its end, 23:00, is a real time.
        QTest::newRow("start 25 before a valid end")
            << QStringList { "00:00-01:00", "25:00-23:00" }
            << "The start time of the 2 time period should be earlier than the end time." << QList<int> { 1 };
    }
    void validation()
    {
        QFETCH(QStringList, periods);
        QFETCH(QString, message);
        QFETCH(QList<int>, red);
        recplan_test::Notes notes;
        RecPlanTimeSection editor;
        CPlanSection empty[8];
        editor.SetSections(empty);
        for (int i = 0; i < periods.size(); ++i)
            Type(editor.Field(i), periods[i]);
        QSignalSpy passed(&editor, &RecPlanTimeSection::edit_timesection);
        // OnTimeEdited checks all eight fields at once, and edit_timesection is emitted only when
        // every field passes.
        editor.OnTimeEdited();
        QCOMPARE(passed.count(), message.isEmpty() ? 1 : 0);
        // Each of the eight fields is checked both ways: the listed ones must be red and all the
        // others must not be.
        for (int i = 0; i < 8; ++i)
            QCOMPARE(editor.Field(i)->IsInvalid(), red.contains(i));
        if (message.isEmpty())
            QCOMPARE(notes.Count(), 0);
        else
            QTRY_COMPARE(notes.Texts(), QStringList { message });
    }

    void redFramesClearOnTheNextGoodCheck()
    {
        recplan_test::Notes notes;
        RecPlanTimeSection editor;
        CPlanSection empty[8];
        editor.SetSections(empty);
        Type(editor.Field(0), QStringLiteral("10:00-09:00"));
        editor.OnTimeEdited();
        QVERIFY(editor.Field(0)->IsInvalid());
        Type(editor.Field(0), QStringLiteral("08:00-09:00"));
        // Emitting the field's own signal stands in for finishing an edit. The editor reacts by
        // running the check again, which clears the red mark once the times are valid.
        emit editor.Field(0)->editingFinished();
        QVERIFY(!editor.Field(0)->IsInvalid());
        CPlanSection out[8];
        editor.GetSections(out);
        QCOMPARE(recplan_test::RowText(out), QStringLiteral("08:00-09:00"));
    }

    void listSignals()
    {
        RecPlanTimeSection editor;
        editor.SetCopyTargets({ QStringLiteral("All"), QStringLiteral("Monday") });
        editor.AddCopyTarget(QStringLiteral("Tuesday"));
        QCOMPARE(editor.CopyList()->count(), 3);
        QSignalSpy copy(&editor, &RecPlanTimeSection::copy_to);
        // The same entry activated twice gives two copy_to signals, because activated fires on
        // every choice even when the index does not change.
        emit editor.CopyList()->activated(0);
        emit editor.CopyList()->activated(0);
        QCOMPARE(copy.count(), 2);
        QCOMPARE(copy.at(1).at(0).toInt(), 0);

        editor.SetResourceItems({ QStringLiteral("1[A]"), QStringLiteral("2[B]") });
        QCOMPARE(editor.ResourceList(7)->count(), 2);
        QSignalSpy resource(&editor, &RecPlanTimeSection::sel_resource);
        emit editor.ResourceList(2)->activated(1);
        QCOMPARE(resource.count(), 1);
        // sel_resource carries the index of the period whose list was used, 2, not the index of
        // the entry chosen, 1.
        QCOMPARE(resource.at(0).at(0).toInt(), 2);
        QVERIFY(editor.ResourceText(8).isEmpty());
        QVERIFY(editor.ResourceText(-1).isEmpty());

        editor.SetCopyEnabled(false);
        QVERIFY(!editor.CopyList()->isEnabled());
    }

    void resourcesFollowTheSections()
    {
        RecPlanTimeSection editor;
        editor.SetResourceItems({ QStringLiteral("3[Gate]"), QStringLiteral("12[Hall]") });
        CPlanSection row[8];
        // A "#id" after a period sets its resource id: period 0 carries 12, period 1 carries none,
        // and period 2 carries 99, which no entry has.
        recplan_test::SetRow(row, QStringLiteral("08:00-09:00#12,10:00-11:00,12:00-13:00#99"));
        editor.ResourceList(2)->setCurrentIndex(0);
        editor.SetSections(row);
        // The entry is matched by the number before the bracket, so id 12 selects "12[Hall]".
        QCOMPARE(editor.ResourceText(0), QStringLiteral("12[Hall]"));
        // A period with no id leaves its list with no selection.
        QCOMPARE(editor.ResourceList(1)->currentIndex(), -1);
        // An id that no entry carries keeps the entry shown.
        QCOMPARE(editor.ResourceText(2), QStringLiteral("3[Gate]"));
    }
};

ORVANE_TEST(TestRecPlanTimeSection);
#include "tst_rec_plan_time_section.moc"
