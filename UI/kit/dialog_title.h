#pragma once
// The title strip of DialogEx: title text, maximise/restore and close buttons.
// Dragging the strip moves the top-level window; a double-click asks for
// maximise or restore.

#include <QPoint>
#include <QWidget>

class QPushButton;

namespace Ui {
class DialogTitle;
}

class DialogTitle : public QWidget {
    Q_OBJECT

public:
    explicit DialogTitle(QWidget* parent = nullptr);
    ~DialogTitle() override;

    void SetTitle(const QString& text);
    QString GetTitle() const;
    QPushButton* GetMaxButton() const;
    void SetMaxVisible(bool visible);

    // Written by the host dialog; while set, dragging the strip moves nothing.
    bool m_bMaximized = false;

signals:
    void maxWdtSig();
    void closeWdtSig();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private slots:
    void on_videoMaxBtn_clicked();
    void on_closeBtn_clicked();

private:
    // The buttons sit in the rightmost 70 px; presses there never drag.
    bool InDragArea(const QMouseEvent* event) const;

    Ui::DialogTitle* ui;
    bool m_bDrag = false;
    QPoint m_lastPos;
};
