// The live view, preset and alarm output action tabs: their trees, the Add
// limits per source and per plan, rows shown and read back (play times and
// presets the lists do not offer, channels that cannot be read), check-all
// and Delete.
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

#include <memory>

#include "alarm_link_test_util.h"
#include "alarmplan/alarmconfig_linklive.h"
#include "alarmplan/alarmconfig_linkpreset.h"
#include "alarmplan/alarmconfig_linkswitch.h"
#include "check_box_click.h"
#include "common/txt_err_code.h"
#include "kit/device_panel.h"
#include "kit/treemodel.h"
#include "popup_log.h"
#include "service_manager.h"
#include "sim_control.h"
#include "svc_codes.h"
#include "test_registry.h"
#include "tree_clicks.h"

namespace {

using linktest::Chn;
using linktest::Svc;

enum Kind { LIVE, PRESET, SWITCH };

// One tab of any kind, its count query answered with `other`.
struct Tab {
    // Builds the widget for the kind, wires its count query to `other`, then gives it real
    // geometry. The lambdas capture this, so a Tab must stay where it was built for as long as its
    // widget can emit; the tests keep it as a local.
    explicit Tab(Kind k)
        : kind(k)
    {
        switch (kind) {
        case LIVE: {
            auto* t = new AlarmConfigLinkLive;
            // The signal hands over a qint32 by reference and this slot writes `other` into it, so
            // whatever a test stores in tab.other before clicking Add is what the tab counts as
            // actions held by the plan's other sources. Using t as the context ties the
            // connection's life to the widget.
            QObject::connect(t, &AlarmConfigLinkLive::link_live_changed, t, [this](qint32& n) { n = other; });
            // widget owns the tab, so it is deleted when the Tab goes out of scope, together with
            // the connection made above.
            widget.reset(t);
            break;
        }
        case PRESET: {
            auto* t = new AlarmConfigLinkPreset;
            QObject::connect(t, &AlarmConfigLinkPreset::link_preset_changed, t, [this](qint32& n) { n = other; });
            widget.reset(t);
            break;
        }
        case SWITCH: {
            auto* t = new AlarmConfigLinkSwitch;
            QObject::connect(t, &AlarmConfigLinkSwitch::link_switch_changed, t, [this](qint32& n) { n = other; });
            widget.reset(t);
            break;
        }
        }
        // A fixed size and a shown window give the table, header and buttons real positions before
        // the tests click on them by coordinates.
        widget->resize(700, 500);
        widget->show();
    }

    // Children are found by object name; findChild returns null when no child has that name and
    // type, and the tests then fail on the null.
    DevicePanel* Tree() const { return widget->findChild<DevicePanel*>(QStringLiteral("oTree")); }
    QTableWidget* Table() const { return widget->findChild<QTableWidget*>(QStringLiteral("oTable")); }
    QPushButton* AddButton() const { return widget->findChild<QPushButton*>(QStringLiteral("btnStep1")); }
    QPushButton* DelButton() const { return widget->findChild<QPushButton*>(QStringLiteral("IconToolBtn_Del")); }

    // Builds one action per id, in the given order, and hands them to SetActions; only the channel
    // varies. Live rows get 60 s, preset rows preset 1 and output rows -1.
    void Show(const QList<long long>& chns)
    {
        switch (kind) {
        case LIVE: {
            std::list<CLinkLiveBean> actions;
            for (long long id : chns) {
                CLinkLiveBean a;
                a.chnId = id;
                a.duration = 60;
                actions.push_back(a);
            }
            static_cast<AlarmConfigLinkLive*>(widget.get())->SetActions(actions);
            break;
        }
        case PRESET: {
            std::list<CLinkPresetBean> actions;
            for (long long id : chns)
                actions.push_back({ id, 1, std::string(), std::string() });
            static_cast<AlarmConfigLinkPreset*>(widget.get())->SetActions(actions);
            break;
        }
        case SWITCH: {
            std::list<CLinkSwitchBean> actions;
            for (long long id : chns)
                actions.push_back({ id, -1, std::string(), std::string() });
            static_cast<AlarmConfigLinkSwitch*>(widget.get())->SetActions(actions);
            break;
        }
        }
    }

    // The channels the rows read back to, in row order.
    QList<long long> Read() const
    {
        // Ids come from GetActions, so rows the tab leaves out on read-back, such as an unreadable
        // channel, are missing here; unreadableChannel relies on that.
        QList<long long> ids;
        switch (kind) {
        case LIVE: {
            std::list<CLinkLiveBean> actions;
            static_cast<AlarmConfigLinkLive*>(widget.get())->GetActions(actions);
            for (const auto& a : actions)
                ids << a.chnId;
            break;
        }
        case PRESET: {
            std::list<CLinkPresetBean> actions;
            static_cast<AlarmConfigLinkPreset*>(widget.get())->GetActions(actions);
            for (const auto& a : actions)
                ids << a.chnId;
            break;
        }
        case SWITCH: {
            std::list<CLinkSwitchBean> actions;
            static_cast<AlarmConfigLinkSwitch*>(widget.get())->GetActions(actions);
            for (const auto& a : actions)
                ids << a.chnId;
            break;
        }
        }
        return ids;
    }

    // Channel nodes of the tree in tree order.
    QList<long long> TreeChannels(int nodeType) const
    {
        // Starting from a null parent collects every item in the model; the filter drops device
        // and other nodes. For example, a SWITCH tab asks for TREE_NODE_ALARM_OUT and gets only
        // output ids.
        QList<TreeItem*> all;
        Tree()->GetTreeModel()->GetChildItems(nullptr, all);
        QList<long long> ids;
        for (const TreeItem* item : all) {
            if (item->bean.nodeType == nodeType)
                ids << item->bean.Id64();
        }
        return ids;
    }

    // Column 0 holds each row's check box as a cell widget; the cast yields null when that cell
    // has none.
    QCheckBox* RowCheck(int row) const { return qobject_cast<QCheckBox*>(Table()->cellWidget(row, 0)); }

    Kind kind;
    // Zero by default, so tests that never set it see a plan with no actions elsewhere.
    qint32 other = 0;
    std::unique_ptr<QWidget> widget;
};

// Output tabs list alarm-output nodes; live view and preset tabs list video channel nodes.
int NodeTypeOf(Kind kind)
{
    return kind == SWITCH ? TREE_NODE_ALARM_OUT : TREE_NODE_VIDEO;
}

// The limit messages are compared word for word against the popup log, so they must match the
// tab's text exactly.
const QString kPerSource = QStringLiteral("Up to 16 triggered actions are allowed.");
const QString kPerPlan = QStringLiteral("Up to 256 triggered actions of the same type (live view, goto preset, or "
                                        "alarm output) are allowed in one alarm plan.");

} // namespace

class TstAlarmConfigLinkTabs : public QObject {
    Q_OBJECT

private slots:
    // Each test starts from a fresh site; cleanup clears injected faults so a FailNext that was
    // never used cannot fail a call in the next test.
    void init() { QVERIFY(linktest::FreshSiteAsAdmin()); }
    void cleanup() { simctl::ClearFaults(); }

    void trees_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<long long>("shown");
        QTest::addColumn<long long>("notShown");
        QTest::addColumn<int>("shownType");

        // For outputs the shown and not-shown ids are the same channel, since trees() returns
        // before it uses them in that case.
        QTest::newRow("live: recorder camera, no decoder")
            << int(LIVE) << Chn("NVR Lobby", 1) << simctl::DeviceIdByName("Decoder Wall") << int(TREE_NODE_VIDEO);
        QTest::newRow("preset: dome, no fixed camera")
            << int(PRESET) << Chn("PTZ Dome Entrance", 1) << Chn("Bullet Corridor", 1) << int(TREE_NODE_VIDEO);
        QTest::newRow("output: recorder output, no camera")
            << int(SWITCH) << Chn("NVR Lobby", 1) << Chn("NVR Lobby", 1) << int(TREE_NODE_ALARM_OUT);
    }
    void trees()
    {
        QFETCH(int, kind);
        QFETCH(long long, shown);
        QFETCH(long long, notShown);
        QFETCH(int, shownType);
        Tab tab { Kind(kind) };
        // The output tree must hold alarm outputs and no video nodes; the first output's channel
        // info confirms its type through the service rather than the tree.
        if (kind == SWITCH) {
            QList<long long> outputs = tab.TreeChannels(TREE_NODE_ALARM_OUT);
            QVERIFY(!outputs.isEmpty());
            QVERIFY(tab.TreeChannels(TREE_NODE_VIDEO).isEmpty());
            CChannelBean chn;
            QCOMPARE(Svc()->GetChnInfo(outputs.first(), chn), 0);
            QCOMPARE(chn.type, int(CHANNEL_TYPE_ALARM_OUT));
            return;
        }
        // The not-shown id is looked up both as a channel and as a device node, so a device such
        // as the decoder is caught whichever way it might be listed.
        QVERIFY(treetest::NodeById(tab.Tree(), shown, shownType));
        QVERIFY(!treetest::NodeById(tab.Tree(), notShown, TREE_NODE_VIDEO));
        QVERIFY(!treetest::NodeById(tab.Tree(), notShown, TREE_NODE_DEVICE));
    }

    // A device whose channels cannot be listed: the library's text, the
    // other devices still listed.
    void channelListFailure()
    {
        PopupLog log;
        Tab tab(LIVE);
        const int before = tab.TreeChannels(TREE_NODE_VIDEO).size();
        // Only the next channel-list call fails, so on reload one device loses its channels: after
        // > 0 shows the rest are still listed and after < before shows the failing one was
        // dropped.
        simctl::FailNext("DevGetChannelList", 1, SVC_ERR_TIMEOUT);
        tab.Tree()->ReloadTree();
        QVERIFY(log.Texts().contains(PopupLog::AsShown(TxtErrCode::GetInstance()->GetErrText(SVC_ERR_TIMEOUT))));
        const int after = tab.TreeChannels(TREE_NODE_VIDEO).size();
        QVERIFY(after > 0);
        QVERIFY(after < before);
    }

    void addLimits_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("rows"); // already in the table
        QTest::addColumn<int>("other"); // held by the plan's other sources
        QTest::addColumn<int>("ticked"); // new channels ticked
        QTest::addColumn<bool>("tickListed"); // the listed channels ticked too
        QTest::addColumn<int>("added");
        QTest::addColumn<bool>("perSource");
        QTest::addColumn<bool>("perPlan");

        // Limits are 16 rows per source and 256 actions per plan. "both limits": room per source
        // 16 - 10 = 6, room in plan 256 - 244 - 10 = 2, so two are added and both messages show.
        // "250 elsewhere": 256 - 250 - 3 = 3 of 5. "preset: plan full": 1 + 255 = 256.
        QTest::newRow("room for all") << int(LIVE) << 2 << 10 << 3 << false << 3 << false << false;
        QTest::newRow("14 rows, 5 ticked: two added") << int(LIVE) << 14 << 0 << 5 << false << 2 << true << false;
        QTest::newRow("16 rows: nothing added") << int(LIVE) << 16 << 0 << 1 << false << 0 << true << false;
        QTest::newRow("250 elsewhere, 3 here, 5 ticked: three added")
            << int(LIVE) << 3 << 250 << 5 << false << 3 << false << true;
        QTest::newRow("both limits") << int(LIVE) << 10 << 244 << 8 << false << 2 << true << true;
        QTest::newRow("plan already full") << int(LIVE) << 0 << 256 << 1 << false << 0 << false << true;
        // Ticked channels already in the table are dropped before the limits apply: with 14 rows
        // and those 14 re-ticked plus 2 new, the 2 new fill the room of 2 and no message shows.
        QTest::newRow("only listed channels ticked") << int(LIVE) << 4 << 0 << 0 << true << 0 << false << false;
        QTest::newRow("listed ones dropped, the rest fit") << int(LIVE) << 14 << 0 << 2 << true << 2 << false << false;
        QTest::newRow("preset: 16 rows") << int(PRESET) << 16 << 0 << 1 << false << 0 << true << false;
        QTest::newRow("preset: plan full") << int(PRESET) << 1 << 255 << 1 << false << 0 << false << true;
        QTest::newRow("output: 16 rows") << int(SWITCH) << 16 << 0 << 1 << false << 0 << true << false;
        QTest::newRow("output: plan full") << int(SWITCH) << 0 << 256 << 1 << false << 0 << false << true;
    }
    void addLimits()
    {
        QFETCH(int, kind);
        QFETCH(int, rows);
        QFETCH(int, other);
        QFETCH(int, ticked);
        QFETCH(bool, tickListed);
        QFETCH(int, added);
        QFETCH(bool, perSource);
        QFETCH(bool, perPlan);

        PopupLog log;
        Tab tab { Kind(kind) };
        tab.other = other;
        const int nodeType = NodeTypeOf(Kind(kind));
        const QList<long long> treeChns = tab.TreeChannels(nodeType);
        QVERIFY(treeChns.size() >= ticked);

        // Listed: tree channels when the case ticks them, else cameras the
        // case does not tick (the rows need not come from this tree).
        QList<long long> listed;
        // When the case re-ticks rows, they come from the end of the tree, away from the
        // front-first picks below; otherwise cameras are numbered per row, e.g. i = 3 gives NVR
        // Parking channel 4.
        for (int i = 0; i < rows; ++i)
            listed << (tickListed ? treeChns.at(treeChns.size() - 1 - i) : Chn(i < 16 ? "NVR Parking" : "NVR Lobby", i % 16 + 1));
        tab.Show(listed);
        QList<long long> tick;
        // New ticks are the first `ticked` tree channels, in tree order, that are not already
        // rows.
        for (long long id : treeChns) {
            if (tick.size() < ticked && !listed.contains(id))
                tick << id;
        }
        QList<long long> toTick = tick;
        if (tickListed)
            toTick << listed;
        tab.Tree()->SetCheckedChns(toTick, nodeType, false);

        QTest::mouseClick(tab.AddButton(), Qt::LeftButton);

        // Existing rows keep their order and new rows follow in tree order; when a limit cuts in,
        // the earliest ticked channels are the ones kept.
        QList<long long> expected = listed;
        expected << tick.mid(0, added);
        QCOMPARE(tab.Read(), expected);
        const QStringList texts = log.Texts();
        QCOMPARE(texts.contains(PopupLog::AsShown(kPerSource)), perSource);
        QCOMPARE(texts.contains(PopupLog::AsShown(kPerPlan)), perPlan);
        // Every popup raised by Add, limit or not, must be a failure message.
        for (const PopMsg& msg : log.All())
            QCOMPARE(msg.nType, int(PopMsg::TYPE_FAILURE));
        // The tree keeps its ticks.
        QList<CHN_ID> still;
        // The call may report nothing when no channel is ticked, which the second operand allows;
        // the size check then shows Add left every tick in place, even for channels it did not
        // add.
        QVERIFY(tab.Tree()->GetCheckedChns(still, false) || toTick.isEmpty());
        QCOMPARE(still.size(), toTick.size());
    }

    void addWithNothingTicked()
    {
        PopupLog log;
        Tab tab(LIVE);
        QTest::mouseClick(tab.AddButton(), Qt::LeftButton);
        QCOMPARE(tab.Table()->rowCount(), 0);
        QCOMPARE(log.Last(), PopupLog::AsShown(QStringLiteral("Please select at least one channel.")));
    }

    // What a newly added row holds in each tab, read back with 64-bit ids.
    void addedRowDefaults()
    {
        // The id must not fit in 32 bits, so reading it back intact shows the tabs keep full
        // 64-bit channel ids.
        const long long dome = Chn("PTZ Dome Entrance", 1);
        QVERIFY(dome > 0xFFFFFFFFLL);

        AlarmConfigLinkLive live;
        // AddRow fills a row at a given index, so the row is created first.
        live.findChild<QTableWidget*>(QStringLiteral("oTable"))->setRowCount(1);
        live.AddRow(0, dome);
        std::list<CLinkLiveBean> lives;
        live.GetActions(lives);
        QCOMPARE(int(lives.size()), 1);
        QCOMPARE(lives.front().chnId, dome);
        // A row added here gets 30 s, unlike the 60 s actions that Show stores.
        QCOMPARE(lives.front().duration, 30);

        AlarmConfigLinkPreset preset;
        QTableWidget* table = preset.findChild<QTableWidget*>(QStringLiteral("oTable"));
        table->setRowCount(1);
        preset.AddRow(0, dome, 0);
        auto* box = qobject_cast<QComboBox*>(table->cellWidget(0, 2));
        QVERIFY(box);
        // Before its list is opened, a new preset row offers only a blank entry, which reads back
        // as preset 0.
        QCOMPARE(box->count(), 1);
        QCOMPARE(box->currentText(), QStringLiteral(" "));
        std::list<CLinkPresetBean> presets;
        preset.GetActions(presets);
        QCOMPARE(presets.front().chnId, dome);
        QCOMPARE(presets.front().presetNo, 0);

        const long long output = Chn("NVR Lobby", 1);
        AlarmConfigLinkSwitch sw;
        std::list<CLinkSwitchBean> outputs { { output, -1, std::string(), std::string() } };
        sw.SetActions(outputs);
        QTableWidget* swTable = sw.findChild<QTableWidget*>(QStringLiteral("oTable"));
        // The output table has a check column and a name column; the name is the one the service
        // reports for the channel.
        QCOMPARE(swTable->columnCount(), 2);
        CChannelBean chn;
        QCOMPARE(Svc()->GetChnInfo(output, chn), 0);
        QCOMPARE(swTable->item(0, 1)->text(), QString::fromStdString(chn.name));
        outputs.clear();
        sw.GetActions(outputs);
        QCOMPARE(outputs.front().chnId, output);
        QCOMPARE(outputs.front().reserved, -1);
    }

    void playTimes_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("saved");

        // Stored seconds are shown as choice text; -1 shows and saves the 30 s default, while 45
        // and 120 are listed choices and are kept as they are.
        QTest::newRow("one of the choices") << 300 << "5 Minute(s)" << 300;
        QTest::newRow("shortest choice") << 10 << "10 Second(s)" << 10;
        QTest::newRow("longest choice") << 3600 << "60 Minute(s)" << 3600;
        QTest::newRow("45 s: listed, kept") << 45 << "45 Second(s)" << 45;
        QTest::newRow("2 min: listed, kept") << 120 << "2 Minute(s)" << 120;
        QTest::newRow("-1: the default") << -1 << "30 Second(s)" << 30;
    }
    void playTimes()
    {
        QFETCH(int, stored);
        QFETCH(QString, shown);
        QFETCH(int, saved);

        AlarmConfigLinkLive tab;
        CLinkLiveBean action;
        action.chnId = Chn("NVR Lobby", 3);
        action.duration = stored;
        tab.SetActions({ action });
        auto* box = qobject_cast<QComboBox*>(tab.findChild<QTableWidget*>(QStringLiteral("oTable"))->cellWidget(0, 2));
        QVERIFY(box);
        QCOMPARE(box->currentText(), shown);
        // The list stays in ascending order with the stored time in its place.
        for (int i = 1; i < box->count(); ++i)
            QVERIFY(box->itemData(i - 1).toInt() < box->itemData(i).toInt());

        std::list<CLinkLiveBean> back;
        tab.GetActions(back);
        QCOMPARE(int(back.size()), 1);
        QCOMPARE(back.front().duration, saved);
    }

    void presets_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<bool>("onCamera"); // the camera still has the stored preset
        QTest::addColumn<bool>("listFails");
        QTest::addColumn<bool>("open");
        QTest::addColumn<int>("pick"); // preset picked after opening; -1 none
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("saved");

        // Unopened, the box shows only the stored number. Opening it loads the camera's list, and
        // a preset found there shows as number[name]; a preset the camera lacks, or a list that
        // fails to load, stays a plain number. Picking the blank entry saves 0.
        QTest::newRow("none") << 0 << true << false << false << -1 << " " << 0;
        QTest::newRow("7 unopened") << 7 << true << false << false << -1 << "7" << 7;
        QTest::newRow("7 opened and closed") << 7 << true << false << true << -1 << "7[Gate]" << 7;
        QTest::newRow("7 gone from the camera, opened") << 7 << false << false << true << -1 << "7" << 7;
        QTest::newRow("7, preset list fails, opened") << 7 << true << true << true << -1 << "7" << 7;
        QTest::newRow("7 opened, 3 picked") << 7 << true << false << true << 3 << "3[Door]" << 3;
        QTest::newRow("7 opened, blank picked") << 7 << true << false << true << 0 << " " << 0;
    }
    void presets()
    {
        QFETCH(int, stored);
        QFETCH(bool, onCamera);
        QFETCH(bool, listFails);
        QFETCH(bool, open);
        QFETCH(int, pick);
        QFETCH(QString, shown);
        QFETCH(int, saved);

        const long long dome = Chn("PTZ Dome Entrance", 1);
        std::vector<CResourceBean> list;
        // Door (3) is always on the camera; Gate (7) only when onCamera.
        list.push_back({ 3, 3, "Door" });
        if (onCamera)
            list.push_back({ 7, 7, "Gate" });
        QCOMPARE(simctl::SetPresets(dome, list), 0);

        AlarmConfigLinkPreset tab;
        tab.resize(700, 500);
        tab.show();
        tab.SetActions({ { dome, stored, std::string(), std::string() } });
        auto* box = qobject_cast<QComboBox*>(tab.findChild<QTableWidget*>(QStringLiteral("oTable"))->cellWidget(0, 2));
        QVERIFY(box);
        if (open) {
            // The fault is queued just before showPopup, so the preset list query made on opening
            // is the call that fails.
            if (listFails)
                simctl::FailNext("PtzGetPresetList", 1, SVC_ERR_TIMEOUT);
            box->showPopup();
            if (pick >= 0)
                box->setCurrentIndex(box->findData(pick));
            box->hidePopup();
        }
        QCOMPARE(box->currentText(), shown);
        std::list<CLinkPresetBean> back;
        tab.GetActions(back);
        QCOMPARE(int(back.size()), 1);
        QCOMPARE(back.front().chnId, dome);
        QCOMPARE(back.front().presetNo, saved);
    }

    // A channel the library cannot read: a row with its check box only, left
    // out on read-back but counted, ticked and deleted like any row.
    void unreadableChannel()
    {
        PopupLog log;
        Tab tab(LIVE);
        // Channel 40 of NVR Lobby is the one the library cannot read; its row has a check box but
        // no name item and no play time box.
        const long long gone = Chn("NVR Lobby", 40);
        const long long kept = Chn("NVR Lobby", 2);
        tab.Show({ gone, kept });
        QCOMPARE(tab.Table()->rowCount(), 2);
        QVERIFY(tab.RowCheck(0));
        QVERIFY(!tab.Table()->item(0, 1));
        QVERIFY(!tab.Table()->cellWidget(0, 2));
        QCOMPARE(tab.Read(), QList<long long>({ kept }));

        // Added while the library fails to read it.
        const QList<long long> treeChns = tab.TreeChannels(TREE_NODE_VIDEO);
        // The first tree channel is used unless it is already a row, in which case the second is,
        // so Add really adds a third row.
        QList<long long> tick { treeChns.first() == kept ? treeChns.at(1) : treeChns.first() };
        tab.Tree()->SetCheckedChns(tick, TREE_NODE_VIDEO, false);
        // The channel lookup made during Add fails once, so the new row gets a check box only and
        // stays out of Read like row 0.
        simctl::FailNext("GetChnInfo", 1, SVC_ERR_TIMEOUT);
        QTest::mouseClick(tab.AddButton(), Qt::LeftButton);
        QCOMPARE(tab.Table()->rowCount(), 3);
        QVERIFY(!tab.Table()->item(2, 1));
        QCOMPARE(tab.Read(), QList<long long>({ kept }));

        // Deleting the ticked unreadable row brings the count from 3 to 2; Read is unchanged
        // because that row was never read back.
        boxtest::ClickIndicator(tab.RowCheck(0));
        QTest::mouseClick(tab.DelButton(), Qt::LeftButton);
        QCOMPARE(tab.Table()->rowCount(), 2);
        QCOMPARE(tab.Read(), QList<long long>({ kept }));
    }

    void checkAllAndDelete_data()
    {
        // One character per row, '1' ticked; the non-empty cases all have four rows, which the
        // Delete step below assumes.
        QTest::addColumn<QString>("ticks"); // per row before the header click, "" = empty table
        QTest::addColumn<bool>("expectAll");

        QTest::newRow("empty table") << "" << false;
        QTest::newRow("none ticked") << "0000" << true;
        QTest::newRow("some ticked") << "0101" << true;
        QTest::newRow("all ticked") << "1111" << false;
    }
    void checkAllAndDelete()
    {
        QFETCH(QString, ticks);
        QFETCH(bool, expectAll);

        Tab tab(SWITCH);
        QList<long long> chns;
        for (int i = 0; i < ticks.size(); ++i)
            chns << Chn("NVR Parking", i + 1);
        tab.Show(chns);
        for (int i = 0; i < ticks.size(); ++i)
            tab.RowCheck(i)->setChecked(ticks.at(i) == QLatin1Char('1'));

        QHeaderView* header = tab.Table()->horizontalHeader();
        // The other columns' headers leave the ticks alone.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(header->sectionViewportPosition(1) + 5, 5));
        for (int i = 0; i < ticks.size(); ++i)
            QCOMPARE(tab.RowCheck(i)->isChecked(), ticks.at(i) == QLatin1Char('1'));

        // The check column's header ticks every row unless all are already ticked, in which case
        // it clears them; an empty table has nothing to change.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(header->sectionViewportPosition(0) + 5, 5));
        for (int i = 0; i < ticks.size(); ++i)
            QCOMPARE(tab.RowCheck(i)->isChecked(), expectAll);

        // Delete removes the ticked rows only.
        if (!ticks.isEmpty()) {
            // A fixed 1010 pattern, whatever the header left: Delete removes rows 0 and 2 and
            // keeps channels 2 and 4.
            tab.RowCheck(0)->setChecked(true);
            tab.RowCheck(1)->setChecked(false);
            tab.RowCheck(2)->setChecked(true);
            tab.RowCheck(3)->setChecked(false);
        }
        // On an empty table Delete changes nothing and Read stays empty.
        QTest::mouseClick(tab.DelButton(), Qt::LeftButton);
        QCOMPARE(tab.Read(), ticks.isEmpty() ? QList<long long>() : QList<long long>({ chns.at(1), chns.at(3) }));
    }
};

// The test class is declared in this .cpp, so its moc output is included right after it.
ORVANE_TEST(TstAlarmConfigLinkTabs);
#include "tst_alarmconfig_linktabs.moc"
