// The packer as a shell sees it: what it refuses to write over, and what it leaves when it fails or is stopped.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <spawn.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>
#include <sstream>

#include "base/file_descriptor.h"
#include "crypto/digest.h"
#include "crypto/key_file.h"
#include "engine/system/zip_archive.h"
#include "resources/packed_game.h"
#include "support/files.h"
#include "support/whole_keys.h"

extern char** environ;

namespace tavimor {
namespace {

namespace fs = std::filesystem;

using Contents = std::map<std::string, std::string>;

// A folder with a game, its key file, and an archive and names file from an earlier pack.
struct Work {
    Work() {
        EXPECT_TRUE(SaveKeyFile(test::WholeKeys(), folder.Path("keys.txt")));
        test::WriteSmallestGame(folder, "game/");
        folder.Write("app.zip", "old archive");
        folder.Write("app.zip.names", "old names");
    }

    // The digest of every file below the folder, by its path in it, but the packer's standard error's. A digest
    // keeps the message of a failure short, as some files are large.
    Contents Files() const {
        Contents files;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder.Path())) {
            const std::string name = fs::path(entry.path()).lexically_relative(folder.Path());
            if (entry.is_regular_file() && name != "err") files[name] = FileDigest(entry.path());
        }
        return files;
    }

    // Runs a shell command in the folder; gives its exit status.
    int Run(const std::string& command) const {
        const int status = std::system(("cd '" + folder.Path() + "' && " + command).c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // The packer's standard error goes to err. `before` may set the shell up for it.
    int Pack(const std::string& arguments, const std::string& before = "") const {
        return Run(before + " '" TAVIMOR_PACKER "' " + arguments + " 2>err");
    }

    // Random bytes, so that packing them takes long.
    void WriteLargeFile(std::string_view name, size_t size) const {
        std::mt19937 random(7);
        std::string bytes(size, '\0');
        for (char& byte : bytes) byte = static_cast<char>(random());
        folder.Write(name, bytes);
    }

    bool IsEmptyFolder(std::string_view name) const { return fs::is_empty(folder.Path(name)); }

    test::TempDir folder;
};

// A command that the packer refuses in one line, before it writes anything.
struct Refusal {
    const char* setUp;  // a shell command that makes the work folder ready for it
    std::string arguments;
    std::string said;
};

// `before` may set the shell up for the packer.
void ExpectRefused(const Refusal& refusal, const std::string& before = "") {
    SCOPED_TRACE(refusal.arguments);
    const Work work;
    ASSERT_EQ(work.Run(refusal.setUp), 0);
    const Contents given = work.Files();
    EXPECT_EQ(work.Pack(refusal.arguments, before), 1);
    EXPECT_EQ(work.folder.Read("err"), "tavimor-pack: " + refusal.said + "\n");
    EXPECT_EQ(work.Files(), given);
}

TEST(PackerCommand, RefusesInOneLineAnArchiveThatWouldHarmWhatItWasGiven) {
    const Refusal kCases[] = {
        {"true", "game keys.txt --keys keys.txt",
         "keys.txt: is the key file, which the archive would replace, and the keys would be lost"},
        {"true", "game game/../keys.txt --keys ./keys.txt",
         "game/../keys.txt: is the key file, which the archive would replace, and the keys would be lost"},
        {"cp keys.txt k.names", "game k --keys k.names",
         "k.names: is the key file, which the list of script names would replace, and the keys would be lost"},
        {"mkdir other.zip.names && echo old >other.zip", "game other.zip --keys keys.txt",
         "other.zip.names: is a folder, where the list of script names cannot be written"},
        {"true", "game game --keys keys.txt", "game: is a folder, where the archive cannot be written"},
        {"true", "game game/assets/app.zip --keys keys.txt",
         "game/assets/app.zip: lies in the game folder game, so the next pack would pack it"},
        {"ln -s game/assets assets", "game/ assets/app.zip --keys keys.txt",
         "assets/app.zip: lies in the game folder game/, so the next pack would pack it"},
        {"ln -s ../../app.zip game/files/old.zip", "game app.zip --keys keys.txt",
         "app.zip: is game/files/old.zip, which the pack reads"},
        {"mkfifo pipe.zip", "game pipe.zip --keys keys.txt",
         "pipe.zip: is a FIFO, where the archive cannot be written"},
        {"echo old >other.zip && mkfifo other.zip.names", "game other.zip --keys keys.txt",
         "other.zip.names: is a FIFO, where the list of script names cannot be written"},
    };
    for (const Refusal& refusal : kCases) ExpectRefused(refusal);

    // A device of the test's own stands for /dev/null, which the superuser running the tests would otherwise lose.
    const Refusal kDevice = {"mknod null c 1 3", "game null --keys keys.txt",
                             "null: is a device, where the archive cannot be written"};
    if (Work().Run(kDevice.setUp + std::string(" 2>/dev/null")) != 0) GTEST_SKIP() << "no device can be made here";
    ExpectRefused(kDevice);
}

// The help is read in a terminal of 120 columns; each thing it checks stands on a line of its own.
TEST(PackerCommand, HelpHasNoLineOverOneHundredAndTwentyCharacters) {
    const Work work;
    ASSERT_EQ(work.Run("'" TAVIMOR_PACKER "' --help >help"), 0);
    const std::string help = work.folder.Read("help");
    EXPECT_THAT(help, testing::HasSubstr("It refuses"));
    std::istringstream lines(help);
    for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 120u) << line;
}

// A key file that the game folder holds would ship to every player; a key file that is not whole keys other rows than
// the game's.
TEST(PackerCommand, RefusesInOneLineAKeyFileThatWouldShipOrIsNotWhole) {
    const std::string kShips = ", so it would ship in the archive to every player";
    const std::string kLies = ": the key file lies in the game folder" + kShips;
    const Refusal kCases[] = {
        {"cp keys.txt game/assets/keys.txt", "game app.zip --keys game/assets/keys.txt",
         "game/assets/keys.txt" + kLies},
        {"cp keys.txt game/files/keys.txt", "game app.zip --keys game/assets/../files/keys.txt",
         "game/assets/../files/keys.txt" + kLies},
        {"cp keys.txt game/keys.txt && ln -s game here", "game/ app.zip --keys here/keys.txt", "here/keys.txt" + kLies},
        {"ln -s ../../keys.txt game/assets/k.txt", "game app.zip --keys game/assets/k.txt",
         "game/assets/k.txt" + kLies},
        {"ln keys.txt game/assets/k.txt", "game app.zip --keys keys.txt", "keys.txt: is game/assets/k.txt" + kShips},
        {"ln -s ../../keys.txt game/files/k.txt", "game app.zip --keys keys.txt",
         "keys.txt: is game/files/k.txt" + kShips},
        {"true", "--new-keys game/assets/keys.txt", "game/assets/keys.txt" + kLies},
        {"ln -s game/files files", "--new-keys files/../new.txt", "files/../new.txt" + kLies},
        {"mkfifo pipe", "--new-keys pipe", "pipe: is a FIFO, where the key file cannot be written"},
        {"{ printf 'PK\\005\\006'; head -c 18 /dev/zero; } >empty.zip", "game app.zip --keys empty.zip",
         "empty.zip: is a zip archive, not a key file"},
        {"sed '/^\\[aesKey\\]/{n;d}' keys.txt >short.txt", "game app.zip --keys short.txt",
         "key file short.txt: the table aesKey holds 511 rows, fewer than its 512"},
    };
    for (const Refusal& refusal : kCases) ExpectRefused(refusal);
}

// In a user namespace of its own, the packer meets the modes of its folders as their owner does, without the rights
// of the superuser that runs the tests. The command that tells whether one can be made here.
constexpr const char* kWithoutRights = "unshare -U";

// The place is tried before the keys are drawn, which takes seconds of work, more than the limit allows.
TEST(PackerCommand, NamesAKeyFileThatCannotBeReadOrANewOnesPlaceThatCannotBeWrittenAtOnceWithTheReason) {
    const Refusal kCases[] = {
        {"true", "--new-keys missing/keys.txt", "missing/keys.txt: cannot be written: No such file or directory"},
        {"true", "--new-keys keys.txt/new.txt", "keys.txt/new.txt: cannot be written: Not a directory"},
        {"ln -s nowhere link.txt", "--new-keys link.txt",
         "link.txt: is a link to nothing, where the key file cannot be written"},
    };
    for (const Refusal& refusal : kCases) ExpectRefused(refusal, "ulimit -t 1 &&");

    if (Work().Run(kWithoutRights + std::string(" true 2>/dev/null")) != 0)
        GTEST_SKIP() << "no user namespace can be made here";
    const Refusal kClosed[] = {
        {"mkdir ro && chmod 500 ro", "--new-keys ro/keys.txt", "ro/keys.txt: cannot be written: Permission denied"},
        // One that may not even be looked into.
        {"mkdir closed && chmod 600 closed", "--new-keys closed/keys.txt",
         "closed/keys.txt: cannot be written: Permission denied"},
        {"chmod 200 keys.txt", "game app.zip --keys keys.txt", "key file keys.txt: cannot be read: Permission denied"},
    };
    for (const Refusal& refusal : kClosed) ExpectRefused(refusal, "ulimit -t 1 && " + std::string(kWithoutRights));
}

// Such a folder cannot be opened to be locked against another pack, and is packed into all the same.
TEST(PackerCommand, PacksIntoAFolderThatItMayWriteButNotRead) {
    const Work work;
    if (work.Run(kWithoutRights + std::string(" true 2>/dev/null")) != 0)
        GTEST_SKIP() << "no user namespace can be made here";
    ASSERT_EQ(work.Pack("game app.zip --keys keys.txt"), 0) << work.folder.Read("err");
    ASSERT_EQ(work.Run("mkdir out && chmod 300 out"), 0);
    EXPECT_EQ(work.Pack("game out/app.zip --keys keys.txt", kWithoutRights), 0) << work.folder.Read("err");
    EXPECT_EQ(work.folder.Read("out/app.zip.names"), work.folder.Read("app.zip.names"));
    EXPECT_EQ(engine::ZipArchive(work.folder.Path("out/app.zip")).read("assets/logo.jpg"),
              engine::ZipArchive(work.folder.Path("app.zip")).read("assets/logo.jpg"));
}

// A staging folder that cannot be made, that lies in the game folder or that the disk cannot hold is named, with the
// reason.
TEST(PackerCommand, NamesTheStagingFolderAndWhyItFailed) {
    // What the game holds beside the smallest game: a large file, which the package holds as it is; a large script,
    // staged enciphered for it; or many scripts, which a limit may take one by one but not together.
    enum class Large { File, Script, Scripts };
    const struct {
        const char* before;
        std::string expected;
        Large large = Large::File;
    } kCases[] = {
        {"TMPDIR=$PWD/missing",
         "^tavimor-pack: /.+/missing: cannot hold the staging folder \\(set TMPDIR to another "
         "folder\\): No such file or directory\n$"},
        // What is staged there would be packed as a file of the game.
        {"TMPDIR=$PWD/game/files",
         "^tavimor-pack: /.+/game/files: lies in the game folder game, where the staging folder cannot be "
         "\\(set TMPDIR to another folder\\)\n$"},
        // Past the limit, writes fail as on a full disk. The staging folder is gone by then, so its folder is named.
        {"mkdir tmp && ulimit -f 64 && trap '' XFSZ && TMPDIR=$PWD/tmp",
         "^tavimor-pack: /.+/tmp: cannot hold what is packed \\(set TMPDIR to another folder\\): File too large\n$"},
        // The limit's signal, which would end the pack without a word and leave what it wrote, is not taken.
        {"mkdir tmp && ulimit -f 64 && TMPDIR=$PWD/tmp",
         "^tavimor-pack: /.+/tmp: cannot hold what is packed \\(set TMPDIR to another folder\\): File too large\n$"},
        {"mkdir tmp && ulimit -f 64 && trap '' XFSZ && TMPDIR=$PWD/tmp",
         "^tavimor-pack: /.+/tmp: cannot hold what is packed \\(set TMPDIR to another folder\\): File too large\n$",
         Large::Script},
        {"mkdir tmp && ulimit -f 64 && trap '' XFSZ && TMPDIR=$PWD/tmp",
         "^tavimor-pack: /.+/tmp: cannot hold what is packed \\(set TMPDIR to another folder\\): File too large\n$",
         Large::Scripts},
    };
    for (const auto& [before, expected, large] : kCases) {
        SCOPED_TRACE(before);
        const Work work;
        if (large == Large::File) work.WriteLargeFile("game/files/large.dat", 1 << 20);
        if (large == Large::Script) {
            std::string script;
            while (script.size() < (1 << 20)) script += "x = 1\n";
            work.folder.Write("game/scripts/Large.lua", script);
        }
        if (large == Large::Scripts) {
            // Random numbers, which the scripts' cipher shrinks by half at most: 16 KB in each of 64 scripts, which
            // the limit takes one by one but not together. The game's own version file spares the packer staging
            // one, whose fault would stop the pack before the scripts' faults are said.
            std::mt19937 random(7);
            for (int script = 0; script < 64; ++script) {
                std::string text;
                while (text.size() < (16 << 10)) text += "x = " + std::to_string(random()) + "\n";
                work.folder.Write("game/scripts/S" + std::to_string(script) + ".lua", text);
            }
            work.folder.Write("game/files/version.txt", "1");
        }
        const Contents given = work.Files();
        EXPECT_EQ(work.Pack("game app.zip --keys keys.txt", before), 1);
        const std::string said = work.folder.Read("err");
        EXPECT_THAT(said, testing::MatchesRegex(expected));
        // The pattern alone would take the same line said many times.
        EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
        EXPECT_EQ(work.Files(), given);
        EXPECT_TRUE(!fs::exists(work.folder.Path("tmp")) || work.IsEmptyFolder("tmp"));
    }
}

// A full disk, made as a file system of 256 KB of its own in a mount namespace that ends with the packer, where the
// staging folder is or where the archive is written.
TEST(PackerCommand, NamesAFullDiskAndWhy) {
    const struct {
        const char* folder;  // that the file system is mounted on
        const char* arguments;
        std::string said;
    } kCases[] = {
        {"tmp", "game app.zip --keys keys.txt",
         "^tavimor-pack: /.+/tmp: cannot hold what is packed \\(set TMPDIR to another folder\\): No space left on "
         "device\n$"},
        {"out", "game out/app.zip --keys keys.txt",
         "^tavimor-pack: out/app.zip: cannot be written: No space left on device\n$"},
    };
    for (const auto& [folder, arguments, said] : kCases) {
        SCOPED_TRACE(folder);
        const Work work;
        if (work.Run("unshare -rm true 2>/dev/null") != 0) GTEST_SKIP() << "no mount namespace can be made here";
        work.WriteLargeFile("game/files/large.dat", 1 << 20);
        ASSERT_TRUE(fs::create_directory(work.folder.Path("tmp")));
        ASSERT_TRUE(fs::create_directory(work.folder.Path("out")));
        const Contents given = work.Files();
        EXPECT_EQ(work.Pack(arguments, "unshare -rm sh -c 'mount -t tmpfs -o size=256k tmpfs " + std::string(folder) +
                                           " && TMPDIR=$PWD/tmp exec \"$@\"' sh"),
                  1);
        EXPECT_THAT(work.folder.Read("err"), testing::MatchesRegex(said));
        EXPECT_EQ(work.Files(), given);
        EXPECT_TRUE(work.IsEmptyFolder("tmp"));
        EXPECT_TRUE(work.IsEmptyFolder("out"));
    }
}

// Stops a child; 0 when it has ended instead.
pid_t Stop(pid_t child) {
    kill(child, SIGSTOP);
    int status = 0;
    if (waitpid(child, &status, WUNTRACED) != child) return -1;
    return WIFSTOPPED(status) ? child : 0;
}

// Starts the packer with the arguments and TMPDIR in the work folder, its standard error going to err, and stops it
// once it has begun to write beside the file of the folder, which a pack does before it makes the package and
// --new-keys before it draws the keys. Gives its process id, stopped; 0 when it ended before it could be stopped, and
// -1 when it never got there.
pid_t StopOnceItWritesAside(const Work& work, std::vector<std::string> arguments, std::string_view file) {
    const FileDescriptor watch(inotify_init1(IN_CLOEXEC));
    if (!watch || inotify_add_watch(watch.Get(), work.folder.Path().c_str(), IN_CREATE) < 0) return -1;

    arguments.insert(arguments.begin(), TAVIMOR_PACKER);
    std::vector<std::string> environment = {"TMPDIR=" + work.folder.Path("tmp")};
    for (char** variable = environ; *variable; ++variable) {
        if (!std::string_view(*variable).starts_with("TMPDIR=")) environment.emplace_back(*variable);
    }
    const auto pointers = [](std::vector<std::string>& strings) {
        std::vector<char*> list;
        for (std::string& string : strings) list.push_back(string.data());
        list.push_back(nullptr);
        return list;
    };
    // The signals reach the packer whatever this process does with them: none is blocked, and none is ignored.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t signals;
    sigemptyset(&signals);
    posix_spawnattr_setsigmask(&attributes, &signals);
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) sigaddset(&signals, signal);
    posix_spawnattr_setsigdefault(&attributes, &signals);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, work.folder.Path("err").c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t packer = -1;
    const int spawned = posix_spawn(&packer, TAVIMOR_PACKER, &actions, &attributes, pointers(arguments).data(),
                                    pointers(environment).data());
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    if (spawned != 0) return -1;

    const std::string aside = std::string(file) + ".new-";

    constexpr int kPatienceMs = 60'000;  // only for a packer that never gets there
    alignas(inotify_event) char events[4096];
    for (pollfd waiting{watch.Get(), POLLIN, 0}; poll(&waiting, 1, kPatienceMs) == 1;) {
        const ssize_t size = read(watch.Get(), events, sizeof events);
        for (ssize_t at = 0; at < size;) {
            const auto* event = reinterpret_cast<const inotify_event*>(events + at);
            if (event->len && std::string_view(event->name).starts_with(aside)) return Stop(packer);
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
    kill(packer, SIGKILL);
    waitpid(packer, nullptr, 0);
    return -1;
}

// The packer stopped once it writes beside the archive, as by StopOnceItWritesAside; a packer that ends first is given
// a larger file. `given` holds the files as they were before it started.
pid_t StopALongPack(const Work& work, Contents& given) {
    pid_t packer = 0;
    for (size_t size = 8 << 20; packer == 0 && size <= 512 << 20; size *= 4) {
        work.WriteLargeFile("game/files/large.dat", size);
        given = work.Files();
        packer = StopOnceItWritesAside(
            work, {work.folder.Path("game"), work.folder.Path("app.zip"), "--keys", work.folder.Path("keys.txt")},
            "app.zip");
    }
    return packer;
}

// The signal comes while the packer is stopped in the middle of a pack, so that it lands there however fast the
// machine is.
TEST(PackerCommand, AStopLeavesTheOldFilesAndNoStagingFolderAndEndsAsStopped) {
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signal);
        const Work work;
        ASSERT_TRUE(fs::create_directory(work.folder.Path("tmp")));
        Contents given;
        const pid_t packer = StopALongPack(work, given);
        ASSERT_GT(packer, 0);
        ASSERT_FALSE(work.IsEmptyFolder("tmp"));
        kill(packer, signal);
        kill(packer, SIGCONT);
        int status = 0;
        ASSERT_EQ(waitpid(packer, &status, 0), packer);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << status;
        EXPECT_TRUE(work.IsEmptyFolder("tmp"));
        EXPECT_EQ(work.Files(), given);
    }
}

// Once both new files are in place the pack is done, though its notes can no longer be told: as when its terminal has
// been closed, for which a full device stands, or when its lines go into a pipe whose reader has gone, as `| head`
// leaves it. A refusal still ends as one.
TEST(PackerCommand, APackWhoseLinesCannotBeToldEndsAsItWould) {
    const Work work;
    ASSERT_EQ(work.Pack("game first.zip --keys keys.txt"), 0);
    ASSERT_NE(work.folder.Read("err"), "");  // its notes on the game
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    const FileDescriptor writeEnd(ends[1]);
    close(ends[0]);
    const std::string packer = "'" TAVIMOR_PACKER "' game ";
    for (const std::string& err : {std::string("/dev/full"), "&" + std::to_string(writeEnd.Get())}) {
        SCOPED_TRACE(err);
        work.folder.Write("app.zip", "old archive");
        EXPECT_EQ(work.Run(packer + "app.zip --keys keys.txt 2>" + err), 0);
        EXPECT_EQ(work.folder.Read("app.zip.names"), work.folder.Read("first.zip.names"));
        EXPECT_NE(work.folder.Read("app.zip"), "old archive");
        EXPECT_EQ(work.Run(packer + "keys.txt --keys keys.txt 2>" + err), 1);
    }
}

// The second pack is started while the first is stopped with its lock held, so it must find the lock taken.
TEST(PackerCommand, APackWaitsForAnotherToItsArchiveAndThenPutsItsOwnPairInPlace) {
    const Work work;
    ASSERT_TRUE(fs::create_directory(work.folder.Path("tmp")));
    test::WriteSmallestGame(work.folder, "second/");
    work.folder.Write("second/scripts/Window.lua", work.folder.Read("game/scripts/Window.lua") + "-- the second\n");
    work.folder.Write("game/assets/which.txt", "first");
    work.folder.Write("second/assets/which.txt", "second");
    ASSERT_EQ(work.Pack("second alone.zip --keys keys.txt"), 0) << work.folder.Read("err");
    ASSERT_NE(work.folder.Read("alone.zip.names"), "");

    Contents given;
    const pid_t first = StopALongPack(work, given);
    ASSERT_GT(first, 0);
    FILE* const second = popen(
        ("cd '" + work.folder.Path() + "' && '" TAVIMOR_PACKER "' second app.zip --keys keys.txt 2>&1").c_str(), "r");
    ASSERT_TRUE(second);
    std::array<char, 256> line{};
    EXPECT_TRUE(fgets(line.data(), line.size(), second));
    EXPECT_STREQ(line.data(),
                 "tavimor-pack: app.zip: another pack is writing beside it; this one waits until that one ends\n");
    kill(first, SIGCONT);
    int status = 0;
    ASSERT_EQ(waitpid(first, &status, 0), first);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    std::string rest;  // its notes on the game, read to the end so that it can write them
    while (fgets(line.data(), line.size(), second)) rest += line.data();
    EXPECT_EQ(pclose(second), 0) << rest;

    EXPECT_EQ(work.folder.Read("app.zip.names"), work.folder.Read("alone.zip.names"));
    EXPECT_EQ(engine::ZipArchive(work.folder.Path("app.zip")).read("assets/which.txt"), ToBytes("second"));
}

// This run is stopped before it draws its keys, and another --new-keys to the same path puts its file there meanwhile.
TEST(PackerCommand, ANewKeyFileThatComesWhileTheKeysAreDrawnStays) {
    const Work work;
    const std::string path = work.folder.Path("new.txt");
    Contents expected = work.Files();
    const pid_t packer = StopOnceItWritesAside(work, {"--new-keys", path}, "new.txt");
    ASSERT_GT(packer, 0);
    work.folder.Write("new.txt", "the other run's keys");
    expected["new.txt"] = FileDigest(path);
    kill(packer, SIGCONT);
    int status = 0;
    ASSERT_EQ(waitpid(packer, &status, 0), packer);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
    EXPECT_EQ(work.folder.Read("err"),
              "tavimor-pack: " + path + ": exists; what was packed with it would become unreadable\n");
    EXPECT_EQ(work.Files(), expected);
}

}  // namespace
}  // namespace tavimor
