#pragma once
// "Alarm to Video Wall Task Info": one alarm-to-wall task composed on a
// local copy of a wall. The canvas works in local mode, so nothing reaches
// the wall; OK stores the canvas's scene as the task.

#include <QDialog>
#include <QList>

#include "records_wall.h"
#include "svc_types.h"

class WallCtrlPanel;
class WallScene;
class WallTaskChnPanel;
class QComboBox;
namespace Ui {
class AlarmConfigWallDlg;
}

class AlarmConfigWallDlg : public QDialog {
    Q_OBJECT

public:
    // taskId -1 opens a new task, on wallId when it is not -1; any other id
    // loads that stored task.
    AlarmConfigWallDlg(qint64 taskId, qint64 wallId, QWidget* parent = nullptr);
    ~AlarmConfigWallDlg() override;

    // A stored task that could not be read has been reported; the dialog
    // then closes at once and never writes over it.
    int exec() override;
    bool IsLoaded() const { return m_bLoaded; }
    bool IsAdd() const { return m_bAdd; }
    qint64 GetTaskId() const { return m_lTaskId; }

    WallScene* GetWallScene() const { return m_pScene; }
    WallCtrlPanel* GetCtrlPanel() const;
    WallTaskChnPanel* GetChnPanel() const;
    QComboBox* GetWallBox() const;

    // A wall's current scene as a task's starting point: no LED areas; on a
    // wall whose windows are layered freely no windows, otherwise each
    // window reduced to one empty pane.
    static void PrepareWallScene(CVideoWallScene& scene, const CADUCapability& cap);
    // The canvas's scene with the spliced windows in place of its own: one
    // empty pane each, new provisional ids in the splice dialog's order.
    static void ApplySplice(CVideoWallScene& scene, const std::list<CVideoWallSceneWndInfo>& spliced);

public slots:
    void OnPlayStream(CHN_ID channel, int stream);
    void OnSelCamera(CHN_ID id);
    void OnSelChanged();
    void OnSelWall(int index);
    void on_btnOK_clicked();
    void on_btnCancel_clicked();
    void OnPlayToSelScreen();
    void OnPlayToWall();
    void OnSplitJoint();
    void OnSortByPos();

private:
    void LoadWalls();
    bool LoadTask();
    void PlayChannels(bool oneWindow);
    void BindCtrlPanel();

    Ui::AlarmConfigWallDlg* ui;
    WallScene* m_pScene = nullptr;
    qint64 m_lTaskId = -1;
    bool m_bAdd = true;
    bool m_bLoaded = true;
};
