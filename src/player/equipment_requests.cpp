/*
 * Builds the equipment messages for the server. Callers name a piece by equipId, and the full id
 * that the message carries is looked up in the bag at the moment of sending. Nothing in the bag is
 * changed here.
 */
#include "base/log.h"
#include "base/numbers.h"
#include "player/equipment.h"
#include "player/requests.h"
#include "protocol/gems.h"

namespace tavimor {
namespace {

// The other fields must be filled in before this call, because it also sends.
void SendForPiece(auto& request, int32_t equipId) {
    const sEquipmentInfo* piece = Player<Equipment>().Find(equipId);
    if (!piece) return;
    request.equipId = piece->equip_id;
    SendRequest(request);
}

// Reads kPositions entries without a size check, so the caller has to pass at least that many. For
// -1 or a piece that is not in the bag, the place keeps what it held.
void Dress(EquipConfig& worn, std::span<const int32_t> equipIds) {
    for (size_t part = 0; part < EquipConfig::kPositions; ++part) {
        const sEquipmentInfo* piece = equipIds[part] == -1 ? nullptr : Player<Equipment>().Find(equipIds[part]);
        if (piece) worn.ids[part] = piece->equip_id;
    }
}

}  // namespace

void RequestEquipInfo(EquipLists lists) {
    PktCS_ReqEquipInfo request;
    // The enum's numbers go into the message: Both is 0, Pieces 1, Chips 2.
    request.part = static_cast<int8_t>(lists);
    SendRequest(request);
}

void RequestEquipchipCompose(int32_t templateId) {
    PktCS_ReqComposeEquipChip request;
    request.templateId = templateId;
    SendRequest(request);
}

void RequestMsgConfigEquip(std::span<const int32_t> numbers, int32_t teamKind) {
    constexpr size_t kGroupSize = 1 + EquipConfig::kPositions;
    PktCS_ReqConfigEquip request;
    request.teamKind = static_cast<int8_t>(teamKind);
    // The numbers 0, 11, -1, 12, -1 put piece 11 at part 0 and piece 12 at part 2 of slot 0. Fewer
    // than five left at the end are ignored. The step is in the loop head, so skipping an unknown
    // slot still moves on to the next group.
    for (; numbers.size() >= kGroupSize; numbers = numbers.subspan(kGroupSize)) {
        const int32_t slot = numbers.front();
        EquipConfig* worn = ElementAt(request.configs, slot);
        if (!worn) continue;
        // Set even if no piece is found, so a group of -1 still marks its slot.
        request.slotFlags[slot] = true;
        Dress(*worn, numbers.subspan(1));
    }
    SendRequest(request);
}

void RequestSaleEquipment(std::span<const int32_t> equipIds) {
    if (equipIds.size() > kMaxEquipment) return LogWarning("Cannot sell {} pieces at once", equipIds.size());
    PktCS_ReqSaleEquipment request;
    for (const int32_t equipId : equipIds) request.equipIds.push_back(Player<Equipment>().FullId(equipId));
    SendRequest(request);
}

void RequestStrengthEquipment(int32_t equipId, int8_t times) {
    PktCS_ReqStrengthEquipment request;
    request.option = times;
    SendForPiece(request, equipId);
}

void ReqestGetRefineValue(int32_t equipId, int8_t option1, int8_t option2) {
    PktCS_ReqGetRefineValue request;
    request.option1 = option1;
    request.option2 = option2;
    SendForPiece(request, equipId);
}

void ReqestRefineEquip(int32_t equipId, int8_t option) {
    PktCS_ReqRefineEquip request;
    request.option = option;
    SendForPiece(request, equipId);
}

void RequestOpenHole(int32_t equipId) {
    PktCS_ReqOpenHole request;
    SendForPiece(request, equipId);
}

void RequestEnchaseStone(int32_t equipId, std::span<const int32_t> stoneIds) {
    PktCS_ReqEnchaseStone request;
    request.stoneIds.assign(stoneIds.begin(), stoneIds.end());
    SendForPiece(request, equipId);
}

}  // namespace tavimor
