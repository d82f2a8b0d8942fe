/*
 * Writes a skeleton as XML: the part tree, the movement and the images of one skin, each to a file
 * of its own or all three to one. The public functions hand Save a root name and a function that
 * fills the root, and the combined file uses the same block writers as the single ones. Parts are
 * listed in skeleton order in each block and are tied together across blocks by their Tag.
 */
#include <fmt/core.h>

#include "base/file_names.h"
#include "base/text.h"
#include "base/value_cast.h"
#include "engine/xml/xml_writer.h"
#include "skeleton/skeleton.h"
#include "skeleton/skeleton_file.h"

namespace tavimor::CSkeletonDataSerializerImpl {
namespace {

using CValueCast::valueToStr;
using engine::XmlElement;

constexpr const char* kVersion = "1.0";

// The element returned is the new child, so callers go on adding keys and attributes to the part
// and not to the block.
XmlElement AddPart(XmlElement block, const char* name, const CSpriteKeyFrameData& part) {
    return block.addChild(name).set("Tag", valueToStr(part.GetTag()));
}

XmlElement AddKey(XmlElement part, const CKeyFrameBase& key) {
    return part.addChild("FrameData").set("Frame", valueToStr(key.GetFrame()));
}

void WritePose(XmlElement key, const Pose& pose) {
    key.set("PosX", valueToStr(pose.position.x)).set("PosY", valueToStr(pose.position.y));
    key.set("ScaleX", valueToStr(pose.scaleX)).set("ScaleY", valueToStr(pose.scaleY));
    key.set("SkewX", valueToStr(pose.skewX)).set("SkewY", valueToStr(pose.skewY));
    key.set("Rot", valueToStr(pose.rotation));
    // The colour goes into one attribute, so 255, 128 and 0 become r=255; g=128; b=0.
    key.set("Color", fmt::format("r={}; g={}; b={}", pose.color.r, pose.color.g, pose.color.b));
    key.set("Opacity", valueToStr(pose.opacity)).set("Visible", pose.visible ? "1" : "0");
}

// The names come first and in part order, which is how the reader learns that order.
void WriteTree(XmlElement block, const CSkeletonKeyFrameData& skeleton) {
    block.set("version", kVersion);
    for (const CSpriteKeyFrameData* part : skeleton.GetParts()) {
        AddPart(block, "NodeName", *part).set("Name", CMethod::mbcs_to_utf8(part->GetName()));
    }
    for (const CSpriteKeyFrameData* part : skeleton.GetParts()) {
        // Parents are given by tag, so a part may name a parent that is listed after it.
        AddPart(block, "NodeTier", *part).set("ParentTag", valueToStr(part->GetParentTag()));
    }
}

void WriteAction(XmlElement block, const CSkeletonKeyFrameData& skeleton) {
    block.set("version", kVersion);
    block.set("TotalFrame", valueToStr(skeleton.GetMaxFrame())).set("Rate", valueToStr(skeleton.GetFrameRate()));
    for (CSpriteKeyFrameData* part : skeleton.GetParts()) {
        const XmlElement element = AddPart(block, "NodeData", *part);
        element.set("AnchorX", valueToStr(part->GetAnchorPos().x)).set("AnchorY", valueToStr(part->GetAnchorPos().y));
        for (const CKeyFrameData& key : part->GetKeyFrameData()) WritePose(AddKey(element, key), key.pose);
    }
}

void WriteSkin(XmlElement block, const CSkeletonKeyFrameData& skeleton, std::string_view skin) {
    block.set("version", kVersion);
    for (CSpriteKeyFrameData* part : skeleton.GetParts()) {
        const XmlElement element = AddPart(block, "KeyFrameAnim", *part);
        SkinKeys* keys = part->GetKeyFrameAnimationArray(skin);
        // A part without keys for this skin still leaves its element, with the tag alone.
        if (!keys) continue;
        // Converted first: the second byte of a GBK character can look like a backslash.
        for (const CKeyFrameAnimation& key : *keys) {
            // In UTF-8 the bytes of a multi-byte character are all 0x80 or above, so a backslash
            // byte there is a real backslash.
            AddKey(element, key).set("Name", SplitFileName(CMethod::mbcs_to_utf8(key.textureName)));
        }
    }
}

bool Save(const char* rootName, const std::string& path, auto fillRoot) {
    const engine::XmlDocument document(rootName);
    fillRoot(document.root());
    // With an empty path no save is tried, and the caller gets the same false as for a save that
    // failed.
    return !path.empty() && document.save(path);
}

}  // namespace

bool WriteSkeletonTree(const CSkeletonKeyFrameData& skeleton, const std::string& path) {
    return Save("SkeletonTree", path, [&](XmlElement root) { WriteTree(root, skeleton); });
}

bool WriteSkeletonAction(const CSkeletonKeyFrameData& skeleton, const std::string& path) {
    return Save("SkeletonAction", path, [&](XmlElement root) { WriteAction(root, skeleton); });
}

bool WriteSkeletonSkin(const CSkeletonKeyFrameData& skeleton, std::string_view skin, const std::string& path) {
    return Save("SkeletonSkin", path, [&](XmlElement root) { WriteSkin(root, skeleton, skin); });
}

bool WriteSkeletonParts(const CSkeletonKeyFrameData& skeleton, std::string_view skin, const std::string& path) {
    // The root and its three blocks each carry the version, as the block writers set it for
    // themselves.
    return Save("SkeletonParts", path, [&](XmlElement root) {
        root.set("version", kVersion);
        WriteTree(root.addChild("SkeletonTree"), skeleton);
        WriteAction(root.addChild("SkeletonAction"), skeleton);
        WriteSkin(root.addChild("SkeletonSkin"), skeleton, skin);
    });
}

}  // namespace tavimor::CSkeletonDataSerializerImpl
