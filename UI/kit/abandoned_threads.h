#pragma once
// Threads given up by their owners while they may still be inside a service
// call: a bounded wait ran out, or the owner went away. They are never
// deleted while they run; each ends on its own and deletes itself. Before
// main() cleans the service up it waits for them here, bounded, so that no
// abandoned call is still inside the library then.

class QThread;

namespace abandonedthreads {

// UI thread. The thread deletes itself when it finishes (finished ->
// deleteLater) or is deleted by WaitAll.
void Add(QThread* thread);
// Added threads not yet deleted.
int Count();
// UI thread: waits for every added thread, at most timeoutMs in all, and
// deletes those that have finished. True when none is left.
bool WaitAll(int timeoutMs);

} // namespace abandonedthreads
