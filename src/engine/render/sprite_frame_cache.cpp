/*
 * Turns property-list sheets into named frames that share one texture. For each sheet the list is
 * loaded, its texture is fetched through the texture cache, and every entry is read into a
 * placement, with the format told from the entry's own keys. The paths of fully added sheets are
 * remembered so that repeated requests cost nothing, until a cleanup drops a frame.
 */
#include "engine/render/sprite_frame_cache.h"

#include <array>
#include <charconv>

#include "base/files.h"
#include "base/log.h"
#include "engine/render/texture_cache.h"
#include "engine/xml/property_list.h"

namespace tavimor::engine {
namespace {

// The numbers of a text such as "{{2,4},{30,20}}"; missing ones are 0.
std::array<float, 4> numbersOf(const PropertyValue& value) {
    const std::string& text = value.asString();
    std::array<float, 4> numbers{};
    size_t position = 0;
    for (float& number : numbers) {
        // Steps over braces, commas and spaces to the next number, so "{5,-3}" gives 5, -3, 0, 0.
        // Text that is no number leaves the position where it was, and the rest stay 0.
        position = text.find_first_not_of("{}, ", position);
        if (position == std::string::npos) break;
        position = std::from_chars(&text[position], text.data() + text.size(), number).ptr - text.data();
    }
    return numbers;
}

// The oldest format has a key for every number.
SpriteFrame::Placement readNumberedPlacement(const PropertyValue& frame) {
    const auto number = [&](std::string_view key) { return frame[key].asFloat(); };
    return {.packed = {{number("x"), number("y")}, {number("width"), number("height")}},
            .offset = {number("offsetX"), number("offsetY")},
            .size = {number("originalWidth"), number("originalHeight")}};
}

// The later formats differ only in their keys.
SpriteFrame::Placement readBracedPlacement(const PropertyValue& frame) {
    const auto either = [&](std::string_view older, std::string_view newer) -> const PropertyValue& {
        // The older key wins when an entry has both.
        return frame[older] ? frame[older] : frame[newer];
    };
    const auto packed = numbersOf(either("frame", "textureRect"));
    const auto offset = numbersOf(either("offset", "spriteOffset"));
    const auto size = numbersOf(either("sourceSize", "spriteSourceSize"));
    return {.packed = {{packed[0], packed[1]}, {packed[2], packed[3]}},
            .rotated = either("rotated", "textureRotated").asBool(),
            .offset = {offset[0], offset[1]},
            .size = {size[0], size[1]}};
}

SpriteFrame::Placement readPlacement(const PropertyValue& frame) {
    auto placement = frame["width"] ? readNumberedPlacement(frame) : readBracedPlacement(frame);
    // Without a usable whole size the kept pixels count as the whole picture. The negated test
    // also catches NaN, which a plain comparison with <= 0 would let through.
    if (!(placement.size.width > 0 && placement.size.height > 0)) placement.size = placement.packed.size;
    return placement;
}

std::string texturePath(std::string_view sheet, const std::string& textureFileName) {
    // A texture named in the metadata is looked for beside the sheet. Otherwise the sheet's
    // extension is replaced: "ui/icons.plist" leads to "ui/icons.png".
    if (!textureFileName.empty()) return ParentFolder(sheet) + textureFileName;
    return std::string(sheet.substr(0, sheet.rfind('.'))) + ".png";
}

}  // namespace

SpriteFrameCache& SpriteFrameCache::shared() {
    // Never deleted, so the frames and their textures run no destructors while the process exits.
    static auto* cache = new SpriteFrameCache;
    return *cache;
}

SpriteFrame* SpriteFrameCache::add(std::string_view name, Texture& texture) {
    return frames_.add(name, makeRef<SpriteFrame>(texture));
}

void SpriteFrameCache::addSheet(std::string_view path) {
    if (completeSheets_.contains(path)) return;
    const PropertyValue sheet = PropertyValue::load(std::string(path));
    const std::string& textureFileName = sheet["metadata"]["textureFileName"].asString();
    Texture* texture =
        sheet["frames"].isDictionary() ? TextureCache::shared().addImage(texturePath(path, textureFileName)) : nullptr;
    // The path is not recorded on this way out, so a later call tries the sheet again.
    if (!texture) return LogWarning("Cannot load the sprite sheet {}", path);

    // Filters belong to the texture, so this applies to every frame that uses it, including frames
    // from elsewhere.
    if (isNearest_ && isNearest_(textureFileName)) texture->setFilters(Filter::Nearest, Filter::Nearest);
    for (const auto& [name, description] : sheet["frames"].entries()) {
        frames_.add(name, makeRef<SpriteFrame>(*texture, readPlacement(description)));
    }
    // Recorded after the loop, once all frames are in the cache.
    completeSheets_.emplace(path);
}

void SpriteFrameCache::removeUnused() {
    // The set does not tell which sheet a dropped frame came from, so all paths are forgotten, and
    // the next addSheet of any of them reads its list again.
    if (frames_.removeUnused() > 0) completeSheets_.clear();
}

}  // namespace tavimor::engine
