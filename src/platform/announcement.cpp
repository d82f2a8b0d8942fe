#include "platform/announcement.h"

#include "core/events.h"
#include "platform/feed.h"

namespace tavimor {

CZVAnnouncement* CZVAnnouncement::sharedAnnouncement() {
    static auto* const announcement = new CZVAnnouncement;
    return announcement;
}

void CZVAnnouncement::initAnnouncementInfoWithData(std::string_view document) {
    CZVAnnouncement fresh;
    fresh.type = type;
    fresh.isSet = ReadFeed(document, "announcement", [&](const FeedElement& element) {
        element.Take("Type", fresh.type);
        element.Take("AddDateTime", fresh.addTime);
        if (element.name == "AnnounceMentContent") fresh.notice += element.text;
        if (element.name == "AnnounceMentTitle" && fresh.contents.empty()) fresh.contents.push_back(element.text);
    });
    if (!fresh.isSet) return;
    *this = std::move(fresh);
    RaiseEvent<GED_ANNOUCEMENT_REFRESHED>();
}

}  // namespace tavimor
