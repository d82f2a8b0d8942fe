#pragma once

#include <memory>
#include <string>

#include "crypto/compressor.h"

namespace tavimor {

enum class cryptAlgorithmEnum : int { None, TripleDes, Aes, Rc4, Rsa, Md5 };

// One kind of cipher or digest. Damaged input makes an operation fail; none leaves its buffers.
class ZVCrypt {
public:
    virtual ~ZVCrypt() = default;

    compressAlgorithmEnum compressKind() const { return compressKind_; }

    // The row of the kind's key table that is in use; -1 for none.
    virtual int getKey() const = 0;
    // False when no keys are installed or the row is no valid key.
    virtual bool setKey(int keyNumber) = 0;
    // Writes new key tables of this kind into the folder.
    virtual bool generateKey(const std::string& folder) const = 0;

    // The exact size that encryptBuffer writes; 0 when it would fail.
    virtual size_t getEncryptedBufferSize(ByteView plain) = 0;
    virtual Written encryptBuffer(ByteView plain, std::span<uint8_t> target) = 0;
    // A capacity that suffices for decryptBuffer; 0 when the input cannot be this kind's.
    virtual size_t getDecryptedBufferSize(ByteView enciphered) const = 0;
    virtual Written decryptBuffer(ByteView enciphered, std::span<uint8_t> target) = 0;

    // The same into buffers of their own.
    std::optional<Bytes> Encrypt(ByteView plain);
    std::optional<Bytes> Decrypt(ByteView enciphered);

protected:
    explicit ZVCrypt(compressAlgorithmEnum compressKind) : compressKind_(compressKind) {}

private:
    compressAlgorithmEnum compressKind_;
};

// Null for a number that names no kind.
std::unique_ptr<ZVCrypt> createCryptAlgorithm(cryptAlgorithmEnum kind, compressAlgorithmEnum compressKind);

}  // namespace tavimor
