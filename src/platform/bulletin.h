#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tavimor {

struct FeedElement;

struct sBulletinInfo {
    int32_t type = -1;
    int32_t order = -1;
    bool loop = false;
    bool displayed = false;
    std::string name;
    // Only for types above 0.
    int32_t rankId = -1;
    int32_t previousCardId = -1;
    int32_t cardId = -1;
    std::string text;
};

// The short notices of the server that the player is on. Lives as long as the process; main thread only.
class CZVBulletin {
public:
    static CZVBulletin* sharedBulletin();

    void RequestBulletin();

    int32_t GetBulletinNotesNum() const { return static_cast<int32_t>(notes_.size()); }
    int32_t notesNumInLoop() const;
    bool AllNotesHasDisplayed() const;
    // Hands each note out once, and null after that. Positions past the end fall on the looping notes.
    const sBulletinInfo* GetBulletinNoteAtIndex(int32_t position);
    void ClearBulletinNotes() { notes_.clear(); }
    // Lets the next document bring back notes that were shown already.
    void ResetBulletinOrder() { lastOrder_ = -1; }

    bool getSysNoticeOccured() const { return hasSystemNotice_; }
    int32_t getDisplayInterval() const { return displayInterval_; }
    int32_t getRequestInterval() const { return requestInterval_; }

private:
    bool initBulletinInfoWithData(std::string_view document);
    void Read(const FeedElement& element, sBulletinInfo& note);
    void initBulletinNote(sBulletinInfo note);
    sBulletinInfo* NoteAt(int32_t position);

    std::vector<sBulletinInfo> notes_;
    bool hasSystemNotice_ = false;
    int32_t displayInterval_ = 50;
    int32_t requestInterval_ = 300;
    int32_t lastOrder_ = -1;  // Outlives the documents, so that no note is shown again with the next one.
};

}  // namespace tavimor
