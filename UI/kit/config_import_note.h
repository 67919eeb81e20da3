#pragma once
// Whether a configuration import was staged in this run. The service puts a
// staged import in place at the next login, so the main window must not keep
// the pages built on the old site past that login.

namespace configimport {

void NoteStaged();
// Whether one was staged since the last call; clears it.
bool TakeStaged();

} // namespace configimport
