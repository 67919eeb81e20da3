// Registers the video wall page with the main window.
#include <QCoreApplication>

#include "kit/page_registry.h"
#include "wall/wall_form.h"

namespace {

const PageRegistrar kWall({ TAB_PAGE_WALL, 4,
    [] { return QCoreApplication::translate("ModuleBtn", "QV Video Wall"); }, PageFactory<WallForm>() });

} // namespace
