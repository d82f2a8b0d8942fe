#pragma once

#include <optional>
#include <string>

#include "package/package.h"

// Packages by key number: kept open in one of 20 process-wide slots, or opened for one operation.
// After a false, g_pkgError tells what the package library objected to. Main thread only.
namespace tavimor {

inline constexpr int kPackageSlotCount = 20;
inline constexpr int kNoPackageSlot = -1;

// Nothing until keys are installed.
std::optional<PackageKey> getPackagekey(int keyNumber);
// Writes new key tables into the folder.
bool generatePackageKey(const std::string& folder);

// The same path and key number give the same slot. A file that cannot be opened still takes one,
// which holds nothing. kNoPackageSlot for an empty or overlong path, or when all are taken.
int packageOpen(const std::string& path, int keyNumber);
bool packageHaveFile(int slot, std::string_view name);
std::optional<Bytes> packageReadFile(int slot, std::string_view name);
// These two change the file when the slot is closed. The new entity is stored plain.
bool packageDeleteFile(int slot, std::string_view name);
bool packageWriteFile(int slot, std::string_view name, const std::string& sourcePath);
// Saves the package and frees the slot, even when the save fails.
bool packageClose(int slot);

inline constexpr int kRandomKeyNumber = -1;

// Writes an empty package. For kRandomKeyNumber a number is drawn and handed back.
bool packageCreate(const std::string& path, int& keyNumber);
std::optional<Bytes> packageOpenFile(const std::string& path, std::string_view name, int keyNumber);
bool packageIsExistFile(const std::string& path, std::string_view name, int keyNumber);
bool packageRemoveFile(const std::string& path, std::string_view name, int keyNumber);
bool packageAddFile(const std::string& path, std::string_view name, const std::string& sourcePath, bool compress,
                    bool encrypt, int keyNumber);

constexpr uint32_t EntityFlags(bool compress, bool encrypt) {
    if (!compress && !encrypt) return 0;
    return PKF_CODE_AFTER_COMPRESS | (compress ? PKF_ZLIB : 0) | (encrypt ? PKF_XXTEA : 0);
}

}  // namespace tavimor
