/*
 * Adds a binding mark to any channel held in m_bound, then leaves the show-or-hide decision to
 * PatrolChnPanel.
 */
#include "views/view_config_panel.h"

ViewConfigPanel::ViewConfigPanel(QWidget* parent)
    : PatrolChnPanel(parent)
{
    SetTreeMode(true, true, true, false);
}

bool ViewConfigPanel::IsChannelShown(const CChannelBean& chn, QStringList& overlayIcons)
{
    if (m_bound.contains(chn.id))
        overlayIcons.append(QStringLiteral(":/pic/status/res_bind.png"));
    return PatrolChnPanel::IsChannelShown(chn, overlayIcons);
}

#include "moc_view_config_panel.cpp"
