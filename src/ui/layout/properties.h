#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/scene/color.h"
#include "engine/scene/geometry.h"
#include "ui/layout/enums.h"

// How the typed fields of a layout record turn into the name and value texts of a file, and back. Reading never
// fails: a malformed number is 0, and a compound value changes as far as it could be scanned.
namespace tavimor {

// One property as it stands in a file, in UTF-8.
struct CUIDataInput {
    std::string name;
    std::string value;

    bool operator==(const CUIDataInput&) const = default;
};

using CUIDataOutput = std::vector<CUIDataInput>;

// A property as the reference lists it: its name, the form that a file writes its value in, and the value that the
// record has when a file leaves the property out, as a file would write it; none for one that files no longer write.
struct PropertyForm {
    std::string name;
    std::string form;
    std::optional<std::string> defaultValue;
};

// Marks a text field that stays UTF-8; a plain std::string is held as GBK.
struct Utf8Field {
    std::string& text;
};

struct TextRim {
    engine::Color3 color{255, 255, 255};
    float width = 0;
};

struct TextShadow {
    engine::Color3 color{255, 255, 255};
    float width = 0;
    float angle = -45;
};

// Walks the properties that a record lists: to apply one pair, to collect them all, or to name each with its form.
class PropertyCodec {
public:
    explicit PropertyCodec(const CUIDataInput& input) : input_(&input) {}
    explicit PropertyCodec(CUIDataOutput& output) : output_(&output) {}
    explicit PropertyCodec(std::vector<PropertyForm>& forms) : forms_(&forms) {}

    // True when the field was just read.
    template <class Field>
    bool operator()(std::string_view name, Field&& field, bool written = true) {
        if (output_ && written) output_->push_back({std::string(name), Format(field)});
        if (forms_)
            forms_->push_back(
                {std::string(name), FormOf(field), written ? std::optional(Format(field)) : std::nullopt});
        if (!input_ || input_->name != name) return false;
        Parse(input_->value, field);
        return true;
    }

    // How the game reads a Boolean, for a tool that finds the values that it reads otherwise than they are meant.
    static bool IsBooleanForm(const PropertyForm& form) { return form.form == FormOf(false); }
    static bool IsBooleanText(const std::string& text) { return text == Format(true) || text == Format(false); }

private:
    static void Parse(const std::string& text, bool& field);
    static void Parse(const std::string& text, int32_t& field);
    static void Parse(const std::string& text, float& field);
    static void Parse(const std::string& text, std::string& field);
    static void Parse(const std::string& text, Utf8Field field);
    static void Parse(const std::string& text, engine::Point& field);
    static void Parse(const std::string& text, engine::Size& field);
    static void Parse(const std::string& text, engine::Color3& field);
    static void Parse(const std::string& text, TextRim& field);
    static void Parse(const std::string& text, TextShadow& field);

    static std::string Format(bool field);
    static std::string Format(int32_t field);
    static std::string Format(float field);
    static std::string Format(const std::string& field);
    static std::string Format(Utf8Field field);
    static std::string Format(engine::Point field);
    static std::string Format(engine::Size field);
    static std::string Format(engine::Color3 field);
    static std::string Format(const TextRim& field);
    static std::string Format(const TextShadow& field);

    // The form that Parse reads, as a file would write it.
    static std::string FormOf(bool);
    static std::string FormOf(int32_t);
    static std::string FormOf(float);
    static std::string FormOf(const std::string&);
    static std::string FormOf(Utf8Field);
    static std::string FormOf(engine::Point);
    static std::string FormOf(engine::Size);
    static std::string FormOf(engine::Color3);
    static std::string FormOf(const TextRim&);
    static std::string FormOf(const TextShadow&);

    template <class Enum>
        requires std::is_enum_v<Enum>
    static void Parse(const std::string& text, Enum& field) {
        field = EnumByName<Enum>(text);
    }

    template <class Enum>
        requires std::is_enum_v<Enum>
    static std::string Format(Enum field) {
        return std::string(NameOfEnum(field));
    }

    template <class Enum>
        requires std::is_enum_v<Enum>
    static std::string FormOf(Enum) {
        return EnumForm(EnumNames<Enum>::kNames, NameOfEnum(EnumNames<Enum>::kUnknown));
    }
    // "A, B or C; any other reads as B".
    static std::string EnumForm(std::span<const char* const> names, std::string_view otherReadsAs);

    const CUIDataInput* input_ = nullptr;
    CUIDataOutput* output_ = nullptr;
    std::vector<PropertyForm>* forms_ = nullptr;
};

// The form that widget sizes and a window's design size share.
std::string FormatSize(engine::Size size);
void ParseSize(const std::string& text, engine::Size& size);

}  // namespace tavimor
