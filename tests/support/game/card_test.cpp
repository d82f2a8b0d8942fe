/*
 * Fills the card, profession, post and evolution tables with a few computed rows, then lets a test
 * give the player cards and place them in a team. The rows are set after the base constructor has
 * emptied the tables. Cards arrive as a server answer and the team is set through Lua, so both
 * pass through the game's own code.
 */
#include "support/game/card_test.h"

#include <fmt/core.h>

#include "player/constants.h"

namespace tavimor::test {
namespace {

// The rows are written by column position, so that a column declared in the wrong place fails the tests that use
// them.
Record Template(int id, int quality, int profession, double hp, double attack) {
    // The C++ type of a value decides the column's type, so 20.0 makes a FLOAT column where 20
    // would make an INT. The fox, id 1 with hp 100, gets 71 in column 32 and 10.0 in column 36.
    return {id, {{12, quality}, {18, profession}, {14, 1.5},    {20, 2},
                 {32, 70 + id}, {33, "10|20|30"}, {26, "7|8"},  {71, id == CardTest::kOwl ? "" : "9|5|1"},
                 {34, hp},      {36, hp / 10},    {35, attack}, {37, attack / 10},
                 {38, 20.0},    {39, 2.0},        {40, 30.0},   {41, 3.0},
                 {50, 40.0},    {51, 1.0},        {48, 90},     {49, 4},
                 {52, 5},       {53, 2.5}}};
}

Record Profession(int id) { return {id, {{8, 4.0}, {9, 2.0}, {10, 1.0}, {11, 3.0}, {12, 0.5}, {13, 0.25}}}; }

}  // namespace

CardTest::CardTest() {
    SetTable(Table::Cards, {Template(kFox, 3, 5, 100, 50), Template(kWolf, 4, 5, 200, 60), Template(kOwl, 3, 6, 90, 80),
                            Template(kStatue, 1, 12, 99.5, 10)});
    SetTable(Table::Professions, {Profession(5), Profession(6)});
    SetTable(Table::Posts, {{0, {{10, 0.5}, {11, 0.25}, {12, 1.0}, {13, 0.5}, {14, 0.25}}}});
    SetTable(Table::CardEvolution, {{kFox, {{1, kWolf}, {4, 3}}}, {kWolf, {{1, -1}}}});
    ServerConstants& constants = Player<ServerConstants>();
    constants.g_breach1_modulus = 1;
    constants.g_breach2_modulus = 2;
    constants.g_breach3_modulus = 4;
}

void CardTest::Own(std::vector<CardInfo> cards) {
    auto answer = WithResult<PktSC_AckCardInfo>(0);
    answer.cards = std::move(cards);
    // Overwrites whatever ids the caller filled in, counting from 1 in list order.
    for (int number = 1; CardInfo & card : answer.cards) card.cardId = {number++, 9};
    server.Answer(answer);
    // Takes the event that the answer raises, so that the test's next look at the events starts
    // from an empty list.
    EXPECT_THAT(TakeGameEvents(), testing::ElementsAre("GED_CARD_EXCHANGE_UPDATE_CARD"));
}

void CardTest::SetTeam(int team, std::initializer_list<int> indexes) {
    // Slots count from 0, so {2, -1} puts card 2 in slot 0 and empties slot 1. Slots past the end
    // of the list keep what they had.
    for (int slot = 0; const int index : indexes)
        RunChunk(fmt::format("Global:SetTeamMember({}, {}, {})", team, slot++, index));
}

}  // namespace tavimor::test
