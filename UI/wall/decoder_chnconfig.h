#pragma once
// Output formats of decoders and wall controllers: their fixed texts, and the
// small dialog that picks the output format of one decoding channel.

#include <QString>

#include "kit/dialog_ex.h"
#include "svc_types.h"

// The text of an output format (0-26); empty, with one log line, for any
// other value. The text lives in one string that the next call overwrites.
QString* GetVideoFmtName(int fmt);

namespace Ui {
class DecoderChnConfig;
}

class DecoderChnConfig : public DialogEx {
    Q_OBJECT

public:
    explicit DecoderChnConfig(QWidget* parent = nullptr);
    ~DecoderChnConfig() override;

    // Names of the channel and its device, the formats it supports; the given one current.
    void SetChannel(CHN_ID chnId, int fmt);
    int GetResolution() const { return m_nResolution; }

private slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();

private:
    Ui::DecoderChnConfig* ui;
    int m_nResolution = 27;
};
