/*
 * Turns jsoncpp's parse errors and exceptions into empty results, and writes values back as single
 * lines.
 */
#include "base/json.h"

#include <json/reader.h>
#include <json/writer.h>

#include <memory>

namespace tavimor {

std::optional<Json::Value> ParseJsonObject(std::string_view text) {
    if (text.empty()) return std::nullopt;
    Json::CharReaderBuilder builder;
    builder["stackLimit"] = 64;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value value;
    try {
        if (!reader->parse(text.data(), text.data() + text.size(), &value, nullptr)) return std::nullopt;
    } catch (const Json::Exception&) {
        return std::nullopt;  // Nested deeper than the limit.
    }
    // An array parses too, so the root's type is tested afterwards: "[1]" gives nothing.
    return value.isObject() ? std::optional(std::move(value)) : std::nullopt;
}

std::optional<std::string> JsonText(const Json::Value& object, const char* key) {
    // The object test must come first, since looking up a key in an array or a string throws. On a
    // const object an absent key reads as null and adds no member.
    if (!object.isObject() || !object[key].isString()) return std::nullopt;
    return object[key].asString();
}

std::string CompactJson(const Json::Value& value) {
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    builder["emitUTF8"] = true;
    return Json::writeString(builder, value) + '\n';
}

}  // namespace tavimor
