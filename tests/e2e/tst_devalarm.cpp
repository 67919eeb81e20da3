// The device alarm folder in the real client: a camera's motion linkage built
// with the add dialog and the table, saved, read again after a restart and
// carried out when the alarm comes; a recorder's alarm inputs; a shared
// recorder's online alarm; an offline source; and a video pane's "Alarm
// Output Control".
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>

#include <memory>

#include "alarmrecord/alarm_view_widget.h"
#include "check_box_click.h"
#include "devalarm/add_alarm_source_dlg.h"
#include "devalarm/alarm_cfg_camera_panel.h"
#include "devalarm/alarm_cfg_device_panel.h"
#include "devalarm/alarm_config_link_cfg.h"
#include "devalarm/alarm_input.h"
#include "devalarm/alarm_out_ctrl_dlg.h"
#include "devalarm/alarm_preset_combo_box.h"
#include "devalarm/switch_combo_box.h"
#include "devalarm/velk_alarm_config_form.h"
#include "e2e_util.h"
#include "kit/custom_edit.h"
#include "kit/pop_info.h"
#include "kit/treemodel.h"
#include "kit/treeviewex.h"
#include "modal_steps.h"
#include "shell/module_btn.h"
#include "svc_instance.h"
#include "test_checks.h"
#include "test_registry.h"
#include "tree_clicks.h"
#include "video/video_hooks.h"
#include "video/video_play.h"

namespace {

// Resolves a device id from its name in the site the simulator serves, so the test needs no fixed
// ids; it only works for names present after ResetSite or added by the Fixture.
long long Device(const char* name)
{
    return simctl::DeviceIdByName(name);
}

// Builds a channel id from the named device's id and the channel number through
// CChannelBean::MakeId, the same scheme the service uses, e.g. Chn("PTZ Dome Entrance", 1) is the
// dome's first camera.
long long Chn(const char* device, int number)
{
    return CChannelBean::MakeId(Device(device), number);
}

using Col = AlarmConfigLinkCfg::Column;

// An encoder with a PTZ camera (its third preset "Gate") and a siren, whose
// alarms may be linked; an offline recorder; the cloud camera online.
struct Fixture {
    // Id of the encoder the constructor adds; tests tick it in the add dialog and look up its
    // table row by it.
    long long gate = 0;
    // Id of the offline recorder; it is kept so the test can check that the add dialog never
    // offers it.
    long long offline = 0;
    Fixture()
    {
        // One bean serves both added devices: the recorder added later keeps this orgId and
        // category and changes only name, type and status.
        CDeviceBean dev;
        dev.orgId = simctl::AddOrg(1, "Yard");
        dev.name = "Gate Encoder";
        dev.category = DEVICE_KIND_ENCODING;
        dev.type = DEVICE_TYPE_ENCODER;
        gate = simctl::AddDevice(dev);
        const long long cam = simctl::AddChannel(gate, CHANNEL_TYPE_VIDEO, "Gate Cam");
        simctl::AddChannel(gate, CHANNEL_TYPE_ALARM_OUT, "Gate Siren");
        simctl::SetChannelFlags(cam, 1, 0);
        simctl::SetChannelRights(cam, 0x1807 | CHANNEL_RIGHT_PTZ);
        // Presets get id and number 1, 2, 3, so "Gate" is number 3 and the table's preset combo
        // shows it as "3[Gate]", the text the test picks and the presetNo it expects stored.
        std::vector<CResourceBean> presets(3);
        const char* names[] = { "Home", "Road", "Gate" };
        for (int i = 0; i < 3; ++i) {
            presets[i].id = presets[i].number = i + 1;
            presets[i].name = names[i];
        }
        simctl::SetPresets(cam, presets);
        simctl::SetDeviceRights(gate, 0x1C000);
        dev.name = "Offline Recorder";
        dev.type = DEVICE_TYPE_NVR;
        dev.status = SVC_ERR_DEVICE_OFFLINE;
        offline = simctl::AddDevice(dev);
        simctl::AddChannel(offline, CHANNEL_TYPE_VIDEO, "Offline Cam", SVC_ERR_CHANNEL_OFFLINE);
        simctl::SetDeviceRights(offline, 0x1C000);
        // The cloud camera is brought online, with its device and first channel, so the add dialog
        // and the camera tree can handle it like any online source.
        const long long garden = Device("Cloud Cam Garden");
        simctl::SetDeviceStatus(garden, 0);
        simctl::SetChannelStatus(CChannelBean::MakeId(garden, 1), 0);
        simctl::SetDeviceRights(garden, 0x1C000);
        simctl::SetChannelRights(CChannelBean::MakeId(garden, 1), 0x1807 | CHANNEL_RIGHT_CAMERA_LINKAGE);
        // Waits until the simulator's queued change events reach the client side, so trees opened
        // afterwards already list the new devices.
        simctl::WaitEventsDelivered();
    }
};

using treetest::Click;
using treetest::Tick;

TreeItem* Node(DevicePanel* panel, qint64 id, int nodeType)
{
    return treetest::NodeById(panel, id, nodeType);
}

// The entry of the type menu with the text, in any sub-menu.
QAction* MenuEntry(QMenu* menu, const QString& text)
{
    // A null menu gives null, so a caller can pass the menu of a button that has none.
    if (!menu)
        return nullptr;
    // Depth first: an entry with a sub-menu is never matched by its own text, only the leaf
    // entries inside it are, and the first match in menu order wins.
    for (QAction* action : menu->actions()) {
        if (action->menu()) {
            if (QAction* found = MenuEntry(action->menu(), text))
                return found;
        } else if (action->text() == text) {
            return action;
        }
    }
    return nullptr;
}

// Several buttons share the object name "btnPublic", so the text tells them apart; the first with
// both name and text is returned, or null.
QPushButton* ButtonNamed(QWidget* parent, const char* name, const QString& text)
{
    for (QPushButton* b : parent->findChildren<QPushButton*>(QLatin1String(name))) {
        if (b->text() == text)
            return b;
    }
    return nullptr;
}

// Opens a combo's list, picks the item and closes it, as the operator does.
bool PickFromList(QComboBox* box, const QString& text)
{
    if (!box)
        return false;
    // The list is opened and closed around the lookup, as the operator's pick would do, before the
    // index is set.
    box->showPopup();
    const int index = box->findText(text);
    box->hidePopup();
    // Unknown text leaves the combo's current choice as it was and reports false to the caller's
    // QVERIFY.
    if (index < 0)
        return false;
    // A programmatic index change emits currentIndexChanged but, in Qt, not activated; the editor
    // has to react to the former for the pick to count.
    box->setCurrentIndex(index);
    return true;
}

// Matches the device id kept as Qt::UserRole on the name column, so rows are found regardless of
// their order; each row must hold an item in that column, and -1 means no row.
int RowOf(QTableWidget* table, qint64 devId)
{
    for (int row = 0; row < table->rowCount(); ++row) {
        if (table->item(row, Col::COL_NAME)->data(Qt::UserRole).toLongLong() == devId)
            return row;
    }
    return -1;
}

// Reads the saved linkage straight from the service, bypassing the page; the result code is not
// checked, so a key with nothing stored gives a default bean with an empty linkMap.
CAlarmLinkActCfg Stored(long long id, int type, const std::string& input = std::string(),
    const std::string& code = std::string())
{
    CAlarmLinkActCfg cfg;
    // The service takes id, code, type and input in this order, while Stored puts type before the
    // optional input and code.
    Svc()->AlarmGetLink(id, code, type, input, cfg);
    return cfg;
}

} // namespace

class TestDevAlarmE2e : public QObject {
    Q_OBJECT

private:
    // The running client frame; cleanup stops it after each test and the first test also stops it
    // in the middle for a restart.
    Frame* m_pFrame = nullptr;
    VelkAlarmConfigForm* m_pPage = nullptr;
    // Texts of the notes the client shows, gathered by OpenModulePage; saves are confirmed by
    // waiting for "Configuration succeeded" in here.
    QStringList m_notes;

    // Starts the client and opens the alarm configuration module page; false when any step of that
    // fails.
    bool OpenPage()
    {
        m_pPage = e2e::OpenModulePage<VelkAlarmConfigForm>(m_pFrame, PAGE_BTN_ALARM_CFG, TAB_PAGE_ALARM_CFG, this, m_notes);
        return m_pPage != nullptr;
    }

    // The page holds one linkage editor for the device tab and one for the camera tab; the bool
    // picks between them throughout this class.
    AlarmConfigLinkCfg* Editor(bool device) const { return device ? m_pPage->DeviceEditor() : m_pPage->CameraEditor(); }
    QTableWidget* Table(bool device) const { return Editor(device)->findChild<QTableWidget*>(QStringLiteral("tableWidget")); }
    QPushButton* Save(bool device) const { return ButtonNamed(Editor(device), "btnPublic", QStringLiteral("Save")); }

    // Picks an alarm type from the menu of the editor's type button, found as the "btnPublic" that
    // is not Save (the last such button wins if several).
    bool ChooseType(bool device, const QString& text)
    {
        AlarmConfigLinkCfg* editor = Editor(device);
        QPushButton* typeButton = nullptr;
        for (QPushButton* b : editor->findChildren<QPushButton*>(QStringLiteral("btnPublic"))) {
            if (b->text() != QStringLiteral("Save"))
                typeButton = b;
        }
        QAction* entry = typeButton ? MenuEntry(typeButton->menu(), text) : nullptr;
        if (!entry)
            return false;
        entry->trigger();
        // Succeeds only when the editor's alarm type is no longer 1202 and the button now reads
        // the chosen text, i.e. the menu entry really switched the editor.
        return editor->GetAlarmType() != 1202 && typeButton->text() == text;
    }

    bool ShowCamera(qint64 cam)
    {
        // The camera tree fills asynchronously, so the node is awaited before the click, and the
        // click must leave the camera editor on this very channel.
        return QTest::qWaitFor([&] { return Node(m_pPage->CameraTree(), cam, TREE_NODE_VIDEO) != nullptr; })
            && Click(m_pPage->CameraTree(), cam, TREE_NODE_VIDEO) && Editor(false)->GetChannelId() == cam;
    }

    // The dome's motion linkage as the table shows it.
    CAlarmLinkActCfg ShownDomeMotion()
    {
        // Either step failing returns a default bean, which then differs from what was stored and
        // fails the caller's comparison.
        CAlarmLinkActCfg cfg;
        if (ShowCamera(Chn("PTZ Dome Entrance", 1)) && ChooseType(false, QStringLiteral("Motion Detection Started")))
            Editor(false)->GetTableCfg(cfg, true);
        return cfg;
    }

private slots:
    void initTestCase() { QCOMPARE(Svc()->StartupService(), 0); }
    // Each test starts from the simulator's reset site, with 0 passed to SetGeneratedAlarmDays and
    // the shared message box instance dropped, so nothing from the previous test remains.
    void init()
    {
        QCOMPARE(simctl::ResetSite(), 0);
        simctl::SetGeneratedAlarmDays(0);
        MyMessagBox::DelInstance();
    }
    void cleanup()
    {
        e2e::StopClient(m_pFrame);
        // The page belongs to the stopped frame, so the pointer is cleared with it.
        m_pPage = nullptr;
    }
    void cleanupTestCase() { Svc()->CleanupService(); }

    void cameraMotionLinkageFromAddToAlarm()
    {
        // Built before OpenPage so the trees the page loads already hold the encoder, the offline
        // recorder and the online cloud camera.
        Fixture fixture;
        QVERIFY(OpenPage());
        const long long dome = Device("PTZ Dome Entrance");
        const long long lobby = Device("NVR Lobby");
        QVERIFY(ShowCamera(Chn("PTZ Dome Entrance", 1)));
        QVERIFY(ChooseType(false, QStringLiteral("Motion Detection Started")));
        QCOMPARE(Table(false)->rowCount(), 0);

        // Add: the encoder from the device tab, the recorder through a camera.
        // Ended once the dialog is done: the alarm pop-up later on is none of its steps.
        auto modals = std::make_unique<ModalSteps>();
        // Filled inside the dialog step and checked after it closed, since a QVERIFY in the lambda
        // only leaves the lambda.
        QStringList offeredDevices;
        QList<qint64> offeredCameraDevices;
        modals->Then([&](QWidget* w) {
            auto* dialog = qobject_cast<AddAlarmSourceDlg*>(w);
            QVERIFY(dialog);
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Select Camera/Device to Link"));
            auto* devices = dialog->findChild<AlarmCfgDevicePanel*>(QStringLiteral("oDevicePanel"));
            auto* cameras = dialog->findChild<AlarmCfgCameraPanel*>(QStringLiteral("oGroupPanel"));
            // Device names are taken in the panel's order; the QCOMPARE below depends on that
            // order as well.
            std::list<long long> ids;
            devices->GetDevIds(ids);
            for (long long id : ids) {
                CDeviceBean dev;
                Svc()->DevGetElement(id, dev);
                offeredDevices << QString::fromStdString(dev.name);
            }
            std::list<long long> chns;
            cameras->GetChnIds(chns);
            for (long long chn : chns)
                offeredCameraDevices << CChannelBean::DevIdOf(chn);
            // The encoder is ticked in the device tab and the lobby recorder's first camera in the
            // camera tab; each becomes one row, keyed by its device.
            QVERIFY(Tick(devices, fixture.gate, TREE_NODE_DEVICE));
            QVERIFY(Tick(cameras, Chn("NVR Lobby", 1), TREE_NODE_VIDEO));
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("btnPublic")), Qt::LeftButton);
        });
        // Add opens the dialog modally; the queued step runs inside that modal loop and confirms
        // it.
        QTest::mouseClick(Editor(false)->findChild<QPushButton*>(QStringLiteral("oAddBtn")), Qt::LeftButton);
        // A failing check inside the step only returned from the lambda; this carries that failure
        // out of the test function.
        ORVANE_RETURN_IF_FAILED();
        QVERIFY(modals->Done());
        modals.reset();
        // Offline devices, single cameras (2, 36868) are not offered.
        QCOMPARE(offeredDevices, (QStringList { "NVR Lobby", "NVR Parking", "Cloud NVR Home", "Gate Encoder" }));
        for (long long notOffered : { fixture.offline, dome, Device("Cloud Cam Garden"), Device("Fisheye Hall") })
            QVERIFY(!offeredCameraDevices.contains(notOffered));
        // Two rows: the encoder and the lobby recorder, which enters through its camera but is
        // listed under its device.
        QCOMPARE(Table(false)->rowCount(), 2);

        // On the encoder: 30 s live view, preset 3[Gate], its siren and the wall.
        QTableWidget* table = Table(false);
        // Row lookup by device id, as the dialog does not fix the order of the two rows.
        const int gateRow = RowOf(table, fixture.gate);
        QVERIFY(PickFromList(qobject_cast<QComboBox*>(table->cellWidget(gateRow, Col::COL_LIVE)), "30 Second(s)"));
        QVERIFY(PickFromList(qobject_cast<QComboBox*>(table->cellWidget(gateRow, Col::COL_PRESET)), "3[Gate]"));
        // The leading number of "0[Gate Siren]" is the output number, stored as switchNo 0 below;
        // "1[Lobby Alarm Out 02]" gives switchNo 1.
        QVERIFY(PickFromList(qobject_cast<QComboBox*>(table->cellWidget(gateRow, Col::COL_OUTPUT)), "0[Gate Siren]"));
        boxtest::ClickIndicator(qobject_cast<QCheckBox*>(table->cellWidget(gateRow, Col::COL_WALL)));
        const int lobbyRow = RowOf(table, lobby);
        QVERIFY(PickFromList(qobject_cast<QComboBox*>(table->cellWidget(lobbyRow, Col::COL_OUTPUT)), "1[Lobby Alarm Out 02]"));
        // Looking at a list again keeps the choice.
        QVERIFY(PickFromList(qobject_cast<QComboBox*>(table->cellWidget(gateRow, Col::COL_PRESET)), "3[Gate]"));
        QTest::mouseClick(Save(false), Qt::LeftButton);
        // Saving reports back asynchronously, so the note is polled for.
        QTRY_VERIFY(m_notes.contains(QStringLiteral("Configuration succeeded")));

        // Kept under the camera's device, its alarm type, no code, no input.
        bool keyed = false;
        // Every stored key is scanned: the linkage must sit under the camera's device with its
        // alarm type and empty code and input, not under the channel.
        for (const simctl::AlarmLinkKey& key : simctl::AlarmLinkKeys())
            keyed |= key == simctl::AlarmLinkKey { dome, "", ALARM_TYPE_MOTION_START, "" };
        QVERIFY(keyed);
        const CAlarmLinkActCfg stored = Stored(dome, ALARM_TYPE_MOTION_START);
        // linkMap is keyed by linked device id: one entry for the encoder and one for the lobby
        // recorder.
        QCOMPARE(stored.linkMap.size(), size_t(2));
        const CAlarmLinkActBean& onGate = stored.linkMap.at(fixture.gate);
        QCOMPARE(onGate.liveTime, 30);
        QCOMPARE(onGate.presetNo, 3);
        QCOMPARE(onGate.presetName, std::string("Gate"));
        QCOMPARE(onGate.switchNo, 0);
        QCOMPARE(onGate.switchName, std::string("Gate Siren"));
        QCOMPARE(onGate.qvWall, 1);
        QCOMPARE(stored.linkMap.at(lobby).switchNo, 1);

        // Another camera and back.
        QVERIFY(ShowCamera(Chn("Fisheye Hall", 1)));
        // Another camera clears the table, so the following read of the dome really comes from
        // storage and not from leftover rows.
        QCOMPARE(Table(false)->rowCount(), 0);
        QVERIFY(ShownDomeMotion() == stored);

        // A restart of the client and the service.
        e2e::StopClient(m_pFrame);
        QCOMPARE(Svc()->CleanupService(), 0);
        QCOMPARE(Svc()->StartupService(), 0);
        QVERIFY(OpenPage());
        QVERIFY(ShownDomeMotion() == stored);
        // The name column is rebuilt from the device's data after the restart.
        QCOMPARE(Table(false)->item(RowOf(Table(false), fixture.gate), Col::COL_NAME)->text(), QStringLiteral("Gate Encoder"));

        // The alarm: the siren sounds, the preset is called, the pop-up plays the camera.
        AlarmViewWidget* view = m_pFrame->GetAlarmView();
        // Raising the dome's motion alarm runs the stored linkage: the encoder's output and preset
        // and the lobby's output.
        simctl::RaiseAlarmOn(Chn("PTZ Dome Entrance", 1), ALARM_TYPE_MOTION_START);
        QVERIFY(simctl::WaitEventsDelivered());
        std::list<CChannelBean> outputs;
        // The encoder's alarm outputs are reached through its first channel; its only output is
        // the siren, so front() is it.
        Svc()->GetRelatedChnList(CChannelBean::MakeId(fixture.gate, 1), CHANNEL_TYPE_ALARM_OUT, outputs);
        QCOMPARE(outputs.front().outputState, int(ALARM_OUT_TRIGGER));
        int pan = 0, tilt = 0, zoom = 0, preset = 0;
        // Pan, tilt and zoom are read along but only the preset number matters: 3, as chosen in
        // the table.
        simctl::GetPtzView(CChannelBean::MakeId(fixture.gate, 1), pan, tilt, zoom, preset);
        QCOMPARE(preset, 3);
        Svc()->GetRelatedChnList(Chn("NVR Lobby", 1), CHANNEL_TYPE_ALARM_OUT, outputs);
        // The lobby row chose output 1, expected here as the last of the lobby camera's related
        // outputs.
        QCOMPARE(outputs.back().outputState, int(ALARM_OUT_TRIGGER));
        QTRY_VERIFY(view->isVisible());
        // Only the encoder row set a live view, so the pop-up plays just the encoder's camera; up
        // to 4000 ms are allowed for it.
        QTRY_COMPARE_WITH_TIMEOUT(view->GetLinkedChannels(), QList<qint64> { CChannelBean::MakeId(fixture.gate, 1) }, 4000);
    }

    void recorderInputsAndUnsavedEdits()
    {
        // No Fixture: this test uses only the reset site's lobby recorder and its stored linkage.
        QVERIFY(OpenPage());
        const long long lobby = Device("NVR Lobby");
        // Index 1 is the device tab, whose tree is filled asynchronously and so awaited.
        m_pPage->findChild<QTabWidget*>(QStringLiteral("tabWidget"))->setCurrentIndex(1);
        QTRY_VERIFY(Node(m_pPage->DeviceTree(), lobby, TREE_NODE_DEVICE));
        QVERIFY(Click(m_pPage->DeviceTree(), lobby, TREE_NODE_DEVICE));
        QVERIFY(ChooseType(true, QStringLiteral("Alarm Input Started")));
        AlarmConfigLinkCfg* editor = Editor(true);
        auto* inputs = editor->findChild<QComboBox*>(QStringLiteral("oSwitchInCombo"));
        // The input combo lists the recorder's four inputs and starts on the first.
        QCOMPARE(inputs->count(), 4);
        QCOMPARE(inputs->currentText(), QStringLiteral("Lobby Alarm In 01"));
        QCOMPARE(Table(true)->rowCount(), 2); // the demo's front door linkage
        AlarmInput* panel = editor->GetAlarmInput();
        QVERIFY(panel->isVisible());
        auto* name = panel->findChild<CustomEdit*>(QStringLiteral("oAlarmNameEdit"));
        auto* which = panel->findChild<QComboBox*>(QStringLiteral("oSwitchInIdCombo"));

        // Input 2's settings, saved with its linkage, read again per input.
        ModalSteps modals;
        // Input 2 is chosen both for the linkage and in the input settings panel before it is
        // renamed.
        inputs->setCurrentIndex(1);
        which->setCurrentIndex(1);
        name->setText(QStringLiteral("Back Door"));
        QTest::mouseClick(Save(true), Qt::LeftButton);
        QTRY_VERIFY(m_notes.contains(QStringLiteral("Configuration succeeded")));
        std::list<tagAlarmInputParam> stored;
        // Input settings are read from the service: the second input carries the new name, the
        // first keeps its own.
        QCOMPARE(Svc()->DevGetAlarmInputConfig(lobby, stored), 0);
        QCOMPARE(std::next(stored.begin(), 1)->alarmName, std::string("Back Door"));
        QCOMPARE(stored.front().alarmName, std::string("Lobby Alarm In 01"));
        // The panel reloads the name of whichever input its combo shows.
        which->setCurrentIndex(0);
        QCOMPARE(name->text(), QStringLiteral("Lobby Alarm In 01"));
        which->setCurrentIndex(1);
        QCOMPARE(name->text(), QStringLiteral("Back Door"));

        // An edit, then another input: Yes saves it under input 2.
        QTableWidget* table = Table(true);
        // Index 1 of the editor's inner tab widget shows the linkage table.
        editor->findChild<QTabWidget*>(QStringLiteral("oAlarmTabWgt"))->setCurrentIndex(1); // the table's tab
        QVERIFY(RowOf(table, lobby) >= 0);
        boxtest::ClickIndicator(qobject_cast<QCheckBox*>(table->cellWidget(RowOf(table, lobby), Col::COL_WALL)));
        QVERIFY(qobject_cast<QCheckBox*>(table->cellWidget(RowOf(table, lobby), Col::COL_WALL))->isChecked());
        // The next prompt is answered Yes; it comes when the input changes with an unsaved edit.
        modals.Answer(true);
        inputs->setCurrentIndex(2);
        ORVANE_RETURN_IF_FAILED();
        QVERIFY(modals.Done());
        // Yes saved the wall flag under input 2, where the edit was made, and nothing for the
        // lobby under input 3.
        QCOMPARE(Stored(lobby, ALARM_TYPE_ALARM_INPUT_START, "Lobby Alarm In 02").linkMap.at(lobby).qvWall, 1);
        QVERIFY(Stored(lobby, ALARM_TYPE_ALARM_INPUT_START, "Lobby Alarm In 03").linkMap.count(lobby) == 0);
        // An edit, then another type: No drops it.
        QCOMPARE(editor->GetAlarmInputText(), QStringLiteral("Lobby Alarm In 03"));
        boxtest::ClickIndicator(qobject_cast<QCheckBox*>(Table(true)->cellWidget(0, Col::COL_WALL)));
        // No this time: leaving the type drops the table edit made on input 3.
        modals.Answer(false);
        QVERIFY(ChooseType(true, QStringLiteral("Device Offline")));
        ORVANE_RETURN_IF_FAILED();
        QVERIFY(modals.Done());
        // Input 3's stored linkage still has the wall flag off, showing that No saved nothing.
        QCOMPARE(Stored(lobby, ALARM_TYPE_ALARM_INPUT_START, "Lobby Alarm In 03").linkMap.begin()->second.qvWall, 0);
        // An edit, then another source: Yes saves it where it was made, on the
        // recorder's default type (a source chosen again starts there).
        QVERIFY(Click(m_pPage->DeviceTree(), lobby, TREE_NODE_DEVICE));
        QTest::mouseClick(Editor(true)->findChild<QCheckBox*>(QStringLiteral("checkSendMail")), Qt::LeftButton);
        modals.Answer(true);
        // Moving to another source with an unsaved edit raises the third prompt.
        QVERIFY(Click(m_pPage->DeviceTree(), Device("NVR Parking"), TREE_NODE_DEVICE));
        ORVANE_RETURN_IF_FAILED();
        QVERIFY(modals.Done());
        QCOMPARE(Stored(lobby, ALARM_TYPE_DEVICE_ONLINE).sendMail, 1);
        // Three prompts in all: input switch, type switch and source switch, with no unscripted
        // window.
        QCOMPARE(modals.messages.size(), 3);
        QVERIFY(modals.unexpected.isEmpty());
    }

    void sharedRecorderCameraAndOfflineSource()
    {
        const long long shop = Device("Shared NVR Shop");
        const long long shopCam = Chn("Shared NVR Shop", 1);
        // The shared recorder's camera gets the linkage right before the page opens, so the page
        // can load it with that right.
        QCOMPARE(simctl::SetChannelRights(shopCam, 0x1807 | CHANNEL_RIGHT_CAMERA_LINKAGE), 0);
        QVERIFY(OpenPage());
        QVERIFY(ShowCamera(shopCam));
        QVERIFY(ChooseType(false, QStringLiteral("Device Online")));
        ModalSteps modals;
        modals.Then([](QWidget* w) {
            auto* dialog = qobject_cast<AddAlarmSourceDlg*>(w);
            QVERIFY(dialog);
            QVERIFY(Tick(dialog->findChild<AlarmCfgDevicePanel*>(QStringLiteral("oDevicePanel")), Device("NVR Parking"),
                TREE_NODE_DEVICE));
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("btnPublic")), Qt::LeftButton);
        });
        QTest::mouseClick(Editor(false)->findChild<QPushButton*>(QStringLiteral("oAddBtn")), Qt::LeftButton);
        ORVANE_RETURN_IF_FAILED();
        QVERIFY(modals.Done());
        boxtest::ClickIndicator(qobject_cast<QCheckBox*>(Table(false)->cellWidget(0, Col::COL_WALL)));
        QTest::mouseClick(Save(false), Qt::LeftButton);
        QTRY_VERIFY(m_notes.contains(QStringLiteral("Configuration succeeded")));
        CDeviceBean dev;
        QCOMPARE(Svc()->DevGetElement(shop, dev), 0);
        // A shared recorder carries a second id, altId, distinct from its own.
        QVERIFY(dev.altId != shop);
        // The linkage is expected under altId with the device code cut by its last two characters,
        // e.g. a code of ten characters keyed by its first eight; nothing is kept under the
        // device's own id and full code.
        const std::string shortCode = dev.deviceCode.substr(0, dev.deviceCode.size() - 2);
        QCOMPARE(Stored(dev.altId, ALARM_TYPE_DEVICE_ONLINE, "", shortCode).linkMap.size(), size_t(1));
        QVERIFY(Stored(shop, ALARM_TYPE_DEVICE_ONLINE, "", dev.deviceCode).linkMap.empty());

        // An offline source: empty and disabled; its coming back reads it again.
        const long long parking = Device("NVR Parking");
        // A device-online linkage with the wall flag is written through the service directly, then
        // the device is taken offline.
        CAlarmLinkActCfg cfg;
        CAlarmLinkActBean act;
        act.devId = parking;
        act.qvWall = 1;
        act.devCode = std::to_string(parking);
        cfg.linkMap[parking] = act;
        QCOMPARE(Svc()->AlarmSetLink(parking, "", ALARM_TYPE_DEVICE_ONLINE, "", cfg), 0);
        QCOMPARE(simctl::SetDeviceStatus(parking, SVC_ERR_DEVICE_OFFLINE), 0);
        m_pPage->findChild<QTabWidget*>(QStringLiteral("tabWidget"))->setCurrentIndex(1);
        QTRY_VERIFY(Node(m_pPage->DeviceTree(), parking, TREE_NODE_DEVICE));
        QVERIFY(Click(m_pPage->DeviceTree(), parking, TREE_NODE_DEVICE));
        // An offline source shows no rows and its Save is disabled, although a linkage is stored
        // for it.
        QCOMPARE(Table(true)->rowCount(), 0);
        QVERIFY(!Save(true)->isEnabled());
        QCOMPARE(simctl::SetDeviceStatus(parking, DEVICE_STATUS_ONLINE_SERVER_MODE), 0);
        // The status change reaches the client by event, hence the polling; on coming back the
        // stored row is read again.
        QTRY_VERIFY(Save(true)->isEnabled());
        QCOMPARE(Table(true)->rowCount(), 1);
    }

    void alarmOutputsOfThePanesCamera()
    {
        // This test logs into the service directly; no client frame is started.
        QCOMPARE(Svc()->SessionLogin(e2e::kAdmin, e2e::kAdminPwd, 0), 0);
        QVERIFY(videohooks::RunAlarmOutCtrlDlg().IsSet());
        const CHN_ID camera = CChannelBean::MakeId(simctl::DeviceIdByName("NVR Lobby"), 3);
        // A lone video pane, shown and sized so it can play and parent the dialog.
        VideoPlay pane(true, 0, 0);
        pane.resize(400, 300);
        pane.show();
        pane.PlayLive(camera, STREAM_TYPE_SUB);
        // Playing starts asynchronously; the pane's status must report this camera before alarm
        // outputs are asked for.
        QTRY_COMPARE(pane.GetPlayStatus().chnId, camera);
        int rows = -1;
        QWidget* parent = nullptr;
        ModalSteps modals;
        modals.Then([&](QWidget* w) {
            auto* dlg = qobject_cast<AlarmOutCtrlDlg*>(w);
            // On a wrong window the failure names its class.
            QVERIFY2(dlg, w->metaObject()->className());
            parent = dlg->parentWidget();
            auto* table = dlg->findChild<QTableWidget*>(QStringLiteral("tableWidget"));
            rows = table->rowCount();
            // Column 2 of row 0 holds the button that triggers the first output; the dialog is
            // then closed with reject.
            QTest::mouseClick(
                table->cellWidget(0, 2)->findChild<QPushButton*>(QStringLiteral("Action_Trigger")), Qt::LeftButton);
            dlg->reject();
        });
        // Opens the alarm output dialog modally from the pane; the queued step runs inside it.
        pane.OnAlarmOut();
        ORVANE_RETURN_IF_FAILED();
        QVERIFY(modals.Done());
        QCOMPARE(rows, 2);
        // The dialog must be parented to the pane that opened it.
        QCOMPARE(parent, &pane);
        std::list<CChannelBean> outputs;
        CServiceManager::GetInstance()->GetRelatedChnList(camera, CHANNEL_TYPE_ALARM_OUT, outputs);
        QCOMPARE(outputs.front().outputState, 0 /* triggered */);
        QCOMPARE(outputs.back().outputState, 1 /* cleared */);
        // Logout so the next test starts without this session.
        Svc()->SessionLogout();
    }
};

// Registers the test class with the test runner.
ORVANE_TEST(TestDevAlarmE2e);
#include "tst_devalarm.moc"
