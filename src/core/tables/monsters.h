#pragma once

namespace tavimor {

// Table::Monsters: the enemies of the battles. A monster drops anything only where Drops is 1, and then from the
// rows of Table::Drops that DropIds lists.
enum class MonsterColumn { Drops = 1, CardId = 2, DropIds = 25 };

}  // namespace tavimor
