/*
 * Opens the input as a package, reads its entries in two ways and saves a copy, so that the reader
 * and the writer both work on mutated fields. The seed has its table deciphered, and each run
 * enciphers the table again before opening the package.
 */
#include <algorithm>

#include "base/check.h"
#include "package/package.h"
#include "support/files.h"
#include "target.h"

namespace tavimor::fuzz {
namespace {

constexpr PackageKey kKey{.words = {1, 2, 3, 4}};

// The input is a package with its table in the clear, so that a mutation changes one field and not a whole block.
void CodeTable(Bytes& file, decltype(tea_encode_buffer) tea, decltype(xxtea_encode_buffer) xxtea) {
    // The caller picks the direction by the pair of functions it passes, and the header's version
    // picks one of the two. The header itself is never coded, so both directions find the same
    // table. A file too short for a header is left as it is.
    if (file.size() < sizeof(PackageHeader)) return;
    const auto header = LoadValue<PackageHeader>(file.data());
    const bool tableFirst = header.version >= package_version::kTableFirst;
    // The header may be mutated, so the end is held to the file: a dataOffset of 900 in a file of
    // 500 bytes gives 500. The check below then rejects a table that overlaps the header or starts
    // past the end.
    const size_t end = tableFirst ? std::min<size_t>(header.dataOffset, file.size()) : file.size();
    if (header.tableOffset < sizeof header || header.tableOffset > end) return;
    const std::span table(file.data() + header.tableOffset, file.data() + end);
    (header.version >= package_version::kXxteaTable ? xxtea : tea)(table, kKey, true);
}

class Packages : public Target {
    std::vector<Bytes> Seeds() override {
        const PackagePtr package = pkg_package_alloc(kKey);
        const std::string source = folder_.Write("source", std::string(kSmallestDeflated + 3, 'a'));
        // One source is added under four sets of flags, so a single seed covers plain, compressed
        // and enciphered entries.
        for (const uint32_t flags : {0U, PKF_ZLIB | PKF_TEA, PKF_ZLIB | PKF_XXTEA, PKF_TEA | PKF_CODE_AFTER_COMPRESS})
            pkg_package_add_file(package.get(), source, "dir/" + std::to_string(flags))->newFlags = flags;
        TAVIMOR_CHECK(pkg_package_save(package.get(), folder_.Path("seed"), true));
        Bytes file = ToBytes(folder_.Read("seed"));
        CodeTable(file, tea_decode_buffer, xxtea_decode_buffer);
        return {file};
    }

    void Run(ByteView input) override {
        Bytes file = ToBytes(input);
        CodeTable(file, tea_encode_buffer, xxtea_encode_buffer);
        const PackagePtr package = pkg_package_open(folder_.Write("input", AsText(file)), kKey);
        if (!package) return;
        for (const PackageEntity& entity : package->entities) {
            std::array<uint8_t, 2 * kCoderBlockSize> part{};
            // This read finds the entity by name while the next uses the one at hand. They may
            // differ if a mutation gives two entries the same name.
            pkg_entity_read(pkg_package_get_entity(package.get(), entity.name));
            pkg_entity_read_partial(&entity, part, kCoderBlockSize);
        }
        pkg_package_save(package.get(), folder_.Path("copy"), true);
    }

    test::TempDir folder_;
};

const bool kRegistered = Register<Packages>("packages");

}  // namespace
}  // namespace tavimor::fuzz
