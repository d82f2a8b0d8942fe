/*
 * Events are raised into the shared event system and delivered on the next update, where the
 * handlers registered under an event's name run. Record notes each delivery as "param:name
 * arguments" in a global list, and Frame runs one update and hands over that list emptied. The
 * tests use this to check order, the dropping of equal events, delayed groups and direct
 * processing. The fixture calls Init and registers its handlers anew for each test, since the
 * system is shared.
 */
#include "core/event_system.h"

#include <gmock/gmock.h>

#include "engine/system/message_box.h"

namespace tavimor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> delivered;

// As a script may: any event, with any values.
template <class... Values>
void Raise(GameEvent event, Values... values) {
    // Calling the text version directly goes round the compile-time limit on the count of values
    // that RaiseEvent has.
    RaiseEventWithTexts(event, {ArgCast(values)...});
}

void Record(const sCommand& command, int param) {
    // While a handler runs, GetUICommand gives the very command being delivered; outside a
    // dispatch it is null.
    EXPECT_EQ(CGameEventSystem::SharedManager()->GetUICommand(), &command);
    std::string line = std::to_string(param) + ":" + std::string(command.name);
    for (const std::string& argument : command.arguments) line += " " + argument;
    delivered.push_back(line);
}

class EventSystem : public testing::Test {
protected:
    EventSystem() {
        events.Init();
        events.CommandHandleRegister("GED_SHOW_PROMPT", Record, 1);
        events.CommandHandleRegister("GED_SHOW_CAll", Record, 1);
    }

    std::vector<std::string> Frame(float dt = 0) {
        events.update(dt);
        // The exchange clears the list, so every frame is compared with its own deliveries only.
        return std::exchange(delivered, {});
    }

    CGameEventSystem& events = *CGameEventSystem::SharedManager();
};

TEST_F(EventSystem, TurnsArgumentsIntoText) {
    // Whole numbers are written as signed 32-bit values: 0x100000005 keeps its low half, 5, and
    // 0xFFFFFFFF becomes -1. The 8-bit values come out as numbers, not characters, and a float has
    // six decimals.
    Raise(GED_SHOW_PROMPT, int64_t{0x1'0000'0005}, 0xFFFFFFFFu, int8_t{-56}, uint8_t{200}, 0.25f, "key");
    // The float 2 to the power of 100 is a whole number beyond the range of int, and it is written
    // with all its digits and no decimals.
    Raise(GED_SHOW_CAll, 0x1p100f, std::string_view("view"));
    EXPECT_THAT(Frame(), ElementsAre("1:GED_SHOW_PROMPT 5 -1 -56 200 0.250000 key",
                                     "1:GED_SHOW_CAll 1267650600228229401496703205376 view"));
    EXPECT_EQ(events.GetUICommand(), nullptr);
}

TEST_F(EventSystem, DropsEqualEventsWithinOnePassOnly) {
    for (int pass = 0; pass < 2; ++pass) {
        // The comparison covers the arguments and respects case, so "a" and "A" both pass and only
        // the second "a" is dropped. The second round shows that the memory of delivered events
        // ends with the pass.
        for (const char* text : {"a", "A", "a"}) RaiseEvent<GED_SHOW_PROMPT>(text);
        EXPECT_THAT(Frame(), ElementsAre("1:GED_SHOW_PROMPT a", "1:GED_SHOW_PROMPT A"));
    }
}

TEST_F(EventSystem, WhatAHandlerRaisesOrRegistersJoinsTheSamePass) {
    const auto react = [](const sCommand&, int) {
        // This equals an event already delivered in the running pass, and the next line raises the
        // very event being handled, so both are dropped. Without that rule the handler would raise
        // itself for ever.
        RaiseEvent<GED_SHOW_PROMPT>("first");
        Raise(GED_SHOW_BUY);
        Raise(GED_SHOW_CAll, "last");
        // The handler added here still receives the current event, which is why "2:GED_SHOW_BUY"
        // appears in the same frame.
        CGameEventSystem::SharedManager()->CommandHandleRegister("GED_SHOW_BUY", Record, 2);
    };
    events.CommandHandleRegister("GED_SHOW_BUY", react, 0);
    RaiseEvent<GED_SHOW_PROMPT>("first");
    Raise(GED_SHOW_BUY);
    Raise(GED_SHOW_CAll);
    EXPECT_THAT(Frame(),
                ElementsAre("1:GED_SHOW_PROMPT first", "2:GED_SHOW_BUY", "1:GED_SHOW_CAll", "1:GED_SHOW_CAll last"));
    // The dropped events were not put off to the next pass.
    EXPECT_THAT(Frame(), IsEmpty());
}

TEST_F(EventSystem, ReportsUnknownNamesButNotUnknownIds) {
    int observed = 0;
    events.SetObserver([&](const sCommand&) { ++observed; });
    // Of the 545 ids pushed, the 530 that exist reach the observer, and the others are passed over
    // without a message box.
    for (int id = -5; id < 540; ++id) events.PushCommand(id);
    // No box is expected for this unknown name, though it falls due at once.
    events.AddDelayGroupCommand("group", 0, "unknown");
    events.PushCommand("ged_show_prompt");
    events.CommandHandleRegister(std::string(200, 'x'), Record, 0);
    Frame();

    EXPECT_EQ(observed, 530);
    EXPECT_EQ(events.GetEventIDByName("GED_MOPUP_COUNT_SHOW"), 531);
    EXPECT_THAT(engine::MessageBoxes::shared().takeHistory(),
                ElementsAre(engine::MessageBox{"Event Error", "Event 'ged_show_prompt' Not Found!"},
                            engine::MessageBox{"Event Error", "Event '" + std::string(120, 'x')}));
}

TEST_F(EventSystem, AGroupHoldsOneDelayedEventAndKeepsItsPlace) {
    events.AddDelayGroupCommand("rearmed", 2, "GED_SHOW_PROMPT", {"old"});
    events.AddDelayGroupCommand("kept", 3, "GED_SHOW_PROMPT", {"kept"});
    events.AddDelayGroupCommand("cleared", 2, "GED_SHOW_PROMPT", {"cleared"});
    // A negative delay is already due and fires in the next frame.
    events.AddDelayGroupCommand("overdue", -1, "GED_SHOW_PROMPT", {"now"});
    EXPECT_THAT(Frame(1), ElementsAre("1:GED_SHOW_PROMPT now"));

    // At second 1 the group gets a new event and a new delay, so it is due at 3 instead of 2. It
    // still goes before "kept", also due at 3, because it keeps its first place in the order.
    events.AddDelayGroupCommand("rearmed", 2, "GED_SHOW_CAll", {"new"});
    events.ClearDelayGroupCommand("cleared");
    EXPECT_THAT(Frame(1.5), IsEmpty());
    EXPECT_THAT(Frame(0.5), ElementsAre("1:GED_SHOW_CAll new", "1:GED_SHOW_PROMPT kept"));
    EXPECT_THAT(Frame(9), IsEmpty());
}

TEST_F(EventSystem, ADirectEventPassesTheQueueAndClearingSparesTheDelayed) {
    const auto direct = [](const sCommand& command, int) {
        const bool dispatching = CGameEventSystem::SharedManager()->GetUICommand() != nullptr;
        delivered.push_back(std::string(command.name) + (dispatching ? " in a dispatch" : " at once"));
    };
    events.CommandHandleRegister("GED_SHOW_BUY", direct, 0);
    events.AddDelayGroupCommand("later", 1, "GED_SHOW_CAll", {"later"});
    RaiseEvent<GED_SHOW_PROMPT>("queued");
    Raise(GED_SHOW_BUY);
    // Both queued events are lost here, while the delayed one still arrives after its second.
    events.ClearAllCommand();

    // The handler runs inside this call, without an update and without a current command.
    events.ProcessDirectCommand(GED_SHOW_BUY);
    // 142 is no event's id, and processing it does nothing.
    events.ProcessDirectCommand(142);
    EXPECT_THAT(std::exchange(delivered, {}), ElementsAre("GED_SHOW_BUY at once"));
    EXPECT_THAT(Frame(1), ElementsAre("1:GED_SHOW_CAll later"));
}

}  // namespace
}  // namespace tavimor
