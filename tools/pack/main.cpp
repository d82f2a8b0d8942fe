#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdio>
#include <ranges>
#include <string_view>

#include "base/files.h"
#include "crypto/key_file.h"
#include "crypto/key_generator.h"
#include "pack/leftovers.h"
#include "pack/outputs.h"
#include "pack/packer.h"

namespace tavimor::pack {
namespace {

// A line on standard error. One that cannot be written, as when the terminal has been closed, is lost, and changes
// neither what was packed nor the exit status that says so.
void Say(std::string_view line) {
    const std::string text = fmt::format("tavimor-pack: {}\n", line);
    std::fwrite(text.data(), 1, text.size(), stderr);
}

void WriteNewKeys(const std::string& path) {
    CheckNewKeyFile(path);
    RemoveLeftoversWhenStopped();
    // Begun before the keys, which take seconds to draw, so that a place that cannot be written is named at once.
    std::optional<OutputFile> file;
    {
        const HeldSignals held;
        file.emplace(path, FileAccess::OwnerOnly);
    }
    file->Write(AsBytes(FormatKeyFile(GenerateKeys())));
    file->CommitNew();
}

// Packs to one archive go one after another, so that each leaves its archive beside its own names.
void WaitForOtherPacks(ArchiveFolderLock& lock, const std::string& archive) {
    if (lock.TryTake()) return;
    Say(archive + ": another pack is writing beside it; this one waits until that one ends");
    lock.Take();
}

void UseKeys(const std::string& path) {
    std::string error;
    std::optional<KeySet> keys = LoadKeyFile(path, error);
    if (!keys) throw PackError(error);
    InstallKeys(std::move(*keys));
}

constexpr const char* kFooter =
    R"(Beside OUT.zip it writes OUT.zip.names, a line per packed script and module: the name that a Lua error names
it by, a script's digest or a module's name in files/, a tab, and its path in DIR. Both are written aside and
renamed into place once both are whole. Neither may be a folder, a device, a FIFO or a socket, lie in DIR, or
be the key file or another file that the pack reads, and TMPDIR, where it stages what it packs, may not lie in
DIR. Nor may the key file lie in DIR or be a file of it, as it would ship in the archive to every player;
--new-keys writes none into a folder that holds tables/ui.tsv, or into one inside it, and none over a file,
also one that comes there while it draws the keys. A pack that finds another writing into the folder of
OUT.zip says so and waits for it. A table that stops before a column that the library reads packs, after a
line that names the column, which the game then reads as 0 or "" on every row; so does a column of ids of
another table's rows that names rows which that table lacks, after a line that names the first few, and a
game whose cards have rows where tables/post.tsv has none or is left out, after a line that says so. So do
names that the game finds otherwise than they mean: a sound that the app lacks, a layout in another case than
its file, a wideLayout that GetUIInterface does not find by the layout's name, or a layout for one shape of
screen alone, a module that require names in more than one case, a text of a script that looks like an event and is none, and a file of tables/ named as a
table with another extension. A file of DIR that reads as a key file is refused, as the key file is, and so
is a folder named as tables/, scripts/, files/ or assets/ in another case where that folder is missing.

Exit status:
  0     the archive or the key file was written
  1     a fault of the folder, the keys, the files or the place of OUT, after a line for each; then nothing has
        been written
  100+  the command line is wrong, as with 105 for a missing DIR, OUT or --keys and 109 for an unknown option
Stopped by SIGINT, SIGHUP or SIGTERM, it removes what it has written and ends as that signal ends it; once
what it writes is in place, it is done, and ends with 0.)";

int Run(int argc, char** argv) {
    // A reader of the packer's lines that has gone, as `| head` leaves, loses the lines that follow, and stops nothing.
    std::signal(SIGPIPE, SIG_IGN);
    std::string folder, archive, keys, newKeys;
    PackOptions options;
    CLI::App app("Packs a game folder into an app archive.", "tavimor-pack");
    app.footer(kFooter);
    app.failure_message(
        [](const CLI::App*, const CLI::Error& error) { return fmt::format("tavimor-pack: {}\n", error.what()); });
    auto* newKeysOption = app.add_option("--new-keys", newKeys, "Write a new key file and stop")->type_name("FILE");
    app.add_option("DIR", folder, "Holds tables/, scripts/, files/ and assets/")->excludes(newKeysOption);
    app.add_option("OUT", archive, "The zip archive to write");
    app.add_option("--keys", keys, "The key file that the game will run with")
        ->type_name("FILE")
        ->excludes(newKeysOption);
    app.add_option("--jobs", options.jobs, "The threads that read, deflate and encipher the files; one per core")
        ->type_name("N")
        ->check(CLI::PositiveNumber)
        ->excludes(newKeysOption);
    try {
        app.parse(argc, argv);
        if (newKeys.empty() && (archive.empty() || keys.empty()))
            throw CLI::ValidationError("needs DIR OUT.zip --keys FILE, or --new-keys FILE");
    } catch (const CLI::ParseError& error) {
        return app.exit(error);
    }

    if (!newKeys.empty()) {
        WriteNewKeys(newKeys);
    } else {
        UseKeys(keys);
        RemoveLeftoversWhenStopped();
        ArchiveFolderLock lock(archive);
        WaitForOtherPacks(lock, archive);
        for (const std::string& note : PackGame(folder, archive, keys, options)) Say(note);
    }
    return 0;
}

}  // namespace
}  // namespace tavimor::pack

int main(int argc, char** argv) {
    try {
        return tavimor::pack::Run(argc, argv);
    } catch (const std::runtime_error& error) {
        for (const auto line : std::views::split(std::string_view(error.what()), '\n'))
            tavimor::pack::Say(std::string_view(line.begin(), line.end()));
        return 1;
    }
}
