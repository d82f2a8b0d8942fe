#pragma once

#include <string>
#include <string_view>

// Text inside the game is GBK; the engine, Java and the web services speak UTF-8. Usable from any thread.
namespace tavimor {

enum class Encoding { Gbk, Utf8 };

struct ConvertedText {
    // Everything before the first character that is malformed or that the target encoding lacks.
    std::string text;
    bool complete = false;
    size_t read = 0;  // the bytes of the input before that character
};

ConvertedText ConvertText(std::string_view text, Encoding from, Encoding to);

}  // namespace tavimor
