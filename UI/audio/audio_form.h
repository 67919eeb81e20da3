#pragma once
// The audio page: one tab widget holding the two-way audio tab and the
// broadcast form. The page is the one receiver of the library's voice states
// for both forms: it copies each state on the library's thread and hands the
// copy to both on the user-interface thread.

#include "audio/voice_state_copies.h"
#include "kit/page_form.h"
#include "observer.h"

class BroadcastForm;
class CVoiceStateInfo;
class IntercomForm;

namespace Ui {
class AudioForm;
}

// The page's variant: the main window's page (the broadcast form hidden by
// InitPage), or the broadcast page no menu opens (the broadcast form as its
// one tab).
enum class AudioPageMode { Intercom, Broadcast };

// Key of the broadcast page in the page registry.
constexpr int kBroadcastPageKey = 23;

class AudioForm : public PageForm, public IObserver<CVoiceStateInfo> {
    Q_OBJECT

public:
    explicit AudioForm(QWidget* parent = nullptr);
    AudioForm(AudioPageMode mode, QWidget* parent);
    ~AudioForm() override;

    void InitPage() override;
    void ResetPage() override;
    // Library thread.
    void OnServiceEvent(const CVoiceStateInfo& state) override;

    IntercomForm* GetIntercomForm() const { return m_pIntercom; }
    BroadcastForm* GetBroadcastForm() const { return m_pBroadcast; }

signals:
    void voice_status(CVoiceStateInfo* state);

public slots:
    void OnVoiceStatus(CVoiceStateInfo* pBean);

private:
    Ui::AudioForm* ui;
    AudioPageMode m_mode;
    IntercomForm* m_pIntercom = nullptr;
    BroadcastForm* m_pBroadcast = nullptr;
    VoiceStateCopies m_copies;
};
