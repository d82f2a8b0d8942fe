#include "crypto/digest.h"

#include "crypto/crypt_module.h"

namespace tavimor {

std::string CMethod::GetBufferMD5(std::string_view bytes) {
    const CryptSession session(cryptAlgorithmEnum::Md5, compressAlgorithmEnum::None, 0);
    return ToHex(session.Encrypt(AsBytes(bytes)).value_or(Bytes()), LetterCase::Upper);
}

const ZVDigest& ZVDigest::sharedInstance() {
    static const ZVDigest digest;
    return digest;
}

}  // namespace tavimor
