#pragma once

#include <map>
#include <span>
#include <vector>

#include "player/player_data.h"
#include "protocol/equipment.h"

// A piece has two names: its position in the bag, which changes with every sort, and the equipment half of its id,
// which is what "equipId" means here.
namespace tavimor {

// A piece in the bag.
struct sEquipmentInfo : CardEquipInfo {
    bool IsWorn() const { return equip_bar_index >= 0; }
    // The gems in the sockets that have been opened; -1 is an empty socket.
    std::span<const int32_t> OpenHoles() const;

    int32_t equip_type = 0;       // the body part
    int8_t equip_bar_index = -1;  // the team slot that wore it when it arrived
};

struct sEquipmentSaleInfo {
    int32_t equipId = -1;
    int8_t starLevel = 0;
};

// The values that the server rolled last, and for which piece.
struct sRefineValueInfo {
    cardequip_id_t refineEquipId;
    std::array<int16_t, 2> offerValues{};
};

// The equipment bag, what the team wears, and the chips from which pieces are composed.
class Equipment : public PlayerComponent {
public:
    void Reset() override { equipSuitList.clear(); }

    void SetPieces(std::span<const CardEquipInfo> pieces);
    // Its place is settled by the next DoSort.
    void AddPiece(const CardEquipInfo& piece);
    void RemovePieces(std::span<const int32_t> equipIds);
    void SetStrengthLevel(int32_t equipId, uint16_t level);
    // Worn pieces first, then by falling star level, then by falling strength.
    void DoSort();

    const std::vector<sEquipmentInfo>& Pieces() const { return equipList_; }
    // By rising star level.
    const std::vector<sEquipmentSaleInfo>& SaleList() const { return saleList_; }

    // -1, null or the empty id for a piece that is not in the bag.
    int32_t PositionOf(int32_t equipId) const;
    int32_t GetEquipIndexById(cardequip_id_t id) const;
    const sEquipmentInfo* Find(int32_t equipId) const;
    cardequip_id_t FullId(int32_t equipId) const;

    // Nothing changes for a body part or slot that does not exist.
    void SetEquipConfig(int32_t bodyPart, int32_t teamSlot, cardequip_id_t id);
    // Replaces the suit of the same id, if there is one.
    void AddEquipInfo(const EquipInfo& suit);
    // Complete ones first.
    void SetChips(std::vector<EquipChip> chips);

    UserEquipConfig config;
    uint16_t equipCount = 0;  // As the server said last; local removals do not lower it.
    uint16_t equipBagSize = 0;
    std::vector<EquipInfo> equipSuitList;
    std::vector<EquipChip> equipChips;
    sRefineValueInfo refineValues;
    std::vector<int32_t> levelRises;  // One for each step of the last strengthening.

private:
    int8_t WearerOf(cardequip_id_t id) const;
    void RebuildIndexes();

    std::vector<sEquipmentInfo> equipList_;
    std::map<int32_t, int32_t> equipIndexById_;
    std::vector<sEquipmentSaleInfo> saleList_;
};

enum class EquipLists : int8_t { Both, Pieces, Chips };

void RequestEquipInfo(EquipLists lists);
void RequestEquipchipCompose(int32_t templateId);
// The numbers come in fives: a team slot, then the piece for each body part.
void RequestMsgConfigEquip(std::span<const int32_t> numbers, int32_t teamKind);
// A piece that is not in the bag keeps its place, as the empty id. Nothing is sent for more than a full bag.
void RequestSaleEquipment(std::span<const int32_t> equipIds);

// These send nothing for a piece that is not in the bag.
void RequestStrengthEquipment(int32_t equipId, int8_t times);
void ReqestGetRefineValue(int32_t equipId, int8_t option1, int8_t option2);
void ReqestRefineEquip(int32_t equipId, int8_t option);
void RequestOpenHole(int32_t equipId);
void RequestEnchaseStone(int32_t equipId, std::span<const int32_t> stoneIds);

}  // namespace tavimor
