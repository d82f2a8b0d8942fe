/*
 * Turns a kind number into a cipher object and gives every cipher an Encrypt and a Decrypt that
 * return their own buffers. Both ask the cipher for a size, allocate it, let the virtual call fill
 * it and trim it to the count answered. The MD5 digest stands behind the same interface.
 */
#include "crypto/cipher.h"

#include "crypto/rsa_cipher.h"
#include "crypto/symmetric_ciphers.h"

namespace tavimor {
namespace {

// "Enciphers" to the digest. It has no key, deciphers nothing and never compresses.
class ZVMd5Crypt final : public ZVCrypt {
public:
    explicit ZVMd5Crypt(compressAlgorithmEnum compressKind) : ZVCrypt(compressKind) {}

    int getKey() const override { return -1; }
    // Any number is accepted, so a slot can be set to this kind with no keys installed.
    bool setKey(int) override { return true; }
    bool generateKey(const std::string&) const override { return true; }

    size_t getEncryptedBufferSize(ByteView) override { return kDigestSize; }
    Written encryptBuffer(ByteView plain, std::span<uint8_t> target) override {
        // EVP_Digest is not told the capacity and writes all 16 bytes, so a shorter target must be
        // refused first.
        if (target.size() < kDigestSize) return std::nullopt;
        if (EVP_Digest(plain.data(), plain.size(), target.data(), nullptr, EVP_md5(), nullptr) != 1)
            return std::nullopt;
        return kDigestSize;
    }
    // With this 0, Decrypt answers an empty buffer for a digest, not nothing.
    size_t getDecryptedBufferSize(ByteView) const override { return 0; }
    // Succeeds without writing, so the caller's length stays as it was.
    Written decryptBuffer(ByteView, std::span<uint8_t> target) override { return target.size(); }

private:
    static constexpr size_t kDigestSize = 16;
};

}  // namespace

std::optional<Bytes> ZVCrypt::Encrypt(ByteView plain) {
    // A size of 0 is not a failure yet: encryptBuffer still runs, on an empty buffer, and its own
    // answer decides.
    return Produce(getEncryptedBufferSize(plain), [&](Bytes& target) { return encryptBuffer(plain, target); });
}

std::optional<Bytes> ZVCrypt::Decrypt(ByteView enciphered) {
    return Produce(getDecryptedBufferSize(enciphered),
                   [&](Bytes& target) { return decryptBuffer(enciphered, target); });
}

std::unique_ptr<ZVCrypt> createCryptAlgorithm(cryptAlgorithmEnum kind, compressAlgorithmEnum compressKind) {
    switch (kind) {
        case cryptAlgorithmEnum::TripleDes: return std::make_unique<ZVDesCrypt>(compressKind);
        case cryptAlgorithmEnum::Aes: return std::make_unique<ZVAesCrypt>(compressKind);
        case cryptAlgorithmEnum::Rc4: return std::make_unique<ZVRc4Crypt>(compressKind);
        case cryptAlgorithmEnum::Rsa: return std::make_unique<ZVRsaCrypt>(compressKind);
        case cryptAlgorithmEnum::Md5: return std::make_unique<ZVMd5Crypt>(compressKind);
        default: return nullptr;
    }
}

}  // namespace tavimor
