#pragma once

#include <string>
#include <string_view>

namespace tavimor {

namespace CMethod {

// The MD5 digest as 32 upper-case hex digits. Needs no keys; usable from any thread.
std::string GetBufferMD5(std::string_view bytes);

}  // namespace CMethod

// The MD5 digest of a file, read piece by piece, in lower-case hex; empty when it cannot be read.
std::string FileDigest(const std::string& path);

// The platform code's name for the same digest.
class ZVDigest {
public:
    static const ZVDigest& sharedInstance();

    std::string getBufferMD5(std::string_view bytes) const { return CMethod::GetBufferMD5(bytes); }
};

}  // namespace tavimor
