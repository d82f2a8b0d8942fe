#include <fmt/core.h>
#include <malloc.h>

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
    R"(It reads DIR as the game will, and names each fault in a line of its own, quoting names and cells.

It refuses, and writes nothing:
  - a number cell that the game reads as another number, naming what it reads: "3.5" in an INT column reads 3
  - a row with more or fewer fields than columns, a tab inside a cell, cells parted by spaces or by commas
  - a line break inside a quoted cell, an id or a key that an earlier row has
  - a table without a line of types, a line of names that misfits its types, a column moved or typed otherwise
  - a file of tables/ named near a table of the library's, as qeust.tsv for quest.tsv, or in another case
  - a table, script or module that is not UTF-8 or holds a character that GBK lacks, a script that does not load
  - an empty file of files/, an entry that is no file or cannot be read, a folder that cannot be read
  - a window whose layout or script is missing, a row of logicScript.tsv whose script is missing
  - a require that finds no module in files/, modules that require one another as they load
  - a dofile or loadfile of a written-out name that does not begin with /
  - a layout that the game's reader cannot read, a node of no type of widget, two widgets of one name
  - a picture that files/ holds only in a folder, a name that the game reads otherwise in GBK or UTF-8
  - a folder without tables/ui.tsv, assets/logo.jpg or assets/Default-568h@2x.png
  - two files that take one name in the package, where case does not count
  - a picture that the game cannot decode or a sound that it cannot play: one cut short, a GIF or an MP3 saved so
  - a property list or skeleton that the game's reader cannot take, as one saved in UTF-16 or a list behind a BOM
  - a file of DIR that holds a seed, a key or a mask of the keys, as text in any case, UTF-16, raw bytes, or in a gzip
    stream or a zip member; a file of DIR that reads as a key file
  - a folder named as tables/, scripts/, files/ or assets/ in another case
  - an OUT or OUT.zip.names that is a folder, a device, a FIFO or a socket, lies in DIR, or is a file that it reads
  - a TMPDIR in DIR, a key file in DIR, a key file that is not whole or cannot be read

It packs, after a line that says so:
  - a table that stops before a column that the library reads, which the game reads as 0 or "" on every row
  - a column of ids that names rows which their table lacks, and cards where tables/post.tsv has no rows
  - a file of tables/ that is no table of the library's, such as dialogue.tsv, which ships as it is
  - a file of tables/ named as a table with another extension, where the table's own file is missing
  - a cell quoted as a spreadsheet quotes it, of which the game keeps every quote
  - a key with white space at either end, which a script that asks for the key without it does not find
  - a sound that the app lacks, a layout in another case than its file, a wideLayout that GetUIInterface misses
  - a layout for one shape of screen alone, a module that require names in more than one case
  - a text of a script that looks like an event and is none, with the nearest event
  - a picture that the game finds nowhere, a property that its widget lacks but for a slip
  - a file of assets/ whose name is not ASCII
  - a SkeletonFile, EffectFile or Font .ttf that files/ lacks, and a picture that a frame of a skeleton names
  - a cell of a column that names a picture, a sound or a layout that the game does not find, as the shop's icon
  - a Boolean written otherwise than True or False, as "true" or "1", which the game reads as False
  - a property written with name and value in lower case, which the game ignores
  - a named file whose name or folder begins with a dot, which the packer leaves out
  - a window's script that holds no statement, whose Init function is then nil at every start
  - a bitmap font that its reader misreads, as one behind a byte order mark, which draws its characters out of place
  - a source of another tool, such as a .psd, that nothing names, which ships all the same
It leaves out, after a line that says so, what systems and editors leave: Thumbs.db, desktop.ini, backups ending
in ~. A comment of a script may hold a character that GBK lacks, which it packs as "?".

It cannot check:
  - a name that a script builds as it runs, such as "GED_" .. what, or a picture that a script names
  - a dofile or loadfile of a name that begins with / or that a script makes, and package.loadlib
  - a secret of the keys that is enciphered, packed otherwise or deeper, or written in another form, as Base64
  - a seed or a package key word of fewer than 9 digits alone, and packageKeyNumber without its name

Beside OUT.zip it writes OUT.zip.names, a line per packed script and module: the name that a Lua error names
it by, a tab, and its path in DIR. Both are written aside and renamed into place once both are whole. A pack
that finds another writing into the folder of OUT.zip says so and waits for it. --new-keys writes none over a
file, into a folder that holds tables/ui.tsv or into one inside it.

Exit status:
  0     the archive or the key file was written
  1     a fault of the folder, the keys, the files or the place of OUT, after a line for each; then nothing has
        been written
  100+  the command line is wrong, as with 105 for a missing DIR, OUT or --keys and 109 for an unknown option
Stopped by SIGINT, SIGHUP or SIGTERM, it removes what it has written and ends as that signal ends it; once
what it writes is in place, it is done, and ends with 0.)";

constexpr int kHeaps = 8;

int Run(int argc, char** argv) {
    // A reader of the packer's lines that has gone, as `| head` leaves, loses the lines that follow, and stops nothing.
    std::signal(SIGPIPE, SIG_IGN);
    // A write past a limit on a file's size, as `ulimit -f` sets, fails with its reason rather than ending the process,
    // so that the pack says why and removes what it wrote.
    std::signal(SIGXFSZ, SIG_IGN);
    // Each thread that allocates would have a heap of its own, up to eight for each core, each keeping what it frees
    // for itself; as the pack's threads on every core take turns at the same work, a few heaps serve them as fast, and
    // its memory then grows with what the work holds at once rather than with the cores.
    mallopt(M_ARENA_MAX, kHeaps);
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
