#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "base/clock.h"
#include "core/game_tables.h"
#include "support/engine/lua_calls.h"
#include "support/files.h"

namespace tavimor::test {

// A table cell as it stands in the file; its C++ type gives the column's.
struct Cell {
    Cell(int number) : type("INT"), text(std::to_string(number)) {}
    Cell(double number) : type("FLOAT"), text(std::to_string(number)) {}
    Cell(const char* content) : type("STRING"), text(content) {}

    const char* type;
    std::string text;
};

// A record: its id and the cells that matter, by column. The others are 0 or "".
struct Record {
    int id;
    std::vector<std::pair<Column, Cell>> cells;
};

// The whole game in the test's own process, without Java or GL: real Lua (see Call and RunChunk), a fresh writable
// folder, empty tables and a clock that only frames move. A message box that the test does not take fails it.
class GameTest : public testing::Test {
public:
    static constexpr int64_t kStartTime = 1'700'000'000;  // 2023-11-14 22:13:20 UTC

    GameTest();
    ~GameTest() override;

    // SetTable(Table::Cards, {{7, {{kCards["name"], "Fox"}, {kCards["quality"], 3}}}});
    static void SetTable(Table table, const std::vector<Record>& records);
    static void SetTableText(Table table, std::string text);

    void RunFrames(int count = 1, float dt = 1.0F / 38);

    // Dispatches what is queued, then takes the events since the last call, each as "NAME" or "NAME(a, b)".
    std::vector<std::string> TakeEvents();
    // Each as "title: text".
    static std::vector<std::string> TakeBoxes();

    TempDir home;
    ManualClock clock{kStartTime};

private:
    std::vector<std::string> events_;
};

}  // namespace tavimor::test
