#pragma once
// "Splice Screens": joins rectangles of a wall's screens into single windows
// and undoes such joins. Mode 1 writes the windows to the wall on OK; mode 2
// (an alarm task's scene) writes nothing and hands the windows back.

#include <list>

#include "kit/dialog_ex.h"
#include "records_wall.h"

class WallWnd;
namespace Ui {
class WallSplitDlg;
}

class WallSplitDlg : public DialogEx {
    Q_OBJECT

public:
    WallSplitDlg(const CVideoWallScene& scene, int mode, QWidget* parent = nullptr);
    ~WallSplitDlg() override;

    std::list<CVideoWallSceneWndInfo> GetSceneWndList() const;
    WallWnd* Grid() const;
    Ui::WallSplitDlg* Form() const { return ui; }

private slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();
    void OnSelWndChanged();
    void OnSplice();
    void OnUnsplice();

private:
    Ui::WallSplitDlg* ui;
    CVideoWallInfo* m_pWall = nullptr;
    int m_nMode = 1;
};
