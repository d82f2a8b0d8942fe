/*
 * Starts the game on a manual clock with empty tables, and turns records into the tab-separated
 * text that the table manager loads. An observer writes each game event down as a string in
 * events_, where it stays until TakeEvents hands it over. Much of the state lives in shared
 * managers that outlast a test, so the constructor resets what it needs and the destructor
 * detaches the observer.
 */
#include "support/game/game_test.h"

#include <fmt/format.h>

#include "app/start_up.h"
#include "core/dictionary.h"
#include "core/event_system.h"
#include "core/word_filter.h"
#include "engine/scene/director.h"
#include "engine/system/files.h"
#include "engine/system/message_box.h"
#include "support/engine/stage.h"
#include "support/renew.h"

namespace tavimor::test {
namespace {

std::string Describe(const sCommand& event) {
    if (event.arguments.empty()) return std::string(event.name);
    return fmt::format("{}({})", event.name, fmt::join(event.arguments, ", "));
}

// Finds a type for each column up to the highest one in use. Column 0, the id, and columns that no
// record fills are INT: a single STRING cell in column 2 gives INT, INT, STRING.
std::vector<const char*> ColumnTypes(const std::vector<Record>& records) {
    std::vector<const char*> types{"INT"};
    for (const Record& record : records) {
        for (const auto& [column, cell] : record.cells) {
            types.resize(std::max(types.size(), column.index + 1), "INT");
            // INT never replaces another type, so a column with 2.5 in one record and 5 in another
            // is FLOAT in whatever order they come.
            if (cell.type != std::string_view("INT")) types[column.index] = cell.type;
        }
    }
    return types;
}

}  // namespace

GameTest::GameTest() {
    // The director notes the time of its first use, which is to be on this test's clock.
    RenewDirector();
    engine::Files::shared().setWritableFolder(home.Path());
    engine::Director::shared().setWinSize({640, 960});
    // The table manager is shared by the whole process, so this also clears the rows of an earlier
    // test.
    for (const TableFile& file : TableFiles()) SetTable(file.table, {});
    StartFrameLoop();
    InitSubsystems();
    CGameEventSystem::SharedManager()->SetObserver(
        [this](const sCommand& event) { events_.push_back(Describe(event)); });
}

GameTest::~GameTest() {
    // The observer holds a pointer to this test, which the shared event system would otherwise
    // keep after the test is gone.
    CGameEventSystem::SharedManager()->SetObserver({});
    EXPECT_THAT(TakeBoxes(), testing::IsEmpty());
}

void GameTest::SetTable(Table table, const std::vector<Record>& records) {
    const std::vector<const char*> types = ColumnTypes(records);
    // Without records the text is just the header, "##id" and "INT", which makes an empty table.
    std::string text = fmt::format("##id\n{}\n", fmt::join(types, "\t"));
    for (const Record& record : records) {
        // Cells that a record leaves out stay empty between their tabs, so that later cells keep
        // their columns.
        std::vector<std::string> fields(types.size());
        fields[0] = std::to_string(record.id);
        for (const auto& [column, cell] : record.cells) fields[column.index] = cell.text;
        text += fmt::format("{}\n", fmt::join(fields, "\t"));
    }
    SetTableText(table, std::move(text));
}

void GameTest::SetTableText(Table table, std::string text) {
    CGameTableManager::SharedManager()->Load(table, std::move(text));
    CGameTableDataPool::SharedPool()->Init();
    // The filter reads its words on first use, which an earlier test in the process may have made.
    if (table == Table::FilterWords) Renew(*CWordFilterManager::sharedWordFilterManager());
}

void GameTest::RunFrames(int count, float dt) {
    for (int frame = 0; frame < count; ++frame) {
        // The clock moves first, so that the frame already sees its new time. With a dt of 0 a
        // frame runs while time stands still.
        clock.Advance(dt);
        engine::Director::shared().step(dt);
    }
}

std::vector<std::string> GameTest::TakeEvents() {
    // Dispatching calls the observer, which fills events_, so it has to come before the exchange.
    CGameEventSystem::SharedManager()->update(0);
    return std::exchange(events_, {});
}

std::vector<std::string> GameTest::TakeBoxes() {
    std::vector<std::string> boxes;
    for (const auto& box : engine::MessageBoxes::shared().takeHistory()) boxes.push_back(box.title + ": " + box.text);
    return boxes;
}

}  // namespace tavimor::test
