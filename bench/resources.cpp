/*
 * Measures two costs of the resource code: decrypting a whole file against a bare OpenSSL call,
 * and how the time per row of a table changes with its length. Both figures are ratios of times
 * taken in the same process, so the speed of the machine largely cancels out.
 */
#include <fmt/core.h>

#include "base/check.h"
#include "crypto/key_generator.h"
#include "crypto/openssl.h"
#include "figures.h"
#include "resources/encrypt_config.h"
#include "resources/table.h"

namespace tavimor::bench {
namespace {

// The bare call gets a ready context and a ready buffer; ours starts from nothing each time.
double AesFileOverBareCall() {
    constexpr int kSize = 4 << 20;
    // Keys must be installed first, as the bare call below reads one from InstalledKeys().
    InstallKeys(GenerateKeys(4));
    const CCFileData file = GetEncryptedFileData(Bytes(kSize, 'x'), EncryptConfigId::Table);
    const OpenSslPtr<EVP_CIPHER_CTX> context(EVP_CIPHER_CTX_new());
    EVP_DecryptInit(context.get(), EVP_aes_128_ecb(), InstalledKeys()->aes[0].data(), nullptr);
    // With padding on, OpenSSL would hold back the last block. Without it, whole blocks in ECB
    // mode leave nothing in the context, so it can serve every run.
    EVP_CIPHER_CTX_set_padding(context.get(), 0);
    Bytes plain(kSize);
    int size = 0;
    return TimeRatio([&] { TAVIMOR_CHECK(GetDecryptedFileData(file.bytes(), EncryptConfigId::Table)); },
                     [&] { EVP_DecryptUpdate(context.get(), plain.data(), &size, file.bytes().data(), kSize); });
}

double SecondsPerRow(int rows) {
    std::string text = "##id\tname\tpower\tspeed\tskills\nINT\tSTRING\tINT\tFLOAT\tSTRING\n";
    // Ids start at 100'000 so that they have six digits in both tables and the rows stay about
    // equally long.
    for (int id = 0; id < rows; ++id)
        text += fmt::format("{}\thero_{}\t{}\t1.25\t1|2|3\n", 100'000 + id, id % 10, id % 997);
    const auto parse = [&] {
        LoadTable table;
        table.ReadText(text);
        TAVIMOR_CHECK(table.GetRecordsNum() == rows);
    };
    return SecondsPerCall(parse) / rows;
}

}  // namespace
}  // namespace tavimor::bench

int main() {
    using namespace tavimor::bench;
    Report("aes_file_vs_openssl", AesFileOverBareCall(), 1.3);
    // Parsing in linear time keeps this near 1, while quadratic work would bring it near 100.
    Report("table_parse_growth", SecondsPerRow(100'000) / SecondsPerRow(1'000), 1.5);
}
