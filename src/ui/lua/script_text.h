#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/text_encoding.h"

// Scripts speak GBK and widgets keep UTF-8. Some methods take a flag with which a script opts out of the conversion.
namespace tavimor {

inline std::string FromScriptText(std::string_view text, std::optional<bool> isUtf8 = {}) {
    return isUtf8.value_or(false) ? std::string(text) : ConvertText(text, Encoding::Gbk, Encoding::Utf8).text;
}

inline std::string ToScriptText(std::string_view text, std::optional<bool> raw = {}) {
    return raw.value_or(false) ? std::string(text) : ConvertText(text, Encoding::Utf8, Encoding::Gbk).text;
}

}  // namespace tavimor
