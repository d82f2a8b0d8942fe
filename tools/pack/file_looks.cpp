#include "pack/file_looks.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string_view>

#include "base/file_descriptor.h"
#include "base/files.h"
#include "pack/packer.h"
#include "pack/parallel.h"
#include "pack/sources.h"

namespace tavimor::pack {
namespace {

constexpr std::string_view kScriptExtension = ".lua";

// What the looks of one batch hold at most, but for a single file that is larger; and the most files in one, as a
// batch's looks are all taken before the next batch begins.
constexpr uint64_t kBatchBytes = 32 << 20;
constexpr size_t kBatchFiles = 1024;

FileDescriptor OpenToRead(const std::string& path) {
    return FileDescriptor(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
}

// Why the file could not be opened, as errno tells it just after.
std::string NotReadable(const std::string& path) {
    return fmt::format("{}: cannot be read: {}", path, std::strerror(errno));
}

// What the layout and picture checks read of a file of files/: the whole, but for a file whose first bytes mark it as
// a picture, a sound or an archive, where they alone tell those checks that it is none of theirs, as neither reads
// such a file at all.
std::optional<std::string> ReadForChecks(const FileDescriptor& file) {
    constexpr size_t kMarkLength = 16;
    constexpr std::string_view kMarks[] = {"\x89PNG", "\xFF\xD8\xFF", "OggS", "RIFF", "ID3", "PK\x03\x04", "\x1F\x8B"};
    std::string start(kMarkLength, '\0');
    const ssize_t size = read(file.Get(), start.data(), start.size());
    if (size < 0) return std::nullopt;
    start.resize(static_cast<size_t>(size));
    if (std::ranges::any_of(kMarks, [&](std::string_view mark) { return start.starts_with(mark); })) return start;
    const std::optional<Bytes> whole = ReadFile(file.Get());
    if (!whole) return std::nullopt;
    return std::string(AsText(*whole));
}

// A file is opened once for all that is read of it here, as an opening and a closing of a file hold a lock of the
// whole process, which the threads would otherwise wait on more than they read.
FileLook LookAt(const std::string& name, const std::string& path) {
    FileLook look;
    look.notAFile = NotAFile(path, "a file");
    if (look.notAFile) return look;
    // A module's conversion names a file that cannot be read.
    const bool isModule = name.ends_with(kScriptExtension);
    if (isModule) {
        try {
            look.module = ConvertScript(path);
        } catch (const PackError& error) {
            look.faults = error.faults;
        }
    }
    const FileDescriptor file = OpenToRead(path);
    if (!file) {
        if (!isModule) look.faults.push_back(NotReadable(path));
        return look;
    }
    struct stat status {};
    if (fstat(file.Get(), &status) == 0) {
        look.size = static_cast<uint64_t>(status.st_size);
        look.modified = static_cast<uint32_t>(status.st_mtime);
    }
    look.forChecks = ReadForChecks(file);
    if (look.forChecks && look.forChecks->empty()) look.forChecks.reset();
    if (look.forChecks) look.layout = CheckLayout(*look.forChecks);
    return look;
}

uint64_t SizeOf(const std::string& path) {
    struct stat status {};
    return stat(path.c_str(), &status) == 0 ? static_cast<uint64_t>(status.st_size) : 0;
}

}  // namespace

void CheckReadable(const std::string& path) {
    if (!OpenToRead(path)) throw PackError(NotReadable(path));
}

FileLooks::FileLooks(std::function<std::map<std::string, std::string>()> list, unsigned jobs)
    : jobs_(jobs), first_(std::async(std::launch::async, [this, list = std::move(list)] { return Begin(list); })) {}

std::vector<FileLook> FileLooks::Begin(const std::function<std::map<std::string, std::string>()>& list) {
    const std::map<std::string, std::string> files = list();
    listed_.assign(files.begin(), files.end());
    std::vector<uint64_t> sizes(listed_.size());
    ForEachInParallel(listed_.size(), FileJobs(jobs_),
                      [&](size_t index) { sizes[index] = SizeOf(listed_[index].second); });
    for (size_t first = 0; first < listed_.size();) {
        size_t end = first;
        for (uint64_t bytes = 0; end < listed_.size() && end - first < kBatchFiles; ++end) {
            bytes += sizes[end];
            if (bytes > kBatchBytes && end > first) break;
        }
        batches_.push_back({first, end});
        first = end;
    }
    return batches_.empty() ? std::vector<FileLook>() : Look(batches_.front());
}

std::vector<FileLook> FileLooks::Look(const Batch& batch) const {
    std::vector<FileLook> looks(batch.end - batch.first);
    ForEachInParallel(looks.size(), FileJobs(jobs_), [&](size_t index) {
        const auto& [name, path] = listed_[batch.first + index];
        looks[index] = LookAt(name, path);
    });
    return looks;
}

void FileLooks::Give(const Take& take) {
    std::vector<FileLook> first = first_.get();
    for (const Batch& batch : batches_) {
        std::vector<FileLook> looks = &batch == &batches_.front() ? std::move(first) : Look(batch);
        for (size_t index = 0; index < looks.size(); ++index) {
            const auto& [name, path] = listed_[batch.first + index];
            take(name, path, looks[index]);
            looks[index] = {};
        }
    }
}

}  // namespace tavimor::pack
