/*
 * Reads the banned words once into a Bloom filter and an ordered set. checkText looks up parts of
 * a text in the filter alone, while replaceText searches for the words of the set, so a text that
 * checkText reports through a hash collision can come back from replaceText unchanged. The name
 * helpers use neither.
 */
#include "core/word_filter.h"

#include <algorithm>

#include "core/game_tables.h"
#include "core/tables/filter_words.h"

namespace tavimor {
namespace {

constexpr int kWordsAssumedForEmptyTable = 100;

// A plain char may be signed; without the cast, a byte such as 0xB0 would compare as -80 and never
// reach 0x80.
bool IsChinese(char byte) { return static_cast<unsigned char>(byte) >= 0x80; }

size_t CharacterWidth(char firstByte) { return IsChinese(firstByte) ? 2 : 1; }

bloom_parameters SizedFor(int words) {
    bloom_parameters parameters;
    parameters.projectedCount = words > 0 ? words : kWordsAssumedForEmptyTable;
    parameters.compute_optimal_parameters();
    return parameters;
}

// Masking may itself form the word anew, so the search starts over each time. Every round removes
// a byte other than the mask, unless the word has none.
void MaskAll(std::string& text, const std::string& word, char mask) {
    if (word.find_first_not_of(mask) == std::string::npos) return;
    // With the word "a*" and the mask '*', "aa*" turns into "a**" and, on the next round, into
    // "***".
    for (size_t at = text.find(word); at != std::string::npos; at = text.find(word))
        text.replace(at, word.size(), word.size(), mask);
}

}  // namespace

CWordFilterManager* CWordFilterManager::sharedWordFilterManager() {
    static auto* const instance = new CWordFilterManager;
    return instance;
}

// Only ids below the row count are words, and id 0 is none.
CWordFilterManager::CWordFilterManager() : filter_(SizedFor(RowCount(Table::FilterWords))) {
    for (int id = 1; id < RowCount(Table::FilterWords); ++id) {
        if (const TableRow row = FindRow(Table::FilterWords, id)) {
            const std::string_view word = row.Text(kFilterWords["word"]);
            filter_.insert(word);
            words_.emplace(word);
            longestCandidate_ = std::max(longestCandidate_, word.size());
        }
    }
}

bool CWordFilterManager::checkText(std::string_view text, std::string* matched) const {
    if (text.empty()) return false;
    // The loops below try no single byte and nothing longer than longestCandidate_, so a text of
    // either kind is matched as a whole only here.
    if (filter_.contains(text)) return true;
    for (size_t first = 0; first < text.size(); first += CharacterWidth(text[first])) {
        const size_t end = std::min(text.size(), first + longestCandidate_);
        // `last` is the index of the candidate's last byte: "abc" is tried as "ab", "abc" and
        // "bc".
        for (size_t last = first + 1; last < end; last += CharacterWidth(text[last])) {
            const std::string_view candidate = text.substr(first, last - first + 1);
            if (!filter_.contains(candidate)) continue;
            if (matched) *matched = candidate;
            return true;
        }
    }
    return false;
}

std::string CWordFilterManager::replaceText(std::string text, char mask) const {
    for (const std::string& word : words_) MaskAll(text, word, mask);
    return text;
}

std::string CWordFilterManager::makeNameShort(std::string_view name, int bytes) {
    // A name that fits keeps its spaces. Otherwise the cut at the space comes first: "Red Dragon"
    // with 6 bytes gives "Red...".
    if (bytes < 1 || name.size() <= static_cast<size_t>(bytes)) return std::string(name);
    return std::string(GetShortText(GetSpaceFrontText(name), bytes)) + "...";
}

std::string_view CWordFilterManager::GetSpaceFrontText(std::string_view text) {
    return text.substr(0, text.find(' ', 1));
}

std::string_view CWordFilterManager::GetShortText(std::string_view text, int bytes) {
    const size_t wanted = std::min<size_t>(std::max(bytes, 1), text.size());
    size_t length = 0;
    while (length < wanted) length += CharacterWidth(text[length]);
    return text.substr(0, length);
}

}  // namespace tavimor
