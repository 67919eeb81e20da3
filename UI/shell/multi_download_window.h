#pragma once
// Stand-in for the multi-channel recording download window of the
// recording-download subsystem until that subsystem is built. The real
// window replaces this file.

#include "kit/dialog_ex.h"

class MultiDownloadWindow : public DialogEx {
    Q_OBJECT

public:
    explicit MultiDownloadWindow(QWidget* parent = nullptr);

public slots:
    void OnHideShowCollectPanel(bool show);

private:
    bool m_bCollectPanel = true;
};
