#include "pack/column_shift.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <set>

namespace tavimor::pack {
namespace {

// The declared names at each position; a file loaded under two ids may have two.
using DeclaredNames = std::map<size_t, std::vector<std::string_view>>;

bool DeclaredAt(const DeclaredNames& declared, size_t position, std::string_view name) {
    const auto found = declared.find(position);
    return found != declared.end() && std::ranges::find(found->second, name) != found->second.end();
}

std::string Places(size_t count) { return count == 1 ? "one place" : fmt::format("{} places", count); }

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
    // Whether more than half of the declared columns that the names reach are named in them, anywhere.
    bool HoldsDeclaredNames() const {
        std::set<std::string_view> reached;
        std::set<std::string_view> named;
        for (const auto& [position, atPosition] : declared_) {
            for (const std::string_view name : atPosition) {
                const bool isNamed = std::ranges::find(names_, name) != names_.end();
                if (isNamed) named.insert(name);
                if (isNamed || position < names_.size()) reached.insert(name);
            }
        }
        return named.size() * 2 > reached.size();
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
        const std::string& atRead = names_[read];
        if (DeclaredAt(declared_, standing, atRead))
            return {
                standing, read, standing,
                fmt::format("{} and {} stand at each other's places: {} at {} and {} at {}, where the library reads "
                            "them at {} and {}",
                            name, atRead, name, standing, atRead, read, read, standing)};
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
