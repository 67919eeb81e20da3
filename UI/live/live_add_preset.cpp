#include "live/live_add_preset.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "kit/custom_edit.h"
#include "kit/pop_info.h"
#include "service_manager.h"

namespace {
constexpr int kMinPreset = 1;
constexpr int kMaxPreset = 255;
constexpr int kMaxName = 10;
} // namespace

LiveAddPreset::LiveAddPreset(QWidget* parent)
    : DialogEx(parent)
    , m_pNumber(new CustomEdit(this))
    , m_pName(new CustomEdit(this))
{
    setObjectName(QStringLiteral("DialogBK"));
    setWindowTitle(tr("Add Preset"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    resize(300, 233);
    auto* numberLabel = new QLabel(tr("Number"), this);
    numberLabel->setObjectName(QStringLiteral("oNumberEdit"));
    auto* nameLabel = new QLabel(tr("Name"), this);
    nameLabel->setObjectName(QStringLiteral("oIpAddressLabel"));
    m_pNumber->setObjectName(QStringLiteral("oNumber"));
    m_pName->setObjectName(QStringLiteral("oName"));
    m_pNumber->setFixedHeight(22);
    m_pName->setFixedHeight(22);
    auto* ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(QStringLiteral("oOkBtn"));
    auto* cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName(QStringLiteral("oCancelBtn"));

    auto* form = new QFormLayout;
    form->setHorizontalSpacing(20);
    form->setVerticalSpacing(10);
    form->setContentsMargins(20, 0, 20, 0);
    form->addRow(numberLabel, m_pNumber);
    form->addRow(nameLabel, m_pName);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(10);
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(14, 30, 14, 20);
    main->addStretch(1);
    main->addLayout(form);
    main->addStretch(1);
    main->addLayout(buttons);

    QMetaObject::connectSlotsByName(this);
    ok->setObjectName(QStringLiteral("btnOk"));
    cancel->setObjectName(QStringLiteral("btnCancel"));
    m_pNumber->SetRange(kMaxPreset, kMinPreset);
    m_pName->SetInputType(CustomEdit::InputName, kMaxName, 1);
}

LiveAddPreset::~LiveAddPreset() = default;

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
    preset.number = m_pNumber->text().toInt();
    preset.id = preset.number;
    preset.name = m_pName->text().toStdString();
}

void LiveAddPreset::on_oOkBtn_clicked()
{
    const auto refuse = [](const QString& text) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_FAILURE, text));
    };
    if (m_pNumber->text().isEmpty()) {
        refuse(tr("Preset number ranges from 1 to 255."));
        return;
    }
    const QString name = m_pName->text();
    if (name.isEmpty()) {
        refuse(tr("Please enter the preset name."));
        return;
    }
    const int number = m_pNumber->text().toInt();
    // A preset keeps its own name; any other preset's name is taken.
    const bool own = m_presets.contains(number) && m_presets.value(number) == name;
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
