/*
 * Enciphers and deciphers payloads with an RSA key pair rebuilt from hexadecimal text in the key
 * tables. TakeKey imports the pair into keyPair_, and both directions then go through Run, told
 * apart only by the OpenSSL calls and the piece length in their Direction. Without a key Run fails
 * at once, so one has to be taken before either direction can work.
 */
#include "crypto/rsa_cipher.h"

#include <openssl/core_names.h>
#include <openssl/err.h>

#include <algorithm>

#include "base/console.h"

namespace tavimor {
namespace {

constexpr size_t kPieceSize = 117;
constexpr size_t kBlockSize = 128;

// Reads a big-endian number written as hexadecimal digits; null when FromHex gives nothing, which
// KeyPairFrom checks before use.
OpenSslPtr<BIGNUM> NumberFrom(ByteView digits) {
    const std::optional<Bytes> image = FromHex(AsText(digits));
    return OpenSslPtr<BIGNUM>(image ? BN_bin2bn(image->data(), static_cast<int>(image->size()), nullptr) : nullptr);
}

OpenSslPtr<EVP_PKEY> KeyPairFrom(const KeySet& keys, int keyNumber) {
    const auto n = NumberFrom(keys.rsaN[keyNumber]);
    // Exponent row 0 serves every key number; the modulus and the private exponent come from the
    // row asked for.
    const auto e = NumberFrom(keys.rsaExponent[0]);
    const auto d = NumberFrom(keys.rsaD[keyNumber]);
    const OpenSslPtr<OSSL_PARAM_BLD> builder(OSSL_PARAM_BLD_new());
    // The primes would only speed deciphering up.
    if (!n || !e || !d || !OSSL_PARAM_BLD_push_BN(builder.get(), OSSL_PKEY_PARAM_RSA_N, n.get()) ||
        !OSSL_PARAM_BLD_push_BN(builder.get(), OSSL_PKEY_PARAM_RSA_E, e.get()) ||
        !OSSL_PARAM_BLD_push_BN(builder.get(), OSSL_PKEY_PARAM_RSA_D, d.get())) {
        return nullptr;
    }
    const OpenSslPtr<OSSL_PARAM> parameters(OSSL_PARAM_BLD_to_param(builder.get()));
    const OpenSslPtr<EVP_PKEY_CTX> context(EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr));
    EVP_PKEY* pair = nullptr;
    if (EVP_PKEY_fromdata_init(context.get()) == 1)
        EVP_PKEY_fromdata(context.get(), &pair, EVP_PKEY_KEYPAIR, parameters.get());
    // Owned before the size check, so that a pair of another size is freed on return.
    OpenSslPtr<EVP_PKEY> owned(pair);
    // Only a modulus of 128 bytes passes, since BodySize and Decipher count in blocks of that
    // size.
    return EVP_PKEY_get_size(pair) == kBlockSize ? std::move(owned) : nullptr;
}

struct Direction {
    decltype(EVP_PKEY_encrypt_init)* begin;
    decltype(EVP_PKEY_encrypt)* transform;
    size_t inputSize;
};

// Runs the source through the key piece by piece. PKCS#1 v1.5 is OpenSSL's default padding.
Written Run(const Direction& direction, EVP_PKEY* key, ByteView source, std::span<uint8_t> target) {
    if (!key) return std::nullopt;
    const OpenSslPtr<EVP_PKEY_CTX> context(EVP_PKEY_CTX_new(key, nullptr));
    bool good = direction.begin(context.get()) == 1;
    size_t written = 0;
    while (good && !source.empty()) {
        const ByteView piece = source.first(std::min(direction.inputSize, source.size()));
        // Goes in as the room left and comes back as the bytes produced, which for a deciphered
        // block is less than the block.
        size_t size = target.size() - written;
        good = direction.transform(context.get(), target.data() + written, &size, piece.data(), piece.size()) == 1;
        written += size;
        source = source.subspan(piece.size());
    }
    if (good) return written;
    // A report for whoever runs the program.
    PrintLine("error={}.", ERR_error_string(ERR_peek_last_error(), nullptr));
    ERR_clear_error();
    return std::nullopt;
}

}  // namespace

int ZVRsaCrypt::TakeKey(const KeySet& keys, int keyNumber) {
    keyPair_ = KeyPairFrom(keys, keyNumber);
    return keyPair_ ? keys.rsaN.IndexOf(keyNumber) : kNoKey;
}

// Rounds up to whole pieces: 117 bytes give (117 + 116) / 117 = 1 block, and 118 give 2, so 256
// bytes. An empty payload gives 0.
size_t ZVRsaCrypt::BodySize(size_t payloadSize) const {
    return (payloadSize + kPieceSize - 1) / kPieceSize * kBlockSize;
}

bool ZVRsaCrypt::Encipher(ByteView payload, std::span<uint8_t> body) {
    return Run({EVP_PKEY_encrypt_init, EVP_PKEY_encrypt, kPieceSize}, keyPair_.get(), payload, body).has_value();
}

Written ZVRsaCrypt::Decipher(ByteView body, std::span<uint8_t> payload) {
    if (body.size() % kBlockSize != 0) return std::nullopt;
    return Run({EVP_PKEY_decrypt_init, EVP_PKEY_decrypt, kBlockSize}, keyPair_.get(), body, payload);
}

}  // namespace tavimor
