#include "crypto/key_generator.h"

#include <openssl/core_names.h>
#include <openssl/rand.h>
#include <openssl/rsa.h>

#include <algorithm>
#include <bit>

#include "base/check.h"
#include "base/files.h"
#include "crypto/key_file.h"
#include "crypto/openssl.h"

namespace tavimor {
namespace {

constexpr size_t kRsaBits = 1024;
constexpr std::string_view kRsaExponent = "010001";

Bytes RandomBytes(size_t count) {
    Bytes bytes(count);
    TAVIMOR_CHECK(RAND_priv_bytes(bytes.data(), static_cast<int>(count)) == 1);
    return bytes;
}

Bytes RandomDesKey(size_t size) {
    Bytes key = RandomBytes(size);
    for (uint8_t& byte : key) byte ^= std::popcount(byte) % 2 == 0;  // odd parity
    return key;
}

Bytes RandomDecimalText(size_t size) {
    constexpr int32_t kSmallest = 1'000'000;
    int32_t number = 0;
    while (number < kSmallest) number = RandomNumber();
    Bytes text = ToBytes(std::to_string(number));
    text.resize(size);
    return text;
}

size_t RowSize(KeyTable KeySet::*table) {
    const auto isTable = [&](const KeyTableFormat& format) { return format.table == table; };
    return std::find_if(std::begin(kKeyTables), std::end(kKeyTables), isTable)->rowSize;
}

void Fill(KeySet& keys, std::initializer_list<KeyTable KeySet::*> tables, size_t rows, Bytes (*makeRow)(size_t)) {
    for (auto table : tables) {
        for (size_t row = 0; row < rows; ++row) (keys.*table).rows.push_back(makeRow(RowSize(table)));
    }
}

void AddRsaPair(KeySet& keys) {
    const OpenSslPtr<EVP_PKEY> pair(EVP_RSA_gen(kRsaBits));
    const auto addPart = [&](KeyTable KeySet::*table, const char* name) {
        BIGNUM* number = nullptr;
        TAVIMOR_CHECK(EVP_PKEY_get_bn_param(pair.get(), name, &number) == 1);
        const OpenSslPtr<BIGNUM> owner(number);
        Bytes image(RowSize(table) / 2);
        TAVIMOR_CHECK(BN_bn2binpad(number, image.data(), static_cast<int>(image.size())) > 0);
        (keys.*table).rows.push_back(ToBytes(ToHex(image, LetterCase::Upper)));
    };
    addPart(&KeySet::rsaN, OSSL_PKEY_PARAM_RSA_N);
    addPart(&KeySet::rsaD, OSSL_PKEY_PARAM_RSA_D);
    addPart(&KeySet::rsaP, OSSL_PKEY_PARAM_RSA_FACTOR1);
    addPart(&KeySet::rsaQ, OSSL_PKEY_PARAM_RSA_FACTOR2);
}

void AddTables(KeySet& keys, KeyFamily family, size_t rows) {
    switch (family) {
        case KeyFamily::Aes: return Fill(keys, {&KeySet::aes}, rows, RandomBytes);
        case KeyFamily::Des: return Fill(keys, {&KeySet::des1, &KeySet::des2, &KeySet::des3}, rows, RandomDesKey);
        case KeyFamily::Rc4: return Fill(keys, {&KeySet::rc4}, rows, RandomBytes);
        case KeyFamily::Package:
            return Fill(keys, {&KeySet::package1, &KeySet::package2, &KeySet::package3}, rows, RandomDecimalText);
        case KeyFamily::Rsa:
            while (keys.rsaN.rows.size() < rows / 2) AddRsaPair(keys);
    }
}

// Each kind of file gets a key of its own.
void DrawSeeds(KeySet& keys) {
    const auto differ = [&](int32_t a, int32_t b) { return keys.aes.IndexOf(a) != keys.aes.IndexOf(b); };
    do {
        keys.plainScriptSeed = RandomNumber();
        keys.scriptSeed = RandomNumber();
        keys.tableSeed = RandomNumber();
    } while (!differ(keys.plainScriptSeed, keys.scriptSeed) || !differ(keys.scriptSeed, keys.tableSeed) ||
             !differ(keys.tableSeed, keys.plainScriptSeed));
}

}  // namespace

KeySet GenerateKeys(size_t rows) {
    TAVIMOR_CHECK(rows >= 3);
    KeySet keys;
    for (KeyFamily family : {KeyFamily::Aes, KeyFamily::Des, KeyFamily::Rc4, KeyFamily::Rsa, KeyFamily::Package}) {
        AddTables(keys, family, rows);
    }
    keys.rsaExponent.rows = {ToBytes(kRsaExponent)};
    Fill(keys, {&KeySet::teaTailMask, &KeySet::xxteaTailMask}, 1, RandomBytes);
    DrawSeeds(keys);
    keys.packageKeyNumber = keys.package1.IndexOf(RandomNumber());
    return keys;
}

bool GenerateKeyTableFiles(KeyFamily family, const std::string& folder) {
    KeySet keys;
    AddTables(keys, family, kKeyTableRows);
    return std::all_of(std::begin(kKeyTables), std::end(kKeyTables), [&](const KeyTableFormat& format) {
        const KeyTable& table = keys.*format.table;
        const std::string path = folder + "/" + std::string(format.name) + ".txt";
        return table.rows.empty() || ReplaceFile(path, FormatKeyRows(table), FileAccess::OwnerOnly);
    });
}

int32_t RandomNumber() { return static_cast<int32_t>(LoadValue<uint32_t>(RandomBytes(4).data()) >> 1); }

}  // namespace tavimor
