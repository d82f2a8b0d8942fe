/*
 * Decides whether game data comes from packages or from asset folders, and sets up what that mode
 * needs. SetResMode comes first, then Init, which does nothing more until Clear resets it. In
 * package mode Init compares the patch's version with the main package's and loads the patch's
 * resource list or deletes the patch. In file-system mode it parses the resource path XML, whose
 * elements arrive in ResFolders.
 */
#include "resources/res_path_manager.h"

#include "base/files.h"
#include "base/value_cast.h"
#include "engine/system/files.h"
#include "engine/system/message_box.h"
#include "resources/file_data.h"
#include "resources/file_reader.h"
#include "resources/table_columns.h"
#include "resources/texture_sets.h"

namespace tavimor {
namespace {

constexpr char kResConfigName[] = "ResConfig.tab";
// The resource list of a patch, whose rows are found by name.
constexpr TableColumns kResConfig{"by the file's name in column 1, of which the first row counts",
                                  {{1, "name", kString, "the name that the row is found by"}}};

}  // namespace

CCResPathManager* CCResPathManager::sharedManager() {
    static auto* const instance = new CCResPathManager;
    return instance;
}

void CCResPathManager::SetResMode(std::string_view packageName, int keyNumber, std::string_view patchName) {
    mode_ = ResMode_Package;
    packageName_ = packageName;
    keyNumber_ = keyNumber;
    patchPath_ = patchName.empty() ? "" : GetPatchResDir() + std::string(patchName);
}

void CCResPathManager::SetResMode(std::string_view resourcePathXml) {
    mode_ = ResMode_FileSystem;
    resourcePathXml_ = resourcePathXml;
}

const std::string& CCResPathManager::GetPatchResDir() { return engine::Files::shared().writableFolder(); }

void CCResPathManager::Init() {
    if (inited_) return;
    Clear();
    // Clear resets the flag, so it is set after that call.
    inited_ = true;
    CCTextrueSetManager& textureSets = *CCTextrueSetManager::sharedManager();
    if (mode_ == ResMode_Package) {
        InitPatchConfig();
        textureSets.ImportTexturePListXML(kTextureSetFile);
    } else {
        engine::parseXmlFile(resourcePathXml_, *this);
    }
    textureSets.LoadTextureFilterConfig("TextureFilterNearest.txt");
    // This comes last because the XML parsed above may name the default language that it selects.
    SetLanguage("");
}

void CCResPathManager::Clear() {
    inited_ = false;
    config_ = {};
    patchConfig_ = {};
    CCTextrueSetManager::sharedManager()->Clear();
    // Packages are opened afresh after this, so files that were replaced meanwhile are seen.
    CloseCachedPackages();
}

std::string CCResPathManager::GetResFullPathByFileName(const std::string& name) const {
    if (name.find_first_of("\\/") != std::string::npos) return ResolveResourcePath(name);
    const std::string* folder = GetResPath(name);
    return folder ? *folder + name : name;
}

int CCResPathManager::GetPackageResVersion() {
    // Zero also means not yet read, so a version that reads as 0 is read again at the next call.
    // Clear keeps the number.
    if (packageVersion_ == 0) packageVersion_ = CValueCast::strToInt(CCFileData(std::string(kVersionFileName)).text());
    return packageVersion_;
}

std::string CCResPathManager::ReadFromPatch(std::string_view entry) const {
    // Without the test, reading an absent patch would leave a failed open in the slot cache. The
    // text is copied because the file data that it views ends with this statement.
    return FileExists(patchPath_) ? std::string(CCPackageFileData(entry, patchPath_).text()) : "";
}

int CCResPathManager::GetPatchResVersion() const { return CValueCast::strToInt(ReadFromPatch(kVersionFileName)); }

void CCResPathManager::CreatePatchFilePath() {
    if (!CreateFolders(GetPatchResDir())) engine::showMessageBox(GetPatchResDir(), "Download Folder Create Failed");
}

void CCResPathManager::InitPatchConfig() {
    // The version read below can be the first read of the main package, which may copy that
    // package into this folder.
    CreatePatchFilePath();
    const int packageVersion = GetPackageResVersion();
    const int patchVersion = GetPatchResVersion();
    if (patchVersion == 0) return;
    // With package version 12, patch 13 is loaded, while patch 12 or 11 is deleted as outdated.
    // The patch was opened to read its version, so it is closed before its file is removed.
    if (patchVersion > packageVersion) {
        LoadPatchResConfig();
    } else {
        CloseCachedPackages();
        RemoveFile(patchPath_);
    }
}

bool CCResPathManager::ResConfig::Load(std::string_view text) {
    *this = {};
    const bool read = table.ReadText(text);
    for (int line = 0; line < table.GetRecordsNum(); ++line) {
        const TableRow row = table.GetFieldDataByLine(line);
        rows.try_emplace(row.Text(kResConfig["name"]), row);
    }
    return read;
}

// Init does not call this, so GetResConfigByName finds no row until a caller has loaded the list,
// and again after Clear.
void CCResPathManager::LoadResConfig() { config_.Load(CCFileData(std::string(kResConfigName)).text()); }

bool CCResPathManager::LoadPatchResConfig() { return patchConfig_.Load(ReadFromPatch(kResConfigName)); }

TableRow CCResPathManager::GetResConfigByName(std::string_view name) const {
    const auto found = config_.rows.find(name);
    return found == config_.rows.end() ? TableRow() : found->second;
}

// The patch is given as a full path, the main package as the bare name passed to SetResMode. The
// patch's list is filled by Init for a newer patch, so without one the answer is the main package.
const std::string& CCResPathManager::GetPackageNameByFileName(std::string_view name) const {
    return patchConfig_.rows.contains(name) ? patchPath_ : packageName_;
}

}  // namespace tavimor
