#pragma once
// Central page area of the main window and of every detached monitor window:
// a page stack that the window's tab bar fills.

#include <QWidget>

class QStackedLayout;

class FrameCentral : public QWidget {
    Q_OBJECT

public:
    explicit FrameCentral(QWidget* parent = nullptr);
    ~FrameCentral() override;

    QStackedLayout* GetPageStack() const { return m_pStack; }

signals:
    void exit_signal();

private:
    QStackedLayout* m_pStack;
};
