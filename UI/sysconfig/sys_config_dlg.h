#pragma once
// The modal "Client Configuration" dialog; a stand-in until the dialog itself
// is built.

#include "kit/dialog_ex.h"

class SysConfigDlg : public DialogEx {
    Q_OBJECT

public:
    // startPage: the settings page shown first.
    explicit SysConfigDlg(int startPage, QWidget* parent = nullptr);

    int GetStartPage() const { return m_nStartPage; }

private:
    int m_nStartPage;
};
