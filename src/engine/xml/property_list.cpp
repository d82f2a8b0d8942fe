/*
 * Reads a property list with libplist and copies it into a tree of PropertyValue, so nothing of
 * libplist's outlives parse. from converts one node, and arrays and dictionaries come back to it
 * for their children, one level deeper. Conversion to the wanted type waits until a value is read:
 * asDouble chooses between number, text and fallback, and asFloat and asInt narrow its result.
 */
#include "engine/xml/property_list.h"

#include <plist/plist.h>

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "base/log.h"
#include "base/numbers.h"
#include "engine/system/files.h"

namespace tavimor::engine {
namespace {

// Bounds the recursion of from. The root is at depth 0, so a value at depth 32 is kept and one at
// 33 reads as missing, while its siblings stay.
constexpr int kMaxDepth = 32;

double numberOf(plist_t node) {
    if (plist_get_node_type(node) == PLIST_BOOLEAN) return plist_bool_val_is_true(node);
    if (plist_get_node_type(node) == PLIST_UINT) {
        uint64_t bits = 0;
        plist_get_uint_val(node, &bits);
        // The bits come unsigned even for a negative integer: all 64 set means -1.
        return static_cast<double>(static_cast<int64_t>(bits));
    }
    double real = 0;
    plist_get_real_val(node, &real);
    return real;
}

std::string textOf(plist_t node) {
    uint64_t size = 0;
    const char* text =
        plist_get_node_type(node) == PLIST_DATA ? plist_get_data_ptr(node, &size) : plist_get_string_ptr(node, &size);
    // The pointer belongs to the node, hence the copy. Taking the size along keeps zero bytes
    // inside a data value.
    return text ? std::string(text, size) : std::string();
}

}  // namespace

PropertyValue PropertyValue::load(const std::string& name) {
    const auto content = Files::shared().read(name);
    if (!content) return {};
    PropertyValue value = parse(*content);
    if (!value) LogError("{} is not a property list", name);
    return value;
}

PropertyValue PropertyValue::parse(ByteView content) {
    if (content.size() > UINT32_MAX) return {};
    // libplist looks one byte past a truncated document, so it gets a terminated copy.
    const std::string text(AsText(content));
    plist_t root = nullptr;
    plist_from_memory(text.c_str(), static_cast<uint32_t>(text.size()), &root);
    // Frees the tree once from has copied it. After a failed parse root is still null, which from
    // turns into a missing value.
    const std::unique_ptr<void, decltype(&plist_free)> owner(root, plist_free);
    return from(root, 0);
}

PropertyValue PropertyValue::from(void* node, int depth) {
    PropertyValue value;
    if (!node || depth > kMaxDepth) return value;
    switch (plist_get_node_type(node)) {
        case PLIST_BOOLEAN:
        case PLIST_UINT:
        case PLIST_REAL:
            value.kind_ = Kind::Number;
            value.number_ = numberOf(node);
            break;
        case PLIST_STRING:
        case PLIST_DATA:
            value.kind_ = Kind::Text;
            value.text_ = textOf(node);
            break;
        case PLIST_ARRAY:
            value.kind_ = Kind::Array;
            for (uint32_t index = 0; index < plist_array_get_size(node); ++index) {
                value.entries_.push_back({"", from(plist_array_get_item(node, index), depth + 1)});
            }
            break;
        case PLIST_DICT:
            value.kind_ = Kind::Dictionary;
            value.addChildren(node, depth + 1);
            break;
        default: break;
    }
    return value;
}

void PropertyValue::addChildren(void* node, int depth) {
    plist_dict_iter iterator = nullptr;
    plist_dict_new_iter(node, &iterator);
    for (uint32_t left = plist_dict_get_size(node); left > 0; --left) {
        char* key = nullptr;
        plist_t child = nullptr;
        plist_dict_next_item(node, iterator, &key, &child);
        if (key) entries_.push_back({key, from(child, depth)});
        // The key is a copy made for the caller, unlike the child, which belongs to the tree.
        std::free(key);
    }
    std::free(iterator);
}

const PropertyValue& PropertyValue::operator[](std::string_view key) const {
    // Returning a shared missing value lets lookups be chained without checks in between.
    static const PropertyValue missing;
    const auto found = std::ranges::find(entries_, key, &Entry::key);
    return found == entries_.end() ? missing : found->value;
}

double PropertyValue::asDouble(double fallback) const {
    double value = kind_ == Kind::Number ? number_ : fallback;
    // from_chars leaves value alone when it finds no number, so "abc" and the empty text of a
    // Number change nothing, while "12px" gives 12. It also accepts "inf" and "nan", which the
    // next line replaces with the fallback.
    std::from_chars(text_.data(), text_.data() + text_.size(), value);
    return std::isfinite(value) ? value : fallback;
}

float PropertyValue::asFloat(float fallback) const {
    // Converting a double beyond float's range is undefined, so 1e300 becomes FLT_MAX first.
    return static_cast<float>(std::clamp<double>(asDouble(fallback), -FLT_MAX, FLT_MAX));
}

int32_t PropertyValue::asInt(int32_t fallback) const { return SaturateTo(asDouble(fallback)); }

}  // namespace tavimor::engine
