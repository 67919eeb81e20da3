#pragma once
// The alarm live-view pop-up; a stand-in until the pop-up itself is built. It
// plays nothing yet and never asks to be shown.

#include <QWidget>

class AlarmViewWidget : public QWidget {
    Q_OBJECT

public:
    // screenId: the video screen of the pop-up's panes (the main window gives 5).
    explicit AlarmViewWidget(int screenId, QWidget* parent = nullptr);

    // Clears the pop-up for a new login.
    void Reset();

    int GetScreenId() const { return m_nScreenId; }
    int GetResetCount() const { return m_nResetCount; }

    // New alarms refresh the pop-up only while set; the main window writes it.
    bool m_bLinkVideo = true;
    // The pop-up is in its own full-screen mode.
    bool m_bFullScreen = false;

signals:
    void show_alarm_view();
    void show_alarm_record();
    void locate_chn_on_map(qint64 channel);

private:
    int m_nScreenId;
    int m_nResetCount = 0;
};
