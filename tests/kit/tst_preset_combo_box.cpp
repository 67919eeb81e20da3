/*
 * Checks that a preset combo box for a channel starts with no items and fills itself from the
 * service each time its popup opens: a single-space blank item with data 0 first, then one
 * "number[name]" item per preset. initTestCase starts the service once. Before every test, init
 * resets the simulated site, logs in, and adds a device with two video channels, giving only the
 * first channel flags and two presets (1 Gate and 3 Door). Each test builds its own box on one of
 * those channels. cleanup clears injected faults so one test's failure injection does not reach
 * the next.
 */
#include <QtTest>

#include "kit/preset_combo_box.h"
#include "service_manager.h"
#include "sim_control.h"
#include "test_registry.h"

namespace {

// Collects each item's display text in order, so a whole list is compared in one QCOMPARE.
QStringList Texts(const QComboBox& combo)
{
    QStringList out;
    for (int i = 0; i < combo.count(); ++i)
        out << combo.itemText(i);
    return out;
}

// Item data as integers in order; the blank item is expected to carry 0 and each preset its
// number.
QList<qlonglong> Data(const QComboBox& combo)
{
    QList<qlonglong> out;
    for (int i = 0; i < combo.count(); ++i)
        out << combo.itemData(i).toLongLong();
    return out;
}

// The id and number are both set to the given value, so the item data checked later equals the
// number shown before the brackets.
CResourceBean Preset(long long number, const std::string& name)
{
    CResourceBean preset;
    preset.id = number;
    preset.number = number;
    preset.name = name;
    return preset;
}

// Opening the popup is the user action that makes the box reload its presets; closing it again
// selects nothing.
void Open(PresetComboBox& combo)
{
    combo.showPopup();
    combo.hidePopup();
}

} // namespace

class TestPresetComboBox : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup() { simctl::ClearFaults(); }

    void listsPresets();
    void readAgainAtEveryOpening();
    void keepsChoiceAcrossOpenings();
    void channelWithoutPresets();
    void failedQueryShowsBlankOnly();

private:
    // Ids returned by the simulator in init, renewed before every test because init resets the
    // site first.
    long long m_devId = 0;
    long long m_ptz = 0;
    long long m_fixed = 0;
};

// Runs once before any init; a nonzero return from StartupService fails the whole case.
void TestPresetComboBox::initTestCase()
{
    simctl::SetActivity(false);
    QCOMPARE(CServiceManager::GetInstance()->StartupService(), 0);
}

void TestPresetComboBox::init()
{
    // A camera with a PTZ channel (presets 1 Gate and 3 Door) and a fixed one.
    QCOMPARE(simctl::ResetSite(), 0);
    QCOMPARE(CServiceManager::GetInstance()->SessionLogin("admin", "Orvane#2026", 0), 0);
    std::list<COrgBean> orgs;
    QCOMPARE(CServiceManager::GetInstance()->OrgGetOrgList(0, orgs), 0);
    // The device goes under the first organisation returned, so an empty list stops the test
    // before AddDevice.
    QVERIFY(!orgs.empty());
    CDeviceBean dev;
    dev.orgId = orgs.front().id;
    dev.name = "Preset test camera";
    dev.ip = "10.1.2.3";
    m_devId = simctl::AddDevice(dev);
    QVERIFY(m_devId > 0);
    m_ptz = simctl::AddChannel(m_devId, CHANNEL_TYPE_VIDEO, "Dome");
    m_fixed = simctl::AddChannel(m_devId, CHANNEL_TYPE_VIDEO, "Fixed");
    QVERIFY(m_ptz > 0 && m_fixed > 0);
    QCOMPARE(simctl::SetChannelFlags(m_ptz, 1, 0), 0);
    QCOMPARE(simctl::SetPresets(m_ptz, { Preset(1, "Gate"), Preset(3, "Door") }), 0);
}

void TestPresetComboBox::listsPresets()
{
    PresetComboBox combo(m_ptz);
    QCOMPARE(combo.ChannelId(), m_ptz);
    // Before the first opening the box holds nothing, not even the blank item, because loading
    // waits for the popup.
    QCOMPARE(combo.count(), 0);
    Open(combo);
    QCOMPARE(Texts(combo), (QStringList{ " ", "1[Gate]", "3[Door]" }));
    QCOMPARE(Data(combo), (QList<qlonglong>{ 0, 1, 3 }));
}

void TestPresetComboBox::readAgainAtEveryOpening()
{
    PresetComboBox combo(m_ptz);
    Open(combo);
    // A second opening replaces the list instead of appending to it, so there are three items, not
    // five.
    Open(combo);
    QCOMPARE(combo.count(), 3);

    // Presets 1 and 3 vanish and a non-ASCII name and a number above 99 appear; the next opening
    // must show exactly the new list, not a merge.
    QCOMPARE(simctl::SetPresets(m_ptz, { Preset(2, "入口"), Preset(200, "Roof") }), 0);
    Open(combo);
    QCOMPARE(Texts(combo), (QStringList{ " ", "2[入口]", "200[Roof]" }));
    QCOMPARE(Data(combo), (QList<qlonglong>{ 0, 2, 200 }));
}

void TestPresetComboBox::keepsChoiceAcrossOpenings()
{
    PresetComboBox combo(m_ptz);
    // A form shows the stored preset before the list was ever opened.
    combo.addItem(QStringLiteral("3[Door]"), 3);
    Open(combo);
    QCOMPARE(combo.currentText(), QStringLiteral("3[Door]"));
    QCOMPARE(combo.currentData().toInt(), 3);

    // A preset removed elsewhere falls back to the blank item.
    QCOMPARE(simctl::SetPresets(m_ptz, { Preset(1, "Gate") }), 0);
    Open(combo);
    QCOMPARE(combo.currentIndex(), 0);
    QCOMPARE(combo.currentData().toInt(), 0);
}

void TestPresetComboBox::channelWithoutPresets()
{
    // No presets were ever set on this channel, so only the blank item is listed.
    PresetComboBox combo(m_fixed);
    Open(combo);
    QCOMPARE(Texts(combo), QStringList{ " " });
    QCOMPARE(combo.itemData(0).toInt(), 0);
}

void TestPresetComboBox::failedQueryShowsBlankOnly()
{
    PresetComboBox combo(m_ptz);
    Open(combo);
    // The first opening loads three items. The injected failure hits the next query, and the box
    // drops the earlier list instead of keeping it, leaving only the blank item.
    simctl::FailNext("PtzGetPresetList", 1, 8);
    Open(combo);
    QCOMPARE(Texts(combo), QStringList{ " " });
}

ORVANE_TEST(TestPresetComboBox);
#include "tst_preset_combo_box.moc"
