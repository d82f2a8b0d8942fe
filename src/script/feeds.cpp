#include "engine/lua/script_class.h"
#include "engine/system/message_box.h"
#include "platform/announcement.h"
#include "platform/bulletin.h"
#include "platform/help.h"
#include "platform/tips.h"

// The texts that come from the web: bulletin, tips, help and announcement.
namespace tavimor {
namespace {

CZVBulletin& Bulletin() { return *CZVBulletin::sharedBulletin(); }
const CZVAnnouncement& Announcement() { return *CZVAnnouncement::sharedAnnouncement(); }

lua::Results GetBulletinNoteAtIndex(int32_t position) {
    const sBulletinInfo* note = Bulletin().GetBulletinNoteAtIndex(position);
    if (!note) return {};
    return {note->type, note->name, note->rankId, note->previousCardId, note->cardId};
}

lua::Results GetBulletinIntervals() { return {Bulletin().getDisplayInterval(), Bulletin().getRequestInterval()}; }

lua::Results GetHelpInfoAtIndex(int32_t index) {
    const helpInfoStr page = ZVHelp::sharedInstance()->GetPage(index);
    return {page.title, page.content};
}

std::string GetContentAtIndex(int32_t index) {
    const std::string* content = ElementAt(Announcement().contents, index);
    return content ? *content : "";
}

void ShowAnnouncementAtMessageBox() {
    constexpr size_t kShortestNotice = 11;
    if (Announcement().notice.size() >= kShortestNotice) engine::showMessageBox(Announcement().notice, "");
}

}  // namespace

void RegisterFeedFunctions(ScriptClass& global) {
    global.def("RequestBulletin", [] { Bulletin().RequestBulletin(); })
        .describe("Fetches the bulletin feed over HTTP; GetBulletinNotesNum then counts its notes.");
    global.def("GetBulletinNotesNum", "-> count", [] { return Bulletin().GetBulletinNotesNum(); });
    global.def("AllNotesHasDisplayed", "-> allDisplayed", [] { return Bulletin().AllNotesHasDisplayed(); });
    global.def<GetBulletinNoteAtIndex>("GetBulletinNoteAtIndex", "index -> type, name, rankId, previousCardId, cardId");
    global.def("ClearBulletinNotes", [] { Bulletin().ClearBulletinNotes(); });
    global.def("IsSysNoticeOccured", "-> hasSystemNotice", [] { return Bulletin().getSysNoticeOccured(); });
    global.def<GetBulletinIntervals>("GetBulletinIntervals", "-> displayInterval, requestInterval");

    global.def("InitOfficialTips", [] { CZVOfficialTips::sharedTips()->InitTipsFromLocal(); });
    global.def("GetTipByIndex", "index -> text",
               [](int32_t index) { return CZVOfficialTips::sharedTips()->GetTipByIndex(index); });

    global.def("RequestHelpInfo", [] { ZVHelp::sharedInstance()->cRequestHelpInfo(); })
        .describe("Fetches the help pages over HTTP; GetHelpInfoNum then counts them.");
    global.def("GetHelpInfoNum", "-> count", [] { return ZVHelp::sharedInstance()->cGetHelpNum(); });
    global.def<GetHelpInfoAtIndex>("GetHelpInfoAtIndex", "index -> title, content");

    global.def("RequestAnnouncement", [] {}).describe("Does nothing; the announcement comes with the feeds.");
    global.def("AnnouncementIsSet", "-> isSet", [] { return Announcement().isSet; });
    global.def("GetAnnoucementInfo", "-> addTime, count",
               [] { return std::pair(Announcement().addTime, CountOf(Announcement().contents)); });
    global.def<GetContentAtIndex>("GetContentAtIndex", "index -> content");
    global.def<ShowAnnouncementAtMessageBox>("ShowAnnouncementAtMessageBox");
}

}  // namespace tavimor
