/*
 * Serves the card screens from two tables: the card table, and the card book, whose entries point
 * to card rows through cardsID. Positions are counted in three ways that must not be mixed. The
 * Tab functions number the card table's rows without placeholders, GetMapCardsByForce numbers them
 * with placeholders, and GetMapCardInfoByMapIndex takes a line of the book. The attribute lists
 * serve both the reading and the reference, so an entry added to one is readable and documented at
 * once.
 */
#include <algorithm>

#include "core/tables/cards.h"
#include "script/getters.h"
#include "script/table_cells.h"

// The screens that page through every card of the game. A function whose table is not loaded has no results.
namespace tavimor {
namespace {

using lua::Results;
// Compares the whole name as text, so a row named "00" is not a placeholder.
bool IsPlaceholder(TableRow card) { return card.Text(kCards["name"]) == "0"; }

std::optional<int32_t> GetTabCardCount() {
    if (!IsLoaded(Table::Cards)) return std::nullopt;
    // With 10 rows, 2 of them placeholders, the count is 8. A loaded table without rows gives 0,
    // which a script can tell from the missing result of a table that is not loaded.
    return RowCount(Table::Cards) - static_cast<int32_t>(std::ranges::count_if(Rows(Table::Cards), IsPlaceholder));
}

// The names on the left are what scripts pass. They differ from those in kMapCardInfo for the same
// columns ("headicon" here, "headicon_coord" there), so the two lists cannot simply be merged.
const std::vector<Attribute> kTabCardInfo = {
    {"headicon", {CellAt(kCards["headicon_coord"])}, "the card's head icon, a text"},
    {"quality", {CellAt(kCards["quality"])}, "its star quality, a number"},
    {"proficon", {CellAt(kCards["prof_icon"])}, "its profession's icon, a text"},
    {"shortname", {CellAt(kCards["shortname"])}, "its short name, a text"},
};

Results GetTabCardInfoByMapIndex(int32_t position, std::string_view key) {
    // Filters a list of its own on each call and leaves the table alone. It drops rows by the same
    // test as GetTabCardCount, so the positions from 0 to that count less 1 are the ones that hold
    // a card.
    std::vector<TableRow> cards = Rows(Table::Cards);
    std::erase_if(cards, IsPlaceholder);
    return ReadAttribute(ValueAt(cards, position), kTabCardInfo, key);
}

// The lines of the card table, each followed by "|".
std::optional<std::string> GetMapCardsByForce(int32_t force, int32_t qualityIndex) {
    if (!IsLoaded(Table::Cards)) return std::nullopt;
    std::string lines;
    for (int line = 0; const TableRow card : Rows(Table::Cards)) {
        // The sum is made in 64 bits, so the largest qualityIndex cannot overflow. For
        // qualityIndex 2 a card needs quality 3; if rows 0 and 3 fit, the result is "0|3|".
        if (card.Int(kCards["force"]) == force && card.Int(kCards["quality"]) == int64_t{qualityIndex} + 1)
            lines += std::to_string(line) + '|';
        // Stands outside the test so that rows that do not match are counted too; otherwise the
        // numbers would no longer be lines of the table.
        ++line;
    }
    return lines;
}

// Goes from a book entry to its card's row. An empty entry gives an empty row, so a line outside
// the book passes through GetMapCardInfoByMapIndex without a test there.
TableRow CardOf(TableRow entry) {
    if (!entry) return {};
    const LoadTable* book = CGameTableManager::SharedManager()->GetTableData(Table::CardBook);
    return FindRow(Table::Cards, book->GetFieldDataAsInt(entry.Id(), "cardsID"));
}

std::optional<int32_t> GetMapCardCountByForce(int32_t force) {
    // Both tables are needed: with the book alone, no entry would find its card and the count
    // would be a misleading 0.
    if (!IsLoaded(Table::CardBook) || !IsLoaded(Table::Cards)) return std::nullopt;
    // CardOf is the projection, applied to each book row before the test, so the lambda sees the
    // card's row and not the entry. An entry whose card is not found is left out, and two entries
    // of one card count twice.
    return std::ranges::count_if(
        Rows(Table::CardBook), [=](TableRow card) { return card && card.Int(kCards["force"]) == force; }, CardOf);
}

const std::vector<Attribute> kMapCardInfo = {
    {"id", {CellAt(kCards["id"])}, "the card's template id"},
    {"headicon_coord", {CellAt(kCards["headicon_coord"])}, "its head icon, a text"},
    {"quality", {CellAt(kCards["quality"])}, "its star quality, a number"},
    {"prof_icon", {CellAt(kCards["prof_icon"])}, "its profession's icon, a text"},
    {"shortname", {CellAt(kCards["shortname"])}, "its short name, a text"},
    {"force", {CellAt(kCards["force"])}, "the force that it belongs to, a number"},
};

Results GetMapCardInfoByMapIndex(int32_t line, std::string_view key) {
    return ReadAttribute(CardOf(RowAt(Table::CardBook, line)), kMapCardInfo, key);
}

// Read from the book's own row, while the cells of kMapCardInfo are read from the card row that
// CardOf finds.
const std::vector<Attribute> kBookEntry = {
    {"template_id", {CellAt(kCardBook["cardsID"])}, "the template id of the entry's card"}};

}  // namespace

void RegisterCardBookFunctions(ScriptClass& global) {
    global.def<GetTabCardCount>("GetTabCardCount", "-> count")
        .describe(
            "How many rows of the card table are not placeholders (named \"0\"); the monsters' rows count "
            "too. The card book's own entries are GetMapCardCount's.");
    global.def<GetTabCardInfoByMapIndex>("GetTabCardInfoByMapIndex", "position, key -> value")
        .describe(
            "What the key reads of the card table's row at that position, from 0, counting only the rows "
            "that GetTabCardCount counts, in file order.")
        .takesKeys(KeysOf(kTabCardInfo));
    global.def<GetMapCardsByForce>("GetMapCardsByForce", "force, qualityIndex -> lines")
        .describe(
            "The lines, counted from 0 in the card table's file order and placeholders included, of every "
            "card of that force whose quality is qualityIndex + 1, each followed by \"|\" (\"7|12|\"); \"\" "
            "when none is. They are not book lines for GetMapCardInfoByMapIndex.");
    global.def("GetMapCardCount", "-> count", RowCountGetter(Table::CardBook))
        .describe("How many entries the card book has: the rows of book.tsv, 0 when the game has none.");
    global.def<GetMapCardCountByForce>("GetMapCardCountByForce", "force -> count")
        .describe("How many of the card book's entries are of a card of that force.");
    global.def<GetMapCardInfoByMapIndex>("GetMapCardInfoByMapIndex", "line, key -> value")
        .describe("What the key reads of the card of the card book's entry at that line of book.tsv, from 0.")
        .takesKeys(KeysOf(kMapCardInfo));
    global.def("GetTableData_CardBook", "bookId, key -> templateId", AttributeGetter(Table::CardBook, kBookEntry))
        .describe("The template id of the card book's entry of that id.")
        .takesKeys(KeysOf(kBookEntry));
}

}  // namespace tavimor
