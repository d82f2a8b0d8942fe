#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "base/renewal.h"
#include "engine/xml/sax_parser.h"

namespace tavimor {

// Knows which sprite sheet holds each frame, and which textures are drawn unsmoothed. An empty
// language means all languages. Missing files are not reported. Main thread only.
class CCTextrueSetManager : private engine::SaxDelegate {
public:
    using SheetByFrame = std::map<std::string, std::string, std::less<>>;

    static CCTextrueSetManager* sharedManager();

    // Registers every frame of the sheet.
    void AnalysisTextrueSet(const std::string& sheet, const std::string& language = "");
    void AddTexturePList(const std::string& frame, const std::string& sheet, const std::string& language = "");

    // The sheet for all languages before the current language's; null when there is neither.
    const std::string* GetTextrueSet(std::string_view frame) const;
    const SheetByFrame& GetTextureSet() const { return globalSets_; }
    std::vector<std::string> GetTextrueList(std::string_view sheet) const;
    // Removes only the sheet's first frame.
    void RemoveTextrueSet(std::string_view sheet);
    void Clear();

    // The texture-set file replaces all sets; a sheet list, one name per line, adds to them.
    void ImportTexturePListXML(const std::string& fileName);
    void ImportTexturePListConfig(const std::string& fileName);
    bool ExportTexturePListXML(const std::string& path) const;
    // Writes no file when there are no sheets.
    bool ExportTexturePListConfig(const std::string& path) const;

    void LoadTextureFilterConfig(const std::string& fileName);
    bool IsTextureFilterNearest(std::string_view texture) const { return nearest_.contains(texture); }

private:
    CCTextrueSetManager();
    friend void test::Renew<>(CCTextrueSetManager&);

    void startElement(std::string_view name, const engine::XmlAttributes& attributes) override;
    void endElement(std::string_view name) override;

    SheetByFrame globalSets_;
    std::map<std::string, SheetByFrame> languageSets_;
    std::set<std::string, std::less<>> nearest_;
    std::string languageSection_;
};

}  // namespace tavimor
