/*
 * Reads game data by name and keeps the slots of the packages that it opens in a cache. A hooked
 * read goes to the disk for a leading slash, else to the main package in package mode, and then to
 * the app archive. The first read from the main package checks that file's digest and, on a
 * mismatch, copies the package out of the archive. The cache and the first-read flag are shared
 * without a lock.
 */
#include "resources/file_reader.h"

#include <map>

#include "base/file_names.h"
#include "base/files.h"
#include "base/log.h"
#include "crypto/digest.h"
#include "engine/system/files.h"
#include "engine/system/message_box.h"
#include "package/slots.h"
#include "resources/res_path_manager.h"

namespace tavimor {
namespace {

std::map<std::string, int> packageSlotCache;
bool s_isFirstReadFile = true;

const CCResPathManager& Paths() { return *CCResPathManager::sharedManager(); }

std::string MainPackagePath() { return engine::Files::shared().writableFolder() + Paths().GetPackageName(); }

std::optional<Bytes> ReadArchiveEntry(std::string_view asset) {
    return engine::Files::shared().archive().read(std::string(kAssetsFolder).append(asset));
}

std::optional<Bytes> ReadFromMainPackage(const std::string& name) {
    // This has to come before the package is opened: a failed open stays in the cache, so a
    // package copied out afterwards would not be found.
    if (std::exchange(s_isFirstReadFile, false) && !verifyAsset()) unZipAsset();
    return ReadPackageEntry(name, MainPackagePath(), Paths().GetPackageKey());
}

std::optional<Bytes> ReadRelativeFile(const std::string& name) {
    if (!StaysInsideFolder(name)) return std::nullopt;
    std::optional<Bytes> content = Paths().GetResMode() == ResMode_Package ? ReadFromMainPackage(name) : std::nullopt;
    return content ? std::move(content) : ReadArchiveEntry(ResolveResourcePath(name));
}

int OpenPackage(const std::string& path, int keyNumber) {
    // The error is a global that an earlier call may have set, and the test below would then blame
    // this package for it.
    g_pkgError = PackageResult::Success;
    const int slot = packageOpen(path, keyNumber);
    if (g_pkgError != PackageResult::Success && FileExists(path)) {
        LogError("{} cannot be opened; are these its keys? {}", path, pkg_error_to_str(g_pkgError));
    }
    return slot;
}

}  // namespace

void InstallResourceHooks() { engine::Files::shared().setHooks({ReadResourceFile, ResolveResourcePath}); }

std::optional<Bytes> ReadResourceFile(const std::string& name) {
    if (name.empty()) return std::nullopt;
    std::optional<Bytes> content = name.starts_with('/') ? ReadFile(name) : ReadRelativeFile(name);
    if (!content && engine::Files::shared().popupNotify()) {
        engine::showMessageBox("Get data from file(" + name + ") failed!", "Notification");
    }
    return content;
}

std::string ResolveResourcePath(const std::string& name) {
    const std::string baseName = SplitFileName(name);
    const std::string* folder = Paths().GetResPath(baseName);
    // With "res/" registered for "a.png", "ui/a.png" becomes "res/a.png". The texts are joined as
    // they are, so the folder has to end with a slash.
    return folder ? *folder + baseName : name;
}

std::optional<Bytes> ReadPackageEntry(std::string_view entry, const std::string& packagePath, int keyNumber) {
    const auto [cached, isNew] = packageSlotCache.try_emplace(ResolveResourcePath(packagePath));
    auto& [path, slot] = *cached;
    // The key number counts at the first open; later reads reuse the slot, whatever number they
    // pass.
    if (isNew) slot = OpenPackage(path, keyNumber);
    if (!packageHaveFile(slot, entry)) return std::nullopt;

    std::optional<Bytes> content = packageReadFile(slot, entry);
    if (!content) LogError("{} in {}: {}", entry, path, pkg_error_to_str(g_pkgError));
    return content;
}

void CloseCachedPackages() {
    const std::string mainPackage = ResolveResourcePath(MainPackagePath());
    // Taking out the whole map also drops the packages that failed to open, so the next read tries
    // them again.
    for (const auto& [path, slot] : std::exchange(packageSlotCache, {})) {
        if (path == mainPackage || slot == kNoPackageSlot || packageClose(slot)) continue;
        LogWarning("{} was not saved: {}", path, pkg_error_to_str(g_pkgError));
    }
}

void ForgetOpenedPackages() {
    packageSlotCache.clear();
    s_isFirstReadFile = true;
}

bool verifyAsset() {
    const std::string digest = FileDigest(MainPackagePath());
    if (digest.empty()) return false;
    // When the archive holds no digest entry, the empty optional compares unequal and the package
    // is deleted as well.
    if (ReadArchiveEntry(Paths().GetPackageName() + std::string(kDigestExtension)) == ToBytes(digest)) return true;
    RemoveFile(MainPackagePath());
    return false;
}

void unZipAsset() {
    const std::string& name = Paths().GetPackageName();
    if (name.empty()) return;
    if (!engine::Files::shared().archive().extract(std::string(kAssetsFolder) + name, MainPackagePath()))
        LogWarning("{} was not copied out of the app archive", name);
}

}  // namespace tavimor
