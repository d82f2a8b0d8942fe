/*
 * Gives files and network messages one way to hold bytes and to copy plain values in and out of
 * them. Bytes owns its data, while a ByteView only borrows it. Values are copied as they lie in
 * memory, with no swapping, which is why the build insists on a little-endian machine.
 */
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace tavimor {

static_assert(std::endian::native == std::endian::little, "files and the wire are copied as little-endian images");

using Bytes = std::vector<uint8_t>;
using ByteView = std::span<const uint8_t>;

inline ByteView AsBytes(std::string_view text) { return {reinterpret_cast<const uint8_t*>(text.data()), text.size()}; }
inline std::string_view AsText(ByteView bytes) { return {reinterpret_cast<const char*>(bytes.data()), bytes.size()}; }

inline Bytes ToBytes(ByteView bytes) { return {bytes.begin(), bytes.end()}; }
inline Bytes ToBytes(std::string_view text) { return ToBytes(AsBytes(text)); }

// The view must not point into the vector it is appended to, as growing may move the data.
inline void Append(Bytes& to, ByteView bytes) { to.insert(to.end(), bytes.begin(), bytes.end()); }

// The little-endian value at an address of any alignment.
template <class T>
    requires std::is_trivially_copyable_v<T>
T LoadValue(const uint8_t* from) {
    T value;
    // A copy and not a pointer cast, which alignment and aliasing rules would forbid. The caller
    // must ensure that sizeof(T) bytes are there.
    std::memcpy(&value, from, sizeof value);
    return value;
}

template <class T>
    requires std::is_trivially_copyable_v<T>
void StoreValue(uint8_t* to, const T& value) {
    std::memcpy(to, &value, sizeof value);
}

template <class T>
void AppendValue(Bytes& to, const T& value) {
    // Adding a uint32_t to 3 bytes grows them to 7 and writes at offset 3.
    to.resize(to.size() + sizeof value);
    StoreValue(to.data() + to.size() - sizeof value, value);
}

enum class LetterCase { Lower, Upper };

std::string ToHex(ByteView bytes, LetterCase letters = LetterCase::Lower);
// Nothing unless the text is whole pairs of hex digits.
std::optional<Bytes> FromHex(std::string_view digits);

}  // namespace tavimor
