#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <ranges>
#include <string_view>

#include "base/files.h"
#include "crypto/key_file.h"
#include "crypto/key_generator.h"
#include "pack/packer.h"

namespace tavimor::pack {
namespace {

void WriteNewKeys(const std::string& path) {
    if (FileExists(path)) throw PackError(path + ": exists; what was packed with it would become unreadable");
    if (!SaveKeyFile(GenerateKeys(), path)) throw PackError(path + ": cannot be written");
}

void UseKeys(const std::string& path) {
    std::string error;
    std::optional<KeySet> keys = LoadKeyFile(path, error);
    if (!keys) throw PackError(error);
    InstallKeys(std::move(*keys));
}

void Run(int argc, char** argv) {
    std::string folder, archive, keys, newKeys;
    CLI::App app("Packs a game folder into an app archive.", "tavimor-pack");
    app.footer(
        "Beside OUT.zip it writes OUT.zip.names, a line per packed script: the digest that a Lua error names the\n"
        "script by, a tab, and the script's path in DIR.\n\n"
        "Exit status: 0 when the archive or the key file is written; 1 for any fault, a wrong option included,\n"
        "after a line for each on standard error, and then nothing has been written.");
    auto* newKeysOption = app.add_option("--new-keys", newKeys, "Write a new key file and stop")->type_name("FILE");
    app.add_option("DIR", folder, "Holds tables/, scripts/, files/ and assets/")->excludes(newKeysOption);
    app.add_option("OUT", archive, "The zip archive to write");
    app.add_option("--keys", keys, "The key file that the game will run with")
        ->type_name("FILE")
        ->excludes(newKeysOption);
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        return fmt::print("{}", app.help());
    }

    if (!newKeys.empty()) return WriteNewKeys(newKeys);
    if (archive.empty() || keys.empty()) throw PackError("needs DIR OUT.zip --keys FILE, or --new-keys FILE");
    UseKeys(keys);
    PackGame(folder, archive);
}

}  // namespace
}  // namespace tavimor::pack

// CLI11's parse errors are runtime errors too, so a wrong option ends like any other fault.
int main(int argc, char** argv) {
    try {
        tavimor::pack::Run(argc, argv);
        return 0;
    } catch (const std::runtime_error& error) {
        for (const auto line : std::views::split(std::string_view(error.what()), '\n'))
            fmt::print(stderr, "tavimor-pack: {}\n", std::string_view(line.begin(), line.end()));
        return 1;
    }
}
