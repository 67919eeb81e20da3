#pragma once
// The device picture that stands in the talk area while a channel without
// video talks; an audio channel dropped on it starts a talk with it.

#include <QWidget>

#include "svc_types.h"

class QDragEnterEvent;
class QDropEvent;
class QMimeData;

namespace Ui {
class IntercomDevice;
}

class IntercomDevice : public QWidget {
    Q_OBJECT

public:
    explicit IntercomDevice(QWidget* parent = nullptr);
    ~IntercomDevice() override;

    // Tree drag data of one audio channel node.
    static bool IsAudioDrag(const QMimeData* mime);

signals:
    void play_audio(CHN_ID chn);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    Ui::IntercomDevice* ui;
};
