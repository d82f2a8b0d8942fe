/*
 * Holds each setting as text in a map, which the constructor fills from a JSON file and flush
 * writes back whole. The numeric and boolean accessors all convert through getDouble and
 * setDouble, which in turn rest on getString and setString, so one stored text serves every type.
 * Setters touch only the map and raise changed_; until flush is called, nothing reaches the disk.
 */
#include "engine/system/stored_settings.h"

#include <charconv>
#include <utility>

#include "base/files.h"
#include "base/json.h"
#include "base/log.h"
#include "base/numbers.h"
#include "engine/system/files.h"

namespace tavimor::engine {

namespace {

StoredSettings*& sharedSettings() {
    static StoredSettings* settings = nullptr;
    return settings;
}

}  // namespace

StoredSettings& StoredSettings::shared() {
    if (StoredSettings* settings = sharedSettings()) return *settings;
    const std::string& folder = Files::shared().writableFolder();
    // An empty path marks settings without a file: flush returns early for it.
    return *(sharedSettings() = new StoredSettings(folder.empty() ? "" : folder + "settings.json"));
}

// The pointer is null again before the delete, so the next shared() builds a new object.
// References taken from an earlier shared() dangle after this.
void StoredSettings::forgetShared() { delete std::exchange(sharedSettings(), nullptr); }

StoredSettings::StoredSettings(std::string path) : path_(std::move(path)) {
    const auto text = ReadTextFile(path_);
    if (!text) return;
    const auto stored = ParseJsonObject(*text);
    if (!stored) {
        LogWarning("{} is damaged; the settings start from their defaults", path_);
        // The map stays empty and changed_ false, so the damaged file is left alone until a setter
        // changes something and flush replaces it.
        return;
    }
    for (const std::string& key : stored->getMemberNames()) {
        if (auto value = JsonText(*stored, key.c_str())) values_[key] = std::move(*value);
    }
}

bool StoredSettings::getBool(const std::string& key, bool fallback) const { return getDouble(key, fallback) != 0; }

int32_t StoredSettings::getInt(const std::string& key, int32_t fallback) const {
    return TruncateTo(getDouble(key, fallback));
}

double StoredSettings::getDouble(const std::string& key, double fallback) const {
    const std::string text = getString(key);
    double value = fallback;
    // from_chars leaves value untouched when it finds no number, so the fallback covers a missing
    // key as well as text such as "abc". It stops at the first character that does not fit: "12px"
    // reads as 12.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

std::string StoredSettings::getString(const std::string& key, const std::string& fallback) const {
    const auto found = values_.find(key);
    return found == values_.end() ? fallback : found->second;
}

void StoredSettings::setDouble(const std::string& key, double value) { setString(key, fmt::format("{}", value)); }

void StoredSettings::setString(const std::string& key, std::string value) {
    const auto [entry, added] = values_.try_emplace(key);
    // A new key counts as a change even when its value is empty, which the comparison alone would
    // miss, as try_emplace has just made an empty string.
    changed_ |= added || entry->second != value;
    entry->second = std::move(value);
}

void StoredSettings::flush() {
    if (!changed_ || path_.empty()) return;
    Json::Value stored(Json::objectValue);
    for (const auto& [key, value] : values_) stored[key] = value;
    // A failed write leaves changed_ set, so the next flush tries again.
    changed_ = !ReplaceFile(path_, CompactJson(stored), FileAccess::OwnerOnly);
    if (changed_) LogError("Cannot write {}", path_);
}

}  // namespace tavimor::engine
