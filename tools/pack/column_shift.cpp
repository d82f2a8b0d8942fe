#include "pack/column_shift.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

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
            if ((position == 0 && name == kIdName) || std::ranges::any_of(declared_, [&](const auto& atPosition) {
                    return std::ranges::find(atPosition.second, name) != atPosition.second.end();
                }))
                ++declared;
        }
        return declared * 2 > named;
    }

    // Where the name that the library reads at `read` stands at `standing`, while `read` holds another declared name:
    // the names that stand at one another's places, from that one on, each read where the one before it stands.
    // Nothing where a name of the chain is read nowhere, or where it never comes back to `standing`.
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
        if (const std::optional<std::vector<size_t>> exchanged = Exchanged(read, standing))
            return {standing, read, *exchanged, DescribeExchange(*exchanged)};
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
