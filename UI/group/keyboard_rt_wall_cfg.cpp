/*
 * Backs the wall half of the keyboard tab with a list of wall entries that the model reads through
 * a pointer. LoadEntries replaces the list from the service, keeps the old rows when the call
 * fails, and refreshes the model. Add and Edit open dialogs and reload afterwards. An edit reaches
 * m_pending through the edit dialog's signal before exec returns. It is sent to the service only
 * if its wall is still in the list.
 */
#include "group/keyboard_rt_wall_cfg.h"

#include "group/group_widgets.h"
#include "group/keyboard_rt_wall_dlg.h"
#include "group/keyboard_rt_wall_mod_dlg.h"
#include "group/rt_wall_info_model_ex.h"
#include "kit/table_view_ex.h"
#include "service_manager.h"

namespace {
// Object names for the base page, in the order page, add, edit, delete, title, search, table.
const KeyboardCfgPage::Names kNames { "KeyboardRTWallCfg", "btn_AddRTWallInfo", "btn_ModifyRTWallInfo",
    "btn_DelRTWallInfo", "RTWallTitle", "frame_RTWallInfoSearch", "RTWallTableView" };
}

KeyboardRTWallCfg::KeyboardRTWallCfg(QWidget* parent)
    : KeyboardCfgPage(kNames, tr("QV Video Wall Relation"), parent)
{
    m_pWallModel = new RTWallInfoModelEx(GetTable(), &m_entries, this);
    // One width for each of the model's three columns: check, number and wall.
    Start(m_pWallModel, { 25, 100, 200 });
}

bool KeyboardRTWallCfg::ReactsTo(long long kind) const
{
    // Either of the two wall update kinds reloads this page.
    return kind == NETKB_UPDATE_WALLS || kind == NETKB_UPDATE_WALLS_ALT;
}

void KeyboardRTWallCfg::LoadEntries()
{
    std::list<CNetKBRTWallInfo> entries;
    if (const int rc = CServiceManager::GetInstance()->NetKBGetRTWall(entries))
        GroupWidgets::FailCode(rc);
    else
        m_entries = QList<CNetKBRTWallInfo>(entries.begin(), entries.end());
    Model()->Refresh();
}

int KeyboardRTWallCfg::RemoveInService(int number)
{
    return CServiceManager::GetInstance()->NetKBRemoveRTWall(number);
}

void KeyboardRTWallCfg::AddEntries()
{
    Keyboard_RTWall_Dlg dialog(this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // A failed reload is reported and the rows shown stay.
    LoadEntries();
}

void KeyboardRTWallCfg::modifyRTWallIno(const CNetKBRTWallInfo& entry)
{
    m_pending = entry;
}

void KeyboardRTWallCfg::EditEntry(int number, const QList<int>& taken)
{
    CNetKBRTWallInfo edited;
    // With no match, edited stays default-constructed. If numbers repeat, the last match wins.
    for (const CNetKBRTWallInfo& e : m_entries) {
        if (e.number == number)
            edited = e;
    }
    KeyboardRTWallModDlg dialog(this);
    // The dialog emits before it accepts, so m_pending already holds the edit when exec returns
    // Accepted.
    connect(&dialog, &KeyboardRTWallModDlg::sendCurrentWallInfo, this, &KeyboardRTWallCfg::modifyRTWallIno);
    dialog.SetInfo(edited, taken);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The list may have been reloaded meanwhile: the edit goes to the wall it
    // was opened for, or nowhere.
    bool present = false;
    for (const CNetKBRTWallInfo& e : m_entries)
        present = present || e.wallId == m_pending.wallId;
    if (!present) {
        ORVANE_LOG(3, "keyboard entry of wall %lld vanished during the edit", m_pending.wallId);
        return;
    }
    if (const int rc = CServiceManager::GetInstance()->NetKBModifyRTWall(m_pending))
        GroupWidgets::FailCode(rc);
    // The list is reloaded even after a failed modify, so the table shows what the service holds.
    ClearEntries();
    LoadEntries();
}

#include "moc_keyboard_rt_wall_cfg.cpp"
