#include "kit/config_import_note.h"

namespace configimport {
namespace {
bool s_bImportStaged = false; // UI thread only
} // namespace

void NoteStaged()
{
    s_bImportStaged = true;
}

bool TakeStaged()
{
    const bool staged = s_bImportStaged;
    s_bImportStaged = false;
    return staged;
}

} // namespace configimport
