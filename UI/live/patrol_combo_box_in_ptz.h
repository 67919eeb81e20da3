#pragma once
// The PTZ panel's patrol box: re-read from the camera each time it opens.

#include <QComboBox>

class PatrolComboBoxInPtz : public QComboBox {
    Q_OBJECT

public:
    explicit PatrolComboBoxInPtz(QWidget* parent = nullptr)
        : QComboBox(parent)
    {
    }

    void showPopup() override
    {
        emit showPatrolList();
        QComboBox::showPopup();
    }

signals:
    void showPatrolList();
};
