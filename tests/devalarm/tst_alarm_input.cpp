// The alarm input settings: one input shown at a time, matched by its
// number whatever the device's numbering, and written back per input.
#include <QCheckBox>
#include <QComboBox>
#include <QtTest>

#include "devalarm/alarm_input.h"
#include "devalarm_test_util.h"
#include "kit/custom_edit.h"
#include "test_registry.h"

using namespace devalarmtest;

namespace {

// Wraps a fresh AlarmInput and finds its controls by object name on every call. A renamed control
// makes its getter return null.
struct InputForm {
    AlarmInput form;
    QComboBox* Inputs() { return form.findChild<QComboBox*>(QStringLiteral("oSwitchInIdCombo")); }
    QComboBox* Status() { return form.findChild<QComboBox*>(QStringLiteral("oStatusCombo")); }
    CustomEdit* Name() { return form.findChild<CustomEdit*>(QStringLiteral("oAlarmNameEdit")); }
    CustomEdit* Id() { return form.findChild<CustomEdit*>(QStringLiteral("oAlarmIdEdit")); }
    QCheckBox* Enable() { return form.findChild<QCheckBox*>(QStringLiteral("oEnableCheck")); }
};

// Reads the inputs straight from the service, apart from the form. The call's return code is not
// checked, so a failed read gives an empty list.
std::list<tagAlarmInputParam> StoredInputs(long long devId)
{
    std::list<tagAlarmInputParam> inputs;
    Svc()->DevGetAlarmInputConfig(devId, inputs);
    return inputs;
}

// Matches on inputIndex, the device's own number, not on list position. Returns null when no input
// has that number. The pointer is only valid while the list it came from lives.
const tagAlarmInputParam* InputOf(const std::list<tagAlarmInputParam>& inputs, long long number)
{
    for (const tagAlarmInputParam& p : inputs) {
        if (p.inputIndex == number)
            return &p;
    }
    return nullptr;
}

} // namespace

class TestAlarmInput : public QObject {
    Q_OBJECT

private slots:
    void init() { QVERIFY(FreshSiteAsAdmin()); }

    void inputsNumberedByTheDevice_data()
    {
        // The rows set the device's input numbers: counting from 0, gapped from 1, and the same
        // gapped numbers in reverse order.
        QTest::addColumn<QList<long long>>("numbers");
        QTest::newRow("0, 1, 2, 3") << QList<long long> { 0, 1, 2, 3 };
        QTest::newRow("1, 3, 4, 6") << QList<long long> { 1, 3, 4, 6 };
        QTest::newRow("reversed") << QList<long long> { 6, 4, 3, 1 };
    }
    void inputsNumberedByTheDevice()
    {
        QFETCH(QList<long long>, numbers);
        const long long lobby = Device("NVR Lobby");
        QCOMPARE(simctl::SetAlarmInputNumbers(lobby, std::vector<long long>(numbers.begin(), numbers.end())), 0);
        // Each input's settings differ, so a shown record tells which it is.
        std::list<tagAlarmInputParam> inputs = StoredInputs(lobby);
        for (tagAlarmInputParam& p : inputs) {
            // Gives each input a record that shows which input it is. Number 3 becomes "Input 3"
            // with status 2, and number 4 becomes "Input 4" with status 1.
            p.alarmName = "Input " + std::to_string(p.inputIndex);
            p.status = p.inputIndex % 2 ? 2 : 1;
            QCOMPARE(Svc()->DevSetAlarmInputConfig(lobby, p), 0);
        }
        InputForm f;
        std::vector<size_t> sent;
        connect(&f.form, &AlarmInput::showInputNumberSig, this,
            [&sent](std::list<CResourceBean> inputs) { sent.push_back(inputs.size()); });
        QCOMPARE(f.form.LoadAlarmInput(lobby), 0);
        // One load emits showInputNumberSig once, carrying one resource per input.
        QCOMPARE(sent, std::vector<size_t> { size_t(numbers.size()) });
        QCOMPARE(f.Inputs()->count(), numbers.size());
        for (int i = 0; i < numbers.size(); ++i) {
            // Entries keep the device's order and show the number plus one, with the raw number as
            // item data. For example, 0 shows as "Alarm Input 1" and 6 as "Alarm Input 7".
            QCOMPARE(f.Inputs()->itemText(i), QStringLiteral("Alarm Input %1").arg(numbers[i] + 1));
            QCOMPARE(f.Inputs()->itemData(i).toLongLong(), numbers[i]);
        }
        for (int i = 0; i < numbers.size(); ++i) {
            // Choosing each entry must show its own record. The reversed row proves records are
            // matched by number rather than by position.
            f.Inputs()->setCurrentIndex(i);
            QCOMPARE(f.Name()->text(), QStringLiteral("Input %1").arg(numbers[i]));
            QCOMPARE(f.Status()->currentData().toInt(), numbers[i] % 2 ? 2 : 1);
        }
    }

    // Each input is written as itself, with its own word.
    void savedPerInput()
    {
        const long long lobby = Device("NVR Lobby");
        QCOMPARE(simctl::SetAlarmInputNumbers(lobby, { 1, 3, 4, 6 }), 0);
        const std::list<tagAlarmInputParam> before = StoredInputs(lobby);
        InputForm f;
        QCOMPARE(f.form.LoadAlarmInput(lobby), 0);
        // With numbers {1, 3, 4, 6}, entry 2 is input number 4.
        f.Inputs()->setCurrentIndex(2);
        f.Name()->setText(QStringLiteral("Shed"));
        f.Id()->setText(QString::fromUtf8("棚-1"));
        // Index 1 is "N.C.", whose data is 2, so the stored status must be 2.
        f.Status()->setCurrentIndex(1);
        f.Enable()->setChecked(false);
        QCOMPARE(f.form.SaveAlarmInput(lobby), 0);
        const std::list<tagAlarmInputParam> after = StoredInputs(lobby);
        const tagAlarmInputParam* shed = InputOf(after, 4);
        QVERIFY(shed);
        QCOMPARE(shed->alarmName, std::string("Shed"));
        QCOMPARE(QString::fromStdString(shed->alarmIdText), QString::fromUtf8("棚-1"));
        QCOMPARE(shed->status, 2);
        QCOMPARE(shed->enable, 0);
        // The save writes only the edited fields of input 4; its extra value must stay as it was
        // before.
        QCOMPARE(shed->extra, InputOf(before, 4)->extra);
        for (long long other : { 1, 3, 6 })
            QVERIFY(InputOf(after, other)->alarmName == InputOf(before, other)->alarmName);
        // Away and back: the saved values; unsaved edits of another input are dropped.
        f.Inputs()->setCurrentIndex(0);
        f.Name()->setText(QStringLiteral("Not saved"));
        f.Inputs()->setCurrentIndex(2);
        QCOMPARE(f.Name()->text(), QStringLiteral("Shed"));
        f.Inputs()->setCurrentIndex(0);
        // Editing input 1 and leaving it without saving drops the edit. Coming back shows its
        // stored name.
        QCOMPARE(f.Name()->text(), QStringLiteral("Lobby Alarm In 01"));
    }

    void statusChoices()
    {
        InputForm f;
        // The shown labels map to the stored values 1 and 2.
        QCOMPARE(Items(f.Status()), (QStringList { "N.O.", "N.C." }));
        QCOMPARE(f.Status()->itemData(0).toInt(), 1);
        QCOMPARE(f.Status()->itemData(1).toInt(), 2);
        // The name takes letters, digits, "_-+." and spaces, 1 to 20.
        QTest::keyClicks(f.Name(), QStringLiteral("Gate #1 (north) and more"));
        // '#', '(' and ')' are dropped as typed, leaving "Gate 1 north and more". That is cut at
        // 20 characters to "Gate 1 north and mor".
        QCOMPARE(f.Name()->text(), QStringLiteral("Gate 1 north and mor"));
    }

    void withoutInputs()
    {
        InputForm f;
        std::vector<size_t> sent;
        connect(&f.form, &AlarmInput::showInputNumberSig, this,
            [&sent](std::list<CResourceBean> inputs) { sent.push_back(inputs.size()); });
        // A device without alarm inputs makes the load return 1, and the signal still fires once
        // with an empty list.
        QCOMPARE(f.form.LoadAlarmInput(Device("PTZ Dome Entrance")), 1);
        QCOMPARE(sent, std::vector<size_t> { 0 });
    }

    void readFailures_data()
    {
        QTest::addColumn<QString>("op");
        QTest::addColumn<int>("inputsShown");
        // Failing the input list read shows no entries. Failing only the settings read still lists
        // the device's 4 inputs. In both cases nothing is kept as stored.
        QTest::newRow("inputs") << "DevGetSwitchInList" << 0;
        QTest::newRow("settings") << "DevGetAlarmInputConfig" << 4;
    }
    void readFailures()
    {
        QFETCH(QString, op);
        QFETCH(int, inputsShown);
        InputForm f;
        simctl::FailNext(op.toStdString(), 1, SVC_ERR_TIMEOUT);
        QCOMPARE(f.form.LoadAlarmInput(Device("NVR Lobby")), int(SVC_ERR_TIMEOUT));
        QCOMPARE(f.Inputs()->count(), inputsShown);
        QVERIFY(f.form.StoredInputs().empty());
    }

    void writeFailureKeepsTheStored()
    {
        const long long lobby = Device("NVR Lobby");
        InputForm f;
        QCOMPARE(f.form.LoadAlarmInput(lobby), 0);
        f.Name()->setText(QStringLiteral("Refused"));
        simctl::FailNext("DevSetAlarmInputConfig", 1, SVC_ERR_TIMEOUT);
        // The failed write returns the service's error code. Neither the form's stored copy nor
        // the service record takes the refused name.
        QCOMPARE(f.form.SaveAlarmInput(lobby), int(SVC_ERR_TIMEOUT));
        QCOMPARE(f.form.StoredInputs().front().alarmName, std::string("Lobby Alarm In 01"));
        QCOMPARE(StoredInputs(lobby).front().alarmName, std::string("Lobby Alarm In 01"));
    }
};

ORVANE_TEST(TestAlarmInput);
#include "tst_alarm_input.moc"
