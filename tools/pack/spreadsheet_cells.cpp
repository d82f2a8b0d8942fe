#include "pack/spreadsheet_cells.h"

#include <algorithm>

#include "resources/table_lines.h"

namespace tavimor::pack {
namespace {

constexpr char kQuote = '"';
// As an export or a hand may leave it; a tab and a line break part the cells and lines.
constexpr std::string_view kSpaces = " \v\f";

size_t QuotesIn(std::string_view text) { return static_cast<size_t>(std::ranges::count(text, kQuote)); }

std::string_view LastField(std::string_view line) { return line.substr(line.rfind('\t') + 1); }

std::string_view FirstField(std::string_view line) { return line.substr(0, line.find('\t')); }

bool OpensQuotedCell(std::string_view line) {
    const std::string_view last = LastField(line);
    return last.starts_with(kQuote) && QuotesIn(last) % 2 == 1;
}

}  // namespace

std::optional<std::string> SpreadsheetQuoted(std::string_view cell) {
    constexpr size_t kQuotes = 2;
    if (cell.size() < kQuotes * 2 || !cell.starts_with(kQuote) || !cell.ends_with(kQuote)) return std::nullopt;
    const std::string_view inside = cell.substr(1, cell.size() - kQuotes);
    std::string meant;
    for (size_t at = 0; at < inside.size(); ++at) {
        meant += inside[at];
        if (inside[at] != kQuote) continue;
        // A quote of its own is doubled; one alone would have ended the cell.
        if (at + 1 == inside.size() || inside[at + 1] != kQuote) return std::nullopt;
        ++at;
    }
    if (meant.size() == inside.size()) return std::nullopt;
    return meant;
}

std::map<int, QuotedBreak> FindQuotedBreaks(std::string_view text) {
    std::map<int, QuotedBreak> breaks;
    std::optional<std::pair<int, size_t>> open;  // the line and column of a cell whose end is still to come
    for (TableLines lines(text); lines.Next();) {
        if (lines.Kind() != TableLineKind::Data) {
            open.reset();
            continue;
        }
        const std::string_view line = lines.Line();
        const bool closes = open && QuotesIn(FirstField(line)) % 2 == 1;
        if (closes) {
            breaks.emplace(open->first, QuotedBreak{open->second, lines.Number()});
            open.reset();
        }
        // The field that ends one cell begins no other. A line of several fields within the cell is a row of its
        // own, after a cell that merely begins with a quote.
        const bool oneField = line.find('\t') == std::string_view::npos;
        if (open && !closes && !oneField) open.reset();
        if (!open && !(closes && oneField) && OpensQuotedCell(line))
            open.emplace(lines.Number(), static_cast<size_t>(std::ranges::count(line, '\t')));
    }
    return breaks;
}

bool TypesPartedByCommas(std::string_view line) {
    if (line.find('\t') != std::string_view::npos || line.find(',') == std::string_view::npos) return false;
    size_t types = 0;
    for (size_t start = 0; start <= line.size();) {
        const size_t end = std::min(line.find(',', start), line.size());
        std::string_view word = line.substr(start, end - start);
        // A .csv quotes what it likes.
        word.remove_prefix(std::min(word.find_first_not_of(" \""), word.size()));
        word.remove_suffix(word.size() - std::min(word.find_last_not_of(" \"") + 1, word.size()));
        if (!word.empty() && !ColumnTypeNamed(word)) return false;
        types += word.empty() ? 0 : 1;
        start = end + 1;
    }
    return types > 1;
}

std::optional<std::string_view> WithoutEdgeSpaces(std::string_view key) {
    const size_t first = key.find_first_not_of(kSpaces);
    if (first == std::string_view::npos) return std::nullopt;
    const std::string_view inner = key.substr(first, key.find_last_not_of(kSpaces) + 1 - first);
    return inner.size() == key.size() ? std::nullopt : std::optional(inner);
}

}  // namespace tavimor::pack
