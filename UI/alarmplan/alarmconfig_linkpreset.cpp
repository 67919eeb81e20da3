/*
 * Goto-preset tab: each row holds a channel and a LinkPresetBox in column 2. The box starts with
 * only the stored preset and lists the camera's presets when opened. SetActions and GetActions
 * convert between rows and preset actions, with 0 meaning no preset. QueryOtherCount asks, through
 * link_preset_changed, how many preset actions the other sources hold.
 */
#include "alarmplan/alarmconfig_linkpreset.h"

#include <QTableWidget>

#include "kit/preset_combo_box.h"
#include "ui_alarmconfig_linkpreset.h"

namespace {

// The preset box of a row. Opening it lists the camera's presets afresh; a
// stored preset the list no longer holds (or cannot be read) stays chosen
// until the operator picks another, rather than turning into "no preset".
class LinkPresetBox : public PresetComboBox {
public:
    LinkPresetBox(CHN_ID chnId, int presetNo)
        : PresetComboBox(chnId)
    {
        // Preset 0 appears as a blank item whose data is 0.
        if (presetNo == 0)
            addItem(QStringLiteral(" "), QVariant::fromValue<qlonglong>(0));
        else
            addItem(QString::number(presetNo), QVariant::fromValue<qlonglong>(presetNo));
        setCurrentIndex(0);
    }

    void showPopup() override
    {
        // Remembered before the base class refills the list on opening.
        const QVariant chosen = currentData();
        const QString chosenText = currentText();
        PresetComboBox::showPopup();
        // Example: stored preset 7 is no longer among the camera's presets, so it is inserted
        // again at position 1 and stays chosen. A chosen 0 is never re-inserted.
        if (chosen.toLongLong() != 0 && findData(chosen) < 0) {
            insertItem(1, chosenText, chosen);
            setCurrentIndex(1);
        }
    }
};

} // namespace

AlarmConfigLinkPreset::AlarmConfigLinkPreset(QWidget* parent)
    : AlarmLinkChnTab(parent)
    , ui(new Ui::AlarmConfigLinkPreset)
{
    ui->setupUi(this);
    InitTab(ui->oTree, ui->oTable, ui->btnAdd, ui->btnDel,
        { QStringLiteral("\u221A"), tr("Channel"), tr("Preset") }, { 30, 95 }, true);
}

AlarmConfigLinkPreset::~AlarmConfigLinkPreset()
{
    delete ui;
}

void AlarmConfigLinkPreset::AddRow(int row, CHN_ID chnId, int presetNo)
{
    if (AddBaseRow(row, chnId))
        m_pTable->setCellWidget(row, 2, new LinkPresetBox(chnId, presetNo));
}

void AlarmConfigLinkPreset::SetActions(const std::list<CLinkPresetBean>& actions)
{
    ClearRows();
    int row = 0;
    for (const CLinkPresetBean& action : actions) {
        m_pTable->setRowCount(row + 1);
        AddRow(row++, action.chnId, action.presetNo);
    }
}

void AlarmConfigLinkPreset::GetActions(std::list<CLinkPresetBean>& actions) const
{
    actions.clear();
    for (int row = 0; row < m_pTable->rowCount(); ++row) {
        CLinkPresetBean action;
        if (!RowChannel(row, action.chnId))
            continue;
        const auto* box = qobject_cast<const QComboBox*>(m_pTable->cellWidget(row, 2));
        // A missing box or empty selection saves 0, the no-preset value.
        action.presetNo = box && box->currentIndex() >= 0 ? box->currentData().toInt() : 0;
        actions.push_back(action);
    }
}

qint32 AlarmConfigLinkPreset::QueryOtherCount()
{
    qint32 other = 0;
    emit link_preset_changed(other);
    return other;
}

#include "moc_alarmconfig_linkpreset.cpp"
