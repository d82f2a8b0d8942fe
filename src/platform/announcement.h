#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tavimor {

// The platform's announcement, in UTF-8. The scripts can read it, but the game fetches none: it stays empty unless a
// channel's own code hands it a document. Lives as long as the process; main thread only.
struct CZVAnnouncement {
    static CZVAnnouncement* sharedAnnouncement();

    // A malformed document changes nothing.
    void initAnnouncementInfoWithData(std::string_view document);

    bool isSet = false;
    int32_t type = 0;
    std::string addTime;
    std::string notice;
    std::vector<std::string> contents;  // Only the first title.
};

}  // namespace tavimor
