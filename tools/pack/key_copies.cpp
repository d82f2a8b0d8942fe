#include "pack/key_copies.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>
#include <zip.h>
#include <zlib.h>

#include <algorithm>
#include <memory>

#include "base/file_descriptor.h"
#include "base/text_encoding.h"
#include "crypto/key_file.h"

namespace tavimor::pack {
namespace {

constexpr size_t kBlock = size_t{1} << 20;
constexpr int kGzipWindow = 15 + 16;  // zlib's largest window, read with a gzip header

bool StartsWith(ByteView bytes, std::string_view start) { return AsText(bytes).starts_with(start); }

// A search of a stream and, where it begins as a gzip stream does, of what it unpacks to.
class StreamSearch {
public:
    explicit StreamSearch(const SecretNeedles& needles) : plain_(needles), unpacked_(needles) {}
    StreamSearch(const StreamSearch&) = delete;
    ~StreamSearch() {
        if (inflating_) inflateEnd(&stream_);
    }

    void Feed(ByteView bytes) {
        if (first_) Begin(bytes);
        plain_.Feed(bytes);
        if (inflating_) Unpack(bytes);
    }

    // The secret found, and whether it was in the unpacked stream.
    std::optional<std::pair<int, bool>> Finish() {
        plain_.Finish();
        unpacked_.Finish();
        if (const auto found = plain_.Found()) return std::pair(*found, false);
        if (const auto found = unpacked_.Found()) return std::pair(*found, true);
        return std::nullopt;
    }

    bool Found() const { return plain_.Found() || unpacked_.Found(); }

private:
    void Begin(ByteView bytes) {
        first_ = false;
        inflating_ = StartsWith(bytes, "\x1F\x8B") && inflateInit2(&stream_, kGzipWindow) == Z_OK;
        if (inflating_) out_.resize(kBlock);
    }

    // A damaged stream is searched as far as it unpacks; the members of one that holds several are searched in turn.
    void Unpack(ByteView bytes) {
        stream_.next_in = const_cast<uint8_t*>(bytes.data());
        stream_.avail_in = static_cast<uInt>(bytes.size());
        while (inflating_ && stream_.avail_in > 0) {
            stream_.next_out = out_.data();
            stream_.avail_out = static_cast<uInt>(out_.size());
            const int result = inflate(&stream_, Z_NO_FLUSH);
            unpacked_.Feed(ByteView(out_.data(), out_.size() - stream_.avail_out));
            if (result == Z_STREAM_END) {
                inflating_ = inflateReset(&stream_) == Z_OK;
            } else if (result != Z_OK) {
                inflateEnd(&stream_);
                inflating_ = false;
            }
        }
    }

    SecretSearch plain_;
    SecretSearch unpacked_;
    bool first_ = true;
    bool inflating_ = false;
    z_stream stream_{};
    std::vector<uint8_t> out_;
};

using Found = std::optional<std::pair<int, bool>>;

// A key file holds every row of every table, each byte of a row in four characters at least: "0x", a digit, and a
// comma or a brace.
constexpr uint64_t kSmallestKeyFile = [] {
    uint64_t size = 0;
    for (const KeyTableFormat& format : kKeyTables) size += format.rowCount * format.rowSize * 4;
    return size;
}();

// Whether the file may read as a key file, which LoadKeyFile reads whole to tell: it is large enough, and its first
// line, past a byte order mark and spaces, is blank, a comment, a table's name or a seed's, which begins in lower
// case. Most files of a game are far smaller, and a picture or a sound begins otherwise.
bool MayBeKeyFile(uint64_t size, ByteView start) {
    if (size < kSmallestKeyFile) return false;
    std::string_view text = AsText(start);
    if (text.starts_with(kUtf8ByteOrderMark)) text.remove_prefix(kUtf8ByteOrderMark.size());
    const size_t first = text.find_first_not_of(" \t\r");
    return first == std::string_view::npos || text[first] == '\n' || text[first] == '#' || text[first] == '[' ||
           (text[first] >= 'a' && text[first] <= 'z');
}

// The first member of a zip archive that holds a secret, by its name; members that cannot be read are passed over, as
// the game cannot read them either.
std::optional<std::pair<std::string, Found>> SearchMembers(const SecretNeedles& needles, const std::string& path) {
    int error = 0;
    const std::unique_ptr<zip_t, decltype(&zip_discard)> archive(zip_open(path.c_str(), ZIP_RDONLY, &error),
                                                                 zip_discard);
    if (!archive) return std::nullopt;
    std::vector<uint8_t> block(kBlock);
    for (zip_int64_t index = 0; index < zip_get_num_entries(archive.get(), 0); ++index) {
        const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> member(
            zip_fopen_index(archive.get(), static_cast<zip_uint64_t>(index), 0), zip_fclose);
        if (!member) continue;
        StreamSearch search(needles);
        for (zip_int64_t read; !search.Found() && (read = zip_fread(member.get(), block.data(), block.size())) > 0;)
            search.Feed(ByteView(block.data(), static_cast<size_t>(read)));
        if (const Found found = search.Finish())
            return std::pair(std::string(zip_get_name(archive.get(), static_cast<zip_uint64_t>(index), 0)), found);
    }
    return std::nullopt;
}

std::string Where(const Found& found) { return found->second ? ", once its gzip stream is unpacked" : ""; }

// The fault of a regular file of that size, named by its path.
std::optional<std::string> FaultOfFile(const SecretNeedles& needles, const std::string& path, uint64_t size) {
    const FileDescriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!file) return std::nullopt;
    // A small file, as most of a game's are, takes a block of its own size, which is read once for every question.
    const size_t blockSize = static_cast<size_t>(std::min<uint64_t>(size + 1, kBlock));
    const std::unique_ptr<uint8_t[]> block = std::make_unique_for_overwrite<uint8_t[]>(blockSize);
    const ssize_t firstRead = ::read(file.Get(), block.get(), blockSize);
    const ByteView start(block.get(), static_cast<size_t>(std::max<ssize_t>(firstRead, 0)));
    constexpr std::string_view kShips = "so it would ship in the archive to every player";
    if (std::string ignored; MayBeKeyFile(size, start) && LoadKeyFile(path, ignored))
        return fmt::format("{}: reads as a key file, {}", path, kShips);
    StreamSearch search(needles);
    if (!start.empty()) search.Feed(start);
    for (ssize_t read; !start.empty() && !search.Found() && (read = ::read(file.Get(), block.get(), blockSize)) > 0;)
        search.Feed(ByteView(block.get(), static_cast<size_t>(read)));
    if (const Found found = search.Finish())
        return fmt::format("{}: holds {} of the key file{}, {}", path, needles.Name(found->first), Where(found),
                           kShips);
    if (!StartsWith(start, "PK\3\4")) return std::nullopt;
    if (const auto member = SearchMembers(needles, path))
        return fmt::format("{}: holds {} of the key file in its member {}{}, {}", path,
                           needles.Name(member->second->first), member->first, Where(member->second), kShips);
    return std::nullopt;
}

}  // namespace

std::vector<std::string> KeyCopyFaults(const SecretNeedles& needles, const std::string& path, const FileStatus& seen) {
    if (!seen.regular) return {};
    if (auto fault = FaultOfFile(needles, path, seen.size)) return {std::move(*fault)};
    return {};
}

}  // namespace tavimor::pack
