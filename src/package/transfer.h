#pragma once

#include <functional>
#include <optional>
#include <string>

#include "base/bytes.h"
#include "base/file_descriptor.h"

// The package library's file access, with its progress reports. Failures set g_pkgError.
namespace tavimor {

enum class TransferDirection { Reading, Writing };
enum class TransferKind { Table = 1, Entity, Header, EntityIndex };

struct Transfer {
    TransferKind kind;
    std::string_view name;
};

// Answers false to cancel the operation.
using PackageProgressCallback = std::function<bool(TransferDirection, Transfer, size_t done, size_t total)>;

// A chunk size of 0 moves everything at once.
void pkg_enable_callback(PackageProgressCallback callback, size_t chunkSize);
void pkg_disable_callback();
bool ReportProgress(TransferDirection direction, Transfer transfer, size_t done, size_t total);

enum class OpenMode { Read, CreateNew, CreateOrTruncate };

FileDescriptor pkg_open(const std::string& path, OpenMode mode);
uint64_t FileLength(int descriptor);
// Both take the position in the file, so that a descriptor lent by a caller is never moved.
bool pkg_read(int descriptor, uint64_t position, std::span<uint8_t> buffer, Transfer transfer);
bool pkg_write(int descriptor, uint64_t position, ByteView buffer, Transfer transfer);
bool pkg_flush(int descriptor);

// While it is on, every file counts as modified at the glue time.
void pkg_enable_gluetime(uint32_t time);
void pkg_disable_gluetime();
std::optional<uint32_t> pkg_get_filetime(const std::string& path);
bool pkg_set_filetime(const std::string& path, uint32_t time);

}  // namespace tavimor
