#pragma once
// One wall's button in the wall strip: the wall's name selects the wall; where
// editing is allowed a second button drops down Edit and Delete.

#include <QWidget>

#include "records_wall.h"

class QAction;
class QMenu;
namespace Ui {
class WallAddWallBtn;
}

class WallAddWallBtn : public QWidget {
    Q_OBJECT

public:
    WallAddWallBtn(const CVideoWallInfo& wall, bool editable, QWidget* parent = nullptr);
    ~WallAddWallBtn() override;

    const CVideoWallInfo& GetWallInfo() const { return m_wall; }
    void SetEditVisible(bool visible);
    void SetSelected(bool selected);
    QMenu* Menu() const { return m_pMenu; }
    Ui::WallAddWallBtn* Form() const { return ui; }

    static QString NormalLook();
    static QString SelectedLook();

signals:
    void sig_SelWall(CVideoWallInfo wall);
    void sig_EditWall(WALL_ID id);
    void sig_DelWall(WALL_ID id);

public slots:
    void OnEditWallInfo(CVideoWallInfo wall);
    void on_btnText_clicked();
    void onEditWall();
    void onDelWall();

private:
    void UpdateText();

    Ui::WallAddWallBtn* ui;
    CVideoWallInfo m_wall;
    QAction* m_pEdit = nullptr;
    QAction* m_pDelete = nullptr;
    QMenu* m_pMenu = nullptr;
};

Q_DECLARE_METATYPE(CVideoWallInfo)
