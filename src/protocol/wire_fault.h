#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Hands a field list to a reader or writer together with its text, so that a fault can name the
// field: wire(NAMED(result, cardId)).
#define NAMED(...) #__VA_ARGS__, __VA_ARGS__

namespace tavimor {

// The outcome of encoding or decoding. The error names fields and lengths, never their contents.
struct [[nodiscard]] WireResult {
    std::string error;

    explicit operator bool() const { return error.empty(); }
};

// Why and where a reader or writer gave up. The path to the field is gathered on the way out of
// the nested field lists, so a sound body pays nothing for it.
class WireFault {
public:
    [[gnu::cold]] void Set(size_t offset, const char* problem);
    [[gnu::cold]] void SetOverBound(size_t offset, size_t count, size_t bound);
    [[gnu::cold]] void WithinField(const char* fieldList, size_t position);
    [[gnu::cold]] void WithinElement(size_t index);

    // "cards[3].level at byte 125: the body ends here"; success when nothing was set.
    WireResult Result() const;

private:
    void Prepend(std::string_view step);

    std::string path_;
    std::string problem_;
    size_t offset_ = 0;
};

}  // namespace tavimor
