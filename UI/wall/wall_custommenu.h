#pragma once
// The row of wall buttons: as many as fit its width, the others in an
// overflow menu of at most 20 entries, the current wall's button kept in view
// while another can make room, and the add-wall button. The owning tab owns
// the buttons; the strip places, hides, lists and re-fits them.

#include <QList>
#include <QWidget>

#include "records_wall.h"

class QAction;
class QActionGroup;
class QMenu;
class WallAddWallBtn;
namespace Ui {
class WallCustomMenu;
}

class WallCustomMenu : public QWidget {
    Q_OBJECT

public:
    static constexpr int kMenuEntries = 20;

    explicit WallCustomMenu(QWidget* parent = nullptr);
    ~WallCustomMenu() override;

    void AddWallBtn(QWidget* button);
    void UpdateWallBtns();
    void RemoveWallBtn(QWidget* button);
    void DetachWallBtn(QWidget* button);
    void ClearWallBtns();
    void SetCurWallId(WALL_ID id) { m_curWallId = id; }
    WALL_ID CurWallId() const { return m_curWallId; }
    void ApplyPermission();
    void HideAddBtn();

    QList<WallAddWallBtn*> ShownButtons() const { return m_shown; }
    QList<WallAddWallBtn*> HiddenButtons() const { return m_hidden; }
    QMenu* OverflowMenu() const { return m_pMenu; }
    QWidget* OverflowButton() const;
    QWidget* AddButton() const;

signals:
    void add_wall_dc();
    void add_wall_qv();
    void add_wall_card();
    void sig_swichwall(CVideoWallInfo wall);

public slots:
    void OnTriggeredAction(QAction* action);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void FitWallBtns();
    void RebuildWallMenu();

    Ui::WallCustomMenu* ui;
    QAction* m_pAddDC = nullptr;
    QAction* m_pAddQV = nullptr;
    QAction* m_pAddCard = nullptr;
    QMenu* m_pMenu = nullptr;
    QAction* m_entries[kMenuEntries] = {};
    QActionGroup* m_pGroup = nullptr;
    WALL_ID m_curWallId = -1;
    QList<WallAddWallBtn*> m_shown;
    QList<WallAddWallBtn*> m_hidden;
    int m_nWidth = 753;
};
