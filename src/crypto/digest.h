#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/bytes.h"

struct evp_md_ctx_st;

namespace tavimor {

namespace CMethod {

// The MD5 digest as 32 upper-case hex digits. Needs no keys; usable from any thread.
std::string GetBufferMD5(std::string_view bytes);

}  // namespace CMethod

// The MD5 digest of a file, read piece by piece, in lower-case hex; empty when it cannot be read.
std::string FileDigest(const std::string& path);

// The MD5 digest of bytes given piece by piece, in lower-case hex as FileDigest gives it.
class StreamDigest {
public:
    StreamDigest();
    StreamDigest(const StreamDigest&) = delete;
    ~StreamDigest();

    void Add(ByteView piece);
    // Empty where a piece could not be taken.
    std::string Finish();

private:
    struct Free {
        void operator()(evp_md_ctx_st* context) const;
    };
    std::unique_ptr<evp_md_ctx_st, Free> context_;
    bool intact_;
};

// The platform code's name for the same digest.
class ZVDigest {
public:
    static const ZVDigest& sharedInstance();

    std::string getBufferMD5(std::string_view bytes) const { return CMethod::GetBufferMD5(bytes); }
};

}  // namespace tavimor
