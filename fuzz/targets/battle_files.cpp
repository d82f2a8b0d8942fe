/*
 * Patches single bytes of a valid battle image, packs the result into an archive and lets scripts
 * walk through the battle. The constructor builds the image once; the seeds are derived from it,
 * and each run patches a fresh copy, so no patch carries over to the next input.
 */
#include "base/check.h"
#include "combat/loading.h"
#include "engine/system/files.h"
#include "game_target.h"
#include "protocol/battle_image.h"
#include "support/engine/zip_files.h"

namespace tavimor::fuzz {
namespace {

constexpr size_t kPatchSize = 4;

// The file is too long to mutate well. The input is a list of patches to a valid one: three bytes of offset, and the
// byte to put there.
class BattleFiles : public GameTarget {
public:
    BattleFiles() {
        // Sender 0 and target 7 are the positions of the two members below, so the references in
        // the valid image resolve until a patch breaks them.
        const Combat_Action_t action{.skill_id = 1,
                                     .sender_pos = 0,
                                     .targets = {{7, 2, 1, -200}},
                                     .extra_target_flag = 1,
                                     .trigger_data = {{0, 1, {7, 2}, {{0, 3}}}},
                                     .states = {{7, 2}},
                                     .hp_revises = {{0, 300}},
                                     .anger_changes = {{7, 25}}};
        Combat_Unit_Data battle;
        battle.members = {{.pos = 0, .card_id = 1, .hp = 900}, {.pos = 7, .card_id = 2, .hp = 500}};
        battle.combined_skills = {{.damage = 80, .skill_id = 1}};
        battle.rounds = {{{action, action}}, {{action}}};
        TAVIMOR_CHECK(WriteBattleImage(image_, battle));
    }

private:
    // Each byte that is in use, patched with itself.
    std::vector<Bytes> Seeds() override {
        constexpr size_t kSeeds = 12;
        std::vector<Bytes> seeds(kSeeds);
        Bytes empty;
        TAVIMOR_CHECK(WriteBattleImage(empty, {}));
        // Bytes equal to those of an empty battle are skipped, which relies on the empty image
        // being no shorter than this one. The patches are dealt out in turn, so the thirteenth
        // lands in the first seed again. Offset 5 holding 0x84 becomes 0x84000005, stored as 05 00
        // 00 84.
        for (uint32_t offset = 0, patches = 0; offset < image_.size(); ++offset) {
            if (image_[offset] != empty[offset])
                AppendValue(seeds[patches++ % kSeeds], offset | uint32_t{image_[offset]} << 24);
        }
        return seeds;
    }

    void Run(ByteView input) override {
        Bytes file = image_;
        // The low three bytes are the offset, and the modulo keeps it inside the file. If two
        // patches hit one offset the later wins, and a tail of fewer than four bytes is ignored.
        for (; input.size() >= kPatchSize; input = input.subspan(kPatchSize))
            file[(LoadValue<uint32_t>(input.data()) & 0xFFFFFF) % file.size()] = input[kPatchSize - 1];
        engine::Files::shared().setArchivePath(
            test::WriteZip(game.home.Path("app.zip"), {{"assets/combat_001.dat", std::string(AsText(file))}}));
        SetCombatUnitData(1);
        // The valid battle has two rounds, the first with two actions and the second with one.
        for (const char* step : {"Combat:SetCurrRound(0)", "Combat:SetCurrAction(1)", "Combat:SetCurrRound(1)"}) {
            test::RunChunk(step);
            test::RunChunk("Combat:InitMemberRoundAttr()");
            CallGettersNamed("Combat:");
        }
        Finish();
    }

    Bytes image_;
};

const bool kRegistered = Register<BattleFiles>("battle_files");

}  // namespace
}  // namespace tavimor::fuzz
