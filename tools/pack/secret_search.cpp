#include "pack/secret_search.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <bit>
#include <utility>

#if defined(__x86_64__)
#include <emmintrin.h>
#endif

namespace tavimor::pack {
namespace {

constexpr size_t kChunk = 8;  // bytes of a row that one needle holds, 64 bits, which no game holds by chance
constexpr int kHexDigitsInChunk = 16;
constexpr int kMostDigits = 10;           // of a 32-bit number
constexpr size_t kWord = 4;               // bytes that the first filter of the raw needles asks at once
constexpr size_t kHead = 2 * kChunk - 1;  // bytes of a block in which a needle may end that began before it
constexpr uint64_t kHashFactor = 0x9E3779B97F4A7C15;
constexpr int kFilterShift = 64 - 20;
constexpr size_t kFilterMask = (size_t{1} << 20) - 1;

size_t FilterIndex(uint64_t value) { return static_cast<size_t>((value * kHashFactor) >> kFilterShift); }

uint64_t BigEndian(ByteView bytes) {
    uint64_t value = 0;
    for (const uint8_t byte : bytes) value = value << 8 | byte;
    return value;
}

// The eight bytes from `at` on, as BigEndian reads them.
uint64_t ChunkAt(const uint8_t* at) {
    uint64_t value = LoadValue<uint64_t>(at);
    value = (value & 0x00FF00FF00FF00FF) << 8 | (value >> 8 & 0x00FF00FF00FF00FF);
    value = (value & 0x0000FFFF0000FFFF) << 16 | (value >> 16 & 0x0000FFFF0000FFFF);
    return value << 32 | value >> 32;
}

// The two bits of the filter of words for the four bytes from `at` on, read in the order of memory, which the filter
// is made and asked in alike.
std::pair<size_t, size_t> WordIndexes(const uint8_t* at) {
    const uint64_t hash = LoadValue<uint32_t>(at) * kHashFactor;
    return {static_cast<size_t>(hash >> kFilterShift), static_cast<size_t>(hash >> (kFilterShift / 2)) & kFilterMask};
}

uint64_t LowBits(uint64_t value, size_t bytes) { return bytes >= kChunk ? value : value & ((1ULL << bytes * 8) - 1); }

// What the lanes of text do with a byte.
enum StepFlags : uint8_t {
    kEndsText = 1,       // no text holds it
    kSkipped = 1 << 1,   // a zero byte, which UTF-16 puts beside each character
    kDigit = 1 << 2,     // a decimal digit, whose value the step holds
    kHexDigit = 1 << 3,  // also a hex letter, whose value the step holds
    kKeepsHex = 1 << 4,  // a space or a separator, which hex digits may stand between
    kX = 1 << 5,         // after a 0, the end of a prefix
    kNamed = 1 << 6,     // part of a seed's name: no space, digit or zero byte
};
struct Step {
    uint8_t flags;
    uint8_t value;
};

constexpr std::array<Step, 256> kSteps = [] {
    // Every byte ends a text but for those set below.
    std::array<Step, 256> steps{};
    steps.fill({kEndsText, 0});
    // A text, in ASCII or in UTF-16, may hold these.
    for (int c = ' '; c < 0x7F; ++c) steps[static_cast<size_t>(c)].flags = kNamed;
    steps[0].flags = kSkipped;
    for (char c = '0'; c <= '9'; ++c)
        steps[static_cast<uint8_t>(c)] = {kDigit | kHexDigit, static_cast<uint8_t>(c - '0')};
    for (char c = 'a'; c <= 'f'; ++c) {
        steps[static_cast<uint8_t>(c)] = {kHexDigit | kNamed, static_cast<uint8_t>(c - 'a' + 10)};
        steps[static_cast<uint8_t>(c - 'a' + 'A')] = {kHexDigit | kNamed, static_cast<uint8_t>(c - 'a' + 10)};
    }
    for (const char c : {' ', '\t', '\r', '\n'}) steps[static_cast<uint8_t>(c)].flags = kKeepsHex;
    for (const char c : {',', '{', '}'}) steps[static_cast<uint8_t>(c)].flags = kKeepsHex | kNamed;
    steps['x'].flags = steps['X'].flags = kX | kNamed;
    return steps;
}();

bool InText(uint8_t byte) { return !(kSteps[byte].flags & kEndsText); }

constexpr uint64_t kLanes = 0x0101010101010101;  // a one in the lane of each byte of a word of eight
constexpr uint64_t kHighBits = kLanes * 0x80;

// Of eight bytes, the first in the lowest lane, the high bit of the lane of each that InText holds: one from ' ' up
// to '~', or a tab, a line break, a carriage return or a zero byte. No sum carries into the next lane, as none
// exceeds 0xFF.
uint64_t TextLanes(uint64_t bytes) {
    const uint64_t low = bytes & ~kHighBits;
    const uint64_t printable = (low + kLanes * (0x80 - ' ')) & ~(low + kLanes) & ~bytes & kHighBits;
    const auto equal = [&](uint8_t byte) {
        const uint64_t other = bytes ^ (kLanes * byte);
        return ~(((other & ~kHighBits) + ~kHighBits) | other) & kHighBits;
    };
    return printable | equal(0) | equal('\t') | equal('\n') | equal('\r');
}

// The bytes that the lanes of text take at once, and one bit for each of them in the masks of a block, the first in
// the lowest.
constexpr int kBlock = 32;
constexpr uint32_t kWholeBlock = ~uint32_t{0};
constexpr uint32_t kHalfBlock = kWholeBlock >> (kBlock / 2);

struct BlockLanes {
    uint32_t text;  // bytes that a text holds, but the zero bytes, which take no step
    uint32_t digits;
    uint32_t hexLetters;
    uint32_t keepsHex;
    uint32_t spaces;  // a space, a tab or a line break, which is no digit and not named
    uint32_t xs;
    uint32_t equals;
    uint32_t zeros;  // the digit 0
};

#if defined(__x86_64__)
// Of sixteen bytes, in the low half of each mask.
BlockLanes LanesOfHalf(const uint8_t* half) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(half));
    const auto is = [&](char byte) { return _mm_cmpeq_epi8(bytes, _mm_set1_epi8(byte)); };
    // From `first` to `last`, as unsigned bytes, which the sum moves to the lowest of the signed ones.
    const auto within = [](__m128i of, char first, char last) {
        const __m128i moved = _mm_add_epi8(of, _mm_set1_epi8(static_cast<char>(0x80 - first)));
        return _mm_cmplt_epi8(moved, _mm_set1_epi8(static_cast<char>(0x80 + last - first + 1)));
    };
    const auto mask = [](__m128i lanes) { return static_cast<uint32_t>(_mm_movemask_epi8(lanes)); };
    const __m128i lower = _mm_or_si128(bytes, _mm_set1_epi8(0x20));
    const __m128i breaks = _mm_or_si128(within(bytes, '\t', '\n'), is('\r'));
    const __m128i spaces = _mm_or_si128(breaks, is(' '));
    const __m128i keepsHex = _mm_or_si128(_mm_or_si128(spaces, is(',')), _mm_or_si128(is('{'), is('}')));
    return {mask(_mm_or_si128(within(bytes, ' ', '~'), breaks)),
            mask(within(bytes, '0', '9')),
            mask(within(lower, 'a', 'f')),
            mask(keepsHex),
            mask(spaces),
            mask(_mm_cmpeq_epi8(lower, _mm_set1_epi8('x'))),
            mask(is('=')),
            mask(is('0'))};
}

BlockLanes LanesOf(const uint8_t* block) {
    const BlockLanes low = LanesOfHalf(block);
    const BlockLanes high = LanesOfHalf(block + kBlock / 2);
    const auto join = [](uint32_t low, uint32_t high) { return low | high << (kBlock / 2); };
    return {join(low.text, high.text),         join(low.digits, high.digits), join(low.hexLetters, high.hexLetters),
            join(low.keepsHex, high.keepsHex), join(low.spaces, high.spaces), join(low.xs, high.xs),
            join(low.equals, high.equals),     join(low.zeros, high.zeros)};
}
#else
BlockLanes LanesOf(const uint8_t* block) {
    BlockLanes lanes{};
    for (int at = 0; at < kBlock; ++at) {
        const uint8_t byte = block[at];
        const uint8_t flags = kSteps[byte].flags;
        const uint32_t bit = uint32_t{1} << at;
        if (!(flags & (kEndsText | kSkipped))) lanes.text |= bit;
        if (flags & kDigit) lanes.digits |= bit;
        if ((flags & (kDigit | kHexDigit)) == kHexDigit) lanes.hexLetters |= bit;
        if (flags & kKeepsHex) lanes.keepsHex |= bit;
        if ((flags & (kKeepsHex | kNamed)) == kKeepsHex) lanes.spaces |= bit;
        if (flags & kX) lanes.xs |= bit;
        if (byte == '=') lanes.equals |= bit;
        if (byte == '0') lanes.zeros |= bit;
    }
    return lanes;
}
#endif

// The last four bytes of a seed's line before its number, by which most runs of digits after a "=" are told from a
// seed's value.
constexpr size_t kSeedLineTail = 4;

// The value of a hex digit that the lanes have told from other bytes.
uint64_t HexNibble(uint8_t digit) { return (digit & 0xF) + (digit >> 6) * 9; }

uint64_t HexValue(uint8_t c) { return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10; }

// The last eight characters of a seed's line before its number, as the search keeps them.
uint64_t NameEnd(std::string_view name) {
    std::string line;
    for (const char c : name) line += static_cast<char>(c | 0x20);
    line += '=';
    return BigEndian(AsBytes(line).last(kChunk));
}

struct Seed {
    std::string_view name;
    int32_t KeySet::*value;
};
constexpr Seed kSeeds[] = {{"plainScriptSeed", &KeySet::plainScriptSeed},
                           {"scriptSeed", &KeySet::scriptSeed},
                           {"tableSeed", &KeySet::tableSeed},
                           {"packageKeyNumber", &KeySet::packageKeyNumber}};

bool IsPublic(const KeyTableFormat& format) { return format.table == &KeySet::rsaExponent; }
bool IsHexText(const KeyTableFormat& format) {
    return format.table == &KeySet::rsaN || format.table == &KeySet::rsaD || format.table == &KeySet::rsaP ||
           format.table == &KeySet::rsaQ;
}
bool IsDecimalText(const KeyTableFormat& format) {
    return format.table == &KeySet::package1 || format.table == &KeySet::package2 || format.table == &KeySet::package3;
}

// The number that a row of decimal text padded with zero bytes holds.
std::optional<uint64_t> DecimalOf(ByteView row) {
    uint64_t value = 0;
    int digits = 0;
    for (const uint8_t byte : row) {
        if (byte == 0) break;
        if (byte < '0' || byte > '9' || ++digits > kMostDigits) return std::nullopt;
        value = value * 10 + (byte - '0');
    }
    return digits >= kDigitsAlone ? std::optional(value) : std::nullopt;
}

}  // namespace

SecretNeedles::SecretNeedles(const KeySet& keys) {
    for (const KeyTableFormat& format : kKeyTables) {
        if (IsPublic(format)) continue;
        const std::vector<Bytes>& rows = (keys.*format.table).rows;
        for (size_t row = 0; row < rows.size(); ++row) {
            const int secret = AddName(fmt::format("row {} of the key table {}", row + 1, format.name));
            AddRow(rows[row], IsHexText(format), secret);
            if (!IsDecimalText(format)) continue;
            if (const auto number = DecimalOf(rows[row])) numbers_.emplace(*number, secret);
        }
    }
    for (const auto& [name, value] : kSeeds) AddSeed(name, keys.*value);
    // Looked up only where the filter lets a chunk by, and so held in a sorted array, which a key file of thousands of
    // rows fills and frees faster than a hash table.
    std::ranges::stable_sort(hexChunks_, {}, &std::pair<uint64_t, int>::first);
    const auto repeated = std::ranges::unique(hexChunks_, {}, &std::pair<uint64_t, int>::first);
    hexChunks_.erase(repeated.begin(), repeated.end());
}

int SecretNeedles::AddName(std::string name) {
    names_.push_back(std::move(name));
    return static_cast<int>(names_.size() - 1);
}

void SecretNeedles::AddRow(ByteView row, bool isHexText, int secret) {
    for (size_t at = 0; at + kChunk <= row.size(); at += kChunk)
        AddHexChunk(BigEndian(row.subspan(at, kChunk)), secret);
    if (!isHexText) return AddRaw(row, secret);
    // A row of hex digits is also a number that may be written in them.
    for (size_t at = 0; at + kHexDigitsInChunk <= row.size(); at += kHexDigitsInChunk) {
        uint64_t chunk = 0;
        for (const uint8_t digit : row.subspan(at, kHexDigitsInChunk)) chunk = chunk << 4 | HexValue(digit);
        AddHexChunk(chunk, secret);
    }
}

void SecretNeedles::AddHexChunk(uint64_t chunk, int secret) {
    hexFilter_->set(FilterIndex(chunk));
    hexChunks_.emplace_back(chunk, secret);
}

void SecretNeedles::AddRaw(ByteView row, int secret) {
    const size_t length = std::min(row.size(), 2 * kChunk);
    if (length < kChunk) return;
    const ByteView needle = row.first(length);
    const uint64_t last = BigEndian(needle.last(kChunk));
    const RawNeedle added{BigEndian(needle.first(length - kChunk)), static_cast<int>(length), secret};
    // A row that an earlier one repeats is named by the earlier.
    const auto [first, end] = rawNeedles_.equal_range(last);
    const auto same = [&](const auto& held) {
        return held.second.before == added.before && held.second.length == added.length;
    };
    if (std::any_of(first, end, same)) return;
    rawFilter_->set(FilterIndex(last));
    for (size_t at = 0; at + kWord <= kChunk; ++at) {
        const auto [first, second] = WordIndexes(needle.last(kChunk).data() + at);
        rawWordFilter_->set(first);
        rawWordFilter_->set(second);
    }
    rawNeedles_.emplace(last, added);
}

void SecretNeedles::AddSeed(std::string_view name, int32_t seed) {
    const int secret = AddName(fmt::format("the seed {}", name));
    const auto value = static_cast<uint64_t>(seed);
    if (seed >= 0) {
        seedLines_.emplace(NameEnd(name), std::pair(value, secret));
        if (std::ranges::count(seedNameEnds_, NameEnd(name)) == 0) seedNameEnds_.push_back(NameEnd(name));
    }
    if (seed >= 0 && std::to_string(seed).size() >= kDigitsAlone) numbers_.emplace(value, secret);
}

void SecretSearch::Feed(ByteView bytes) {
    if (found_ || bytes.empty()) return;
    const std::optional<RawFound> raw = FirstRaw(bytes);
    // What the lanes of text find before the last byte of a raw needle comes first, and nothing after it counts.
    SearchText(raw ? bytes.first(raw->at) : bytes);
    if (raw && !found_) found_ = raw->secret;
    if (bytes.size() >= 2 * kChunk) {
        raw_ = ChunkAt(bytes.data() + bytes.size() - kChunk);
        before_ = ChunkAt(bytes.data() + bytes.size() - 2 * kChunk);
    } else {
        for (const uint8_t byte : bytes) {
            before_ = before_ << 8 | raw_ >> 56;
            raw_ = raw_ << 8 | byte;
        }
    }
    seen_ += bytes.size();
}

std::optional<SecretSearch::RawFound> SecretSearch::FirstRaw(ByteView bytes) const {
    // A needle that ends in the first bytes of the block may have begun in the last, which the window holds.
    uint64_t raw = raw_;
    uint64_t before = before_;
    for (size_t at = 0; at < std::min(bytes.size(), kHead); ++at) {
        before = before << 8 | raw >> 56;
        raw = raw << 8 | bytes[at];
        if (const auto secret = RawAt(raw, before, seen_ + at + 1)) return RawFound{at, *secret};
    }
    // Past them, the last eight bytes of a needle hold four that begin at a multiple of four in the block, so the
    // first filter is asked at every fourth byte only, and where it answers, at each end of a needle that holds them.
    const uint8_t* const data = bytes.data();
    const std::bitset<SecretNeedles::kFilterBits>& words = *needles_.rawWordFilter_;
    for (size_t word = kChunk; word + kWord <= bytes.size(); word += kWord) {
        const auto [first, second] = WordIndexes(data + word);
        if (!words[first] || !words[second]) [[likely]]
            continue;
        const size_t last = std::min(word + kChunk - 1, bytes.size() - 1);
        for (size_t at = std::max(word + kWord - 1, kHead); at <= last; ++at) {
            if (const auto secret =
                    RawAt(ChunkAt(data + at + 1 - kChunk), ChunkAt(data + at + 1 - 2 * kChunk), seen_ + at + 1))
                return RawFound{at, *secret};
        }
    }
    return std::nullopt;
}

std::optional<int> SecretSearch::RawAt(uint64_t raw, uint64_t before, uint64_t seen) const {
    if (!needles_.rawFilter_->test(FilterIndex(raw))) [[likely]]
        return std::nullopt;
    const auto [first, last] = needles_.rawNeedles_.equal_range(raw);
    for (auto needle = first; needle != last; ++needle) {
        const SecretNeedles::RawNeedle& held = needle->second;
        const size_t extra = static_cast<size_t>(held.length) - kChunk;
        if (seen >= static_cast<uint64_t>(held.length) && LowBits(before, extra) == held.before) return held.secret;
    }
    return std::nullopt;
}

void SecretSearch::SearchText(ByteView bytes) {
    const uint8_t* const data = bytes.data();
    const size_t size = bytes.size();
    size_t at = 0;
    if (inText_) {
        // A text that the last block ended in.
        at = static_cast<size_t>(TakeText(data, data + size) - data);
        if (at == size) return;
        EndText();
        ++at;
        run_ = 0;
    }
    // A text begins where a run of the bytes that it may hold reaches kShortestText; the runs are found eight bytes at
    // a time, which the bytes of a picture or a sound mostly end at once.
    uint64_t run = run_;  // of the bytes that a text may hold right before `at`, fewer than kShortestText
    while (at < size) {
        if (size - at >= kChunk) {
            const uint64_t notText = ~TextLanes(LoadValue<uint64_t>(data + at)) & kHighBits;
            if (run + static_cast<uint64_t>(std::countr_zero(notText) / 8) < kShortestText) {
                run = static_cast<uint64_t>(std::countl_zero(notText) / 8);
                at += kChunk;
                continue;
            }
        } else if (const bool inText = InText(data[at]); run + inText < kShortestText) {
            // The last bytes of the block, one at a time.
            run = inText ? run + 1 : 0;
            ++at;
            continue;
        }
        // The run's bytes in the last block, which the window holds.
        inText_ = true;
        for (uint64_t back = run > at ? run - at : 0; back > 0; --back) {
            const auto earlier = static_cast<uint8_t>(raw_ >> ((back - 1) * 8));
            TakeText(&earlier, &earlier + 1);
        }
        at = static_cast<size_t>(TakeText(data + at - std::min<uint64_t>(run, at), data + size) - data);
        if (at == size) return;
        EndText();
        ++at;
        run = 0;
    }
    run_ = run;
}

// Takes the bytes from `from` on up to the first that no text holds, and gives where it stopped. Most blocks of a text
// are taken at once; one that may hold a find, or that holds a byte that needs a step of its own, byte by byte.
const uint8_t* SecretSearch::TakeText(const uint8_t* from, const uint8_t* end) {
    nameEndAt_ = from;
    lastNamed_ = static_cast<uint8_t>(nameEnd_);
    const uint8_t* at = from;
    for (; end - at >= kBlock; at += kBlock) {
        if (TakeBlock(at)) continue;
        MoveNameEnd(at);
        const uint8_t* const stop = TakeBytes(at, at + kBlock);
        nameEndAt_ = stop;
        lastNamed_ = static_cast<uint8_t>(nameEnd_);
        if (stop != at + kBlock) return stop;
    }
    MoveNameEnd(at);
    return TakeBytes(at, end);
}

uint64_t SecretSearch::NameEndAt(const uint8_t* at, size_t count) const {
    uint64_t end = 0;
    size_t taken = 0;
    for (const uint8_t* byte = at; byte > nameEndAt_ && taken < count;) {
        --byte;
        if (kSteps[*byte].flags & kNamed) end |= static_cast<uint64_t>(*byte | 0x20) << (8 * taken++);
    }
    const uint64_t value = taken == count ? end : end | nameEnd_ << (8 * taken);
    return LowBits(value, count);
}

void SecretSearch::MoveNameEnd(const uint8_t* at) {
    nameEnd_ = NameEndAt(at, kChunk);
    nameEndAt_ = at;
    lastNamed_ = static_cast<uint8_t>(nameEnd_);
}

const uint8_t* SecretSearch::TakeBytes(const uint8_t* from, const uint8_t* end) {
    // The state of the lanes, kept in locals over the run.
    uint64_t hex = hex_;
    int hexCount = hexCount_;
    bool afterZero = afterZero_;
    uint64_t number = number_;
    int digits = digits_;
    uint64_t nameEnd = nameEnd_;
    uint64_t beforeNumber = beforeNumber_;
    const uint8_t* at = from;
    for (; at < end; ++at) {
        const uint8_t byte = *at;
        const Step step = kSteps[byte];
        if (step.flags & kEndsText) break;
        if (step.flags & kSkipped) continue;
        if (step.flags & kDigit) {
            hex = hex << 4 | step.value;
            afterZero = step.value == 0;
            if (++hexCount >= kHexDigitsInChunk) CheckHex(hex);
            if (digits == 0) beforeNumber = nameEnd;
            if (++digits <= kMostDigits) number = number * 10 + step.value;
            continue;
        }
        if (digits > 0) {
            EndNumber(number, digits, beforeNumber);
            digits = 0;
            number = beforeNumber = 0;
        }
        if (step.flags & kHexDigit) {
            hex = hex << 4 | step.value;
            if (++hexCount >= kHexDigitsInChunk) CheckHex(hex);
        } else if ((step.flags & kX) && afterZero) {
            hex >>= 4;
            --hexCount;
        } else if (!(step.flags & kKeepsHex)) {
            hex = 0;
            hexCount = 0;
        }
        afterZero = false;
        if (step.flags & kNamed) nameEnd = nameEnd << 8 | (byte | 0x20);
    }
    hex_ = hex;
    hexCount_ = hexCount;
    afterZero_ = afterZero;
    number_ = number;
    digits_ = digits;
    nameEnd_ = nameEnd;
    beforeNumber_ = beforeNumber;
    return at;
}

// Takes a block as TakeBytes would, by the masks of its lanes, unless it holds a zero byte, a byte that ends the text,
// an "x" after a 0 or the 16th hex digit of a run, which it leaves untaken. Only the runs of digits that may be a
// secret are read: those after a "=" with nothing named between, those long enough to stand alone, and those that
// run on from the last block or into the next.
bool SecretSearch::TakeBlock(const uint8_t* block) {
    const BlockLanes lanes = LanesOf(block);
    if (lanes.text != kWholeBlock || (lanes.xs & (lanes.zeros << 1 | afterZero_))) return false;
    // Between the bytes that end a run of hex digits, the run of each half is at most 15 long; only the one that runs
    // on from the half before may reach the 16th.
    const uint32_t hexDigits = lanes.digits | lanes.hexLetters;
    const uint32_t hexEnds = ~(hexDigits | lanes.keepsHex);
    int hexCount = hexCount_;
    for (int half = 0; half < kBlock; half += kBlock / 2) {
        const uint32_t ends = hexEnds >> half & kHalfBlock;
        const uint32_t digits = hexDigits >> half & kHalfBlock;
        const int before = hexCount + std::popcount(digits & (ends ? (ends & -ends) - 1 : kHalfBlock));
        if (before >= kHexDigitsInChunk) return false;
        hexCount = ends ? std::popcount(digits >> (32 - std::countl_zero(ends))) : before;
    }
    uint32_t lastHex = hexDigits;
    if (hexEnds != 0) {
        const int lastEnd = 31 - std::countl_zero(hexEnds);
        lastHex = lastEnd == kBlock - 1 ? 0 : hexDigits >> (lastEnd + 1) << (lastEnd + 1);
        hex_ = 0;
    }
    for (; lastHex != 0; lastHex &= lastHex - 1) hex_ = hex_ << 4 | HexNibble(block[std::countr_zero(lastHex)]);
    hexCount_ = hexCount;
    afterZero_ = lanes.zeros >> (kBlock - 1);

    const uint32_t digits = lanes.digits;
    // A run of digits is one of hex digits too, and so ends within a block taken at once if it began before.
    const bool carried = digits_ > 0;
    if (carried) {
        TakeDigits(block, std::countr_one(digits));
        EndRun();
    }
    const uint32_t starts = digits & ~(digits << 1 | carried);
    // The bytes that follow a "=" with nothing named between, as the carry of a sum runs through them.
    const uint32_t unnamed = digits | lanes.spaces;
    const uint32_t equals = lanes.equals << 1 | (lastNamed_ == '=');
    const uint32_t afterEquals = ((unnamed + (equals & unnamed)) ^ unnamed) & unnamed;
    static_assert(kDigitsAlone == 9, "the runs of nine digits are found by halving eight");
    uint32_t alone = digits & digits >> 1;
    alone &= alone >> 2;
    alone &= alone >> 4;
    alone &= digits >> (kDigitsAlone - 1);
    uint32_t read = starts & (afterEquals | alone);
    if ((digits >> (kBlock - 1)) && starts) read |= 1U << (31 - std::countl_zero(starts));
    for (; read != 0; read &= read - 1) {
        const int start = std::countr_zero(read);
        const int length = std::countr_one(digits >> start);
        // Where its last named bytes end no seed's line, the run is no seed's value, and what came before them matters
        // to no check.
        const uint64_t tail = NameEndAt(block + start, kSeedLineTail);
        const bool maySeed = std::ranges::any_of(needles_.seedNameEnds_,
                                                 [&](uint64_t seed) { return LowBits(seed, kSeedLineTail) == tail; });
        const bool endsHere = start + length < kBlock;
        if (!maySeed && length < kDigitsAlone && endsHere) continue;
        beforeNumber_ = maySeed ? NameEndAt(block + start, kChunk) : 0;
        TakeDigits(block + start, length);
        if (endsHere) EndRun();
    }
    // A block with eight named bytes holds the name end of what follows, which is then read from it where it is asked;
    // one with fewer leaves it to be worked out here, so that no search for it goes back past two blocks.
    if (std::popcount(~unnamed) < static_cast<int>(kChunk)) MoveNameEnd(block + kBlock);
    if (unnamed != kWholeBlock) lastNamed_ = block[31 - std::countl_zero(~unnamed)] | 0x20;
    return true;
}

// Of a run of digits, as TakeBytes takes them.
void SecretSearch::TakeDigits(const uint8_t* from, int count) {
    for (int at = 0; at < std::min(count, kMostDigits - digits_); ++at) number_ = number_ * 10 + (from[at] - '0');
    digits_ += count;
}

void SecretSearch::EndRun() {
    if (digits_ == 0) return;
    EndNumber(number_, digits_, beforeNumber_);
    digits_ = 0;
    number_ = beforeNumber_ = 0;
}

// A byte that no text holds ends the text, and a number in it.
void SecretSearch::EndText() {
    EndRun();
    inText_ = false;
    hex_ = 0;
    hexCount_ = 0;
    afterZero_ = false;
    nameEnd_ = 0;
}

void SecretSearch::Finish() { EndRun(); }

void SecretSearch::CheckHex(uint64_t hex) {
    if (!needles_.hexFilter_->test(FilterIndex(hex))) return;
    const auto& chunks = needles_.hexChunks_;
    const auto found = std::ranges::lower_bound(chunks, hex, {}, &std::pair<uint64_t, int>::first);
    if (found != chunks.end() && found->first == hex && !found_) found_ = found->second;
}

void SecretSearch::EndNumber(uint64_t number, int digits, uint64_t beforeNumber) {
    if (digits > kMostDigits || found_) return;
    if (digits >= kDigitsAlone) {
        if (const auto found = needles_.numbers_.find(number); found != needles_.numbers_.end())
            return void(found_ = found->second);
    }
    if (std::ranges::count(needles_.seedNameEnds_, beforeNumber) == 0) return;
    const auto [first, last] = needles_.seedLines_.equal_range(beforeNumber);
    for (auto line = first; line != last; ++line) {
        if (line->second.first == number) return void(found_ = line->second.second);
    }
}

}  // namespace tavimor::pack
