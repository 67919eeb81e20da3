#pragma once
// The small bar of an LED area: its coordinates while the LED dialog is open,
// otherwise its Disable, Edit and Close buttons.

#include <QWidget>

class QLabel;
class QPushButton;
namespace Ui {
class WallPaneLedStatus;
}

class WallPaneLedStatus : public QWidget {
    Q_OBJECT

public:
    explicit WallPaneLedStatus(QWidget* parent = nullptr);
    ~WallPaneLedStatus() override;

    QLabel* Label() const;
    QPushButton* DisableButton() const;
    QPushButton* EditButton() const;
    QPushButton* CloseButton() const;

private:
    Ui::WallPaneLedStatus* ui;
};
