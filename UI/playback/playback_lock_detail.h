#pragma once
// The "Details" dialog of a recording lock: channel, start, end and
// remarks. A lock being made opens editable and OK checks its period (10
// seconds to 24 hours); a lock that exists already (it has an identifier)
// opens read-only with only "Close".

#include "kit/dialog_ex.h"
#include "records_playback.h"

namespace Ui {
class PlaybackLockDetail;
}

class PlaybackLockDetail : public DialogEx {
    Q_OBJECT

public:
    explicit PlaybackLockDetail(QWidget* parent = nullptr);
    ~PlaybackLockDetail() override;

    void SetLockInfo(CPlaybackLockInfo* lock);
    // The record as OK left it; the caller reads it after an accepted dialog.
    const CPlaybackLockInfo& GetLockInfo() const { return m_lock; }

    static constexpr int kMinSpan = 10;
    static constexpr int kMaxSpan = 86400;

private slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();

private:
    Ui::PlaybackLockDetail* ui;
    CPlaybackLockInfo m_lock;
};
