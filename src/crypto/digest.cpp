/*
 * Computes MD5 digests in two ways. GetBufferMD5 goes through a CryptSession and so waits for
 * other sessions, while StreamDigest, which FileDigest feeds, drives an OpenSSL context of its own
 * and takes no lock.
 */
#include "crypto/digest.h"

#include <fcntl.h>

#include "base/file_descriptor.h"
#include "crypto/crypt_module.h"
#include "crypto/openssl.h"

namespace tavimor {

std::string CMethod::GetBufferMD5(std::string_view bytes) {
    const CryptSession session(cryptAlgorithmEnum::Md5, compressAlgorithmEnum::None, 0);
    return ToHex(session.Encrypt(AsBytes(bytes)).value_or(Bytes()), LetterCase::Upper);
}

std::string FileDigest(const std::string& path) {
    const FileDescriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!file) return {};
    StreamDigest digest;
    Bytes piece(64 << 10);
    // A read of 0 bytes is the end of the file. A read may fill just part of the piece, and only
    // that part is added.
    for (ssize_t size; (size = read(file.Get(), piece.data(), piece.size())) != 0;) {
        if (size < 0) return {};
        digest.Add(ByteView(piece).first(static_cast<size_t>(size)));
    }
    return digest.Finish();
}

void StreamDigest::Free::operator()(evp_md_ctx_st* context) const { EVP_MD_CTX_free(context); }

StreamDigest::StreamDigest() : context_(EVP_MD_CTX_new()) {
    intact_ = context_ && EVP_DigestInit(context_.get(), EVP_md5()) == 1;
}

StreamDigest::~StreamDigest() = default;

void StreamDigest::Add(ByteView piece) {
    // One failure sticks: later pieces are ignored and Finish answers an empty string.
    intact_ = intact_ && EVP_DigestUpdate(context_.get(), piece.data(), piece.size()) == 1;
}

std::string StreamDigest::Finish() {
    uint8_t digest[EVP_MAX_MD_SIZE];
    unsigned size = 0;
    if (!intact_ || EVP_DigestFinal(context_.get(), digest, &size) != 1) return {};
    // The context is used up, so a second Finish answers an empty string.
    intact_ = false;
    return ToHex(ByteView(digest, size));
}

const ZVDigest& ZVDigest::sharedInstance() {
    static const ZVDigest digest;
    return digest;
}

}  // namespace tavimor
