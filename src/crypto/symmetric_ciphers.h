#pragma once

#include "crypto/keyed_cipher.h"
#include "crypto/openssl.h"

// Stored files rely on these algorithms and on their ECB mode; they keep out the casual, no more.
namespace tavimor {

// A kind that runs on OpenSSL cipher contexts, one for each direction. A context is made when its direction is first
// used after Start, so a cipher that only deciphers never makes the other.
class SymmetricCipher : public KeyedCipher {
protected:
    using KeyedCipher::KeyedCipher;

    // False when the algorithm is not to be had or does not take a key of this length.
    bool Start(const EVP_CIPHER* algorithm, ByteView key);
    bool Forward(ByteView source, uint8_t* target);
    bool Backward(ByteView source, uint8_t* target);

private:
    bool Run(OpenSslPtr<EVP_CIPHER_CTX>& context, bool forward, ByteView source, uint8_t* target);

    const EVP_CIPHER* algorithm_ = nullptr;
    Bytes contextKey_;
    OpenSslPtr<EVP_CIPHER_CTX> forward_;
    OpenSslPtr<EVP_CIPHER_CTX> backward_;
};

// Whole chunks; a last partial one is padded with zeros and followed by its valid-byte count.
class ChunkCipher : public SymmetricCipher {
protected:
    ChunkCipher(KeyFamily family, size_t chunkSize, compressAlgorithmEnum compressKind)
        : SymmetricCipher(family, compressKind), chunkSize_(chunkSize) {}

private:
    size_t BodySize(size_t payloadSize) const final;
    bool Encipher(ByteView payload, std::span<uint8_t> body) final;
    Written Decipher(ByteView body, std::span<uint8_t> payload) final;

    size_t chunkSize_;
};

class ZVAesCrypt final : public ChunkCipher {
public:
    explicit ZVAesCrypt(compressAlgorithmEnum compressKind) : ChunkCipher(KeyFamily::Aes, 16, compressKind) {}

    using ChunkCipher::setKey;
    // Puts these bytes over the start of the key in use, which then comes from no table row.
    bool setKey(ByteView key);

private:
    int TakeKey(const KeySet& keys, int keyNumber) override;

    Bytes key_ = Bytes(16);
};

// Stored files are padded to chunks of eight blocks, not to one block.
class ZVDesCrypt final : public ChunkCipher {
public:
    explicit ZVDesCrypt(compressAlgorithmEnum compressKind) : ChunkCipher(KeyFamily::Des, 64, compressKind) {}

private:
    int TakeKey(const KeySet& keys, int keyNumber) override;
};

// Each direction's stream goes on from call to call, until the next setKey.
class ZVRc4Crypt final : public SymmetricCipher {
public:
    explicit ZVRc4Crypt(compressAlgorithmEnum compressKind) : SymmetricCipher(KeyFamily::Rc4, compressKind) {}

private:
    int TakeKey(const KeySet& keys, int keyNumber) override;
    size_t BodySize(size_t payloadSize) const override { return payloadSize; }
    bool Encipher(ByteView payload, std::span<uint8_t> body) override { return Forward(payload, body.data()); }
    Written Decipher(ByteView body, std::span<uint8_t> payload) override;
};

}  // namespace tavimor
