#include "support/game/made_up_data.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/dictionary.h"
#include "core/game_tables.h"
#include "net/frame.h"
#include "net/registry.h"
#include "protocol/catalog.h"

namespace tavimor::test {
namespace {

constexpr int kRows = 8;
constexpr int kColumns = 80;
constexpr size_t kFilledBytes = 1500;

std::string TableText() {
    std::string text = "##id\nINT";
    for (int column = 1; column < kColumns; ++column) text += "\tINT";
    for (int id = 0; id < kRows; ++id) {
        text += fmt::format("\n{}", id);
        for (int column = 1; column < kColumns; ++column) text += fmt::format("\t{}", id == 0 ? 0 : id + column % 2);
    }
    return text;
}

// The body grows until it is whole. The decoder's complaint tells where a field begins, and which.
Bytes BodyOf(const MessageKind& kind, uint8_t result) {
    Bytes body;
    while (body.size() < kFilledBytes) {
        const std::string error = kind.create()->rcv(body).error;
        if (error.empty()) return body;
        if (!error.ends_with("too soon")) {
            body.back() = 0;
            continue;
        }
        const bool atField = error.find(fmt::format(" at byte {}:", body.size())) != std::string::npos;
        const bool isResult = error.find(": result ") != std::string::npos;
        const bool isSecond = error.find("[1]") != std::string::npos;
        body.push_back(!atField ? 0 : isResult ? result : isSecond ? 1 : 2);
    }
    return WholeBody(kind.id, body);
}

// Most answers call 0 a success, but some have their content behind a 1.
Bytes SuccessfulBody(const MessageKind& kind) {
    Bytes afterZero = BodyOf(kind, 0);
    if (afterZero.size() > sizeof(int32_t)) return afterZero;
    Bytes afterOne = BodyOf(kind, 1);
    return afterOne.size() > afterZero.size() ? afterOne : afterZero;
}

}  // namespace

void LoadMadeUpTables() {
    const std::string text = TableText();
    for (const TableFile& file : TableFiles()) CGameTableManager::SharedManager()->Load(file.table, text);
    CGameTableDataPool::SharedPool()->Init();
}

const std::vector<MadeUpAnswer>& MadeUpAnswers() {
    static const auto answers = [] {
        std::vector<MadeUpAnswer> all;
        for (const MessageKind& kind : AllMessageKinds())
            if (PktFactoryManager::Instance()->Chk(kind.id)) all.push_back({kind.id, SuccessfulBody(kind)});
        return all;
    }();
    return answers;
}

Bytes WholeBody(int id, ByteView start) {
    Bytes padded = ToBytes(start);
    padded.resize(kMaxFrameBodySize);
    const std::unique_ptr<PacketInterface> message = FindMessageKind(id)->create();
    (void)message->rcv(padded);  // Ends at the padding that is left over, or at a broken bound.
    Bytes body;
    return message->snd(body) ? body : ToBytes(start);
}

bool HandleBody(int id, ByteView body) {
    const std::unique_ptr<PacketInterface> answer = PktFactoryManager::Instance()->BuildPacket(id);
    if (!answer || !answer->rcv(body)) return false;
    PktFactoryManager::Instance()->Handle(*answer);
    return true;
}

void FillModel() {
    // Some answers reset or use up what others bring. The lists are in the longest, so those come last.
    std::vector<MadeUpAnswer> answers = MadeUpAnswers();
    std::ranges::stable_sort(answers, {}, [](const MadeUpAnswer& answer) { return answer.body.size(); });
    for (auto& [id, body] : answers) {
        // The byte after the result may say which of its lists an answer is about.
        if (body.size() > 1 && body[1] == 2) {
            body[1] = 1;
            HandleBody(id, body);
            body[1] = 2;
        }
        HandleBody(id, body);
    }
}

}  // namespace tavimor::test
