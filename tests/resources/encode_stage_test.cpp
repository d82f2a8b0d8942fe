// How the pack's encode stage codes the package's entries: as the look at each file saw it, and with a progress line
// that moves while the entries are planned.
#include "pack/encode_stage.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <pty.h>
#include <unistd.h>

#include <fstream>
#include <random>

#include "package/format.h"
#include "package/package.h"
#include "support/files.h"

namespace tavimor::test {
namespace {

constexpr PackageKey kKey{{0x80000001, 2, 3, 300}, {1, 2, 3, 4, 5, 6, 7, 8}, {11, 12, 13, 14, 15, 16, 17, 18}};

// Text that shrinks, so much of it that its plan keeps the one thread busy while the test changes the files after it.
std::string LongText() {
    std::string text;
    for (int line = 0; text.size() < (8 << 20); ++line) text += "line " + std::to_string(line) + " of a long table\n";
    return text;
}

std::string Noise(size_t size) {
    std::mt19937 random(5);
    std::string noise(size, 0);
    for (char& byte : noise) byte = static_cast<char>(random());
    return noise;
}

struct Source {
    std::string name;
    std::string content;
    uint32_t flags;
};

// A package of the sources, each added from a file of the folder.
PackagePtr PackageOf(const TempDir& folder, const std::vector<Source>& sources) {
    PackagePtr package = pkg_package_alloc(kKey);
    for (const Source& source : sources) {
        PackageEntity* const entity =
            pkg_package_add_file(package.get(), folder.Write(source.name, source.content), source.name);
        EXPECT_TRUE(entity);
        if (entity) entity->newFlags = source.flags;
    }
    return package;
}

bool Save(PackageHandle& package, pack::EncodeStage& stage, const std::string& path) {
    return pkg_package_save(
        &package, path, false,
        {.coder = stage.Coder(), .planner = stage.Planner(), .time = PackageTime::NewestEntity, .durable = false});
}

// A file that grows once it is looked at, as one that is still being written, is packed as it was then; one that
// shrinks cannot be, as the table that is written first holds its size, and fails the save.
TEST(EncodeStage, AFileIsPackedAsItsLookSawIt) {
    const std::vector<Source> sources = {
        {"table.txt", LongText(), PKF_ZLIB | PKF_TEA | PKF_CODE_AFTER_COMPRESS},
        {"picture.png", Noise(200'000), PKF_ZLIB | PKF_XXTEA},
        {"sound.ogg", Noise(3'000), PKF_XXTEA},
    };
    for (const bool grows : {true, false}) {
        SCOPED_TRACE(grows ? "grows" : "shrinks");
        const TempDir folder;
        const PackagePtr package = PackageOf(folder, sources);
        pack::Staging staging;
        const std::string path = folder.Path("package");
        pack::GrowingFile file(path);
        bool saved = false;
        std::optional<std::string> shrunk;
        {
            pack::EncodeStage stage(*package, staging, file, 1);
            for (const Source& source : sources) {
                if (grows) {
                    std::ofstream(folder.Path(source.name), std::ios::app) << "written since";
                } else if (!(source.flags & PKF_ZLIB)) {
                    ASSERT_EQ(truncate(folder.Path(source.name).c_str(), 100), 0);
                }
            }
            saved = Save(*package, stage, path);
            shrunk = stage.Shrunk();
        }
        EXPECT_EQ(saved, grows);
        if (!grows) {
            EXPECT_EQ(g_pkgError, PackageResult::ReadError);
            EXPECT_EQ(shrunk, folder.Path("sound.ogg"));
            continue;
        }
        const PackagePtr packed = pkg_package_open(path, kKey);
        ASSERT_TRUE(packed);
        for (const Source& source : sources) {
            const std::optional<Bytes> read = pkg_entity_read(pkg_package_get_entity(packed.get(), source.name));
            ASSERT_TRUE(read) << source.name;
            EXPECT_TRUE(AsText(*read) == source.content) << source.name;
        }
    }
}

// Where the plans deflate every entry, as in a game of texts, they are most of the work: the line counts each entry
// as its plan is taken, before any is coded.
TEST(EncodeStage, TheProgressLineMovesWithThePlans) {
    const TempDir folder;
    const PackagePtr package =
        PackageOf(folder, {{"a.txt", std::string(5'000, 'a'), PKF_ZLIB}, {"b.txt", std::string(7'000, 'b'), PKF_ZLIB}});
    int terminal = -1;
    int shown = -1;
    ASSERT_EQ(openpty(&terminal, &shown, nullptr, nullptr, nullptr), 0);
    const int standardError = dup(STDERR_FILENO);
    ASSERT_EQ(dup2(shown, STDERR_FILENO), STDERR_FILENO);
    {
        pack::Staging staging;
        pack::GrowingFile file(folder.Path("package"));
        pack::EncodeStage stage(*package, staging, file, 2);
        EntityRecord record;
        for (const PackageEntity& entity : package->entities) EXPECT_TRUE(stage.Planner()(entity, record));
    }
    std::fflush(stderr);
    dup2(standardError, STDERR_FILENO);
    close(standardError);
    close(shown);
    fcntl(terminal, F_SETFL, O_NONBLOCK);
    std::string written;
    char piece[4096];
    for (ssize_t size; (size = read(terminal, piece, sizeof piece)) > 0;)
        written.append(piece, static_cast<size_t>(size));
    close(terminal);
    EXPECT_THAT(written, testing::HasSubstr("2 of 2 files"));
}

}  // namespace
}  // namespace tavimor::test
