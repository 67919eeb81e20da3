#pragma once
// The pop-up video window: a frameless window with a title bar over one
// VideoPlayDlg, maximised, restored and closed from the title bar. Its
// embedder deletes it after wdtClosedSelf.

#include <QWidget>

class VideoPlayDlg;

namespace Ui {
class WidgetForm;
}

class WidgetForm : public QWidget {
    Q_OBJECT

public:
    // The flags make it a window of its parent (a tool window over a page).
    explicit WidgetForm(bool isLive, QWidget* parent = nullptr, Qt::WindowFlags flags = {});
    ~WidgetForm() override;

    VideoPlayDlg* GetVideoPlayDlg() const { return m_pDlg; }
    void SetTitle(const QString& title);
    QString GetTitle() const;
    bool IsMaximizedByTitle() const { return m_bMax; }

    // What the window shows, kept by the embedder (-1 until set).
    qint64 m_nTag = -1;

signals:
    void wdtClosed();
    void wdtClosedSelf(WidgetForm* form);
    void closePlayView();

public slots:
    void maxWdtSlot();
    void closeWdtSlot();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    Ui::WidgetForm* ui;
    VideoPlayDlg* m_pDlg;
    bool m_bMax = false;
};
