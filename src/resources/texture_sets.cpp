/*
 * Maps the names of picture frames to the sheets that hold them, in one global map and one map per
 * language, and keeps a list of names for nearest filtering. The maps are filled from the sheets'
 * own descriptions or from an XML file, whose parser calls back into startElement and endElement.
 * Lookups try the global map first, then that of the current language. The exports write the maps
 * back out as XML or as a plain list of sheets.
 */
#include "resources/texture_sets.h"

#include "base/file_names.h"
#include "base/files.h"
#include "base/text.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/system/files.h"
#include "engine/xml/property_list.h"
#include "engine/xml/xml_writer.h"
#include "resources/file_reader.h"
#include "resources/res_path_manager.h"

namespace tavimor {
namespace {

Bytes ReadIfPresent(const std::string& name) {
    // A file that cannot be read counts as empty, so the loaders below need no error path.
    return engine::Files::shared().readQuietly(ResolveResourcePath(name)).value_or(Bytes());
}

std::vector<std::string> ReadLines(const std::string& name) {
    std::vector<std::string> lines;
    CMethod::splitString(AsText(ReadIfPresent(name)), lines, '\n', '\r');
    std::erase(lines, "");
    return lines;
}

void WriteSets(const engine::XmlElement& parent, const CCTextrueSetManager::SheetByFrame& sets) {
    for (const auto& [frame, sheet] : sets) {
        parent.addChild("PListSet").set("TextureName", frame).set("PlistName", SplitFileName(sheet));
    }
}

}  // namespace

CCTextrueSetManager::CCTextrueSetManager() {
    engine::SpriteFrameCache::shared().setNearestTest(
        [this](std::string_view name) { return IsTextureFilterNearest(name); });
}

CCTextrueSetManager* CCTextrueSetManager::sharedManager() {
    // Never deleted, because the callback given to the sprite frame cache holds a pointer to this
    // object.
    static auto* const instance = new CCTextrueSetManager;
    return instance;
}

void CCTextrueSetManager::AnalysisTextrueSet(const std::string& sheet, const std::string& language) {
    const auto description = engine::PropertyValue::parse(ReadIfPresent(sheet));
    // Without a "frames" dictionary the sheet adds nothing, and entries made earlier stay.
    if (!description["frames"].isDictionary()) return;
    for (const auto& frame : description["frames"].entries())
        AddTexturePList(frame.key, ResolveResourcePath(sheet), language);
}

// An empty language means the global map. A frame that is already in the chosen map moves to the
// new sheet, so the last one added wins.
void CCTextrueSetManager::AddTexturePList(const std::string& frame, const std::string& sheet,
                                          const std::string& language) {
    (language.empty() ? globalSets_ : languageSets_[language])[frame] = sheet;
}

const std::string* CCTextrueSetManager::GetTextrueSet(std::string_view frame) const {
    if (const auto found = globalSets_.find(frame); found != globalSets_.end()) return &found->second;
    // The language is asked for at each lookup, so a change of language takes effect without
    // loading the sets again.
    const auto sets = languageSets_.find(CCResPathManager::sharedManager()->GetLanguage());
    if (sets == languageSets_.end()) return nullptr;
    const auto found = sets->second.find(frame);
    return found == sets->second.end() ? nullptr : &found->second;
}

std::vector<std::string> CCTextrueSetManager::GetTextrueList(std::string_view sheet) const {
    std::vector<std::string> frames;
    for (const auto& [frame, holder] : globalSets_) {
        // The name must equal the stored text exactly: a resolved path for sheets added by
        // AnalysisTextrueSet, the PlistName as written for those from XML.
        if (holder == sheet) frames.push_back(frame);
    }
    return frames;
}

void CCTextrueSetManager::RemoveTextrueSet(std::string_view sheet) {
    const std::vector<std::string> frames = GetTextrueList(sheet);
    if (!frames.empty()) globalSets_.erase(frames.front());
}

void CCTextrueSetManager::Clear() {
    globalSets_.clear();
    languageSets_.clear();
    languageSection_.clear();
    nearest_.clear();
}

void CCTextrueSetManager::ImportTexturePListXML(const std::string& fileName) {
    // The old sets go before the file is read, so a missing file leaves none. The names for
    // nearest filtering stay.
    globalSets_.clear();
    languageSets_.clear();
    languageSection_.clear();
    const Bytes document = ReadIfPresent(fileName);
    if (!document.empty()) engine::parseXml(AsText(document), fileName, *this);
}

void CCTextrueSetManager::startElement(std::string_view name, const engine::XmlAttributes& attributes) {
    // The section is remembered for the PListSet elements that follow: inside a Language named
    // "en" they go to the "en" map, elsewhere to the global one.
    if (name == "Language") languageSection_ = attributes.text("Name");
    if (name == "Global") languageSection_.clear();
    if (name == "PListSet")
        AddTexturePList(attributes.text("TextureName"), attributes.text("PlistName"), languageSection_);
}

void CCTextrueSetManager::endElement(std::string_view name) {
    if (name == "Language") languageSection_.clear();
}

void CCTextrueSetManager::ImportTexturePListConfig(const std::string& fileName) {
    // Adds to the sets already held; unlike the XML import, it clears nothing first.
    for (const std::string& sheet : ReadLines(fileName)) AnalysisTextrueSet(sheet);
}

bool CCTextrueSetManager::ExportTexturePListXML(const std::string& path) const {
    const engine::XmlDocument document("TextureSet");
    for (const auto& [language, sets] : languageSets_)
        WriteSets(document.root().addChild("Language").set("Name", language), sets);
    WriteSets(document.root().addChild("Global"), globalSets_);
    return document.save(path);
}

bool CCTextrueSetManager::ExportTexturePListConfig(const std::string& path) const {
    // Many frames share one sheet, and the set lists each sheet once, in sorted order. Sheets
    // found only in language maps are not written.
    std::set<std::string> sheets;
    for (const auto& [frame, sheet] : globalSets_) sheets.insert(SplitFileName(sheet));
    std::string text;
    for (const std::string& sheet : sheets) text += sheet + '\n';
    // With no sheets this reports success and leaves the file at the path as it was.
    return text.empty() || ReplaceFile(path, text);
}

void CCTextrueSetManager::LoadTextureFilterConfig(const std::string& fileName) {
    const std::vector<std::string> names = ReadLines(fileName);
    // Replaces the earlier names, so a missing or empty file leaves none.
    nearest_ = {names.begin(), names.end()};
}

}  // namespace tavimor
