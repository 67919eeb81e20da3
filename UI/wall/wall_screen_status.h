#pragma once
// The title bar of a wall window: a black strip 16 pixels high with a caption
// and the edit, lock and close icons. The window decides what it shows.

#include <QWidget>

class QLabel;
class QPushButton;
namespace Ui {
class WallScreenStatus;
}

class WallScreenStatus : public QWidget {
    Q_OBJECT

public:
    explicit WallScreenStatus(QWidget* parent = nullptr);
    ~WallScreenStatus() override;

    QLabel* Caption() const;
    QPushButton* EditButton() const;
    QPushButton* LockButton() const; // an indicator, no command
    QPushButton* CloseButton() const;

private:
    Ui::WallScreenStatus* ui;
};
