// Finds and masks the banned words of the filter table, and shortens names for display.
// All texts are GBK. The words are read on first use, so the game tables must be loaded by then.
#pragma once

#include <set>
#include <string>
#include <string_view>

#include "base/renewal.h"
#include "core/bloom_filter.h"

namespace tavimor {

class CWordFilterManager {
public:
    static CWordFilterManager* sharedWordFilterManager();

    // Whether the text holds a banned word or, rarely, something that only hashes like one.
    // `matched` receives the part that was found, unless the whole text is the word.
    bool checkText(std::string_view text, std::string* matched = nullptr) const;
    // The text with every byte of every banned word overwritten.
    std::string replaceText(std::string text, char mask) const;

    // A name longer than `bytes`, cut at its first space and to about that length, plus "...".
    static std::string makeNameShort(std::string_view name, int bytes);
    // A leading space does not count.
    static std::string_view GetSpaceFrontText(std::string_view text);
    // Up to and including the character that reaches `bytes`.
    static std::string_view GetShortText(std::string_view text, int bytes);

private:
    CWordFilterManager();
    friend void test::Renew<>(CWordFilterManager&);

    bloom_filter filter_;
    std::set<std::string> words_;
    // Hashing every part of a long text would take minutes, and a part that is longer than any word is none.
    size_t longestCandidate_ = 256;
};

}  // namespace tavimor
