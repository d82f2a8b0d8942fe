#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/xml/sax_parser.h"

namespace tavimor {

struct ResInfo {
    std::string fileName;
    std::string folder;
};

// The half of the resource path manager that knows asset folders and languages. Only file-system
// mode configures any. Pointers that it hands out last until the next change.
class ResFolders : protected engine::SaxDelegate {
public:
    // Lists an asset folder through the Java side, recording its files and sprite sheets.
    void AddResPath(std::string_view folder);
    // Registers a name's folder, for all languages when `language` is empty. The first one stays.
    void AddResPath(const std::string& name, const std::string& folder, const std::string& language);

    // The language's folder before the one for all; null when there is neither.
    const std::string* GetResPathByName(const std::string& name, const std::string& language) const;
    const std::string* GetResPath(const std::string& name) const { return GetResPathByName(name, language_); }
    bool IsResExist(const std::string& name) const { return GetResPathByName(name, "") != nullptr; }

    void AddResInfo(const ResInfo& info);
    const ResInfo* GetResInfoByIndex(int index) const;
    const ResInfo* GetResInfoByName(const std::string& fileName) const;
    // Folders are listed once, through the Java side, when the resource paths are read; asked again, the listing adds
    // no names to the given ones.
    void GetFileNameListFormPath(std::string_view /*folder*/, std::set<std::string>& /*names*/) const {}

    // An unknown language selects the default one.
    void SetLanguage(const std::string& language);
    const std::string& GetLanguage() const { return language_; }
    bool SaveMultilingualConfig(const std::string& path) const;
    bool LoadMultilingualConfig(const std::string& path);

private:
    void startElement(std::string_view name, const engine::XmlAttributes& attributes) override;

    std::vector<ResInfo> infos_;
    std::map<std::string, int> infoIndex_;
    std::map<std::string, std::map<std::string, std::string>> foldersByLanguage_;
    std::string basePath_;
    std::string language_;
    std::string defaultLanguage_;
    std::set<std::string> knownLanguages_;
};

}  // namespace tavimor
