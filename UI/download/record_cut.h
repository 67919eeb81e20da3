#pragma once
// The modal "Clip" dialog: one stretch of a channel's recording, marked on a
// playing pane, downloaded through the service library at a chosen speed
// into the download folder of the recording settings. A refused request is
// shown and the dialog stays open, storing nothing.

#include "kit/dialog_ex.h"
#include "svc_types.h"

namespace Ui {
class RecordCut;
}

class RecordCut : public DialogEx {
    Q_OBJECT

public:
    RecordCut(CHN_ID channel, N_TIME_T start, N_TIME_T end, int recordSource, int recordType,
        QWidget* parent = nullptr);
    ~RecordCut() override;

private slots:
    void onBtnOkClicked();
    void onBtnCancelClicked();

private:
    Ui::RecordCut* ui;
    CHN_ID m_chnId;
    int m_nRecordSource;
    int m_nRecordType;
};
