/*
 * Fills file buffers from the engine's file system or from one entry of a given package.
 */
#include "resources/file_data.h"

#include "base/file_names.h"
#include "engine/system/files.h"
#include "resources/file_reader.h"
#include "resources/res_path_manager.h"

namespace tavimor {

CCFileData::CCFileData(const std::string& name) : content_(engine::Files::shared().read(name)) {}

CCFileData CCPackageFileData(std::string_view name, const std::string& packagePath) {
    const CCResPathManager& paths = *CCResPathManager::sharedManager();
    if (paths.GetResMode() != ResMode_Package) return {};
    // The path manager's one key number serves here, whichever package is named.
    return CCFileData(ReadPackageEntry(SplitFileName(name), packagePath, paths.GetPackageKey()));
}

}  // namespace tavimor
