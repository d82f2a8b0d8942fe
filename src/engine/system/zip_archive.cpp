#include "engine/system/zip_archive.h"

#include <zip.h>

#include "base/log.h"

namespace tavimor::engine {
namespace {

// Reads to the end instead of trusting the declared size; reaching the end also verifies the checksum.
std::optional<Bytes> readToEnd(zip_file_t* file, uint64_t declaredSize) {
    Bytes content;
    uint8_t piece[32 * 1024];
    while (content.size() <= declaredSize) {
        const zip_int64_t count = zip_fread(file, piece, sizeof piece);
        if (count < 0) break;
        if (count == 0) return content.size() == declaredSize ? std::optional(std::move(content)) : std::nullopt;
        Append(content, ByteView(piece, static_cast<size_t>(count)));
    }
    return std::nullopt;
}

}  // namespace

void ZipArchive::Closer::operator()(zip* archive) const { zip_discard(archive); }

ZipArchive::ZipArchive(const std::string& path) : archive_(zip_open(path.c_str(), ZIP_RDONLY, nullptr)) {}

std::optional<Bytes> ZipArchive::read(const std::string& entry) const {
    zip_stat_t info;
    if (!archive_ || zip_stat(archive_.get(), entry.c_str(), ZIP_FL_ENC_RAW, &info) != 0) return std::nullopt;

    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive_.get(), info.index, 0),
                                                                  zip_fclose);
    auto content = file ? readToEnd(file.get(), info.size) : std::nullopt;
    if (!content) LogError("The archive entry {} is damaged", entry);
    return content;
}

std::vector<std::string> ZipArchive::entries() const {
    std::vector<std::string> names;
    const zip_int64_t count = archive_ ? zip_get_num_entries(archive_.get(), 0) : 0;
    for (zip_int64_t index = 0; index < count; ++index) {
        if (const char* name = zip_get_name(archive_.get(), index, ZIP_FL_ENC_RAW)) names.emplace_back(name);
    }
    return names;
}

}  // namespace tavimor::engine
