#include "player/equipment.h"

#include <algorithm>

#include "base/lists.h"
#include "core/number_list.h"
#include "core/tables/equipment.h"
#include "protocol/equipment.h"
#include "script/getters.h"
#include "script/table_cells.h"

namespace tavimor {
namespace {

using lua::Results;

// What the bag screen offers to buy; the bag itself can hold kMaxEquipment.
constexpr int kLargestBagForSale = 200;

Equipment& Bag() { return Player<Equipment>(); }

TableRow RowOf(const sEquipmentInfo& piece) { return FindRow(Table::Equipment, piece.template_id); }

consteval CellRef TemplateCell(std::string_view name) { return CellAt(kEquipment[name]); }

const std::vector<Attribute> kTemplateInfo = {
    {"equip_name", {TemplateCell("equip_name")}, "the equipment's name, a text"},
    {"icon", {TemplateCell("icon")}, "the icon, a text"},
    {"big_image", {TemplateCell("big_image")}, "the large picture, a text"},
    {"equip_desc", {TemplateCell("equip_desc")}, "the description, a text"},
    {"body_part", {TemplateCell("body_part")}, "the body part that it is worn on, a number"},
    {"sell_price", {TemplateCell("sell_price")}, "the selling price, a number"},
    {"star_level", {TemplateCell("star_level")}, "the star level, a number"},
    {"equip_base_money", {TemplateCell("equip_base_money")}, "the base money, a number"},
    {"equip_money_odds", {TemplateCell("equip_money_odds")}, "the money odds, a number"},
    {"attr_type",
     {TemplateCell("attributeIds"), TemplateCell("attributeBases"), TemplateCell("attributeGrowths"),
      TemplateCell("attributeExtra")},
     "four texts: the ids of the attributes, their base values and their growth per level, each a list separated by "
     "\"|\", then one more text of the equipment's row"},
};

Results Sockets(const sEquipmentInfo& piece) {
    std::array<int32_t, kMaxHoles> gems{-1, -1, -1, -1};
    std::ranges::copy(piece.OpenHoles(), gems.begin());
    return Results{RowOf(piece).Int(kEquipment["socketValue1"]), RowOf(piece).Int(kEquipment["socketValue2"]),
                   piece.holeCount}
        .addEach(gems);
}

constexpr Keyed<sEquipmentInfo> kPieceInfo[] = {
    {"template_id", [](auto& piece) -> Results { return {static_cast<uint32_t>(piece.template_id)}; },
     "the piece's template id, as GetEquipInfoById takes it"},
    {"equip_id", [](auto& piece) -> Results { return {static_cast<uint32_t>(piece.equip_id.equipId)}; },
     "the piece's equipment id, as GetEquipInfoByUniqueId takes it"},
    {"equip_svr_id", [](auto& piece) -> Results { return {piece.equip_id.svrId}; }, "the piece's server id"},
    {"equip_type", [](auto& piece) -> Results { return {static_cast<uint32_t>(piece.equip_type)}; },
     "the body part that the piece is worn on, as the bag holds it"},
    {"strength_level", [](auto& piece) -> Results { return {piece.strength_level}; },
     "the piece's strengthening level"},
    {"equip_stone", Sockets,
     "seven numbers: the two socket values of its template, how many sockets are open, then the gem id in each "
     "of the four sockets, -1 for one that is not open"},
    {"equip_slot", [](auto& piece) -> Results { return {RowOf(piece).Text(kEquipment["equip_slot"])}; },
     "the piece's slot, a text"},
    {"refine_value", [](auto& piece) -> Results { return Results().addEach(piece.refine_value); },
     "two numbers: the piece's two refine values"},
    {"equip_bar_index", [](auto& piece) -> Results { return {piece.equip_bar_index}; },
     "the team slot (0 to 4) of the card that wears the piece, -1 when none does"},
};

// The piece's own keys, then those of its template.
std::vector<lua::Key> PieceKeys() {
    std::vector<lua::Key> keys = KeysOf(kPieceInfo);
    const std::vector<lua::Key> templateKeys = KeysOf(kTemplateInfo);
    keys.insert(keys.end(), templateKeys.begin(), templateKeys.end());
    return keys;
}

Results PieceInfo(const sEquipmentInfo* piece, std::string_view key) {
    if (!piece || !RowOf(*piece)) return {};
    return ReadByKey(kPieceInfo, key, piece).append(ReadAttribute(RowOf(*piece), kTemplateInfo, key));
}

Results GetEquipInfo(int32_t position, std::string_view key) {
    return PieceInfo(ElementAt(Bag().Pieces(), position), key);
}

Results GetEquipInfoByUniqueId(int32_t equipId, std::string_view key) { return PieceInfo(Bag().Find(equipId), key); }

auto GetEquipCountByType(int32_t bodyPart) {
    return std::ranges::count(Bag().Pieces(), bodyPart, &sEquipmentInfo::equip_type);
}

constexpr Keyed<int32_t, std::optional<int32_t>> kLevelupOdds[] = {
    {"equip_success_odds",
     [](const int32_t& level) -> std::optional<int32_t> {
         constexpr int32_t kHopelessLevel = 46;
         return WrappingMul(WrappingSub(kHopelessLevel, level), 2);
     },
     "the odds that strengthening succeeds at the level, a number: (46 - level) x 2"},
};

std::optional<int32_t> GetEquipLevelupOdd(int32_t level, std::string_view key) {
    return ReadByKey(kLevelupOdds, key, &level);
}

Results GetEquipSaleOrderInfo(int32_t position) {
    const sEquipmentSaleInfo* entry = ElementAt(Bag().SaleList(), position);
    if (!entry) return {};
    return {entry->equipId, Bag().PositionOf(entry->equipId)};
}

std::optional<int32_t> GetEquipConfigInfo(int32_t teamSlot, std::string_view bodyPart) {
    constexpr std::array<std::string_view, EquipConfig::kPositions> kBodyParts{"weapon", "book", "clothes", "horse"};
    const EquipConfig* worn = ElementAt(Bag().config, teamSlot);
    if (!worn) return std::nullopt;
    return ValueAt(worn->ids, std::ranges::find(kBodyParts, bodyPart) - kBodyParts.begin()).equipId;
}

// Here the body parts count from 1.
void SetEquipConfig(int32_t teamSlot, int32_t bodyPart, int32_t equipId) {
    Bag().SetEquipConfig(WrappingSub(bodyPart, 1), teamSlot, Bag().FullId(equipId));
}

Results GetEquipSuitByIndex(int32_t index) {
    const EquipInfo* suit = ElementAt(Bag().equipSuitList, index);
    if (!suit) return {};
    Results results{suit->suitId, static_cast<uint32_t>(suit->suitBase)};
    for (const int32_t value : suit->suitValues) results.add(static_cast<uint32_t>(value));
    return results;
}

// The suit's base, the number of its stages, and the value at each.
Results GetEquipChipsStation(int32_t suitId) {
    const auto& suits = Bag().equipSuitList;
    const EquipInfo suit = ValueAt(suits, PositionBy(suits, &EquipInfo::suitId, suitId));
    Results results{suit.suitBase, suit.suitValues.size()};
    for (const int32_t value : suit.suitValues) results.add(WrappingAdd(suit.suitBase, value));
    return results;
}

void AddEquipInfo(lua::Untested<int32_t> suitId, lua::Untested<int32_t> base, int32_t value1, int32_t value2,
                  int32_t value3, int32_t value4, int32_t value5) {
    Bag().AddEquipInfo({static_cast<uint8_t>(suitId.value), base, {value1, value2, value3, value4, value5}});
}

void RegisterReaders(ScriptClass& global) {
    global.def("GetEquipBagCount", "-> bagSize", [] { return Bag().equipBagSize; });
    global.def("GetEquipBagMaxCount", "-> largestBagSize", [] { return kLargestBagForSale; });
    global.def("GetEquipBagPrice", [] {});
    global.def("GetEquipCount", "-> count", [] { return Bag().Pieces().size(); });
    global.def<GetEquipCountByType>("GetEquipCountByType", "kind -> count");
    global.def<GetEquipLevelupOdd>("GetEquipLevelupOdd", "level, key -> successOdds").takesKeys(KeysOf(kLevelupOdds));
    const std::vector<lua::Key> pieceKeys = PieceKeys();
    global.def<GetEquipInfo>("GetEquipInfo", "position, key -> values...").takesKeys(pieceKeys);
    global.def<GetEquipInfoByUniqueId>("GetEquipInfoByUniqueId", "equipId, key -> values...").takesKeys(pieceKeys);
    global.def("GetEquipInfoById", "templateId, key -> values...", AttributeGetter(Table::Equipment, kTemplateInfo))
        .takesKeys(KeysOf(kTemplateInfo));
    global.def<GetEquipSaleOrderInfo>("GetEquipSaleOrderInfo", "salePosition -> equipId, bagPosition");
    global.def("GetEquipStarLimiteLevel", "starLevel -> strengthLimit",
               CellGetter(Table::EquipmentLevels, DeclaredCells(kEquipmentLevels)));
    global.def<GetEquipConfigInfo>("GetEquipConfigInfo", "cardSlot, piece -> equipId");
    global.def("GetEquipSuitCount", "-> count", [] { return Bag().equipSuitList.size(); });
    global.def<GetEquipSuitByIndex>(
        "GetEquipSuitByIndex", "index -> suitId, suitBase, suitValue1, suitValue2, suitValue3, suitValue4, suitValue5");
    global.def<GetEquipChipsStation>("GetEquipChipsStation",
                                     "suitId -> base, stageCount, stage1, stage2, stage3, stage4, stage5");
    global.def("GetStrengthEquipTime", "-> times", [] { return Bag().levelRises.size(); });
    global.def("GetStrengthEquipValue", "index -> level", [](int32_t step) { return ValueAt(Bag().levelRises, step); });
}

}  // namespace

void RegisterEquipmentFunctions(ScriptClass& global) {
    RegisterReaders(global);
    global.def("SetEquipLevel", "equipId, level",
               [](int32_t equipId, int32_t level) { Bag().SetStrengthLevel(equipId, static_cast<uint16_t>(level)); });
    global.def<SetEquipConfig>("SetEquipConfig", "cardSlot, kind, equipId");
    global.def<AddEquipInfo>("AddEquipInfo", "suitId, base, value1, value2, value3, value4, value5");
    global.def("SortEquipData", [] { Bag().DoSort(); });
    global.def("DoEquipRemove", "equipIds", [](std::string_view ids) { Bag().RemovePieces(string_split(ids)); });
    global.def("DoEquipConfig", [] {}).skipSelfTest();

    global.def<RequestEquipInfo>("RequestEquipInfo", "part")
        .sends({PktCS_ReqEquipInfo::kId})
        .describe("Asks the server for the equipment: part 0 the pieces and the chips, 1 the pieces, 2 the chips.");
    global.def<RequestStrengthEquipment>("DoEquipStrength", "equipId, times").sends({PktCS_ReqStrengthEquipment::kId});
    global.def("DoEquipSale", "equipIds", [](std::string_view ids) { RequestSaleEquipment(string_split(ids)); })
        .sends({PktCS_ReqSaleEquipment::kId});
    global
        .def("ReqChangeEquipConfig", "groups, teamNumber",
             [](std::string_view groups, int32_t teamKind) { RequestMsgConfigEquip(string_split(groups), teamKind); })
        .sends({PktCS_ReqConfigEquip::kId});
}

}  // namespace tavimor
