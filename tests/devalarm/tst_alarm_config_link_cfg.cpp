// The linkage editor: menus and source keys by device type, loading and
// saving, unsaved edits, rights, device events, and the service's failures.
#include <QAction>
#include <QActionGroup>
#include <QSignalSpy>
#include <QtTest>

#include "devalarm/alarm_cfg_camera_panel.h"
#include "devalarm/alarm_input.h"
#include "devalarm/alarm_type_actions.h"
#include "devalarm/copy_alarm_cfg_dlg.h"
#include "devalarm/switch_combo_box.h"
#include "devalarm_test_util.h"
#include "modal_steps.h"
#include "popup_log.h"
#include "test_checks.h"
#include "test_registry.h"

using namespace devalarmtest;

namespace {

// A linkage of one device: the output of the given number.
CAlarmLinkActCfg OutputLinkage(long long devId, int output, const char* name)
{
    // Builds a config with one entry, keyed by devId in linkMap. The map holds one entry per
    // device, so using the same devId again replaces that entry instead of adding a second one.
    CAlarmLinkActCfg cfg;
    CAlarmLinkActBean act;
    act.devId = devId;
    act.switchNo = output;
    act.switchName = name;
    CDeviceBean dev;
    // The code is copied from the device as the service reports it, so a stored entry matches what
    // the editor writes. In the simulated site saveAndReadBack expects this code to be the device
    // id as text.
    Svc()->DevGetElement(devId, dev);
    act.devCode = dev.deviceCode;
    cfg.linkMap[devId] = act;
    return cfg;
}

// Reads back what the service holds under the key (id, code, type, input). The empty defaults fit
// sources keyed with no input and no code, which covers most calls below. The callers here only
// look at linkMap and sendMail.
CAlarmLinkActCfg Stored(long long id, int type, const std::string& input = std::string(), const std::string& code = std::string())
{
    CAlarmLinkActCfg cfg;
    Svc()->AlarmGetLink(id, code, type, input, cfg);
    return cfg;
}

// A recorder whose three alarm inputs it numbers 1, 3 and 4.
long long RecorderNumberingItsInputs()
{
    // A fresh encoding device of type NVR under organisation 1. It has one video channel, three
    // alarm inputs and one alarm output.
    CDeviceBean dev;
    dev.orgId = 1;
    dev.name = "Yard Recorder";
    dev.category = DEVICE_KIND_ENCODING;
    dev.type = DEVICE_TYPE_NVR;
    const long long id = simctl::AddDevice(dev);
    simctl::AddChannel(id, CHANNEL_TYPE_VIDEO, "Yard Cam");
    for (const char* name : { "Yard Gate", "Yard Fence", "Yard Shed" })
        simctl::AddChannel(id, CHANNEL_TYPE_ALARM_IN, name);
    simctl::AddChannel(id, CHANNEL_TYPE_ALARM_OUT, "Yard Siren");
    // The numbering leaves out 2, so after the first input a position in the list no longer equals
    // the input's number: Gate is 1, Fence is 3, Shed is 4.
    simctl::SetAlarmInputNumbers(id, { 1, 3, 4 });
    return id;
}

// Chooses a type from the editor's menu, as a click on its entry does.
void ChooseType(AlarmConfigLinkCfg& editor, int type)
{
    // TypeAction looks the type up in the menu the current source offers.
    QAction* action = editor.TypeAction(type);
    // A QVERIFY failure here only leaves this helper. The calling test goes on, but the failure is
    // already recorded.
    QVERIFY(action);
    // trigger() runs the editor's handler just as a menu click would. That includes the
    // unsaved-edits question that unsavedEdits answers.
    action->trigger();
}

// The first row's output: the device's output `n` chosen from the opened list.
void ChooseOutput(AlarmConfigLinkCfg& editor, int row, int n)
{
    // Cell gives nullptr when the cell holds no SwitchComboBox, and the QVERIFY catches that.
    // Callers wrap the helper in ORVANE_CHECKED so the failure stops the test.
    auto* output = Cell<SwitchComboBox>(&editor, row, AlarmConfigLinkCfg::COL_OUTPUT);
    QVERIFY(output);
    // Fills the list the way opening it does. A fresh row's box has nothing to pick until then.
    output->ReloadKeepingChoice();
    // The + 1 skips the list's first entry. In saveAndReadBack, n = 1 sets index 2, which stores
    // switchNo 1 named "Lobby Alarm Out 02".
    output->setCurrentIndex(n + 1);
}

void AddRow(AlarmConfigLinkCfg& editor, long long devId)
{
    // The table is grown first so that AddTableRow fills a row that already exists. The new row is
    // always the last one.
    QTableWidget* table = Table(&editor);
    const int row = table->rowCount();
    table->setRowCount(row + 1);
    editor.AddTableRow(row, devId, std::string());
}

} // namespace

// Each private slot is one test function. init runs before every one of them, and each *_data slot
// feeds rows to the slot of the same name.
class TestAlarmConfigLinkCfg : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // Each test starts from the reset demo site, logged in as admin, with no events pending.
        // Tests can change rights, statuses and stored linkages, so this reset keeps one test's
        // changes out of the next.
        QVERIFY(FreshSiteAsAdmin());
        // Called after the site reset, so every test function starts without the previous one's
        // message box instance.
        MyMessagBox::DelInstance();
    }

    void cameraMenusByDeviceType_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<int>("number");
        QTest::addColumn<QStringList>("menu");
        QTest::addColumn<int>("chosen");
        const QStringList vca { "Intrusion Detection", "Cross Line Detection", "Face Detection",
            "Defocus Detection Started", "Scene Change Detection", "Auto Tracking", "Auto Tracking Alarm Cleared" };
        const QStringList events { "Motion Detection Started", "Motion Detection Ended", "Tampering Detection Started",
            "Tampering Detection Ended", "Alarm Input Started", "Alarm Input Ended", "Manual Alarm" };
        const QStringList audio { "Audio Detection Started", "Audio Detection Ended" };
        // Each menu lists sub-menu titles as "Title:" followed by their entries, as MenuTexts
        // flattens them. The expected default is the first real entry. For the recorder's camera
        // that is "Device Offline", because its menu has no "Device Online".
        QTest::newRow("recorder's camera") << "NVR Lobby" << 2
                                           << (QStringList { "Online/Offline:", "Device Offline", "VCA:" } + vca + audio
                                                  + QStringList { "Event:" } + events)
                                           << int(ALARM_TYPE_DEVICE_OFFLINE);
        // The IP camera's menu adds "Device Online" and puts the audio types last, so its default
        // is ALARM_TYPE_DEVICE_ONLINE.
        QTest::newRow("IP camera") << "PTZ Dome Entrance" << 1
                                   << (QStringList { "Online/Offline:", "Device Online", "Device Offline", "VCA:" } + vca
                                          + QStringList { "Event:" } + events + audio)
                                   << int(ALARM_TYPE_DEVICE_ONLINE);
    }
    void cameraMenusByDeviceType()
    {
        QFETCH(QString, device);
        QFETCH(int, number);
        QFETCH(QStringList, menu);
        QFETCH(int, chosen);
        AlarmConfigLinkCfg editor;
        // Chn builds the channel id from the device id and the channel number through
        // CChannelBean::MakeId.
        editor.OnSelCamera(Chn(device.toUtf8().constData(), number));
        QCOMPARE(MenuTexts(editor.TypeMenu()), menu);
        QCOMPARE(editor.GetAlarmType(), chosen);
        // The editor reports the device that owns the selected channel, not the channel id itself.
        QCOMPARE(editor.GetDeviceId(), Device(device.toUtf8().constData()));
        // The type button shows the text of the chosen action.
        QCOMPARE(TypeButton(&editor)->text(), editor.TypeAction(chosen)->text());
    }

    void deviceMenusByDeviceType_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<QStringList>("menu");
        QTest::addColumn<int>("chosen");
        const QStringList recorder { "Device Online", "Device Offline", "Disk Online", "Disk Offline", "Disk Abnormal",
            "Array Damaged", "Array Degraded", "Array Back to Normal" };
        // Only this recorder has alarm inputs, so only its menu ends with the two input types. The
        // other recorder rows share the same eight entries.
        QTest::newRow("recorder with inputs") << "NVR Lobby"
                                              << (recorder + QStringList { "Alarm Input Started", "Alarm Input Ended" })
                                              << int(ALARM_TYPE_DEVICE_ONLINE);
        QTest::newRow("recorder without inputs") << "NVR Parking" << recorder << int(ALARM_TYPE_DEVICE_ONLINE);
        QTest::newRow("cloud recorder") << "Cloud NVR Home" << recorder << int(ALARM_TYPE_DEVICE_ONLINE);
        // On a camera's device menu the temperature types come first, so the default is the first
        // of them, not an online type.
        QTest::newRow("camera") << "PTZ Dome Entrance"
                                << QStringList { "High Temperature", "Low Temperature", "Temperature Alarm Cleared",
                                       "Device Online", "Device Offline" }
                                << int(ALARM_TYPE_HIGH_TEMPERATURE);
    }
    void deviceMenusByDeviceType()
    {
        QFETCH(QString, device);
        QFETCH(QStringList, menu);
        QFETCH(int, chosen);
        AlarmConfigLinkCfg editor;
        editor.OnSelDevice(Device(device.toUtf8().constData()));
        QCOMPARE(MenuTexts(editor.TypeMenu()), menu);
        QCOMPARE(editor.GetAlarmType(), chosen);
    }

    // A source the editor cannot offer: a device type without a menu, a
    // device that cannot be read; also after a device of another type.
    void refusedSources_data()
    {
        QTest::addColumn<bool>("camera");
        // The kind picks how the second source is refused.
        QTest::addColumn<int>("kind"); // 0 menu-less type, 1 unreadable device
        QTest::newRow("encoder device") << false << 0;
        QTest::newRow("unreadable device") << false << 1;
        QTest::newRow("unreadable camera's device") << true << 1;
    }
    void refusedSources()
    {
        QFETCH(bool, camera);
        QFETCH(int, kind);
        const long long encoder = Device("Encoder Analog");
        // Gives the encoder the device linkage right, so any refusal comes from its type and not
        // from missing rights.
        QCOMPARE(simctl::SetDeviceRights(encoder, CHANNEL_RIGHT_DEVICE_LINKAGE), 0);
        AlarmConfigLinkCfg editor;
        if (camera)
            editor.OnSelCamera(Chn("PTZ Dome Entrance", 1));
        else
            editor.OnSelDevice(Device("NVR Parking"));
        // A valid source is selected first, so the checks below show that a refused source also
        // clears the previous state.
        QCOMPARE(editor.GetDeviceId(), camera ? Device("PTZ Dome Entrance") : Device("NVR Parking"));
        // FailNext makes only the next DevGetElement call fail, with SVC_ERR_NOT_FOUND. That call
        // happens when the second source is selected.
        if (kind == 1)
            simctl::FailNext("DevGetElement", 1, SVC_ERR_NOT_FOUND);
        if (camera)
            editor.OnSelCamera(Chn("Fisheye Hall", 1));
        else
            editor.OnSelDevice(kind == 0 ? encoder : Device("Cloud NVR Home"));
        // A refused source leaves no device selected (-1), both buttons disabled and no rows.
        QCOMPARE(editor.GetDeviceId(), -1LL);
        QVERIFY(!TypeButton(&editor)->isEnabled());
        QVERIFY(!SaveButton(&editor)->isEnabled());
        QCOMPARE(Table(&editor)->rowCount(), 0);
        // A second device of that type is refused as well.
        if (kind == 0) {
            // Selecting the encoder again from the refused state gives the same -1.
            editor.OnSelDevice(encoder);
            QCOMPARE(editor.GetDeviceId(), -1LL);
        }
    }

    void sourceKeysByDeviceType_data()
    {
        QTest::addColumn<int>("devType");
        QTest::addColumn<int>("alarmType");
        QTest::addColumn<bool>("byAltId");
        QTest::addColumn<QString>("code");
        const int on = ALARM_TYPE_DEVICE_ONLINE;
        const int off = ALARM_TYPE_DEVICE_OFFLINE;
        const int motion = ALARM_TYPE_MOTION_START;
        // Type 36870 keeps online and offline alarms under altId, with the code shortened by two
        // characters. "ORVC12345678" (12 characters) becomes "ORVC123456" (10). Motion on the same
        // type uses id and the whole code.
        QTest::newRow("shared recorder online") << 36870 << on << true << "ORVC123456";
        QTest::newRow("shared recorder offline") << 36870 << off << true << "ORVC123456";
        QTest::newRow("shared recorder motion") << 36870 << motion << false << "ORVC12345678";
        // Type 36866 takes altId for online alarms but no code at all.
        QTest::newRow("36866 online") << 36866 << on << true << "";
        QTest::newRow("36866 motion") << 36866 << motion << false << "";
        QTest::newRow("cloud camera online") << 36868 << on << false << "ORVC12345678";
        QTest::newRow("cloud recorder motion") << 36869 << motion << false << "ORVC12345678";
        QTest::newRow("shared camera offline") << 36871 << off << false << "ORVC12345678";
        // Types 1 and 2 key by id alone, with an empty code, for both online and motion alarms.
        QTest::newRow("recorder online") << 1 << on << false << "";
        QTest::newRow("IP camera motion") << 2 << motion << false << "";
    }
    void sourceKeysByDeviceType()
    {
        QFETCH(int, devType);
        QFETCH(int, alarmType);
        QFETCH(bool, byAltId);
        QFETCH(QString, code);
        CDeviceBean dev;
        dev.id = 77;
        // altId differs from id (77), so the comparison below can tell which one SourceKey chose.
        dev.altId = 0x4000004D;
        dev.type = devType;
        dev.deviceCode = "ORVC12345678";
        qint64 id = 0;
        std::string keyCode;
        // SourceKey is static. It fills id and keyCode from the device and the alarm type alone,
        // without any editor state.
        AlarmConfigLinkCfg::SourceKey(dev, alarmType, id, keyCode);
        QCOMPARE(id, byAltId ? dev.altId : dev.id);
        QCOMPARE(QString::fromStdString(keyCode), code);
    }

    void tabsByAlarmType_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("parameters");
        // For these types the "Alarm Parameters" tab (index 0) stays enabled and comes to the
        // front.
        for (int type : { 22, 23, 24, 501, 502, 503, 504, 901, 902 })
            QTest::newRow(qPrintable(QString::number(type))) << type << true;
        // For these types tab 0 is disabled and tab 1 is shown instead.
        for (int type : { 18, 19, 904, 1200 })
            QTest::newRow(qPrintable(QString::number(type))) << type << false;
    }
    void tabsByAlarmType()
    {
        QFETCH(int, type);
        QFETCH(bool, parameters);
        AlarmConfigLinkCfg editor;
        editor.OnSelCamera(Chn("PTZ Dome Entrance", 1));
        ChooseType(editor, type);
        // The tab is switched as soon as the type is chosen, before anything else happens.
        QCOMPARE(Tabs(&editor)->currentIndex(), parameters ? 0 : 1);
        QCOMPARE(Tabs(&editor)->isTabEnabled(0), parameters);
        // A disabled "Alarm Parameters" never comes to the front.
        Tabs(&editor)->setCurrentIndex(0);
        // For types with parameters, the call at index 0 keeps tab 0 in front.
        QCOMPARE(Tabs(&editor)->currentIndex(), parameters ? 0 : 1);
    }

    // The capability actions follow the table, however long.
    void actionsSizedByTheTable()
    {
        // 150 entries. Only the last one is replaced with a real type, so its text and lookup are
        // checked at the very end of the table.
        std::vector<int> types;
        for (int i = 0; i < 150; ++i)
            types.push_back(ALARM_TYPE_MOTION_START + 1000 + i);
        types.back() = ALARM_TYPE_MOTION_END;
        AlarmTypeActions actions(types.data(), static_cast<int>(types.size()));
        // Count and the action group both give 150, one action for each entry.
        QCOMPARE(actions.Count(), 150);
        QCOMPARE(actions.Group()->actions().size(), 150);
        QAction* last = actions.ActionOf(ALARM_TYPE_MOTION_END);
        QVERIFY(last);
        QCOMPARE(actions.TypeOf(last), int(ALARM_TYPE_MOTION_END));
        QCOMPARE(last->text(), QStringLiteral("Motion Detection Ended"));
        // A null action maps to kNoType, the same answer as for an action that is not in the
        // group.
        QCOMPARE(actions.TypeOf(nullptr), int(AlarmTypeActions::kNoType));
        // ALARM_TYPE_MANUAL is not among the 150 types, so there is no action for it.
        QVERIFY(!actions.ActionOf(ALARM_TYPE_MANUAL));
    }

    void saveAndReadBack()
    {
        PopupLog popups;
        const long long dome = Device("PTZ Dome Entrance");
        const long long lobby = Device("NVR Lobby");
        AlarmConfigLinkCfg editor;
        editor.OnSelCamera(Chn("PTZ Dome Entrance", 1));
        ChooseType(editor, ALARM_TYPE_MOTION_START);
        // The freshly chosen type has no stored linkage, yet Save is enabled, so an empty table
        // can be saved.
        QCOMPARE(Table(&editor)->rowCount(), 0);
        QVERIFY(SaveButton(&editor)->isEnabled());
        AddRow(editor, lobby);
        ORVANE_CHECKED(ChooseOutput(editor, 0, 1));
        editor.findChild<QCheckBox*>(QStringLiteral("checkSendMail"))->setChecked(true);
        // A real click, so the editor's own path runs: it checks the rows, writes and shows the
        // popup.
        QTest::mouseClick(SaveButton(&editor), Qt::LeftButton);
        QCOMPARE(popups.Texts(), QStringList { QStringLiteral("Configuration succeeded") });
        // A camera's linkage is stored under its device id (the dome), with no code and no input,
        // as the "IP camera" row of sourceKeysByDeviceType shows for type 2.
        const CAlarmLinkActCfg stored = Stored(dome, ALARM_TYPE_MOTION_START);
        QCOMPARE(stored.sendMail, 1);
        QCOMPARE(int(stored.linkMap.size()), 1);
        // Output index 1, picked through ChooseOutput(…, 1), is stored as switchNo 1 with the name
        // of the device's second output.
        QCOMPARE(stored.linkMap.at(lobby).switchNo, 1);
        QCOMPARE(stored.linkMap.at(lobby).switchName, std::string("Lobby Alarm Out 02"));
        QCOMPARE(stored.linkMap.at(lobby).devCode, std::to_string(lobby));
        // After a successful save the loaded snapshot equals what was stored. The editor compares
        // against this snapshot to decide whether edits are unsaved.
        QVERIFY(editor.GetLoadedCfg() == stored);

        // Another camera and back: the same table.
        editor.OnSelCamera(Chn("Fisheye Hall", 1));
        // The other camera starts with its own empty table, not the dome's rows.
        QCOMPARE(Table(&editor)->rowCount(), 0);
        editor.OnSelCamera(Chn("PTZ Dome Entrance", 1));
        // The type is chosen again because a new source starts at its own default type (see
        // sourceChangeResetsTheType).
        ChooseType(editor, ALARM_TYPE_MOTION_START);
        CAlarmLinkActCfg read;
        QVERIFY(editor.GetTableCfg(read, true));
        // What the editor reads back after returning matches what the service stored.
        QVERIFY(read == stored);
    }

    void unsavedEdits_data()
    {
        // The edit is made on the old source and type. Then one of three changes asks whether to
        // save it.
        QTest::addColumn<int>("change"); // 0 source, 1 type, 2 input
        QTest::addColumn<bool>("yes");
        // A linkage change event of the source reaches the editor while the
        // question is open (our own earlier save raises one).
        QTest::addColumn<bool>("eventWhileAsking");
        QTest::newRow("source, yes") << 0 << true << false;
        QTest::newRow("source, no") << 0 << false << false;
        QTest::newRow("type, yes") << 1 << true << false;
        QTest::newRow("type, no") << 1 << false << false;
        QTest::newRow("input, yes") << 2 << true << false;
        QTest::newRow("input, no") << 2 << false << false;
        QTest::newRow("source, yes, event") << 0 << true << true;
        QTest::newRow("type, yes, event") << 1 << true << true;
        QTest::newRow("input, yes, event") << 2 << true << true;
    }
    void unsavedEdits()
    {
        QFETCH(int, change);
        QFETCH(bool, yes);
        QFETCH(bool, eventWhileAsking);
        PopupLog popups;
        const long long lobby = Device("NVR Lobby");
        AlarmConfigLinkCfg editor;
        editor.OnSelDevice(lobby);
        // The input type fills the input box, and its first entry becomes the current input.
        ChooseType(editor, ALARM_TYPE_ALARM_INPUT_END);
        QCOMPARE(InputBox(&editor)->currentText(), QStringLiteral("Lobby Alarm In 01"));
        AddRow(editor, lobby);
        ORVANE_CHECKED(ChooseOutput(editor, 0, 0));

        // Handles the modal question that the change below opens.
        ModalSteps modals;
        if (eventWhileAsking) {
            // Registered before Answer, so the event arrives while the question is still open. The
            // editor must then save to, or drop, the old key and not reload over the edit.
            modals.Then([lobby](QWidget*) {
                simctl::RaiseAlarmLinkChanged(lobby);
                QVERIFY(simctl::WaitEventsDelivered());
                // Delivers the queued event to the editor before the answer is given.
                QCoreApplication::processEvents();
            });
        }
        modals.Answer(yes);
        if (change == 0)
            editor.OnSelDevice(Device("NVR Parking"));
        else if (change == 1)
            ChooseType(editor, ALARM_TYPE_DEVICE_OFFLINE);
        else
            InputBox(&editor)->setCurrentIndex(1);
        // A failed QVERIFY inside the modal step only leaves the lambda, so the test is stopped
        // here instead.
        ORVANE_RETURN_IF_FAILED();
        QVERIFY(modals.Done());
        // Exactly one question was asked, with this text.
        QCOMPARE(modals.messages,
            QStringList { QStringLiteral("Settings of the current alarm-triggered action have changed. Save the settings?") });
        // Yes saved to the old source, type and input; No dropped the edit.
        const CAlarmLinkActCfg old = Stored(lobby, ALARM_TYPE_ALARM_INPUT_END, "Lobby Alarm In 01");
        QCOMPARE(old.linkMap.size(), size_t(yes ? 1 : 0));
        QCOMPARE(popups.Texts().contains(QStringLiteral("Configuration succeeded")), yes);
        // After an input change the new input got nothing, which shows that Yes saved under the
        // input that was current when the edit was made.
        if (change == 2)
            QVERIFY(Stored(lobby, ALARM_TYPE_ALARM_INPUT_END, "Lobby Alarm In 02").linkMap.empty());
        // Nothing to ask once the table matches what was read.
        ModalSteps none;
        // Both answers leave the table matching what was read, so this source change must not ask
        // again.
        editor.OnSelDevice(Device("Cloud NVR Home"));
        QVERIFY(none.unexpected.isEmpty());
    }

    // A second recorder takes its own inputs, so its linkage is read and
    // written under its own input, not the first recorder's.
    void inputsFollowTheDevice()
    {
        const long long lobby = Device("NVR Lobby");
        const long long yard = RecorderNumberingItsInputs();
        AlarmConfigLinkCfg editor;
        editor.OnSelDevice(lobby);
        ChooseType(editor, ALARM_TYPE_ALARM_INPUT_START);
        // Index 2 is the third input in the list, "Lobby Alarm In 03".
        InputBox(&editor)->setCurrentIndex(2);
        QCOMPARE(editor.GetAlarmInputText(), QStringLiteral("Lobby Alarm In 03"));
        QCOMPARE(Table(&editor)->rowCount(), 1); // the demo's stairs linkage

        editor.OnSelDevice(yard);
        // The new source resets the type, so the input type is chosen again for the yard recorder.
        QCOMPARE(editor.GetAlarmType(), int(ALARM_TYPE_DEVICE_ONLINE));
        ChooseType(editor, ALARM_TYPE_ALARM_INPUT_START);
        // The box now lists the yard recorder's own inputs, in the order they were added, not the
        // lobby's.
        QCOMPARE(Items(InputBox(&editor)), (QStringList { "Yard Gate", "Yard Fence", "Yard Shed" }));
        QCOMPARE(editor.GetAlarmInputText(), QStringLiteral("Yard Gate"));
        QCOMPARE(Table(&editor)->rowCount(), 0);
        AddRow(editor, yard);
        ORVANE_CHECKED(ChooseOutput(editor, 0, 0));
        PopupLog popups;
        QTest::mouseClick(SaveButton(&editor), Qt::LeftButton);
        // Linkages are keyed by input text. The yard's row is found under "Yard Gate" for the yard
        // recorder and not for the lobby, and the lobby's own input keeps its stored entry.
        QCOMPARE(Stored(yard, ALARM_TYPE_ALARM_INPUT_START, "Yard Gate").linkMap.size(), size_t(1));
        QCOMPARE(Stored(lobby, ALARM_TYPE_ALARM_INPUT_START, "Yard Gate").linkMap.size(), size_t(0));
        QCOMPARE(Stored(lobby, ALARM_TYPE_ALARM_INPUT_START, "Lobby Alarm In 03").linkMap.size(), size_t(1));
        // A recorder without inputs offers no input type: the default is chosen.
        editor.OnSelDevice(Device("NVR Parking"));
        QCOMPARE(editor.GetAlarmType(), int(ALARM_TYPE_DEVICE_ONLINE));
        // Without input types the box is hidden.
        QVERIFY(InputBox(&editor)->isHidden());
    }

    // Another source starts at its own default type, even when its menu offers
    // the type chosen for the last one.
    void sourceChangeResetsTheType_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<int>("chosen");
        QTest::addColumn<QString>("second");
        QTest::addColumn<int>("expected");
        // The disk type is also in the cloud recorder's menu (both use the same recorder list),
        // but the reset still goes to the default.
        QTest::newRow("recorder to recorder")
            << "NVR Parking" << int(ALARM_TYPE_DISK_ABNORMAL) << "Cloud NVR Home" << int(ALARM_TYPE_DEVICE_ONLINE);
        QTest::newRow("recorder's input to another recorder")
            << "NVR Lobby" << int(ALARM_TYPE_ALARM_INPUT_START) << "NVR Parking" << int(ALARM_TYPE_DEVICE_ONLINE);
        // The fisheye's default is the first entry of a camera's device menu, a temperature type.
        QTest::newRow("camera to camera") << "PTZ Dome Entrance" << int(ALARM_TYPE_DEVICE_OFFLINE) << "Fisheye Hall"
                                          << int(ALARM_TYPE_HIGH_TEMPERATURE);
    }
    void sourceChangeResetsTheType()
    {
        QFETCH(QString, first);
        QFETCH(int, chosen);
        QFETCH(QString, second);
        QFETCH(int, expected);
        AlarmConfigLinkCfg editor;
        editor.OnSelDevice(Device(first.toUtf8().constData()));
        ChooseType(editor, chosen);
        QCOMPARE(editor.GetAlarmType(), chosen);
        editor.OnSelDevice(Device(second.toUtf8().constData()));
        QCOMPARE(editor.GetAlarmType(), expected);
        // The type button follows the reset, not the old choice.
        QCOMPARE(TypeButton(&editor)->text(), editor.TypeAction(expected)->text());
    }

    void secondDeviceReadsItsOwnLinkage()
    {
        AlarmConfigLinkCfg editor;
        editor.OnSelDevice(Device("NVR Parking"));
        // The source is given a type other than its default, so the reset can be seen at the next
        // selection.
        ChooseType(editor, ALARM_TYPE_DISK_ABNORMAL);
        const CAlarmLinkActCfg cfg = OutputLinkage(Device("NVR Lobby"), 0, "Lobby Alarm Out 01");
        CDeviceBean home;
        Svc()->DevGetElement(Device("Cloud NVR Home"), home);
        CAlarmLinkActCfg write = cfg;
        // Written straight to the service under the cloud recorder's own device code. The editor
        // has to read with that code to find it.
        QCOMPARE(Svc()->AlarmSetLink(Device("Cloud NVR Home"), home.deviceCode, ALARM_TYPE_DISK_ABNORMAL, "", write), 0);
        editor.OnSelDevice(Device("Cloud NVR Home"));
        // The type is chosen again, since the source change at 763 reset it.
        ChooseType(editor, ALARM_TYPE_DISK_ABNORMAL);
        QCOMPARE(Table(&editor)->rowCount(), 1); // read under its code
    }

    void withoutTheRightReadOnly()
    {
        const long long cam = Chn("PTZ Dome Entrance", 1);
        CAlarmLinkActCfg cfg = OutputLinkage(Device("NVR Lobby"), 0, "Lobby Alarm Out 01");
        // The linkage is stored before the editor opens, so the read-only view has a row to show.
        QCOMPARE(Svc()->AlarmSetLink(Device("PTZ Dome Entrance"), "", ALARM_TYPE_DEVICE_ONLINE, "", cfg), 0);
        // This mask is the one sharedRecorderCameraOnlineAlarm widens with
        // CHANNEL_RIGHT_CAMERA_LINKAGE.
        QCOMPARE(simctl::SetChannelRights(cam, 0x1807), 0);
        AlarmConfigLinkCfg editor;
        editor.OnSelCamera(cam);
        // Without the right the stored linkage is still read and shown. Only editing is blocked.
        QCOMPARE(Table(&editor)->rowCount(), 1);
        QVERIFY(!SaveButton(&editor)->isEnabled());
        QVERIFY(!Table(&editor)->isEnabled());
        QVERIFY(!editor.findChild<QPushButton*>(QStringLiteral("oAddBtn"))->isEnabled());
    }

    // Offline: empty, disabled, silent; the device's status event reads it again.
    void offlineSourceReloadedByItsEvent()
    {
        PopupLog popups;
        const long long lobby = Device("NVR Lobby");
        AlarmConfigLinkCfg editor;
        // Set before the source is selected. Waiting for delivery makes sure the editor has taken
        // the status event first.
        QCOMPARE(simctl::SetDeviceStatus(lobby, SVC_ERR_DEVICE_OFFLINE), 0);
        QVERIFY(simctl::WaitEventsDelivered());
        editor.OnSelDevice(lobby);
        ChooseType(editor, ALARM_TYPE_ALARM_INPUT_START);
        QCOMPARE(Table(&editor)->rowCount(), 0);
        QVERIFY(!SaveButton(&editor)->isEnabled());
        QVERIFY(!TypeButton(&editor)->isEnabled());
        // An offline source shows no popup, unlike the read failure in readFailureShown.
        QCOMPARE(popups.Count(), 0);
        // Another device's event changes nothing.
        QCOMPARE(simctl::SetDeviceStatus(Device("NVR Parking"), SVC_ERR_DEVICE_OFFLINE), 0);
        QVERIFY(simctl::WaitEventsDelivered());
        // Gives a wrongly handled event from the other device time to take effect before the
        // check.
        QTest::qWait(50);
        QVERIFY(!SaveButton(&editor)->isEnabled());
        QCOMPARE(simctl::SetDeviceStatus(lobby, 0), 0);
        // QTRY_VERIFY polls until the lobby's online event has made the editor read the source
        // again.
        QTRY_VERIFY(SaveButton(&editor)->isEnabled());
        // The reload reads the stored linkage for the type and input chosen earlier.
        QCOMPARE(Table(&editor)->rowCount(), 2); // the demo's front door linkage
    }

    // Another client wrote the linkage: the change event reads it again.
    void linkChangeEventReloads()
    {
        const long long fisheye = Device("Fisheye Hall");
        AlarmConfigLinkCfg editor;
        editor.OnSelCamera(Chn("Fisheye Hall", 1));
        QCOMPARE(Table(&editor)->rowCount(), 0);
        CAlarmLinkActCfg cfg = OutputLinkage(Device("NVR Lobby"), 1, "Lobby Alarm Out 02");
        QCOMPARE(Svc()->AlarmSetLink(fisheye, "", ALARM_TYPE_DEVICE_ONLINE, "", cfg), 0);
        // The write raises the change event. The editor reads again some time later, so the test
        // polls.
        QTRY_COMPARE(Table(&editor)->rowCount(), 1);
        // The event alone, as sim_control raises it, also reads again.
        CAlarmLinkActCfg empty;
        // Storing an empty config clears the linkage, and the table then drops to no rows.
        QCOMPARE(Svc()->AlarmSetLink(fisheye, "", ALARM_TYPE_DEVICE_ONLINE, "", empty), 0);
        QTRY_COMPARE(Table(&editor)->rowCount(), 0);
        CAlarmLinkActCfg again = cfg;
        QCOMPARE(Svc()->AlarmSetLink(fisheye, "", ALARM_TYPE_DEVICE_ONLINE, "", again), 0);
        QTRY_COMPARE(Table(&editor)->rowCount(), 1);
        // The event alone, with nothing changed, reads the same single row again.
        simctl::RaiseAlarmLinkChanged(fisheye);
        QVERIFY(simctl::WaitEventsDelivered());
        QTRY_COMPARE(Table(&editor)->rowCount(), 1);
    }

    void readFailureShown()
    {
        PopupLog popups;
        AlarmConfigLinkCfg editor;
        // Only the editor's first AlarmGetLink call fails, with SVC_ERR_TIMEOUT.
        simctl::FailNext("AlarmGetLink", 1, SVC_ERR_TIMEOUT);
        editor.OnSelDevice(Device("NVR Lobby"));
        QCOMPARE(popups.Texts(), QStringList { QStringLiteral("Timeout.") });
        // The timeout is shown as a failure popup with the service's error text.
        QCOMPARE(popups.LastType(), int(PopMsg::TYPE_FAILURE));
        QVERIFY(!SaveButton(&editor)->isEnabled());
        QCOMPARE(Table(&editor)->rowCount(), 0);
    }

    void writeFailureKeepsTheEdits()
    {
        PopupLog popups;
        const long long dome = Device("PTZ Dome Entrance");
        AlarmConfigLinkCfg editor;
        editor.OnSelCamera(Chn("PTZ Dome Entrance", 1));
        AddRow(editor, Device("NVR Lobby"));
        ORVANE_CHECKED(ChooseOutput(editor, 0, 0));
        // Only this save fails. Later calls succeed again.
        simctl::FailNext("AlarmSetLink", 1, SVC_ERR_TIMEOUT);
        QTest::mouseClick(SaveButton(&editor), Qt::LeftButton);
        QCOMPARE(popups.Texts(), QStringList { QStringLiteral("Timeout.") });
        // The edited row stays in the table, so the operator can save again.
        QCOMPARE(Table(&editor)->rowCount(), 1);
        QVERIFY(Stored(dome, ALARM_TYPE_DEVICE_ONLINE).linkMap.empty());
        // The loaded snapshot stays empty, so the row still counts as unsaved.
        QVERIFY(editor.GetLoadedCfg().linkMap.empty());
    }

    void rowWithoutActionReported()
    {
        PopupLog popups;
        AlarmConfigLinkCfg editor;
        editor.OnSelCamera(Chn("PTZ Dome Entrance", 1));
        AddRow(editor, Device("NVR Lobby"));
        ORVANE_CHECKED(ChooseOutput(editor, 0, 0));
        // A second row without any chosen output.
        AddRow(editor, Device("NVR Parking"));
        QTest::mouseClick(SaveButton(&editor), Qt::LeftButton);
        // Rows are numbered from 1 in the message. Table row index 1 is "row 2".
        QCOMPARE(popups.Texts(), QStringList { QStringLiteral("Please select the alarm-triggered action in row 2.") });
        // Nothing is written, not even the valid first row, so the save happens whole or not at
        // all.
        QVERIFY(Stored(Device("PTZ Dome Entrance"), ALARM_TYPE_DEVICE_ONLINE).linkMap.empty());
        QCOMPARE(Table(&editor)->rowCount(), 2);
    }

    // The input settings fail to save: no success is claimed.
    void inputSettingsFailureReported()
    {
        PopupLog popups;
        const long long lobby = Device("NVR Lobby");
        AlarmConfigLinkCfg editor;
        editor.OnSelDevice(lobby);
        ChooseType(editor, ALARM_TYPE_ALARM_INPUT_START);
        // For alarm input types the input settings widget is visible and is saved along with the
        // linkage.
        QVERIFY(!editor.GetAlarmInput()->isHidden());
        // Only the first input settings write fails.
        simctl::FailNext("DevSetAlarmInputConfig", 1, SVC_ERR_TIMEOUT);
        QTest::mouseClick(SaveButton(&editor), Qt::LeftButton);
        QCOMPARE(popups.Texts(),
            QStringList { QStringLiteral("The alarm input settings were not saved: Timeout.") });
        // The second click succeeds, since FailNext covered a single call.
        QTest::mouseClick(SaveButton(&editor), Qt::LeftButton);
        QCOMPARE(popups.Last(), QStringLiteral("Configuration succeeded"));
    }

    void remoteConfiguration()
    {
        PopupLog popups;
        const long long lobby = Device("NVR Lobby");
        AlarmConfigLinkCfg editor;
        // Channel 1 of the recorder, chosen as a camera source.
        editor.OnSelCamera(Chn("NVR Lobby", 1));
        ChooseType(editor, ALARM_TYPE_MOTION_START);
        QPushButton* button = nullptr;
        // Several buttons carry this object name. The one with the text "Configuration" is kept.
        for (QPushButton* b : editor.findChildren<QPushButton*>(QStringLiteral("CommandLinkBtn"))) {
            if (b->text() == QStringLiteral("Configuration"))
                button = b;
        }
        QVERIFY(button);
        QVERIFY(button->isEnabled());
        QTest::mouseClick(button, Qt::LeftButton);
        // The newest remote configuration request names the recorder's device id and 0.
        QCOMPARE(simctl::RemoteConfigRequests().back(), std::make_pair(lobby, 0));
        // The next DevGotoRemoteConfig call fails as offline, and the popup shows that error's
        // text.
        simctl::FailNext("DevGotoRemoteConfig", 1, SVC_ERR_DEVICE_OFFLINE);
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(popups.Texts(), QStringList { QStringLiteral("Disconnected.") });
    }

    // "Copy To" stays hidden; its handler copies and reports the outcome.
    void copyReportsItsOutcome()
    {
        PopupLog popups;
        const long long dome = Device("PTZ Dome Entrance");
        AlarmConfigLinkCfg editor;
        // The editor is shown so that isVisible is meaningful. Every child of a hidden window
        // reports false.
        editor.show();
        QVERIFY(!editor.findChild<QPushButton*>(QStringLiteral("IconToolBtn"))->isVisible());
        editor.OnSelCamera(Chn("PTZ Dome Entrance", 1));
        ChooseType(editor, ALARM_TYPE_MOTION_START);
        AddRow(editor, Device("NVR Lobby"));
        ORVANE_CHECKED(ChooseOutput(editor, 0, 1));
        // Runs when the copy dialog opens. It ticks the fisheye's video channel and clicks the
        // dialog's first "btnPublic" button.
        auto pickFisheye = [](QWidget* w) {
            auto* dialog = qobject_cast<CopyAlarmCfgDlg*>(w);
            QVERIFY(dialog);
            QVERIFY(!dialog->IsDeviceMode());
            auto* panel = dialog->findChild<AlarmCfgCameraPanel*>(QStringLiteral("oGroupPanel"));
            QVERIFY(Tick(panel, Chn("Fisheye Hall", 1), TREE_NODE_VIDEO));
            // findChild returns the first match of the name in the dialog.
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("btnPublic")), Qt::LeftButton);
        };
        ModalSteps modals;
        modals.Then(pickFisheye);
        // Only the first copy attempt fails.
        simctl::FailNext("CopyAlarmCfg", 1, SVC_ERR_TIMEOUT);
        // The button is hidden, so its slot is reached by name through the meta-object.
        QVERIFY(QMetaObject::invokeMethod(&editor, "on_btnCopy_clicked"));
        ORVANE_RETURN_IF_FAILED();
        QCOMPARE(popups.Texts(), QStringList { QStringLiteral("Timeout.") });
        QVERIFY(Stored(Device("Fisheye Hall"), ALARM_TYPE_MOTION_START).linkMap.empty());
        // The step is queued again for the second dialog.
        modals.Then(pickFisheye);
        QVERIFY(QMetaObject::invokeMethod(&editor, "on_btnCopy_clicked"));
        ORVANE_RETURN_IF_FAILED();
        QCOMPARE(popups.Last(), QStringLiteral("Configuration succeeded"));
        QCOMPARE(Stored(Device("Fisheye Hall"), ALARM_TYPE_MOTION_START).linkMap.size(), size_t(1));
        // The dome's own unsaved row was copied out but not saved under the dome.
        QVERIFY(Stored(dome, ALARM_TYPE_MOTION_START).linkMap.empty()); // the source itself untouched
        QVERIFY(modals.unexpected.isEmpty());
    }

    // A shared recorder's camera: its online alarms are kept under altId and
    // the code shortened by two characters.
    void sharedRecorderCameraOnlineAlarm()
    {
        PopupLog popups;
        const long long shop = Device("Shared NVR Shop");
        const long long cam = Chn("Shared NVR Shop", 2);
        // Adds the camera linkage right to the mask used in withoutTheRightReadOnly.
        QCOMPARE(simctl::SetChannelRights(cam, 0x1807 | CHANNEL_RIGHT_CAMERA_LINKAGE), 0);
        CDeviceBean dev;
        QCOMPARE(Svc()->DevGetElement(shop, dev), 0);
        AlarmConfigLinkCfg editor;
        editor.OnSelCamera(cam);
        // The channel of a shared recorder starts at the online type.
        QCOMPARE(editor.GetAlarmType(), int(ALARM_TYPE_DEVICE_ONLINE));
        AddRow(editor, Device("NVR Lobby"));
        ORVANE_CHECKED(ChooseOutput(editor, 0, 0));
        QTest::mouseClick(SaveButton(&editor), Qt::LeftButton);
        QCOMPARE(popups.Last(), QStringLiteral("Configuration succeeded"));
        // The whole device code minus its last two characters, as in the "shared recorder online"
        // row of sourceKeysByDeviceType.
        const std::string shortCode = dev.deviceCode.substr(0, dev.deviceCode.size() - 2);
        bool found = false;
        // Looks through every key the simulated service has written for one with altId, the short
        // code, the online type and an empty input.
        for (const simctl::AlarmLinkKey& key : simctl::AlarmLinkKeys())
            found |= key == simctl::AlarmLinkKey { dev.altId, shortCode, ALARM_TYPE_DEVICE_ONLINE, "" };
        QVERIFY(found);
        // altId differs from the device id, so a key under the device id would not match.
        QVERIFY(dev.altId != shop);
        // Its motion alarm goes under the device and the whole code.
        ChooseType(editor, ALARM_TYPE_MOTION_START);
        // A row is added again because choosing the motion type loaded that type's empty table.
        AddRow(editor, Device("NVR Lobby"));
        ORVANE_CHECKED(ChooseOutput(editor, 0, 1));
        QTest::mouseClick(SaveButton(&editor), Qt::LeftButton);
        // Motion is keyed by the device id and the full code.
        QCOMPARE(Stored(shop, ALARM_TYPE_MOTION_START, "", dev.deviceCode).linkMap.size(), size_t(1));
    }

    void noSourceShowsNothing()
    {
        AlarmConfigLinkCfg editor;
        editor.OnSelCamera(Chn("NVR Lobby", 1));
        QVERIFY(TypeButton(&editor)->isEnabled());
        // -1 clears the source. The type button, the tabs and the table all go empty or disabled.
        editor.OnSelCamera(-1);
        QVERIFY(!TypeButton(&editor)->isEnabled());
        QVERIFY(!Tabs(&editor)->isEnabled());
        QCOMPARE(Table(&editor)->rowCount(), 0);
        editor.OnSelDevice(Device("NVR Lobby"));
        QVERIFY(SaveButton(&editor)->isEnabled());
        // ResetSource clears a device source in the same way: no device, Save disabled, no rows.
        editor.ResetSource();
        QCOMPARE(editor.GetDeviceId(), -1LL);
        QVERIFY(!SaveButton(&editor)->isEnabled());
        QCOMPARE(Table(&editor)->rowCount(), 0);
    }
};

ORVANE_TEST(TestAlarmConfigLinkCfg);
#include "tst_alarm_config_link_cfg.moc"
