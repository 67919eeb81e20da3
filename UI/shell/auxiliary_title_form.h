#pragma once
// Title strip of a detached monitor window: the window's tab bar, then the
// maximise/restore and close buttons. Dragging the strip moves the window,
// a double click maximises or restores it.

#include <QPoint>
#include <QWidget>

class CCustomTabWidget;
class QPushButton;

namespace Ui {
class AuxiliaryTitleForm;
}

class AuxiliaryTitleForm : public QWidget {
    Q_OBJECT

public:
    explicit AuxiliaryTitleForm(QWidget* parent = nullptr);
    ~AuxiliaryTitleForm() override;

    CCustomTabWidget* GetTabWidget() const { return m_pTabWidget; }
    QPushButton* GetMaxButton() const;
    // The window's maximised state, for the double click.
    void SetMaximized(bool max) { m_bMax = max; }
    bool IsMaximized() const { return m_bMax; }

signals:
    void showMax(bool max);
    void closeWnd();
    void mouse_release();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    Ui::AuxiliaryTitleForm* ui;
    CCustomTabWidget* m_pTabWidget;
    QPoint m_pressPos;
    bool m_bPressed = false;
    bool m_bMax = false;
};
