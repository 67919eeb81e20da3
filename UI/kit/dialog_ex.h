#pragma once
// Base of the client's dialogs: a frameless window with its own title strip,
// edge and corner resizing, and maximise/restore. Subclass forms keep the top
// 30 px of their content free for the strip.

#include <QDialog>
#include <QRect>

class DialogTitle;

class DialogEx : public QDialog {
    Q_OBJECT

public:
    explicit DialogEx(QWidget* parent = nullptr);
    ~DialogEx() override;

    // Replaced by windowTitle() on every show.
    void SetTitle(const QString& text);
    // Stores the flag and hides the maximise button in either case.
    void SetMaxEnabled(bool enabled);

    bool IsMaximized() const { return m_bMax; }
    bool IsMaxEnabled() const { return m_bMaxEnabled; }

public slots:
    void OnMaxWindow();
    // Leaves the maximised state, then rejects; subclasses may ask first.
    virtual void OnCloseWindow();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

    DialogTitle* m_pTitle = nullptr;

private:
    enum ResizeZone { ZoneTop, ZoneBottom, ZoneLeft, ZoneRight, ZoneTopLeft, ZoneBottomLeft, ZoneTopRight,
        ZoneBottomRight, ZoneNone };

    void HitTest(const QPoint& globalPos);
    void ResizeByZone(const QPoint& globalPos);
    bool SizeIsFixed() const;

    bool m_bMax = false;
    QRect m_normalRect;
    bool m_bMaxEnabled = true;
    ResizeZone m_zone = ZoneNone;
    bool m_bResizing = false;
};
