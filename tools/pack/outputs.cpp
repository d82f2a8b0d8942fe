#include "pack/outputs.h"

#include <fcntl.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

#include "base/script_names.h"
#include "pack/packer.h"

namespace tavimor::pack {
namespace {

namespace fs = std::filesystem;

constexpr size_t kCopyChunk = 1 << 16;

bool IsSameFile(const std::string& path, const std::string& other) {
    std::error_code missing;
    return fs::equivalent(path, other, missing);
}

// What is wrong with writing `what` at the path, if anything.
std::optional<std::string> FaultOfOutput(const std::string& path, std::string_view what, const fs::path& gameFolder,
                                         const std::string& keyFile, const std::vector<std::string>& readFiles) {
    if (fs::is_directory(path)) return fmt::format("{}: is a folder, where {} cannot be written", path, what);
    if (LiesWithin(path, gameFolder))
        return fmt::format("{}: lies in the game folder {}, so the next pack would pack it", path, gameFolder.string());
    if (!keyFile.empty() && IsSameFile(path, keyFile))
        return fmt::format("{}: is the key file, which {} would replace, and the keys would be lost", path, what);
    for (const std::string& read : readFiles) {
        if (IsSameFile(path, read)) return fmt::format("{}: is {}, which the pack reads", path, read);
    }
    return std::nullopt;
}

}  // namespace

bool LiesWithin(const fs::path& path, const fs::path& folder) {
    const fs::path inside = fs::weakly_canonical(path);
    const fs::path around = fs::canonical(folder);
    return std::mismatch(around.begin(), around.end(), inside.begin(), inside.end()).first == around.end();
}

void CheckOutputs(const fs::path& gameFolder, const std::string& archivePath, const std::string& keyFile,
                  const std::vector<std::string>& readFiles) {
    // The list lies beside the archive, so that a fault of the archive's path is one of the list's too.
    const std::pair<std::string, std::string_view> outputs[] = {
        {archivePath, "the archive"}, {ScriptNamesPath(archivePath), "the list of script names"}};
    for (const auto& [path, what] : outputs) {
        if (auto fault = FaultOfOutput(path, what, gameFolder, keyFile, readFiles)) throw PackError(*fault);
    }
}

Outputs::Output::Output(const std::string& outputPath) : path(outputPath), file(outputPath) {
    // Nothing has happened since the replacement failed, so errno holds its reason.
    if (!file.Write({})) Fail(errno);
    leftover.Record(file.AsidePath(), Leftover::Kind::File);
}

void Outputs::Output::Fail(int error) const {
    throw PackError(fmt::format("{}: cannot be written: {}", path, std::strerror(error)));
}

Outputs::Outputs(const std::string& archivePath) {
    const HeldSignals held;
    archive_.emplace(archivePath);
    names_.emplace(ScriptNamesPath(archivePath));
}

void Outputs::WriteNames(std::string_view text) {
    if (!names_->file.Write(AsBytes(text))) names_->Fail(errno);
}

void Outputs::Commit(const std::string& madeArchive) {
    const FileDescriptor from(open(madeArchive.c_str(), O_RDONLY | O_CLOEXEC));
    std::array<uint8_t, kCopyChunk> chunk;
    ssize_t size = 0;
    while (from && (size = read(from.Get(), chunk.data(), chunk.size())) > 0) {
        if (!archive_->file.Write(ByteView(chunk.data(), static_cast<size_t>(size)))) archive_->Fail(errno);
    }
    if (!from || size < 0)
        throw PackError(
            fmt::format("{}: cannot be copied from the staging folder: {}", archive_->path, std::strerror(errno)));
    const HeldSignals held;
    if (!CommitBoth(archive_->file, names_->file))
        throw PackError(
            fmt::format("{} and {}: cannot be put in place: {}", archive_->path, names_->path, std::strerror(errno)));
}

}  // namespace tavimor::pack
