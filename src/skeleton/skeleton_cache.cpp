/*
 * Loads skeleton files on demand and keeps the result under the file's bare name. Loading creates
 * the entry, lets the reader fill it and then derives the tree. Saving goes the other way: it
 * looks up a cached skeleton and hands it to the writer for the chosen block.
 */
#include "skeleton/skeleton_cache.h"

#include "engine/system/files.h"
#include "skeleton/skeleton_file.h"

namespace tavimor {

namespace file = CSkeletonDataSerializerImpl;

CSkeletonDataCache* CSkeletonDataCache::sharedSkeletonDataCache() {
    // Never deleted, so the cache is still there while other static objects are destroyed at exit.
    static auto* cache = new CSkeletonDataCache;
    return cache;
}

CSkeletonKeyFrameData* CSkeletonDataCache::LoadSkeletonParts(std::string_view path) {
    // The folder is dropped, so "a/hero.sdp" and "b/hero.sdp" share the entry "hero", and
    // whichever is loaded first is what both give.
    const std::string name = file::GetNameFromPath(path);
    if (name.empty()) return nullptr;
    if (CSkeletonKeyFrameData* cached = GetSkeletonData(name)) return cached;

    CSkeletonKeyFrameData& skeleton = CreateSkeletonData(name);
    // The result is not looked at. Since the entry exists already, later calls do not try the file
    // again until the entry is removed. The name also serves as the skin's name.
    file::ReadSkeletonParts(skeleton, engine::Files::shared().fullPath(std::string(path)), name);
    // Has to follow the reading, which sets parent tags but no child lists.
    skeleton.RefreshNodeTierInfo();
    return &skeleton;
}

CSkeletonKeyFrameData* CSkeletonDataCache::GetSkeletonData(const std::string& name) const {
    const auto found = skeletons_.find(name);
    return found == skeletons_.end() ? nullptr : found->second.get();
}

CSkeletonKeyFrameData& CSkeletonDataCache::CreateSkeletonData(const std::string& name) {
    // A new name gets a null reference here, which the next line fills.
    engine::Ref<CSkeletonKeyFrameData>& skeleton = skeletons_[name];
    if (!skeleton) skeleton = engine::makeRef<CSkeletonKeyFrameData>(name);
    return *skeleton;
}

void CSkeletonDataCache::ClearUnusedRes() {
    for (const auto& [name, skeleton] : skeletons_) {
        // A count of 1 means that the cache is the last holder. The image keys then need binding
        // again before the skeleton is shown.
        if (skeleton->referenceCount() == 1) skeleton->ReleaseKeyFrameRes();
    }
}

bool CSkeletonDataCache::SaveSkeletonTree(const std::string& name, const std::string& path) const {
    const CSkeletonKeyFrameData* skeleton = GetSkeletonData(name);
    // For an unknown name the writer is not called, so no file is touched.
    return skeleton && file::WriteSkeletonTree(*skeleton, path);
}

bool CSkeletonDataCache::SaveSkeletonAction(const std::string& name, const std::string& path) const {
    const CSkeletonKeyFrameData* skeleton = GetSkeletonData(name);
    return skeleton && file::WriteSkeletonAction(*skeleton, path);
}

bool CSkeletonDataCache::SaveSkeletonSkin(const std::string& name, const std::string& path) const {
    const CSkeletonKeyFrameData* skeleton = GetSkeletonData(name);
    return skeleton && file::WriteSkeletonSkin(*skeleton, name, path);
}

bool CSkeletonDataCache::SaveSkeletonParts(const std::string& name, const std::string& path) const {
    const CSkeletonKeyFrameData* skeleton = GetSkeletonData(name);
    return skeleton && file::WriteSkeletonParts(*skeleton, name, path);
}

}  // namespace tavimor
