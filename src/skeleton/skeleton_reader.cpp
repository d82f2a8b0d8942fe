/*
 * Fills a skeleton from XML while the parser runs through it. The parser calls startElement and
 * endElement; the handlers find or create parts by tag, remember the current one in part_, and add
 * a key to it for each FrameData that stands directly in a key block. The order in the document
 * matters: a part has to be declared before its key blocks, and the length read before the
 * transform keys, because these look up and copy what is there already.
 */
#include <cstdio>

#include "base/file_names.h"
#include "base/text.h"
#include "base/value_cast.h"
#include "engine/xml/sax_parser.h"
#include "skeleton/skeleton.h"
#include "skeleton/skeleton_file.h"

namespace tavimor::CSkeletonDataSerializerImpl {
namespace {

// A missing attribute reads as an empty text, and that as 0.
struct Attributes {
    // Refers to the parser's attributes, so it is for use within a single startElement call.
    const engine::XmlAttributes& xml;

    bool Has(std::string_view name) const { return !xml.text(name).empty(); }
    int Int(std::string_view name) const { return CValueCast::strToInt(xml.text(name)); }
    // Negative numbers become 0 before the conversion to unsigned, which would turn -5 into
    // 4294967291.
    uint32_t Frame(std::string_view name) const { return std::max(Int(name), 0); }
    float Float(std::string_view name) const { return static_cast<float>(CValueCast::strToDouble(xml.text(name))); }
    std::string Name() const { return CMethod::utf8_to_mbcs(xml.text("Name")); }

    // The components after a mismatch are 0.
    engine::Color3 Color(std::string_view name) const {
        long r = 0;
        long g = 0;
        long b = 0;
        // sscanf leaves the variables that it does not reach alone, hence the zeros above: "r=255;
        // g=128" reads as 255, 128, 0.
        std::sscanf(xml.text(name).c_str(), "r=%ld; g=%ld; b=%ld", &r, &g, &b);
        return {static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b)};
    }
};

void ReadPose(Attributes attributes, Pose& pose) {
    // Position, scale, skew and rotation are overwritten even when their attribute is missing, so
    // a key without ScaleX gets 0 and not Pose's default of 1. Colour, opacity and visibility keep
    // the key's former value instead.
    pose.position = {attributes.Float("PosX"), attributes.Float("PosY")};
    pose.scaleX = attributes.Float("ScaleX");
    pose.scaleY = attributes.Float("ScaleY");
    pose.skewX = attributes.Float("SkewX");
    pose.skewY = attributes.Float("SkewY");
    pose.rotation = attributes.Float("Rot");
    if (attributes.Has("Color")) pose.color = attributes.Color("Color");
    if (attributes.Has("Opacity")) pose.opacity = static_cast<uint8_t>(attributes.Int("Opacity"));
    if (attributes.Has("Visible")) pose.visible = attributes.Int("Visible") != 0;
}

// Acts on elements wherever they stand; only a key's meaning depends on what it stands in.
class Reader final : public engine::SaxDelegate {
public:
    Reader(CSkeletonKeyFrameData& skeleton, std::string_view skin) : skeleton_(skeleton), skin_(skin) {}

    void startElement(std::string_view name, const engine::XmlAttributes& xml) override {
        const Attributes attributes{xml};
        // FrameData is not a container, so when ReadKey runs, the last entry is the container that
        // the key stands in.
        if (IsContainer(name)) containers_.emplace_back(name);
        // Both NodeName and NodeTier find or create the part, so they may come in either order and
        // in separate files.
        if (name == "NodeName") CreatePart(attributes).SetName(attributes.Name());
        if (name == "NodeTier") CreatePart(attributes).SetParentTag(attributes.Int("ParentTag"));
        if (name == "SkeletonAction") ReadLength(attributes);
        if (name == "NodeData") BeginTransformKeys(attributes);
        if (name == "KeyFrameAnim") BeginImageKeys(attributes);
        if (name == "FrameData") ReadKey(attributes);
    }

    void endElement(std::string_view name) override {
        // Elements that were not pushed, such as FrameData, do not match the last entry and leave
        // the stack alone.
        if (!containers_.empty() && containers_.back() == name) containers_.pop_back();
    }

private:
    static bool IsContainer(std::string_view name) {
        return name == "SkeletonParts" || name == "SkeletonTree" || name == "SkeletonAction" ||
               name == "SkeletonSkin" || name == "NodeData" || name == "KeyFrameAnim";
    }

    CSpriteKeyFrameData& CreatePart(Attributes attributes) {
        return skeleton_.CreateSpriteKeyFrameData(attributes.Int("Tag"));
    }

    void ReadLength(Attributes attributes) {
        skeleton_.SetMaxFrame(attributes.Frame("TotalFrame"));
        skeleton_.SetFrameRate(attributes.Int("Rate"));
    }

    void BeginTransformKeys(Attributes attributes) {
        // Looks the part up without creating it. For an unknown tag part_ becomes null, and
        // ReadKey then skips the keys of the block.
        part_ = skeleton_.GetSpriteKeyFrameDataByTag(attributes.Int("Tag"));
        if (!part_) return;
        part_->SetAnchorPos({attributes.Float("AnchorX"), attributes.Float("AnchorY")});
        // The part gets its own copy of the length and rate as read so far; a later change to the
        // skeleton does not reach it.
        part_->SetMaxFrame(skeleton_.GetMaxFrame());
        part_->SetFrameRate(skeleton_.GetFrameRate());
    }

    void BeginImageKeys(Attributes attributes) {
        part_ = skeleton_.GetSpriteKeyFrameDataByTag(attributes.Int("Tag"));
        // Creates the skin even if no key follows, so that looking it up by name finds an empty
        // track rather than null.
        if (part_) part_->CreateKeyFrameAnimationArray(skin_);
    }

    void ReadKey(Attributes attributes) {
        // part_ keeps its value after its block has ended, so the branches below also check the
        // innermost container. A key directly in SkeletonAction, for example, is ignored.
        if (!part_ || containers_.empty()) return;
        const uint32_t frame = attributes.Frame("Frame");
        if (containers_.back() == "NodeData") {
            // A frame that has a key already gives that key back, so reading a second file updates
            // it instead of adding a duplicate.
            ReadPose(attributes, part_->GetKeyFrameData().CreateKeyFrame(frame).pose);
        } else if (containers_.back() == "KeyFrameAnim") {
            part_->CreateKeyFrameAnimationArray(skin_).CreateKeyFrame(frame).textureName = attributes.Name();
        }
    }

    CSkeletonKeyFrameData& skeleton_;
    // Only a view: the caller's skin name has to outlive the reader, which lives no longer than
    // one read call.
    std::string_view skin_;
    CSpriteKeyFrameData* part_ = nullptr;
    // Copies of the names, because an entry is still needed after the callback that brought its
    // name has returned.
    std::vector<std::string> containers_;
};

}  // namespace

std::string GetNameFromPath(std::string_view path, std::string_view extension) {
    const std::string file = SplitFileName(path);
    // Searches from the front: "hero.sdp" and "hero.sdp.bak" both give "hero", while "hero.xml"
    // gives an empty name, which the cache refuses to load.
    const size_t end = file.find(extension);
    return end == std::string::npos ? "" : file.substr(0, end);
}

bool ReadSkeletonParts(CSkeletonKeyFrameData& skeleton, const std::string& path, std::string_view skin) {
    // A new reader for each document, so that no current part or open container carries over from
    // the last one.
    Reader reader(skeleton, skin);
    return engine::parseXmlFile(path, reader);
}

std::optional<engine::XmlFault> ReadSkeletonDocument(CSkeletonKeyFrameData& skeleton, std::string_view document,
                                                     std::string_view skin) {
    Reader reader(skeleton, skin);
    return engine::parseXmlQuietly(document, reader);
}

}  // namespace tavimor::CSkeletonDataSerializerImpl
