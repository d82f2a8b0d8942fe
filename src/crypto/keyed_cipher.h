#pragma once

#include "crypto/cipher.h"
#include "crypto/key_generator.h"

namespace tavimor {

// The layout that all keyed kinds share: a body, which is the enciphered payload, and then the
// plain length in 4 clear bytes. The payload is the plain bytes, compressed if a kind was given.
class KeyedCipher : public ZVCrypt {
public:
    int getKey() const final { return keyIndex_; }
    bool setKey(int keyNumber) final;
    bool generateKey(const std::string& folder) const final { return GenerateKeyTableFiles(family_, folder); }

    size_t getEncryptedBufferSize(ByteView plain) final;
    Written encryptBuffer(ByteView plain, std::span<uint8_t> target) final;
    size_t getDecryptedBufferSize(ByteView enciphered) const final;
    Written decryptBuffer(ByteView enciphered, std::span<uint8_t> target) final;

protected:
    KeyedCipher(KeyFamily family, compressAlgorithmEnum compressKind);

    // Answers the row that the key came from, or kNoKey.
    virtual int TakeKey(const KeySet& keys, int keyNumber) = 0;
    virtual size_t BodySize(size_t payloadSize) const = 0;
    // `body` has exactly the BodySize.
    virtual bool Encipher(ByteView payload, std::span<uint8_t> body) = 0;
    // `payload` is at least as long as the body.
    virtual Written Decipher(ByteView body, std::span<uint8_t> payload) = 0;

    static constexpr int kNoKey = -1;
    int keyIndex_ = kNoKey;

private:
    std::optional<Bytes> Compress(ByteView plain);
    Written Seal(ByteView payload, size_t plainSize, std::span<uint8_t> target);
    Written Open(ByteView body, size_t plainSize, std::span<uint8_t> target);
    std::optional<size_t> PlainSize(ByteView enciphered) const;

    KeyFamily family_;
    std::unique_ptr<ZVCompress> compressor_;
};

}  // namespace tavimor
