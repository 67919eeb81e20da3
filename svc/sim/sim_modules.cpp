/*
 * Loads optional shared libraries when they are first needed and hands out their entry tables. The
 * crypto and archive modules come from one folder: the executable's, unless a test set another
 * through SetModuleFolder, which has to happen before the first load to take effect. Each loader
 * caches its result in a function-local static that is initialised once per process, even when the
 * result is null. libyuv is instead loaded by name and version from the system's library search
 * path.
 */
#include "sim_modules.h"

#include <mutex>

#include <QLibrary>

#include "common_util.h"
#include "service_manager.h"
#include "sim_archive_module.h"
#include "sim_control.h"
#include "sim_crypto_module.h"

namespace sim {
namespace {

std::mutex g_folderMutex;
QString g_folder; // a test's; empty: beside the executable

QString ModuleFolder()
{
    std::lock_guard<std::mutex> lock(g_folderMutex);
    // An empty folder means the executable's own folder.
    return g_folder.isEmpty() ? CCommonUtil::GetModulePath() : g_folder;
}

} // namespace

QFunctionPointer ResolveModuleEntry(const char* name, const char* entry)
{
    // Never unloaded: a QLibrary going away leaves the library loaded.
    QLibrary library(ModuleFolder() + QLatin1String(name));
    const QFunctionPointer resolved = library.resolve(entry);
    if (!resolved)
        ORVANE_LOG(4, "%s module not loaded: %s", name, qUtf8Printable(library.errorString()));
    return resolved;
}

const CryptoModule* LoadedCryptoModule()
{
    // A function-local static is initialised once, thread-safely, so a failed load is never
    // retried and is logged only once.
    static const CryptoModule* const module = [] {
        const auto entry = reinterpret_cast<CryptoModuleFn>(ResolveModuleEntry(kCryptoModule, kCryptoModuleEntry));
        return entry ? entry() : nullptr;
    }();
    return module;
}

const ArchiveModule* LoadedArchiveModule()
{
    static const ArchiveModule* const module = [] {
        const auto entry
            = reinterpret_cast<ArchiveModuleFn>(ResolveModuleEntry(kArchiveModule, kArchiveModuleEntry));
        return entry ? entry() : nullptr;
    }();
    return module;
}

const YuvFunctions* LoadedYuv()
{
    static const YuvFunctions yuv = [] {
        QLibrary library(QStringLiteral("yuv"), ORVANE_YUV_SOVERSION);
        const YuvFunctions resolved {
            reinterpret_cast<decltype(YuvFunctions::i420Scale)>(library.resolve("I420Scale")),
            reinterpret_cast<decltype(YuvFunctions::i420ToArgb)>(library.resolve("I420ToARGB")),
        };
        if (!resolved.i420Scale || !resolved.i420ToArgb)
            ORVANE_LOG(4, "libyuv not loaded, pictures stay black: %s", qUtf8Printable(library.errorString()));
        return resolved;
    }();
    // Either both conversions are offered or neither: a half-resolved table gives null.
    return yuv.i420Scale && yuv.i420ToArgb ? &yuv : nullptr;
}

} // namespace sim

void simctl::SetModuleFolder(const std::string& folder)
{
    std::lock_guard<std::mutex> lock(sim::g_folderMutex);
    sim::g_folder = QString::fromStdString(folder);
}
