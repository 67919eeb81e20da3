#pragma once
// Places the panes of one grid into a QGridLayout by window layout. It moves,
// shows and hides plain widgets and knows nothing of video, so the view
// editor's preview grid uses it as well as the pane grids.

#include <QList>
#include <QVector>

#include "video/video_layout.h"

class QGridLayout;
class QWidget;

// One pane's place: the cell of its top-left corner and its spans.
struct LayoutCell {
    int pane = 0;
    int row = 0;
    int column = 0;
    int rowSpan = 1;
    int columnSpan = 1;
};

// A layout's arrangement on a square stretch grid of `dimension` rows and columns.
struct LayoutArrangement {
    int dimension = 1;
    QVector<LayoutCell> cells; // in pane order
};

class LayoutManager {
public:
    // Rows and columns of the container that carry a stretch.
    static constexpr int kGridLines = 8;
    static constexpr int kMaxPanes = 64;

    explicit LayoutManager(QGridLayout* pContainer);

    // Replaces the panes (list index = pane index); nothing moves until the next arrangement.
    void SetPaneList(const QList<QWidget*>& panes);
    const QList<QWidget*>& GetPaneList() const { return m_paneList; }

    // Arranges the panes for the layout; without force a request for the
    // current layout does nothing. Only panes of the list are placed: a cell
    // whose pane does not exist stays empty.
    void SetLayout(VIDEO_LAYOUT_E layout, bool force = false);
    // Shows the pane at the index alone in the whole grid; nothing in layout 0.
    void MaximizePane(int index);
    // Ends a maximised view: the current layout again.
    void Restore();
    // Exchanges the cells and spans of two placed panes and their places in the list.
    void SwapPanes(QWidget* a, QWidget* b);

    // One pane shown alone over a layout of several.
    bool IsMaximized() const { return m_nCurLayout != VIDEO_LAYOUT_1 && m_nShowCount == 1; }

    // The smallest layout of the square family that shows at least n panes;
    // VIDEO_LAYOUT_NONE (logged) for n <= 0.
    static VIDEO_LAYOUT_E GetLayoutByNum(int n);
    // The arrangement of a layout value; values without one of their own
    // (1, 5, 6, 21, anything unknown) are arranged as 2x2.
    static LayoutArrangement GetArrangement(int layout);

    // Read by the owner.
    int m_nCurLayout = VIDEO_LAYOUT_NONE;
    int m_nShowCount = 0;

private:
    QWidget* PaneAt(int index) const;
    void TakeAllPanes();
    void SetStretch(int dimension);

    QGridLayout* m_pContainer;
    QList<QWidget*> m_paneList;
};
