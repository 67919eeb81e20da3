#pragma once
// The modules the stand-in loads when it first needs them (libOrvane<Name>.so
// beside the executable). Each is loaded once for the process, from any
// thread; one that cannot be loaded is said once in the log and the calls
// that need it fail.

#include <QtGlobal>
#include <libyuv/convert_argb.h>
#include <libyuv/scale.h>

namespace sim {

struct ArchiveModule;
struct CryptoModule;

// The two libyuv conversions the pictures need, from the system's libyuv
// loaded with the first picture: no program needs it (or libjpeg, which it
// brings) at start.
struct YuvFunctions {
    decltype(&libyuv::I420Scale) i420Scale;
    decltype(&libyuv::I420ToARGB) i420ToArgb;
};

// The entry `entry` of module `name`; null when it cannot be had (logged).
QFunctionPointer ResolveModuleEntry(const char* name, const char* entry);

// Null when the module cannot be loaded.
const CryptoModule* LoadedCryptoModule();
const ArchiveModule* LoadedArchiveModule();
const YuvFunctions* LoadedYuv();

} // namespace sim
