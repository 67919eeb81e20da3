/*
 * SetChn loads the channel's existing presets into m_presets, number to name, and
 * on_oOkBtn_clicked uses that map to refuse an empty number, an empty name or a name another
 * preset holds. Only accept() closes with success; the caller then reads the input with
 * GetPresetInfo. If loading fails the map stays empty, so no name clash is ever found.
 */
#include "live/live_add_preset.h"

#include "kit/custom_edit.h"
#include "kit/pop_info.h"
#include "service_manager.h"
#include "ui_live_add_preset.h"

namespace {
constexpr int kMinPreset = 1;
constexpr int kMaxPreset = 255;
// Name length limit handed to the name edit.
constexpr int kMaxName = 10;
} // namespace

LiveAddPreset::LiveAddPreset(QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::LiveAddPreset)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // The designer names joined the slots; the style sheet knows the buttons by these.
    ui->oOkBtn->setObjectName(QStringLiteral("btnOk"));
    ui->oCancelBtn->setObjectName(QStringLiteral("btnCancel"));
    ui->oNumber->SetRange(kMaxPreset, kMinPreset);
    ui->oName->SetInputType(CustomEdit::InputName, kMaxName, 1);
}

LiveAddPreset::~LiveAddPreset()
{
    delete ui;
}

void LiveAddPreset::SetChn(CHN_ID chn)
{
    m_lChnId = chn;
    std::list<CResourceBean> presets;
    if (const int rc = CServiceManager::GetInstance()->PtzGetPresetList(chn, presets))
        ORVANE_LOG(3, "PtzGetPresetList of %lld failed: %d; preset names not checked", chn, rc);
    for (const CResourceBean& p : presets)
        m_presets.insert(static_cast<int>(p.number), QString::fromStdString(p.name));
}

void LiveAddPreset::GetPresetInfo(CResourceBean& preset) const
{
    preset.number = ui->oNumber->text().toInt();
    // The id is the preset number itself.
    preset.id = preset.number;
    preset.name = ui->oName->text().toStdString();
}

void LiveAddPreset::on_oOkBtn_clicked()
{
    const auto refuse = [](const QString& text) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_FAILURE, text));
    };
    // Only emptiness is checked here; the message states the allowed range.
    if (ui->oNumber->text().isEmpty()) {
        refuse(tr("Preset number ranges from 1 to 255."));
        return;
    }
    const QString name = ui->oName->text();
    if (name.isEmpty()) {
        refuse(tr("Please enter the preset name."));
        return;
    }
    const int number = ui->oNumber->text().toInt();
    // A preset keeps its own name; any other preset's name is taken.
    const bool own = m_presets.contains(number) && m_presets.value(number) == name;
    // key() returns -1 when no preset holds the name. Example with {3:"Gate", 5:"Door"}: number 3
    // with "Gate" is its own name and passes; number 5 with "Gate" finds key 3 and is refused;
    // number 7 with "Yard" finds nothing and passes.
    if (!own && m_presets.key(name, -1) != -1) {
        refuse(tr("The preset name already exists. Please try another one."));
        return;
    }
    accept();
}

void LiveAddPreset::on_oCancelBtn_clicked()
{
    reject();
}

#include "moc_live_add_preset.cpp"
