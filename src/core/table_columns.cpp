#include "core/table_columns.h"

#include "core/tables/animals.h"
#include "core/tables/audio.h"
#include "core/tables/cards.h"
#include "core/tables/dictionary.h"
#include "core/tables/filter_words.h"
#include "core/tables/monsters.h"
#include "core/tables/player_levels.h"
#include "core/tables/windows.h"

namespace tavimor {
namespace {

constexpr TableDeclaration kDeclarations[] = {
    {Table::Windows, "ui", kWindows},
    {Table::Strings, "str", kStrings},
    {Table::Audio, "audio", kAudio},
    {Table::FilterWords, "filterWord", kFilterWords},
    {Table::PlayerLevels, "playerlevelup", kPlayerLevels},
    {Table::Monsters, "monster", kMonsters},
    {Table::Cards, "cards", kCards},
    {Table::CardEvolution, "cardevolution", kCardEvolution},
    {Table::CardLevels, "cardlevelup", kCardLevels},
    {Table::Suits, "suit", kSuits},
    {Table::LogicScripts, "logicScript", kLogicScripts},
    {Table::CardFightStands, "cardfightstand", kCardFightStands},
    {Table::Restrictions, "restriction", kRestrictions},
    {Table::Professions, "profparam", kProfessions},
    {Table::BaseAttributes, "baseattr", kBaseAttributes},
    {Table::CardBook, "book", kCardBook},
    {Table::MessageBoxes, "MassageBox", kMessageBoxes},
    {Table::CardExchanges, "cardsexchange", kCardExchanges},
    {Table::Animals, "annimal", kAnimals},
    {Table::CardCollection, "", kCardCollection},
};

}  // namespace

std::span<const TableDeclaration> DeclaredTables() { return kDeclarations; }

}  // namespace tavimor
