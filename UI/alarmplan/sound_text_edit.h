#pragma once
// The alarm content edit: free text with "${name}" placeholders that move,
// select and delete as one piece.

#include <QLineEdit>

class SoundTextEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit SoundTextEdit(QWidget* parent = nullptr);

    // The placeholder around position pos: true with its first ('$') and last
    // ('}') index when pos lies on one of its characters after the '$'.
    static bool FindToken(const QString& text, int pos, int* first, int* last);
    static bool IsExcludedChar(QChar c);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    bool EraseTokenBeforeCursor();
    bool StepOverToken(bool right, bool mark);
    void LeaveToken(bool right, bool mark);
    void MoveCursor(int to, bool mark);
};
