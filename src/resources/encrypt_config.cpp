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

CCFileData Transform(decltype(&CryptSession::Encrypt) transform, ByteView input, EncryptConfigId id) {
    const EncryptConfig* config = GetEncryptConfig(id);
    if (!config || input.empty() || !InstalledKeys()) return {};
    const CryptSession session(config->cipher, config->compression, InstalledKeys()->*config->seed);
    return CCFileData((session.*transform)(input));
}

}  // namespace

const EncryptConfig* GetEncryptConfig(EncryptConfigId id) { return ElementAt(kConfigs, static_cast<int32_t>(id)); }

std::string EncipheredFileName(std::string_view name, EncryptConfigId id) {
    const EncryptConfig* config = GetEncryptConfig(id);
    return CMethod::GetBufferMD5(std::string(name).append(config ? config->encipheredExtension : ""));
}

CCFileData GetEncryptedFileData(ByteView plain, EncryptConfigId id) {
    return Transform(&CryptSession::Encrypt, plain, id);
}

CCFileData GetDecryptedFileData(ByteView enciphered, EncryptConfigId id) {
    return Transform(&CryptSession::Decrypt, enciphered, id);
}

CCFileData GetDecryptedFileData(const std::string& fileName, EncryptConfigId id) {
    if (!GetEncryptConfig(id)) return {};
    return GetDecryptedFileData(CCFileData(engine::Files::shared().fullPath(fileName)).bytes(), id);
}

}  // namespace tavimor
