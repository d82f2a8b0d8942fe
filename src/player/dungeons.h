#pragma once

#include <optional>
#include <vector>

#include "player/player_data.h"
#include "protocol/dungeon_records.h"

namespace tavimor {

// Scripts and the server share these numbers.
enum class eFbType : int32_t { None = -1, Story = 0, Elite = 1, Activity = 3, General = 4, Hidden = 5 };

// The node that the next battle is for.
struct DungeonSelection {
    eFbType FbNodeType = eFbType::None;
    // The scripts put a list position here (an id for activity dungeons), a battle answer the dungeon's id.
    int32_t FbIndex = -1;
    int32_t FbNodeIndex = -1;
    int32_t IsLastFbNode = 0;
};

// Progress through the story, general and hidden dungeons. Look-ups give null for what is not there, and their results
// last until the next answer.
class Dungeons : public PlayerComponent {
public:
    void Reset() override;
    void ClearFbInfo();

    // Of the selected kind. A general dungeon is named by its id, the others by their position.
    const FbNodeInfo* GetFbNodeInfo(int32_t dungeon, int32_t node) const;
    const FbNodeInfo* GetFbNodeInfoByID(eFbType type, int32_t dungeonId, int32_t nodeId) const;
    const FbNodeInfo* LastNodeOf(eFbType type, int32_t dungeonId) const;
    // The position in the selected dungeon, or -1.
    int32_t GetFbNodeIndexByID(int32_t nodeId) const;
    const ExtraDupIds* GetExtraDupByType(eFbType type) const;

    std::vector<FbInfo> fbList;
    std::vector<GeneralFbInfo> generalFbList;
    std::vector<HideFbInfo> hideFbList;
    ExtraDupIds extraDupNormal;
    ExtraDupIds extraDupElite;
    ExtraDupIds extraDupGeneral;  // no answer fills it
    DungeonSelection selection;
    int32_t ActivityFbType = 0;  // kept for the scripts

private:
    const std::vector<FbNodeInfo>* NodesAt(eFbType type, int32_t position) const;
    const std::vector<FbNodeInfo>* NodesOf(eFbType type, int32_t dungeonId) const;
};

// The selection as requests name it.
struct SelectedDungeon {
    uint8_t id;
    // An unknown kind goes out as an activity dungeon without nodes.
    eFbType kind = eFbType::Activity;
    std::optional<std::vector<uint16_t>> nodeIds;
};

std::optional<SelectedDungeon> FindSelectedDungeon();

void RequestFbInfoAsk();
// The scripts choose the values.
void ReqHiddenDungeon(int32_t first, int32_t second, int32_t third);
void RequestMopup(int32_t first, int32_t second, int32_t third, int32_t fourth);
// Reports the story scenes seen, as the account record has them.
void RequestStoryDrama();

}  // namespace tavimor
