/*
 * Ciphers are created by kind and compression, given a seed that picks a row of the installed key
 * tables, and compared with published vectors, with bare RSA arithmetic and with their own
 * inverse. The fixture installs small generated tables whose row 1 holds known keys, and Keyed
 * always ends on that row. Enciphered buffers end in plain little-endian length words, which the
 * damage tests alter. Further tests cover the numbered slots of the module interface, which needs
 * its init call first, and the text file that stores the keys.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include "base/files.h"
#include "crypto/crypt_module.h"
#include "crypto/digest.h"
#include "crypto/key_file.h"
#include "crypto/key_generator.h"
#include "crypto/symmetric_ciphers.h"
#include "support/files.h"
#include "support/hex.h"
#include "support/log_capture.h"
#include "support/whole_keys.h"

namespace tavimor::test {
namespace {

using enum cryptAlgorithmEnum;
using Compression = compressAlgorithmEnum;

// These are the kinds that encipher with a key; digests are left out because they cannot be
// reversed.
constexpr cryptAlgorithmEnum kKeyedKinds[] = {TripleDes, Aes, Rc4, Rsa};

class Ciphers : public testing::Test {
protected:
    // Row 1 holds the keys of published test vectors.
    Ciphers() {
        keys.aes.rows[1] = Hex("000102030405060708090a0b0c0d0e0f");
        // The triple DES key is spread over three tables, one 8-byte part in each, and the same
        // row number is used in all of them.
        keys.des1.rows[1] = keys.rc4.rows[1] = Hex("0123456789abcdef");
        keys.des2.rows[1] = Hex("23456789abcdef01");
        keys.des3.rows[1] = Hex("456789abcdef0123");
        // The installed tables are what later setKey calls read, so the known rows must be in
        // place before this line.
        InstallKeys(keys);
    }

    static std::unique_ptr<ZVCrypt> Keyed(cryptAlgorithmEnum kind, Compression compression = Compression::None) {
        auto cipher = createCryptAlgorithm(kind, compression);
        // A seed may be any number, even a negative one. It is reduced to a row of the table: with
        // four rows, -7 + 2 * 4 = 1.
        EXPECT_TRUE(cipher->setKey(-7));
        EXPECT_EQ(cipher->getKey(), 1);
        return cipher;
    }

    KeySet keys = GenerateKeys(4);
    TempDir folder;
    LogCapture log;
};

TEST_F(Ciphers, LayoutsAgreeWithPublishedVectors) {
    // FIPS 197 C.1, then "!" padded with zeros as the openssl command enciphers it.
    EXPECT_EQ(Keyed(Aes)->Encrypt(Hex("00112233445566778899aabbccddeeff 21")),
              Hex("69c4e0d86a7b0430d8cdb78070b4c55a 9c3b7333b8d0ec8463c664feb28bbb2f 01000000 11000000"));

    // NIST SP 800-67, then seven blocks of zeros from the openssl command.
    std::string des = "a826fd8ce53b855f";
    // The cipher works on units of 64 bytes, so 8 bytes of text are followed by seven DES blocks
    // of zeros. They all encipher to the same value, as no block depends on the one before.
    for (int block = 1; block < 8; ++block) des += "4eba739c998bcb60";
    // The two words at the end are the count of text bytes in the last unit and the whole length,
    // both 8 here. For the 17 bytes of the AES case above they are 1 and 17.
    EXPECT_EQ(Keyed(TripleDes)->Encrypt(AsBytes("The qufc")), Hex(des + "08000000 08000000"));

    // The stream goes on from one buffer to the next.
    const auto rc4 = Keyed(Rc4);
    EXPECT_EQ(rc4->Encrypt(Hex("01234567")), Hex("75b78780 04000000"));
    EXPECT_EQ(rc4->Encrypt(Hex("89abcdef")), Hex("99e0c596 04000000"));

    EXPECT_EQ(ZVDigest::sharedInstance().getBufferMD5("abc"), "900150983CD24FB0D6963F7D28E17F72");
    EXPECT_EQ(CMethod::GetBufferMD5(""), "D41D8CD98F00B204E9800998ECF8427E");
}

TEST_F(Ciphers, AStreamStartsAtItsFirstUseAndAgainAtEachKey) {
    const auto sender = Keyed(Rc4);
    const Bytes first = sender->Encrypt(AsBytes("first")).value();
    const Bytes second = sender->Encrypt(AsBytes("second")).value();

    // A cipher that never enciphered deciphers from the start of the stream, in the order of enciphering only.
    const auto receiver = Keyed(Rc4);
    EXPECT_EQ(receiver->Decrypt(first), ToBytes("first"));
    EXPECT_EQ(receiver->Decrypt(second), ToBytes("second"));
    // "second" was enciphered from byte 5 of the key stream, after the five letters of "first", so
    // a fresh cipher at byte 0 cannot read it.
    EXPECT_NE(Keyed(Rc4)->Decrypt(second), ToBytes("second"));

    // Setting the same key again is enough to rewind the stream, for deciphering and enciphering
    // alike.
    ASSERT_TRUE(receiver->setKey(-7));
    EXPECT_EQ(receiver->Decrypt(first), ToBytes("first"));
    ASSERT_TRUE(sender->setKey(-7));
    EXPECT_EQ(sender->Encrypt(AsBytes("first")), first);
}

TEST_F(Ciphers, RsaBlocksAreThoseOfTheBareArithmetic) {
    const auto number = [](ByteView image) {
        return OpenSslPtr<BIGNUM>(BN_bin2bn(image.data(), int(image.size()), nullptr));
    };
    const Bytes enciphered = Keyed(Rsa)->Encrypt(AsBytes("card")).value();
    // RSA output is a big-endian number of 128 bytes, followed by the length word, which must be
    // left out of the arithmetic.
    const auto block = number(ByteView(enciphered).first(128));
    const std::unique_ptr<BN_CTX, decltype(&BN_CTX_free)> context(BN_CTX_new(), BN_CTX_free);
    // Raising the block to the private exponent modulo N undoes the cipher without removing the
    // padding, so the padding itself can be examined.
    BN_mod_exp(block.get(), block.get(), number(Hex(AsText(keys.rsaD[1]))).get(),
               number(Hex(AsText(keys.rsaN[1]))).get(), context.get());
    Bytes padded(128);
    // A plain conversion would drop the leading zero byte; the padded one keeps all 128 bytes.
    BN_bn2binpad(block.get(), padded.data(), 128);
    // This is PKCS #1 v1.5 padding: 00 02, filler bytes, a 00 as separator and then the text,
    // where 63617264 is "card".
    EXPECT_THAT(ToHex(padded), testing::AllOf(testing::StartsWith("0002"), testing::EndsWith("0063617264")));

    // A refused block is reported on standard output.
    Bytes damaged = enciphered;
    damaged[5] ^= 1;
    // The capture has to begin before the call, since the report is written while Decrypt runs.
    testing::internal::CaptureStdout();
    EXPECT_FALSE(Keyed(Rsa)->Decrypt(damaged));
    EXPECT_THAT(testing::internal::GetCapturedStdout(), testing::MatchesRegex("error=error:[^\n]+\\.\n"));
}

TEST_F(Ciphers, EveryKindRoundTripsAtItsStatedLength) {
    // The block ciphers round up to 16 or 64 bytes and add 4 bytes of length, plus 4 more if the
    // last unit is not full: AES turns 15 into 16 + 8 = 24, but 16 into 16 + 4 = 20. RC4 adds just
    // the 4. An RSA block of 128 bytes carries at most 128 - 11 = 117 bytes, so 118 need two
    // blocks, 256 + 4. Empty input gives the length word alone.
    const std::tuple<cryptAlgorithmEnum, size_t, size_t> cases[] = {
        {Aes, 0, 4},         {Aes, 15, 24},        {Aes, 16, 20}, {Aes, 17, 40}, {TripleDes, 0, 4}, {TripleDes, 1, 72},
        {TripleDes, 64, 68}, {TripleDes, 65, 136}, {Rc4, 10, 14}, {Rsa, 0, 4},   {Rsa, 117, 132},   {Rsa, 118, 260}};
    for (const auto& [kind, size, encipheredSize] : cases) {
        const Bytes plain(size, 0);
        EXPECT_EQ(Keyed(kind)->Encrypt(plain).value().size(), encipheredSize);
        for (int compression = 0; compression <= 4; ++compression) {
            // Enciphering and deciphering use separate objects, so nothing but the key, the
            // compression and the bytes links the two.
            const Bytes enciphered = Keyed(kind, Compression{compression})->Encrypt(plain).value();
            EXPECT_EQ(Keyed(kind, Compression{compression})->Decrypt(enciphered), plain)
                << int(kind) << size << compression;
        }
    }
}

TEST_F(Ciphers, DamagedInputAndFailedCompressionAreRefused) {
    for (const auto kind : kKeyedKinds) {
        const Bytes whole = Keyed(kind)->Encrypt(Bytes(130, 'x')).value();
        // The cuts begin with an empty buffer and remove the length words, parts of them or whole
        // blocks.
        for (size_t size = 0; size < whole.size(); size += 3) {
            EXPECT_FALSE(Keyed(kind)->Decrypt(ToBytes(ByteView(whole).first(size)))) << int(kind) << " cut to " << size;
        }
        // A stated length of ffffffff gives a size of 0, which keeps a caller from reserving
        // memory for a length that damaged data claims.
        EXPECT_EQ(Keyed(kind, Compression::Zlib)->getDecryptedBufferSize(Hex("00000000 ffffffff")), 0u);
        // When the compression fails, Encrypt gives no result; it does not fall back to the
        // uncompressed bytes.
        EXPECT_FALSE(Keyed(kind, Compression::Bzip2)->Encrypt(whole));
    }
    // One block of 16 bytes is followed by length words that contradict it: nothing at all in the
    // block, a count of 16 where a full block has no such word, and 0x7fffffff bytes in a text of
    // length 1.
    for (const char* ending : {"00000000 00000000", "10000000 10000000", "ffffff7f 01000000"}) {
        EXPECT_FALSE(Keyed(Aes)->Decrypt(Hex(std::string(32, '0') + ending))) << ending;
    }
    // The words claim one byte of text, but there is no block that could hold it.
    EXPECT_FALSE(Keyed(Aes)->Decrypt(Hex("01000000 01000000")));
}

TEST_F(Ciphers, SlotsFollowTheirRules) {
    // Without initZvCryptModule there is no slot to give out.
    EXPECT_EQ(addCrypt(2, 0), -1);
    ASSERT_EQ(initZvCryptModule(), 1);
    EXPECT_EQ(addCrypt(9, 0), 0);  // An unknown kind leaves the slot free.
    // Slots are handed out from the lowest free number, which is also why the removed slot 5 comes
    // back below.
    for (int slot = 0; slot < 128; ++slot) ASSERT_EQ(addCrypt(2, 0), slot);
    EXPECT_EQ(addCrypt(2, 0), -1);
    // The digest helper needs a slot of its own for the time of the call. With all 128 taken it
    // returns an empty text instead of a digest.
    EXPECT_EQ(CMethod::GetBufferMD5("abc"), "");
    EXPECT_EQ(removeCrypt(128), 0);
    EXPECT_EQ(removeCrypt(5), 1);
    EXPECT_EQ(addCrypt(2, 0), 5);

    // A sum of 2 means that both calls succeeded. The second one passes compression 0, yet
    // getCrypt still reports 4, so 0 leaves the earlier choice in place.
    EXPECT_EQ(setCrypt(2, 4, 77, 5) + setCrypt(2, 0, 77, 5), 2);
    int kind = 0, compression = 0, seed = 0;
    ASSERT_EQ(getCrypt(&kind, &compression, &seed, 5), 1);
    // The seed is given back as it was set, 77, and not as the row it was reduced to.
    EXPECT_EQ(std::tuple(kind, compression, seed), std::tuple(2, 4, 77));

    const std::string plain = folder.Write("plain", "card card card");
    EXPECT_EQ(encryptFile(plain.c_str(), folder.Path("no/folder").c_str(), 5), 0);
    ASSERT_EQ(encryptFile(plain.c_str(), folder.Path("sealed").c_str(), 5), 1);
    ASSERT_EQ(decryptFile(folder.Path("sealed").c_str(), folder.Path("opened").c_str(), 5), 1);
    EXPECT_EQ(folder.Read("opened"), "card card card");

    // Deciphering respects the capacity, though it is too small for the padding.
    Bytes sealed(24), opened(3);
    unsigned size = 0;
    ASSERT_EQ(encryptBuffer(AsBytes("abc").data(), 3, sealed.data(), &size, 0), 1);
    // The size goes in as the capacity and comes out as the length, so it is set again in each
    // call. An assignment yields the variable itself, which allows taking its address in place.
    EXPECT_EQ(decryptBuffer(sealed.data(), 24, opened.data(), &(size = 2), 0), 0);
    EXPECT_EQ(decryptBuffer(sealed.data(), 24, opened.data(), &(size = 3), 0), 1);
    EXPECT_EQ(AsText(opened), "abc");

    ASSERT_EQ(setCrypt(5, 0, 1, 6), 1);  // A digest deciphers nothing and touches nothing.
    EXPECT_EQ(decryptBuffer(sealed.data(), 24, opened.data(), &(size = 3), 6), 1);
    EXPECT_EQ(std::pair(AsText(opened), size), std::pair(std::string_view("abc"), 3u));
    // The module is global, so it is taken down again to give later tests an unused one.
    EXPECT_EQ(destroyZvCryptModule(), 1);
}

TEST_F(Ciphers, TheKeyFileIsPrivateAndTakesGeneratedTables) {
    const KeySet whole = WholeKeys();
    const std::string path = folder.Path("keys");
    ASSERT_TRUE(SaveKeyFile(whole, path));
    // generateKey writes a new table as text to rc4Key.txt in the folder, in the form the key file
    // uses.
    ASSERT_TRUE(Keyed(Rc4)->generateKey(folder.Path()));
    for (const char* name : {"keys", "rc4Key.txt"}) {
        struct stat status {};
        stat(folder.Path(name).c_str(), &status);
        // The mask keeps the permission bits: the owner may read and write, and nobody else may do
        // anything.
        EXPECT_EQ(status.st_mode & 0777, 0600u) << name;
    }

    std::string text = folder.Read("keys");
    // The generated rows go in just before the next table's heading, so they continue the RC4
    // table. They add to the 512 rows there and do not replace them.
    text.insert(text.find("\n[rsaKeyN]"), folder.Read("rc4Key.txt"));
    std::string error;
    std::optional<KeySet> read = LoadKeyFile(folder.Write("keys", text), error);
    ASSERT_TRUE(read) << error;
    InstallKeys(std::move(*read));
    EXPECT_EQ(InstalledKeys()->rc4.rows.size(), 512u + 512);
    EXPECT_EQ(InstalledKeys()->aes.rows, whole.aes.rows);
    EXPECT_EQ(InstalledKeys()->tableSeed, whole.tableSeed);
    EXPECT_EQ(log.Text(), "");

    // A byte of the first key row, line 8, made too big or no number at all.
    const auto firstByte = [&](const char* digits) {
        // The 3 steps over "{0x" to the first digit. With "1" in front the byte has three digits
        // and exceeds 255; "g" is no hex digit.
        std::string changed = text;
        return changed.insert(changed.find("{0x", changed.find("[aesKey]")) + 3, digits);
    };
    // The last row taken out of the table before the one named.
    const auto lastRowOut = [&](const char* next) {
        std::string changed = text;
        // The last row ends where the blank line before the next heading begins. Erasing from the
        // line break ahead of the row leaves that blank line, so only the row count is wrong.
        const size_t end = changed.find(std::string("\n\n[") + next);
        const size_t begin = changed.rfind('\n', end - 1);
        return changed.erase(begin, end - begin);
    };
    const std::pair<std::string, const char*> faults[] = {
        {text.substr(0, text.find("[aesKey]") + 20), "line 8 is damaged"},
        {firstByte("1"), "line 8 is damaged"},
        {firstByte("g"), "line 8 is damaged"},
        {text.substr(0, text.find("[desKey1]")), "the table desKey1 is missing"},
        {lastRowOut("desKey1"), "the table aesKey holds 511 rows, fewer than its 512"},
        {lastRowOut("rsaExponent"), "the table rsaKeyQ holds 255 rows, fewer than its 256"},
        {"# no keys yet\n", "plainScriptSeed is missing"},
        {"", "is empty; tavimor-pack --new-keys FILE makes one"},
        {"\xEF\xBB\xBF\r\n", "is empty; tavimor-pack --new-keys FILE makes one"}};
    for (const auto& [content, why] : faults) {
        // Each faulty text is written over the same file, so all the messages begin with the same
        // path.
        EXPECT_FALSE(LoadKeyFile(folder.Write("keys", content), error));
        EXPECT_EQ(error, "key file " + path + ": " + why);
    }

    // A byte order mark, as some editors save a file with, is no part of it.
    read = LoadKeyFile(folder.Write("keys", "\xEF\xBB\xBF" + text), error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(read->aes.rows, whole.aes.rows);

    // What is no key file at all is named for what it is, or with the system's reason.
    folder.Write("app.zip", std::string("PK\3\4\24\0\0\0", 8));
    folder.Write("game/tables/ui.tsv", "");
    // Opening a pipe for reading waits for a writer, and there is none here, so the loader must
    // tell what the path is before it opens it.
    ASSERT_EQ(mkfifo(folder.Path("pipe").c_str(), 0600), 0);
    const std::pair<std::string, std::string> kNoKeyFiles[] = {
        {folder.Path("app.zip"), folder.Path("app.zip") + ": is a zip archive, not a key file"},
        {folder.Path("game"), folder.Path("game") + ": is a folder, not a key file"},
        {folder.Path("pipe"), folder.Path("pipe") + ": is a FIFO, not a key file"},
        {"/dev/null", "/dev/null: is a device, not a key file"},
        {folder.Path("absent"), "key file " + folder.Path("absent") + ": cannot be read: No such file or directory"},
    };
    for (const auto& [file, said] : kNoKeyFiles) {
        EXPECT_FALSE(LoadKeyFile(file, error));
        // Things of the wrong kind are named by path alone; only the absent file gets the "key
        // file" prefix and the system's reason.
        EXPECT_EQ(error, said);
    }
}

}  // namespace
}  // namespace tavimor::test
