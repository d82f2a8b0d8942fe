#include "pack/entry_coding.h"

#include <algorithm>

#include "package/format.h"

namespace tavimor::pack {
namespace {

// Deflated data is kept only where it saves a sixteenth, as less does not pay for the inflating in the game.
constexpr size_t kShareThatPays = 16;

size_t LongestWorthKeeping(size_t size) { return size - size / kShareThatPays; }

}  // namespace

bool WorthDeflating(ByteView data, const Deflater& fastest) {
    const ByteView trial = data.first(std::min(data.size(), kTrialBlock));
    return fastest.deflate(trial, LongestWorthKeeping(trial.size())).has_value();
}

Bytes CodeEntry(Bytes data, uint32_t& flags, const PackageKey& key, const EntryDeflaters& deflaters) {
    if (HasTeaBeforeDeflation(flags)) tea_encode_buffer(data, key, false);
    if ((flags & PKF_ZLIB) && data.size() >= kSmallestDeflated) {
        std::optional<Bytes> deflated;
        // Data that the trial would read whole is deflated at once, which tells as much at little more cost.
        if (data.size() <= kTrialBlock || WorthDeflating(data, deflaters.fastest))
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
