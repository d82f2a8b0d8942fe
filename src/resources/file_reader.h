#pragma once

#include <optional>
#include <string>

#include "base/bytes.h"

// The one path by which game data is read. Main thread only.
namespace tavimor {

inline constexpr std::string_view kAssetsFolder = "assets/";
inline constexpr std::string_view kMainPackageName = "data.dat";
inline constexpr std::string_view kPatchPackageName = "mypatch.dat";
// Appended to the main package's name, it names the archive entry that holds the package's MD5.
inline constexpr std::string_view kDigestExtension = ".md5";

// Sends the engine's reads and path look-ups through ReadResourceFile and ResolveResourcePath.
void InstallResourceHooks();

// A name that begins with a slash is a file on disk. Any other comes from the main package, in
// package mode, or else from the app archive's assets. A failure is shown to the player.
std::optional<Bytes> ReadResourceFile(const std::string& name);

// The folder registered for the name's base name, followed by it; without one, the name itself.
std::string ResolveResourcePath(const std::string& name);

// The package stays open, and one that cannot be opened is not tried again, until the next call of
// CloseCachedPackages, which spares the main package.
std::optional<Bytes> ReadPackageEntry(std::string_view entry, const std::string& packagePath, int keyNumber);
void CloseCachedPackages();
// Forgets, without closing them, the packages that ReadPackageEntry holds open and that the main package was checked,
// so that the next read finds the files as a process's first read does. For one that closes the package slots itself.
void ForgetOpenedPackages();

// Whether the main package in the writable folder is this build's. Any other is deleted.
bool verifyAsset();
// Copies the main package out of the app archive, whole or not at all.
void unZipAsset();

}  // namespace tavimor
