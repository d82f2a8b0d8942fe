#include "pack/archive_writer.h"

#include <fcntl.h>
#include <unistd.h>
#include <zip.h>

#include <memory>

#include "base/file_descriptor.h"
#include "base/files.h"
#include "pack/entry_coding.h"
#include "resources/file_reader.h"

namespace tavimor::pack {
namespace {

namespace fs = std::filesystem;

// As much of a file as tells whether it shrinks.
constexpr size_t kTrialBlock = 64 << 10;

// The package is stored, as what the launcher checks of it is read in place; any other file is deflated where its
// first block shrinks, and one that cannot be read here is left to libzip, which names it.
zip_int32_t MethodFor(const std::string& name, const std::string& path) {
    if (name == kMainPackageName) return ZIP_CM_STORE;
    const FileDescriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    Bytes block(kTrialBlock);
    const ssize_t size = file ? read(file.Get(), block.data(), block.size()) : -1;
    if (size < 0) return ZIP_CM_DEFAULT;
    block.resize(static_cast<size_t>(size));
    static const Deflater fastest(Deflater::kFastestLevel);
    return WorthDeflating(block, fastest) ? ZIP_CM_DEFLATE : ZIP_CM_STORE;
}

// Whether libzip failed on the archive that it writes rather than on a file that it reads.
bool IsWriteError(zip_t* archive) {
    switch (zip_error_code_zip(zip_get_error(archive))) {
        case ZIP_ER_WRITE:
        case ZIP_ER_TMPOPEN:
        case ZIP_ER_RENAME:
        case ZIP_ER_CLOSE: return true;
        default: return false;
    }
}

}  // namespace

// libzip writes its own temporary file beside the archive.
std::string WriteArchive(Staging& staging, const fs::path& folder,
                         const std::multimap<std::string, std::string>& assets) {
    const std::string path = staging.NewPath();
    int error = ZIP_ER_OK;
    std::unique_ptr<zip_t, decltype(&zip_discard)> archive(zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error),
                                                           zip_discard);
    if (!archive) {
        zip_error_t reason;
        zip_error_init_with_code(&reason, error);
        PackError fault = staging.Fault(zip_error_strerror(&reason));
        zip_error_fini(&reason);
        throw fault;
    }
    const auto failure = [&](const std::string& file) { return PackError(file + ": " + zip_strerror(archive.get())); };
    for (const auto& [name, file] : assets) {
        zip_source_t* source = zip_source_file(archive.get(), file.c_str(), 0, -1);
        const zip_int64_t index =
            source ? zip_file_add(archive.get(), (std::string(kAssetsFolder) + name).c_str(), source, 0) : -1;
        if (index >= 0 && zip_set_file_compression(archive.get(), index, MethodFor(name, file), 0) == 0) continue;
        if (index < 0) zip_source_free(source);
        throw failure(std::string(kAssetsFolder) + name);
    }
    if (zip_close(archive.get()) != 0) {
        if (IsWriteError(archive.get())) throw staging.Fault(zip_strerror(archive.get()));
        throw failure((folder / kAssetsFolder).string());
    }
    std::ignore = archive.release();  // Closing has freed it.
    return path;
}

}  // namespace tavimor::pack
