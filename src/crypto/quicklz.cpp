#include "crypto/quicklz.h"

#include <algorithm>
#include <array>

// A block is a flag byte, its own size, the plain size and a body. A compressed body is groups of
// a control word and up to 31 items: a literal byte (bit 0), or a match (bit 1) that names its
// source by a slot of the table that encoder and decoder both keep.
namespace tavimor {
namespace {

constexpr uint8_t kFixedFlags = 0x44;
constexpr uint8_t kCompressed = 1;
constexpr uint8_t kWideSizes = 2;
constexpr size_t kWideFrom = 216;
constexpr size_t kShortestBody = 9;

constexpr int kItemsPerGroup = 31;
constexpr uint32_t kControlMark = 1u << kItemsPerGroup;

constexpr size_t kShortestMatch = 3;
constexpr size_t kLongestShortMatch = 17;
constexpr size_t kLongestMatch = 255;
constexpr size_t kLengthBias = 2;
constexpr int kLengthBits = 4;
constexpr size_t kNoMatchStartsInLast = 10;
constexpr size_t kNoMatchReachesIntoLast = 4;

// The latest position of the plain bytes for each hash of three bytes.
class Slots {
public:
    static constexpr size_t kEmpty = SIZE_MAX;

    explicit Slots(ByteView plain) : plain_(plain) { positions_.fill(kEmpty); }

    size_t SlotAt(size_t position) const {
        const size_t value = plain_[position] | plain_[position + 1] << 8 | plain_[position + 2] << 16;
        return (value ^ value >> 12) % positions_.size();
    }
    size_t operator[](size_t slot) const { return positions_[slot]; }

    void AfterLiteral(size_t end) {
        while (next_ + kShortestMatch <= end) EnterNext();
    }
    void AfterMatch(size_t start, size_t end) {
        while (next_ <= start) EnterNext();
        next_ = end;
    }

private:
    void EnterNext() {
        positions_[SlotAt(next_)] = next_;
        ++next_;
    }

    ByteView plain_;
    std::array<size_t, 4096> positions_;
    size_t next_ = 0;
};

// 0 where no match may start.
size_t MatchLength(ByteView plain, const Slots& slots, size_t position) {
    if (position + kNoMatchStartsInLast >= plain.size()) return 0;
    const size_t source = slots[slots.SlotAt(position)];
    if (source == Slots::kEmpty || position - source < kShortestMatch) return 0;
    const size_t limit = std::min(kLongestMatch, plain.size() - kNoMatchReachesIntoLast - position);
    size_t length = 0;
    while (length < limit && plain[source + length] == plain[position + length]) ++length;
    return length >= kShortestMatch ? length : 0;
}

void AppendMatch(Bytes& body, size_t slot, size_t length) {
    const bool isShort = length <= kLongestShortMatch;
    AppendValue(body, static_cast<uint16_t>(slot << kLengthBits | (isShort ? length - kLengthBias : 0)));
    if (!isShort) body.push_back(static_cast<uint8_t>(length));
}

Bytes EncodeBody(ByteView plain) {
    Bytes body;
    Slots slots(plain);
    for (size_t position = 0; position < plain.size();) {
        const size_t controlAt = body.size();
        uint32_t control = kControlMark;
        AppendValue(body, control);
        for (int item = 0; item < kItemsPerGroup && position < plain.size(); ++item) {
            if (const size_t length = MatchLength(plain, slots, position)) {
                control |= 1u << item;
                AppendMatch(body, slots.SlotAt(position), length);
                slots.AfterMatch(position, position + length);
                position += length;
            } else {
                body.push_back(plain[position]);
                slots.AfterLiteral(++position);
            }
        }
        StoreValue(&body[controlAt], control);
    }
    body.resize(std::max(body.size(), kShortestBody));
    return body;
}

// Takes a little-endian number of that many bytes off the input.
bool Take(ByteView& input, size_t width, size_t& number) {
    if (input.size() < width) return false;
    number = 0;
    std::memcpy(&number, input.data(), width);
    input = input.subspan(width);
    return true;
}

class BodyDecoder {
public:
    BodyDecoder(ByteView body, std::span<uint8_t> plain) : body_(body), plain_(plain), slots_(plain) {}

    bool Run() {
        while (size_ < plain_.size()) {
            size_t control = 0;
            if (!Take(body_, sizeof(uint32_t), control) || !(control & kControlMark)) return false;
            for (; control > 1 && size_ < plain_.size(); control >>= 1) {
                if (!(control & 1 ? CopyMatch() : CopyLiteral())) return false;
            }
        }
        return true;
    }

private:
    bool CopyLiteral() {
        size_t literal = 0;
        if (!Take(body_, 1, literal)) return false;
        plain_[size_] = static_cast<uint8_t>(literal);
        slots_.AfterLiteral(++size_);
        return true;
    }

    bool CopyMatch() {
        size_t match = 0;
        if (!Take(body_, sizeof(uint16_t), match)) return false;
        size_t length = match % (1 << kLengthBits) + kLengthBias;
        if (length == kLengthBias && !Take(body_, 1, length)) return false;
        const size_t source = slots_[match >> kLengthBits];
        if (source == Slots::kEmpty || length < kShortestMatch || length > plain_.size() - size_) return false;
        for (size_t i = 0; i < length; ++i) plain_[size_ + i] = plain_[source + i];  // may overlap itself
        slots_.AfterMatch(size_, size_ + length);
        size_ += length;
        return true;
    }

    ByteView body_;
    std::span<uint8_t> plain_;
    Slots slots_;
    size_t size_ = 0;
};

}  // namespace

Written ZVQlzCompress::compressBuffer(ByteView source, std::span<uint8_t> target) {
    if (source.empty()) return 0;
    const Bytes encoded = EncodeBody(source);
    const bool pays = encoded.size() < source.size();
    const ByteView body = pays ? ByteView(encoded) : source;
    const bool wide = source.size() >= kWideFrom;
    const size_t width = wide ? sizeof(uint32_t) : 1;
    const size_t plainSize = source.size();
    const size_t blockSize = 1 + 2 * width + body.size();
    if (blockSize > target.size()) return std::nullopt;

    target[0] = static_cast<uint8_t>(kFixedFlags | (pays ? kCompressed : 0) | (wide ? kWideSizes : 0));
    std::memcpy(&target[1], &blockSize, width);
    std::memcpy(&target[1 + width], &plainSize, width);
    std::memcpy(&target[1 + 2 * width], body.data(), body.size());
    return blockSize;
}

Written ZVQlzCompress::decompressBuffer(ByteView source, std::span<uint8_t> target) {
    if (source.empty()) return 0;
    const uint8_t flags = source[0];
    const size_t width = flags & kWideSizes ? sizeof(uint32_t) : 1;
    ByteView body = source.subspan(1);
    size_t blockSize = 0;
    size_t plainSize = 0;
    if ((flags & ~(kCompressed | kWideSizes)) != kFixedFlags || !Take(body, width, blockSize) ||
        !Take(body, width, plainSize) || blockSize > source.size() || plainSize > target.size()) {
        return std::nullopt;
    }
    if (flags & kCompressed)
        return BodyDecoder(body, target.first(plainSize)).Run() ? Written(plainSize) : std::nullopt;
    if (plainSize > body.size()) return std::nullopt;
    std::copy_n(body.begin(), plainSize, target.begin());
    return plainSize;
}

}  // namespace tavimor
