#include "pack/entry_coding.h"

#include <algorithm>
#include <array>

#include "base/text.h"
#include "package/format.h"

namespace tavimor::pack {
namespace {

// Kinds whose content is compressed already, by their extension in lower case.
constexpr std::array kCompressedKinds = {".png", ".jpg", ".jpeg", ".webp", ".ogg", ".mp3", ".m4a", ".aac",
                                         ".mp4", ".zip", ".gz",   ".ccz",  ".pkm", ".ktx", ".xz",  ".7z"};

// The first block that is tried, at the fastest level, before the whole is deflated.
constexpr size_t kTrialBlock = 64 << 10;

// Deflated data is kept only where it saves a sixteenth, as less does not pay for the inflating in the game.
constexpr size_t kShareThatPays = 16;

size_t LongestWorthKeeping(size_t size) { return size - size / kShareThatPays; }

bool IsCompressedKind(std::string_view name) {
    std::string lower(name);
    CMethod::ConverToLowercase(lower);
    return std::ranges::any_of(kCompressedKinds, [&](std::string_view kind) { return lower.ends_with(kind); });
}

}  // namespace

bool WorthDeflating(std::string_view name, ByteView data, const Deflater& fastest) {
    if (IsCompressedKind(name)) return false;
    const ByteView trial = data.first(std::min(data.size(), kTrialBlock));
    return fastest.deflate(trial, LongestWorthKeeping(trial.size())).has_value();
}

Bytes CodeEntry(std::string_view name, Bytes data, uint32_t& flags, const PackageKey& key,
                const EntryDeflaters& deflaters) {
    if (HasTeaBeforeDeflation(flags)) tea_encode_buffer(data, key, false);
    if ((flags & PKF_ZLIB) && data.size() >= kSmallestDeflated) {
        std::optional<Bytes> deflated;
        if (WorthDeflating(name, data, deflaters.fastest))
            deflated = deflaters.usual.deflate(data, LongestWorthKeeping(data.size()));
        if (deflated) {
            data = std::move(*deflated);
        } else {
            flags &= ~PKF_ZLIB;
        }
    }
    if (HasTeaAfterDeflation(flags)) tea_encode_buffer(data, key, true);
    if (flags & PKF_XXTEA) xxtea_encode_buffer(data, key, true);
    return data;
}

}  // namespace tavimor::pack
