// How the time to rebuild every card order grows with the number of cards.
#include <fmt/core.h>

#include <algorithm>
#include <random>

#include "figures.h"
#include "player/card_orders.h"
#include "player/constants.h"
#include "player/teams.h"

namespace {

using namespace tavimor;

// Must stay at or under 256, as RandomBag() draws template ids as uint8_t.
constexpr int kTemplateCount = 200;

// Every cell holds a small number that depends on its place, as a list in the columns that are named.
void Fill(Table table, int columns, std::initializer_list<int> lists = {}) {
    // A linear search is enough here, since filling the tables is not part of what is timed.
    const auto isList = [&](int column) { return std::count(lists.begin(), lists.end(), column) > 0; };
    std::string text = "##id";
    for (int column = 1; column < columns; ++column) text += fmt::format("\tc{}", column);
    text += "\nINT";
    for (int column = 1; column < columns; ++column) text += isList(column) ? "\tSTRING" : "\tINT";
    for (int id = 0; id < kTemplateCount; ++id) {
        text += fmt::format("\n{}", id);
        // For id 3 and column 26 the number is 1 + 29 % 9 = 3, written "3" in a plain column and
        // "3|20|30" in a list. It stays within 1 to 9, so no cell is zero.
        for (int column = 1; column < columns; ++column)
            text += fmt::format("\t{}{}", 1 + (id + column) % 9, isList(column) ? "|20|30" : "");
    }
    CGameTableManager::SharedManager()->Load(table, text + '\n');
}

// Card ids run from 0 to count - 1 and so are unique within a bag, while different bags share
// them. The generator is passed by reference and moves on, which gives each bag other values; its
// default seed makes them the same in every run of the program.
Cards RandomBag(int count, std::minstd_rand& random) {
    const auto below = [&](int limit) { return static_cast<uint8_t>(random() % limit); };
    Cards bag;
    for (int number = 0; number < count; ++number) {
        bag.AddCard(CardDataFromWire({.cardId = {number, 1},
                                      .templateId = below(kTemplateCount),
                                      .level = below(40),
                                      .freePoints = below(20),
                                      .forcePoints = below(50),
                                      .breachStage = below(4),
                                      .stateBits = below(4),
                                      .profLevel = below(10)}));
    }
    return bag;
}

// Empties the sort lists, then asks for the first entry of each order, so that every lookup starts
// from a cleared list. The hero orders are asked for the PvE team that main() sets up.
void RebuildOrders() {
    Cards& cards = Player<Cards>();
    cards.ClearAllSortList();
    for (size_t type = 0; type < cards.sortLists.cards.size(); ++type)
        GetCardIndexByOrder(static_cast<Card_Sort_Type>(type), 0);
    for (size_t type = 0; type < cards.sortLists.heroes.size(); ++type)
        GetHeroIndexByOrder(static_cast<Hero_Sort_Type>(type), 0, kPvETeam);
}

// Both sizes go through as many different cards: the processor would learn one small bag's comparisons by heart.
double SecondsPerCard(int bagSize) {
    constexpr int kCardsPerRun = 2000;
    std::minstd_rand random;
    std::vector<Cards> bags;
    // A size of 1000 makes 2 bags and a size of 100 makes 20. The size must divide kCardsPerRun,
    // because the result is divided by that number and not by the cards built.
    for (int count = 0; count < kCardsPerRun; count += bagSize) bags.push_back(RandomBag(bagSize, random));
    const double seconds = bench::SecondsPerCall([&] {
        for (Cards& bag : bags) {
            // The sort functions work on the player's own cards, so the bag takes their place for
            // the rebuild. The second swap puts both back, ready for the next run.
            std::swap(bag, Player<Cards>());
            RebuildOrders();
            std::swap(bag, Player<Cards>());
        }
    });
    return seconds / kCardsPerRun;
}

}  // namespace

int main() {
    Fill(Table::Cards, 73, {26, 33, 71});
    for (const Table table : {Table::CardEvolution, Table::ActiveSkills, Table::Professions, Table::Posts})
        Fill(table, 16);
    ServerConstants& constants = Player<ServerConstants>();
    constants.g_breach1_modulus = constants.g_breach2_modulus = constants.g_breach3_modulus = 1;
    // The numbers lie below 100, so both bag sizes hold cards with these ids.
    Player<Teams>().pveTeam = Player<Teams>().pvpTeam = {{5, 1}, {15, 1}, {25, 1}, {35, 1}, {45, 1}};
    // Sorting in n log n steps makes a card about 1.5 times as dear in the larger bag, which fits
    // the bound of 2; quadratic work would come to about 10.
    bench::Report("card_sort_growth", SecondsPerCard(1000) / SecondsPerCard(100), 2);
}
