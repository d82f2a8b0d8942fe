#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "resources/thread_pool.h"

namespace tavimor {

enum class CurlRequestType { Get, Post };

// One HTTP or HTTPS transfer for the pool, with the answer kept in memory. Only status 200 is a success. A GET follows
// redirects; a POST does not.
class CCurlRequest : public CThreadRequest {
public:
    static constexpr int kNotRun = 89;

    explicit CCurlRequest(std::string url) : url_(std::move(url)) {}

    void SetRequestType(CurlRequestType type) { type_ = type; }
    void AddHeader(std::string line) { headers_.push_back(std::move(line)); }
    void SetPostFields(std::string body) { postBody_ = std::move(body); }
    void SetTimeoutForConnect(int seconds) { connectSeconds_ = seconds; }
    // How long the transfer may stand still. There is no limit on its whole length.
    void SetTimeoutForRead(int seconds) { stallSeconds_ = seconds; }
    // A longer answer fails.
    void SetMaxSize(size_t bytes) { maxSize_ = bytes; }

    bool IsRequestSucceed() const override { return resultCode_ == 0; }
    // Also of an answer with an error status.
    const std::string& GetRecvBuffer() const { return received_; }
    // 0 when no answer came.
    int GetResponseCode() const { return status_; }
    // Why the transfer failed; empty for an error status.
    const std::string& GetError() const { return error_; }
    // In bytes, for a GET.
    double GetReqTotalSize() const { return totalSize_; }
    double GetReqNowSize() const { return nowSize_; }

protected:
    void Fail(int resultCode, std::string error);

private:
    void OnProcess() override;
    int Transfer();
    static size_t OnFlush(char* data, size_t size, size_t count, CCurlRequest* request);
    static int ProgressFunc(CCurlRequest* request, int64_t total, int64_t now, int64_t, int64_t);

    std::string url_;
    CurlRequestType type_ = CurlRequestType::Get;
    std::vector<std::string> headers_;
    std::string postBody_;
    int connectSeconds_ = 30;
    int stallSeconds_ = 10;
    size_t maxSize_ = 64 << 20;

    int resultCode_ = kNotRun;
    int status_ = 0;
    std::string received_;
    std::string error_;
    // These two may be read during the transfer.
    std::atomic<double> totalSize_ = 0;
    std::atomic<double> nowSize_ = 0;
};

// A GET that also replaces a file with its answer, unless that is empty. A file that cannot be written is a failure.
class CResReqFile : public CCurlRequest {
public:
    using CCurlRequest::CCurlRequest;

    // Without one, nothing is saved.
    void SetFileSavePath(std::string path) { savePath_ = std::move(path); }
    const std::string& GetFileSavePath() const { return savePath_; }

private:
    void OnFinish() override;

    std::string savePath_;
};

// Whether the address begins with http:// or https://.
bool IsWebAddress(std::string_view url);
// The text as one piece of a path or one value of a query.
std::string PercentEncode(std::string_view text);

}  // namespace tavimor
