#include "pack/secret_search.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <utility>

namespace tavimor::pack {
namespace {

constexpr size_t kChunk = 8;  // bytes of a row that one needle holds, 64 bits, which no game holds by chance
constexpr int kHexDigitsInChunk = 16;
constexpr int kMostDigits = 10;  // of a 32-bit number
constexpr uint64_t kHashFactor = 0x9E3779B97F4A7C15;
constexpr int kFilterShift = 64 - 20;

constexpr int kNearFilterShift = 64 - 16;

size_t FilterIndex(uint64_t value) { return static_cast<size_t>((value * kHashFactor) >> kFilterShift); }
size_t NearFilterIndex(uint64_t value) {
    return static_cast<size_t>((value * kHashFactor) >> kNearFilterShift) ^ (value & 0xFFFF);
}

uint64_t BigEndian(ByteView bytes) {
    uint64_t value = 0;
    for (const uint8_t byte : bytes) value = value << 8 | byte;
    return value;
}

uint64_t LowBits(uint64_t value, size_t bytes) { return bytes >= kChunk ? value : value & ((1ULL << bytes * 8) - 1); }

using Kind = SecretSearch::Kind;

constexpr std::array<Kind, 256> kKinds = [] {
    std::array<Kind, 256> kinds{};
    for (char c = '0'; c <= '9'; ++c) kinds[static_cast<uint8_t>(c)] = Kind::Digit;
    for (char c = 'a'; c <= 'f'; ++c) {
        kinds[static_cast<uint8_t>(c)] = Kind::HexLetter;
        kinds[static_cast<uint8_t>(c - 'a' + 'A')] = Kind::HexLetter;
    }
    for (const char c : {' ', '\t', '\r', '\n'}) kinds[static_cast<uint8_t>(c)] = Kind::Space;
    for (const char c : {',', '{', '}'}) kinds[static_cast<uint8_t>(c)] = Kind::Separator;
    kinds[0] = Kind::Zero;
    kinds['x'] = kinds['X'] = Kind::X;
    return kinds;
}();

// Whether a text, in ASCII or in UTF-16, may hold the byte.
constexpr std::array<uint8_t, 256> kInText = [] {
    std::array<uint8_t, 256> inText{};
    for (int c = ' '; c < 0x7F; ++c) inText[static_cast<size_t>(c)] = 1;
    for (const char c : {'\t', '\r', '\n', '\0'}) inText[static_cast<size_t>(c)] = 1;
    return inText;
}();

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
    hexChunks_.emplace(chunk, secret);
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
    nearRawFilter_.set(NearFilterIndex(last));
    rawNeedles_.emplace(last, added);
}

void SecretNeedles::AddSeed(std::string_view name, int32_t seed) {
    const int secret = AddName(fmt::format("the seed {}", name));
    const auto value = static_cast<uint64_t>(seed);
    if (seed >= 0) seedLines_.emplace(NameEnd(name), std::pair(value, secret));
    if (seed >= 0 && std::to_string(seed).size() >= kDigitsAlone) numbers_.emplace(value, secret);
}

void SecretSearch::Feed(ByteView bytes) {
    // Every byte moves the raw window, kept in locals. The lanes of text take a byte only within a run of bytes that a
    // text may hold, which most bytes of a picture or a sound end soon, so that they rarely run there.
    const std::bitset<SecretNeedles::kNearFilterBits>& nearFilter = needles_.nearRawFilter_;
    const std::bitset<SecretNeedles::kFilterBits>& rawFilter = *needles_.rawFilter_;
    uint64_t raw = raw_;
    uint64_t before = before_;
    uint32_t run = run_;
    for (size_t at = 0; at < bytes.size(); ++at) {
        const uint8_t byte = bytes[at];
        before = before << 8 | raw >> 56;
        raw = raw << 8 | byte;
        // Both filters are asked, without a branch between them that the bytes of a picture would make a guess.
        if (static_cast<int>(nearFilter[NearFilterIndex(raw)]) & static_cast<int>(rawFilter[FilterIndex(raw)]))
            [[unlikely]]
            CheckRaw(raw, before, seen_ + at + 1);
        run = (run + 1) * kInText[byte];
        if (run >= kShortestText || inText_) [[unlikely]]
            TakeRun(raw, run);
    }
    seen_ += bytes.size();
    raw_ = raw;
    before_ = before;
    run_ = run;
}

void SecretSearch::TakeRun(uint64_t raw, uint32_t run) {
    const uint8_t byte = raw & 0xFF;
    if (!inText_) {
        // The run so far, which the window holds.
        inText_ = true;
        for (int back = kShortestText - 1; back > 0; --back) {
            const auto earlier = static_cast<uint8_t>(raw >> (back * 8));
            TakeText(earlier, kKinds[earlier]);
        }
    }
    TakeText(byte, kKinds[byte]);
    if (run > 0) return;
    // A byte that no text holds ends the text.
    inText_ = false;
    hexCount_ = 0;
    afterZero_ = false;
    nameEnd_ = 0;
}

void SecretSearch::TakeText(uint8_t byte, Kind kind) {
    if (kind == Kind::Zero) return;
    if (kind == Kind::Digit) {
        TakeHexDigit(byte - '0');
        return TakeDigit(byte - '0');
    }
    if (digits_ > 0) EndNumber();
    if (kind == Kind::HexLetter) {
        TakeHexDigit(HexValue(byte));
    } else if (kind == Kind::X && afterZero_) {
        hex_ >>= 4;
        --hexCount_;
    } else if (kind != Kind::Space && kind != Kind::Separator) {
        hexCount_ = 0;
    }
    afterZero_ = false;
    if (kind != Kind::Space) nameEnd_ = nameEnd_ << 8 | (byte | 0x20);
}

void SecretSearch::Finish() {
    if (digits_ > 0) EndNumber();
}

void SecretSearch::TakeHexDigit(uint64_t digit) {
    hex_ = hex_ << 4 | digit;
    afterZero_ = digit == 0;
    if (++hexCount_ < kHexDigitsInChunk || !needles_.hexFilter_->test(FilterIndex(hex_))) return;
    if (const auto found = needles_.hexChunks_.find(hex_); found != needles_.hexChunks_.end() && !found_)
        found_ = found->second;
}

void SecretSearch::TakeDigit(uint64_t digit) {
    if (digits_ == 0) {
        beforeNumber_ = nameEnd_;
        number_ = 0;
    }
    if (++digits_ <= kMostDigits) number_ = number_ * 10 + digit;
}

void SecretSearch::EndNumber() {
    const int digits = std::exchange(digits_, 0);
    if (digits > kMostDigits || found_) return;
    if (digits >= kDigitsAlone) {
        if (const auto found = needles_.numbers_.find(number_); found != needles_.numbers_.end())
            return void(found_ = found->second);
    }
    const auto [first, last] = needles_.seedLines_.equal_range(beforeNumber_);
    for (auto line = first; line != last; ++line) {
        if (line->second.first == number_) return void(found_ = line->second.second);
    }
}

void SecretSearch::CheckRaw(uint64_t raw, uint64_t before, uint64_t seen) {
    const auto [first, last] = needles_.rawNeedles_.equal_range(raw);
    for (auto needle = first; needle != last && !found_; ++needle) {
        const SecretNeedles::RawNeedle& held = needle->second;
        const size_t extra = static_cast<size_t>(held.length) - kChunk;
        if (seen >= static_cast<uint64_t>(held.length) && LowBits(before, extra) == held.before) found_ = held.secret;
    }
}

}  // namespace tavimor::pack
