/*
 * Loads groups of keys and values from small text files, answers look-ups from memory and writes a
 * group back whole when it is saved. CUserDocument hands out one shared DocumentData for each open
 * group, at a path made from the MD5 of the owner and the group's name. Init has to come before an
 * account's groups are opened, as its ids are part of that path, and it drops changes not yet
 * saved.
 */
#include "player/documents.h"

#include <algorithm>

#include "base/files.h"
#include "base/log.h"
#include "base/value_cast.h"
#include "crypto/digest.h"
#include "engine/system/files.h"

namespace tavimor {
namespace {

// Takes the text before the first separator, and the separator, off the front.
std::string_view TakeUpTo(char separator, std::string_view& text) {
    const std::string_view taken = text.substr(0, text.find(separator));
    // Without a separator the whole text is taken, and the minimum keeps the cut from running one
    // character past the end.
    text.remove_prefix(std::min(taken.size() + 1, text.size()));
    return taken;
}

template <class Number>
Number NumberForKey(const DocumentData::Values& values, std::string_view key, Number fallback,
                    Number (*convert)(std::string_view)) {
    const auto entry = values.find(key);
    // The fallback stands in for a missing key alone; a value that is present goes to the
    // converter whatever it holds.
    return entry == values.end() ? fallback : convert(entry->second);
}

}  // namespace

DocumentData::DocumentData(std::string path) : path_(std::move(path)) {
    const std::string content = ReadTextFile(path_).value_or("");
    for (std::string_view rest = content; !rest.empty();) {
        std::string_view line = TakeUpTo('\n', rest);
        // Only the first tab divides the line, so a value may contain tabs. If a key occurs twice,
        // emplace keeps the earlier line.
        const std::string_view key = TakeUpTo('\t', line);
        values_.emplace(key, line);
    }
}

std::string DocumentData::GetStringForKey(std::string_view key, std::string_view fallback) const {
    const auto entry = values_.find(key);
    return entry == values_.end() ? std::string(fallback) : entry->second;
}

int32_t DocumentData::GetIntegerForKey(std::string_view key, int32_t fallback) const {
    return NumberForKey(values_, key, fallback, CValueCast::strToInt);
}

int64_t DocumentData::GetInt64ForKey(std::string_view key, int64_t fallback) const {
    return NumberForKey(values_, key, fallback, CValueCast::strToInt64);
}

float DocumentData::GetFloatForKey(std::string_view key, float fallback) const {
    return NumberForKey(values_, key, fallback, CValueCast::strToFloat);
}

double DocumentData::GetDoubleForKey(std::string_view key, double fallback) const {
    return NumberForKey(values_, key, fallback, CValueCast::strToDouble);
}

void DocumentData::SetValueForKey(std::string key, std::string value) {
    std::replace(key.begin(), key.end(), '\t', ' ');
    std::replace(key.begin(), key.end(), '\n', ' ');
    std::replace(value.begin(), value.end(), '\n', ' ');
    values_[std::move(key)] = std::move(value);
}

void DocumentData::SaveDocument() const {
    std::string content;
    for (const auto& [key, value] : values_) content += key + '\t' + value + '\n';
    // A failed write is logged but not reported to the caller; the values stay in memory.
    if (!ReplaceFile(path_, content, FileAccess::OwnerOnly)) LogWarning("Cannot save the document {}", path_);
}

std::set<int64_t> DocumentData::ReadIdKeys() const {
    std::set<int64_t> ids;
    for (const auto& entry : values_) ids.insert(CValueCast::strToInt64(entry.first));
    return ids;
}

void DocumentData::WriteIdKeys(const std::set<int64_t>& ids) {
    ClearGroupDocument();
    for (const int64_t id : ids) SetValueForKey(std::to_string(id), "");
    SaveDocument();
}

CUserDocument* CUserDocument::Shared() {
    static auto* const documents = new CUserDocument;
    return documents;
}

void CUserDocument::Init(int64_t accountId, int32_t serverId) {
    // Open groups are found by name alone, so keeping them would serve the former account's values
    // to the next one.
    groups_.clear();
    accountId_ = accountId;
    serverId_ = serverId;
}

DocumentData& CUserDocument::OpenGroup(const std::string& group, DocumentScope scope) {
    // The spaces keep the ids apart: account 1 on server 23 and account 12 on server 3 would
    // otherwise share files.
    const std::string owner = scope == DocumentScope::Account ? fmt::format("{} {} ", accountId_, serverId_) : "";
    const std::string path = engine::Files::shared().writableFolder() + CMethod::GetBufferMD5(owner + group);
    // The file is read only if the group is not open yet. The first opening also settles the
    // scope, so a group's name must stay with one scope.
    return groups_.try_emplace(group, path).first->second;
}

}  // namespace tavimor
