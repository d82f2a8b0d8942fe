#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "base/bytes.h"

// Whole files on the local disk. Game resources are read through the resource layer instead.
namespace tavimor {

enum class FileAccess { Shared, OwnerOnly };

// Nothing when the file is missing, is not a regular file or cannot be read to its end.
std::optional<Bytes> ReadFile(const std::string& path);
std::optional<std::string> ReadTextFile(const std::string& path);
// The same for a file that is open, read from its start.
std::optional<Bytes> ReadFile(int descriptor);

// Writes beside the target and renames over it: whatever happens, the file is either the old or the new one.
[[nodiscard]] bool ReplaceFile(const std::string& path, ByteView content, FileAccess access = FileAccess::Shared);
[[nodiscard]] bool ReplaceFile(const std::string& path, std::string_view content,
                               FileAccess access = FileAccess::Shared);

bool FileExists(const std::string& path);
// What an entry of that type is, in a line: "a folder", "a device", "a FIFO" or "a socket"; "no file" for others.
std::string_view KindOf(std::filesystem::file_type type);
// True when the file is gone, also when it never existed.
bool RemoveFile(const std::string& path);
// True when the folder exists afterwards.
bool CreateFolders(const std::string& path);

// Up to and including the last slash; empty when there is none.
std::string ParentFolder(std::string_view path);

}  // namespace tavimor
