#pragma once
// The modules the stand-in loads when it first needs them (libOrvane<Name>.so
// beside the executable). Each is loaded once for the process, from any
// thread; one that cannot be loaded is said once in the log and the calls
// that need it fail.

#include <QtGlobal>

namespace sim {

struct ArchiveModule;
struct CryptoModule;

// The entry `entry` of module `name`; null when it cannot be had (logged).
QFunctionPointer ResolveModuleEntry(const char* name, const char* entry);

// Null when the module cannot be loaded.
const CryptoModule* LoadedCryptoModule();
const ArchiveModule* LoadedArchiveModule();

} // namespace sim
