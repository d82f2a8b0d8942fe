/*
 * Builds a list entry from the server's record, cutting the name to kNameSize - 1 bytes and
 * finding the icon.
 */
#include "player/other_player.h"

#include "core/game_tables.h"
#include "core/tables/cards.h"

namespace tavimor {

sLBSFriendData::sLBSFriendData(friend_card_info sent) : friend_card_info(std::move(sent)) {
    name = name.substr(0, kNameSize - 1);
    if (const TableRow row = FindRow(Table::Cards, card.templateId)) headIcon = row.Text(kCards["headicon_coord"]);
}

}  // namespace tavimor
