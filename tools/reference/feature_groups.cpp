// The features that the Global functions are grouped by on the Lua page, each with the binding files of src/script/
// that it covers. A flow paragraph for a group lies in flows/NAME.md.
#include "feature_groups.h"

namespace tavimor {

// The groups are built once, before main runs, and the span points into an array that must be
// static, as one local to the lambda would be gone when it returns. The initializer of a global in
// another source file must not read this span, as it may still be empty then. The extern
// declaration in the header gives this const its external linkage, so the header has to stay
// included here.
const std::span<const FeatureGroup> kFeatureGroups = [] {
    static const FeatureGroup groups[] = {
        {"login",
         "Login, servers and the player's record",
         {"account", "login", "server_list", "platform_login", "social_network", "user_data", "client", "vip"}},
        {"cards",
         "Heroes and cards",
         {"cards", "card_attributes", "card_bank", "card_materials", "card_raising", "card_skills", "card_tables",
          "raffle"}},
        {"team", "The team", {"teams", "robots"}},
        {"equipment", "Equipment and gems", {"equipment", "gems", "refining", "treasures"}},
        {"items", "Items and the bag", {"items"}},
        {"shop", "The shop", {"shop", "stamina"}},
        {"mail", "Mail", {"mail", "mail_field"}},
        {"friends", "Friends", {"friends", "friend_cards", "invitations", "nearby"}},
        {"arena",
         "The arena and other battles with players",
         {"arena", "pvp", "plunder", "chips", "crusade", "peerage"}},
        {"dungeons",
         "Dungeons and battles",
         {"dungeons", "dungeon_helpers", "dungeon_tables", "activity_dungeons", "hidden_dungeons", "node_drops",
          "node_ranks", "stage", "offline_battles"}},
        {"quests", "Quests, rewards and the tutorial", {"quests", "rewards", "tutorial"}},
        {"card_book", "The card book", {"card_book"}},
        {"chat", "Chat and notices", {"feeds", "words", "text"}},
        {"settings",
         "Settings, sound and the device",
         {"system", "audio", "device", "game_config", "analytics", "collect_data"}},
        {"rest",
         "The rest: windows, tables and events",
         {"windows", "transitions", "events", "tables", "dictionary", "constants", "font_pool", "native_views"}},
    };
    // The span takes its length from the array, so a group can be added or removed above without a
    // count to keep in step.
    return std::span<const FeatureGroup>(groups);
}();

}  // namespace tavimor
