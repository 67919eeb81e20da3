#pragma once
// Title bar placed in the forms of frameless windows that are not DialogEx:
// title text, optional animated alarm mark, maximise/restore and close
// buttons. Dragging it moves its direct parent; the buttons only signal.

#include <QPoint>
#include <QWidget>

class LabelMovie;
class QPushButton;

namespace Ui {
class WidgetTitle;
}

class WidgetTitle : public QWidget {
    Q_OBJECT

public:
    explicit WidgetTitle(QWidget* parent = nullptr);
    ~WidgetTitle() override;

    void SetTitle(const QString& text);
    QString GetTitle() const;
    QPushButton* GetMaxButton() const;
    void HideMaxButton();
    void SetMoveEnabled(bool enabled);
    void SetAlarmVisible(bool visible);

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
    bool InDragArea(const QMouseEvent* event) const;

    Ui::WidgetTitle* ui;
    bool m_bDrag = false;
    QPoint m_lastPos;
    LabelMovie* m_pAlarmMovie = nullptr;
    bool m_bMoveEnabled = true;
};
