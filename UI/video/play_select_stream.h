#pragma once
// The modal "Select Stream" dialog: which stream of a camera (main, sub or
// third) the view editor, the video wall page and the alarm-to-wall task
// dialog place. Built on the stack; after an accepted exec() the caller
// reads the choice with GetStream().

#include "kit/dialog_ex.h"

namespace Ui {
class PlaySelectStream;
}

class PlaySelectStream : public DialogEx {
    Q_OBJECT

public:
    explicit PlaySelectStream(QWidget* parent = nullptr);
    ~PlaySelectStream() override;

    // 0 main, 1 sub, 2 third.
    int GetStream() const;

private slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();

private:
    Ui::PlaySelectStream* ui;
};
