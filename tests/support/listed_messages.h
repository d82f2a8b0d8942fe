#pragma once

#include <cstddef>
#include <string_view>

namespace tavimor::test {

// Every message, as protocol/message_list.inc lists it by hand: the list that the catalog and the registry are held to.
struct ListedMessage {
    int id;
    std::string_view name;
    size_t zeroBodySize;  // of a body of zeros that it decodes whole; 0 where none is valid

    bool IsAnswer() const { return name.starts_with("PktSC"); }
};

inline constexpr ListedMessage kListedMessages[] = {
#include "protocol/message_list.inc"
};

}  // namespace tavimor::test
