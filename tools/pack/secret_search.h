#pragma once

#include <bitset>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/bytes.h"
#include "crypto/key_set.h"

// Looks for the secrets of the keys in any bytes, in one pass over them, however they were written down: a row of a
// key table as the key file writes it or as hex digits (in any case, spaced or not, and as UTF-16 of either byte
// order, whose zero bytes the pass skips), as its raw bytes, and a number as decimal text.
//
// The secrets are every row of every key table but the RSA exponent, which is public and the same in every key file,
// and the seeds. A seed or a word of a package key stands alone for a secret only from kDigitsAlone digits on, as
// shorter numbers are common in any game's tables; a seed of any length is found after its name and "=", as a line of
// the key file writes it, and so is the package key's number, which is below 512. A row is found by any of its whole
// 8 bytes in their place, as hex, and by the whole row, raw: 64 bits, which no game holds by chance.
namespace tavimor::pack {

inline constexpr int kDigitsAlone = 9;
// The fewest bytes in a row that a text holds before the search reads them as text, all of which the raw window
// holds; the shortest line that holds a secret, "tableSeed=1", is longer.
inline constexpr int kShortestText = 8;

// The needles of one set of keys, made once and shared by every search, on any thread.
class SecretNeedles {
public:
    explicit SecretNeedles(const KeySet& keys);

    // "row 3 of the key table aesKey", "the seed scriptSeed"
    const std::string& Name(int secret) const { return names_[static_cast<size_t>(secret)]; }

private:
    friend class SecretSearch;

    static constexpr size_t kFilterBits = size_t{1} << 20;
    struct RawNeedle {
        uint64_t before = 0;  // the bytes before the last eight, for a needle longer than eight
        int length = 0;
        int secret = 0;
    };

    int AddName(std::string name);
    void AddRow(ByteView row, bool isHexText, int secret);
    void AddHexChunk(uint64_t chunk, int secret);
    void AddRaw(ByteView row, int secret);
    void AddSeed(std::string_view name, int32_t seed);

    std::vector<std::string> names_;
    std::unique_ptr<std::bitset<kFilterBits>> hexFilter_ = std::make_unique<std::bitset<kFilterBits>>();
    std::unique_ptr<std::bitset<kFilterBits>> rawFilter_ = std::make_unique<std::bitset<kFilterBits>>();
    // Every four bytes that the last eight of a raw needle hold, by two bits each, which the search asks at every
    // fourth byte only.
    std::unique_ptr<std::bitset<kFilterBits>> rawWordFilter_ = std::make_unique<std::bitset<kFilterBits>>();
    std::vector<std::pair<uint64_t, int>> hexChunks_;          // 16 hex digits, in order, each with its first secret
    std::unordered_multimap<uint64_t, RawNeedle> rawNeedles_;  // by their last eight bytes
    std::unordered_map<uint64_t, int> numbers_;                // that stand alone
    std::unordered_multimap<uint64_t, std::pair<uint64_t, int>> seedLines_;  // name's end -> value, secret
    std::vector<uint64_t> seedNameEnds_;  // the keys of seedLines_, which most numbers follow none of
};

// One stream of bytes, fed in blocks of any size.
class SecretSearch {
public:
    explicit SecretSearch(const SecretNeedles& needles) : needles_(needles) {}

    void Feed(ByteView bytes);
    // Ends the stream, which may end a number.
    void Finish();
    // The first secret found, by the end of the block that holds it.
    std::optional<int> Found() const { return found_; }

private:
    struct RawFound {
        size_t at;  // in the block, of the needle's last byte
        int secret;
    };

    std::optional<RawFound> FirstRaw(ByteView bytes) const;
    std::optional<int> RawAt(uint64_t raw, uint64_t before, uint64_t seen) const;
    void SearchText(ByteView bytes);
    const uint8_t* TakeText(const uint8_t* from, const uint8_t* end);
    const uint8_t* TakeBytes(const uint8_t* from, const uint8_t* end);
    bool TakeBlock(const uint8_t* block);
    void TakeDigits(const uint8_t* from, int count);
    // The last `count` named bytes before `at`, up to eight: those taken since nameEndAt_, and those of nameEnd_ before
    // them where they are fewer.
    uint64_t NameEndAt(const uint8_t* at, size_t count) const;
    void MoveNameEnd(const uint8_t* at);
    void EndText();
    void EndRun();
    void CheckHex(uint64_t hex);
    void EndNumber(uint64_t number, int digits, uint64_t beforeNumber);

    const SecretNeedles& needles_;
    std::optional<int> found_;
    uint64_t raw_ = 0;     // the last eight bytes
    uint64_t before_ = 0;  // the eight before them
    uint64_t seen_ = 0;
    uint64_t run_ = 0;  // of the last bytes that a text may hold
    bool inText_ = false;
    // The lanes of text. What a lane holds outside its run is zero, so that a block taken at once leaves them as one
    // taken byte by byte does.
    uint64_t hex_ = 0;  // the hex digits since the last byte that ends a run of them, four bits each
    int hexCount_ = 0;
    bool afterZero_ = false;  // the last hex digit was a 0, which an "x" makes a prefix
    uint64_t number_ = 0;
    int digits_ = 0;
    uint64_t nameEnd_ = 0;  // the last eight characters that are no digit nor space, in lower case
    // Where nameEnd_ holds while a text is taken, as the blocks taken at once work it out only where it is asked.
    const uint8_t* nameEndAt_ = nullptr;
    uint8_t lastNamed_ = 0;  // the last byte of the name end, which the blocks taken at once keep
    // The name end before the number, or zero where a block taken at once has found that it ends no seed's line.
    uint64_t beforeNumber_ = 0;
};

}  // namespace tavimor::pack
