#include "base/script_names.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/files.h"

namespace tavimor {
namespace {

constexpr std::string_view kExtension = ".names";
constexpr size_t kDigestLength = 32;

bool IsDigest(std::string_view digest) {
    return digest.size() == kDigestLength && digest.find_first_not_of("0123456789ABCDEF") == std::string_view::npos;
}

std::optional<ScriptName> ParseLine(std::string_view line) {
    const size_t tab = line.find('\t');
    if (tab == std::string_view::npos) return std::nullopt;
    ScriptName name{std::string(line.substr(0, tab)), std::string(line.substr(tab + 1))};
    if (!IsDigest(name.digest) || !FitsScriptNames(name.path)) return std::nullopt;
    return name;
}

}  // namespace

std::string ScriptNamesPath(std::string_view archivePath) { return std::string(archivePath).append(kExtension); }

bool FitsScriptNames(std::string_view path) { return !path.empty() && path.find_first_of("\t\n\r") == path.npos; }

std::optional<std::string> FormatScriptNames(std::vector<ScriptName> names) {
    std::ranges::sort(names, {}, &ScriptName::path);
    std::string text;
    for (const ScriptName& name : names) {
        if (!IsDigest(name.digest) || !FitsScriptNames(name.path)) return std::nullopt;
        text += fmt::format("{}\t{}\n", name.digest, name.path);
    }
    return text;
}

std::optional<std::vector<ScriptName>> LoadScriptNames(const std::string& path, std::string& error) {
    const std::optional<std::string> text = ReadTextFile(path);
    if (!text) {
        error = path + ": cannot be read";
        return std::nullopt;
    }
    std::vector<ScriptName> names;
    std::string_view rest = *text;
    for (int number = 1; !rest.empty(); ++number) {
        const size_t end = rest.find('\n');
        std::optional<ScriptName> name = ParseLine(rest.substr(0, end));
        if (!name || end == std::string_view::npos) {
            error = fmt::format("{}:{}: not a digest, a tab and a script's path, ended by a line feed", path, number);
            return std::nullopt;
        }
        names.push_back(std::move(*name));
        rest.remove_prefix(end + 1);
    }
    return names;
}

}  // namespace tavimor
