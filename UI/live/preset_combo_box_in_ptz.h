#pragma once
// The PTZ panel's preset box: re-read from the camera each time it opens.

#include <QComboBox>

class PresetComboBoxInPtz : public QComboBox {
    Q_OBJECT

public:
    explicit PresetComboBoxInPtz(QWidget* parent = nullptr)
        : QComboBox(parent)
    {
    }

    void showPopup() override
    {
        emit showPresetList();
        QComboBox::showPopup();
    }

signals:
    void showPresetList();
};
