#pragma once
// The wall sequence overlay's pause button: a left press asks for the other
// state and leaves the button alone; only the page sets its checked state,
// from the sequence state the service reports.

#include <QPushButton>

class PauseAndResumeBtn : public QPushButton {
    Q_OBJECT

public:
    explicit PauseAndResumeBtn(QWidget* parent = nullptr);

signals:
    // true: pause (asked while running), false: resume.
    void btn_left_clicked(bool pause);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    // Neither a key nor click() moves the state: the page alone does.
    void nextCheckState() override {}
};
