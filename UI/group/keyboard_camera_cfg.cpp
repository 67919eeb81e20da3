/*
 * Gives KeyboardCfgPage its camera entries. The page's generic add, edit and delete flows call
 * back here to load m_entries from NetKBGetCamera, remove by keyboard number, open the device
 * picker and run the edit dialog.
 */
#include "group/keyboard_camera_cfg.h"

#include "group/camera_info_model_ex.h"
#include "group/group_widgets.h"
#include "group/keyboard_cam_modify_dlg.h"
#include "group/keyboard_device_dlg.h"
#include "kit/table_view_ex.h"
#include "service_manager.h"

namespace {
const KeyboardCfgPage::Names kNames { "KeyboardCameraCfg", "oAddCameraInfo", "oModifyCameraInfo", "oDelCameraInfo",
    "cameraTitle", "oCameraInfoSearch", "cameraTableView" };
}

KeyboardCameraCfg::KeyboardCameraCfg(QWidget* parent)
    : KeyboardCfgPage(kNames, tr("Camera Relation"), parent)
{
    // Created before Start, which sorts the model, sets it on the table and loads entries. The
    // model reads m_entries through a pointer.
    m_pCameraModel = new CameraInfoModelEx(GetTable(), &m_entries, this);
    // Widths for the first four columns, each widened to its header text by SetColumnWidths.
    Start(m_pCameraModel, { 25, 100, 200, 150 });
}

bool KeyboardCameraCfg::ReactsTo(long long kind) const
{
    return kind == NETKB_UPDATE_CAMERAS;
}

void KeyboardCameraCfg::LoadEntries()
{
    std::list<CNetKBCameraInfo> entries;
    // On failure m_entries keeps its old contents, and the model is still refreshed.
    if (const int rc = CServiceManager::GetInstance()->NetKBGetCamera(entries))
        GroupWidgets::FailCode(rc);
    else
        m_entries = QList<CNetKBCameraInfo>(entries.begin(), entries.end());
    Model()->Refresh();
}

int KeyboardCameraCfg::RemoveInService(int number)
{
    return CServiceManager::GetInstance()->NetKBRemoveCamera(number);
}

void KeyboardCameraCfg::AddEntries()
{
    Keyboard_Device_Dlg dialog(this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // A failed reload is reported and the rows shown stay.
    LoadEntries();
}

void KeyboardCameraCfg::modifyCameraIno(const CNetKBCameraInfo& entry)
{
    // Holds the entry the dialog emitted until exec returns inside EditEntry.
    m_pending = entry;
}

void KeyboardCameraCfg::EditEntry(int number, const QList<int>& taken)
{
    CNetKBCameraInfo edited;
    // If several entries share the number the last one wins; if none matches, edited stays
    // default-built.
    for (const CNetKBCameraInfo& e : m_entries) {
        if (e.number == number)
            edited = e;
    }
    KeyboardCamModifyDlg dialog(this);
    connect(&dialog, &KeyboardCamModifyDlg::sendCurrentCamInfo, this, &KeyboardCameraCfg::modifyCameraIno);
    dialog.SetInfo(edited, taken);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The list may have been reloaded meanwhile: the edit goes to the camera it
    // was opened for, or nowhere.
    bool present = false;
    // Matched by camera id rather than number, since the number itself may have been edited.
    for (const CNetKBCameraInfo& e : m_entries)
        present = present || e.cameraId == m_pending.cameraId;
    if (!present) {
        ORVANE_LOG(3, "keyboard entry of camera %lld vanished during the edit", m_pending.cameraId);
        return;
    }
    // A refusal is reported, but the list still reloads below so the table shows the service's
    // state.
    if (const int rc = CServiceManager::GetInstance()->NetKBModifyCamera(m_pending))
        GroupWidgets::FailCode(rc);
    ClearEntries();
    LoadEntries();
}

#include "moc_keyboard_camera_cfg.cpp"
