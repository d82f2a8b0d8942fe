/*
 * Ties each enumeration to a table of names, from which two templates convert text to value and
 * value to text. An index in the table is the value itself, so both must keep the same order. The
 * widget kinds avoid that double upkeep: enumeration and names are generated from the same list.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "base/numbers.h"

// The enumerations of layout files with their names. Scripts set some of them by number, unchecked, so code that
// switches over one must cope with any value.
namespace tavimor {

// None takes -1 so that the first kind in the list is 0 and matches index 0 of its names.
enum class UINodeType : int32_t {
    None = -1,
#define KIND(Name, Widget, Record) Name,
#include "ui/layout/widget_kinds.inc"
#undef KIND
};
enum class UIAnchorType : int32_t { LeftBottom, RightBottom, Center };
enum class UIDockType : int32_t { LeftTop, LeftBottom, RightTop, RightBottom };
enum class TextDockType : int32_t { Center, LeftTop, LeftBottom, RightTop, RightBottom, Left, Right, Top, Bottom };
enum class TextAlignment : int32_t { Left, Center, Right };
enum class PushAlignment : int32_t { Up, Center, Down };
enum class MenuItemDockType : int32_t { Center, Left, Right };
enum class EnumUIListType : int32_t { InColumns, InRows, InMatrix };
enum class EnumUITextEditType : int32_t { SingleLine, MultiLine };

// kNames lists the values from 0 upwards; any other name reads as kUnknown.
template <class Enum>
struct EnumNames;

template <>
struct EnumNames<UINodeType> {
    // Adjacent literals join, so a kind listed as Texture is named "UITexture" in files. A new
    // kind in the list gets its name here by itself.
    static constexpr std::array kNames{
#define KIND(Name, Widget, Record) "UI" #Name,
#include "ui/layout/widget_kinds.inc"
#undef KIND
    };
    static constexpr auto kUnknown = UINodeType::None;
};

template <>
struct EnumNames<UIAnchorType> {
    static constexpr std::array kNames{"LeftBottom", "RightBottom", "Center"};
    static constexpr auto kUnknown = UIAnchorType::LeftBottom;
};

template <>
struct EnumNames<UIDockType> {
    static constexpr std::array kNames{"LeftTop", "LeftBottom", "RightTop", "RightBottom"};
    // Not the value 0: a misspelt dock type gives LeftBottom, which is 1, and not LeftTop.
    static constexpr auto kUnknown = UIDockType::LeftBottom;
};

template <>
struct EnumNames<TextDockType> {
    // Center comes first here but third in UIAnchorType, so a number of one enumeration means
    // something else in another.
    static constexpr std::array kNames{"Center", "LeftTop", "LeftBottom", "RightTop", "RightBottom",
                                       "Left",   "Right",   "Top",        "Bottom"};
    static constexpr auto kUnknown = TextDockType::Center;
};

template <>
struct EnumNames<TextAlignment> {
    static constexpr std::array kNames{"Left", "Center", "Right"};
    static constexpr auto kUnknown = TextAlignment::Center;
};

template <>
struct EnumNames<PushAlignment> {
    static constexpr std::array kNames{"Up", "Center", "Down"};
    // Down is 2, the last value, so unreadable text does not give the same result as a zeroed
    // field, which would be Up.
    static constexpr auto kUnknown = PushAlignment::Down;
};

template <>
struct EnumNames<MenuItemDockType> {
    static constexpr std::array kNames{"Center", "Left", "Right"};
    static constexpr auto kUnknown = MenuItemDockType::Center;
};

template <>
struct EnumNames<EnumUIListType> {
    static constexpr std::array kNames{"InColumns", "InRows", "InMatrix"};
    static constexpr auto kUnknown = EnumUIListType::InColumns;
};

template <>
struct EnumNames<EnumUITextEditType> {
    static constexpr std::array kNames{"SingleLine", "MultiLine"};
    static constexpr auto kUnknown = EnumUITextEditType::SingleLine;
};

template <class Enum>
constexpr Enum EnumByName(std::string_view name) {
    // Names must match exactly, case included. For TextAlignment, "Right" is found at index 2 and
    // gives Right, while "right" matches nothing and gives Center.
    const auto& names = EnumNames<Enum>::kNames;
    for (int32_t value = 0; value < CountOf(names); ++value) {
        if (names[value] == name) return static_cast<Enum>(value);
    }
    return EnumNames<Enum>::kUnknown;
}

// Empty for a value without a name.
template <class Enum>
constexpr std::string_view NameOfEnum(Enum value) {
    // An index outside the table gives null here, as -1 does for UINodeType::None, so numbers set
    // by scripts can be passed in unchecked.
    const auto* name = ElementAt(EnumNames<Enum>::kNames, static_cast<int32_t>(value));
    return name ? *name : "";
}

}  // namespace tavimor
