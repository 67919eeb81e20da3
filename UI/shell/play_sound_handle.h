#pragma once
// The alarm sound player. Lives on the sound thread; every sound request
// plays the sound file the client's alarm settings choose for the alarm's kind
// (the common sound when the kind has none) as often as the repeat count says,
// one play after the other, requests in arrival order.

#include <QObject>
#include <QStringList>

class IAlarmSoundOutput;

class PlaySoundHandle : public QObject {
    Q_OBJECT
public:
    // Takes the output (alarmsound::CreateOutput's when null) as its child, so
    // that it moves to the sound thread together with the player.
    explicit PlaySoundHandle(IAlarmSoundOutput* output = nullptr, QObject* parent = nullptr);
    ~PlaySoundHandle() override;

    // Plays waiting beyond this are dropped (logged): an alarm storm must not
    // keep the speaker busy for hours.
    static constexpr int kMaxPending = 50;

    int GetPendingCount() const { return m_listPending.size(); }

public slots:
    void OnPlayAlarmSound(QString strSoundText, qint64 alarmType);

signals:
    // The alarm settings could not be read; the user-interface thread shows the code.
    void playFailed(int code);

private:
    void PlayNext();
    void OnOutputFinished();

    IAlarmSoundOutput* m_pOutput;
    QStringList m_listPending;
    bool m_bPlaying = false;
};
