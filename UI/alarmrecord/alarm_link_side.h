#pragma once
// The side of an alarm tab beside its table: a 10-pixel divider frame with
// its toggle button and the 350-pixel frame holding the linked-picture area.
// Both tabs keep it hidden.

class AlarmRecordLinkAction;
class QFrame;
class QPushButton;

struct AlarmLinkSide {
    QFrame* divider = nullptr;
    QPushButton* dividerBtn = nullptr;
    QFrame* link = nullptr;
    AlarmRecordLinkAction* action = nullptr;

    // Takes the form's frames: the button gets its style-sheet name and
    // becomes checkable, and everything is hidden.
    void Bind(QFrame* dividerFrame, QPushButton* button, QFrame* linkFrame, AlarmRecordLinkAction* area);
    // The divider's button: the picture frame in or out, the button checked while out.
    void Toggle();
};
