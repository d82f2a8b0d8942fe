/*
 * Fetches the help feed from the address that the server list holds under "Help", and hands its
 * pages out by index. A document is parsed in full before the held pages are replaced, and the
 * success event follows only then. The server list must have come first, since its feed brings the
 * address.
 */
#include "platform/help.h"

#include "base/log.h"
#include "core/events.h"
#include "platform/feed.h"
#include "platform/server_info.h"

namespace tavimor {
namespace {

// The scripts show the server list's indicator while they wait for the pages.
void HideIndicator() { RaiseEvent<GED_CONNECT_CLOSE>("RequestServerAddress"); }

}  // namespace

ZVHelp* ZVHelp::sharedInstance() {
    static auto* const help = new ZVHelp;
    return help;
}

void ZVHelp::cRequestHelpInfo() {
    const auto take = [this](const std::string& document) { return TakePages(document); };
    FetchFeed(ServerList().GetGameUrlByKey("Help"), take, [] {
        LogWarning("ZVHelp::onHttpRequestCompleted Failed.");
        HideIndicator();
    });
}

bool ZVHelp::TakePages(std::string_view document) {
    std::vector<helpInfoStr> pages;
    helpInfoStr page;
    const bool wellFormed = ReadFeed(document, "help", [&](const FeedElement& element) {
        element.Take("title", page.title);
        element.Take("content", page.content);
        // The exchange leaves a blank page behind, so an item without a title cannot inherit the
        // one before.
        if (element.name == "Item") pages.push_back(std::exchange(page, {}));
    });
    if (!wellFormed || pages.empty()) return false;

    pages_ = std::move(pages);
    HideIndicator();
    RaiseEvent<GED_REQUEST_HELPINFO_SUCCEED>();
    return true;
}

helpInfoStr ZVHelp::GetPage(int32_t index) const {
    return index >= 1 && index < cGetHelpNum() ? pages_[index] : helpInfoStr();
}

}  // namespace tavimor
