#include "base/check.h"
#include "crypto/cipher.h"
#include "crypto/key_file.h"
#include "package/slots.h"
#include "resources/encrypt_config.h"
#include "support/files.h"
#include "support/whole_keys.h"
#include "target.h"

namespace tavimor::fuzz {
namespace {

constexpr cryptAlgorithmEnum kKeyedCiphers[] = {cryptAlgorithmEnum::TripleDes, cryptAlgorithmEnum::Aes,
                                                cryptAlgorithmEnum::Rc4, cryptAlgorithmEnum::Rsa};
constexpr EncryptConfigId kConfigs[] = {EncryptConfigId::PlainScript, EncryptConfigId::Script, EncryptConfigId::Table};
constexpr std::string_view kPlain = "local hero = GetTableData_Card(1)\n";

// The input is a key file, which the packer and the launcher load and install before anything is enciphered, and as
// which the packer tries every file of a game folder. Keys that load must then serve: what the packer enciphers with
// them, the game deciphers again.
class KeyFiles : public Target {
    std::vector<Bytes> Seeds() override {
        const std::string whole = FormatKeyFile(test::WholeKeys());
        // Whole, cut before its last row, and with a number that is no number.
        const std::string damaged = "plainScriptSeed = 1\nscriptSeed = 2\ntableSeed = x\n[aesKey]\n{0x01,0x02},\n";
        return {ToBytes(whole), ToBytes(whole.substr(0, whole.rfind('{'))), ToBytes(damaged)};
    }

    void Run(ByteView input) override {
        std::string error;
        std::optional<KeySet> keys = LoadKeyFile(folder_.Write("keys.txt", AsText(input)), error);
        if (!keys) return;
        InstallKeys(std::move(*keys));
        const KeySet& installed = *InstalledKeys();
        getPackagekey(installed.packageKeyNumber);
        for (const EncryptConfigId config : kConfigs) {
            const CCFileData enciphered = GetEncryptedFileData(AsBytes(kPlain), config);
            TAVIMOR_CHECK(AsText(GetDecryptedFileData(enciphered.bytes(), config).bytes()) == kPlain);
        }
        // Scripts may key any cipher with any number.
        for (const cryptAlgorithmEnum kind : kKeyedCiphers) {
            const auto cipher = createCryptAlgorithm(kind, compressAlgorithmEnum::None);
            for (const int number :
                 {installed.plainScriptSeed, installed.scriptSeed, installed.tableSeed, installed.packageKeyNumber}) {
                if (!cipher->setKey(number)) continue;
                const std::optional<Bytes> enciphered = cipher->Encrypt(AsBytes(kPlain));
                if (enciphered) cipher->Decrypt(*enciphered);
            }
        }
    }

    test::TempDir folder_;
};

const bool kRegistered = Register<KeyFiles>("key_files");

}  // namespace
}  // namespace tavimor::fuzz
