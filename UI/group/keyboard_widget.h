#pragma once
// The network keyboard tab of device management: the camera relations above
// the wall relations.

#include <QWidget>

class KeyboardCameraCfg;
class KeyboardRTWallCfg;

class KeyboardWidget : public QWidget {
    Q_OBJECT

public:
    explicit KeyboardWidget(QWidget* parent = nullptr);

    KeyboardCameraCfg* GetCameraPage() const { return m_pCameras; }
    KeyboardRTWallCfg* GetWallPage() const { return m_pWalls; }

private:
    KeyboardCameraCfg* m_pCameras;
    KeyboardRTWallCfg* m_pWalls;
};
