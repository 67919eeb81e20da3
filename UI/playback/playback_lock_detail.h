#pragma once
// The lock dialog: the channel, begin and end of a span to lock and its
// description; read-only when it shows a lock already kept. A span must
// last 10 seconds to 24 hours.

#include "kit/dialog_ex.h"
#include "records_playback.h"

class QLabel;
class QLineEdit;

class PlaybackLockDetail : public DialogEx {
    Q_OBJECT

public:
    explicit PlaybackLockDetail(QWidget* parent = nullptr);

    void SetLockInfo(const CPlaybackLockInfo& lock, bool readOnly = false);
    const CPlaybackLockInfo& GetLockInfo() const { return m_lock; }

    static constexpr N_TIME_T kMinSpan = 10;
    static constexpr N_TIME_T kMaxSpan = 86400;

public slots:
    void accept() override;

private:
    CPlaybackLockInfo m_lock;
    QLabel* m_pChannel = nullptr;
    QLabel* m_pSpan = nullptr;
    QLineEdit* m_pDescription = nullptr;
    bool m_bReadOnly = false;
};
