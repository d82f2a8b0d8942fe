#include "platform/bulletin.h"

#include <algorithm>

#include "base/numbers.h"
#include "core/events.h"
#include "platform/feed.h"
#include "platform/server_info.h"

namespace tavimor {
namespace {

constexpr int32_t kNoType = -1;
constexpr int32_t kPlainText = 0;

}  // namespace

CZVBulletin* CZVBulletin::sharedBulletin() {
    static auto* const bulletin = new CZVBulletin;
    return bulletin;
}

void CZVBulletin::RequestBulletin() {
    FetchFeed(ServerList().GetLoginServer().bulletinUrl,
              [this](const std::string& document) { return initBulletinInfoWithData(document); });
}

bool CZVBulletin::initBulletinInfoWithData(std::string_view document) {
    CZVBulletin fresh;
    fresh.lastOrder_ = lastOrder_;
    sBulletinInfo note;
    if (!ReadFeed(document, "bulletin", [&](const FeedElement& element) { fresh.Read(element, note); })) return false;
    *this = std::move(fresh);
    RaiseEvent<GED_BULLETIN_REFRESHED>();
    return true;
}

// The order of its elements says what a note is. One whose type comes before its name is a system notice, and ends
// there; system notices push all other notes out. Any other note ends with its card.
void CZVBulletin::Read(const FeedElement& element, sBulletinInfo& note) {
    element.Take("DisplayInterval", displayInterval_);
    element.Take("RequestInterval", requestInterval_);
    element.Take("Order", note.order);
    element.Take("Loop", note.loop);
    element.Take("Type", note.type);
    element.TakeAsGbk("Name", note.name);
    element.Take("RankID", note.rankId);
    element.Take("PreCardID", note.previousCardId);
    element.Take("CardID", note.cardId);
    element.TakeAsGbk("Str", note.text);

    if (element.name == "Name" && note.type != kNoType) {
        if (!std::exchange(hasSystemNotice_, true)) notes_.clear();
        initBulletinNote(std::exchange(note, {}));
    } else if (element.name == "CardID" && !hasSystemNotice_ && note.type != kPlainText) {
        initBulletinNote(std::exchange(note, {}));
    } else if (element.name == "Note") {
        note = {};
    }
}

void CZVBulletin::initBulletinNote(sBulletinInfo note) {
    if (note.type != kPlainText) {
        if (note.order <= lastOrder_) return;
        lastOrder_ = note.order;
    }
    if (note.type <= kPlainText) {
        note.rankId = note.previousCardId = note.cardId = -1;
        note.text.clear();
    }
    notes_.push_back(std::move(note));
}

int32_t CZVBulletin::notesNumInLoop() const {
    return static_cast<int32_t>(
        std::count_if(notes_.begin(), notes_.end(), [](const auto& note) { return note.loop; }));
}

bool CZVBulletin::AllNotesHasDisplayed() const {
    return std::all_of(notes_.begin(), notes_.end(), [](const sBulletinInfo& note) { return note.displayed; });
}

sBulletinInfo* CZVBulletin::NoteAt(int32_t position) {
    if (position < CountOf(notes_)) return ElementAt(notes_, position);
    std::vector<sBulletinInfo*> looping;
    for (sBulletinInfo& note : notes_) {
        if (note.loop) looping.push_back(&note);
    }
    return looping.empty() ? nullptr : looping[(position - notes_.size()) % looping.size()];
}

const sBulletinInfo* CZVBulletin::GetBulletinNoteAtIndex(int32_t position) {
    sBulletinInfo* note = NoteAt(position);
    return note && !std::exchange(note->displayed, true) ? note : nullptr;
}

}  // namespace tavimor
