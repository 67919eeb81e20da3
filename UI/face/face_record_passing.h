#pragma once
// Pass-through records of the face module: the page the face record issue
// fills; the module page offers it as a tab by permission 23.

#include "kit/waitingdlg.h"

class FaceRecordPassing : public WaitTaskWidget {
    Q_OBJECT

public:
    explicit FaceRecordPassing(QWidget* parent = nullptr);

    // Back to the default query and no records.
    void ResetQuery();
    int ResetCount() const { return m_resets; }

private:
    int m_resets = 0;
};
