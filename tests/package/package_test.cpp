/*
 * Checks packages from the block coders up to the numbered slots, using real files in a temporary
 * folder. Most tests add entities from source files, save the package, open it again and compare
 * what is read, so content passes through the coding and the file layout in both directions.
 * Packages in older layouts are built by hand, since saving writes just the current version.
 * Failures are told apart by the global error code, which has to be read right after the failing
 * call.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <random>

#include "base/files.h"
#include "crypto/key_generator.h"
#include "package/slots.h"
#include "package/transfer.h"
#include "support/files.h"
#include "support/hex.h"

namespace tavimor::test {
namespace {

using enum PackageResult;

// The first word is negative when taken as signed and the last exceeds 255, so the masking of the
// tail is tested on both.
constexpr PackageKey kKey{{0x80000001, 2, 3, 300}, {1, 2, 3, 4, 5, 6, 7, 8}, {11, 12, 13, 14, 15, 16, 17, 18}};
// Neither length is a multiple of eight, so both texts leave a tail behind the coded blocks. They
// also lie on either side of the 256 bytes from which deflation is tried. The old layout below has
// the 13 written out, so this text must keep its length.
const std::string kShort = "thirteen byte";
const std::string kLong(1001, 'z');

// One TEA-coded entity, "dir/a.text", in the layout of an old version.
Bytes OldPackage(int32_t version) {
    // The magic and four words make 20 bytes; from version 23 on, the header has four more, left
    // at zero here. The third word is the offset of the table, the fourth that of the content.
    const uint32_t headerSize = version >= 23 ? 24 : 20;
    Bytes file = Hex("4e50414b");
    for (const uint32_t word : {uint32_t(version), 1u, headerSize + 13, headerSize}) AppendValue(file, word);
    file.resize(headerSize);
    Append(file, AsBytes(kShort));
    tea_encode_buffer(std::span(file).last(13), kKey, version >= 25);

    Bytes table;
    for (const uint32_t word : {headerSize, 13u, 13u, 0x100100u}) AppendValue(table, word);
    // Version 21 counts ticks of 100 nanoseconds from the year 1601, and 116444736000000000 of
    // them lead up to 1970. Both forms therefore mean second 1000 of Unix time.
    AppendValue(table, uint64_t{version == 21 ? 116444736000000000u + 1000 * 10000000ull : 1000});
    Append(table, Hex("0a00 0000"));
    Append(table, AsBytes("dir/a.text"));
    // Up to version 23 the 28 fixed bytes and the name are coded separately, so each has its own
    // uncoded tail: four bytes and two. Later versions code all 38 bytes as one run, which leaves
    // six.
    if (version <= 23) {
        tea_encode_buffer(std::span(table).first(28), kKey, false);
        tea_encode_buffer(std::span(table).last(10), kKey, false);
    } else {
        (version == 26 ? xxtea_encode_buffer : tea_encode_buffer)(table, kKey, version >= 25);
    }
    Append(file, table);
    return file;
}

class Packages : public testing::Test {
protected:
    PackageEntity* Add(std::string_view name, std::string_view content, uint32_t flags) {
        PackageEntity* entity =
            pkg_package_add_file(package.get(), folder.Write(std::to_string(++sources), content), name);
        if (entity) entity->newFlags = flags;
        return entity;
    }
    bool SaveAndReopen() {
        // On success the old package is replaced, and entity pointers obtained from it are no
        // longer valid. Later reads go through the saved file.
        return pkg_package_save(package.get(), path, true) && (package = pkg_package_open(path, kKey));
    }
    bool Open(ByteView file, const PackageKey& key = kKey) {
        // Writes to the same file as path, so a following SaveAndReopen replaces what was opened.
        // If opening fails, package is null.
        return (package = pkg_package_open(folder.Write("package", AsText(file)), key)) != nullptr;
    }
    PackageEntity* Find(std::string_view name) { return pkg_package_get_entity(package.get(), name); }
    std::string Read(std::string_view name) {
        // A failed read gives "?", a single character, which differs in length from both sample
        // texts.
        return std::string(AsText(pkg_entity_read(Find(name)).value_or(ToBytes("?"))));
    }

    TempDir folder;
    std::string path = folder.Path("package");
    PackagePtr package = pkg_package_alloc(kKey);
    int sources = 0;
};

// The error code is consulted only if the operation fails. A success yields Success, so a code
// left over from an earlier failure cannot pass for the expected one.
#define EXPECT_FAILS(operation, code) EXPECT_EQ((operation) ? Success : g_pkgError, code)

TEST(PackageCoders, AgreeWithPublishedVectorsAndMaskTheTail) {
    Bytes tea(8), xxtea(8), keyed(8);
    tea_encode_buffer(tea, {}, true);
    xxtea_encode_buffer(xxtea, {}, true);
    xxtea_encode_buffer(keyed, {{0x08040201, 0x80402010, 0xf8fcfeff, 0x80c0e0f0}}, true);
    EXPECT_EQ(tea, Hex("0a3aea41 40a9ba94"));
    EXPECT_EQ(xxtea, Hex("ab043705 808c5d57"));
    EXPECT_EQ(keyed, Hex("d1e78be2 c746728a"));

    // Positions 4 to 0. The first key word is -2147483647, whose remainder by 255 is -127, or 0x81.
    Bytes tail(5);
    tea_encode_buffer(tail, kKey, true);
    // The input is zero, so the output is the mask itself. A byte with p bytes after it is masked
    // with p + 1 and with key word p % 4 modulo 255: for p = 3 that is 4 and 300 % 255 = 45.
    EXPECT_EQ(tail, (Bytes{5 ^ 0x81, 4 ^ 45, 3 ^ 3, 2 ^ 2, 1 ^ 0x81}));
}

// Seventeen blocks and three bytes: more than one group of blocks is coded at a time, and the last group is short.
TEST(PackageCoders, CodeEachBlockAsIfAloneAndUndoThemselves) {
    using Coder = void (*)(std::span<uint8_t>, const PackageKey&, bool);
    const std::pair<Coder, Coder> coders[] = {{tea_encode_buffer, tea_decode_buffer},
                                              {xxtea_encode_buffer, xxtea_decode_buffer}};
    Bytes plain(17 * kCoderBlockSize + 3);
    // 37 is odd, so the values repeat only after 256 bytes and neighbouring blocks differ. A block
    // coded in the wrong place would show.
    for (size_t i = 0; i < plain.size(); ++i) plain[i] = static_cast<uint8_t>(i * 37 + 11);
    for (const auto& [encode, decode] : coders) {
        Bytes whole = plain;
        encode(whole, kKey, false);
        for (size_t at = 0; at + kCoderBlockSize <= plain.size(); at += kCoderBlockSize) {
            Bytes block(plain.begin() + at, plain.begin() + at + kCoderBlockSize);
            encode(block, kKey, false);
            EXPECT_TRUE(std::equal(block.begin(), block.end(), whole.begin() + at)) << at;
        }
        // Without masking, the bytes after the last full block stay as they were.
        EXPECT_TRUE(std::equal(plain.end() - 3, plain.end(), whole.end() - 3));
        decode(whole, kKey, false);
        EXPECT_EQ(whole, plain);
    }
}

TEST_F(Packages, EveryOldVersionOpensAndIsSavedAsTheCurrentOne) {
    for (int32_t version = 21; version <= 26; ++version) {
        SCOPED_TRACE(version);
        EXPECT_FAILS(Open(OldPackage(version), {}), InvalidKey);
        ASSERT_TRUE(Open(OldPackage(version)));
        // Lookup ignores case and takes a backslash for a slash.
        EXPECT_EQ(Read("DIR\\A.text"), kShort);
        EXPECT_EQ(Find("dir/a.text")->record.modified, 1000u);
        ASSERT_TRUE(SaveAndReopen());
        // The bytes read version 27, one entity, table at 24 and content at 62. The current layout
        // puts the table before the content: 24 bytes of header, 28 of record and 10 of name make
        // 62.
        EXPECT_TRUE(folder.Read("package").starts_with(AsText(Hex("5a56504b 1b000000 01000000 18000000 3e000000"))));
        EXPECT_EQ(Read("dir/a.text"), kShort);
    }
    EXPECT_FAILS(Open(OldPackage(20)), VersionTooOld);
    // One byte short of the smallest header there is nothing to judge; with 20 bytes the magic is
    // read and found wrong.
    EXPECT_FAILS(Open(Bytes(19)), PackageNotReady);
    EXPECT_FAILS(Open(Bytes(20)), NotValidPackage);
}

TEST_F(Packages, EveryCodingReadsBackAndCanBeChanged) {
    const uint32_t codings[] = {0, 0x10, 0x100, 0x1100, 0x100100, 0x101000, 0x101010, 0x101110};
    for (const uint32_t flags : codings) {
        Add("short" + std::to_string(flags), kShort, flags);
        Add("long" + std::to_string(flags), kLong, flags);
    }
    for (int pass = 0; pass < 3; ++pass) {  // freshly coded, copied as stored, coded anew
        ASSERT_TRUE(SaveAndReopen());
        for (PackageEntity& entity : package->entities) {
            EXPECT_EQ(Read(entity.name), entity.name.starts_with("long") ? kLong : kShort) << entity.name;
            // Takes effect in the save that opens the last pass. The exclusive or turns each of
            // the two flags on where it was off and off where it was on.
            if (pass == 1) entity.newFlags ^= PKF_XXTEA | PKF_ZLIB;
        }
    }
}

TEST_F(Packages, DeflationIsUsedOnlyWhereItPays) {
    // The default seed gives the same noise in every run.
    std::minstd_rand random;
    std::string noise(256, 0);
    for (char& byte : noise) byte = static_cast<char>(random());
    Add("small", std::string(255, 'a'), 0x101010);
    Add("large", std::string(256, 'a'), 0x101010);
    Add("noise", noise, 0x101010);
    ASSERT_TRUE(SaveAndReopen());
    // Below 256 bytes the content is stored at full size, yet the flag for deflation stays set.
    // Noise that does not shrink loses it: 0x101010 becomes 0x100010.
    EXPECT_EQ(std::pair(Find("small")->record.packedSize, Find("small")->record.flags), std::pair(255u, 0x101010u));
    EXPECT_EQ(std::pair(Find("noise")->record.packedSize, Find("noise")->record.flags), std::pair(256u, 0x100010u));
    EXPECT_LT(Find("large")->record.packedSize, 30u);

    Bytes part(8);
    // The flag decides, not the stored size: this entity was not shrunk, but a partial read is
    // refused all the same.
    EXPECT_FAILS(pkg_entity_read_partial(Find("small"), part, 0), CompressedPartialRead);
    EXPECT_FAILS(pkg_entity_read_partial(Find("noise"), part, 4), NotAligned);
    EXPECT_FAILS(pkg_entity_read_partial(Find("noise"), part, 256), ReadError);
    ASSERT_TRUE(pkg_entity_read_partial(Find("noise"), part, 16));
    EXPECT_EQ(AsText(part), noise.substr(16, 8));
}

// A save that is told each record first writes the same file, from its start to its end: the coder is asked for an
// entity's bytes once all before them are in the file, and nothing after.
TEST_F(Packages, APlannedSaveWritesTheSameFileInOrder) {
    Add("first", kLong, 0x101010);
    Add("second", kShort, 0x10);
    Add("third", std::string(300, 'b'), 0x101000);
    const std::string plain = folder.Path("plain");
    // The time comes from the entities and not from the clock, otherwise two saves at different
    // moments could not match byte for byte.
    const SaveOptions newest{.coder = pkg_code_source, .time = PackageTime::NewestEntity};
    ASSERT_TRUE(pkg_package_save(package.get(), plain, false, newest));

    package = pkg_package_open(plain, kKey);
    // With a source again, each entity is coded anew by the next save instead of being copied as
    // stored.
    for (PackageEntity& entity : package->entities) entity.sourcePath = folder.Write(entity.name, Read(entity.name));
    std::map<std::string, Bytes> coded;
    std::vector<std::pair<uint32_t, uint64_t>>
        asked;  // the offset of each entity asked for, and the file's length then
    const std::string planned = folder.Path("planned");
    SaveOptions options = newest;
    options.planner = [&](const PackageEntity& entity, EntityRecord& record) {
        const std::optional<Bytes> bytes = pkg_code_source(entity, record);
        // The offsets of the later entities follow from this size, so it has to be settled before
        // any content is written.
        if (bytes) record.packedSize = static_cast<uint32_t>(bytes->size());
        if (bytes) coded[entity.name] = *bytes;
        return bytes.has_value();
    };
    options.coder = [&](const PackageEntity& entity, EntityRecord& record) -> std::optional<Bytes> {
        // Looks at the file under its final name while the save is running, so everything before
        // this entity must already have reached it.
        asked.emplace_back(record.offset, std::filesystem::file_size(planned));
        return coded.at(entity.name);
    };
    ASSERT_TRUE(pkg_package_save(package.get(), planned, false, options));
    EXPECT_EQ(folder.Read("planned"), folder.Read("plain"));
    ASSERT_EQ(asked.size(), 3u);
    for (const auto& [offset, length] : asked) EXPECT_EQ(length, offset);

    // Bytes of another size than planned fail the save. The one before has taken the entities in.
    for (PackageEntity& entity : package->entities) entity.sourcePath = folder.Path(entity.name);
    options.coder = [&](const PackageEntity&, EntityRecord&) -> std::optional<Bytes> { return ToBytes("other"); };
    EXPECT_FAILS(pkg_package_save(package.get(), folder.Path("failed"), false, options), SaveError);
}

TEST_F(Packages, NamesAreCheckedAndTheEarliestWins) {
    EXPECT_TRUE(Add(std::string(511, 'n'), "x", 0));
    EXPECT_FAILS(Add(std::string(512, 'n'), "x", 0), NotValidEntityName);
    EXPECT_EQ(Add("a\\b", "x", 0)->name, "a/b");
    EXPECT_FAILS(Add("A/B", "x", 0), SameEntityName);
    // Let in on request although the name differs from "a/b" in case alone. Lookups keep finding
    // the earlier entity until it is removed.
    pkg_package_add_entity(package.get(), {.name = "A/b"}, DuplicateNames::Allowed);
    EXPECT_EQ(Find("A/b")->name, "a/b");
    EXPECT_FAILS(pkg_package_remove_entity(pkg_package_alloc(kKey).get(), Find("a/b")), EntityNotInPackage);
    ASSERT_TRUE(pkg_package_remove_entity(package.get(), Find("a/b")));
    EXPECT_EQ(Find("a/b")->name, "A/b");

    // Without a name, the source's name is what follows its last backslash, else its last slash.
    const std::pair<std::string_view, std::string_view> sources[] = {
        {"deck.txt", "deck.txt"}, {"sub/card.png", "card.png"}, {"win\\dows/logo.jpg", "dows/logo.jpg"}};
    for (const auto& [source, name] : sources) {
        const PackageEntity* entity = pkg_package_add_file(package.get(), folder.Write(source, "x"), "");
        EXPECT_EQ(entity ? entity->name : "", name) << source;
    }
}

TEST(PackageLog, WritesOneLineOfAtMost511Characters) {
    testing::internal::CaptureStdout();
    pkg_log("{} of {}", 3, "data.dat");
    pkg_log("{}", std::string(600, 'x'));
    // Text that looks like printf directives must come out unchanged, so the finished line may not
    // be used as a format string.
    pkg_log("{}", "%s%n");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "3 of data.dat\n" + std::string(511, 'x') + "\n%s%n\n");
}

TEST_F(Packages, AFailedSaveKeepsTheFileAndTheHandle) {
    Add("kept", kLong, 0x101010);
    ASSERT_TRUE(SaveAndReopen());
    const std::string before = folder.Read("package");
    EXPECT_FAILS(pkg_package_save(package.get(), path, false), AlreadyExists);
    Add("empty", "", 0);
    EXPECT_FAILS(pkg_package_save(package.get(), path, true), FileSizeIsZero);
    // The package still holds the empty entity. Canceled instead of FileSizeIsZero means the save
    // stopped while copying "kept", which comes first.
    pkg_enable_callback([](TransferDirection, Transfer, size_t done, size_t) { return done < 4; }, 4);
    EXPECT_FAILS(pkg_package_save(package.get(), path, true), Canceled);
    // The callback is global and would cancel the export below as well.
    pkg_disable_callback();

    EXPECT_EQ(folder.Read("package"), before);
    EXPECT_FALSE(FileExists(path + "_"));
    EXPECT_FAILS(pkg_entity_export(Find("kept"), path, false), AlreadyExists);
    // The handle still reads from the untouched file after three failed saves.
    ASSERT_TRUE(pkg_entity_export(Find("kept"), folder.Path("out"), false));
    EXPECT_EQ(folder.Read("out"), kLong);
}

TEST_F(Packages, ALentDescriptorIsReadAtItsOffsetAndStaysOpen) {
    const FileDescriptor file =
        pkg_open(folder.Write("host", "lead" + std::string(AsText(OldPackage(26)))), OpenMode::Read);
    // At offset 0 the package would begin with "lead", which is not the magic. The failed attempt
    // must leave the descriptor open, as the next call uses it again with offset 4, from which the
    // offsets inside the package count.
    EXPECT_FAILS(pkg_package_open_with_fd("host", file.Get(), 0, 0, kKey), NotValidPackage);
    package = pkg_package_open_with_fd("host", file.Get(), 4, 0, kKey);
    EXPECT_EQ(Read("dir/a.text"), kShort);
}

TEST_F(Packages, AnEntityIsReadyOnlyWhileItsBytesAreInTheFileAndClearingEmptiesThePackage) {
    Add("dir/a.text", kShort, 0);
    ASSERT_TRUE(SaveAndReopen());
    EXPECT_TRUE(pkg_entity_is_ready(*Find("dir/a.text")));
    // Content lies at the end of the file, so one missing byte already cuts into the entity. The
    // check has to look at the file as it is now, not at the size seen on opening.
    ASSERT_EQ(truncate(path.c_str(), static_cast<off_t>(folder.Read("package").size() - 1)), 0);
    EXPECT_FALSE(pkg_entity_is_ready(*Find("dir/a.text")));

    pkg_package_clear(*package);
    EXPECT_FAILS(Find("dir/a.text"), EntityNotFound);
    EXPECT_EQ(package->header.version, 0);
    EXPECT_EQ(package->header.magic, kPackageMagic);
    EXPECT_TRUE(package->entities.empty());
}

TEST_F(Packages, CutOrFlippedFilesFailCleanly) {
    Add("dir/a.text", kLong, 0x101010);
    ASSERT_TRUE(SaveAndReopen());
    // The current file is read up front, since Open writes every damaged copy over it.
    for (const Bytes& whole : {ReadFile(path).value(), OldPackage(21), OldPackage(24)}) {
        for (size_t i = 0; i < whole.size(); ++i) {
            EXPECT_TRUE(!Open(ByteView(whole).first(i)) || Read("dir/a.text") == "?") << "cut to " << i;
            Bytes flipped = whole;
            flipped[i] ^= 0xC1;
            // The format has no checksum, so a flip may go unnoticed; it must not change a length.
            const size_t size = Open(flipped) ? Read("dir/a.text").size() : 1;
            // The 1 stands for a failed open or a failed read, the others for the 13 and 1001
            // bytes of the sample texts.
            EXPECT_THAT(size, testing::AnyOf(1u, kShort.size(), kLong.size())) << "flipped at " << i;
        }
    }
}

TEST_F(Packages, SlotsHoldChangesUntilTheyAreClosed) {
    InstallKeys(GenerateKeys(4));
    int key = kRandomKeyNumber;
    ASSERT_TRUE(packageCreate(path, key));
    // An empty package is just its header.
    EXPECT_EQ(folder.Read("package").size(), 24u);
    const std::string source = folder.Write("source", kLong);
    ASSERT_TRUE(packageAddFile(path, "old", source, true, true, key));
    EXPECT_FALSE(packageIsExistFile(path, "old", key + 1));

    ASSERT_EQ(packageOpen(path, key), 0);
    // Opening the same path with the same key again gives the slot already held.
    EXPECT_EQ(packageOpen(path, key), 0);
    EXPECT_EQ(packageReadFile(0, "OLD"), ToBytes(kLong));
    EXPECT_FALSE(packageWriteFile(0, "old", source));
    EXPECT_TRUE(packageWriteFile(0, "new", source) && packageDeleteFile(0, "old"));
    // The pending changes show neither through the slot nor through the path until the slot is
    // closed.
    EXPECT_FALSE(packageReadFile(0, "new") || packageIsExistFile(path, "new", key));
    EXPECT_TRUE(packageClose(0));
    EXPECT_EQ(packageOpenFile(path, "new", key), ToBytes(kLong));
    EXPECT_FALSE(packageRemoveFile(path, "old", key));

    EXPECT_EQ(packageOpen(std::string(1024, 'p'), key), kNoPackageSlot);
    // A path without a file takes a slot too. The differing key numbers keep these opens apart, so
    // they fill all twenty slots.
    for (int slot = 0; slot < 20; ++slot) EXPECT_EQ(packageOpen(folder.Path("missing"), slot), slot);
    EXPECT_EQ(packageOpen(path, key), kNoPackageSlot);
    EXPECT_TRUE(packageClose(7));
    EXPECT_FALSE(packageClose(7) || packageClose(20) || packageHaveFile(-1, "new"));
    // The one slot freed above is handed out again.
    ASSERT_EQ(packageOpen(path, key), 7);
    EXPECT_TRUE(packageWriteFile(7, "gone", source) && RemoveFile(source));
    // The write was accepted while the source existed, but its bytes are read at closing, when the
    // source is gone.
    EXPECT_FALSE(packageClose(7));
}

}  // namespace
}  // namespace tavimor::test
