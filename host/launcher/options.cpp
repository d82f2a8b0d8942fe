/*
 * Turns the command line into an Options value, or ends the process. While CLI11 parses, it runs
 * the small checks below; each returns an empty string to accept a value and otherwise the text of
 * the refusal. Rules that involve more than one option run after the parse, and what they throw
 * leaves through the same catch as the parser's own errors. UnopenedArchive serves the --app check
 * and can be called from outside as well.
 */
#include "launcher/options.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string_view>

#include "engine/system/zip_archive.h"

namespace tavimor::launcher {
namespace {

// Inclusive, for each side on its own: 8192x1 passes, 8193x1 does not.
constexpr int kMaxSide = 8192;
// A zip file begins with the local header of its first entry.
constexpr std::string_view kZipStart = "PK\x03\x04";

constexpr const char* kExitCodes = R"(Exit status:
  0     the game was left, or the scenario returned
  1     the scenario raised an error, or ended after a box that reports a fault of the game's scripts, as
        "Lua Error" and "Event Error" do, that Host.boxes() did not take; or the game could not be played
  100+  the command line is wrong, as with 105 for a refused value and 109 for an unknown option)";

// With HOME=/home/u and no XDG_DATA_HOME this gives /home/u/.local/share/tavimor; with neither
// set, the folder lies under the working directory.
std::string DefaultHome() {
    if (const char* data = std::getenv("XDG_DATA_HOME")) return std::string(data) + "/tavimor";
    const char* home = std::getenv("HOME");
    return std::string(home ? home : ".") + "/.local/share/tavimor";
}

// Opening the file is the test, so one that exists but may not be read is refused here, after
// CLI::ExistingFile has let it pass.
std::string CheckReadable(const std::string& path) { return std::ifstream(path) ? "" : "cannot read " + path; }

std::string CheckArchive(const std::string& path) { return engine::ZipArchive(path) ? "" : UnopenedArchive(path); }

// The game makes the folder where it is missing, but cannot make one where a file lies.
std::string CheckHome(const std::string& path) {
    // The status of an empty path is not_found, which the test below would accept.
    if (path.empty()) return "an empty name is no folder";
    std::error_code error;
    const std::filesystem::file_type type = std::filesystem::status(path, error).type();
    // Tested before the error code, because a missing path sets that code too and is still
    // acceptable.
    if (type == std::filesystem::file_type::not_found || type == std::filesystem::file_type::directory) return "";
    if (error) return path + " cannot be read: " + error.message();
    return path + (type == std::filesystem::file_type::regular ? " is a file, not a folder" : " is not a folder");
}

// A code of letters, as a phone's language is, such as "en".
std::string CheckLanguage(const std::string& code) {
    constexpr size_t kShortest = 2;
    constexpr size_t kLongest = 8;
    if (code.empty()) return "an empty code is no language";
    // The cast matters: std::isalpha is undefined for a negative char, as the bytes of non-ASCII
    // text can be. A code such as en-US fails here on its hyphen.
    const bool letters = std::ranges::all_of(code, [](char c) { return std::isalpha(static_cast<unsigned char>(c)); });
    if (letters && code.size() >= kShortest && code.size() <= kLongest) return "";
    return code + " is not a language code such as en";
}

void ParseSize(const std::string& text, engine::WindowOptions& window) {
    char rest = 0;
    // The last %c catches anything after the size: 640x960 converts two values and passes,
    // 640x960p converts three and is refused. The width of 5 keeps a long row of digits from
    // overflowing an int.
    const bool parsed = std::sscanf(text.c_str(), "%5dx%5d%c", &window.width, &window.height, &rest) == 2;
    const auto fits = [](int side) { return side > 0 && side <= kMaxSide; };
    if (!parsed || !fits(window.width) || !fits(window.height)) {
        throw CLI::ValidationError("--size", text + " is not a size such as 640x960");
    }
}

// What no single option shows: a game that would run unseen, or with nothing to play.
void CheckCombination(const Options& options) {
    // Comes first, so --headless alone is answered with the advice that names both options it
    // needs.
    if (options.window.headless && options.script.empty()) {
        throw CLI::ValidationError("--headless shows nothing, so it plays only a scenario: --headless --script FILE");
    }
    if (options.app.empty() && options.script.empty()) {
        throw CLI::ValidationError("no game to play; --app FILE.zip names the archive that tavimor-pack made");
    }
}

}  // namespace

Options ParseOptions(int argc, char** argv) {
    // The defaults have to be in place before the options are added, since capture_default_str
    // copies the current values into the help text.
    Options options{.home = DefaultHome()};
    CLI::App app(
        "Runs the game on a desktop. The mouse is the finger, its wheel scrolls lists, and the keyboard is the input "
        "method.",
        "tavimor");
    app.failure_message(
        [](const CLI::App*, const CLI::Error& error) { return std::string("tavimor: ") + error.what() + "\n"; });
    app.footer(kExitCodes);
    // Options copy these defaults when they are added, so this has to precede them. A repeated
    // option then takes its last value: --language en --language zh means zh.
    app.option_defaults()->take_last();
    // The checks run in the order they are added, so a missing file is reported as missing before
    // anything tries to read it. The emptied description keeps the help at plain FILE.
    const auto addFile = [&](const char* name, std::string& path, const char* help) {
        return app.add_option(name, path, help)
            ->check(CLI::ExistingFile.description(""))
            ->check(CheckReadable)
            ->type_name("FILE");
    };
    addFile("--app", options.app, "The app archive, as tavimor-pack makes it; a scenario may do without")
        ->check(CheckArchive);
    addFile("--keys", options.keys, "The key file that the archive was packed with");
    addFile("--config", options.config, "The deployment settings, in JSON; without them, no server is found");
    addFile("--script", options.script, "Run this Lua scenario once the game is up, then leave");
    app.add_option("--home", options.home, "The writable folder, made where it is missing")
        ->check(CheckHome)
        ->type_name("DIR")
        ->capture_default_str();
    // ParseSize runs as a callback inside app.parse, so its exception reaches the catch below like
    // any other refused value.
    app.add_option_function<std::string>(
           "--size", [&](const std::string& text) { ParseSize(text, options.window); }, "The window's size [640x960]")
        ->type_name("WxH");
    app.add_option("--language", options.language,
                   "The language that the device reports, such as en, which breaks a note's lines at spaces; zh, "
                   "the default, breaks them anywhere")
        ->check(CheckLanguage)
        ->type_name("CODE")
        ->capture_default_str();
    app.add_flag("--headless", options.window.headless, "Draw without a window, for a scenario");
    try {
        app.parse(argc, argv);
        // Stays inside the try, as it throws the parser's own error type. With --help, app.parse
        // has already thrown, so help needs no game to play.
        CheckCombination(options);
    } catch (const CLI::ParseError& error) {
        // For --help, app.exit prints the help and returns 0; for an error it prints the failure
        // message and returns that error's code.
        std::exit(app.exit(error));
    }
    return options;
}

std::string UnopenedArchive(const std::string& path) {
    std::string start(kZipStart.size(), '\0');
    std::ifstream file(path, std::ios::binary);
    // A file shorter than the four bytes fails the read and so counts as no zip file.
    const bool beginsAsZip = file.read(start.data(), std::ssize(start)) && start == kZipStart;
    return path + (beginsAsZip ? " is damaged or cut short; copy it or pack it again" : " is not a zip file");
}

}  // namespace tavimor::launcher
