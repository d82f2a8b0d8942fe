/*
 * Enciphers and deciphers whole files in memory, by a table that gives a file kind its cipher,
 * seed and compression. Both directions go through Transform, which finds the row, builds a
 * session from the installed keys and passes it to the caller's lambda. No session is kept between
 * calls.
 */
#include "resources/encrypt_config.h"

#include "base/numbers.h"
#include "crypto/crypt_module.h"
#include "crypto/digest.h"
#include "engine/system/files.h"

namespace tavimor {
namespace {

// In the order of their ids.
constexpr EncryptConfig kConfigs[] = {
    {".lua", ".enl", cryptAlgorithmEnum::Aes, &KeySet::plainScriptSeed, compressAlgorithmEnum::None},
    {".luac", ".enc", cryptAlgorithmEnum::Aes, &KeySet::scriptSeed, compressAlgorithmEnum::None},
    {".tab", ".ent", cryptAlgorithmEnum::Aes, &KeySet::tableSeed, compressAlgorithmEnum::None},
};

CCFileData Transform(ByteView input, EncryptConfigId id, auto transform) {
    const EncryptConfig* config = GetEncryptConfig(id);
    // The row and the keys are both dereferenced below, so a missing one has to end the call here.
    if (!config || input.empty() || !InstalledKeys()) return {};
    const CryptSession session(config->cipher, config->compression, InstalledKeys()->*config->seed);
    return transform(session);
}

}  // namespace

const EncryptConfig* GetEncryptConfig(EncryptConfigId id) { return ElementAt(kConfigs, static_cast<int32_t>(id)); }

// The name is hashed as given, with nothing stripped: "item" as a Table gives the MD5 of
// "item.ent". An unknown id hashes the name alone.
std::string EncipheredFileName(std::string_view name, EncryptConfigId id) {
    const EncryptConfig* config = GetEncryptConfig(id);
    return CMethod::GetBufferMD5(std::string(name).append(config ? config->encipheredExtension : ""));
}

CCFileData GetEncryptedFileData(ByteView plain, EncryptConfigId id) {
    return Transform(plain, id, [&](const CryptSession& session) { return CCFileData(session.Encrypt(plain)); });
}

CCFileData GetDecryptedFileData(ByteView enciphered, EncryptConfigId id) {
    return Transform(enciphered, id, [&](const CryptSession& session) {
        // The cipher writes every byte that it reports, so the array is not filled before; it is the result's.
        const size_t capacity = session.DecryptedBufferSize(enciphered);
        auto plain = std::make_unique_for_overwrite<uint8_t[]>(capacity);
        const Written size = session.Decrypt(enciphered, {plain.get(), capacity});
        return size ? CCFileData(std::move(plain), *size) : CCFileData();
    });
}

CCFileData GetDecryptedFileData(const std::string& fileName, EncryptConfigId id) {
    if (!GetEncryptConfig(id)) return {};
    // The file data is a temporary that lives until this statement ends, so its bytes outlast the
    // deciphering.
    return GetDecryptedFileData(CCFileData(engine::Files::shared().fullPath(fileName)).bytes(), id);
}

}  // namespace tavimor
