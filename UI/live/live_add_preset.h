#pragma once
// The modal "Add Preset" dialog: a number (1-255) and a name (1-10
// characters) for where the PTZ camera looks now. It checks the input only;
// the caller stores the preset.

#include <QMap>

#include "kit/dialog_ex.h"
#include "records_device.h"
#include "svc_types.h"

class CustomEdit;
class QPushButton;

class LiveAddPreset : public DialogEx {
    Q_OBJECT

public:
    explicit LiveAddPreset(QWidget* parent = nullptr);
    ~LiveAddPreset() override;

    // Reads the channel's presets once, for the name check.
    void SetChn(CHN_ID chn);
    void GetPresetInfo(CResourceBean& preset) const;

private slots:
    void on_oOkBtn_clicked();
    void on_oCancelBtn_clicked();

private:
    CustomEdit* m_pNumber;
    CustomEdit* m_pName;
    CHN_ID m_lChnId = -1;
    QMap<int, QString> m_presets;
};
