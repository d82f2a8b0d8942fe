#include "crypto/keyed_cipher.h"

#include <algorithm>

namespace tavimor {
namespace {

constexpr size_t kTrailerSize = sizeof(uint32_t);
// Bounds on what a trailer may claim, so that a damaged one cannot ask for gigabytes.
constexpr size_t kLargestCompressedInput = size_t{256} << 20;
constexpr size_t kBestCompressionRatio = 8192;

}  // namespace

KeyedCipher::KeyedCipher(KeyFamily family, compressAlgorithmEnum compressKind)
    : ZVCrypt(compressKind), family_(family), compressor_(createCompressAlgorithm(compressKind)) {}

bool KeyedCipher::setKey(int keyNumber) {
    keyIndex_ = InstalledKeys() ? TakeKey(*InstalledKeys(), keyNumber) : kNoKey;
    return keyIndex_ != kNoKey;
}

std::optional<Bytes> KeyedCipher::Compress(ByteView plain) {
    if (plain.size() > kLargestCompressedInput) return std::nullopt;
    return Produce(compressor_->getMaxCompressBufferSize(plain.size()),
                   [&](Bytes& payload) { return compressor_->compressBuffer(plain, payload); });
}

size_t KeyedCipher::getEncryptedBufferSize(ByteView plain) {
    if (!compressor_) return BodySize(plain.size()) + kTrailerSize;
    const std::optional<Bytes> payload = Compress(plain);
    return payload ? BodySize(payload->size()) + kTrailerSize : 0;
}

Written KeyedCipher::encryptBuffer(ByteView plain, std::span<uint8_t> target) {
    if (!compressor_) return Seal(plain, plain.size(), target);
    const std::optional<Bytes> payload = Compress(plain);
    return payload ? Seal(*payload, plain.size(), target) : std::nullopt;
}

Written KeyedCipher::Seal(ByteView payload, size_t plainSize, std::span<uint8_t> target) {
    const size_t bodySize = BodySize(payload.size());
    if (target.size() < bodySize + kTrailerSize || !Encipher(payload, target.first(bodySize))) return std::nullopt;
    StoreValue(&target[bodySize], static_cast<uint32_t>(plainSize));
    return bodySize + kTrailerSize;
}

std::optional<size_t> KeyedCipher::PlainSize(ByteView enciphered) const {
    if (enciphered.size() < kTrailerSize) return std::nullopt;
    const size_t size = LoadValue<uint32_t>(enciphered.last(kTrailerSize).data());
    const size_t largest =
        compressor_ ? std::min(enciphered.size() * kBestCompressionRatio, kLargestCompressedInput) : enciphered.size();
    if (size > largest) return std::nullopt;
    return size;
}

size_t KeyedCipher::getDecryptedBufferSize(ByteView enciphered) const {
    const std::optional<size_t> plainSize = PlainSize(enciphered);
    return plainSize ? std::max(enciphered.size(), *plainSize) : 0;
}

Written KeyedCipher::decryptBuffer(ByteView enciphered, std::span<uint8_t> target) {
    const std::optional<size_t> plainSize = PlainSize(enciphered);
    if (!plainSize || *plainSize > target.size()) return std::nullopt;
    const Written size = Open(enciphered.first(enciphered.size() - kTrailerSize), *plainSize, target);
    return size == plainSize ? size : std::nullopt;
}

Written KeyedCipher::Open(ByteView body, size_t plainSize, std::span<uint8_t> target) {
    if (!compressor_ && target.size() >= body.size()) return Decipher(body, target);

    const std::optional<Bytes> payload = Produce(body.size(), [&](Bytes& scratch) { return Decipher(body, scratch); });
    if (!payload) return std::nullopt;
    if (compressor_) return compressor_->decompressBuffer(*payload, target.first(plainSize));
    std::copy_n(payload->begin(), std::min(payload->size(), plainSize), target.begin());
    return payload->size();
}

}  // namespace tavimor
