#pragma once

// The wire size of a packed record, worked out from its field list while compiling:
//
//     static_assert(WireSizeOf<CardInfo>() == 37);
//
// The list must be constexpr. One with a gate or a counted part has no such size, and does not
// compile here.

#include <array>

#include "protocol/wire.h"

namespace tavimor {

template <class T>
constexpr size_t WireSizeOf();

struct WireCounter {
    template <class... Fields>
    constexpr void operator()(const char*, const Fields&...) {
        size += (WireSizeOf<Fields>() + ...);
    }

    size_t size = 0;
};

// Never defined: counting needs the fields' types, not their values.
template <class Record>
extern Record g_imaginary;

#ifdef __clang__
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wundefined-var-template"
#endif

template <class Record>
consteval size_t CountFields() {
    WireCounter counter;
    g_imaginary<Record>.fields(counter);
    return counter.size;
}

#ifdef __clang__
#pragma clang diagnostic pop
#endif

template <class T>
constexpr size_t WireSizeOf() {
    if constexpr (WireNumber<T>) {
        return sizeof(T);
    } else if constexpr (WireForm<T>) {
        return T::kWireSize;
    } else if constexpr (WireSequence<T>) {
        return std::tuple_size_v<T> * WireSizeOf<typename T::value_type>();
    } else {
        return CountFields<T>();
    }
}

}  // namespace tavimor
