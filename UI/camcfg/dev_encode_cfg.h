#pragma once
// The remote camera configuration dialog of one device: its cameras to pick
// from, with the image, encoding and on-screen-display settings of the
// picked one. The settings pages come with the camera configuration itself;
// this dialog loads the device's cameras.

#include "kit/dialog_ex.h"
#include "records_device.h"

class QComboBox;
class QTabWidget;

class CDevEncodeCfg : public DialogEx {
    Q_OBJECT

public:
    explicit CDevEncodeCfg(QWidget* parent = nullptr);
    ~CDevEncodeCfg() override;

    // Lists the device's cameras; reports a failure itself. False when none could be read.
    bool SetDevice(const CDeviceBean* device);

    QComboBox* GetChannelBox() const { return m_pChannels; }

private:
    QComboBox* m_pChannels;
    QTabWidget* m_pTabs;
};
