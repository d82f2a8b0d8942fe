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
    const OpenSslPtr<EVP_MD_CTX> context(EVP_MD_CTX_new());
    if (!file || EVP_DigestInit(context.get(), EVP_md5()) != 1) return {};
    Bytes piece(64 << 10);
    for (ssize_t size; (size = read(file.Get(), piece.data(), piece.size())) != 0;) {
        if (size < 0 || EVP_DigestUpdate(context.get(), piece.data(), static_cast<size_t>(size)) != 1) return {};
    }
    unsigned size = 0;
    EVP_DigestFinal(context.get(), piece.data(), &size);
    return ToHex(ByteView(piece).first(size));
}

const ZVDigest& ZVDigest::sharedInstance() {
    static const ZVDigest digest;
    return digest;
}

}  // namespace tavimor
