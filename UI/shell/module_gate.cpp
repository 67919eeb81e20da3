#include "shell/module_gate.h"

#include "kit/page_registry.h"
#include "service_manager.h"

namespace {

struct Gate {
    int capability; // -1: none asked
    int permission; // -1: the capability alone decides
    int permission2; // -1: none; else either permission suffices
};

// By PAGE_BTN_E: live view, playback, e-map, wall, views, alarm configuration,
// alarm records, client configuration, sequences, audio, people counting,
// devices, users, schedules, log.
const Gate kGates[16] = {
    {-1, -1, -1}, // home page: always
    {0, 0, -1},
    {3, 1, -1},
    {14, 3, 4},
    {6, 7, -1},
    {2, 9, -1},
    {7, 2, -1},
    {8, -1, -1},
    {12, 32, -1},
    {1, 11, -1},
    {10, 5, 6},
    {11, 13, -1},
    {4, 28, -1},
    {5, 29, -1},
    {15, -1, -1},
    {16, -1, -1},
};

} // namespace

namespace modulegate {

bool IsButtonAllowed(int button, const Query& capability, const Query& permission)
{
    if (button < 0 || button >= 16) {
        ORVANE_LOG(4, "Invalid btn [%d]", button);
        return false;
    }
    const Gate& gate = kGates[button];
    if (gate.capability < 0)
        return true;
    if (!capability(gate.capability))
        return false;
    if (gate.permission < 0)
        return true;
    if (permission(gate.permission))
        return true;
    return gate.permission2 >= 0 && permission(gate.permission2);
}

bool IsTabPageAllowed(int page, const Query& capability, const Query& permission)
{
    if (page < 0 || page >= 18) {
        ORVANE_LOG(4, "Invalid tab page [%d]", page);
        return false;
    }
    const int button = ButtonOfPage(page);
    if (button < 0) {
        ORVANE_LOG(4, "No button opens tab page [%d]", page);
        return false;
    }
    return IsButtonAllowed(button, capability, permission);
}

int ButtonOfPage(int page)
{
    // The home page is the shell's own; the others tell the registry theirs.
    return page == TAB_PAGE_HOME ? 0 : pageregistry::Button(page);
}

} // namespace modulegate
