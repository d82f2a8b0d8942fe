#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

// What the web services share: fetching a document, and reading a feed's flat XML. Each feed reads into fresh data and
// keeps its old data unless all went well. Main thread only.
namespace tavimor {

class CCurlRequest;

// Queues a GET. The callback runs in a later frame, whatever the outcome.
void AddRequestByUrl(std::string url, std::function<void(const CCurlRequest&)> onDone);

// `take` says whether the document was usable. If it was not, or none came, the attempt has failed.
void FetchFeed(std::string url, std::function<bool(const std::string& document)> take,
               std::function<void()> onFailed = nullptr);

// An element that has just ended, with its own text in UTF-8.
struct FeedElement {
    // Each stores the text in the field if the element has that name and any text.
    void Take(std::string_view wanted, std::string& field) const;
    void TakeAsGbk(std::string_view wanted, std::string& field) const;
    void Take(std::string_view wanted, int32_t& field) const;
    void Take(std::string_view wanted, float& field) const;
    void Take(std::string_view wanted, double& field) const;
    void Take(std::string_view wanted, bool& field) const;

    std::string_view name;
    std::string text;
};

// False for an empty or malformed document. The feed's name is for the log.
bool ReadFeed(std::string_view document, std::string_view feedName,
              const std::function<void(const FeedElement&)>& onElement);

}  // namespace tavimor
