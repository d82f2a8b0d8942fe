#include "platform/feed.h"

#include <utility>

#include "base/text.h"
#include "base/value_cast.h"
#include "engine/xml/sax_parser.h"
#include "resources/curl_request.h"

namespace tavimor {
namespace {

constexpr int kTimeoutSeconds = 10;

class ElementReader : public engine::SaxDelegate {
public:
    explicit ElementReader(const std::function<void(const FeedElement&)>& onElement) : onElement_(onElement) {}

private:
    void startElement(std::string_view, const engine::XmlAttributes&) override { text_.clear(); }
    void textHandler(std::string_view text) override { text_ += text; }
    void endElement(std::string_view name) override { onElement_({name, std::exchange(text_, {})}); }

    const std::function<void(const FeedElement&)>& onElement_;
    std::string text_;
};

bool Holds(const FeedElement& element, std::string_view wanted) {
    return element.name == wanted && !element.text.empty();
}

}  // namespace

void AddRequestByUrl(std::string url, std::function<void(const CCurlRequest&)> onDone) {
    const auto request = std::make_shared<CCurlRequest>(std::move(url));
    const auto report = [onDone = std::move(onDone), &done = *request] { onDone(done); };
    request->SetFinishCallBack(report);
    request->SetFailedCallBack(report);
    request->SetTimeoutForConnect(kTimeoutSeconds);
    request->SetTimeoutForRead(kTimeoutSeconds);
    CThreadPool::shared()->AddRequest(request);
}

void FetchFeed(std::string url, std::function<bool(const std::string&)> take, std::function<void()> onFailed) {
    AddRequestByUrl(std::move(url), [take, onFailed](const CCurlRequest& request) {
        const bool taken = request.IsRequestSucceed() && take(request.GetRecvBuffer());
        if (!taken && onFailed) onFailed();
    });
}

void FeedElement::Take(std::string_view wanted, std::string& field) const {
    if (Holds(*this, wanted)) field = text;
}

void FeedElement::TakeAsGbk(std::string_view wanted, std::string& field) const {
    if (Holds(*this, wanted)) field = CMethod::utf8_to_mbcs(text);
}

void FeedElement::Take(std::string_view wanted, int32_t& field) const {
    if (Holds(*this, wanted)) field = CValueCast::strToInt(text);
}

void FeedElement::Take(std::string_view wanted, float& field) const {
    if (Holds(*this, wanted)) field = CValueCast::strToFloat(text);
}

void FeedElement::Take(std::string_view wanted, double& field) const {
    if (Holds(*this, wanted)) field = CValueCast::strToDouble(text);
}

void FeedElement::Take(std::string_view wanted, bool& field) const {
    if (Holds(*this, wanted)) field = CValueCast::strToInt(text) != 0;
}

bool ReadFeed(std::string_view document, std::string_view feedName,
              const std::function<void(const FeedElement&)>& onElement) {
    ElementReader reader(onElement);
    return !document.empty() && engine::parseXml(document, feedName, reader);
}

}  // namespace tavimor
