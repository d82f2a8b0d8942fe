#pragma once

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

    explicit operator bool() const { return content_.has_value(); }
    ByteView bytes() const { return content_ ? ByteView(*content_) : ByteView(); }
    std::string_view text() const { return AsText(bytes()); }

private:
    std::optional<Bytes> content_;
};

// The entry with this name's base name in one given package. Nothing outside package mode.
CCFileData CCPackageFileData(std::string_view name, const std::string& packagePath);

}  // namespace tavimor
