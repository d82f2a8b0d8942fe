#pragma once

#include <locale.h>

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

// Numbers to text and back, the same in every locale.
namespace tavimor {

// While it lives, the C library reads and writes numbers on this thread with a point for the decimal mark, whatever
// locale the Java side has put the process in.
class PlainNumberScope {
public:
    PlainNumberScope();
    ~PlainNumberScope();
    PlainNumberScope(const PlainNumberScope&) = delete;
    PlainNumberScope& operator=(const PlainNumberScope&) = delete;

private:
    locale_t previous_;
};

}  // namespace tavimor

namespace tavimor::CValueCast {

template <std::integral Integer>
std::string valueToStr(Integer value) {
    return std::to_string(value);
}
std::string valueToStr(double value);  // six decimals
inline std::string valueToStr(char value) { return {value}; }
inline std::string valueToStr(std::string_view text) { return std::string(text); }

// Each reads the number that the text begins with, after any white space; 0 when there is none.
// Numbers too large for the type give its limit; a negative one read as unsigned wraps around.
int32_t strToInt(std::string_view text);
uint32_t strToUint(std::string_view text);
int64_t strToInt64(std::string_view text);
uint64_t strToUint64(std::string_view text);
float strToFloat(std::string_view text);
double strToDouble(std::string_view text);
bool strToBool(std::string_view text);

}  // namespace tavimor::CValueCast
