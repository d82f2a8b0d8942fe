#pragma once

#include <json/value.h>

#include <optional>
#include <string>
#include <string_view>

// JSON from outside. jsoncpp throws when a value is read as the wrong type; these never do.
namespace tavimor {

// Nothing unless the text is one JSON object.
std::optional<Json::Value> ParseJsonObject(std::string_view text);

// Nothing when the member is absent or is not a string.
std::optional<std::string> JsonText(const Json::Value& object, const char* key);

// One line with the members in ascending key order, ended by a line break. Texts keep their bytes.
std::string CompactJson(const Json::Value& value);

}  // namespace tavimor
