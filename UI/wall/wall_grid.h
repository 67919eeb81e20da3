#pragma once
// A frame that draws the dotted split lines of a pane layout while its
// drawing flag is set; otherwise a plain frame the style sheet addresses by
// its class name.

#include <QFrame>

class WallGrid : public QFrame {
    Q_OBJECT

public:
    explicit WallGrid(QWidget* parent = nullptr);

    // A tagVideoLayout value; the lines follow the layout's arrangement.
    void SetLayout(int layout);
    void SetDrawLines(bool draw);
    bool IsDrawingLines() const { return m_bDraw; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_nLayout = 0;
    bool m_bDraw = false;
};
