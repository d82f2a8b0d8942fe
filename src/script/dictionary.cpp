/*
 * Lets scripts look up texts, message boxes and tips. All of it reads the one shared table pool
 * through a const reference, so nothing here changes the tables. Texts with arguments are fetched
 * with their marks first and filled in afterwards.
 */
#include "core/dictionary.h"

#include <fmt/format.h>

#include "core/tables/dictionary.h"
#include "engine/lua/script_class.h"
#include "script/table_cells.h"

namespace tavimor {
namespace {

const CGameTableDataPool& Pool() { return *CGameTableDataPool::SharedPool(); }

// An unknown key gives nil without marks, and "" with them.
lua::Value GetStrByDic(std::string_view key, std::optional<bool> withMarks) {
    // An argument that the script leaves out counts as false, so the plain text is the default.
    if (withMarks.value_or(false)) return Pool().GetStrWithMarkByDic(key);
    // The optional keeps a missing key apart from a key whose text is empty, which a bare string
    // could not do.
    const std::optional<std::string_view> text = Pool().GetStrByDic(key);
    return text ? lua::Value(*text) : lua::Value();
}

lua::Results GetMassageBoxDataByDic(std::string_view key) {
    // Column names are resolved while compiling, so a call from a script spends no time on looking
    // them up.
    static constexpr auto cell = [](std::string_view name) consteval { return CellAt(kMessageBoxes[name]); };
    // The order of this array is the order of the script's fourteen results. After text9 come
    // text11 and text13, and then text10 and text12; sorting the list would shift values under the
    // scripts that unpack them.
    static constexpr CellRef kCells[] = {cell("text"),   cell("number3"), cell("text4"),  cell("text5"),
                                         cell("text6"),  cell("text7"),   cell("text8"),  cell("text9"),
                                         cell("text11"), cell("text13"),  cell("text10"), cell("text12"),
                                         cell("text14"), cell("number15")};
    return ReadCells(Pool().GetMassageBoxDataByDic(key), kCells);
}

// Takes one to five texts; with none or with more, the result is empty.
std::string GetAnalyseStrByDic(std::string_view key, lua::Rest rest) {
    constexpr size_t kMaxArguments = 5;
    constexpr size_t kMaxLength = 255;
    std::vector<std::string> arguments;
    // One more than the format takes is enough to know that there are too many.
    while (arguments.size() <= kMaxArguments) {
        // The number of texts taken so far is also the index of the next one. For "a", nil, "b"
        // the loop stops at index 1 and keeps "a" alone; of seven texts it takes six and then
        // ends.
        const auto text = rest.find<std::string>(static_cast<int>(arguments.size()));
        if (!text) break;
        arguments.push_back(*text);
    }
    // Without arguments the result is empty even for a key that exists, so a text without marks
    // has to be read through GetStrByDic.
    if (arguments.empty() || arguments.size() > kMaxArguments) return {};
    // The cut comes after the filling, so long arguments count towards the limit: 300 bytes keep
    // their first 255. It counts bytes, not characters. An empty text passes through, as substr
    // accepts position 0 there.
    return FillPlaceholders(Pool().GetStrWithMarkByDic(key), arguments).substr(0, kMaxLength);
}

}  // namespace

void RegisterDictionaryFunctions(ScriptClass& global) {
    global.def<GetStrByDic>("GetStrByDic", "key, withMarks -> text")
        .describe("A text of the string table, where a game keeps its words, by key.")
        .takesKeys({{"", KeptText(fmt::format("the text under the key in the string table ({}); with withMarks true, "
                                              "each \\n in it becomes a line break. For a key that it lacks: nil, or "
                                              "\"\" with withMarks",
                                              ColumnsText(Table::Strings, kStrings)))}});
    // The table's file name and the key's column number in this text come from the table
    // declarations, so they follow a change there.
    global
        .def<GetMassageBoxDataByDic>("GetMassageBoxDataByDic",
                                     "key -> cell2, cell3, cell4, cell5, cell6, cell7, cell8, cell9, cell11, cell13, "
                                     "cell10, cell12, cell14, cell15")
        .describe(
            "The definition of a message box from the message-box table, by key, its cells in the odd order "
            "that the results name.")
        .takesKeys({{"", KeptText(fmt::format("the row of the message-box table (tables/{}.tsv) whose column {} holds "
                                              "the key: its cells, as the results name them; nothing for a key that "
                                              "it lacks",
                                              TableFileName(Table::MessageBoxes), kMessageBoxes["key"].index))}});
    global.def("GetMassageTipsNum", "-> count", [] { return Pool().GetTipsCount(); })
        .describe("How many different tip texts column 2 of the message-box table holds.");
    // Valid positions run from 0 to GetMassageTipsNum minus 1.
    global.def("GetMassageTipsByIndex", "position -> text", [](int32_t index) { return Pool().GetTipsName(index); })
        .describe("The tip text at that place, from 0, the tips sorted by their bytes; \"\" past the end or below 0.");
    global.def<GetAnalyseStrByDic>("GetAnalyseStrByDic", "key, arguments... -> text")
        .describe("A text of the string table with one to five arguments in place of its %s marks.")
        .takesKeys({{"",
                     "the text under the key in the string table, as GetStrByDic gives it with marks, with the "
                     "arguments up to the first that is neither a text nor a number in place of its %s marks in "
                     "turn, cut to 255 bytes; \"\" for a key that it lacks, and with no such argument or more "
                     "than five"}});
}

}  // namespace tavimor
