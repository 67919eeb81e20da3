// The alarm source list: names of sources, rows added and replaced with
// their keys, the filter bar, delete and check-all, the read-only use, and
// names kept until the site reports a rename.
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

#include "alarm_src_fixture.h"
#include "alarmplan/alarmconfig_srclist.h"
#include "alarmrecord/alarm_type_combo_box.h"
#include "common/txt_err_code.h"
#include "kit/table_view_ex.h"
#include "popup_log.h"
#include "records_alarm.h"
#include "test_registry.h"

namespace {

constexpr int kMotion = ALARM_TYPE_MOTION_START;
constexpr int kDevOffline = ALARM_TYPE_DEVICE_OFFLINE;
constexpr int kExternal = ALARM_TYPE_ALARM_INPUT_START;

QList<CAlarmSrcBean> Sources(std::initializer_list<CAlarmSrcBean> list)
{
    return QList<CAlarmSrcBean>(list);
}

} // namespace

class TstAlarmConfigSrcList : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<AlarmConfigSrcList> m_list;

    // Looks the table up by object name; if that name changes this returns null and every helper
    // built on it fails.
    TableViewEx* Table() { return m_list->findChild<TableViewEx*>(QStringLiteral("oAlarmSrcTable")); }
    AlarmSrcModel* Model() { return m_list->GetModel(); }
    // Reads the display text of one cell. Column 1 is the row number counted from 1, column 2 the
    // source name and column 3 the alarm type name, as the columns test checks.
    QString Cell(int row, int column) { return Model()->data(Model()->index(row, column)).toString(); }
    // Returns the sources in the model's current row order, so after a sort this order follows the
    // sort, not the order they were set in.
    QList<CAlarmSrcBean> Listed()
    {
        QList<CAlarmSrcBean> out;
        m_list->GetSrcList(out);
        return out;
    }
    // The filter hides rows in the view and keeps them in the model, so row indexes stay stable
    // and the hidden rows are still counted and listed.
    QList<int> VisibleRows()
    {
        QList<int> rows;
        for (int r = 0; r < Model()->rowCount(); ++r) {
            if (!Table()->isRowHidden(r))
                rows << r;
        }
        return rows;
    }
    // Ticks column 0 through the model's setData, as a click would, without needing the widget
    // shown.
    void Tick(int row) { Model()->setData(Model()->index(row, 0), Qt::Checked, Qt::CheckStateRole); }
    bool Ticked(int row) { return Model()->data(Model()->index(row, 0), Qt::CheckStateRole) == Qt::Checked; }
    // Drives the filter bar as an operator does: pick a type or group in the combo box, type the
    // keyword, press Search. The filter only applies when the button is clicked.
    void Search(qint64 typeOrGroup, const QString& keyword)
    {
        auto* box = m_list->findChild<AlarmTypeComboBox*>(QStringLiteral("oAlarmTypeCbx"));
        QVERIFY(box->SelectId(typeOrGroup));
        m_list->findChild<QLineEdit*>(QStringLiteral("oKeyEdit"))->setText(keyword);
        m_list->findChild<QPushButton*>(QStringLiteral("IconToolBtn_Search"))->click();
    }

    // Lobby cameras 1 to 3 (motion), the lobby recorder (offline), doorbell 1 (external).
    QList<CAlarmSrcBean> Mixed()
    {
        // Row positions matter to the tests below. Rows 0, 1 and 4 are the motion cameras of the
        // video group, row 2 is the only device alarm, and row 3 is the only door controller
        // source.
        return Sources({ { kMotion, 0, srctest::ChnId("NVR Lobby", CHANNEL_TYPE_VIDEO, 0) },
            { kMotion, 0, srctest::ChnId("NVR Lobby", CHANNEL_TYPE_VIDEO, 1) },
            { kDevOffline, 0, srctest::DevId("NVR Lobby") },
            { kExternal, 0, srctest::ChnId("Door Controller", CHANNEL_TYPE_RING, 0) },
            { kMotion, 0, srctest::ChnId("NVR Lobby", CHANNEL_TYPE_VIDEO, 2) } });
    }

private slots:
    // Services are started once for the whole case; every test after this needs a running service
    // manager.
    void initTestCase()
    {
        QCOMPARE(CServiceManager::GetInstance()->StartupService(), 0);
    }
    void init()
    {
        // Resets the simulated site so device and channel ids and names are the fixture's again,
        // even after a test renamed or removed a device.
        QVERIFY(srctest::FreshSite());
        m_list.reset(new AlarmConfigSrcList);
        // Checkable mode gives the list its check column and delete button;
        // readOnlyReportsItsFirstRow turns it off again.
        m_list->SetCheckable(true);
        // Gives the table room, so header positions and cell rectangles used in the mouse tests
        // fall inside the viewport.
        m_list->resize(482, 551);
    }
    void cleanup()
    {
        m_list.reset();
        // Faults from FailNext or FailAlways are cleared after each test so they cannot fail calls
        // in the next one.
        simctl::ClearFaults();
    }
    void cleanupTestCase() { CServiceManager::GetInstance()->SessionLogout(); }

    void sourceName_data()
    {
        QTest::addColumn<QByteArray>("device");
        QTest::addColumn<int>("kind"); // -1: the device itself
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("alarmType");
        QTest::addColumn<bool>("deviceOnly");
        QTest::newRow("device alarm") << QByteArray("NVR Lobby") << -1 << 0 << kDevOffline << true;
        // Channel position 4 of the lobby recorder; the expected name is "NVR Lobby:" followed by
        // that channel's name on the site.
        QTest::newRow("video channel") << QByteArray("NVR Lobby") << int(CHANNEL_TYPE_VIDEO) << 4 << kMotion << false;
        QTest::newRow("door, sub-type ignored") << QByteArray("Door Controller") << int(CHANNEL_TYPE_DOOR) << 1
                                               << int(ALARM_TYPE_DOOR_ACCESS) << false;
        QTest::newRow("ring of bell type 0") << QByteArray("Door Controller") << int(CHANNEL_TYPE_RING) << 0
                                             << kExternal << false;
        QTest::newRow("ring of bell type 1") << QByteArray("Door Controller") << int(CHANNEL_TYPE_RING) << 1
                                             << kExternal << false;
    }
    void sourceName()
    {
        QFETCH(QByteArray, device);
        QFETCH(int, kind);
        QFETCH(int, position);
        QFETCH(int, alarmType);
        QFETCH(bool, deviceOnly);
        // A negative kind asks for the device id, otherwise the id of the channel at that
        // position. The check after it catches a fixture lookup that found nothing.
        const long long id = kind < 0 ? srctest::DevId(device) : srctest::ChnId(device, kind, position);
        QVERIFY(id > 0);
        // Only the door access row carries a sub-type, and its expected name equals the plain
        // channel form, so the sub-type plays no part in the name.
        const CAlarmSrcBean src(alarmType, alarmType == ALARM_TYPE_DOOR_ACCESS ? 100401 : 0, id);
        const QString expected = deviceOnly ? QString::fromUtf8(device)
                                            : QString::fromUtf8(device) + QLatin1Char(':') + srctest::ChnName(id);
        QCOMPARE(GetAlarmSourceName(src), expected);
        if (!deviceOnly) {
            // The channel number lives above bit 32: cut to 32 bits it would name the device.
            QVERIFY(id > 0xFFFFFFFFLL);
            QVERIFY(!srctest::ChnName(id).isEmpty());
        }
    }

    void unknownSourcesHaveNoName()
    {
        const long long lobby = srctest::DevId("NVR Lobby");
        // Builds a channel id on the lobby recorder with a channel number the site does not have,
        // so no name can be found for it.
        QCOMPARE(GetAlarmSourceName(CAlarmSrcBean(kMotion, 0, CChannelBean::MakeId(lobby, 99))), QString());
        const long long ring = srctest::ChnId("Door Controller", CHANNEL_TYPE_RING, 0);
        QCOMPARE(simctl::RemoveDevice(srctest::DevId("Door Controller")), 0);
        QCOMPARE(GetAlarmSourceName(CAlarmSrcBean(kExternal, 0, ring)), QString());

        // The row of a removed source stays and is handed back.
        QList<CAlarmSrcBean> sources = Sources({ { kExternal, 0, ring } });
        // The removed door controller's source is still accepted: its name cell is empty, but the
        // row stays and GetSrcList returns it unchanged.
        m_list->SetSrcList(sources);
        QCOMPARE(Cell(0, 2), QString());
        QCOMPARE(Listed(), sources);
    }

    void failedChannelReadGivesEmptyName()
    {
        const long long chn = srctest::ChnId("NVR Lobby", CHANNEL_TYPE_VIDEO, 0);
        QList<CAlarmSrcBean> sources = Sources({ { kMotion, 0, chn } });
        // Fails only the next GetChnInfo call, so only the first name lookup fails.
        simctl::FailNext("GetChnInfo", 1, SVC_ERR_NOT_FOUND);
        m_list->SetSrcList(sources);
        QCOMPARE(Cell(0, 2), QString());
        // Not kept: the next paint asks again and gets the name.
        QCOMPARE(Cell(0, 2), QStringLiteral("NVR Lobby:") + srctest::ChnName(chn));
        QCOMPARE(Listed(), sources);
    }

    void namesKeptUntilRenamed()
    {
        const long long chn = srctest::ChnId("NVR Lobby", CHANNEL_TYPE_VIDEO, 0);
        const long long dev = srctest::DevId("NVR Lobby");
        QList<CAlarmSrcBean> sources = Sources({ { kMotion, 0, chn }, { kDevOffline, 0, dev } });
        m_list->SetSrcList(sources);
        const QString chnName = srctest::ChnName(chn);
        QCOMPARE(Cell(0, 2), QStringLiteral("NVR Lobby:") + chnName);
        QCOMPARE(Cell(1, 2), QStringLiteral("NVR Lobby"));

        // Known names cost no library call: a library that fails every read changes nothing.
        simctl::FailAlways("GetChnInfo", SVC_ERR_NOT_FOUND);
        // Device names are read through DevGetElement. Failing it as well shows that the device
        // row's name also comes from what the list already holds.
        simctl::FailAlways("DevGetElement", SVC_ERR_NOT_FOUND);
        QCOMPARE(Cell(0, 2), QStringLiteral("NVR Lobby:") + chnName);
        QCOMPARE(Cell(1, 2), QStringLiteral("NVR Lobby"));
        // Faults are cleared before the renames so the site can report them.
        simctl::ClearFaults();

        QSignalSpy repaint(Model(), &QAbstractItemModel::dataChanged);
        QCOMPARE(simctl::RenameChannel(chn, "Front Desk"), 0);
        // Site events reach the list only when delivered. Without this step the rename is not seen
        // and the old name stays.
        srctest::DeliverEvents();
        QVERIFY(!repaint.isEmpty());
        QCOMPARE(Cell(0, 2), QStringLiteral("NVR Lobby:Front Desk"));
        QCOMPARE(simctl::RenameDevice(dev, "Lobby Recorder"), 0);
        srctest::DeliverEvents();
        // Renaming the device changes the channel row too, because a channel's name starts with
        // its device's name.
        QCOMPARE(Cell(0, 2), QStringLiteral("Lobby Recorder:Front Desk"));
        QCOMPARE(Cell(1, 2), QStringLiteral("Lobby Recorder"));
    }

    void columns()
    {
        QList<CAlarmSrcBean> sources = Sources({ { ALARM_TYPE_DOOR_ACCESS, 100401,
            srctest::ChnId("Door Controller", CHANNEL_TYPE_DOOR, 0) } });
        m_list->SetSrcList(sources);
        // Column 0 only carries the check state, so its display text is empty.
        QCOMPARE(Cell(0, 0), QString());
        QCOMPARE(Cell(0, 1), QStringLiteral("1"));
        QCOMPARE(Cell(0, 3), QStringLiteral("Door Held Open"));
        QVERIFY(!Model()->data(Model()->index(0, 4)).isValid());
        // Column 4 and row 1 lie outside the one-row, four-column model, so data() returns an
        // invalid value.
        QVERIFY(!Model()->data(Model()->index(1, 1)).isValid());
    }

    void addSkipsListedSources()
    {
        const long long chn = srctest::ChnId("NVR Lobby", CHANNEL_TYPE_VIDEO, 0);
        const long long chn2 = srctest::ChnId("NVR Lobby", CHANNEL_TYPE_VIDEO, 1);
        // Duplicates inside one batch are dropped as well, not only those already listed.
        QList<CAlarmSrcBean> batch = Sources({ { kMotion, 0, chn }, { kMotion, 0, chn } });
        m_list->AddSrcList(batch);
        QCOMPARE(m_list->GetSrcCount(), 1);
        // The same channel under another type is another source.
        QList<CAlarmSrcBean> more = Sources({ { kMotion, 0, chn }, { kMotion + 2, 0, chn }, { kMotion, 0, chn2 } });
        m_list->AddSrcList(more);
        QCOMPARE(Listed(), Sources({ { kMotion, 0, chn }, { kMotion + 2, 0, chn }, { kMotion, 0, chn2 } }));
        QList<CAlarmSrcBean> none;
        // Adding an empty list changes nothing.
        m_list->AddSrcList(none);
        QCOMPARE(m_list->GetSrcCount(), 3);
    }

    void keysFollowRowsThroughSortAndDelete()
    {
        // Set numbers rows from 0, add continues from the highest key: the ticks
        // name rows by key, so a tick made before sorting deletes the same source.
        QList<CAlarmSrcBean> sources = Mixed();
        m_list->SetSrcList(sources);
        QList<CAlarmSrcBean> extra = Sources({ { kMotion, 0, srctest::ChnId("NVR Lobby", CHANNEL_TYPE_VIDEO, 5) } });
        m_list->AddSrcList(extra);
        // After SetSrcList the five rows have keys 0 to 4, and the added camera gets key 5.
        // Tick(2) marks the lobby recorder, and Tick(5) marks the added camera.
        Tick(2); // the recorder itself
        Tick(5); // the added camera
        // A descending sort by name moves both ticked rows away from positions 2 and 5. The check
        // that follows shows the order really changed.
        Model()->sort(2, Qt::DescendingOrder);
        QList<CAlarmSrcBean> sorted = Listed();
        QVERIFY(sorted != sources + extra);
        QCOMPARE(sorted.size(), 6);
        // Delete removes rows by their ticked keys, so the recorder and the added camera are gone
        // wherever the sort put them.
        m_list->findChild<QPushButton*>(QStringLiteral("IconToolBtn_Del"))->click();
        QList<CAlarmSrcBean> left = Listed();
        QCOMPARE(left.size(), 4);
        QVERIFY(!left.contains(sources.at(2)));
        QVERIFY(!left.contains(extra.at(0)));
        // Ticks are cleared after a delete, so a second press cannot reach keys that no longer
        // exist.
        QVERIFY(Model()->GetCheckedKeys().isEmpty());
        // Sorted by name, the list's order is the new order of the plan's sources.
        Model()->sort(2, Qt::AscendingOrder);
        left = Listed();
        QCOMPARE(left.first(), sources.at(3)); // "Door Controller:..." sorts first
    }

    void deleteWithoutTicks()
    {
        QList<CAlarmSrcBean> sources = Mixed();
        m_list->SetSrcList(sources);
        // Captures popups raised while it exists, so the refusal text and its type can be checked.
        PopupLog pop;
        m_list->findChild<QPushButton*>(QStringLiteral("IconToolBtn_Del"))->click();
        QCOMPARE(pop.Texts(), QStringList { QStringLiteral("Please select at least one item.") });
        QCOMPARE(pop.First()->nType, 0);
        QCOMPARE(Listed(), sources);
    }

    void filterBar_data()
    {
        QTest::addColumn<qint64>("typeOrGroup");
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<QList<int>>("visible");
        QTest::newRow("all") << qint64(AlarmTypeComboBox::kAllId) << QString() << QList<int> { 0, 1, 2, 3, 4 };
        QTest::newRow("video group") << qint64(ALARM_GROUP_VIDEO) << QString() << QList<int> { 0, 1, 4 };
        QTest::newRow("device offline type") << qint64(kDevOffline) << QString() << QList<int> { 2 };
        // Row 3 is the doorbell, whose type kExternal belongs to the alarm input group.
        QTest::newRow("alarm input group holds 601") << qint64(ALARM_GROUP_ALARM_INPUT) << QString()
                                                     << QList<int> { 3 };
        QTest::newRow("keyword, any case") << qint64(AlarmTypeComboBox::kAllId) << QStringLiteral("door")
                                           << QList<int> { 3 };
        // The keyword also matches the row number column. Row 4 shows the number 5, and no name
        // contains "5", so only row 4 stays.
        QTest::newRow("keyword matches row numbers") << qint64(AlarmTypeComboBox::kAllId) << QStringLiteral("5")
                                                     << QList<int> { 4 };
        // Both filters must match. No video group source has "door" in its name, so no row is
        // shown.
        QTest::newRow("type and keyword") << qint64(ALARM_GROUP_VIDEO) << QStringLiteral("door") << QList<int> {};
    }
    void filterBar()
    {
        QFETCH(qint64, typeOrGroup);
        QFETCH(QString, keyword);
        QFETCH(QList<int>, visible);
        QList<CAlarmSrcBean> sources = Mixed();
        m_list->SetSrcList(sources);
        // Ticked before the search, which clears the tick even though row 0 stays visible in most
        // cases.
        Tick(0);
        Search(typeOrGroup, keyword);
        QCOMPARE(VisibleRows(), visible);
        QVERIFY(Model()->GetCheckedKeys().isEmpty());
        // Hidden rows are still the plan's sources.
        QCOMPARE(m_list->GetSrcCount(), 5);
        QCOMPARE(Listed(), sources);
    }

    void groupTypesFailure()
    {
        QList<CAlarmSrcBean> sources = Mixed();
        m_list->SetSrcList(sources);
        Search(kDevOffline, QString());
        Tick(2);
        PopupLog pop;
        // Expanding a group into its types calls GetAlarmType. Failing that call once leaves the
        // earlier filter, showing only row 2, and its tick in place, and shows the error text.
        simctl::FailNext("GetAlarmType", 1, SVC_ERR_NOT_FOUND);
        Search(ALARM_GROUP_VIDEO, QString());
        QCOMPARE(pop.Texts(), QStringList { TxtErrCode::GetInstance()->GetErrText(SVC_ERR_NOT_FOUND) });
        QCOMPARE(VisibleRows(), QList<int> { 2 });
        QVERIFY(Ticked(2));
    }

    void deleteKeepsTheFilter()
    {
        QList<CAlarmSrcBean> sources = Mixed();
        m_list->SetSrcList(sources);
        // Only the video group rows 0, 1 and 4 are shown.
        Search(ALARM_GROUP_VIDEO, QString());
        Tick(1);
        m_list->findChild<QPushButton*>(QStringLiteral("IconToolBtn_Del"))->click();
        QCOMPARE(m_list->GetSrcCount(), 4);
        // After row 1 is deleted, the old row 4 becomes row 3. The filter is applied again, so
        // rows 0 and 3 are shown.
        QCOMPARE(VisibleRows(), (QList<int> { 0, 3 }));
    }

    void checkAllTicksVisibleRows()
    {
        QList<CAlarmSrcBean> sources = Mixed();
        m_list->SetSrcList(sources);
        m_list->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_list.get()));
        Search(ALARM_GROUP_VIDEO, QString());
        QHeaderView* header = Table()->horizontalHeader();
        // Aims 5 pixels into section 0 at half the header's height, which hits the check area of
        // the check column header.
        const QPoint checkHeader(header->sectionViewportPosition(0) + 5, header->height() / 2);
        QTest::mousePress(header->viewport(), Qt::LeftButton, Qt::NoModifier, checkHeader);
        QTest::mouseRelease(header->viewport(), Qt::LeftButton, Qt::NoModifier, checkHeader);
        QList<int> ticked;
        // Reads every row, hidden ones included, to show that only the rows left visible by the
        // filter were ticked.
        for (int r = 0; r < 5; ++r) {
            if (Ticked(r))
                ticked << r;
        }
        QCOMPARE(ticked, (QList<int> { 0, 1, 4 }));
        // The filter still holds after the marks changed.
        QCOMPARE(VisibleRows(), (QList<int> { 0, 1, 4 }));

        // All rows ticked: the header clears them.
        Search(AlarmTypeComboBox::kAllId, QString());
        for (int r = 0; r < 5; ++r)
            Tick(r);
        // CheckAll on the model is the same action as the header click. With every row already
        // ticked, it clears them all.
        Model()->CheckAll();
        QVERIFY(Model()->GetCheckedKeys().isEmpty());
    }

    void readOnlyReportsItsFirstRow()
    {
        // Read-only mode hides the check column and the delete button, and reports the chosen
        // source instead.
        m_list->SetCheckable(false);
        QList<CAlarmSrcBean> clicked; // a reference argument: QSignalSpy cannot keep it
        connect(m_list.get(), &AlarmConfigSrcList::click_alarm_src, this,
            [&clicked](CAlarmSrcBean& src) { clicked << src; });
        QList<CAlarmSrcBean> none;
        m_list->SetSrcList(none);
        // An empty list selects nothing, so nothing is reported.
        QCOMPARE(clicked.count(), 0);

        QList<CAlarmSrcBean> sources = Mixed();
        m_list->SetSrcList(sources);
        // Setting a non-empty list reports its first source once, without any click.
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(clicked.at(0), sources.first());
        QVERIFY(Table()->isColumnHidden(0));
        QVERIFY(m_list->findChild<QPushButton*>(QStringLiteral("IconToolBtn_Del"))->isHidden());

        m_list->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_list.get()));
        // Clicking the name cell of row 3 reports the doorbell source.
        const QRect cell = Table()->visualRect(Model()->index(3, 2));
        QTest::mouseClick(Table()->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
        QCOMPARE(clicked.count(), 2);
        QCOMPARE(clicked.at(1), sources.at(3));
    }
};

ORVANE_TEST(TstAlarmConfigSrcList);
#include "tst_alarmconfig_srclist.moc"
