/*
 * Keeps a process-wide table of keyed cipher slots, which the first initZvCryptModule creates and
 * the last matching destroyZvCryptModule drops. The C functions reach a slot's cipher through
 * CipherIn or the module's methods and turn the outcome into 1 or 0. CryptSession strings the
 * calls together for one operation: it takes the mutex, joins the module, fills a slot, works with
 * it, then empties the slot and leaves the module.
 */
#include "crypto/crypt_module.h"

#include "base/files.h"
#include "base/numbers.h"
#include "crypto/key_generator.h"

namespace tavimor {
namespace {

std::unique_ptr<ZVCryptModule> gZVCryptModuleInstance;
int gZVCryptModuleInstanceNum = 0;
// Recursive, so a thread that holds a session can open another, which gets a slot of its own; with
// a plain mutex it would block itself.
std::recursive_mutex sessionMutex;

// Null covers a missing module, a bad slot and an empty one alike, so callers need a single test.
ZVCrypt* CipherIn(int slot) {
    const ZVCryptModule::Slot* held = gZVCryptModuleInstance ? gZVCryptModuleInstance->getCrypt(slot) : nullptr;
    return held ? held->cipher.get() : nullptr;
}

// Each step runs only on the result of the one before: without a cipher the input is not read, and
// without output the target file is not touched.
bool TransformFile(const ZVCryptModule::Slot* slot, decltype(&ZVCrypt::Encrypt) transform, const std::string& inPath,
                   const std::string& outPath) {
    const std::optional<Bytes> input = slot ? ReadFile(inPath) : std::nullopt;
    const std::optional<Bytes> output = input ? (*slot->cipher.*transform)(*input) : std::nullopt;
    return output && ReplaceFile(outPath, *output);
}

// On failure `out` keeps its value. A count of 0 is still a success and answers 1.
int Answer(Written size, unsigned* out) {
    if (size) *out = static_cast<unsigned>(*size);
    return size.has_value();
}

}  // namespace

bool ZVCryptModule::setCrypt(cryptAlgorithmEnum kind, compressAlgorithmEnum compressKind, int seed, int slot) {
    Slot* target = ElementAt(slots_, slot);
    if (!target) return false;
    // To change only the compression of a slot, it must be emptied with removeCrypt first.
    if (target->cipher && target->kind == kind && target->seed == seed) return true;
    std::unique_ptr<ZVCrypt> cipher = createCryptAlgorithm(kind, compressKind);
    // The new cipher is made and keyed before the slot is assigned, so a failure cannot cost the
    // slot its old one.
    if (!cipher || !cipher->setKey(seed)) return false;
    *target = {seed, kind, std::move(cipher)};
    return true;
}

int ZVCryptModule::addCrypt(cryptAlgorithmEnum kind, compressAlgorithmEnum compressKind, int seed) {
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (slots_[static_cast<size_t>(slot)].seed != Slot::kFree) continue;
        // The slot is answered even if no cipher went in; encryptBuffer and decryptBuffer then
        // answer 0 for it.
        setCrypt(kind, compressKind, seed, slot);
        return slot;
    }
    return kNoSlot;
}

bool ZVCryptModule::removeCrypt(int slot) {
    Slot* target = ElementAt(slots_, slot);
    // Destroys the cipher and sets the seed back to kFree. A slot that was empty already also
    // answers true.
    if (target) *target = {};
    return target != nullptr;
}

const ZVCryptModule::Slot* ZVCryptModule::getCrypt(int slot) const {
    const Slot* found = ElementAt(slots_, slot);
    return found && found->cipher ? found : nullptr;
}

bool ZVCryptModule::encryptFile(const std::string& inPath, const std::string& outPath, int slot) const {
    return TransformFile(getCrypt(slot), &ZVCrypt::Encrypt, inPath, outPath);
}

bool ZVCryptModule::decryptFile(const std::string& inPath, const std::string& outPath, int slot) const {
    return TransformFile(getCrypt(slot), &ZVCrypt::Decrypt, inPath, outPath);
}

int initZvCryptModule() {
    // Counts a call that finds the module there too, so each needs its own destroy: two inits
    // answer 1 and 0, two destroys 0 and 1.
    ++gZVCryptModuleInstanceNum;
    if (gZVCryptModuleInstance) return 0;
    gZVCryptModuleInstance = std::make_unique<ZVCryptModule>();
    return 1;
}

int destroyZvCryptModule() {
    // The module is tested first, so a surplus call leaves the count at 0 rather than taking it
    // below.
    if (!gZVCryptModuleInstance || --gZVCryptModuleInstanceNum > 0) return 0;
    gZVCryptModuleInstance.reset();
    return 1;
}

int addCrypt(int kind, int compressKind) {
    if (!gZVCryptModuleInstance) return ZVCryptModule::kNoSlot;
    // The random number becomes the slot's seed, which getCrypt reads back. Kinds are cast
    // unchecked; createCryptAlgorithm answers null for unknown ones.
    return gZVCryptModuleInstance->addCrypt(cryptAlgorithmEnum{kind}, compressAlgorithmEnum{compressKind},
                                            RandomNumber());
}

int setCrypt(int kind, int compressKind, int seed, int slot) {
    return gZVCryptModuleInstance &&
           gZVCryptModuleInstance->setCrypt(cryptAlgorithmEnum{kind}, compressAlgorithmEnum{compressKind}, seed, slot);
}

int removeCrypt(int slot) { return gZVCryptModuleInstance && gZVCryptModuleInstance->removeCrypt(slot); }

int getCrypt(int* kind, int* compressKind, int* seed, int slot) {
    if (!CipherIn(slot)) return 0;
    const ZVCryptModule::Slot& held = *gZVCryptModuleInstance->getCrypt(slot);
    *kind = static_cast<int>(held.kind);
    *compressKind = static_cast<int>(held.cipher->compressKind());
    *seed = held.seed;
    return 1;
}

int getEncryptedBufferSize(const uint8_t* src, unsigned len, unsigned* size, int slot) {
    ZVCrypt* cipher = CipherIn(slot);
    // An empty slot answers 1 with a size of 0; only a missing module answers 0.
    return gZVCryptModuleInstance && Answer(cipher ? cipher->getEncryptedBufferSize({src, len}) : 0, size);
}

int getDecryptedBufferSize(const uint8_t* src, unsigned len, unsigned* size, int slot) {
    const ZVCrypt* cipher = CipherIn(slot);
    return gZVCryptModuleInstance && Answer(cipher ? cipher->getDecryptedBufferSize({src, len}) : 0, size);
}

int encryptBuffer(const uint8_t* src, unsigned len, uint8_t* dst, unsigned* dstLen, int slot) {
    ZVCrypt* cipher = CipherIn(slot);
    return cipher &&
           Answer(cipher->encryptBuffer({src, len}, {dst, cipher->getEncryptedBufferSize({src, len})}), dstLen);
}

int decryptBuffer(const uint8_t* src, unsigned len, uint8_t* dst, unsigned* dstLen, int slot) {
    ZVCrypt* cipher = CipherIn(slot);
    // `dstLen` is read as the capacity before Answer overwrites it, and a failure leaves it as it
    // was.
    return cipher && Answer(cipher->decryptBuffer({src, len}, {dst, *dstLen}), dstLen);
}

int encryptFile(const char* inPath, const char* outPath, int slot) {
    // Null paths must be stopped here, since the call would build a std::string from them.
    return gZVCryptModuleInstance && inPath && outPath && gZVCryptModuleInstance->encryptFile(inPath, outPath, slot);
}

int decryptFile(const char* inPath, const char* outPath, int slot) {
    return gZVCryptModuleInstance && inPath && outPath && gZVCryptModuleInstance->decryptFile(inPath, outPath, slot);
}

CryptSession::CryptSession(cryptAlgorithmEnum kind, compressAlgorithmEnum compressKind, int seed)
    : lock_(sessionMutex) {
    initZvCryptModule();
    slot_ = gZVCryptModuleInstance->addCrypt(kind, compressKind, seed);
}

CryptSession::~CryptSession() {
    // The slot is emptied first, as the module may live on with other users and would keep it
    // taken. The lock is a member, so it is released only after this body.
    removeCrypt(slot_);
    destroyZvCryptModule();
}

std::optional<Bytes> CryptSession::Encrypt(ByteView plain) const {
    return CipherIn(slot_) ? CipherIn(slot_)->Encrypt(plain) : std::nullopt;
}

size_t CryptSession::DecryptedBufferSize(ByteView enciphered) const {
    return CipherIn(slot_) ? CipherIn(slot_)->getDecryptedBufferSize(enciphered) : 0;
}

Written CryptSession::Decrypt(ByteView enciphered, std::span<uint8_t> target) const {
    return CipherIn(slot_) ? CipherIn(slot_)->decryptBuffer(enciphered, target) : std::nullopt;
}

}  // namespace tavimor
