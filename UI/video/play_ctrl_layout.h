#pragma once
// The pop-up in which the operator picks a pane grid's split layout: one cell
// per offered layout value, in ascending order on at most two rows, and an
// "M*N" cell above them when the owner offers it. A click closes the pop-up
// and emits the value; the owner applies it.

#include <QList>
#include <QMap>
#include <QWidget>

#include "video/video_layout.h"

namespace Ui {
class PlayCtrl_Layout;
}
class GridItemWidget;

class PlayCtrlLayout : public QWidget {
    Q_OBJECT

public:
    explicit PlayCtrlLayout(QWidget* parent = nullptr);
    ~PlayCtrlLayout() override;

    // Offers exactly the listed values (the M*N cell for VIDEO_LAYOUT_M_N) and
    // resizes the pop-up to fit.
    void SetLayoutList(QList<VIDEO_LAYOUT_E> layouts);
    void SetLayoutList(const QList<int>& layouts);

    // The cell of a layout value, nullptr for none; the M*N cell apart.
    GridItemWidget* GetCell(int layout) const { return m_cells.value(layout, nullptr); }
    GridItemWidget* GetMNCell() const { return m_pMNCell; }

    // The values offered when the owner names none.
    static QList<VIDEO_LAYOUT_E> DefaultLayoutList();

signals:
    void OnClickLayout(VIDEO_LAYOUT_E enLayout);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void OnBtn1Clicked();
    void OnBtn2Clicked();
    void OnBtn3Clicked();
    void OnBtn4_1Clicked();
    void OnBtn4_2Clicked();
    void OnBtn5_1Clicked();
    void OnBtn5_2Clicked();
    void OnBtn6Clicked();
    void OnBtn7Clicked();
    void OnBtn8Clicked();
    void OnBtn9Clicked();
    void OnBtn10_1Clicked();
    void OnBtn10_2Clicked();
    void OnBtn13Clicked();
    void OnBtn16Clicked();
    void OnBtn17Clicked();
    void OnBtn25Clicked();
    void OnBtn32Clicked();
    void OnBtn36Clicked();
    void OnBtn64Clicked();
    void OnBtnMNClicked();
    void OnClickBtn(VIDEO_LAYOUT_E enLayout);

private:
    void ClearGrid();
    void Arrange(QList<int> layouts);

    Ui::PlayCtrl_Layout* ui;
    GridItemWidget* m_pMNCell = nullptr;
    QMap<int, GridItemWidget*> m_cells;
};
