#include "pack/column_shift.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <numeric>

namespace tavimor::pack {
namespace {

// The declared names at each position; a file loaded under two ids may have two.
using DeclaredNames = std::map<size_t, std::vector<std::string_view>>;

bool DeclaredAt(const DeclaredNames& declared, size_t position, std::string_view name) {
    const auto found = declared.find(position);
    return found != declared.end() && std::ranges::find(found->second, name) != found->second.end();
}

std::string Places(size_t count) { return count == 1 ? "one place" : fmt::format("{} places", count); }

// "a, b and c".
template <class Item>
std::string Listed(const std::vector<Item>& items) {
    if (items.size() < 2) return fmt::format("{}", fmt::join(items, ""));
    return fmt::format("{} and {}", fmt::join(items.begin(), items.end() - 1, ", "), items.back());
}

// The most names that stand at one another's places that a line lists one by one.
constexpr size_t kListedExchange = 3;

// The name that a line beginning "##id" gives its first column.
constexpr std::string_view kIdName = "id";

class ShiftFinder {
public:
    ShiftFinder(std::span<const std::string> names, std::span<const TableColumnsView> declarations) : names_(names) {
        for (const TableColumnsView& declaration : declarations) {
            for (const ColumnSpec& column : declaration.columns) declared_[column.position].push_back(column.name);
        }
    }

    std::optional<ColumnShift> Find() {
        if (!HoldsDeclaredNames()) return std::nullopt;
        for (const auto& [position, atPosition] : declared_) {
            if (position < names_.size() && DeclaredAt(declared_, position, names_[position])) {
                inPlace_ = position;
                continue;
            }
            for (const std::string_view name : atPosition) {
                if (const auto standing = Standing(name)) return Describe(name, *standing, position);
            }
        }
        return std::nullopt;
    }

private:
    // Whether more than half of the names are the library's, wherever they stand.
    bool HoldsDeclaredNames() const {
        size_t named = 0;
        size_t declared = 0;
        for (size_t position = 0; position < names_.size(); ++position) {
            const std::string_view name = names_[position];
            if (name.empty()) continue;
            ++named;
            if ((position == 0 && name == kIdName) || IsDeclared(name)) ++declared;
        }
        return declared * 2 > named;
    }

    // Where the name that the library reads at `read` stands at `standing`, while `read` holds another declared name:
    // the positions of the names that stand at one another's places, from that name's on, each read where the next
    // one stands and the last where the first does. Nothing where a name of the chain is read nowhere, or where the
    // chain never comes back to `standing`.
    std::optional<std::vector<size_t>> Exchanged(size_t read, size_t standing) const {
        std::vector<size_t> chain = {standing, read};
        while (chain.size() <= names_.size()) {
            const size_t at = chain.back();
            const auto readAt = std::ranges::find_if(declared_, [&](const auto& atPosition) {
                return atPosition.first != at && atPosition.first < names_.size() &&
                       std::ranges::find(atPosition.second, names_[at]) != atPosition.second.end();
            });
            if (readAt == declared_.end()) return std::nullopt;
            if (readAt->first == standing) return chain;
            if (std::ranges::find(chain, readAt->first) != chain.end()) return std::nullopt;
            chain.push_back(readAt->first);
        }
        return std::nullopt;
    }

    // Where the file has the name at a position that declares another.
    std::optional<size_t> Standing(std::string_view name) const {
        for (size_t position = 0; position < names_.size(); ++position) {
            if (names_[position] == name && !DeclaredAt(declared_, position, name)) return position;
        }
        return std::nullopt;
    }

    // The declared columns between the last one in place and this one have no name in the file, or they would have
    // shown the shift first; when the file stands early, the first of them is the one that is missing.
    ColumnShift Describe(std::string_view name, size_t standing, size_t read) const {
        const size_t afterInPlace = inPlace_ ? *inPlace_ + 1 : 0;
        const std::string where =
            fmt::format("{} stands at {}, where the library reads it at {}", name, standing, read);
        const std::string unknownScope = fmt::format("{} and every column after it are read", name);
        if (standing < read) {
            if (std::optional<ColumnShift> moved = Moved()) return std::move(*moved);
            const auto missing = declared_.lower_bound(afterInPlace);
            const std::string places = Places(read - standing) + " early";
            if (missing->first == read)
                return {standing,
                        afterInPlace,
                        {},
                        fmt::format("a column before {} is not in the file; {}, so {} {}", name, where, unknownScope,
                                    places)};
            return {standing,
                    missing->first,
                    {},
                    fmt::format("{} (column {}) is not in the file; {}, so every column from {} on is read {}",
                                missing->second.front(), missing->first, where, missing->first, places)};
        }
        // A name moved past many others is said as one, where its names would make a long line.
        const std::optional<std::vector<size_t>> exchanged = Exchanged(read, standing);
        if (exchanged && exchanged->size() <= kListedExchange)
            return {standing, read, *exchanged, DescribeExchange(*exchanged)};
        if (std::optional<ColumnShift> moved = Moved()) return std::move(*moved);
        if (exchanged) return {standing, read, *exchanged, DescribeExchange(*exchanged)};
        const std::string places = Places(standing - read) + " late";
        // Right after a column in place, every column before this one's name is one too many.
        if (read != afterInPlace)
            return {standing,
                    afterInPlace,
                    {},
                    fmt::format("a column too many stands before {}; {}, so {} {}", name, where, unknownScope, places)};
        const std::string extra = standing - read == 1
                                      ? fmt::format("column {}{} is one too many", read, Named(read))
                                      : fmt::format("columns {} to {} are too many", read, standing - 1);
        return {standing,
                read,
                {},
                fmt::format("{}; {}, so every column from {} on is read {}", extra, where, read, places)};
    }

    // Where one name was moved past others, the names between each standing one place from where the library reads
    // them, and where putting it back puts every name of the library's in its place. Within the columns that the
    // library reads, which the line reaches, as a column added or left out is no move.
    std::optional<ColumnShift> Moved() const {
        const size_t extent = declared_.rbegin()->first + 1;
        if (names_.size() < extent) return std::nullopt;
        std::vector<size_t> misplaced;
        for (size_t position = 0; position < extent; ++position) {
            if (IsDeclared(names_[position]) && !DeclaredAt(declared_, position, names_[position]))
                misplaced.push_back(position);
        }
        if (misplaced.empty()) return std::nullopt;
        // The moved name stands at an end of the names that stand off, or just beyond it, and belongs at the other, or
        // where the library reads it, past the team's names beyond that end.
        std::vector<size_t> ends;
        for (const size_t end : {misplaced.front() - 1, misplaced.front(), misplaced.back(), misplaced.back() + 1}) {
            // Before position 0 the first wraps round, past the extent.
            if (end < extent && std::ranges::find(ends, end) == ends.end()) ends.push_back(end);
        }
        for (const size_t from : ends) {
            std::vector<size_t> places = ends;
            for (const auto& [position, atPosition] : declared_) {
                if (std::ranges::find(atPosition, names_[from]) != atPosition.end()) places.push_back(position);
            }
            for (const size_t to : places) {
                if (from == to) continue;
                std::vector<std::string> moved(names_.begin(), names_.end());
                moved.erase(moved.begin() + static_cast<ptrdiff_t>(from));
                moved.insert(moved.begin() + static_cast<ptrdiff_t>(to), names_[from]);
                if (AllInPlace(moved)) return DescribeMove(from, to);
            }
        }
        return std::nullopt;
    }

    bool IsDeclared(std::string_view name) const {
        return std::ranges::any_of(declared_, [&](const auto& atPosition) {
            return std::ranges::find(atPosition.second, name) != atPosition.second.end();
        });
    }

    // Whether every name that the library declares stands where it reads it.
    bool AllInPlace(std::span<const std::string> names) const {
        for (size_t position = 0; position < names.size(); ++position) {
            if (IsDeclared(names[position]) && !DeclaredAt(declared_, position, names[position])) return false;
        }
        return true;
    }

    // The name at `standing`, which belongs at `read`, and the columns between, one place off.
    ColumnShift DescribeMove(size_t standing, size_t read) const {
        const size_t from = std::min(standing, read) + (standing < read ? 1 : 0);
        const size_t to = std::max(standing, read) - (standing < read ? 0 : 1);
        const std::string columns = from == to ? fmt::format("column {}{} stands", from, Named(from))
                                               : fmt::format("the columns from {} to {} stand", from, to);
        std::vector<size_t> moved(std::max(standing, read) - std::min(standing, read) + 1);
        std::iota(moved.begin(), moved.end(), std::min(standing, read));
        return {
            standing, std::min(standing, read), std::move(moved),
            fmt::format("{} stands at {}, where the library{} at {}, so {} one place {}", names_[standing], standing,
                        DeclaredAt(declared_, read, names_[standing]) ? " reads it" : "'s columns leave its place",
                        read, columns, standing < read ? "late" : "early")};
    }

    // "a and b stand at each other's places: a at 2 and b at 1, where the library reads them at 1 and 2", of the
    // positions at which the names stand, each read where the next stands, the last where the first stands.
    std::string DescribeExchange(std::span<const size_t> standing) const {
        std::vector<std::string_view> names;
        std::vector<std::string> places;
        std::vector<size_t> read;
        for (size_t at = 0; at < standing.size(); ++at) {
            names.push_back(names_[standing[at]]);
            places.push_back(fmt::format("{} at {}", names_[standing[at]], standing[at]));
            read.push_back(standing[(at + 1) % standing.size()]);
        }
        return fmt::format("{} stand at {} places: {}, where the library reads them at {}", Listed(names),
                           standing.size() == 2 ? "each other's" : "one another's", Listed(places), Listed(read));
    }

    std::string Named(size_t position) const {
        return names_[position].empty() ? "" : fmt::format(" ({})", names_[position]);
    }

    std::span<const std::string> names_;
    DeclaredNames declared_;
    std::optional<size_t> inPlace_;  // the last declared column so far that the file names as declared
};

}  // namespace

std::optional<ColumnShift> FindColumnShift(std::span<const std::string> names,
                                           std::span<const TableColumnsView> declarations) {
    return ShiftFinder(names, declarations).Find();
}

}  // namespace tavimor::pack
