/*
 * Converts whole strings between GBK and UTF-8 through iconv, after a shortcut that returns plain
 * ASCII, the empty text included, as it came.
 */
#include "base/text_encoding.h"

#include <iconv.h>

#include <algorithm>
#include <cstdint>

#include "base/check.h"

namespace tavimor {
namespace {

// The euro sign grows most: one byte of GBK, three of UTF-8.
constexpr size_t kMaxGrowth = 3;

const char* NameOf(Encoding encoding) { return encoding == Encoding::Gbk ? "GBK" : "UTF-8"; }

}  // namespace

ConvertedText ConvertText(std::string_view text, Encoding from, Encoding to) {
    if (IsAscii(text)) return {std::string(text), true, text.size()};

    iconv_t converter = iconv_open(NameOf(to), NameOf(from));
    TAVIMOR_CHECK(reinterpret_cast<intptr_t>(converter) != -1);
    // Sized for the worst case, so that output never runs out: 10 bytes get room for 30, and the
    // unused tail is cut off below.
    std::string result(text.size() * kMaxGrowth, '\0');
    char* input = const_cast<char*>(text.data());
    size_t inputLeft = text.size();
    char* output = result.data();
    size_t outputLeft = result.size();
    // iconv stops at the first character it cannot convert and moves the counters only past what
    // it did, so they serve as the result.
    iconv(converter, &input, &inputLeft, &output, &outputLeft);
    iconv_close(converter);
    result.resize(result.size() - outputLeft);
    return {std::move(result), inputLeft == 0, text.size() - inputLeft};
}

}  // namespace tavimor
