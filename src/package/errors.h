#pragma once

#include <fmt/core.h>

#include <string_view>

namespace tavimor {

// The codes that the package library produces. pkg_error_to_str knows some more.
enum class PackageResult : int {
    Success = 1,
    FileNotFound = -1,
    OpenError = -2,
    SaveError = -3,
    ReadError = -4,
    PermissionDenied = -5,
    ReadOnlyFile = -6,
    NoFileTime = -7,
    NotValidPackage = -9,
    EntityNotFound = -10,
    PackageHasNoName = -12,
    FileSizeIsZero = -14,
    SameEntityName = -15,
    NotValidEntityName = -20,
    DecompressError = -30,
    NeedKey = -33,
    EntityIsNull = -40,
    PackageIsNull = -41,
    EntityNotInPackage = -42,
    CompressedPartialRead = -43,
    AlreadyExists = -46,
    NotAligned = -48,
    InvalidKey = -50,
    PackageNotReady = -52,
    DiskFull = -101,
    Canceled = -200,
    VersionTooOld = -255,
};

// Why the latest operation of this thread that answered false or null failed. Successes leave it alone.
extern thread_local PackageResult g_pkgError;

// Keeps the code as the last error, and answers the false, null or nothing to fail with.
template <class Result = bool>
Result pkg_error(PackageResult code) {
    g_pkgError = code;
    return Result();
}

std::string_view pkg_error_to_str(PackageResult code);

// A report of the package library to whoever runs it: one line on standard output, its text cut at 511 characters.
void WritePackageLog(fmt::string_view format, fmt::format_args arguments);

template <class... Args>
void pkg_log(fmt::format_string<const Args&...> format, const Args&... arguments) {
    WritePackageLog(format, fmt::make_format_args(arguments...));
}

}  // namespace tavimor
