#pragma once

#include <array>
#include <memory>
#include <mutex>
#include <string>

#include "crypto/cipher.h"

namespace tavimor {

// Numbered slots, each holding one cipher keyed by a seed. A seed is the cipher's key number.
class ZVCryptModule {
public:
    static constexpr int kSlotCount = 128;
    static constexpr int kNoSlot = -1;

    struct Slot {
        static constexpr int kFree = -1;

        int seed = kFree;
        cryptAlgorithmEnum kind = cryptAlgorithmEnum::None;
        std::unique_ptr<ZVCrypt> cipher;
    };

    // A slot that already has this kind and seed keeps its cipher, whatever the compression.
    // False, with the slot as it was, for a bad slot or kind or when the key is not to be had.
    bool setCrypt(cryptAlgorithmEnum kind, compressAlgorithmEnum compressKind, int seed, int slot);
    // The lowest free slot, which stays empty when setCrypt fails; kNoSlot when all are taken.
    int addCrypt(cryptAlgorithmEnum kind, compressAlgorithmEnum compressKind, int seed);
    bool removeCrypt(int slot);
    // Null for a bad or empty slot.
    const Slot* getCrypt(int slot) const;

    // The output file is replaced only when all went well.
    bool encryptFile(const std::string& inPath, const std::string& outPath, int slot) const;
    bool decryptFile(const std::string& inPath, const std::string& outPath, int slot) const;

private:
    std::array<Slot, kSlotCount> slots_;
};

// The process-wide module exists while it has users. These take no locks: see CryptSession.
// They answer 1 for done and 0 for failed; addCrypt answers a slot or -1.
extern "C" {
int initZvCryptModule();                   // 1 when it created the module
int destroyZvCryptModule();                // 1 when it destroyed it
int addCrypt(int kind, int compressKind);  // with a random key
int setCrypt(int kind, int compressKind, int seed, int slot);
int removeCrypt(int slot);
int getCrypt(int* kind, int* compressKind, int* seed, int slot);
int getEncryptedBufferSize(const uint8_t* src, unsigned len, unsigned* size, int slot);
int getDecryptedBufferSize(const uint8_t* src, unsigned len, unsigned* size, int slot);
// `dst` must hold getEncryptedBufferSize bytes; `dstLen` is only written.
int encryptBuffer(const uint8_t* src, unsigned len, uint8_t* dst, unsigned* dstLen, int slot);
// `dstLen` is the capacity on entry and the bytes produced on success.
int decryptBuffer(const uint8_t* src, unsigned len, uint8_t* dst, unsigned* dstLen, int slot);
int encryptFile(const char* inPath, const char* outPath, int slot);
int decryptFile(const char* inPath, const char* outPath, int slot);
}

// Holds the module and one slot of it for one operation, on any thread; sessions do not overlap.
class CryptSession {
public:
    CryptSession(cryptAlgorithmEnum kind, compressAlgorithmEnum compressKind, int seed);
    ~CryptSession();

    // Nothing when the input is damaged or the session got no slot or key.
    std::optional<Bytes> Encrypt(ByteView plain) const;
    // A capacity that suffices for deciphering this input; 0 when it cannot be deciphered.
    size_t DecryptedBufferSize(ByteView enciphered) const;
    // Writes the plain bytes at the start of the target, which may be longer, and answers how many there are.
    Written Decrypt(ByteView enciphered, std::span<uint8_t> target) const;

private:
    std::lock_guard<std::recursive_mutex> lock_;
    int slot_;
};

}  // namespace tavimor
