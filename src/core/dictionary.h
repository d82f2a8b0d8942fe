// The game's texts by key: the string dictionary, the message-box definitions and their tips.
// Built once from the game tables, into which the answers point. Main thread only.
#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "resources/table.h"

namespace tavimor {

class CGameTableDataPool {
public:
    static CGameTableDataPool* SharedPool();

    // Of several rows with one key the first counts.
    void Init();

    std::optional<std::string_view> GetStrByDic(std::string_view key) const;
    // With each backslash-n turned into a line feed, where the backslash is no second byte of a GBK character; empty
    // for an unknown key.
    std::string GetStrWithMarkByDic(std::string_view key) const;

    // A row with the columns of MessageBoxColumn.
    TableRow GetMassageBoxDataByDic(std::string_view key) const;

    // The tips are the distinct texts of the message boxes, in byte order.
    int GetTipsCount() const { return static_cast<int>(tips_.size()); }
    // Empty outside the list.
    std::string_view GetTipsName(int index) const;

private:
    void InitStrDic();
    void InitMassageBoxDic();

    std::map<std::string_view, std::string_view> strings_;
    std::map<std::string_view, TableRow> messageBoxes_;
    std::vector<std::string_view> tips_;
};

// Puts the arguments in place of a dictionary text's "%s" marks, in order, and "%" for "%%".
// Everything else stays as it is, and so does a mark for which no argument is left.
std::string FillPlaceholders(std::string_view text, std::span<const std::string> arguments);

}  // namespace tavimor
