// The packer's progress line, as a terminal and a pipe see it.
#include <gmock/gmock.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <regex>

#include "crypto/key_file.h"
#include "resources/packed_game.h"
#include "support/files.h"
#include "support/whole_keys.h"

namespace tavimor {
namespace {

// Runs the packer in the folder with both its outputs on a new pseudo-terminal, and gives what it wrote there.
std::string PackOnATerminal(const test::TempDir& folder) {
    int terminal = -1;
    const pid_t child = forkpty(&terminal, nullptr, nullptr, nullptr);
    if (child == 0) {
        if (chdir(folder.Path().c_str()) == 0)
            execl(TAVIMOR_PACKER, TAVIMOR_PACKER, "game", "app.zip", "--keys", "keys.txt", nullptr);
        _exit(127);
    }
    std::string written;
    char piece[4096];
    // The terminal answers EIO once the packer, its only writer, has closed it.
    for (ssize_t size; (size = read(terminal, piece, sizeof piece)) > 0 || (size < 0 && errno == EINTR);) {
        if (size > 0) written.append(piece, static_cast<size_t>(size));
    }
    close(terminal);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << written;
    return written;
}

// On a terminal the line ends with every file of the package done, and is taken away before the packer's own lines; a
// pipe, as a log or a script reads the packer, sees those lines alone.
TEST(PackProgress, ShowsOnATerminalAndNotOnAPipe) {
    const test::TempDir folder;
    ASSERT_TRUE(SaveKeyFile(test::WholeKeys(), folder.Path("keys.txt")));
    test::WriteSmallestGame(folder, "game/");
    folder.Write("game/files/notes.txt", std::string(100'000, 'n'));

    const std::string shown = PackOnATerminal(folder);
    const std::string command =
        fmt::format("cd '{}' && '{}' game piped.zip --keys keys.txt 2>&1 | cat >piped", folder.Path(), TAVIMOR_PACKER);
    ASSERT_EQ(std::system(command.c_str()), 0);
    const std::string piped = folder.Read("piped");

    const std::regex line(
        "\r\x1b\\[Ktavimor-pack: ([0-9]+) of ([0-9]+) files, [0-9.]+ of [0-9.]+ MB, [0-9.]+ MB/s, "
        "[0-9]+ s left");
    std::smatch last;
    for (auto match = std::sregex_iterator(shown.begin(), shown.end(), line); match != std::sregex_iterator(); ++match)
        last = *match;
    ASSERT_FALSE(last.empty()) << shown;
    EXPECT_EQ(last[1], last[2]);
    EXPECT_GT(std::stoi(last[1]), 1);
    // The line is taken away, and what follows is what a pipe sees, but for the terminal's line ends.
    const std::string rest = last.suffix();
    ASSERT_TRUE(rest.starts_with("\r\x1b[K")) << rest;
    EXPECT_EQ(std::regex_replace(rest.substr(4), std::regex("\r\n"), "\n"), piped);
    EXPECT_THAT(piped, testing::Not(testing::HasSubstr("\r")));
}

}  // namespace
}  // namespace tavimor
