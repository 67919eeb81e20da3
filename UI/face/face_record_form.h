#pragma once
// Blacklist and whitelist alarm records of the face module: the page the face
// record issue fills; the module page owns it and never offers it as a tab.

#include "kit/waitingdlg.h"

class FaceRecordForm : public WaitTaskWidget {
    Q_OBJECT

public:
    explicit FaceRecordForm(QWidget* parent = nullptr);
};
