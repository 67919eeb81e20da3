/*
 * Hosts one wall's canvas and the scene commands for it. The capability read in SetWallInfo is
 * kept and, when it failed, read again before a scene is added. Each scene command reads what it
 * needs from the service, shows a dialog, writes the result and shows any service code as an
 * error. Names go to the service as UTF-8 bytes and come back through FromUtf8.
 */
#include "wall/wall_video_wall.h"

#include <QVBoxLayout>

#include <algorithm>
#include <list>

#include "kit/my_messag_box.h"
#include "service_manager.h"
#include "views/view_save_dlg.h"
#include "wall/wall_def_util.h"
#include "wall/wall_scene.h"
#include "wall/wall_scene_edit.h"

namespace {

CServiceManager* Svc()
{
    return CServiceManager::GetInstance();
}

std::string Utf8(const QString& text)
{
    return text.toUtf8().toStdString();
}

QString FromUtf8(const std::string& text)
{
    return QString::fromUtf8(text.c_str(), static_cast<int>(text.size()));
}

} // namespace

// The scene mode is set before SetWallInfo so the first drawing of the current scene already uses
// it.
WallVideoWall::WallVideoWall(int sceneMode, const CVideoWallInfo& wall, bool loadCurrentScene, QWidget* parent)
    : QWidget(parent)
    , m_wall(wall)
    , m_pScene(new WallScene(loadCurrentScene, this))
{
    m_pScene->m_nSceneMode = sceneMode;
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pScene);
    SetWallInfo(wall);
}

// The canvas gets the wall and the last limits read, then redraws its current scene.
void WallVideoWall::SetWallInfo(const CVideoWallInfo& wall)
{
    CADUCapability cap;
    // A failed read keeps the limits read before; AddScene asks again when none were.
    if (Svc()->VideoWallGetCap(wall, cap) == SVC_OK) {
        m_cap = cap;
        m_bCapRead = true;
    }
    m_wall = wall;
    m_pScene->SetWallInfo(m_wall, m_cap);
    m_pScene->RefreshCurScene();
}

void WallVideoWall::RefreshPanes()
{
    m_pScene->RefreshPanes();
}

bool WallVideoWall::EnsureCapability()
{
    if (m_bCapRead)
        return true;
    CADUCapability cap;
    const int rc = Svc()->VideoWallGetCap(m_wall, cap);
    if (rc != SVC_OK) {
        walldef::PopError(rc);
        return false;
    }
    m_cap = cap;
    m_bCapRead = true;
    return true;
}

// A plain save writes into the current scene. A save-as name that matches an existing scene byte
// for byte asks to overwrite it; for example, saving as "B" while "B" exists with id 7 writes into
// scene 7. A new name first adds a scene and then saves into it.
void WallVideoWall::SaveScene()
{
    ViewSaveDlg dialog(this);
    dialog.setWindowTitle(tr("Save Scene"));
    CVideoWallSceneInfo current;
    int rc = Svc()->VideoWallGetCurSceneInfo(m_wall.id, current);
    if (rc != SVC_OK) {
        walldef::PopError(rc);
        return;
    }
    dialog.SetCurView(current.id, FromUtf8(current.name));
    if (dialog.exec() != QDialog::Accepted)
        return;

    QString name;
    COMMON_ID target = current.id;
    if (dialog.GetSaveAsName(name)) {
        std::list<CVideoWallSceneInfo> scenes;
        rc = Svc()->VideoWallGetSceneList(m_wall.id, scenes);
        if (rc != SVC_OK) {
            // Without the list a scene of that name could not be asked about.
            walldef::PopError(rc);
            return;
        }
        const std::string bytes = Utf8(name);
        const auto same = std::find_if(
            scenes.begin(), scenes.end(), [&](const CVideoWallSceneInfo& s) { return s.name == bytes; });
        if (same != scenes.end()) {
            // Any answer other than 1 leaves the scenes as they are.
            if (MyMessagBox::ShowMsg(1, tr("This scene name is already in use. Overwrite the scene?")) != 1)
                return;
            target = same->id;
        } else {
            CVideoWallSceneInfo added;
            added.wallId = m_wall.id;
            added.name = bytes;
            rc = Svc()->VideoWallAddScene(m_wall.id, added);
            if (rc != SVC_OK) {
                walldef::PopError(rc);
                return;
            }
            target = added.id;
        }
    }
    rc = Svc()->VideoWallSaveScene(m_wall.id, target);
    if (rc != SVC_OK)
        walldef::PopError(rc);
}

// sceneCount is the number of scenes the wall has now; with maxScenes 8 and 8 scenes a new one is
// refused before the name dialog opens.
void WallVideoWall::AddScene(int sceneCount)
{
    if (!EnsureCapability())
        return;
    if (sceneCount >= m_cap.maxScenes) {
        walldef::PopNotice(tr("No more scenes allowed."));
        return;
    }
    WallSceneEdit dialog(this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    CVideoWallSceneInfo info;
    info.wallId = m_wall.id;
    info.name = Utf8(dialog.GetName());
    // The dialog is already closed; a refused add shows only the error.
    const int rc = Svc()->VideoWallAddScene(m_wall.id, info);
    if (rc != SVC_OK)
        walldef::PopError(rc);
}

void WallVideoWall::EditScene(COMMON_ID sceneId)
{
    CVideoWallSceneInfo info;
    int rc = Svc()->VideoWallGetSceneInfo(m_wall.id, sceneId, info);
    if (rc != SVC_OK) {
        // Renaming a record that was not read would rename by its empty id.
        walldef::PopError(rc);
        return;
    }
    WallSceneEdit dialog(this);
    dialog.SetName(FromUtf8(info.name));
    if (dialog.exec() != QDialog::Accepted)
        return;
    info.name = Utf8(dialog.GetName());
    rc = Svc()->VideoWallEditSceneName(m_wall.id, info);
    if (rc != SVC_OK)
        walldef::PopError(rc);
}

void WallVideoWall::DelScene(COMMON_ID sceneId)
{
    // One entry for the scene, with result 0 until the service fills it in.
    std::list<CBatchTaskResult> batch { CBatchTaskResult(sceneId, 0) };
    int rc = Svc()->VideoWallDelScene(m_wall.id, batch);
    // A refused entry is a failed delete too.
    if (rc == SVC_OK && !batch.empty())
        rc = batch.front().result;
    if (rc != SVC_OK)
        walldef::PopError(rc);
}

#include "moc_wall_video_wall.cpp"
