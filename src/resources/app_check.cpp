/*
 * Tells a launcher why an app archive cannot be played, trying the causes in a fixed order and
 * returning the first that applies. The package is held in memory, then handed to the package
 * reader through a temporary file.
 */
#include "resources/app_check.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "crypto/key_set.h"
#include "engine/system/zip_archive.h"
#include "package/package.h"
#include "package/slots.h"
#include "resources/file_reader.h"

namespace tavimor {
namespace {

// The package reader takes a file, so the package goes into one that vanishes when closed.
bool OpensWithKey(ByteView package, const PackageKey& key) {
    // Owns the descriptor lent out below, so the file stays open until the package reader has
    // returned. A failure to create, fill or flush it gives false, just as a key that does not fit
    // does.
    const std::unique_ptr<FILE, decltype(&std::fclose)> file(std::tmpfile(), std::fclose);
    if (!file || std::fwrite(package.data(), 1, package.size(), file.get()) != package.size()) return false;
    // The package reader works on the descriptor and cannot see bytes still in the FILE's buffer,
    // hence the flush first.
    return std::fflush(file.get()) == 0 && pkg_package_open_with_fd(kMainPackageName, fileno(file.get()), 0, 0, key);
}

}  // namespace

AppFault CheckAppArchive(const std::string& path) {
    const engine::ZipArchive archive(path);
    if (!archive) return AppFault::NotAZip;
    const std::string entry = std::string(kAssetsFolder).append(kMainPackageName);
    const std::vector<std::string> entries = archive.entries();
    if (std::ranges::find(entries, entry) == entries.end()) return AppFault::NoMainPackage;
    const std::optional<Bytes> package = archive.read(entry);
    if (!package) return AppFault::Damaged;
    const KeySet* keys = InstalledKeys();
    if (!keys) return AppFault::NoKeys;
    const std::optional<PackageKey> key = getPackagekey(keys->packageKeyNumber);
    return key && OpensWithKey(*package, *key) ? AppFault::None : AppFault::WrongKeys;
}

}  // namespace tavimor
