#pragma once

#include "skeleton/skeleton.h"

namespace tavimor {

// Every skeleton that has been loaded, by name, so that a file is read once and shared by all who show it.
// Main thread only.
class CSkeletonDataCache {
public:
    static CSkeletonDataCache* sharedSkeletonDataCache();

    // The skeleton that is named like the file, whatever its folder; null unless the file name has ".sdp" in it.
    // A file that is missing or broken is cached as far as it could be read.
    CSkeletonKeyFrameData* LoadSkeletonParts(std::string_view path);

    CSkeletonKeyFrameData* GetSkeletonData(const std::string& name) const;
    // The cached skeleton, or else a new empty one.
    CSkeletonKeyFrameData& CreateSkeletonData(const std::string& name);
    void RemoveSketetonData(const std::string& name) { skeletons_.erase(name); }
    void RemoveAllSketetonData() { skeletons_.clear(); }

    // Lets go of the images of the skeletons that nothing shows. The skeletons stay.
    void ClearUnusedRes();

    // False for a name that is not cached, or when the file cannot be written.
    bool SaveSkeletonTree(const std::string& name, const std::string& path) const;
    bool SaveSkeletonAction(const std::string& name, const std::string& path) const;
    bool SaveSkeletonSkin(const std::string& name, const std::string& path) const;
    bool SaveSkeletonParts(const std::string& name, const std::string& path) const;

private:
    std::map<std::string, engine::Ref<CSkeletonKeyFrameData>> skeletons_;
};

}  // namespace tavimor
