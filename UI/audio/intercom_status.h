#pragma once
// The two-label status strip of the two-way audio tab: the talking channel
// and the talk's state, written by the tab.

#include <QWidget>

namespace Ui {
class IntercomStatus;
}

class IntercomStatus : public QWidget {
    Q_OBJECT

public:
    explicit IntercomStatus(QWidget* parent = nullptr);
    ~IntercomStatus() override;

    void SetTexts(const QString& name, const QString& status);

private:
    Ui::IntercomStatus* ui;
};
