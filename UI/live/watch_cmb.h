#pragma once
// The guard dialog's target box: before it opens it asks its dialog to read
// the camera's presets or patrols again, by the mode the dialog is in.

#include <QComboBox>

class WatchCmb : public QComboBox {
    Q_OBJECT

public:
    explicit WatchCmb(QWidget* parent = nullptr)
        : QComboBox(parent)
    {
    }

    // -1 none, 0 presets, 1 patrols; set by the dialog.
    int m_nMode = -1;

    void showPopup() override
    {
        if (m_nMode == 1)
            emit showCruiseList();
        else if (m_nMode == 0)
            emit showPresetList();
        QComboBox::showPopup();
    }

signals:
    void showPresetList();
    void showCruiseList();
};
