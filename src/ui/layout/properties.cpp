/*
 * Holds the text form of each field type as a matching set of Parse, Format and FormOf, among
 * which PropertyCodec chooses by overload. Compound values are scanned with sscanf, which fills
 * fields from left to right and stops at the first mismatch. What Format writes must stay readable
 * by the Parse of the same type, down to the separators.
 */
#include "ui/layout/properties.h"

#include <fmt/core.h>

#include <cstdio>

#include "base/numbers.h"
#include "base/text.h"
#include "base/value_cast.h"

namespace tavimor {
namespace {

// Returns what follows a complete colour, and an empty text after a broken one.
const char* ScanColor(const std::string& text, engine::Color3& color) {
    // Colour parts that cannot be scanned become 0 instead of keeping their old value: "r=9" gives
    // 9, 0, 0.
    int red = 0, green = 0, blue = 0;
    // Starts as the whole length, because %n stores the position only once all three numbers have
    // matched. For "r=0, g=0, b=0, width=2" it becomes 13 and the caller goes on at ", width=2";
    // for a broken colour the caller gets the end of the text.
    int length = CountOf(text);
    std::sscanf(text.c_str(), "r=%d, g=%d, b=%d%n", &red, &green, &blue, &length);
    // Each part keeps its low eight bits, so 300 is stored as 44.
    color = {static_cast<uint8_t>(red), static_cast<uint8_t>(green), static_cast<uint8_t>(blue)};
    return text.c_str() + length;
}

}  // namespace

std::string FormatSize(engine::Size size) { return fmt::format("w:{:f} h:{:f}", size.width, size.height); }

void ParseSize(const std::string& text, engine::Size& size) {
    // The %f of sscanf follows the decimal point of the current locale, while files use a dot,
    // hence the scope around the scan.
    const PlainNumberScope plain;
    // With "w:640" alone the width changes and the height stays.
    std::sscanf(text.c_str(), "w:%f h:%f", &size.width, &size.height);
}

// Only the exact text counts: "true" and "1" both read as False.
void PropertyCodec::Parse(const std::string& text, bool& field) { field = text == "True"; }
std::string PropertyCodec::Format(bool field) { return field ? "True" : "False"; }

// As atoi reads, but a number out of range stops at the limit instead of being undefined.
void PropertyCodec::Parse(const std::string& text, int32_t& field) { field = CValueCast::strToInt(text); }
std::string PropertyCodec::Format(int32_t field) { return fmt::format("{}", field); }

void PropertyCodec::Parse(const std::string& text, float& field) { field = CValueCast::strToFloat(text); }
// Writes six decimals, so 0.5 becomes "0.500000" and finer fractions are rounded.
std::string PropertyCodec::Format(float field) { return fmt::format("{:f}", field); }

void PropertyCodec::Parse(const std::string& text, std::string& field) { field = CMethod::utf8_to_mbcs(text); }
std::string PropertyCodec::Format(const std::string& field) { return CMethod::mbcs_to_utf8(field); }

// The wrapper is passed by value but holds a reference, so this still writes to the record's own
// string.
void PropertyCodec::Parse(const std::string& text, Utf8Field field) { field.text = text; }
std::string PropertyCodec::Format(Utf8Field field) { return field.text; }

void PropertyCodec::Parse(const std::string& text, engine::Point& field) {
    const PlainNumberScope plain;
    std::sscanf(text.c_str(), "x:%f y:%f", &field.x, &field.y);
}
std::string PropertyCodec::Format(engine::Point field) { return fmt::format("x:{:f} y:{:f}", field.x, field.y); }

void PropertyCodec::Parse(const std::string& text, engine::Size& field) { ParseSize(text, field); }
std::string PropertyCodec::Format(engine::Size field) { return FormatSize(field); }

void PropertyCodec::Parse(const std::string& text, engine::Color3& field) { ScanColor(text, field); }
std::string PropertyCodec::Format(engine::Color3 field) {
    return fmt::format("r={}, g={}, b={}", field.r, field.g, field.b);
}

void PropertyCodec::Parse(const std::string& text, TextRim& field) {
    const PlainNumberScope plain;
    // After a broken colour there is nothing left to scan, so the width keeps its value.
    std::sscanf(ScanColor(text, field.color), ", width=%f", &field.width);
}
std::string PropertyCodec::Format(const TextRim& field) {
    return fmt::format("{}, width={:f}", Format(field.color), field.width);
}

void PropertyCodec::Parse(const std::string& text, TextShadow& field) {
    const PlainNumberScope plain;
    // The angle may be left out: ", width=2" sets the width and leaves the angle at its default of
    // -45.
    std::sscanf(ScanColor(text, field.color), ", width=%f, angle=%f", &field.width, &field.angle);
}
std::string PropertyCodec::Format(const TextShadow& field) {
    return fmt::format("{}, width={:f}, angle={:f}", Format(field.color), field.width, field.angle);
}

// IsBooleanForm recognises a Boolean property by this very text, so no other type may return the
// same.
std::string PropertyCodec::FormOf(bool) { return "True or False; any other text reads as False"; }
std::string PropertyCodec::FormOf(int32_t) { return "a whole number, such as 2"; }
std::string PropertyCodec::FormOf(float) { return "a number, such as 24 or 0.5"; }
std::string PropertyCodec::FormOf(const std::string&) { return "a text"; }
std::string PropertyCodec::FormOf(Utf8Field) { return "a text"; }
// The compound types give a sample value in place of a description.
std::string PropertyCodec::FormOf(engine::Point) { return "x:0 y:440"; }
std::string PropertyCodec::FormOf(engine::Size) { return "w:640 h:80"; }
std::string PropertyCodec::FormOf(engine::Color3) { return "r=255, g=255, b=255"; }
std::string PropertyCodec::FormOf(const TextRim&) { return "r=0, g=0, b=0, width=2"; }
std::string PropertyCodec::FormOf(const TextShadow&) { return "r=0, g=0, b=0, width=2, angle=-45"; }

std::string PropertyCodec::EnumForm(std::span<const char* const> names, std::string_view otherReadsAs) {
    std::string form;
    // The last name is joined with "or", the others with commas: Left, Center, Right becomes
    // "Left, Center or Right", and two names get "or" alone.
    for (size_t index = 0; index < names.size(); ++index)
        form += fmt::format("{}{}", index == 0 ? "" : index + 1 == names.size() ? " or " : ", ", names[index]);
    return fmt::format("{}; any other reads as {}", form, otherReadsAs);
}

}  // namespace tavimor
