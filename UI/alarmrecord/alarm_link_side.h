#pragma once
// The side of an alarm tab beside its table: a 10-pixel divider frame with
// its toggle button and the 350-pixel frame holding the linked-picture area.
// Both tabs build it hidden.

class AlarmRecordLinkAction;
class QFrame;
class QHBoxLayout;
class QPushButton;
class QWidget;

struct AlarmLinkSide {
    QFrame* divider = nullptr;
    QPushButton* dividerBtn = nullptr;
    QFrame* link = nullptr;
    AlarmRecordLinkAction* action = nullptr;

    // Adds the frames to the row, hidden.
    void Build(QWidget* parent, QHBoxLayout* row);
    // The divider's button: the picture frame in or out, the button checked while out.
    void Toggle();
};
