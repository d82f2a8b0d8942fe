/*
 * Collects asset folders, file records and languages, and answers look-ups from them. The XML
 * parser calls startElement for the elements of the resource path file, and the folders named
 * there are listed through Java into infos_, with infoIndex_ mapping a file name to its position.
 * Folders registered by name go into a separate map for each language, which GetResPathByName
 * searches. The language list can also be saved as a table and loaded again.
 */
#include "resources/res_folders.h"

#include <fmt/core.h>

#include "base/files.h"
#include "base/numbers.h"
#include "engine/java/java.h"
#include "resources/table_columns.h"
#include "resources/texture_sets.h"

namespace tavimor {
namespace {

// The language list: the first row names the default language, and every later one a language that the game knows.
constexpr TableColumns kLanguages{"in file order",
                                  {{1, "name", kString, "the language's name, as the folder list names it"}}};

// Strips the prefixes in this order, each as often as it repeats: "//./../res/" becomes "res/". A
// folder that is nothing but the prefix stays, so "/" is still "/".
std::string NormalisedFolder(std::string_view folder) {
    for (const std::string_view prefix : {"/", "./", "../"}) {
        while (folder.size() > prefix.size() && folder.starts_with(prefix)) folder.remove_prefix(prefix.size());
    }
    return std::string(folder);
}

}  // namespace

void ResFolders::startElement(std::string_view name, const engine::XmlAttributes& attributes) {
    // The first base path that is not empty counts, and it has to stand before the elements whose
    // folders it prefixes.
    if (name == "BasePath" && basePath_.empty()) basePath_ = attributes.text("Name");
    if (name == "RelativePath") AddResPath(basePath_ + attributes.text("Name"));
    if (name == "Multilingual") defaultLanguage_ = attributes.text("Default");
    if (name == "Language") {
        AddResPath(basePath_ + attributes.text("RelativePath"));
        knownLanguages_.insert(attributes.text("Name"));
    }
}

void ResFolders::AddResPath(std::string_view folder) {
    namespace java = engine::java;
    const std::string listed = NormalisedFolder(folder);
    for (const std::string& file :
         java::callStatic<std::vector<std::string>>(java::kActivityClass, "getFileInDir", listed)) {
        AddResInfo({file, listed});
        if (file.find(".plist") != std::string::npos)
            CCTextrueSetManager::sharedManager()->AnalysisTextrueSet(listed + file);
    }
}

void ResFolders::AddResPath(const std::string& name, const std::string& folder, const std::string& language) {
    foldersByLanguage_[language].try_emplace(name, folder);
}

const std::string* ResFolders::GetResPathByName(const std::string& name, const std::string& language) const {
    // The empty string is the key of the folders for all languages, so it comes second, as the
    // fallback.
    for (const std::string& tried : {language, std::string()}) {
        const auto folders = foldersByLanguage_.find(tried);
        if (folders != foldersByLanguage_.end() && folders->second.contains(name)) return &folders->second.at(name);
    }
    return nullptr;
}

void ResFolders::AddResInfo(const ResInfo& info) {
    // The count before the append is the new record's position, 0 for the first. A known name
    // keeps its position and its record is overwritten, so here the last one counts, unlike in
    // AddResPath.
    const auto [indexed, isNew] = infoIndex_.try_emplace(info.fileName, CountOf(infos_));
    if (isNew) return infos_.push_back(info);
    infos_[static_cast<size_t>(indexed->second)] = info;
}

const ResInfo* ResFolders::GetResInfoByIndex(int index) const { return ElementAt(infos_, index); }

const ResInfo* ResFolders::GetResInfoByName(const std::string& fileName) const {
    const auto found = infoIndex_.find(fileName);
    return found == infoIndex_.end() ? nullptr : GetResInfoByIndex(found->second);
}

void ResFolders::SetLanguage(const std::string& language) {
    // An empty name selects the default even if the set holds an empty entry.
    language_ = !language.empty() && knownLanguages_.contains(language) ? language : defaultLanguage_;
}

bool ResFolders::SaveMultilingualConfig(const std::string& path) const {
    // Row 0 is the default and the known languages follow in sorted order: default "en" with "de"
    // and "en" known gives 0 en, 1 de, 2 en. LoadMultilingualConfig relies on this order.
    std::string text = fmt::format("##id\tname\nINT\tSTRING\n0\t{}\n", defaultLanguage_);
    int number = 0;
    for (const std::string& language : knownLanguages_) text += fmt::format("{}\t{}\n", ++number, language);
    return ReplaceFile(path, text);
}

bool ResFolders::LoadMultilingualConfig(const std::string& path) {
    // After a failed read no language is known, so SetLanguage then selects the default, which is
    // kept.
    knownLanguages_.clear();
    LoadTable table;
    if (!table.ReadFile(path)) return false;
    if (const TableRow first = table.GetFieldDataByLine(0)) defaultLanguage_ = first.Text(kLanguages["name"]);
    for (int line = 1; line < table.GetRecordsNum(); ++line) {
        knownLanguages_.emplace(table.GetFieldDataByLine(line).Text(kLanguages["name"]));
    }
    return true;
}

}  // namespace tavimor
