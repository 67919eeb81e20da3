/*
 * Holds one patrol-route row's widgets, created without parents so the table can take them over.
 * Each time the row's preset box opens, it is refilled from the camera of m_lChnId, so m_lChnId
 * must be set before the box is used. A refill clears the box, lists each preset as number[name]
 * with the number as its data, and leaves nothing selected.
 */
#include "live/table_row_data.h"

#include <QCheckBox>
#include <QListView>

#include "common/txt_err_code.h"
#include "kit/custom_edit.h"
#include "kit/pop_info.h"
#include "live/preset_cmb_in_tab_wgt.h"
#include "service_manager.h"

TableRowData::TableRowData()
    : m_pCheck(new QCheckBox)
    , m_pPreset(new PresetCmbInTabWgt)
    , m_pPause(new CustomEdit)
    , m_pOperation(new QWidget)
{
    m_pPreset->setView(new QListView(m_pPreset));
    connect(m_pPreset, &PresetCmbInTabWgt::showPresetList, this, &TableRowData::getPresetList);
    m_pPause->SetRange(kMaxPause, kMinPause);
    m_pPause->setText(QStringLiteral("10"));
}

void TableRowData::SetPresetList(const std::list<CResourceBean>& presets)
{
    // Appends to the box without clearing it; getPresetList clears first.
    for (const CResourceBean& p : presets)
        m_pPreset->addItem(
            QStringLiteral("%1[%2]").arg(p.number).arg(QString::fromStdString(p.name)), static_cast<int>(p.number));
    m_pPreset->setCurrentIndex(-1);
}

void TableRowData::getPresetList()
{
    m_pPreset->clear();
    std::list<CResourceBean> presets;
    const int rc = CServiceManager::GetInstance()->PtzGetPresetList(m_lChnId, presets);
    if (rc != SVC_OK)
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_FAILURE, TxtErrCode::GetInstance()->GetErrText(rc)));
    SetPresetList(presets);
}

#include "moc_table_row_data.cpp"
