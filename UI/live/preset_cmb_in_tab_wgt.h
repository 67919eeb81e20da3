#pragma once
// The preset box of a patrol route row: re-read from the camera each time it opens.

#include <QComboBox>

class PresetCmbInTabWgt : public QComboBox {
    Q_OBJECT

public:
    explicit PresetCmbInTabWgt(QWidget* parent = nullptr)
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
