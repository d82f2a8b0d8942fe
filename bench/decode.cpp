// What the field lists cost: a full card list decoded through them, against the same written out by hand.

#include "base/check.h"
#include "figures.h"
#include "protocol/cards.h"

using namespace tavimor;

namespace {

// Walks over bytes that it does not own, so they must outlive it.
class PlainReader {
public:
    explicit PlainReader(ByteView bytes) : next_(bytes.data()), end_(next_ + bytes.size()) {}

    template <class T>
    bool Copy(T& value) {
        // Compares what is left before it copies. When too little is left, neither the value nor
        // the position changes.
        if (static_cast<size_t>(end_ - next_) < sizeof value) return false;
        // The bytes may lie at any alignment, which memcpy allows and a cast pointer would not. T
        // must be trivially copyable, and its bytes are taken in the machine's own order.
        std::memcpy(&value, next_, sizeof value);
        next_ += sizeof value;
        return true;
    }

    bool AtEnd() const { return next_ == end_; }

private:
    const uint8_t* next_;
    const uint8_t* end_;
};

// The order of the calls is the order on the wire. The last four bytes are read into a variable
// that is dropped: without that step the next card would start four bytes early.
bool CopyCard(PlainReader& in, CardInfo& card) {
    uint32_t unread = 0;
    return in.Copy(card.cardId) && in.Copy(card.templateId) && in.Copy(card.level) && in.Copy(card.freePoints) &&
           in.Copy(card.forcePoints) && in.Copy(card.intelligencePoints) && in.Copy(card.physicalPoints) &&
           in.Copy(card.celerityPoints) && in.Copy(card.breachStage) && in.Copy(card.stateBits) &&
           in.Copy(card.leaderSkill) && in.Copy(card.resetLeaderSkill) && in.Copy(card.profLevel) && in.Copy(unread);
}

bool DecodeByHand(ByteView body, PktSC_AckCardInfo& answer) {
    PlainReader in(body);
    uint8_t fullList = 0;
    uint16_t count = 0;
    if (!in.Copy(answer.result)) return false;
    // A result other than 0 comes alone: the body must end there.
    if (answer.result != 0) return in.AtEnd();
    // The count is tested before the resize, so a bad one cannot make the list grow past
    // kMaxCards.
    if (!in.Copy(fullList) || !in.Copy(count) || count > kMaxCards) return false;
    answer.fullList = fullList != 0;
    answer.cards.resize(count);
    for (CardInfo& card : answer.cards) {
        if (!CopyCard(in, card)) return false;
    }
    return in.AtEnd();
}

bool DecodeByFieldList(ByteView body, PktSC_AckCardInfo& answer) { return bool(answer.rcv(body)); }

// The closure keeps a view and not the bytes, so the body must live until the measurement ends.
// The answer is new on each call, which makes both decoders pay for the card list.
std::function<void()> Decoding(ByteView body, bool (*decode)(ByteView, PktSC_AckCardInfo&)) {
    return [body, decode] {
        PktSC_AckCardInfo answer;
        TAVIMOR_CHECK(decode(body, answer));
        benchmark::DoNotOptimize(answer);
    };
}

}  // namespace

int main() {
    PktSC_AckCardInfo answer;
    answer.result = 0;
    answer.cards.resize(kMaxCards);
    Bytes body;
    TAVIMOR_CHECK(bool(answer.snd(body)));
    bench::Report("decode_vs_handwritten",
                  bench::TimeRatio(Decoding(body, DecodeByFieldList), Decoding(body, DecodeByHand)), 1.2);
}
