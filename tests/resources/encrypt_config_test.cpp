#include "resources/encrypt_config.h"

#include <gtest/gtest.h>

#include "crypto/key_generator.h"

namespace tavimor::test {
namespace {

TEST(EncryptConfigs, DecipherEachLengthBackToExactlyItsBytes) {
    InstallKeys(GenerateKeys(4));
    // Around the block of 16 bytes, where the last block is padded and its count follows it.
    for (const size_t size : {1, 15, 16, 17, 4097}) {
        Bytes plain(size);
        for (size_t at = 0; at < size; ++at) plain[at] = static_cast<uint8_t>(at * 7 + 1);
        const CCFileData sealed = GetEncryptedFileData(plain, EncryptConfigId::Script);
        ASSERT_TRUE(sealed) << size;
        const CCFileData opened = GetDecryptedFileData(sealed.bytes(), EncryptConfigId::Script);
        EXPECT_EQ(ToBytes(opened.bytes()), plain) << size;
    }
}

}  // namespace
}  // namespace tavimor::test
