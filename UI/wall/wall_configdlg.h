#pragma once
// "Video Wall  Info": defines one video wall (a decoder wall, a wall
// controller's QV wall or a decoding-card wall): its name, size, output
// resolution and the decoding channel bound to each screen. Saving writes the
// wall, then one window per bound screen.

#include <list>

#include "kit/dialog_ex.h"
#include "records_wall.h"

class WallScene;
namespace Ui {
class WallConfigDlg;
}

class WallConfigDlg : public DialogEx {
    Q_OBJECT

public:
    // wallId -1 adds a wall of the type; any other edits that wall.
    WallConfigDlg(int wallType, WallScene* scene, WALL_ID wallId, QWidget* parent = nullptr);
    ~WallConfigDlg() override;

    // The record being defined; after an accepted add it carries the new id.
    const CVideoWallInfo& GetWallInfo() const { return m_wall; }
    bool IsAdding() const { return m_bAdding; }
    Ui::WallConfigDlg* Form() const { return ui; }

public slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();
    void OnEditWall();
    void OnUnbindAll();
    void OnBindAll();
    void OnBindChannel(bool bBind, CHN_ID lChnId);
    void OnADUDevChanged(DEV_ID lDevId);
    void OnResolutionChanged(int index);
    void addDCResolution();
    void DeletedAllWndAndLed();

private:
    void LoadAduResolution(DEV_ID devId);
    void MakeDefaultName();
    void UpdateSizeButton();
    void AutoBindChannels();
    void ShowSize();
    void FillFormats(const std::list<int>& formats, bool keepCurrent);

    Ui::WallConfigDlg* ui;
    bool m_bAdding = true;
    WALL_ID m_wallId = -1;
    CVideoWallInfo m_wall;
    WallScene* m_pScene = nullptr;
    // Editing: the code of the failed read of the wall, else 0.
    int m_nReadRc = 0;
};
