/*
 * Runs one HTTP request through libcurl and keeps its outcome in the request object. OnProcess
 * clears the last outcome and calls Transfer, which sets up an EasyHandle and blocks until libcurl
 * is done; meanwhile OnFlush collects the body and ProgressFunc the sizes. CResReqFile::OnFinish
 * relies on that outcome, so it has to run after OnProcess.
 */
#include "resources/curl_request.h"

#include <fmt/core.h>

#include "base/files.h"
#include "base/text.h"
#include "resources/curl_library.h"

namespace tavimor {
namespace {

constexpr long kStatusOk = 200;
constexpr long kMaxRedirects = 10;
constexpr const char* kWebProtocols = "http,https";

// An easy handle that remembers the first option it was refused.
class EasyHandle {
public:
    ~EasyHandle() {
        if (!curl_) return;
        curl_->easy_cleanup(handle_);
        // Freed after the handle, which refers to the list without copying it.
        curl_->slist_free_all(headers_);
    }

    template <class Value>
    void Set(CURLoption option, Value value) {
        // setopt is variadic and converts nothing, so a number must arrive as the type libcurl
        // reads, mostly long: hence 1L and long{...} in Transfer.
        if (code_ == CURLE_OK) code_ = curl_->easy_setopt(handle_, option, value);
    }
    void SetHeaders(const std::vector<std::string>& lines) {
        if (code_ != CURLE_OK) return;
        for (const std::string& line : lines) headers_ = curl_->slist_append(headers_, line.c_str());
        Set(CURLOPT_HTTPHEADER, headers_);
    }

    CURLcode Perform() { return code_ == CURLE_OK ? curl_->easy_perform(handle_) : code_; }
    // Only for use after Perform has returned CURLE_OK, as curl_ may be null otherwise.
    long Status() const {
        long status = 0;
        curl_->easy_getinfo(handle_, CURLINFO_RESPONSE_CODE, &status);
        return status;
    }
    std::string Describe(CURLcode code) const { return curl_ ? curl_->easy_strerror(code) : "libcurl cannot be used"; }

private:
    // The initializers run in this order and each needs the one before. Without a library or
    // handle, code_ starts as CURLE_FAILED_INIT, which turns Set into a no-op.
    const CurlLibrary* curl_ = CurlLibrary::Open();
    CURL* handle_ = curl_ ? curl_->easy_init() : nullptr;
    curl_slist* headers_ = nullptr;
    CURLcode code_ = handle_ ? CURLE_OK : CURLE_FAILED_INIT;
};

bool IsUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string_view("-._~").find(c) != std::string_view::npos;
}

}  // namespace

void CCurlRequest::Fail(int resultCode, std::string error) {
    resultCode_ = resultCode;
    error_ = std::move(error);
}

void CCurlRequest::OnProcess() {
    Fail(kNotRun, "");
    status_ = 0;
    totalSize_ = nowSize_ = 0;
    received_.clear();
    resultCode_ = Transfer();
}

int CCurlRequest::Transfer() {
    // Declared before the handle so that it outlives it; libcurl may write here until the cleanup.
    char error[CURL_ERROR_SIZE] = {};
    EasyHandle easy;
    easy.Set(CURLOPT_ERRORBUFFER, error);
    easy.Set(CURLOPT_NOSIGNAL, 1L);
    easy.Set(CURLOPT_PROTOCOLS_STR, kWebProtocols);
    easy.Set(CURLOPT_REDIR_PROTOCOLS_STR, kWebProtocols);
    easy.Set(CURLOPT_CONNECTTIMEOUT, long{connectSeconds_});
    // Gives up after stallSeconds_ below 1 byte per second. A slow transfer that keeps moving has
    // no time limit.
    easy.Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
    easy.Set(CURLOPT_LOW_SPEED_TIME, long{stallSeconds_});
    easy.Set(CURLOPT_URL, url_.c_str());
    easy.SetHeaders(headers_);
    easy.Set(CURLOPT_WRITEFUNCTION, OnFlush);
    easy.Set(CURLOPT_WRITEDATA, this);
    if (type_ == CurlRequestType::Get) {
        easy.Set(CURLOPT_FOLLOWLOCATION, 1L);
        easy.Set(CURLOPT_MAXREDIRS, kMaxRedirects);
        easy.Set(CURLOPT_NOPROGRESS, 0L);
        easy.Set(CURLOPT_XFERINFOFUNCTION, ProgressFunc);
        easy.Set(CURLOPT_XFERINFODATA, this);
    } else {
        easy.Set(CURLOPT_POSTFIELDS, postBody_.c_str());
        // Without a size libcurl would stop at the first zero byte. It does not copy the body
        // either, so postBody_ must stay unchanged until Perform returns.
        easy.Set(CURLOPT_POSTFIELDSIZE, static_cast<long>(postBody_.size()));
    }

    if (const CURLcode code = easy.Perform(); code != CURLE_OK) {
        error_ = *error ? error : easy.Describe(code);
        return code;
    }
    status_ = static_cast<int>(easy.Status());
    // Any status but 200 fails, even 204; error_ then stays empty and status_ tells why.
    return status_ == kStatusOk ? CURLE_OK : CURLE_HTTP_RETURNED_ERROR;
}

size_t CCurlRequest::OnFlush(char* data, size_t size, size_t count, CCurlRequest* request) {
    const size_t length = size * count;
    // Returning less than length makes libcurl abort with CURLE_WRITE_ERROR. With a maxSize_ of
    // 1000 and 900 bytes held, a piece of 100 still fits and one of 101 ends the transfer.
    if (request->received_.size() + length > request->maxSize_) return 0;
    request->received_.append(data, length);
    return length;
}

int CCurlRequest::ProgressFunc(CCurlRequest* request, int64_t total, int64_t now, int64_t, int64_t) {
    request->totalSize_ = static_cast<double>(total);
    request->nowSize_ = static_cast<double>(now);
    // Anything but 0 would abort the transfer.
    return 0;
}

void CResReqFile::OnFinish() {
    // A failed or empty answer leaves the file at savePath_ as it was.
    if (savePath_.empty() || !IsRequestSucceed() || GetRecvBuffer().empty()) return;
    if (!ReplaceFile(savePath_, GetRecvBuffer())) Fail(CURLE_WRITE_ERROR, "cannot write " + savePath_);
}

bool IsWebAddress(std::string_view url) {
    std::string lower(url);
    CMethod::ConverToLowercase(lower);
    return lower.starts_with("http://") || lower.starts_with("https://");
}

std::string PercentEncode(std::string_view text) {
    std::string encoded;
    // Works byte by byte, and the cast keeps bytes from 0x80 up from turning negative: a UTF-8 "é"
    // becomes "%C3%A9". A "/" is encoded too, so pass single parts of an address, not a whole one.
    for (const char c : text)
        encoded += IsUnreserved(c) ? std::string(1, c) : fmt::format("%{:02X}", static_cast<uint8_t>(c));
    return encoded;
}

}  // namespace tavimor
