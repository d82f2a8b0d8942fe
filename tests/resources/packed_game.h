#pragma once

#include <gmock/gmock.h>

#include "base/files.h"
#include "engine/system/files.h"
#include "engine/system/message_box.h"
#include "pack/packer.h"
#include "package/slots.h"
#include "resources/file_data.h"
#include "resources/file_reader.h"
#include "resources/res_path_manager.h"
#include "resources/texture_sets.h"
#include "support/engine/canvas.h"
#include "support/files.h"
#include "support/renew.h"
#include "support/whole_keys.h"

namespace tavimor::test {

// The start logos of both shapes of screen, below `folder` in the directory.
inline void WriteLogos(const TempDir& directory, const std::string& folder = "") {
    directory.Write(folder + "assets/logo.jpg", PngOf({"B"}));
    directory.Write(folder + "assets/Default-568h@2x.png", PngOf({"G"}));
}

// The least that the packer takes for a game, below `folder` in the directory: a window with its layout and script,
// and the logos.
inline void WriteSmallestGame(const TempDir& directory, const std::string& folder = "") {
    WriteLogos(directory, folder);
    directory.Write(folder + "tables/ui.tsv",
                    "##id\tlayout\twideLayout\tscript\nINT\tSTRING\tSTRING\tSTRING\n"
                    "1\tWindow.xml\tWindow.xml\tWindow\n");
    directory.Write(folder + "files/Window.xml", "<UIWindow PlatformSize=\"w:640 h:960\"/>\n");
    directory.Write(folder + "scripts/Window.lua",
                    "function Window_Init() end\nfunction Window_OnShow() end\n"
                    "function Window_OnClose() end\nfunction Window_OnEvent() end\n");
}

// A game folder to fill, which holds the smallest game at first, and the read path pointed at the archive that is
// packed from it.
class PackedGame : public testing::Test {
protected:
    PackedGame() {
        // Made anew, it tells the sprite frame cache of this test which textures are drawn nearest.
        Renew(*CCTextrueSetManager::sharedManager());
        InstallKeys(test::WholeKeys());
        WriteSmallestGame(source);
    }
    // The read path and the package slots are the process's, and hold the packages of this test's archive open.
    ~PackedGame() override {
        paths.Clear();
        Renew(paths);
        for (int slot = 0; slot < kPackageSlotCount; ++slot) packageClose(slot);
        ForgetOpenedPackages();
    }

    void Launch() {
        pack::PackGame(source.Path(), archive);
        engine::Files::shared().setArchivePath(archive);
        engine::Files::shared().setWritableFolder(home.Path());
        InstallResourceHooks();
        paths.SetResMode(kMainPackageName, keyNumber(), kPatchPackageName);
    }

    // Returns the path of a new package in the writable folder.
    std::string WritePatch(std::string_view name, std::string_view version) {
        const std::string path = home.Path(name);
        int key = keyNumber();
        const std::string config = home.Write("config", "##id\tname\nINT\tSTRING\n1\tnew.png\n");
        EXPECT_TRUE(packageCreate(path, key) && packageAddFile(path, "ResConfig.tab", config, true, true, key) &&
                    packageAddFile(path, "version.txt", home.Write("version", version), true, true, key));
        return path;
    }

    static std::string Read(const std::string& name) { return std::string(CCFileData(name).text()); }
    static std::vector<engine::MessageBox> TakeBoxes() { return engine::MessageBoxes::shared().takeHistory(); }
    static int keyNumber() { return InstalledKeys()->packageKeyNumber; }

    TempDir source;
    TempDir home;
    TempDir output;  // outside the game folder, which the packer does not write into
    std::string archive = output.Path("app.zip");
    CCResPathManager& paths = *CCResPathManager::sharedManager();
};

}  // namespace tavimor::test
