/*
 * Keeps each hook in a function-local static, so the folder that sets it and the page that calls
 * it share one object, built on first call.
 */
#include "live/live_panel_hooks.h"

namespace livehooks {

PanelFactory& CollectPanel()
{
    static PanelFactory factory;
    return factory;
}

PanelFactory& ViewPanel()
{
    static PanelFactory factory;
    return factory;
}

PanelFactory& PatrolPanel()
{
    static PanelFactory factory;
    return factory;
}

ViewSaveDialog& RunViewSaveDlg()
{
    static ViewSaveDialog dialog;
    return dialog;
}

} // namespace livehooks
