/*
 * Writes a map of names and contents to a ZIP archive, replacing any file at that path.
 */
#include "support/engine/zip_files.h"

#include <zip.h>

namespace tavimor::test {

std::string WriteZip(const std::string& path, const std::map<std::string, std::string>& entries) {
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    for (const auto& [name, content] : entries) {
        const zip_int64_t index =
            zip_file_add(archive, name.c_str(), zip_source_buffer(archive, content.data(), content.size(), 0), 0);
        zip_set_file_compression(archive, index, ZIP_CM_STORE, 0);
    }
    zip_close(archive);
    return path;
}

}  // namespace tavimor::test
