#pragma once
// The modal choice of a video wall and one of its bound windows, for sending
// a pane's live view to the wall. Until walls can be defined the dialog says
// that none is configured, and no window can be chosen.

#include "kit/dialog_ex.h"

class QLabel;
class WallPane;

class WallSelectDlg : public DialogEx {
    Q_OBJECT

public:
    explicit WallSelectDlg(QWidget* parent = nullptr);

    // The chosen wall window, null when none was chosen.
    WallPane* GetSelPane() const { return m_pSelPane; }

private:
    WallPane* m_pSelPane = nullptr;
    QLabel* m_pText;
};
