#include "game_target.h"
#include "net/frame.h"
#include "net/registry.h"
#include "player/player_data.h"
#include "support/game/made_up_data.h"

namespace tavimor::fuzz {
namespace {

constexpr size_t kGetterShares = 8;
constexpr int kInputsPerLogin = 200;

// The first byte picks a share of the getters, and the rest is a stream of frames. The model carries over from input
// to input, as it does from answer to answer.
class Frames : public GameTarget {
    std::vector<Bytes> Seeds() override {
        std::vector<Bytes> seeds;
        for (const auto& [id, body] : test::MadeUpAnswers()) seeds.push_back(WithChoice(id, MakeFrame(id, body)));
        return seeds;
    }

    void Run(ByteView input) override {
        if (++inputs_ % kInputsPerLogin == 0) {
            CPlayerData::SharedData()->ResetData();
            test::FillModel();
        }
        const size_t share = TakeChoice(input, kGetterShares);
        while (const std::optional<Frame> frame = Frame::At(input)) {
            if (!PktFactoryManager::Instance()->Chk(frame->Id())) break;
            const size_t size = std::clamp(frame->Size(), kFrameHeaderSize, input.size());
            const std::optional<Bytes> body = frame->IsComplete() ? frame->PlainBody() : std::nullopt;
            Handle(frame->Id(), body ? *body : input.first(size).subspan(kFrameHeaderSize));
            input = input.subspan(size);
        }
        CallGetters(share, kGetterShares);
        Finish();
    }

    // Few mutations leave a body as long as its counts say, so one that is refused gets a second chance.
    static void Handle(int id, ByteView body) {
        if (!test::HandleBody(id, body)) test::HandleBody(id, test::WholeBody(id, body));
    }

    int inputs_ = 0;
};

const bool kRegistered = Register<Frames>("frames");

}  // namespace
}  // namespace tavimor::fuzz
