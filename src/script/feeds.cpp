/*
 * Gives scripts the texts that come from the web, by way of shared singletons that do the fetching
 * and hold the results. A script first calls a request function, waits for the event that its
 * registration names with raisesLater, and only then reads the count and the entries by index.
 * Nothing is stored here, so each getter answers with what its singleton holds at the moment of
 * the call. Reading a bulletin note is not a neutral act, since the bulletin hands out each note
 * once.
 */
#include "core/events.h"
#include "engine/lua/script_class.h"
#include "engine/system/message_box.h"
#include "platform/announcement.h"
#include "platform/bulletin.h"
#include "platform/help.h"
#include "platform/tips.h"

// The texts that come from the web: bulletin, tips, help and announcement.
namespace tavimor {
namespace {

// The singleton is fetched anew at each use, so no pointer to it is kept here between two script
// calls.
CZVBulletin& Bulletin() { return *CZVBulletin::sharedBulletin(); }
// Const, so the functions below can read the announcement but cannot change it through this
// reference.
const CZVAnnouncement& Announcement() { return *CZVAnnouncement::sharedAnnouncement(); }

// Asking for a note uses it up, so a script has to keep the five values that it got. A null note
// gives no results at all rather than five blank ones, which lets scripts tell the two cases
// apart.
lua::Results GetBulletinNoteAtIndex(int32_t position) {
    const sBulletinInfo* note = Bulletin().GetBulletinNoteAtIndex(position);
    if (!note) return {};
    // Scripts take the values by place, so this order has to match the result names in the
    // registration of GetBulletinNoteAtIndex.
    return {note->type, note->name, note->rankId, note->previousCardId, note->cardId};
}

lua::Results GetBulletinIntervals() { return {Bulletin().getDisplayInterval(), Bulletin().getRequestInterval()}; }

// The page is held in a local object, so the title and the content come from one lookup. The index
// is not checked here; GetPage answers for every index.
lua::Results GetHelpInfoAtIndex(int32_t index) {
    const helpInfoStr page = ZVHelp::sharedInstance()->GetPage(index);
    return {page.title, page.content};
}

// The null that ElementAt gives for a place outside the list becomes an empty text, so scripts get
// one text in either case. It is returned by value and does not depend on the list afterwards.
std::string GetContentAtIndex(int32_t index) {
    const std::string* content = ElementAt(Announcement().contents, index);
    return content ? *content : "";
}

void ShowAnnouncementAtMessageBox() {
    // The size counts bytes, not characters: in UTF-8, four characters of three bytes make 12 and
    // pass, three of them make 9 and do not.
    constexpr size_t kShortestNotice = 11;
    if (Announcement().notice.size() >= kShortestNotice) engine::showMessageBox(Announcement().notice, "");
}

}  // namespace

// The names given to def are what scripts call, so their spelling has to stay as it is, even where
// it looks odd.
void RegisterFeedFunctions(ScriptClass& global) {
    // The lambda puts off fetching the singleton until a script calls; registration itself touches
    // no feed.
    global.def("RequestBulletin", [] { Bulletin().RequestBulletin(); })
        .describe(
            "Fetches the bulletin feed over HTTP; GetBulletinNotesNum then counts its notes. A feed that cannot be "
            "fetched or read raises nothing and keeps the notes before.")
        .raisesLater("the bulletin feed of the server that SaveEverLoginedServerID saved", {GED_BULLETIN_REFRESHED});
    global.def("GetBulletinNotesNum", "-> count", [] { return Bulletin().GetBulletinNotesNum(); })
        .describe(
            "How many notes the bulletin holds, from the login server's bulletin feed after "
            "GED_BULLETIN_REFRESHED; 0 before.");
    global.def("AllNotesHasDisplayed", "-> allDisplayed", [] { return Bulletin().AllNotesHasDisplayed(); })
        .describe("Whether GetBulletinNoteAtIndex has handed out every note; true for an empty bulletin.");
    global.def<GetBulletinNoteAtIndex>("GetBulletinNoteAtIndex", "index -> type, name, rankId, previousCardId, cardId")
        .describe(
            "The note at that place, from 0, each note once only: a second call for it gives nothing. Past "
            "the end the places run on over the looping notes. A note of type 0 has -1 for the three ids.");
    global.def("ClearBulletinNotes", [] { Bulletin().ClearBulletinNotes(); })
        .describe("Empties the bulletin until the next feed.");
    global.def("IsSysNoticeOccured", "-> hasSystemNotice", [] { return Bulletin().getSysNoticeOccured(); })
        .describe("Whether the last bulletin feed carried a system notice, which replaced the notes before it.");
    global.def<GetBulletinIntervals>("GetBulletinIntervals", "-> displayInterval, requestInterval")
        .describe(
            "The two intervals that the bulletin feed gives for showing notes and asking again, 50 and 300 "
            "without one; their unit is the scripts'.");

    global.def("InitOfficialTips", [] { CZVOfficialTips::sharedTips()->InitTipsFromLocal(); })
        .describe(
            "Loads the tips kept on the device (tips.xml) and then asks the tips feed (the Guide address of "
            "the server list) for newer ones; raises nothing.");
    global
        .def("GetTipByIndex", "index -> text",
             [](int32_t index) { return CZVOfficialTips::sharedTips()->GetTipByIndex(index); })
        .describe(
            "The tip at that place, from 0, counting round past the end (7 of 3 tips gives the second); \"\" "
            "below 0 or without tips.");

    // Of the two events only GED_REQUEST_HELPINFO_SUCCEED says that pages came. GED_CONNECT_CLOSE
    // comes in either case, so a script that must also go on after a failed fetch has to listen
    // for that one.
    global.def("RequestHelpInfo", [] { ZVHelp::sharedInstance()->cRequestHelpInfo(); })
        .describe(
            "Fetches the help pages over HTTP; GetHelpInfoNum then counts them. GED_CONNECT_CLOSE "
            "\"RequestServerAddress\" hides the waiting indicator, whether the pages came or not.")
        .raisesLater("the help feed (the Help address of the server list)",
                     {GED_CONNECT_CLOSE, GED_REQUEST_HELPINFO_SUCCEED});
    // The count grows with each answer: two answers of 5 pages give 10, not 5.
    global.def("GetHelpInfoNum", "-> count", [] { return ZVHelp::sharedInstance()->cGetHelpNum(); })
        .describe(
            "How many help pages have come from the help feed, after GED_REQUEST_HELPINFO_SUCCEED; each "
            "answer adds its pages to those before.");
    global.def<GetHelpInfoAtIndex>("GetHelpInfoAtIndex", "index -> title, content")
        .describe(
            "The title and the content of help page 1 to count - 1, in UTF-8 as the feed gives them; \"\" and "
            "\"\" for page 0 and outside the list.");

    global.def("RequestAnnouncement", [] {}).describe("Does nothing; the announcement comes with the feeds.");
    global.def("AnnouncementIsSet", "-> isSet", [] { return Announcement().isSet; })
        .describe("Always false: no announcement is ever fetched.");
    // The two members of the pair reach the script as two results, in the order that the signature
    // names them.
    global
        .def("GetAnnoucementInfo", "-> addTime, count",
             [] { return std::pair(Announcement().addTime, CountOf(Announcement().contents)); })
        .describe("The announcement's date text and its number of entries: \"\" and 0, as none is ever fetched.");
    global.def<GetContentAtIndex>("GetContentAtIndex", "index -> content")
        .describe("An entry of the announcement: always \"\", as none is ever fetched.");
    global.def<ShowAnnouncementAtMessageBox>("ShowAnnouncementAtMessageBox")
        .describe(
            "Shows the announcement's notice in a message box when it is longer than 10 bytes; so, as none "
            "is ever fetched, nothing.");
}

}  // namespace tavimor
