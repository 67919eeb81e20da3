#include <QtTest>

#include "kit/preset_combo_box.h"
#include "records_device.h"
#include "test_registry.h"

class TestPresetComboBox : public QObject {
    Q_OBJECT
private slots:
    void listsPresets();
    void keepsChoiceAcrossOpenings();
    void channelWithoutPresets();
};

namespace {

QStringList Texts(const QComboBox& combo)
{
    QStringList out;
    for (int i = 0; i < combo.count(); ++i)
        out << combo.itemText(i);
    return out;
}

QList<qlonglong> Data(const QComboBox& combo)
{
    QList<qlonglong> out;
    for (int i = 0; i < combo.count(); ++i)
        out << combo.itemData(i).toLongLong();
    return out;
}

const CHN_ID kPtzChannel = CChannelBean::MakeId(7, 1);

} // namespace

void TestPresetComboBox::listsPresets()
{
    PresetComboBox combo(kPtzChannel);
    QCOMPARE(combo.count(), 0);
    combo.showPopup();
    QCOMPARE(Texts(combo), (QStringList{ " ", "1[Gate]", "3[Door]" }));
    QCOMPARE(Data(combo), (QList<qlonglong>{ 0, 1, 3 }));
    combo.hidePopup();

    // Read again at every opening: no duplicates.
    combo.showPopup();
    QCOMPARE(combo.count(), 3);
    combo.hidePopup();
}

void TestPresetComboBox::keepsChoiceAcrossOpenings()
{
    PresetComboBox combo(kPtzChannel);
    // A form shows the stored preset before the list was ever opened.
    combo.addItem(QStringLiteral("3[Door]"), 3);
    combo.showPopup();
    combo.hidePopup();
    QCOMPARE(combo.currentText(), QStringLiteral("3[Door]"));
    QCOMPARE(combo.currentData().toInt(), 3);
}

void TestPresetComboBox::channelWithoutPresets()
{
    PresetComboBox combo(CChannelBean::MakeId(7, 2));
    combo.showPopup();
    QCOMPARE(Texts(combo), QStringList{ " " });
    QCOMPARE(combo.itemData(0).toInt(), 0);
    combo.hidePopup();
}

ORVANE_TEST(TestPresetComboBox);
#include "tst_preset_combo_box.moc"
