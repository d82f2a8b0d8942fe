#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/bytes.h"

namespace tavimor::engine {

// A value of a property list, XML or binary. Reading is lenient, as sheets and particle definitions come from many
// tools: a missing value is false and reads as the fallback, and numbers, booleans and numeric texts read as one
// another.
class PropertyValue {
public:
    struct Entry;

    // Reads the file through Files. A missing value when it is absent or malformed.
    static PropertyValue load(const std::string& name);
    static PropertyValue parse(ByteView content);

    explicit operator bool() const { return kind_ != Kind::Missing; }
    bool isDictionary() const { return kind_ == Kind::Dictionary; }

    const PropertyValue& operator[](std::string_view key) const;
    // A dictionary's entries or an array's items (with empty keys), in document order.
    const std::vector<Entry>& entries() const { return entries_; }

    // A string, or the bytes of a data value.
    const std::string& asString() const { return text_; }
    double asDouble(double fallback = 0) const;
    float asFloat(float fallback = 0) const;
    int32_t asInt(int32_t fallback = 0) const;
    bool asBool() const { return text_ == "true" || asDouble() != 0; }

private:
    enum class Kind { Missing, Number, Text, Array, Dictionary };

    static PropertyValue from(void* node, int depth);
    void addChildren(void* node, int depth);

    Kind kind_ = Kind::Missing;
    double number_ = 0;
    std::string text_;
    std::vector<Entry> entries_;
};

struct PropertyValue::Entry {
    std::string key;
    PropertyValue value;
};

}  // namespace tavimor::engine
