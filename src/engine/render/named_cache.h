#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "engine/scene/object.h"

namespace tavimor::engine {

// Counted objects by name. Pointers from it hold until removeUnused; keep a Ref for longer.
template <class T>
class NamedCache {
public:
    T* find(std::string_view name) const {
        const auto found = entries_.find(name);
        return found == entries_.end() ? nullptr : found->second.get();
    }

    // An entry that already has the name stays, and is the result.
    T* add(std::string_view name, Ref<T> entry) { return entries_.emplace(name, std::move(entry)).first->second.get(); }

    // Drops what only the cache holds, and answers how many that were.
    size_t removeUnused() {
        return std::erase_if(entries_, [](const auto& entry) { return entry.second->referenceCount() == 1; });
    }

private:
    std::map<std::string, Ref<T>, std::less<>> entries_;
};

}  // namespace tavimor::engine
