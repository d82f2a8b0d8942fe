/*
 * Runs AES, triple DES and RC4 through OpenSSL contexts. Each TakeKey picks key bytes from the
 * tables and hands them to Start; Forward and Backward then meet in Run, which builds the context
 * it lacks. ChunkCipher puts zero padding and a byte count around the two block ciphers, whereas
 * an RC4 body is as long as its payload.
 */
#include "crypto/symmetric_ciphers.h"

#include <openssl/provider.h>

#include <algorithm>
#include <climits>
#include <utility>

namespace tavimor {
namespace {

constexpr size_t kCountSize = sizeof(uint32_t);

// Initialises twice because the key length has to be set after the algorithm is chosen and before
// the key bytes are read. With padding off, OpenSSL adds no block when enciphering and holds none
// back when deciphering, which Run's length check relies on.
OpenSslPtr<EVP_CIPHER_CTX> NewContext(const EVP_CIPHER* algorithm, ByteView key, bool forward) {
    OpenSslPtr<EVP_CIPHER_CTX> context(EVP_CIPHER_CTX_new());
    const bool keyed = context && algorithm &&
                       EVP_CipherInit(context.get(), algorithm, nullptr, nullptr, forward) == 1 &&
                       EVP_CIPHER_CTX_set_key_length(context.get(), static_cast<int>(key.size())) == 1 &&
                       EVP_CipherInit(context.get(), nullptr, key.data(), nullptr, forward) == 1 &&
                       EVP_CIPHER_CTX_set_padding(context.get(), 0) == 1;
    return keyed ? std::move(context) : nullptr;
}

// A block cipher takes keys of one length; RC4, the stream cipher, takes those of any.
bool TakesKey(const EVP_CIPHER* algorithm, ByteView key) {
    return algorithm && !key.empty() &&
           (EVP_CIPHER_get_mode(algorithm) == EVP_CIPH_STREAM_CIPHER ||
            std::cmp_equal(EVP_CIPHER_get_key_length(algorithm), key.size()));
}

// RC4 is one of OpenSSL's legacy algorithms. A context of its own keeps those away from HTTPS.
const EVP_CIPHER* Rc4Algorithm() {
    // Made on first use and kept for the life of the process. If loading fails, the null is kept
    // too, and Start refuses each RC4 key.
    static OSSL_LIB_CTX* const library = OSSL_LIB_CTX_new();
    static const EVP_CIPHER* const algorithm =
        OSSL_PROVIDER_load(library, "legacy") ? EVP_CIPHER_fetch(library, "RC4", nullptr) : nullptr;
    return algorithm;
}

}  // namespace

// Dropping both contexts makes the next use begin with the new key. After a refused key algorithm_
// is null, so Run fails instead of going on with the old one.
bool SymmetricCipher::Start(const EVP_CIPHER* algorithm, ByteView key) {
    forward_ = nullptr;
    backward_ = nullptr;
    algorithm_ = TakesKey(algorithm, key) ? algorithm : nullptr;
    contextKey_ = ToBytes(key);
    return algorithm_ != nullptr;
}

bool SymmetricCipher::Forward(ByteView source, uint8_t* target) { return Run(forward_, true, source, target); }

bool SymmetricCipher::Backward(ByteView source, uint8_t* target) { return Run(backward_, false, source, target); }

bool SymmetricCipher::Run(OpenSslPtr<EVP_CIPHER_CTX>& context, bool forward, ByteView source, uint8_t* target) {
    if (!context) context = NewContext(algorithm_, contextKey_, forward);
    // Whole blocks come out whole; the check keeps a byte that was never written from reaching a reader, as the
    // target is not filled before.
    int written = 0;
    return context && source.size() <= INT_MAX &&
           (source.empty() ||
            (EVP_CipherUpdate(context.get(), target, &written, source.data(), static_cast<int>(source.size())) == 1 &&
             std::cmp_equal(written, source.size())));
}

// With chunks of 16, a payload of 100 leaves a rest of 4 and takes 96 + 16 + 4 = 116 bytes; a
// payload of 96 takes 96, without a count.
size_t ChunkCipher::BodySize(size_t payloadSize) const {
    const size_t rest = payloadSize % chunkSize_;
    return rest == 0 ? payloadSize : payloadSize - rest + chunkSize_ + kCountSize;
}

// Relies on a body of exactly BodySize bytes: of 116, the remainder 4 is the count and 112 are
// chunks. The chunks are enciphered in place, the count is stored as it is.
bool ChunkCipher::Encipher(ByteView payload, std::span<uint8_t> body) {
    const std::span<uint8_t> chunks = body.first(body.size() - body.size() % chunkSize_);
    std::fill(std::copy(payload.begin(), payload.end(), chunks.begin()), chunks.end(), 0);
    if (const size_t rest = payload.size() % chunkSize_) StoreValue(&body[chunks.size()], static_cast<uint32_t>(rest));
    return Forward(chunks, chunks.data());
}

// The payload needs room for whole chunks, padding included: a body of 116 with a count of 4
// writes 112 bytes and returns 112 - 12 = 100.
Written ChunkCipher::Decipher(ByteView body, std::span<uint8_t> payload) {
    const ByteView count = body.last(body.size() % chunkSize_);
    const ByteView chunks = body.first(body.size() - count.size());
    size_t padding = 0;
    if (!count.empty()) {
        // A remainder that is not four bytes long reads as 0 and is refused. A count above the
        // chunk size would make the subtraction below wrap.
        const size_t valid = count.size() == kCountSize ? LoadValue<uint32_t>(count.data()) : 0;
        if (chunks.empty() || valid == 0 || valid >= chunkSize_) return std::nullopt;
        padding = chunkSize_ - valid;
    }
    if (!Backward(chunks, payload.data())) return std::nullopt;
    return chunks.size() - padding;
}

bool ZVAesCrypt::setKey(ByteView key) {
    // A key longer than 16 bytes is cut; one of four bytes leaves the other twelve as they were.
    std::copy_n(key.begin(), std::min(key.size(), key_.size()), key_.begin());
    keyIndex_ = kNoKey;
    return Start(EVP_aes_128_ecb(), key_);
}

int ZVAesCrypt::TakeKey(const KeySet& keys, int keyNumber) {
    return setKey(keys.aes[keyNumber]) ? keys.aes.IndexOf(keyNumber) : kNoKey;
}

int ZVDesCrypt::TakeKey(const KeySet& keys, int keyNumber) {
    Bytes key;
    // Triple DES takes 24 bytes, so Start refuses three parts that do not add up to that.
    for (const KeyTable* table : {&keys.des1, &keys.des2, &keys.des3}) Append(key, (*table)[keyNumber]);
    return Start(EVP_des_ede3_ecb(), key) ? keys.des1.IndexOf(keyNumber) : kNoKey;
}

int ZVRc4Crypt::TakeKey(const KeySet& keys, int keyNumber) {
    return Start(Rc4Algorithm(), keys.rc4[keyNumber]) ? keys.rc4.IndexOf(keyNumber) : kNoKey;
}

Written ZVRc4Crypt::Decipher(ByteView body, std::span<uint8_t> payload) {
    return Backward(body, payload.data()) ? Written(body.size()) : std::nullopt;
}

}  // namespace tavimor
