/*
 * Edits the audio record with two combos whose item data are the stored codes. LoadConfig selects
 * the stored compression and rate, then runs changeRateState. SaveConfig writes the selected data
 * back and keeps a stored value when its combo has no current item. Choosing a compression runs
 * changeRateState again, which forces the rate to 8 kHz for anything but AAC-LC.
 */
#include "sysconfig/sys_config_audio.h"

#include "common/sys_config_access.h"
#include "sysconfig/sys_config_page_util.h"
#include "ui_sys_config_audio.h"

namespace {
constexpr int kAacLc = 6;
constexpr int k8kHz = 0;
} // namespace

SysConfigAudio::SysConfigAudio(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::SysConfigAudio)
{
    ui->setupUi(this);
    QList<QPair<QString, int>> codecs { { tr("G.711U"), 2 }, { tr("G.711A"), 1 } };
    ui->btnDefault->setObjectName(QStringLiteral("btnPublic"));
    // AAC-LC only for the Chinese installation; an unreadable code offers it not.
    std::string language;
    // A failed read leaves the language empty, so the list keeps only the two G.711 entries.
    if (const int rc = SysConfigAccess::Get(language))
        ORVANE_LOG(3, "GetSysConfig(language) failed: %d", rc);
    if (language == "Chs")
        codecs.append({ tr("AAC-LC"), kAacLc });
    sysconfigpage::FillCombo(ui->oEncode, codecs);
    sysconfigpage::FillCombo(ui->oSample, { { QStringLiteral("8"), k8kHz }, { QStringLiteral("16"), 1 } });
    LoadConfig();
    // Connected after LoadConfig, and to activated, so only the user's choice triggers it;
    // LoadConfig calls it directly.
    connect(ui->oEncode, QOverload<int>::of(&QComboBox::activated), this, &SysConfigAudio::changeRateState);
}

SysConfigAudio::~SysConfigAudio()
{
    delete ui;
}

void SysConfigAudio::changeRateState(int)
{
    // A compression without an item says nothing about the rate: the stored one stays.
    if (ui->oEncode->currentIndex() < 0) {
        ui->oSample->setEnabled(false);
        return;
    }
    if (ui->oEncode->currentData().toInt() == kAacLc) {
        ui->oSample->setEnabled(true);
        return;
    }
    // Selecting 8 kHz here also changes the rate that SaveConfig stores.
    sysconfigpage::SelectData(ui->oSample, k8kHz);
    ui->oSample->setEnabled(false);
}

void SysConfigAudio::LoadConfig()
{
    const int rc = m_record.Load();
    const CAudioParam& r = m_record.Stored();
    sysconfigpage::SelectData(ui->oEncode, r.audioCompression);
    sysconfigpage::SelectData(ui->oSample, r.samplingRate);
    changeRateState(ui->oEncode->currentIndex());
    sysconfigpage::AfterLoad(this, SYSCONFIG_AUDIO, rc);
}

int SysConfigAudio::SaveConfig()
{
    CAudioParam r = m_record.Stored();
    r.audioCompression = sysconfigpage::DataOr(ui->oEncode, r.audioCompression);
    r.samplingRate = sysconfigpage::DataOr(ui->oSample, r.samplingRate);
    return m_record.Save(r);
}

void SysConfigAudio::on_btnDefault_clicked()
{
    sysconfigpage::RestoreDefaults(m_record, [this] { LoadConfig(); }, tr("Failed to save client configurations."),
        tr("Client configurations saved successfully."));
}

#include "moc_sys_config_audio.cpp"
