#pragma once

#include <atomic>
#include <string>
#include <string_view>

#include "base/bytes.h"
#include "pack/leftovers.h"
#include "pack/packer.h"

namespace tavimor::pack {

// Where the staging folder is made, as the system's other tools find it.
std::string TemporaryFolder();

// The system's reason for the latest failure, or the library's where the system gave none.
std::string ReasonOf(std::string_view library);

// Holds the files that the package and the archive are made from, until both are written, spread over folders of its
// own, as files made or removed in one folder wait on its lock. It holds those folders only, and they files only, so
// that a stop can empty it.
class Staging {
public:
    // Its files are removed on up to `jobs` threads.
    explicit Staging(unsigned jobs);
    Staging(const Staging&) = delete;
    ~Staging();

    // Both may be called on any thread.
    std::string NewPath();

    // The file's time is `modified`, that of what it is made from, so that two packs of one folder are the same.
    std::string Write(ByteView content, uint32_t modified);

    // Removes a file that Write staged, once the package has taken what it holds; any other path is left alone.
    void Drop(const std::string& path) const;

    // For what could not be written here, which names the folder that holds it, as the folder itself is gone by the
    // time that the message is read.
    static PackError Fault(std::string_view reason);

private:
    std::string FolderPath(int folder) const;

    std::string folder_ = TemporaryFolder() + "/tavimor-pack-XXXXXX";
    Leftover leftover_;
    unsigned jobs_;
    std::atomic<int> count_ = 0;
};

}  // namespace tavimor::pack
