#pragma once
// The widgets of the camera configuration dialog, by the object names the
// style sheet and the tests address.

#include <QString>

class CustomEdit;
class QCheckBox;
class QComboBox;
class QDialog;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QSlider;
class QTabWidget;
class QWidget;
class WidgetTitle;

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

class CDevEncodeCfgForm {
public:
    enum { kSliders = 6, kStreams = 3 };

    void setupUi(QDialog* dialog);

    WidgetTitle* widget = nullptr;
    QComboBox* oNvrChanlistcombo = nullptr;
    QTabWidget* tabWidget = nullptr;
    QWidget* oImageTab = nullptr;
    QWidget* oEncodeTab = nullptr;
    QWidget* oOsdTab = nullptr;
    QFrame* frame_image = nullptr;
    // Brightness, saturation, contrast, sharpness, 2D and 3D noise reduction.
    QSlider* sliders[kSliders] = {};
    QLabel* sliderLabels[kSliders] = {};
    QComboBox* oMirrorCombox = nullptr;
    StreamControls streams[kStreams];
    QPushButton* oEncodeCfgBtn = nullptr;
    QGroupBox* oNvrChanelgroup = nullptr;
    QCheckBox* oPeocountCbx = nullptr;
};
