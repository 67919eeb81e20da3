#include "kit/preset_combo_box.h"

#include <list>

#include "service_manager.h"
#include "svc_codes.h"

PresetComboBox::PresetComboBox(CHN_ID chnId, QWidget* parent)
    : QComboBox(parent)
    , m_chnId(chnId)
{
}

void PresetComboBox::showPopup()
{
    FillPresets();
    QComboBox::showPopup();
}

void PresetComboBox::FillPresets()
{
    // Keep the operator's choice across the refill: closing the list without
    // picking must not silently turn the chosen preset into the blank item.
    const QVariant chosen = currentData();

    clear();
    std::list<CResourceBean> presets;
    // A failed query offers the blank item only.
    if (const int rc = CServiceManager::GetInstance()->PtzGetPresetList(m_chnId, presets))
        ORVANE_LOG(4, "PtzGetPresetList(%lld) failed: %d", m_chnId, rc);

    addItem(QIcon(), QStringLiteral(" "), QVariant::fromValue<qlonglong>(0));
    for (const CResourceBean& preset : presets) {
        const QString text = QStringLiteral("%1[%2]")
                                 .arg(preset.number)
                                 .arg(QString::fromUtf8(preset.name.c_str(), int(preset.name.size())));
        addItem(QIcon(), text, QVariant::fromValue<qlonglong>(preset.number));
    }

    if (chosen.isValid()) {
        const int index = findData(chosen);
        if (index >= 0)
            setCurrentIndex(index);
    }
}

#include "moc_preset_combo_box.cpp"
