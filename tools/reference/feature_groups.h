#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace tavimor {

// A heading of the Global section: the functions that its binding files publish.
struct FeatureGroup {
    std::string_view name;  // of its flow file, flows/NAME.md, and its anchor
    std::string_view title;
    std::vector<std::string_view> files;  // stems of the binding files
};

extern const std::span<const FeatureGroup> kFeatureGroups;

}  // namespace tavimor
