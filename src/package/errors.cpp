#include "package/errors.h"

#include <utility>

#include "base/console.h"

namespace tavimor {
namespace {

constexpr size_t kLogLineLength = 511;

constexpr std::pair<int, std::string_view> kMessages[] = {
    {1, "SUCCESS"},
    {-1, "ERROR: File not found."},
    {-2, "ERROR: File open error."},
    {-3, "ERROR: File save error."},
    {-4, "ERROR: File read error."},
    {-5, "ERROR: Permission denied."},
    {-6, "ERROR: Read only file."},
    {-7, "ERROR: Fail to get filetime."},
    {-8, "ERROR: Not valid filename."},
    {-9, "ERROR: Not valid package."},
    {-10, "ERROR: Cannot find an entity."},
    {-11, "ERROR: Cannot create a file."},
    {-12, "ERROR: Package has no name."},
    {-13, "ERROR: Package has no version."},
    {-14, "ERROR: File size is zero."},
    {-15, "ERROR: Same entity name."},
    {-17, "ERROR: Fail to set filetime."},
    {-18, "ERROR: Not valid entity."},
    {-20, "ERROR: Not valid entity name."},
    {-25, "ERROR: Package is already opened."},
    {-26, "ERROR: Package is not opened."},
    {-27, "ERROR: Same package exists."},
    {-28, "ERROR: Buffer is not allocated."},
    {-29, "ERROR: Buffer is null pointer."},
    {-30, "ERROR: Fail to decompress."},
    {-31, "ERROR: Buffer is already allocated."},
    {-32, "ERROR: This is non-static package."},
    {-33, "ERROR: Need teakey."},
    {-40, "ERROR: Entity pointer is null."},
    {-41, "ERROR: Package pointer is null."},
    {-42, "ERROR: Entity is not in the package."},
    {-43, "ERROR: Cannot read compressed entity partially."},
    {-44, "ERROR: Cannot copy string. Source pointer is null."},
    {-45, "ERROR: Cannot copy string to itself."},
    {-46, "ERROR: File already exists."},
    {-47, "ERROR: No entity in the package."},
    {-48, "ERROR: Offset and size must be aligned by 8 bytes."},
    {-50, "ERROR: Invalid tea key."},
    {-51, "ERROR: Entity is not ready."},
    {-52, "ERROR: Package is not ready."},
    {-100, "ERROR: Not enough memory."},
    {-101, "ERROR: Not enough disk space."},
    {-103, "ERROR: Cannot find the package."},
    {-200, "ERROR: Canceled by user input."},
};

}  // namespace

thread_local PackageResult g_pkgError = PackageResult::Success;

std::string_view pkg_error_to_str(PackageResult code) {
    for (const auto& [number, message] : kMessages) {
        if (number == static_cast<int>(code)) return message;
    }
    return "ERROR: Unrecognized error number.";
}

void WritePackageLog(fmt::string_view format, fmt::format_args arguments) {
    std::string line = fmt::vformat(format, arguments);
    if (line.size() > kLogLineLength) line.resize(kLogLineLength);
    PrintLine("{}", line);
}

}  // namespace tavimor
