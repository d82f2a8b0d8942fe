#pragma once

#include <string>
#include <string_view>

#include "crypto/cipher.h"
#include "crypto/key_set.h"
#include "resources/file_data.h"

// How each kind of game file is named and enciphered.
namespace tavimor {

enum class EncryptConfigId : int32_t { PlainScript, Script, Table };

struct EncryptConfig {
    std::string_view plainExtension;
    std::string_view encipheredExtension;
    cryptAlgorithmEnum cipher;
    int32_t KeySet::*seed;
    compressAlgorithmEnum compression;
};

// Null for an unknown id.
const EncryptConfig* GetEncryptConfig(EncryptConfigId id);

// The name under which a script or table is stored: the MD5 of its name and enciphered extension.
std::string EncipheredFileName(std::string_view name, EncryptConfigId id);

// Each gives nothing for an empty or damaged input, an unknown id, or when no keys are installed.
CCFileData GetEncryptedFileData(ByteView plain, EncryptConfigId id);
CCFileData GetDecryptedFileData(ByteView enciphered, EncryptConfigId id);
CCFileData GetDecryptedFileData(const std::string& fileName, EncryptConfigId id);

}  // namespace tavimor
