#pragma once

#include "crypto/keyed_cipher.h"
#include "crypto/openssl.h"

namespace tavimor {

// RSA-1024 with PKCS#1 v1.5 padding: each piece of up to 117 bytes becomes a block of 128.
class ZVRsaCrypt final : public KeyedCipher {
public:
    explicit ZVRsaCrypt(compressAlgorithmEnum compressKind) : KeyedCipher(KeyFamily::Rsa, compressKind) {}

private:
    int TakeKey(const KeySet& keys, int keyNumber) override;
    size_t BodySize(size_t payloadSize) const override;
    bool Encipher(ByteView payload, std::span<uint8_t> body) override;
    Written Decipher(ByteView body, std::span<uint8_t> payload) override;

    OpenSslPtr<EVP_PKEY> keyPair_;
};

}  // namespace tavimor
