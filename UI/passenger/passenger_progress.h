#pragma once
// The overlay over the report tab while a search runs: it darkens the tab,
// centres a panel with a progress bar and a Stop button, follows the tab's
// size and refuses to let the tab close meanwhile.

#include <QWidget>

class QProgressBar;

namespace Ui {
class PassengerProgress;
}

class PassengerProgress : public QWidget {
    Q_OBJECT

public:
    explicit PassengerProgress(QWidget* parent);
    ~PassengerProgress() override;

    void SetValue(int percent);
    int Value() const;

signals:
    // Stop or the title bar's close button; the receiver hides the overlay.
    void stop_search();

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Ui::PassengerProgress* ui;
    QWidget* m_pCoveredWidget;
};
