/*
 * Records which step of the start a script has just reported, unless that step was already seen
 * today. CollectData holds both the last times, which are compared, and the single collectKind, so
 * a later step overwrites an earlier one.
 */
#include "player/collect_data.h"

#include "base/clock.h"
#include "engine/lua/script_class.h"
#include "player/session.h"

namespace tavimor {
namespace {

// A lastSeen of 0 means never seen and records at once. Today is the day of the session's
// GetSyncTime, in local time.
void RecordUnlessSeenToday(CollectItem item, int32_t lastSeen) {
    if (lastSeen == 0 || LocalTime(lastSeen).tm_mday != LocalTime(Session().GetSyncTime()).tm_mday)
        Player<CollectData>().collectKind = CollectKind(item);
}

// No service takes the items, so those that leave no record here have no effect.
void AddCollectDataItem(std::string_view name) {
    const CollectData& data = Player<CollectData>();
    if (name == "COLLECT_DATA_TYPE_OPENGAME") RecordUnlessSeenToday(CollectItem::OpenGame, data.openGameTime);
    // The script's name and the item differ here: CLICKBEGIN is recorded as LoginSuccess and
    // compared with loginSuccessTime.
    if (name == "COLLECT_DATA_TYPE_CLICKBEGIN") RecordUnlessSeenToday(CollectItem::LoginSuccess, data.loginSuccessTime);
}

}  // namespace

void RegisterCollectDataFunctions(ScriptClass& global) {
    global.def<AddCollectDataItem>("AddCollectDataItem", "name")
        .describe(
            "Notes a step of the player's start for analytics: \"COLLECT_DATA_TYPE_OPENGAME\" or "
            "\"COLLECT_DATA_TYPE_CLICKBEGIN\", each at most once a day; no service receives it, and other "
            "names do nothing.");
}

}  // namespace tavimor
