/*
 * Keeps the hints in memory and in a cache file, and asks the service for a newer set by version.
 * The cache and the answer go through the same parser, which puts a new set in place only as a
 * whole. The file holds the document as it came, so its texts are converted at each load.
 */
#include "platform/tips.h"

#include "base/files.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/system/files.h"
#include "platform/feed.h"
#include "platform/server_info.h"
#include "resources/curl_request.h"

namespace tavimor {
namespace {

// The service says "nothing new" with a shorter answer.
constexpr size_t kShortestDocument = 32;

std::string CachePath() { return engine::Files::shared().writableFolder() + "tips.xml"; }

}  // namespace

CZVOfficialTips* CZVOfficialTips::sharedTips() {
    static auto* const tips = new CZVOfficialTips;
    return tips;
}

void CZVOfficialTips::InitTipsFromLocal() {
    initOfficialWithData(ReadTextFile(CachePath()).value_or(""));
    // Comes after the load, because the request carries the version that the cache brought, or "0"
    // without one.
    requestTips();
}

void CZVOfficialTips::requestTips() {
    const std::string url = ServerList().GetGameUrlByKey("Guide") + "?version=" + PercentEncode(version_);
    FetchFeed(url, [this](const std::string& document) {
        // The short "nothing new" answer stops here too, so the cache file stays as it is.
        if (!initOfficialWithData(document)) return false;
        if (!ReplaceFile(CachePath(), document)) LogWarning("Cannot save {}", CachePath());
        return true;
    });
}

bool CZVOfficialTips::initOfficialWithData(std::string_view document) {
    if (document.size() < kShortestDocument) return false;
    CZVOfficialTips fresh;
    const bool wellFormed = ReadFeed(document, "tips", [&](const FeedElement& element) {
        element.Take("Version", fresh.version_);
        if (element.name == "Tip" && !element.text.empty()) fresh.tips_.push_back(CMethod::utf8_to_mbcs(element.text));
    });
    if (!wellFormed || fresh.tips_.empty()) return false;
    *this = std::move(fresh);
    return true;
}

std::string CZVOfficialTips::GetTipByIndex(int32_t index) const {
    // Testing for an empty list first avoids a remainder by zero. With 5 tips, index 7 gives the
    // tip at index 2.
    return index < 0 || tips_.empty() ? "" : tips_[index % tips_.size()];
}

}  // namespace tavimor
