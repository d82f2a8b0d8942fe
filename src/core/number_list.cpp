#include "core/number_list.h"

#include "base/value_cast.h"

namespace tavimor {

std::vector<int32_t> string_split(std::string_view text, std::string_view delimiters) {
    std::vector<int32_t> numbers;
    size_t start = text.find_first_not_of(delimiters);
    while (start != std::string_view::npos) {
        const size_t end = text.find_first_of(delimiters, start);
        numbers.push_back(CValueCast::strToInt(text.substr(start, end - start)));
        start = text.find_first_not_of(delimiters, end);
    }
    return numbers;
}

}  // namespace tavimor
