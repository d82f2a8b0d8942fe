#pragma once

#include <map>
#include <string>

#include "resources/res_folders.h"
#include "resources/table.h"

namespace tavimor {

// Scripts see these numbers.
enum ResMode { ResMode_Package = 0, ResMode_FileSystem = 1 };

inline constexpr char kVersionFileName[] = "version.txt";
// In the package, it says which picture sheet holds each frame.
inline constexpr char kTextureSetFile[] = "TexturePListConfig.xml";

// Where resources come from: the mode, the main and the patch package, their versions and configs.
// Lives as long as the process; main thread only.
class CCResPathManager : public ResFolders {
public:
    static CCResPathManager* sharedManager();

    // The two forms of selecting the mode. The engine reads by this mode once InstallResourceHooks has run.
    void SetResMode(std::string_view packageName, int keyNumber, std::string_view patchName);
    void SetResMode(std::string_view resourcePathXml);

    ResMode GetResMode() const { return mode_; }
    int GetPackageKey() const { return keyNumber_; }
    const std::string& GetPackageName() const { return packageName_; }
    // Empty without a patch name.
    const std::string& GetPatchFullPath() const { return patchPath_; }
    static const std::string& GetPatchResDir();

    // A bare file name with its folder in front when one is registered; a path as the read path resolves it.
    std::string GetResFullPathByFileName(const std::string& name) const;

    // Checks the patch or lists the folders, and loads the texture sets; once, until Clear.
    void Init();
    bool IsInited() const { return inited_; }
    // Folders, languages and the main package's version stay.
    void Clear();

    // 0 where there is no readable version.
    int GetPackageResVersion();
    int GetPatchResVersion() const;
    // Keeps a patch that is newer than the main package and deletes one that is not.
    void InitPatchConfig();

    void LoadResConfig();
    bool LoadPatchResConfig();
    TableRow GetResConfigByName(std::string_view name) const;
    const std::string& GetPackageNameByFileName(std::string_view name) const;

private:
    // A "ResConfig.tab" with its rows by name.
    struct ResConfig {
        LoadTable table;
        std::map<std::string_view, TableRow> rows;

        bool Load(std::string_view text);
    };

    std::string ReadFromPatch(std::string_view entry) const;
    static void CreatePatchFilePath();

    ResMode mode_ = ResMode_FileSystem;
    bool inited_ = false;
    int keyNumber_ = 0;
    int packageVersion_ = 0;
    std::string packageName_;
    std::string patchPath_;
    std::string resourcePathXml_;
    ResConfig config_;
    ResConfig patchConfig_;
};

}  // namespace tavimor
