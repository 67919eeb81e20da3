#pragma once
// One window of a video wall. So far only what a video pane asks of it:
// taking over that pane's live view.

#include <QWidget>

#include "svc_types.h"

class WallPane : public QWidget {
    Q_OBJECT

public:
    explicit WallPane(QWidget* parent = nullptr);

    // Moves the live view of the video pane with this handle onto this wall
    // window; a failure is shown in a pop-up.
    void PlayTransFromWnd(N_HWND hWnd);
};
