#pragma once
// "Screen Control": the QV walls, each with a button in the wall strip, a page
// of its screens and a page of its screen power. Choosing a wall brings its
// two pages to the front; the page's wall events keep the form current.

#include <QMap>
#include <QWidget>

#include "records_wall.h"

class QTabWidget;
class WallAddWallBtn;
class WallContral;
class WallCustomMenu;
class WallWnd;
namespace Ui {
class WallConfigForm;
}

class WallConfigForm : public QWidget {
    Q_OBJECT

public:
    explicit WallConfigForm(QWidget* parent = nullptr);
    ~WallConfigForm() override;

    void Refresh();
    void LoadWalls();
    void OnWallChanged(WALL_ID id, int kind);
    void ClearWalls();
    void AddWall(const CVideoWallInfo& wall);
    void UpdateWall(const CVideoWallInfo& wall);
    void RemoveWall(WALL_ID id);
    void ShowCurWall();

    WallCustomMenu* Strip() const;
    QTabWidget* WallPages() const;
    QTabWidget* ControlPages() const;
    WallAddWallBtn* Button(WALL_ID id) const { return m_buttons.value(id, nullptr); }
    WallWnd* GridOf(WALL_ID id) const;
    WallContral* ControlOf(WALL_ID id) const;

public slots:
    void OnSwitchWall(CVideoWallInfo wall);

private:
    Ui::WallConfigForm* ui;
    QMap<WALL_ID, WallAddWallBtn*> m_buttons;
};
