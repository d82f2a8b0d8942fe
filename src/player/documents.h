#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>

// Small files of keys and values that keep the player's choices on the device between runs. Main thread only.
//
//     DocumentData& locks = CUserDocument::Shared()->OpenGroup("USER_DOC_CARD_LOCK", DocumentScope::Account);
//     locks.ClearGroupDocument();
//     locks.SetValueForKey(key, value);
//     locks.SaveDocument();
namespace tavimor {

// One file for everyone who plays on the device, or one for each account on each server.
enum class DocumentScope { Device, Account };

// One group. Changes reach its file only when it is saved.
class DocumentData {
public:
    using Values = std::map<std::string, std::string, std::less<>>;

    // A file that is missing or unreadable is an empty group.
    explicit DocumentData(std::string path);

    const Values& GetValueMap() const { return values_; }
    std::string GetStringForKey(std::string_view key, std::string_view fallback = {}) const;
    int32_t GetIntegerForKey(std::string_view key, int32_t fallback = 0) const;
    int64_t GetInt64ForKey(std::string_view key, int64_t fallback = 0) const;
    float GetFloatForKey(std::string_view key, float fallback = 0) const;
    double GetDoubleForKey(std::string_view key, double fallback = 0) const;
    bool GetBoolForKey(std::string_view key, bool fallback = false) const {
        return GetIntegerForKey(key, fallback) != 0;
    }

    // The file has no escapes, so a line feed in either text, or a tab in the key, becomes a space.
    void SetValueForKey(std::string key, std::string value);
    void RemoveValueForKey(const std::string& key) { values_.erase(key); }
    void ClearGroupDocument() { values_.clear(); }
    void SaveDocument() const;

    // A group that keeps a set of ids as its keys, with empty values. Writing replaces the group and saves it.
    std::set<int64_t> ReadIdKeys() const;
    void WriteIdKeys(const std::set<int64_t>& ids);

private:
    std::string path_;
    Values values_;
};

class CUserDocument {
public:
    static CUserDocument* Shared();

    // Says whose documents are opened from now on, and forgets those that are open.
    void Init(int64_t accountId, int32_t serverId);
    // Reads the group's file the first time. The reference is good until the next Init.
    DocumentData& OpenGroup(const std::string& group, DocumentScope scope);

private:
    std::map<std::string, DocumentData> groups_;
    int64_t accountId_ = 0;
    int32_t serverId_ = 0;
};

}  // namespace tavimor
