// The linkage table: rows built for devices of each type, a stored linkage
// shown and read back unchanged, the resource lists, the row tools.

#include <QtTest>

#include "devalarm/alarm_preset_combo_box.h"
#include "devalarm/switch_combo_box.h"
#include "check_box_click.h"
#include "devalarm_test_util.h"
#include "popup_log.h"
#include "test_checks.h"
#include "test_registry.h"

using namespace devalarmtest;

namespace {

using Col = AlarmConfigLinkCfg::Column;

// An editor showing a camera's motion alarm with a stored linkage.
struct LinkedEditor {
    // Stores the linkage on the service first, then selects the camera and triggers the motion
    // type so the editor loads it. Waiting for delivered events and processing them lets the rows
    // exist before the test reads them. A failed QCOMPARE here only returns from the constructor,
    // so each caller checks for failure right after building.
    explicit LinkedEditor(const CAlarmLinkActCfg& stored)
    {
        CAlarmLinkActCfg cfg = stored;
        QCOMPARE(Svc()->AlarmSetLink(Device("Fisheye Hall"), "", ALARM_TYPE_MOTION_START, "", cfg), 0);
        editor.OnSelCamera(Chn("Fisheye Hall", 1));
        editor.TypeAction(ALARM_TYPE_MOTION_START)->trigger();
        simctl::WaitEventsDelivered();
        QCoreApplication::processEvents();
    }
    // Keeps GetTableCfg's boolean result in ok. With report false, rows that have no action are
    // left out of the read without complaint.
    CAlarmLinkActCfg Read(bool report = true)
    {
        CAlarmLinkActCfg cfg;
        ok = editor.GetTableCfg(cfg, report);
        return cfg;
    }
    AlarmConfigLinkCfg editor;
    bool ok = false;
};

// Builds an entry for the device with its id. The device code is filled in only when the service
// knows the device.
CAlarmLinkActBean Entry(long long devId)
{
    CAlarmLinkActBean a;
    a.devId = devId;
    CDeviceBean dev;
    if (Svc()->DevGetElement(devId, dev) == SVC_OK)
        a.devCode = dev.deviceCode;
    return a;
}

} // namespace

class TestAlarmLinkTable : public QObject {
    Q_OBJECT

private slots:
    void init() { QVERIFY(FreshSiteAsAdmin()); }

    void resourceTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("parsed");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("name");
        // In the text "number[name]", the name runs up to the last closing bracket. So "4[Gate
        // [north]]" gives "4" and "Gate [north]", and "5[a[b]" gives "5" and "a[b".
        QTest::newRow("preset") << "3[Gate]" << true << "3" << "Gate";
        QTest::newRow("empty name") << "12[]" << true << "12" << "";
        QTest::newRow("name with brackets") << "4[Gate [north]]" << true << "4" << "Gate [north]";
        QTest::newRow("name with an open bracket") << "5[a[b]" << true << "5" << "a[b";
        QTest::newRow("no number") << "[Gate]" << false << "" << "";
        QTest::newRow("not a number") << "x[Gate]" << false << "" << "";
        QTest::newRow("no brackets") << " " << false << "" << "";
        QTest::newRow("unclosed") << "3[Gate" << false << "" << "";
    }
    void resourceTexts()
    {
        QFETCH(QString, text);
        QFETCH(bool, parsed);
        QFETCH(QString, number);
        QFETCH(QString, name);
        QString n = QStringLiteral("stale");
        QString m = QStringLiteral("stale");
        QCOMPARE(AlarmConfigLinkCfg::ParseResourceText(text, n, m), parsed);
        // A failed parse clears both outputs: "stale" must become empty.
        QCOMPARE(n, number);
        QCOMPARE(m, name);
        if (parsed)
            QCOMPARE(AlarmConfigLinkCfg::MakeResourceText(number, name), text);
    }

    void rowsByDeviceType_data()
    {
        // Per device type: whether the live-view choice is enabled, whether a preset cell exists,
        // and whether the output and wall cells are enabled.
        QTest::addColumn<QString>("device");
        QTest::addColumn<bool>("liveChoice");
        QTest::addColumn<bool>("presetCell");
        QTest::addColumn<bool>("outputs");
        QTest::addColumn<bool>("wall");
        QTest::newRow("recorder") << "NVR Lobby" << false << false << true << true;
        QTest::newRow("PTZ camera") << "PTZ Dome Entrance" << true << true << false << true;
        QTest::newRow("alarm host") << "Alarm Host" << true << true << true << true;
        QTest::newRow("shared recorder") << "Shared NVR Shop" << true << true << false << false;
        QTest::newRow("shared camera") << "Shared Cam Street" << true << true << false << false;
    }
    void rowsByDeviceType()
    {
        QFETCH(QString, device);
        QFETCH(bool, liveChoice);
        QFETCH(bool, presetCell);
        QFETCH(bool, outputs);
        QFETCH(bool, wall);
        AlarmConfigLinkCfg editor;
        editor.OnSelCamera(Chn("Fisheye Hall", 1));
        const long long id = Device(device.toUtf8().constData());
        Table(&editor)->setRowCount(1);
        // AddTableRow fills a row already made by setRowCount; it does not add one itself.
        editor.AddTableRow(0, id, std::string());
        QCOMPARE(Table(&editor)->rowHeight(0), 25);
        QCOMPARE(Table(&editor)->item(0, Col::COL_NAME)->text(), device);
        // The name item keeps the device id under Qt::UserRole, and RowOf and the table reads go
        // by that id.
        QCOMPARE(Table(&editor)->item(0, Col::COL_NAME)->data(Qt::UserRole).toLongLong(), id);
        auto* live = Cell<QComboBox>(&editor, 0, Col::COL_LIVE);
        QCOMPARE(live->isEnabled(), liveChoice);
        // An enabled live-view list offers 8 choices. A disabled one has only its single entry.
        QCOMPARE(live->count(), liveChoice ? 8 : 1);
        if (liveChoice)
            QCOMPARE(Items(live).mid(1, 3), (QStringList { "10 Second(s)", "30 Second(s)", "1 Minute" }));
        QCOMPARE(Cell<AlarmPresetComboBox>(&editor, 0, Col::COL_PRESET) != nullptr, presetCell);
        QCOMPARE(Cell<SwitchComboBox>(&editor, 0, Col::COL_OUTPUT)->isEnabled(), outputs);
        QCOMPARE(Cell<QCheckBox>(&editor, 0, Col::COL_WALL)->isEnabled(), wall);
        // No action chosen yet: left out of the unsaved-edits read, reported on save.
        CAlarmLinkActCfg cfg;
        QVERIFY(editor.GetTableCfg(cfg, false));
        QVERIFY(cfg.linkMap.empty());
    }

    // A stored linkage reads back unchanged: numbers and names come from the
    // items, not from parsing their texts.
    void storedLinkageReadsBack()
    {
        const long long dome = Device("PTZ Dome Entrance");
        const long long lobby = Device("NVR Lobby");
        const long long host = Device("Alarm Host");
        CAlarmLinkActCfg stored;
        stored.sendMail = 1;
        CAlarmLinkActBean onDome = Entry(dome);
        onDome.liveTime = 30;
        onDome.presetNo = 3;
        onDome.presetName = "Gate [north]";
        onDome.qvWall = 1;
        stored.linkMap[dome] = onDome;
        CAlarmLinkActBean onLobby = Entry(lobby);
        onLobby.switchNo = 1;
        onLobby.switchName = "Lobby Alarm Out 02";
        onLobby.qvWall = 1;
        stored.linkMap[lobby] = onLobby;
        CAlarmLinkActBean onHost = Entry(host);
        onHost.liveTime = 45; // not among the eight
        stored.linkMap[host] = onHost;
        LinkedEditor f(stored);
        ORVANE_RETURN_IF_FAILED();
        AlarmConfigLinkCfg* editor = &f.editor;
        QCOMPARE(Table(editor)->rowCount(), 3);
        QVERIFY(editor->findChild<QCheckBox*>(QStringLiteral("checkSendMail"))->isChecked());
        const int domeRow = RowOf(editor, dome);
        auto* preset = Cell<AlarmPresetComboBox>(editor, domeRow, Col::COL_PRESET);
        // The preset list shows only the stored preset, built from its number and name, until the
        // list is opened.
        QCOMPARE(Items(preset), QStringList { QStringLiteral("3[Gate [north]]") });
        // Two rows stored on the wall show both, until a box is clicked.
        QVERIFY(Cell<QCheckBox>(editor, domeRow, Col::COL_WALL)->isChecked());
        QVERIFY(Cell<QCheckBox>(editor, RowOf(editor, lobby), Col::COL_WALL)->isChecked());
        auto* live = Cell<QComboBox>(editor, RowOf(editor, host), Col::COL_LIVE);
        // A stored live time outside the 8 choices is still shown as its own entry.
        QCOMPARE(live->currentText(), QStringLiteral("45 Second(s)"));
        const CAlarmLinkActCfg read = f.Read();
        QVERIFY(f.ok);
        QVERIFY(read == stored);
        // The read equals both what was stored and the editor's loaded copy, so nothing was added
        // or changed on the way through the widgets.
        QVERIFY(read == editor->GetLoadedCfg());
    }

    // Opening a list reads it again and keeps the stored choice.
    void openingAListKeepsTheChoice()
    {
        const long long dome = Device("PTZ Dome Entrance");
        const long long lobby = Device("NVR Lobby");
        CAlarmLinkActCfg stored;
        CAlarmLinkActBean onDome = Entry(dome);
        onDome.presetNo = 3;
        onDome.presetName = "Parking";
        stored.linkMap[dome] = onDome;
        CAlarmLinkActBean onLobby = Entry(lobby);
        onLobby.switchNo = 7; // an output the device no longer has
        onLobby.switchName = "Old Siren";
        stored.linkMap[lobby] = onLobby;
        LinkedEditor f(stored);
        ORVANE_RETURN_IF_FAILED();
        auto* preset = Cell<AlarmPresetComboBox>(&f.editor, RowOf(&f.editor, dome), Col::COL_PRESET);
        // Opening the list reads the device's presets again. The stored preset 3 is found among
        // them and stays current.
        preset->showPopup();
        preset->hidePopup();
        QCOMPARE(Items(preset),
            (QStringList { " ", "1[Gate]", "2[Lobby]", "3[Parking]", "4[Road]", "5[Home]", "6[Roof]" }));
        QCOMPARE(preset->currentText(), QStringLiteral("3[Parking]"));
        auto* output = Cell<SwitchComboBox>(&f.editor, RowOf(&f.editor, lobby), Col::COL_OUTPUT);
        output->showPopup();
        output->hidePopup();
        // Output 7 is missing from the device, so it is appended after the device's outputs and
        // stays chosen.
        QCOMPARE(Items(output), (QStringList { " ", "0[Lobby Alarm Out 01]", "1[Lobby Alarm Out 02]", "7[Old Siren]" }));
        QCOMPARE(output->currentText(), QStringLiteral("7[Old Siren]"));
        QVERIFY(f.Read() == stored);
        // " " means none.
        output->setCurrentIndex(0);
        // Choosing " " at index 0 removes the whole lobby entry from the read, since no other
        // action is set.
        QCOMPARE(f.Read(false).linkMap.count(lobby), size_t(0));
    }

    // A linked device the service no longer knows keeps its row and key.
    void unknownDeviceKeepsItsKey()
    {
        const long long gone = 4242;
        CAlarmLinkActCfg cfg;
        CAlarmLinkActBean act;
        act.devId = gone;
        act.devCode = "4242";
        act.liveTime = 10;
        cfg.linkMap[gone] = act;
        CAlarmLinkActBean onLobby = Entry(Device("NVR Lobby"));
        onLobby.switchNo = 0;
        onLobby.switchName = "Lobby Alarm Out 01";
        cfg.linkMap[onLobby.devId] = onLobby;
        LinkedEditor f(cfg);
        ORVANE_RETURN_IF_FAILED();
        const int row = RowOf(&f.editor, gone);
        QVERIFY(row >= 0);
        // An id the service cannot resolve still gets a row, named from the id. Its stored device
        // code is read back unchanged.
        QCOMPARE(Table(&f.editor)->item(row, Col::COL_NAME)->text(), QStringLiteral("Unknown device (4242)"));
        QVERIFY(f.Read() == cfg);
    }

    void oneRowOnTheWall()
    {
        AlarmConfigLinkCfg editor;
        editor.OnSelCamera(Chn("Fisheye Hall", 1));
        for (const char* name : { "NVR Lobby", "NVR Parking", "PTZ Dome Entrance" }) {
            const int row = Table(&editor)->rowCount();
            Table(&editor)->setRowCount(row + 1);
            editor.AddTableRow(row, Device(name), std::string());
        }
        // Room for every row: the table hides the check boxes it scrolled away.
        editor.resize(1400, 800);
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        auto wall = [&](int row) { return Cell<QCheckBox>(&editor, row, Col::COL_WALL); };
        auto click = [&](int row) { boxtest::ClickIndicator(wall(row)); };
        click(0);
        QVERIFY(wall(0)->isChecked());
        // Ticking the wall on row 2 unticks row 0, so at most one row is on the wall.
        click(2);
        QVERIFY(!wall(0)->isChecked());
        QVERIFY(wall(2)->isChecked());
        click(2); // cleared again
        QVERIFY(!wall(2)->isChecked());
        // A row with only the wall counts as a row with an action.
        click(1);
        CAlarmLinkActCfg cfg;
        // Row 1 has only the wall ticked, and that alone makes it the single entry read.
        QVERIFY(editor.GetTableCfg(cfg, false));
        QCOMPARE(cfg.linkMap.size(), size_t(1));
        QCOMPARE(cfg.linkMap.at(Device("NVR Parking")).qvWall, 1);
    }

    void checkAllAndDelete()
    {
        AlarmConfigLinkCfg editor;
        editor.OnSelCamera(Chn("Fisheye Hall", 1));
        QTableWidget* table = Table(&editor);
        // With no rows, IsAllChecked already reports true.
        QVERIFY(editor.IsAllChecked()); // an empty table
        for (const char* name : { "NVR Lobby", "NVR Parking", "PTZ Dome Entrance" }) {
            const int row = table->rowCount();
            table->setRowCount(row + 1);
            editor.AddTableRow(row, Device(name), std::string());
        }
        auto* deleteButton = editor.findChild<QPushButton*>(QStringLiteral("oDeleteBtn"));
        // Delete with nothing ticked removes no row.
        QTest::mouseClick(deleteButton, Qt::LeftButton); // nothing ticked
        QCOMPARE(table->rowCount(), 3);
        // checkAll with a column other than the check column changes nothing.
        editor.checkAll(Col::COL_NAME); // another header: nothing
        QVERIFY(!Cell<QCheckBox>(&editor, 0, Col::COL_CHECK)->isChecked());
        editor.checkAll(Col::COL_CHECK);
        QVERIFY(editor.IsAllChecked());
        // A second checkAll on the check column unticks every row.
        editor.checkAll(Col::COL_CHECK);
        QVERIFY(!Cell<QCheckBox>(&editor, 1, Col::COL_CHECK)->isChecked());
        Cell<QCheckBox>(&editor, 0, Col::COL_CHECK)->setChecked(true);
        Cell<QCheckBox>(&editor, 2, Col::COL_CHECK)->setChecked(true);
        QTest::mouseClick(deleteButton, Qt::LeftButton);
        // Rows 0 and 2 are deleted, leaving only the middle row.
        QCOMPARE(table->rowCount(), 1);
        QCOMPARE(table->item(0, Col::COL_NAME)->text(), QStringLiteral("NVR Parking"));
    }

    void emptyTableReads()
    {
        AlarmConfigLinkCfg editor;
        editor.OnSelCamera(Chn("Fisheye Hall", 1));
        editor.findChild<QCheckBox*>(QStringLiteral("checkSendMail"))->setChecked(true);
        CAlarmLinkActCfg cfg;
        // An empty table reads successfully even with reporting on. Only the mail flag is carried
        // over.
        QVERIFY(editor.GetTableCfg(cfg, true));
        QCOMPARE(cfg.sendMail, 1);
        QVERIFY(cfg.linkMap.empty());
    }

    // Reading an output list fails: only " ", the stored choice kept.
    void listReadFailureKeepsTheChoice()
    {
        const long long lobby = Device("NVR Lobby");
        CAlarmLinkActCfg stored;
        CAlarmLinkActBean onLobby = Entry(lobby);
        onLobby.switchNo = 1;
        onLobby.switchName = "Lobby Alarm Out 02";
        stored.linkMap[lobby] = onLobby;
        LinkedEditor f(stored);
        ORVANE_RETURN_IF_FAILED();
        auto* output = Cell<SwitchComboBox>(&f.editor, 0, Col::COL_OUTPUT);
        // Only the next output list read fails, and it fails when the popup opens.
        simctl::FailNext("DevGetSwitchOutList", 1, SVC_ERR_TIMEOUT);
        output->showPopup();
        output->hidePopup();
        // The list keeps " " and the stored choice, so the read still matches what was stored.
        QCOMPARE(Items(output), (QStringList { " ", "1[Lobby Alarm Out 02]" }));
        QVERIFY(f.Read() == stored);
    }
};

ORVANE_TEST(TestAlarmLinkTable);
#include "tst_alarm_link_table.moc"
