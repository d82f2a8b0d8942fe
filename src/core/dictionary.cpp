/*
 * Indexes the string and message-box tables by key, and finishes texts for display. Init must run
 * before the lookups, which otherwise find nothing; it empties each map before filling it. The
 * maps hold views of the texts rather than copies, so the table data must outlive them.
 * FillPlaceholders works apart from the maps, on whatever text it is given.
 */
#include "core/dictionary.h"

#include <set>

#include "base/text_encoding.h"
#include "core/game_tables.h"
#include "core/tables/dictionary.h"

namespace tavimor {
CGameTableDataPool* CGameTableDataPool::SharedPool() {
    static auto* const instance = new CGameTableDataPool;
    return instance;
}

void CGameTableDataPool::Init() {
    InitStrDic();
    InitMassageBoxDic();
}

void CGameTableDataPool::InitStrDic() {
    strings_.clear();
    for (const TableRow& row : Rows(Table::Strings))
        strings_.emplace(row.Text(kStrings["key"]), row.Text(kStrings["text"]));
}

void CGameTableDataPool::InitMassageBoxDic() {
    messageBoxes_.clear();
    // The set drops repeated texts and sorts the rest, which fixes the index of each tip.
    std::set<std::string_view> tips;
    for (const TableRow& row : Rows(Table::MessageBoxes)) {
        messageBoxes_.emplace(row.Text(kMessageBoxes["key"]), row);
        tips.emplace(row.Text(kMessageBoxes["text"]));
    }
    tips_.assign(tips.begin(), tips.end());
}

std::optional<std::string_view> CGameTableDataPool::GetStrByDic(std::string_view key) const {
    const auto found = strings_.find(key);
    if (found == strings_.end()) return std::nullopt;
    return found->second;
}

// A GBK character's second byte may be a backslash, so the text is read a character at a time; a lead byte at the
// end stands alone.
std::string CGameTableDataPool::GetStrWithMarkByDic(std::string_view key) const {
    constexpr std::string_view kMark = "\\n";
    const std::string_view text = GetStrByDic(key).value_or("");
    std::string marked;
    marked.reserve(text.size());
    for (size_t at = 0; at < text.size(); ++at) {
        // Tested before the mark: in the bytes 0x81 0x5C n, the 0x5C belongs to the character, and
        // taking it for a backslash would break the character and add a line feed.
        if (IsGbkLeadByte(text[at]) && at + 1 < text.size()) {
            marked.append(text.substr(at++, 2));
        } else if (text.substr(at).starts_with(kMark)) {
            marked += '\n';
            ++at;
        } else {
            marked += text[at];
        }
    }
    return marked;
}

TableRow CGameTableDataPool::GetMassageBoxDataByDic(std::string_view key) const {
    const auto found = messageBoxes_.find(key);
    return found == messageBoxes_.end() ? TableRow() : found->second;
}

std::string_view CGameTableDataPool::GetTipsName(int index) const {
    return index >= 0 && index < GetTipsCount() ? tips_[index] : std::string_view();
}

std::string FillPlaceholders(std::string_view text, std::span<const std::string> arguments) {
    std::string filled;
    while (!text.empty()) {
        // An argument is not scanned again once inserted, so a %s inside it stays.
        if (text.starts_with("%s") && !arguments.empty()) {
            filled += arguments.front();
            arguments = arguments.subspan(1);
            text.remove_prefix(2);
        } else {
            filled += text.front();
            // %%s gives %s and uses no argument, since both percent signs go at once.
            text.remove_prefix(text.starts_with("%%") ? 2 : 1);
        }
    }
    return filled;
}

}  // namespace tavimor
