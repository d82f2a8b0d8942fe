/*
 * Recognises files that do not belong in a game folder by their names alone, and words a note for
 * each. Files left by a system or an editor are found by walking the folder itself, while sources
 * of other tools are picked from a given list of game files. For the latter, the text files in the
 * same list are then searched, and a source whose file name turns up in one of them gets no note.
 */
#include "pack/other_tools.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <map>

#include "base/files.h"
#include "base/text.h"
#include "pack/game_files.h"

namespace tavimor::pack {
namespace {

namespace fs = std::filesystem;

std::string LowerCase(std::string_view text) {
    std::string lower(text);
    CMethod::ConverToLowercase(lower);
    return lower;
}

struct Kind {
    std::string_view extension;
    std::string_view what;
};

constexpr std::string_view kLayeredPicture = "the layered source of a picture";
constexpr std::string_view kSpreadsheet = "a spreadsheet (the game reads tables as text, from tables/)";
constexpr std::string_view kDocument = "a document";
constexpr std::string_view kScene = "a 3D scene";
constexpr std::string_view kSoundProject = "a sound editor's project";
// Matched against the end of a lower-case path, so the order does not matter: ".xls" does not
// match "a.xlsx". An extension added here must be in lower case and begin with its dot.
constexpr std::array kKinds{
    Kind{".psd", kLayeredPicture}, Kind{".psb", kLayeredPicture}, Kind{".xcf", kLayeredPicture},
    Kind{".kra", kLayeredPicture}, Kind{".ai", kLayeredPicture},  Kind{".xls", kSpreadsheet},
    Kind{".xlsx", kSpreadsheet},   Kind{".ods", kSpreadsheet},    Kind{".doc", kDocument},
    Kind{".docx", kDocument},      Kind{".odt", kDocument},       Kind{".pdf", kDocument},
    Kind{".blend", kScene},        Kind{".fbx", kScene},          Kind{".max", kScene},
    Kind{".aup", kSoundProject},   Kind{".aup3", kSoundProject},
};

// The files in which a game names others: its tables, scripts, layouts and the lists that name pictures.
constexpr std::array kNamingExtensions{std::string_view(".tsv"),   std::string_view(".lua"), std::string_view(".xml"),
                                       std::string_view(".plist"), std::string_view(".fnt"), std::string_view(".sdp"),
                                       std::string_view(".txt")};

bool Names(std::string_view path) {
    const std::string lower = LowerCase(path);
    return std::ranges::any_of(kNamingExtensions, [&](std::string_view end) { return lower.ends_with(end); });
}

}  // namespace

// Expects a bare file name, as the first three names are compared whole; the view returned points
// to a literal and stays valid.
std::optional<std::string_view> LeftBySystem(std::string_view name) {
    const std::string lower = LowerCase(name);
    if (lower == "thumbs.db" || lower == "ehthumbs.db")
        return "is a cache of small pictures that Windows leaves beside pictures";
    if (lower == "desktop.ini") return "holds a folder's settings, which Windows leaves in it";
    if (name.ends_with('~')) return "is a backup that an editor leaves beside the file that it saves";
    return std::nullopt;
}

std::vector<std::string> NoteLeftBySystem(const fs::path& folder) {
    std::vector<std::string> notes;
    std::error_code error;
    for (auto entry = fs::recursive_directory_iterator(folder, error); !error && entry != fs::end(entry);
         entry.increment(error)) {
        const std::string name = entry->path().filename();
        const bool isFolder = IsFolder(*entry);
        // Hidden files are left out unsaid, as the game's own listing does, and so is all that a hidden folder holds.
        if (name.starts_with('.')) {
            // Must come before the loop's increment, which would otherwise step into the hidden
            // folder.
            if (isFolder) entry.disable_recursion_pending();
            continue;
        }
        // Only files get a note, so a folder named "old~" gets none, but the files in it are still
        // visited.
        if (isFolder) continue;
        if (const auto why = LeftBySystem(name))
            notes.push_back(fmt::format("{}: {}; it is left out of the archive, as the game never reads it",
                                        entry->path().string(), *why));
    }
    // The iterator visits entries in no fixed order, so sorting keeps the notes the same from run
    // to run.
    std::ranges::sort(notes);
    return notes;
}

std::optional<std::string_view> SourceOfOtherTool(std::string_view path) {
    const std::string lower = LowerCase(path);
    const auto kind = std::ranges::find_if(kKinds, [&](const Kind& k) { return lower.ends_with(k.extension); });
    return kind == kKinds.end() ? std::nullopt : std::optional(kind->what);
}

std::vector<std::string> NoteSourcesOfOtherTools(const std::vector<std::string>& gameFiles) {
    // The map puts the notes in path order and holds a path listed twice only once. Its values
    // view the constants above, so they outlive it.
    std::map<std::string, std::string_view> sources;  // by path
    for (const std::string& path : gameFiles) {
        if (const auto what = SourceOfOtherTool(path)) sources.emplace(path, *what);
    }
    // Without a source to look for, no text file needs to be read.
    if (sources.empty()) return {};
    for (const std::string& path : gameFiles) {
        if (!Names(path)) continue;
        // A file that yields no text counts as one that names nothing, so the sources stay in the
        // map.
        const std::string text = ReadTextFile(path).value_or("");
        // Looks for the file name without its folders and in its exact case: for
        // "files/art/Logo.psd" a text holding "Logo.psd" removes the source, and one holding only
        // "logo.psd" does not.
        std::erase_if(sources, [&](const auto& source) {
            return text.find(fs::path(source.first).filename().string()) != std::string::npos;
        });
    }
    std::vector<std::string> notes;
    for (const auto& [path, what] : sources)
        notes.push_back(
            fmt::format("{}: is {}, which nothing of the game names; it ships in the archive all the "
                        "same, so leave it out of the game folder",
                        path, what));
    return notes;
}

}  // namespace tavimor::pack
