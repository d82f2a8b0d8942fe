#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/bytes.h"

namespace tavimor {

// A file read whole into memory. False, and empty, when nothing could be read.
class CCFileData {
public:
    CCFileData() = default;
    // Reads a resource, or the file on disk for a name that begins with a slash.
    explicit CCFileData(const std::string& name);
    explicit CCFileData(std::optional<Bytes> content) : content_(std::move(content)) {}
    // Takes over an array of which the first `size` bytes are the file's.
    CCFileData(std::unique_ptr<uint8_t[]> array, size_t size) : array_(std::move(array)), arraySize_(size) {}

    explicit operator bool() const { return content_ || array_; }
    ByteView bytes() const {
        if (array_) return {array_.get(), arraySize_};
        return content_ ? ByteView(*content_) : ByteView();
    }
    std::string_view text() const { return AsText(bytes()); }

private:
    // A file that was read comes in a vector; one that was deciphered in the array that the cipher wrote.
    std::optional<Bytes> content_;
    std::unique_ptr<uint8_t[]> array_;
    size_t arraySize_ = 0;
};

// The entry with this name's base name in one given package. Nothing outside package mode.
CCFileData CCPackageFileData(std::string_view name, const std::string& packagePath);

}  // namespace tavimor
