#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/bytes.h"

struct zip;

namespace tavimor::engine {

// A zip file opened for reading. One that cannot be opened is false and has no entries.
class ZipArchive {
public:
    ZipArchive() = default;
    explicit ZipArchive(const std::string& path);

    explicit operator bool() const { return archive_ != nullptr; }

    // Names are matched exactly. Nothing for an entry that is missing or damaged.
    std::optional<Bytes> read(const std::string& entry) const;
    // Replaces the file with the entry, which is never held in memory whole. On failure the file stays as it was.
    [[nodiscard]] bool extract(const std::string& entry, const std::string& path) const;
    // Writes the entry to the descriptor's position piece by piece; false, with part of it written, on failure.
    [[nodiscard]] bool writeTo(const std::string& entry, int descriptor) const;
    std::vector<std::string> entries() const;

private:
    struct Closer {
        void operator()(zip* archive) const;
    };

    std::unique_ptr<zip, Closer> archive_;
};

}  // namespace tavimor::engine
