/*
 * Plays each input as a skeleton file on a sprite for one frame, sets the frame by hand, then
 * empties the shared data cache.
 */
#include "screen_target.h"
#include "skeleton/skeleton_cache.h"
#include "skeleton/skeleton_sprite.h"
#include "support/engine/skeleton_files.h"

namespace tavimor::fuzz {
namespace {

class Skeletons : public ScreenTarget {
    std::vector<Bytes> Seeds() override { return {ToBytes(test::kWalkerSkeleton)}; }

    void Run(ByteView input) override {
        const auto sprite = screen.add<CSkeletonSprite>();
        sprite->InitWithSkeletonParts(AddInput(input, ".sdp"));
        // The length's parity picks looping, so no input byte is spent on it: 10 bytes loop, 11 do
        // not.
        sprite->SetActionLoop(input.size() % 2 == 0);
        sprite->PlayAction(true, false);
        screen.Frames(1);
        sprite->SetCurrActionFrame(1);
        Finish();
        CSkeletonDataCache::sharedSkeletonDataCache()->RemoveAllSketetonData();
    }
};

const bool kRegistered = Register<Skeletons>("skeletons");

}  // namespace
}  // namespace tavimor::fuzz
