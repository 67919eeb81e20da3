#pragma once
// The frame of a pane cell, styled by the style sheet through its class name
// ("WallGrid{...}"). While its lines are on it draws, dotted, how a window
// layout divides it: a wall pane shows so how the decoder splits a window
// that runs a tour on one pane.

#include <QFrame>
#include <QLine>
#include <QVector>

class WallGrid : public QFrame {
    Q_OBJECT

public:
    explicit WallGrid(QWidget* parent = nullptr);

    void SetLayout(int layout);
    void SetDrawLines(bool draw);
    bool IsDrawingLines() const { return m_bLines; }
    int GetLayout() const { return m_nLayout; }

    // The split lines of a layout (tagVideoLayout) in a frame of that size;
    // none for layouts 0, 5, 18 and values outside 1 to 20.
    static QVector<QLine> SplitLines(int layout, int width, int height);

    // Set by the owner: the layout whose lines are drawn, and whether they are.
    int m_nLayout = 0;
    bool m_bLines = false;

protected:
    void paintEvent(QPaintEvent* event) override;
};
