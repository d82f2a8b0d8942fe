// How the packer stores each file, and that two packs of one folder are the same.
#include <fcntl.h>
#include <sys/stat.h>
#include <zip.h>

#include <filesystem>
#include <random>

#include "core/game_tables.h"
#include "engine/backend/image_codec.h"
#include "engine/system/zip_archive.h"
#include "engine/system/zip_layout.h"
#include "package/package.h"
#include "packed_game.h"
#include "resources/encrypt_config.h"
#include "table_text.h"

namespace tavimor::test {
namespace {

namespace fs = std::filesystem;

using PackCoding = PackedGame;

// A picture of random colours, whose compressed pixels deflate no further.
std::string NoisyPng() {
    constexpr int kSide = 96;
    std::mt19937 random(3);
    engine::Image image(kSide, kSide);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) image.fillWithColor(static_cast<uint32_t>(random()) | 0xFF, x, y, 1, 1);
    }
    const TempDir folder;
    EXPECT_TRUE(engine::writePng(folder.Path("noise.png"), image));
    return folder.Read("noise.png");
}

void SetTime(const std::string& path, time_t time) {
    const timespec times[] = {{time, 0}, {time, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

// The main package of the archive, copied out and opened with the installed keys.
struct PackageOf {
    explicit PackageOf(const std::string& archive) {
        EXPECT_TRUE(engine::ZipArchive(archive).extract("assets/data.dat", copy.Path("data.dat")));
        package = pkg_package_open(copy.Path("data.dat"), *getPackagekey(InstalledKeys()->packageKeyNumber));
        EXPECT_TRUE(package);
    }
    const EntityRecord& Record(std::string_view name) const {
        return pkg_package_get_entity(package.get(), name)->record;
    }

    TempDir copy;
    PackagePtr package;
};

TEST_F(PackCoding, APictureThatWouldNotShrinkIsStoredAndATextDeflatedAndTheGameReadsBoth) {
    const std::string picture = NoisyPng();
    const std::string text = [] {
        std::string lines;
        for (int line = 0; line < 200; ++line) lines += fmt::format("line {} of a text that repeats itself\n", line);
        return lines;
    }();
    source.Write("files/noise.png", picture);
    source.Write("files/notes.txt", text);
    std::string cards = "##id\tname\nINT\tSTRING\n";
    for (int card = 1; card <= 40; ++card) cards += fmt::format("{}\tKnight {}\n", card, card);
    source.Write("tables/cards.tsv", cards);
    Launch();

    const PackageOf packed(archive);
    const EntityRecord& stored = packed.Record("noise.png");
    EXPECT_EQ(stored.flags, PKF_CODE_AFTER_COMPRESS | PKF_XXTEA);
    EXPECT_EQ(stored.packedSize, picture.size());
    const EntityRecord& deflated = packed.Record("notes.txt");
    EXPECT_EQ(deflated.flags, PKF_CODE_AFTER_COMPRESS | PKF_XXTEA | PKF_ZLIB);
    EXPECT_LT(deflated.packedSize, text.size() / 4);
    // A table and a script are enciphered before they are packed, and so go in as they are.
    for (const std::string& name :
         {EncipheredFileName("cards", EncryptConfigId::Table), EncipheredFileName("Window", EncryptConfigId::Script)})
        EXPECT_EQ(packed.Record(name).flags, PKF_CODE_AFTER_COMPRESS | PKF_XXTEA) << name;

    EXPECT_EQ(Read("noise.png"), picture);
    EXPECT_EQ(Read("notes.txt"), text);
    CGameTableManager::SharedManager()->Init();
    EXPECT_EQ(FindRow(Table::Cards, 7).Text(1), "Knight 7");
}

TEST_F(PackCoding, ThePackageIsStoredInTheArchiveAndAnAssetThatShrinksIsDeflated) {
    source.Write("assets/readme.txt", std::string(4096, 'a'));
    pack::PackGame(source.Path(), archive);

    const auto method = [&](const std::string& entry) {
        zip_t* const zip = zip_open(archive.c_str(), ZIP_RDONLY, nullptr);
        zip_stat_t info;
        EXPECT_EQ(zip_stat(zip, entry.c_str(), 0, &info), 0);
        zip_discard(zip);
        return info.comp_method;
    };
    EXPECT_EQ(method("assets/data.dat"), ZIP_CM_STORE);
    EXPECT_EQ(method("assets/logo.jpg"), ZIP_CM_STORE);
    EXPECT_EQ(method("assets/readme.txt"), ZIP_CM_DEFLATE);
    const FileDescriptor file(open(archive.c_str(), O_RDONLY));
    EXPECT_TRUE(engine::FindStoredEntry(file.Get(), "assets/data.dat"));
    EXPECT_FALSE(engine::FindStoredEntry(file.Get(), "assets/readme.txt"));
    EXPECT_FALSE(engine::FindStoredEntry(file.Get(), "assets/missing"));
}

// Every time that the package and the archive hold is a source file's, and the package's own the newest of them, so
// that what was made from no file of its own, as a table left out, takes that one too.
TEST_F(PackCoding, TwoPacksOfOneFolderAreTheSameAndCarryTheSourcesTimes) {
    constexpr time_t kOld = 1'600'000'000;
    constexpr time_t kNewest = 1'700'000'000;  // even, as the archive keeps times to two seconds
    source.Write("tables/cards.tsv", "##id\tname\nINT\tSTRING\n7\tKnight\n");
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(source.Path())) {
        if (entry.is_regular_file()) SetTime(entry.path(), kOld);
    }
    SetTime(source.Path("files/Window.xml"), kNewest);
    pack::PackGame(source.Path(), archive);
    const std::string second = output.Path("second.zip");
    pack::PackGame(source.Path(), second);
    EXPECT_EQ(output.Read("app.zip"), output.Read("second.zip"));

    const PackageOf packed(archive);
    EXPECT_EQ(packed.package->timestamp, kNewest);
    EXPECT_EQ(packed.Record("Window.xml").modified, kNewest);
    EXPECT_EQ(packed.Record("2AF99EB1326B4532AE62C317CD5622DC").modified, kOld);  // staged from cards.tsv
    for (const PackageEntity& entity : packed.package->entities) EXPECT_GE(entity.record.modified, kOld) << entity.name;
    zip_t* const zip = zip_open(archive.c_str(), ZIP_RDONLY, nullptr);
    zip_stat_t info;
    ASSERT_EQ(zip_stat(zip, "assets/data.dat", 0, &info), 0);
    EXPECT_EQ(info.mtime, kNewest);
    zip_discard(zip);
}

}  // namespace
}  // namespace tavimor::test
