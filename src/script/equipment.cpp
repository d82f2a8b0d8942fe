/*
 * Gives the scripts the player's equipment: the pieces in the bag, their template rows, what each
 * team card wears, and the suit records. A piece carries its own state and a template_id, through
 * which RowOf finds the fixed data in the equipment table; PieceInfo answers one key from either
 * source. Some functions change only the bag on this device, while others send a request whose
 * outcome arrives later as an event. Changing worn equipment therefore takes two steps,
 * SetEquipConfig for the local bag and ReqChangeEquipConfig for the server. Positions move when
 * the bag is sorted, so a script that keeps hold of a piece should keep its equipment id.
 */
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

// The row tests false when the table lacks the template. PieceInfo makes that test once, and the
// readers in kPieceInfo rely on it.
TableRow RowOf(const sEquipmentInfo& piece) { return FindRow(Table::Equipment, piece.template_id); }

// Being consteval, it finds the column during compilation, so no search by name is left for run
// time; the name has to be a constant.
consteval CellRef TemplateCell(std::string_view name) { return CellAt(kEquipment[name]); }

// Each entry maps a key to one or more cells, returned in the order listed, so scripts depend on
// the order of the four cells under attr_type. The piece getters and GetEquipInfoById share this
// table, and a key added here appears in all of them.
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
    // All four places start at -1 and the open sockets overwrite them from the front: two open
    // sockets with gems 501 and 502 give 501, 502, -1, -1. The -1s are written out one by one, so
    // a larger kMaxHoles would leave 0 in the added places unless more are added here.
    std::array<int32_t, kMaxHoles> gems{-1, -1, -1, -1};
    // The copy has no bound of its own; OpenHoles must never yield more than kMaxHoles gems.
    std::ranges::copy(piece.OpenHoles(), gems.begin());
    // Scripts take these by place: three numbers, then the four gems, seven in all whatever the
    // number of open sockets.
    return Results{RowOf(piece).Int(kEquipment["socketValue1"]), RowOf(piece).Int(kEquipment["socketValue2"]),
                   piece.holeCount}
        .addEach(gems);
}

// Holds what belongs to the single piece, apart from equip_stone and equip_slot, which also look
// into its template row. The ids are given as unsigned numbers, so a negative one would reach the
// script as a large positive one.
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
    // PieceInfo searches both tables, so the keys declared for the piece getters have to cover
    // both.
    std::vector<lua::Key> keys = KeysOf(kPieceInfo);
    const std::vector<lua::Key> templateKeys = KeysOf(kTemplateInfo);
    keys.insert(keys.end(), templateKeys.begin(), templateKeys.end());
    return keys;
}

Results PieceInfo(const sEquipmentInfo* piece, std::string_view key) {
    // Without a template row even the piece's own keys, such as equip_id, return nothing.
    if (!piece || !RowOf(*piece)) return {};
    // Both tables are asked and their results joined. No key stands in both, so at most one of
    // them contributes; a key added to both would return two sets of values.
    return ReadByKey(kPieceInfo, key, piece).append(ReadAttribute(RowOf(*piece), kTemplateInfo, key));
}

Results GetEquipInfo(int32_t position, std::string_view key) {
    return PieceInfo(ElementAt(Bag().Pieces(), position), key);
}

// Unlike a position, the id still leads to the same piece after a sort.
Results GetEquipInfoByUniqueId(int32_t equipId, std::string_view key) { return PieceInfo(Bag().Find(equipId), key); }

// Walks the whole bag and compares the body part stored with each piece, not the table's column. A
// body part that no piece has gives 0.
auto GetEquipCountByType(int32_t bodyPart) {
    return std::ranges::count(Bag().Pieces(), bodyPart, &sEquipmentInfo::equip_type);
}

constexpr Keyed<int32_t, std::optional<int32_t>> kLevelupOdds[] = {
    {"equip_success_odds",
     [](const int32_t& level) -> std::optional<int32_t> {
         constexpr int32_t kHopelessLevel = 46;
         // Level 0 gives 92, level 45 gives 2 and level 46 gives 0; above that the result turns
         // negative, as 47 gives -2. The wrapping arithmetic keeps an extreme level from a script
         // from overflowing a signed number, which C++ leaves undefined.
         return WrappingMul(WrappingSub(kHopelessLevel, level), 2);
     },
     "the odds that strengthening succeeds at the level, a number: (46 - level) x 2"},
};

// The level itself plays the part of the object that the key table reads from, so the usual
// look-up by key serves a computed value too.
std::optional<int32_t> GetEquipLevelupOdd(int32_t level, std::string_view key) {
    return ReadByKey(kLevelupOdds, key, &level);
}

Results GetEquipSaleOrderInfo(int32_t position) {
    const sEquipmentSaleInfo* entry = ElementAt(Bag().SaleList(), position);
    if (!entry) return {};
    // The sale list holds ids, not positions, so the bag position is worked out at each call.
    return {entry->equipId, Bag().PositionOf(entry->equipId)};
}

std::optional<int32_t> GetEquipConfigInfo(int32_t teamSlot, std::string_view bodyPart) {
    // The order must match that of EquipConfig's ids, because the place of the name found here is
    // used as the index there.
    constexpr std::array<std::string_view, EquipConfig::kPositions> kBodyParts{"weapon", "book", "clothes", "horse"};
    const EquipConfig* worn = ElementAt(Bag().config, teamSlot);
    // A team slot out of range gives no value at all, while an unknown body part on a valid slot
    // gives -1.
    if (!worn) return std::nullopt;
    // For an unknown name the search ends one past the last name, so the index lies outside ids
    // and ValueAt falls back to an empty entry, whose equipId is -1.
    return ValueAt(worn->ids, std::ranges::find(kBodyParts, bodyPart) - kBodyParts.begin()).equipId;
}

// Here the body parts count from 1.
void SetEquipConfig(int32_t teamSlot, int32_t bodyPart, int32_t equipId) {
    // The bag takes the body part first and counts it from 0, so the script's 1 (weapon) becomes 0
    // and its 4 (horse) becomes 3. The subtraction wraps, so the lowest possible integer does not
    // overflow.
    Bag().SetEquipConfig(WrappingSub(bodyPart, 1), teamSlot, Bag().FullId(equipId));
}

Results GetEquipSuitByIndex(int32_t index) {
    const EquipInfo* suit = ElementAt(Bag().equipSuitList, index);
    if (!suit) return {};
    // The base and the values go out as unsigned numbers here: a stored -5 reads as 4294967291.
    // GetEquipChipsStation gives the same base with its sign.
    Results results{suit->suitId, static_cast<uint32_t>(suit->suitBase)};
    for (const int32_t value : suit->suitValues) results.add(static_cast<uint32_t>(value));
    return results;
}

// The suit's base, the number of its stages, and the value at each.
Results GetEquipChipsStation(int32_t suitId) {
    const auto& suits = Bag().equipSuitList;
    // An id that is not in the list yields a default record instead of an early return, so the
    // script gets the same number of values either way.
    const EquipInfo suit = ValueAt(suits, PositionBy(suits, &EquipInfo::suitId, suitId));
    Results results{suit.suitBase, suit.suitValues.size()};
    // Each value is added to the base alone, not to the stage before: base 100 with values 10 and
    // 25 gives stages 110 and 125.
    for (const int32_t value : suit.suitValues) results.add(WrappingAdd(suit.suitBase, value));
    return results;
}

void AddEquipInfo(lua::Untested<int32_t> suitId, lua::Untested<int32_t> base, int32_t value1, int32_t value2,
                  int32_t value3, int32_t value4, int32_t value5) {
    // The id keeps only its low 8 bits, so 257 is stored as 1 and takes the place of suit 1 if
    // there is one.
    Bag().AddEquipInfo({static_cast<uint8_t>(suitId.value), base, {value1, value2, value3, value4, value5}});
}

// Registers the functions that only read; those that change the bag or send a request are in
// RegisterEquipmentFunctions, which calls this first.
void RegisterReaders(ScriptClass& global) {
    global.def("GetEquipBagCount", "-> bagSize", [] { return Bag().equipBagSize; })
        .describe(
            "How many places the player has bought in the equipment bag, from the user data; not the pieces "
            "in it, which are GetEquipCount's.");
    global.def("GetEquipBagMaxCount", "-> largestBagSize", [] { return kLargestBagForSale; })
        .describe("The largest equipment bag that can be bought: always 200.");
    global.def("GetEquipBagPrice", [] {}).describe("Gives nothing; no price is known here.");
    global.def("GetEquipCount", "-> count", [] { return Bag().Pieces().size(); })
        .describe("How many pieces the equipment bag holds, from the server's equipment answer after login.");
    global.def<GetEquipCountByType>("GetEquipCountByType", "bodyPart -> count")
        .describe(
            "How many pieces of the bag have that body part, 0 to 3, as the equipment table's body_part gives it.");
    global.def<GetEquipLevelupOdd>("GetEquipLevelupOdd", "level, key -> successOdds")
        .describe("The odds of strengthening a piece at that level, worked out here, not read from a table.")
        .takesKeys(KeysOf(kLevelupOdds));
    // Built once for the two piece getters, which answer the same keys and differ only in how they
    // find the piece.
    const std::vector<lua::Key> pieceKeys = PieceKeys();
    global.def<GetEquipInfo>("GetEquipInfo", "position, key -> values...")
        .describe(
            "What the key reads of the piece at that position of the bag, from 0, or of its equipment table "
            "row; nothing when the row is missing. The bag is kept worn pieces first, then by star and "
            "strengthening level, so positions change with every sort; equipment ids do not.")
        .takesKeys(pieceKeys);
    global.def<GetEquipInfoByUniqueId>("GetEquipInfoByUniqueId", "equipId, key -> values...")
        .describe("As GetEquipInfo, for the piece of that equipment id.")
        .takesKeys(pieceKeys);
    global.def("GetEquipInfoById", "templateId, key -> values...", AttributeGetter(Table::Equipment, kTemplateInfo))
        .describe("What the key reads of the equipment table's row of that template id, owned or not.")
        .takesKeys(KeysOf(kTemplateInfo));
    global.def<GetEquipSaleOrderInfo>("GetEquipSaleOrderInfo", "salePosition -> equipId, bagPosition")
        .describe(
            "The piece at that position of the sale list, which holds the bag's pieces lowest star level "
            "first: its equipment id and its position in the bag. The list is made again at each sort.");
    global
        .def("GetEquipStarLimiteLevel", "starLevel -> strengthLimit",
             CellGetter(Table::EquipmentLevels, DeclaredCells(kEquipmentLevels)))
        .describe("The highest strengthening level of a piece of that star level, from the equipment level table.");
    global.def<GetEquipConfigInfo>("GetEquipConfigInfo", "cardSlot, bodyPart -> equipId")
        .describe(
            "The equipment id of the piece worn on that body part, \"weapon\", \"book\", \"clothes\" or "
            "\"horse\", by the card at team place 0 to 4, from the user data; -1 for none or another name.");
    global.def("GetEquipSuitCount", "-> count", [] { return Bag().equipSuitList.size(); })
        .describe("How many suit records the player has, from the server's equipment suit answer and AddEquipInfo.");
    global
        .def<GetEquipSuitByIndex>(
            "GetEquipSuitByIndex",
            "index -> suitId, suitBase, suitValue1, suitValue2, suitValue3, suitValue4, suitValue5")
        .describe(
            "The suit record at that index: its id, its base and its five values, as the server sent them; "
            "their meaning lies with the game's scripts.");
    global
        .def<GetEquipChipsStation>("GetEquipChipsStation",
                                   "suitId -> base, stageCount, stage1, stage2, stage3, stage4, stage5")
        .describe(
            "The suit record of that id as stages: its base, the number 5, then the base plus each of its "
            "five values. A missing suit gives 0, 5 and five 0s.");
    global.def("GetStrengthEquipTime", "-> times", [] { return Bag().levelRises.size(); })
        .describe("How many strengthenings the last successful DoEquipStrength answer reported.");
    global.def("GetStrengthEquipValue", "step -> level", [](int32_t step) { return ValueAt(Bag().levelRises, step); })
        .describe(
            "The value that the last successful DoEquipStrength answer reported for that strengthening, from 0, as the "
            "server sent it (the scripts take it for the level reached); 0 past the count.");
}

}  // namespace

void RegisterEquipmentFunctions(ScriptClass& global) {
    RegisterReaders(global);
    // The level is narrowed to 16 bits before it is stored, so 65537 becomes 1. The server is not
    // told.
    global
        .def("SetEquipLevel", "equipId, level",
             [](int32_t equipId, int32_t level) { Bag().SetStrengthLevel(equipId, static_cast<uint16_t>(level)); })
        .describe("Sets the strengthening level of the piece of that equipment id on this device.");
    global.def<SetEquipConfig>("SetEquipConfig", "cardSlot, bodyPart, equipId")
        .describe(
            "On this device, puts the piece of that equipment id on the card at team place 0 to 4, on body "
            "part 1 to 4 (weapon, book, clothes, horse; counted from 1 here); an id that the bag lacks takes "
            "the piece off. Nothing is sent: ReqChangeEquipConfig tells the server.");
    global.def<AddEquipInfo>("AddEquipInfo", "suitId, base, value1, value2, value3, value4, value5")
        .describe(
            "Stores a suit record on this device, in place of the one of the same id (its low 8 bits) or "
            "after the others.");
    global.def("SortEquipData", [] { Bag().DoSort(); })
        .describe(
            "Sorts the bag again (worn pieces first, then by star and strengthening level), and remakes the "
            "look-up by equipment id and the sale list.");
    global.def("DoEquipRemove", "equipIds", [](std::string_view ids) { Bag().RemovePieces(string_split(ids)); })
        .describe(
            "Takes the pieces of those equipment ids, a text such as \"12|15\", out of the bag on this "
            "device, keeping the others in their order; the look-up by id and the sale list follow at once.");
    // The name stays registered because a script that called a missing function would stop with an
    // error.
    global.def("DoEquipConfig", [] {}).describe("Does nothing; kept for old scripts.").skipSelfTest();

    global.def<RequestEquipInfo>("RequestEquipInfo", "part")
        .sends({PktCS_ReqEquipInfo::kId})
        .describe("Asks the server for the equipment: part 0 the pieces and the chips, 1 the pieces, 2 the chips.");
    // The call returns nothing to the script; the result comes with the event, so
    // GetStrengthEquipValue still reads the previous answer's steps right after it.
    global.def<RequestStrengthEquipment>("DoEquipStrength", "equipId, times")
        .describe(
            "Asks the server to strengthen the piece of that equipment id that many times; nothing is sent "
            "for an id that the bag lacks. On failure GED_UPDATE_EQ_STRENGTH follows with \"1\"; on success the "
            "bag and the user data are asked again, GetStrengthEquipValue reads the steps, and the bag's "
            "answer raises GED_UPDATE_EQ_STRENGTH with \"0\" among the bag's events.")
        .sends({PktCS_ReqStrengthEquipment::kId});
    global.def("DoEquipSale", "equipIds", [](std::string_view ids) { RequestSaleEquipment(string_split(ids)); })
        .describe(
            "Asks the server to sell the pieces of those equipment ids, a text such as \"12|15\", at most "
            "220 (more sends nothing); an id that the bag lacks is sent as none. On failure "
            "GED_UPDATE_EQ_SALE follows with \"1\"; on success the gold is added at once and, as for "
            "DoEquipStrength, the bag's answer raises GED_UPDATE_EQ_SALE with \"0\".")
        .sends({PktCS_ReqSaleEquipment::kId});
    // For example, "0|12|15|-1|-1" says that the card at place 0 wears weapon 12 and book 15 and
    // no clothes or horse; a second card adds five more numbers after another "|". The groups come
    // from the script's text and are not read from the bag, so the script must keep them in line
    // with its SetEquipConfig calls.
    global
        .def("ReqChangeEquipConfig", "groups, teamNumber",
             [](std::string_view groups, int32_t teamKind) { RequestMsgConfigEquip(string_split(groups), teamKind); })
        .describe(
            "Tells the server what the team's cards wear: groups of five numbers split by \"|\", each a "
            "team place 0 to 4 and the equipment ids of its weapon, book, clothes and horse (-1 none). The "
            "pieces are not changed here; GED_CHANGED_EQUIP_CONFIG follows, or GED_PVP_CHANGED_EQUIP_CONFIG "
            "for the arena team.")
        .sends({PktCS_ReqConfigEquip::kId});
}

}  // namespace tavimor
