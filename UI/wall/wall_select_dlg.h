#pragma once
// The modal choice of a wall window to hand a live view to: the operator
// picks a wall and, on a read-only drawing of its current scene, the window
// and sub-window that takes the video.

#include <QDialog>

class WallPane;
class WallScene;
namespace Ui {
class WallSelectDlg;
}

class WallSelectDlg : public QDialog {
    Q_OBJECT

public:
    explicit WallSelectDlg(QWidget* parent = nullptr);
    ~WallSelectDlg() override;

    // The chosen sub-window; it belongs to the dialog's canvas and lives as long as the dialog.
    WallPane* GetSelPane() const { return m_pSelPane; }
    WallScene* GetScene() const { return m_pScene; }

public slots:
    void OnSelWall(int index);

private slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();

private:
    Ui::WallSelectDlg* ui;
    WallScene* m_pScene;
    WallPane* m_pSelPane = nullptr;
};
