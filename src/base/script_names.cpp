/*
 * Writes and reads the list of chunk names and paths. Both directions apply the same test to an
 * entry, so whatever the formatter accepts, the parser takes back. They differ on a bad entry: the
 * formatter gives up the whole list, the parser drops that line.
 */
#include "base/script_names.h"

#include <fmt/core.h>

#include <algorithm>

namespace tavimor {
namespace {

constexpr std::string_view kExtension = ".names";
constexpr std::string_view kModulesFolder = "files/";
constexpr size_t kDigestLength = 32;

bool IsDigest(std::string_view digest) {
    return digest.size() == kDigestLength && digest.find_first_not_of("0123456789ABCDEF") == std::string_view::npos;
}

// A module's chunk name needs no check of its own for tabs or line breaks: it is the tail of the
// path, which is checked.
bool Fits(const ScriptName& name) { return (IsDigest(name.chunk) || IsModule(name)) && FitsScriptNames(name.path); }

std::optional<ScriptName> ParseLine(std::string_view line) {
    // Splits at the first tab. A second one ends up in the path and makes the line unfit, as does
    // the carriage return of a CRLF ending.
    const size_t tab = line.find('\t');
    if (tab == std::string_view::npos) return std::nullopt;
    ScriptName name{std::string(line.substr(0, tab)), std::string(line.substr(tab + 1))};
    if (!Fits(name)) return std::nullopt;
    return name;
}

}  // namespace

ScriptName ModuleScriptName(std::string_view name) {
    return {std::string(name), std::string(kModulesFolder).append(name)};
}

bool IsModule(const ScriptName& name) {
    // The prefix test also keeps substr within the path. "a.lua" with "files/a.lua" is a module;
    // an empty chunk name with "files/" is not.
    return !name.chunk.empty() && name.path.starts_with(kModulesFolder) &&
           std::string_view(name.path).substr(kModulesFolder.size()) == name.chunk;
}

std::string ScriptNamesPath(std::string_view archivePath) { return std::string(archivePath).append(kExtension); }

bool FitsScriptNames(std::string_view path) { return !path.empty() && path.find_first_of("\t\n\r") == path.npos; }

std::optional<std::string> FormatScriptNames(std::vector<ScriptName> names) {
    std::ranges::sort(names, {}, &ScriptName::path);
    std::string text;
    for (const ScriptName& name : names) {
        if (!Fits(name)) return std::nullopt;
        text += fmt::format("{}\t{}\n", name.chunk, name.path);
    }
    return text;
}

std::vector<ScriptName> ParseScriptNames(std::string_view text) {
    std::vector<ScriptName> names;
    for (size_t end = text.find('\n'); end != std::string_view::npos; end = text.find('\n')) {
        if (std::optional<ScriptName> name = ParseLine(text.substr(0, end))) names.push_back(std::move(*name));
        text.remove_prefix(end + 1);
    }
    return names;
}

}  // namespace tavimor
