#pragma once
// The area of a smart (motion) search: the picture of a pane divided into
// 22 columns by 18 rows of cells, each in the area or not. While drawing is
// on, the pane bound to it hands its presses, moves and releases here: a
// press toggles the cell under the pointer, the release gives the whole
// rectangle between press and release the pressed cell's new value. Every
// change goes to the service library with the pane's window.

#include <QObject>
#include <QPoint>

#include "records_playback.h"
#include "video/smart_search_area.h"

class CSmartSearch : public QObject, public ISmartSearchArea {
    Q_OBJECT

public:
    explicit CSmartSearch(QObject* parent = nullptr);

    void MousePress(const QPoint& pos) override;
    void MouseMove(const QPoint& pos) override;
    void MouseRelease(const QPoint& pos) override;
    void SetPlayWnd(VideoPlayStatusBean* status, N_HWND hWnd) override;
    // (0, 0) and (width - 1, height - 1) of the pane; the cell size follows.
    void SetPaneRect(const QPoint& topLeft, const QPoint& bottomRight) override;
    void SetDrawFlag(bool on) override;
    bool GetDrawFlag() const override { return m_bDraw; }
    // With `send` the area goes to the library; smartarea_draw(send) always.
    void SubmitArea(bool send) override;

    // Every cell in the area (true) or none.
    void SetAllCells(bool on);
    // SMART_GRID_CELLS values, row-major, 1 in the area.
    const N_BOOL* GetArea() const { return m_area; }
    bool IsCellSet(int row, int column) const;
    int CellWidth() const { return m_nCellWidth; }
    int CellHeight() const { return m_nCellHeight; }

signals:
    void smartarea_draw(bool on);

private:
    // The cell's index, or -1 for a point outside every cell.
    int CellAt(const QPoint& pos) const;
    void SendArea();

    bool m_bDraw = false;
    QPoint m_topLeft { 0, 0 };
    QPoint m_bottomRight { -1, -1 };
    int m_nCellWidth = 1;
    int m_nCellHeight = 1;
    QPoint m_pressPos;
    QPoint m_movePos;
    N_BOOL m_area[SMART_GRID_CELLS];
    N_HWND m_hWnd = 0;
    VideoPlayStatusBean* m_pStatus = nullptr;
};
