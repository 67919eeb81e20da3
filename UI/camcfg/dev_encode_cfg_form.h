#pragma once
// The camera configuration dialog's designer form, with its repeated
// controls gathered: the six image sliders and the three stream columns.

#include "ui_dev_encode_cfg.h"

// One stream's column of the Encoding tab.
struct StreamControls {
    QGroupBox* group = nullptr;
    QComboBox* format = nullptr;
    QComboBox* resolution = nullptr;
    QComboBox* frameRate = nullptr;
    CustomEdit* bitRate = nullptr;
    QComboBox* mode = nullptr;
    QSlider* quality = nullptr;
    CustomEdit* iFrame = nullptr;
    QComboBox* gop = nullptr;
    QSlider* smoothing = nullptr;
    QComboBox* tandro = nullptr;
    QLabel* tandroLabel = nullptr;
    QWidget* iFrameRow[3] = {}; // label, edit, hint
    QWidget* gopRow[2] = {};
    QWidget* smoothingRow[4] = {}; // label, slider, both end labels
};

class CDevEncodeCfgForm : public Ui::CDevEncodeCfg {
public:
    enum { kSliders = 6, kStreams = 3 };

    void setupUi(QDialog* dialog);

    // Brightness, saturation, contrast, sharpness, 2D and 3D noise reduction.
    QSlider* sliders[kSliders] = {};
    QLabel* sliderLabels[kSliders] = {};
    StreamControls streams[kStreams];
};
