/*
 * Carries quest progress, prizes, salary and tutorial steps between client and server. One pair of
 * messages asks for a list and another takes a prize, and in both a QuestKind says whether quests
 * or activity tasks are meant. Their answers are read in stages: result and kind come first and
 * decide which members follow. Members that do not follow keep their defaults, so a handler has to
 * look at result and kind before the rest.
 */
#pragma once

// Quests, the daily activity ("active degree") tasks, the rank's salary and the tutorial.

#include "protocol/bit_set.h"
#include "protocol/ids.h"
#include "protocol/message.h"

namespace tavimor {

// Bounds both the flags and the list of activity quests; raised above 1504, it needs more bytes in
// QuestFlags.
inline constexpr size_t kMaxQuests = 1500;
inline constexpr size_t kMaxQuestRewards = 15;
inline constexpr size_t kMaxActiveDegreeTasks = 20;

// By quest id: whether it is done.
using QuestFlags = BitSet<188, kMaxQuests>;
// 1500 flags need 187.5 bytes, rounded up to 188.
static_assert(WireSizeOf<QuestFlags>() == 188);

// An activity quest's rewards of one kind. All ids travel first, then all numbers.
struct QuestRewardList {
    struct Entry {
        int32_t id = -1;
        int32_t number = 0;
    };

    std::vector<Entry> entries;

    void fields(auto& wire) {
        // The count has to go first, because both loops run over the entries it announces. Rewards
        // (10, 1) and (20, 5) travel as 2, 10, 20, 1, 5.
        wire(NAMED(Count<uint32_t>(entries, kMaxQuestRewards)));
        for (Entry& entry : entries) wire(NAMED(entry.id));
        for (Entry& entry : entries) wire(NAMED(entry.number));
    }
};

// A quest that is open for a limited time.
struct QuestActivityTime {
    int32_t questId = -1;
    uint32_t startTime = 0;  // server time
    uint32_t duration = 0;   // seconds
    QuestRewardList equipment;
    QuestRewardList cards;
    QuestRewardList chips;
    int32_t value1 = 0;
    int32_t value2 = 0;
    uint32_t value3 = 0;
    uint32_t value4 = 0;

    void fields(auto& wire) {
        wire(NAMED(questId, startTime, duration, equipment, cards, chips));
        wire(NAMED(value1, value2, value3, value4));
    }
};

struct ActiveDegree {
    uint8_t taskId = 0xFF;  // 255: an empty entry
    uint8_t progress = 0;

    constexpr void fields(auto& wire) { wire(NAMED(taskId, progress)); }
};
static_assert(WireSizeOf<ActiveDegree>() == 2);

// A piece of equipment that a quest gave.
struct QuestEquip {
    cardequip_id_t equipId;
    int32_t templateId = -1;
    int8_t value = 1;

    constexpr void fields(auto& wire) { wire(NAMED(equipId, templateId, value)); }
};
// 8 bytes of equipId, then 4 and 1.
static_assert(WireSizeOf<QuestEquip>() == 13);

// The same messages serve both lists.
enum class QuestKind : int8_t { Quest, ActiveDegree };

struct PktCS_ReqQuestInfo : Request<PktCS_ReqQuestInfo, 14> {
    QuestKind kind = QuestKind::Quest;

    void fields(auto& wire) { wire(NAMED(key, uoid, kind)); }
};

struct PktSC_AckQuestInfo : Answer<PktSC_AckQuestInfo, 15> {
    int8_t result = -1;
    QuestKind kind = QuestKind::Quest;
    QuestFlags questFlags;
    std::vector<QuestActivityTime> activityQuests;
    uint32_t active_degree_draw_state = 0;  // a bit for each reward taken
    std::vector<ActiveDegree> tasks;

    void fields(auto& wire) {
        wire(NAMED(result, kind));
        // A refusal ends after kind, so reading on would run past the answer.
        if (result != 0) return;
        // Just one of the two lists is filled. With a kind that is neither, nothing more is read.
        if (kind == QuestKind::Quest) wire(NAMED(questFlags, List<int32_t>(activityQuests, kMaxQuests)));
        if (kind == QuestKind::ActiveDegree) {
            wire(NAMED(active_degree_draw_state, List<int32_t>(tasks, kMaxActiveDegreeTasks)));
        }
    }
};

struct PktCS_ReqObtainQuestPrize : Request<PktCS_ReqObtainQuestPrize, 41> {
    QuestKind kind = QuestKind::Quest;
    int32_t questId = -1;

    void fields(auto& wire) { wire(NAMED(uoid, key, kind, questId)); }
};

struct PktSC_AckObtainQuestPrize : Answer<PktSC_AckObtainQuestPrize, 42> {
    int8_t result = -1;
    QuestKind kind = QuestKind::Quest;
    uint8_t cardCount = 0;
    std::vector<QuestEquip> equipment;

    void fields(auto& wire) {
        wire(NAMED(result, kind));
        // An activity task's prize has no details on the wire: cardCount stays 0 and equipment
        // empty.
        if (result != 0 || kind != QuestKind::Quest) return;
        wire(NAMED(cardCount, List<uint8_t>(equipment, kMaxQuestRewards)));
    }
};

struct PktCS_ReqMilitaryRankPrize : UoidKeyRequest<67> {};

struct PktSC_AckMilitaryRankPrize : Answer<PktSC_AckMilitaryRankPrize, 68> {
    // Success is 3 here and not 0 as in the quest answers; salary follows for this value alone.
    static constexpr int8_t kPaid = 3;

    int8_t result = -1;
    uint32_t salary = 0;

    void fields(auto& wire) {
        wire(NAMED(result));
        if (result == kPaid) wire(NAMED(salary));
    }
};

struct PktCS_ReqFinishTeach : UoidKeyRequest<155> {};
struct PktSC_AckFinishTeach : ResultAnswer<156, int32_t, 0> {};

struct PktCS_ReqTeach : Request<PktCS_ReqTeach, 223> {
    int8_t stepKind = -1;
    uint8_t stepValue = 0xFF;

    void fields(auto& wire) { wire(NAMED(uoid, key, stepKind, stepValue)); }
};

struct PktSC_AckTeach : Answer<PktSC_AckTeach, 224> {
    int8_t result = -1;  // 0 and 3 are success
    int8_t stepKind = -1;
    uint8_t stepValue = 0xFF;

    void fields(auto& wire) { wire(NAMED(result, stepKind, stepValue)); }
};

}  // namespace tavimor
