/*
 * Registers the script functions that report what the player does to the Java side. Most come from
 * tables: RegisterAnalyticsFunctions turns each row into one function, which calls a Java method
 * of its own, passes it a number, or sends an event and a label through Count. The others first
 * choose what to send, by an index, the account or a stored flag. A number without a label is
 * dropped silently, so a script can pass on what it has without testing it. The FIRST_COMBAT
 * setting is the one thing kept here between calls.
 */
#include <span>

#include "base/log.h"
#include "core/java_calls.h"
#include "engine/lua/script_class.h"
#include "engine/system/stored_settings.h"
#include "player/identity.h"
#include "player/user_data.h"

// The records that the screens send to the analytics service. Nothing in the game depends on them. The texts here go
// to the Java side, and so are UTF-8.
namespace tavimor {
namespace {

// A record with a Java method of its own.
struct OwnRecord {
    // The name that scripts call. It need not match the Java call: RecordWonderfulWelth runs
    // RecordTheCornucopiaJni.
    const char* function;
    void (*record)();
    const char* description;
};

// A new row is all that a new record without arguments needs; the registration loop picks it up.
// Two rows with one name would register that name twice.
constexpr OwnRecord kPlainRecords[] = {
    {"RecordGameStart", recordGameStartJni, "Has the Java side record the game's start for the analytics service."},
    {"RecordGameRegister", recordGameRegisterJni, "Has the Java side record a registration for the analytics service."},
    {"RecordChipProtect", recordChipProtectJni,
     "Has the Java side record a protection of the chips from plunder for the analytics service."},
    {"RecordOpenStrategy", recordOpenStrategyJni,
     "Has the Java side record an opening of the strategy screen for the analytics service."},
    {"RecordBindFacebook", recordBindFacebookJni,
     "Has the Java side record a binding of the social-network account for the analytics service."},
    {"RecordWonderfulWelth", RecordTheCornucopiaJni,
     "Has the Java side record a use of the cornucopia for the analytics service."},
    {"RecordWonderfulEvaluate", RecordGameEvaluateJni,
     "Has the Java side record a rating of the game for the analytics service."},
    {"recordEnhanceTime", recordEnhanceTimeJni, "Has the Java side record an enhancement for the analytics service."},
    {"recordHeroLevelUpTime", recordHeroLevelUpTimeJni,
     "Has the Java side record a hero's level-up for the analytics service."},
    {"recordHeroEvolutionTime", recordHeroEvolutionTimeJni,
     "Has the Java side record a hero's evolution for the analytics service."},
    {"recordStorageTime", recordStorageTimeJni,
     "Has the Java side record a visit to the card bank for the analytics service."},
    {"recordInviteCodeTime", recordInviteCodeTimeJni,
     "Has the Java side record an entry of an invite code for the analytics service."},
    {"RecordRechargeClick", RecordRechargeClickJni,
     "Has the Java side record a tap on recharging for the analytics service."},
    {"RecordSelectServers", RecordSelectServersJni,
     "Has the Java side record a choice of server for the analytics service."},
    {"RecordBuyMediumFoodBagTimes", RecordBuyMediumFoodBagTimesJni,
     "Has the Java side record a purchase of a medium stamina bag for the analytics service."},
    {"RecordBuyItemBag", RecordBuyItemBagJni,
     "Has the Java side record a purchase of room in the item bag for the analytics service."},
    {"RecordEquipRefine", RecordEquipRefineJni,
     "Has the Java side record a refining of equipment for the analytics service."},
    {"RecordEquipInlay", RecordEquipInlayJni,
     "Has the Java side record a gem set into equipment for the analytics service."},
    {"RecordGemCompose", RecordGemComposeJni,
     "Has the Java side record a combination of gems for the analytics service."},
};

struct NumberRecord {
    const char* function;
    void (*record)(int32_t);
    const char* description;
};

constexpr NumberRecord kNumberRecords[] = {
    {"RecordPlunderTimes", recordPlunderTimesJni,
     "Has the Java side record a plunder, with the number, for the analytics service."},
    {"RecordSignIn", RecordContinuousLoginSignInJni,
     "Has the Java side record a day's sign-in, with the number, for the analytics service."},
    {"recordFBResult", recordFBResultJni,
     "Has the Java side record a dungeon battle's result, with the number, for the analytics service."},
    {"recordRobTimes", recordRobTimesJni,
     "Has the Java side record a robbery, with the number, for the analytics service."},
    {"recordEnterTeamTime", recordEnterTeamTimeJni,
     "Has the Java side record an entry into the team screen, with the number, for the analytics service."},
    {"RecordWonderfulReward", RecordWonderfulRewardJni,
     "Has the Java side record an event's reward, with the number, for the analytics service."},
    {"RecordCardExchange", RecordCardExchangeJni,
     "Has the Java side record a card exchange, with the number, for the analytics service."},
    {"RecordArenaData", RecordArenaDataJni,
     "Has the Java side record an arena fight, with the number, for the analytics service."},
    {"RecordSoulShopData", RecordSoulShopDataJni,
     "Has the Java side record a soul-shop purchase, with the number, for the analytics service."},
    {"RecordBox", RecordBoxJni, "Has the Java side record an opened box, with the number, for the analytics service."},
};

// A named event that counts its label once.
struct CountedEvent {
    const char* function;
    const char* description;
    const char* event;
    // Used by the rows that give no label, such as RecordFirstBuyHero, which sends 次数:1.
    const char* label = "次数";
};

// Unlike those of kUntestedEvents, these rows are registered without skipSelfTest, so it matters
// which table a row stands in.
constexpr CountedEvent kCountedEvents[] = {
    {"RecordFbNodeStorm", "Counts a storm of a dungeon node at the analytics service.", "强攻", "强攻次数"},
    {"RecordResetPoint", "Counts a reset of a card's points at the analytics service.", "洗点", "洗点次数"},
    {"RecordEnterRegisterCartoon", "Counts an entry into the opening cartoon at the analytics service.",
     "进入开场动画"},
    {"RecordDrillGround", "Counts a refresh of the captain's skill at the skill academy at the analytics service.",
     "技能学院", "刷新主帅技能次数"},
    {"RecordBuyBigFoodBagTimes", "Counts a purchase of a big stamina bag at the analytics service.", "购买大粮草包",
     "购买次数"},
};

// Scripts may call these with or without the class table.
constexpr CountedEvent kUntestedEvents[] = {
    {"RecordReSignIn7", "Counts a make-up sign-in of the seven days' sign-in at the analytics service.", "7天签到",
     "补签次数"},
    {"RecordPerfectRefine", "Counts a perfect refining at the analytics service.", "完美精练", "精练次数"},
    {"RecordCrusadeCD", "Counts a use of diamonds to skip the crusade's wait at the analytics service.",
     "讨伐免CD花费元宝"},
    {"RecordFirstEnterFbNode", "Counts the player's first entry into a dungeon node at the analytics service.",
     "第一次进入黄巾之乱"},
    {"RecordFirstSelectMember", "Counts the first card added to the team at the analytics service.", "第一次添加将领"},
    {"RecordFirstBuyHero", "Counts the first hero draw at the analytics service.", "第一次抽卡"},
    {"RecordFinishFirstCombat", "Counts the first battle finished at the analytics service.", "第一次完成战斗"},
    {"RecordEnterCreaterUI", "Counts the first entry into the role creation screen at the analytics service.",
     "第一次进入创建角色界面"},
};

// Scripts call these too, but this platform records nothing for them and shows no advertising.
constexpr const char* kIgnoredCalls[] = {"RecordGetMoney",       "RecordCrusadeDeadTime", "RecordCrusadeReliveTime",
                                         "RecordWeiBoTime",      "RecordCredit",          "RecordChip",
                                         "RecordUserInfo",       "RecordUserInfoEx",      "RecordReWardCoin",
                                         "RecordCostCoin",       "RecordGameRmbPurchase", "RecordFBStart",
                                         "RecordFBCompleted",    "RecordFBFail",          "recordFBEnter",
                                         "recordCostCash",       "recordTaskGet",         "recordEnterEquipTime",
                                         "recordFindFriendTime", "recordEnterChipTime",   "recordGetChipTime",
                                         "recordEnterMapTime",   "ShowAdmobAds",          "HideAdmobAds"};

// The position is the bag number that scripts pass, so entries may be added at the end but not
// moved. These labels share the event 购买 with kShopItems, so a label has to be unique across both
// lists to be told apart.
constexpr const char* kBagPurchases[] = {"购买將領卡背包", "购买倉庫上限", "购买装备背包上限", "购买道具背包上限"};
// Item 0 is 白银宝箱 and item 18, the last, 群雄小礼; the description of RecordBuy states this range and
// has to follow the list.
constexpr const char* kShopItems[] = {"白银宝箱", "黄金宝箱", "青铜钥匙", "白银钥匙", "黄金钥匙",
                                      "中铜钱袋", "大铜钱袋", "中战功箱", "大战功箱", "魏国礼品",
                                      "蜀国礼品", "吴国礼品", "群雄礼品", "竞技令牌", "刷新令牌",
                                      "魏将小礼", "蜀将小礼", "吴将小礼", "群雄小礼"};
// In these, the numbers without a name record nothing.
constexpr const char* kHeroDraws[] = {nullptr, nullptr, "勇将抽卡", "猛将单抽", nullptr, "猛将十抽"};
// Grade 0 has no name. The last entry also stands for higher grades, so a fourth lock added here
// takes them over from 黄金锁链.
constexpr const char* kLocks[] = {nullptr, "青铜锁链", "白银锁链", "黄金锁链"};
constexpr const char* kFirstDungeons[] = {nullptr, "副本1", "副本2", "副本3", "副本4", "副本5", "副本6"};

// Builds the text as label, colon and count, the count being 1 at each call: RecordResetPoint
// sends the event 洗点 with 洗点次数:1. A label with a colon of its own would blur where the count
// begins.
void Count(const char* event, const std::string& label) { RecordTalkingDataRecordJni(event, label + ":1"); }

// Sends one count for the label at that index, or nothing. With kHeroDraws, 5 sends 猛将十抽:1, 4
// finds a null entry, and 6 lies past the end.
void CountOneOf(const char* event, std::span<const char* const> labels, int32_t index) {
    const char* const* label = ElementAt(labels, index);
    // Two tests: the first for an index outside the list, the second for a number that has no
    // name. Without the second, a null pointer would be made into a std::string.
    if (label && *label) Count(event, *label);
}

void RecordShopBuyBag(int32_t bag) {
    // Logged before the lookup, so a bag number that records nothing still leaves a trace.
    LogInfo("RecordShopBuyBag{}", bag);
    CountOneOf("购买", kBagPurchases, bag);
}

// The first two kinds have a variant each, with a code of its own.
void RecordAwardTime(int32_t kind, int32_t variant) {
    // Added to the kind to give the variant's code: kind 0 sends 6 and kind 1 sends 7. Kinds 6 and
    // 7 would send the same codes and so are not free for other rewards.
    constexpr int32_t kVariantCodes = 6;
    // The variant matters for kinds 0 and 1 alone: kind 3 with variant 2 sends 3, while kind 1
    // with variant 2 matches neither branch and sends nothing.
    if ((kind != 0 && kind != 1) || variant == 0)
        recordAwardTimeJni(kind);
    else if (variant == 1)
        recordAwardTimeJni(kVariantCodes + kind);
}

void RecordUserLogin() {
    // The level is that of the user data at the time of the call, so the player's data has to be
    // in place before a script records the login.
    if (const std::optional<std::string> name = GetAccountName()) RecordUserLoginJni(*name, GetUserInfo().level);
}

void RecordFirstCombat() {
    constexpr const char* kSentKey = "FIRST_COMBAT";
    engine::StoredSettings& settings = engine::StoredSettings::shared();
    if (settings.getBool(kSentKey)) return;
    // Marked and flushed before the record is made: if the game is killed in between, the record
    // is lost, but it is not made twice.
    settings.setBool(kSentKey, true);
    settings.flush();
    RecordFirstCombatJni();
}

// The user id is the label, so user 42 sends 42:1 and each player counts apart. The cast prints
// the id as a signed 64-bit number.
void RecordCreateRole() { Count("创建完角色进入游戏", std::to_string(static_cast<int64_t>(GetUserInfo().userId))); }

// Returns the binding so that the caller can add the description and, for kUntestedEvents,
// skipSelfTest.
lua::Binding& Define(ScriptClass& global, const CountedEvent& counted) {
    // Captured by value: the function runs long after this call, when the reference parameter is
    // gone. The copied pointers stay good because they point to string literals.
    return global.def(counted.function, [counted] { Count(counted.event, counted.label); });
}

}  // namespace

void RegisterAnalyticsFunctions(ScriptClass& global) {
    for (const OwnRecord& own : kPlainRecords) global.def(own.function, own.record).describe(own.description);
    for (const NumberRecord& own : kNumberRecords)
        global.def(own.function, "value", own.record).describe(own.description);
    for (const CountedEvent& event : kCountedEvents) Define(global, event).describe(event.description);
    for (const CountedEvent& event : kUntestedEvents) Define(global, event).describe(event.description).skipSelfTest();
    for (const char* function : kIgnoredCalls)
        global.def(function, [] {}).describe("Does nothing on this platform.").skipSelfTest();
    // Stands outside kIgnoredCalls because that loop adds skipSelfTest, which this one does not
    // have.
    global.def("recordActivity", [] {}).describe("Does nothing on this platform.");

    global.def<RecordAwardTime>("recordAwardTime", "kind, sub")
        .describe(
            "Has the Java side record a reward of that kind for analytics; for kinds 0 and 1, sub 1 records "
            "its variant instead, and any other sub but 0 nothing.");
    global.def<RecordUserLogin>("RecordUserLogin")
        .describe(
            "Has the Java side record the login, with the account's name and the player's level, for "
            "analytics; nothing without a login account.");
    global.def<RecordFirstCombat>("RecordFirstCombat")
        .describe("Has the Java side record the first battle for analytics, once per device.");
    global.def<RecordCreateRole>("RecordCreateRole")
        .describe("Counts the player's first entry into the game, by user id, at the analytics service.")
        .skipSelfTest();
    global.def<RecordShopBuyBag>("RecordShopBuyBag", "bag")
        .describe(
            "Counts a bag purchase at the analytics service: bag 0 the card bag, 1 the bank, 2 the equipment "
            "bag, 3 the item bag; any other number nothing.");
    global.def("RecordBuy", "item", [](int32_t item) { CountOneOf("购买", kShopItems, item); })
        .describe("Counts a purchase of shop item 0 to 18 at the analytics service; any other number nothing.");
    global.def("RecordShopBuyHero", "kind", [](int32_t kind) { CountOneOf("招贤", kHeroDraws, kind); })
        .describe("Counts a hero draw of kind 2, 3 or 5 at the analytics service; any other kind nothing.");
    // Only the top is clamped: with four entries, 7 becomes 3 and sends 黄金锁链:1, while 0 finds the
    // null entry and -2 stays outside the list.
    global
        .def("RecordUseLock", "lock",
             [](int32_t lock) { CountOneOf("使用锁链", kLocks, std::min(lock, CountOf(kLocks) - 1)); })
        .describe(
            "Counts the use of a lock of grade 1 to 3 at the analytics service, a higher grade as 3; 0 or "
            "less nothing.");
    global
        .def("RecordFirstFinishDuplicate", "dungeon",
             [](int32_t dungeon) { CountOneOf("首次完成副本", kFirstDungeons, dungeon); })
        .describe("Counts the first win of dungeon 1 to 6 at the analytics service; any other number nothing.");
}

}  // namespace tavimor
