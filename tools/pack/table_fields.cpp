/*
 * Splits a table's text into fields and words, as views into the caller's text that must not
 * outlive it, and puts fields and counts into the wording of faults.
 */
#include "pack/table_fields.h"

#include <fmt/core.h>

#include <algorithm>

#include "pack/lines.h"

namespace tavimor::pack {

std::string Counted(size_t count, std::string_view noun) {
    return fmt::format("{} {}{}", count, noun, count == 1 ? "" : "s");
}

std::optional<std::vector<std::string_view>> WordsParted(std::string_view text) {
    if (text.find('\t') != std::string_view::npos) return std::nullopt;
    std::vector<std::string_view> words;
    for (size_t start = text.find_first_not_of(' '); start != std::string_view::npos;
         start = text.find_first_not_of(' ', start)) {
        const size_t end = std::min(text.find(' ', start), text.size());
        words.push_back(text.substr(start, end - start));
        // At the end of the text this is its size, from which nothing more is found, so the loop
        // ends.
        start = end;
    }
    if (words.size() < 2) return std::nullopt;
    return words;
}

std::string QuotedField(std::string_view field) {
    const ShownText shown = CutShort(field);
    if (!shown.characters) return fmt::format("\"{}\"", shown.text);
    return fmt::format("\"{}\" ({} characters)", shown.text, *shown.characters);
}

std::vector<std::string_view> FieldsOf(std::string_view line) {
    std::vector<std::string_view> fields;
    for (size_t tab = line.find('\t'); tab != std::string_view::npos; tab = line.find('\t')) {
        fields.push_back(line.substr(0, tab));
        line.remove_prefix(tab + 1);
    }
    // What is left after the last tab, so a line of two tabs gives three fields, and an empty line
    // gives one empty field.
    fields.push_back(line);
    return fields;
}

}  // namespace tavimor::pack
