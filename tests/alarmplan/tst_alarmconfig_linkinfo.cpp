// The basic information step: a plan's fields shown and read back, the time
// templates (64-bit ids, missing ones, failed reads), the name checks and the
// "Expression" menu with the alarm content's length limit.
#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QtTest>

#include "alarmplan/alarmconfig_linkinfo.h"
#include "alarmplan/sound_text_edit.h"
#include "common/txt_err_code.h"
#include "kit/custom_check.h"
#include "kit/custom_edit.h"
#include "kit/mulit_line_edit.h"
#include "alarm_src_fixture.h"
#include "popup_log.h"
#include "service_manager.h"
#include "sim_control.h"
#include "test_registry.h"

namespace {

// Ids from here up need more than 32 bits; kHigh + 5 has the same low 32 bits as 5, so a step that
// cut ids to 32 bits would mix the two templates up.
constexpr long long kHigh = 1LL << 32;

// The description goes into oPlan.strInfo, which is the text the step shows in oTempDesc for the
// chosen template.
CPlanTemplateBean Template(long long id, const char* name, const char* description)
{
    CPlanTemplateBean t;
    t.lTempId = id;
    t.strTempName = name;
    t.oPlan.strInfo = description;
    return t;
}

// Two templates whose ids share their low 32 bits, listed low one first.
void SetTwinTemplates()
{
    // The low template is listed first, so combo index 0 holds id 5 and index 1 holds kHigh + 5.
    QCOMPARE(simctl::SetPlanTemplates({ Template(5, "Low", "low hours"), Template(kHigh + 5, "High", "high hours") }),
        0);
}

// The plan id sits above 32 bits and the remarks hold a line break, so both must survive the round
// trip through the step unchanged.
CAlarmPlanInfo Plan(long long templateId, int enabled, int soundOn, const char* text)
{
    CAlarmPlanInfo p;
    p.planId = kHigh + 9;
    p.templateId = templateId;
    p.enabled = enabled;
    p.soundOn = soundOn;
    p.soundText = text;
    p.name = "Lobby motion";
    p.remarks = "front door\nsecond line";
    return p;
}

QString ErrText(int code)
{
    return TxtErrCode::GetInstance()->GetErrText(code);
}

// The step with its widgets at hand.
struct Step {
    // Widgets are found by object name, so renaming a widget in the form breaks these lookups.
    AlarmConfigLinkInfo w;
    template <typename T> T* Child(const char* name) { return w.findChild<T*>(QLatin1String(name)); }
    SoundTextEdit* Text() { return Child<SoundTextEdit>("oSoundTextEdit"); }
    QComboBox* Templates() { return Child<QComboBox>("cbxTemplate"); }
    QString Description() { return Child<QTextEdit>("oTempDesc")->toPlainText(); }
    QStringList Menu()
    {
        QStringList texts;
        for (QAction* a : w.ExpressionMenu()->actions())
            texts << a->text();
        return texts;
    }
    // Returns false when the menu does not offer the token, for example because the text already
    // holds it.
    bool Insert(const QString& token)
    {
        for (QAction* a : w.ExpressionMenu()->actions()) {
            if (a->text() == token) {
                a->trigger();
                return true;
            }
        }
        return false;
    }
};

// Key order: stored ${0} to ${4} map by position, so ${1} shows as ${Device} and ${3} as ${Alarm
// Time}.
const QStringList kAllTokens = { "${Organization}", "${Device}", "${Alarm Source}", "${Alarm Time}", "${Alarm Type}" };

} // namespace

class TstAlarmConfigLinkInfo : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QCOMPARE(CServiceManager::GetInstance()->StartupService(), 0); }
    void init() { QVERIFY(srctest::FreshSite()); }
    // Faults injected with FailNext but never triggered are cleared here, so they cannot reach the
    // next test.
    void cleanup() { simctl::ClearFaults(); }
    void cleanupTestCase() { CServiceManager::GetInstance()->SessionLogout(); }

    void formAsBuilt()
    {
        Step s;
        // The step button's menu must be the same object as ExpressionMenu, not a copy built from
        // it.
        QVERIFY(s.Child<QPushButton>("btnStep")->menu() == s.w.ExpressionMenu());
        QCOMPARE(s.Text()->placeholderText(), QStringLiteral("Please enter text or select expression"));
        QCOMPARE(s.Child<CustomEdit>("oNameEdit")->maxLength(), 64);
        QCOMPARE(s.Child<MulitLineEdit>("oDescEdit")->Limit(), 128);
        QCOMPARE(s.Menu(), kAllTokens);
        // The two sound buttons exclude each other.
        s.Child<QRadioButton>("btnEnableSound")->setChecked(true);
        // Checking Disable unchecks Enable, because the two buttons are exclusive.
        s.Child<QRadioButton>("btnDisableSound")->setChecked(true);
        QVERIFY(!s.Child<QRadioButton>("btnEnableSound")->isChecked());
    }

    // What SetPlanInfo shows comes back from GetPlanInfo; the plan id stays.
    void fieldsRoundTrip_data()
    {
        QTest::addColumn<long long>("templateId");
        QTest::addColumn<int>("enabled");
        QTest::addColumn<int>("soundOn");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("description");
        QTest::newRow("sound on, enabled") << kHigh + 5 << 1 << 1 << "${1} ${3}" << "${Device} ${Alarm Time}"
                                          << "high hours";
        // This row uses the low id 5, so its description must be "low hours" and not the high
        // twin's.
        QTest::newRow("sound off, disabled") << 5LL << 0 << 0 << "" << "" << "low hours";
        QTest::newRow("all tokens, text between") << kHigh + 5 << 1 << 0 << "at ${0}: ${4}${2} (${1}/${3})"
                                                  << "at ${Organization}: ${Alarm Type}${Alarm Source} "
                                                     "(${Device}/${Alarm Time})"
                                                  << "high hours";
    }
    void fieldsRoundTrip()
    {
        QFETCH(long long, templateId);
        QFETCH(int, enabled);
        QFETCH(int, soundOn);
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        QFETCH(QString, description);
        SetTwinTemplates();
        Step s;
        // The UTF-8 buffer lives only until the end of this statement; Plan copies it into
        // soundText before then.
        const CAlarmPlanInfo in = Plan(templateId, enabled, soundOn, stored.toUtf8().constData());
        s.w.SetPlanInfo(in);
        QCOMPARE(s.Text()->text(), shown);
        QCOMPARE(s.Child<CustomCheck>("checkEnable")->isChecked(), enabled != 0);
        QCOMPARE(s.Child<QRadioButton>("btnEnableSound")->isChecked(), soundOn != 0);
        QCOMPARE(s.Child<QRadioButton>("btnDisableSound")->isChecked(), soundOn == 0);
        QCOMPARE(s.Description(), description);
        CAlarmPlanInfo out;
        // The preset id 77 must survive: GetPlanInfo fills every field but planId. It must also
        // turn the shown names back into ${n}, or the comparison fails.
        out.planId = 77;
        s.w.GetPlanInfo(out);
        CAlarmPlanInfo expected = in;
        expected.planId = 77;
        QCOMPARE(out, expected);
    }

    // A template id that is not listed selects the first; none listed, none chosen.
    void templateChoice_data()
    {
        QTest::addColumn<bool>("listed");
        QTest::addColumn<long long>("storedId");
        QTest::addColumn<int>("index");
        QTest::addColumn<long long>("readBack");
        // kHigh + 5 must select index 1, not its twin at index 0. The unknown id kHigh + 6 falls
        // back to index 0 and reads back as 5. With no templates, nothing is chosen and the id
        // reads back as -1.
        QTest::newRow("high id, not its low twin") << true << kHigh + 5 << 1 << kHigh + 5;
        QTest::newRow("unknown id: first") << true << kHigh + 6 << 0 << 5LL;
        QTest::newRow("no templates: none") << false << 5LL << -1 << -1LL;
    }
    void templateChoice()
    {
        QFETCH(bool, listed);
        QFETCH(long long, storedId);
        QFETCH(int, index);
        QFETCH(long long, readBack);
        if (listed)
            SetTwinTemplates();
        else
            QCOMPARE(simctl::SetPlanTemplates({}), 0);
        Step s;
        s.w.SetPlanInfo(Plan(storedId, 1, 1, ""));
        QCOMPARE(s.w.GetTemplateIndex(), index);
        CAlarmPlanInfo out;
        s.w.GetPlanInfo(out);
        QCOMPARE(out.templateId, readBack);
    }

    // Another template chosen shows its description; ClearTemplate leaves none
    // chosen, and a later SetPlanInfo lists the templates anew.
    void templateSwitchAndClear()
    {
        SetTwinTemplates();
        Step s;
        s.w.SetPlanInfo(Plan(5, 1, 1, ""));
        QCOMPARE(s.Description(), QStringLiteral("low hours"));
        // In Qt, setCurrentIndex does not emit activated, so the test emits it to act like an
        // operator's choice.
        s.Templates()->setCurrentIndex(1);
        emit s.Templates()->activated(1);
        QCOMPARE(s.Description(), QStringLiteral("high hours"));

        // With the high template removed, the next SetPlanInfo lists the templates again, which
        // leaves a single entry even after ClearTemplate.
        QCOMPARE(simctl::RemovePlanTemplate(kHigh + 5), 0);
        s.w.SetPlanInfo(Plan(kHigh + 5, 1, 1, ""));
        s.w.ClearTemplate();
        QCOMPARE(s.w.GetTemplateIndex(), -1);
        QCOMPARE(s.Templates()->count(), 1);
        QVERIFY(s.Description().isEmpty());
    }

    // A template's description takes a few lines, and a template without one
    // leaves no empty box: the step's fields keep together at the top.
    void templateDescriptionBox_data()
    {
        QTest::addColumn<QString>("description");
        QTest::addColumn<bool>("shown");
        QTest::newRow("none") << "" << false;
        QTest::newRow("one line") << "Weekdays 08:00-18:00" << true;
        QTest::newRow("many lines") << "one\ntwo\nthree\nfour\nfive\nsix" << true;
    }
    void templateDescriptionBox()
    {
        QFETCH(QString, description);
        QFETCH(bool, shown);
        QCOMPARE(simctl::SetPlanTemplates({ Template(5, "Hours", description.toUtf8().constData()) }), 0);
        Step s;
        // The widget is sized and shown, and the test waits for it, so layout has set real
        // geometry before heights and positions are checked.
        s.w.resize(644, 484);
        s.w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s.w));
        s.w.SetPlanInfo(Plan(5, 1, 1, ""));
        auto* box = s.Child<QTextEdit>("oTempDesc");
        QCOMPARE(box->isVisible(), shown);
        QCOMPARE(s.Description(), description);
        // Limit of four text lines plus frames plus 8 px of slack: with a 16 px line spacing and a
        // 1 px frame that is 64 + 2 + 8 = 74 px, so six lines must scroll rather than grow the
        // box.
        QVERIFY2(box->height() <= 4 * box->fontMetrics().lineSpacing() + 2 * box->frameWidth() + 8,
            qPrintable(QString::number(box->height())));
        // The remarks follow the sound fields, not the bottom of a stretched grid.
        auto* remarks = s.Child<QWidget>("oDescEdit");
        auto* enable = s.Child<QWidget>("checkEnable");
        // The remarks must start no more than 30 px below the enable check, so the fields stay
        // together at the top.
        QVERIFY(remarks->y() - (enable->y() + enable->height()) <= 30);
    }

    // A failed read shows its text; the fields are still shown and nothing else is guessed.
    void templateReadFailures_data()
    {
        QTest::addColumn<QString>("op");
        QTest::addColumn<int>("index");
        // If the list read fails, nothing is chosen. If only the description read fails, the list
        // still loads and kHigh + 5 is found at index 1.
        QTest::newRow("list") << "TemplateGetAll" << -1;
        QTest::newRow("description") << "TempGetInfo" << 1;
    }
    void templateReadFailures()
    {
        QFETCH(QString, op);
        QFETCH(int, index);
        SetTwinTemplates();
        PopupLog pop;
        Step s;
        // A description is showing before the failing read, to prove the failure clears it rather
        // than leaving the old template's text.
        s.w.SetPlanInfo(Plan(5, 1, 1, ""));
        s.Templates()->setCurrentIndex(1);
        emit s.Templates()->activated(1);
        QCOMPARE(s.Description(), QStringLiteral("high hours"));

        // The injected timeout hits the named read during the next SetPlanInfo.
        simctl::FailNext(op.toStdString(), 1, SVC_ERR_TIMEOUT);
        s.w.SetPlanInfo(Plan(kHigh + 5, 0, 1, "${1}"));
        QCOMPARE(pop.Texts(), QStringList { PopupLog::AsShown(ErrText(SVC_ERR_TIMEOUT)) });
        QCOMPARE(s.w.GetTemplateIndex(), index);
        // The old description named another template.
        QVERIFY(s.Description().isEmpty());
        // The other fields still take the new plan's values: ${1} shows as ${Device} and enabled 0
        // leaves the check off.
        QCOMPARE(s.Text()->text(), QStringLiteral("${Device}"));
        QVERIFY(!s.Child<CustomCheck>("checkEnable")->isChecked());
    }

    void checkInput_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("passes");
        QTest::newRow("empty") << "" << false;
        // CheckInput refuses only an empty name; a blank one passes here and is refused by the
        // library's name check, as nameUsed's "blank" row shows.
        QTest::newRow("spaces only: the library decides") << "   " << true;
        QTest::newRow("a name") << "Gate" << true;
    }
    void checkInput()
    {
        QFETCH(QString, name);
        QFETCH(bool, passes);
        PopupLog pop;
        Step s;
        s.Child<CustomEdit>("oNameEdit")->setText(name);
        QCOMPARE(s.w.CheckInput(), passes);
        QCOMPARE(pop.Texts(), passes ? QStringList() : QStringList { QStringLiteral("Please enter alarm plan name.") });
    }

    // The library judges a name for a plan id, 64-bit; its refusals and failures show their text.
    void nameUsed_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("ownId");
        QTest::addColumn<int>("fault");
        QTest::addColumn<int>("code");
        QTest::newRow("free name, new plan") << "Gate" << false << 0 << 0;
        // A code of 0 means the name is free. The library matches names regardless of case, and
        // passing the plan's own id lets a plan keep its name.
        QTest::newRow("another plan's name, other case") << "ENTRANCE MOTION" << false << 0 << SVC_ERR_NAME_EXISTS;
        QTest::newRow("the plan's own name") << "Entrance motion" << true << 0 << 0;
        QTest::newRow("blank") << "  " << false << 0 << SVC_ERR_INVALID_ARG;
        QTest::newRow("check fails") << "Gate" << false << SVC_ERR_TIMEOUT << SVC_ERR_TIMEOUT;
    }
    void nameUsed()
    {
        QFETCH(QString, name);
        QFETCH(bool, ownId);
        QFETCH(int, fault);
        QFETCH(int, code);
        std::list<CAlarmPlanInfo> plans;
        QCOMPARE(CServiceManager::GetInstance()->AlarmGetAllPlans(plans), 0);
        long long entrance = 0;
        for (const CAlarmPlanInfo& p : plans) {
            if (p.name == "Entrance motion")
                entrance = p.planId;
        }
        // The entrance plan's id must be at or above kHigh, so IsNameUsed is exercised with a real
        // 64-bit id.
        QVERIFY(entrance >= kHigh);
        if (fault)
            simctl::FailNext("CheckAlarmNameExit", 1, fault);
        PopupLog pop;
        Step s;
        s.Child<CustomEdit>("oNameEdit")->setText(name);
        // A new plan passes -1. Any nonzero code, a failed check included, counts as used and
        // shows that code's text.
        QCOMPARE(s.w.IsNameUsed(ownId ? entrance : -1), code != 0);
        QCOMPARE(pop.Texts(), code ? QStringList { PopupLog::AsShown(ErrText(code)) } : QStringList());
    }

    // The menu offers the tokens not in the text, in key order; a chosen one
    // goes in at the cursor.
    void expressionMenu()
    {
        Step s;
        s.w.SetPlanInfo(Plan(2, 1, 1, "on ${1}"));
        // "on ${1}" already shows ${Device}, so the menu offers the other four tokens in key
        // order.
        QCOMPARE(s.Menu(), QStringList({ "${Organization}", "${Alarm Source}", "${Alarm Time}", "${Alarm Type}" }));
        s.Text()->setCursorPosition(3);
        QVERIFY(s.Insert("${Alarm Time}"));
        // With the cursor at 3, right after "on ", the token goes in there and pushes ${Device} to
        // the right.
        QCOMPARE(s.Text()->text(), QStringLiteral("on ${Alarm Time}${Device}"));
        QCOMPARE(s.Menu(), QStringList({ "${Organization}", "${Alarm Source}", "${Alarm Type}" }));
        s.Text()->setText(QStringLiteral("on ${Alarm Time}"));
        // The menu is rebuilt from the current text: once ${Device} is gone from the text, it is
        // offered again at its key position.
        QCOMPARE(s.Menu(), QStringList({ "${Organization}", "${Device}", "${Alarm Source}", "${Alarm Type}" }));
        // A null action leaves the text as it is.
        s.w.OnTriggered(nullptr);
        QCOMPARE(s.Text()->text(), QStringLiteral("on ${Alarm Time}"));
        CAlarmPlanInfo out;
        s.w.GetPlanInfo(out);
        // The shown ${Alarm Time} is stored as its key, ${3}.
        QCOMPARE(out.soundText, std::string("on ${3}"));
    }

    // Near the 128-character limit a token goes in whole or not at all, and
    // the end is cut without splitting a token.
    void insertNearLimit_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QString>("token");
        QTest::addColumn<QString>("expected");
        const QString a120(120, QLatin1Char('a'));
        // 119 characters plus the 9 of "${Device}" make exactly 128; with 120 the total would be
        // 129, so the insert is refused.
        QTest::newRow("fits exactly") << QString(119, 'a') << 119 << "${Device}" << QString(119, 'a') + "${Device}";
        QTest::newRow("token would not fit: nothing changes") << a120 << 120 << "${Device}" << a120;
        // Inserted at 0, 9 + 120 = 129, so one trailing "a" is cut, leaving 119.
        QTest::newRow("plain tail cut") << a120 << 0 << "${Device}" << "${Device}" + QString(119, 'a');
        // 9 + 110 + 13 = 132; cutting 4 characters would split ${Alarm Time}, so the whole token
        // goes and 119 characters remain.
        QTest::newRow("tail token dropped whole")
            << QString(110, 'a') + "${Alarm Time}" << 0 << "${Device}" << "${Device}" + QString(110, 'a');
        // 9 + 105 + 13 + 6 = 133; cutting 5 removes only plain "b"s, so the token stays and one
        // "b" is left, making 128.
        QTest::newRow("tail token kept when it fits")
            << QString(105, 'a') + "${Alarm Time}bbbbbb" << 0 << "${Device}"
            << "${Device}" + QString(105, 'a') + "${Alarm Time}b";
    }
    void insertNearLimit()
    {
        QFETCH(QString, text);
        QFETCH(int, cursor);
        QFETCH(QString, token);
        QFETCH(QString, expected);
        Step s;
        s.Text()->setText(text);
        s.Text()->setCursorPosition(cursor);
        QVERIFY(s.Insert(token));
        QCOMPARE(s.Text()->text(), expected);
        QVERIFY(s.Text()->text().length() <= 128);
    }

    // A stored text whose shown names make it longer than 128 characters is
    // shown and stored whole; it can shrink but not grow, down to the usual limit.
    void longStoredTextKeptWhole()
    {
        const QString tail(100, QLatin1Char('x'));
        // Stored length is 5 × 4 + 100 = 120, but the shown names take 15 + 9 + 15 + 13 + 13 = 65
        // characters, so the shown text is 165.
        const QByteArray stored = ("${0}${1}${2}${3}${4}" + tail).toUtf8();
        Step s;
        s.w.SetPlanInfo(Plan(2, 1, 1, stored.constData()));
        const QString shown = kAllTokens.join(QString()) + tail;
        QCOMPARE(s.Text()->text(), shown);
        CAlarmPlanInfo out;
        s.w.GetPlanInfo(out);
        // The long text is stored back byte for byte, without being cut to the limit.
        QCOMPARE(QByteArray::fromStdString(out.soundText), stored);

        s.Text()->setFocus();
        s.Text()->end(false);
        QTest::keyClick(s.Text(), Qt::Key_Backspace);
        // Backspace takes off one character, but the typed "y" is refused while the text is still
        // above 128.
        QTest::keyClick(s.Text(), Qt::Key_Y);
        QCOMPARE(s.Text()->text(), shown.left(shown.length() - 1));
        s.Text()->setText(QStringLiteral("short"));
        // Once the text is short again, the usual limit of 128 applies, so a 130-character text is
        // cut to 128.
        QCOMPARE(s.Text()->maxLength(), 128);
        s.Text()->setText(QString(130, QLatin1Char('z')));
        QCOMPARE(s.Text()->text().length(), 128);
    }
};

ORVANE_TEST(TstAlarmConfigLinkInfo);
#include "tst_alarmconfig_linkinfo.moc"
