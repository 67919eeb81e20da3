/*
 * Builds the audio page around an intercom form and a broadcast form in one tab widget. Each time
 * the page is initialised, the session's permissions decide which forms become tabs. The page
 * registers as the voice observer only after both forms exist, and unregisters before deleting
 * them. Each state is copied on the library thread, where the intercom form gets a direct
 * StopIdlePane call. The copy is then queued to OnVoiceStatus, which updates both forms and
 * releases it.
 */
#include "audio/audio_form.h"

#include "audio/broadcast_form.h"
#include "audio/intercom_form.h"
#include "records_user.h"
#include "service_manager.h"
#include "ui_audio_form.h"

namespace {

// Service permission numbers the page asks for.
constexpr int kPermissionTwoWayAudio = 5;
constexpr int kPermissionBroadcast = 6;

} // namespace

AudioForm::AudioForm(QWidget* parent)
    : AudioForm(AudioPageMode::Intercom, parent)
{
}

AudioForm::AudioForm(AudioPageMode mode, QWidget* parent)
    : PageForm(parent)
    , ui(new Ui::AudioForm)
    , m_mode(mode)
{
    ui->setupUi(this);
    ui->tabWidget->setCurrentIndex(-1);
    m_pIntercom = new IntercomForm(ui->tabWidget);
    m_pBroadcast = new BroadcastForm(ui->tabWidget);
    connect(this, &AudioForm::voice_status, this, &AudioForm::OnVoiceStatus, Qt::QueuedConnection);
    // Last: no state arrives before both forms exist.
    CServiceManager::GetInstance()->AvAttachVoiceTalkManager(this);
}

AudioForm::~AudioForm()
{
    // Detaching comes first, so no library callback can reach forms that are being deleted.
    CServiceManager::GetInstance()->AvDetachVoiceTalkManager(this);
    delete m_pBroadcast;
    delete m_pIntercom;
    delete ui;
}

void AudioForm::OnServiceEvent(const CVoiceStateInfo& state)
{
    CVoiceStateInfo* copy = m_copies.Take(state);
    // This runs on the library thread, before the queued update of both forms.
    m_pIntercom->StopIdlePane(*copy);
    emit voice_status(copy);
}

void AudioForm::OnVoiceStatus(CVoiceStateInfo* pBean)
{
    if (pBean) {
        m_pIntercom->UpdateVoiceStatus(*pBean);
        m_pBroadcast->UpdateVoiceStatus(*pBean);
    }
    m_copies.Release(pBean);
}

void AudioForm::InitPage()
{
    m_pIntercom->ResetForm();
    m_pBroadcast->ResetForm();
    // The tabs are rebuilt from nothing on each initialisation, so a login with other rights keeps
    // no tab from the previous one.
    while (ui->tabWidget->count() > 0)
        ui->tabWidget->removeTab(0);
    auto* svc = CServiceManager::GetInstance();
    if (m_mode == AudioPageMode::Broadcast) {
        m_pIntercom->hide();
        if (svc->SessionQueryUserPermission(kPermissionBroadcast)) {
            m_pBroadcast->show();
            ui->tabWidget->addTab(m_pBroadcast, tr("Voice Broadcast"));
        } else {
            m_pBroadcast->hide();
        }
    } else {
        // The home page offers the page for either right: each right brings
        // its own tab, so the page never opens empty.
        if (svc->SessionQueryUserPermission(kPermissionTwoWayAudio)) {
            m_pIntercom->show();
            ui->tabWidget->addTab(m_pIntercom, tr("Two-way Audio"));
        } else {
            m_pIntercom->hide();
        }
        if (svc->SessionQueryUserPermission(kPermissionBroadcast)) {
            m_pBroadcast->show();
            ui->tabWidget->addTab(m_pBroadcast, tr("Voice Broadcast"));
        } else {
            m_pBroadcast->hide();
        }
    }
    // Index 0 is the first tab added. When no right allowed any tab, this selects nothing.
    ui->tabWidget->setCurrentIndex(0);
}

void AudioForm::ResetPage()
{
    // Closing the page stops the two-way audio and the broadcast.
    m_pIntercom->StopOnClose();
    m_pBroadcast->OnCtrlBroadcast(false);
}

#include "moc_audio_form.cpp"
