/*
 * Finds the properties of a layout that the game takes otherwise than they are written, and words
 * a note for each. The properties are gone through in the order the check holds them, each with
 * the widget record that its tag leads to. Two separate tests follow, one of the attributes' names
 * and one of the value, so one property may earn two notes. The notes are added to the caller's
 * list, and nothing is refused here.
 */
#include "pack/layout_values.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/text.h"

namespace tavimor::pack {
namespace {

// The attributes of a property element that the game reads, by these names alone.
constexpr std::string_view kReadAttributes[] = {"Name", "Value"};

// A property that neither list of forms holds counts as no Boolean, so its value is never noted.
bool IsBoolean(CUIBaseData& record, const std::string& property) {
    for (const auto& forms : {record.CommonPropertyForms(), record.OwnPropertyForms()}) {
        for (const PropertyForm& form : forms) {
            if (form.name == property) return PropertyCodec::IsBooleanForm(form);
        }
    }
    return false;
}

// The attributes that name one that the game reads in another case.
std::vector<std::string> MiscasedAttributes(const std::vector<std::string>& attributes) {
    std::vector<std::string> miscased;
    for (const std::string& attribute : attributes) {
        // Both tests are needed, as the right spelling also matches once lowercased: "Name" is
        // read and passes, "name" is only matched in another case and is listed, and "Colour"
        // matches neither way and is left alone.
        const bool read = std::ranges::find(kReadAttributes, attribute) != std::end(kReadAttributes);
        const bool another = std::ranges::any_of(kReadAttributes, [&](std::string_view each) {
            return CMethod::LowercaseCopy(std::string(each)) == CMethod::LowercaseCopy(attribute);
        });
        if (!read && another) miscased.push_back(attribute);
    }
    return miscased;
}

}  // namespace

std::string WidgetOf(const CUIBaseData& record) {
    if (record.name.empty()) return fmt::format("the {} without a name", record.GetTypeName());
    return fmt::format("the {} {}", record.GetTypeName(), record.name);
}

void NoteMisreadValues(const std::string& path, const LayoutCheck& check, Faults& noted) {
    for (const LayoutCheck::Written& written : check.properties) {
        // The record is used unchecked, so each tag among the properties must have one in the
        // layout's data.
        const std::shared_ptr<CUIBaseData> record = check.data.GetUIDataByTag(written.tag);
        const auto note = [&](const std::string& what) {
            noted.push_back(LineFault(path, written.line, fmt::format("{} {}", WidgetOf(*record), what)));
        };
        if (const std::vector<std::string> miscased = MiscasedAttributes(written.attributes); !miscased.empty()) {
            note(
                fmt::format("has a property written with {}, which the game ignores: it reads the attributes "
                            "Name and Value alone, where case counts",
                            fmt::join(miscased, " and ")));
        }
        // The form is asked first, so that a text property whose value is "true" draws no note.
        if (IsBoolean(*record, written.name) && !PropertyCodec::IsBooleanText(written.value)) {
            note(
                fmt::format("has {} {}, which the game reads as False: it takes True alone for true, where case "
                            "counts; write True or False",
                            written.name, Quoted(written.value)));
        }
    }
}

}  // namespace tavimor::pack
