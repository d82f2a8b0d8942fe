#include "platform/friend_pictures.h"

#include "base/file_names.h"
#include "base/log.h"
#include "base/text.h"
#include "core/events.h"
#include "engine/system/files.h"
#include "resources/curl_request.h"

namespace tavimor {
namespace {

constexpr size_t kMaxPictureSize = 4 << 20;
constexpr int kConnectSeconds = 10;

bool IsPlainPictureName(std::string name) {
    if (name.starts_with('.') || PercentEncode(name) != name) return false;
    CMethod::ConverToLowercase(name);
    return name.ends_with(".png") || name.ends_with(".jpg") || name.ends_with(".jpeg") || name.ends_with(".gif");
}

}  // namespace

std::string RequestHttpImage(std::string_view url) {
    std::string name = SplitFileName(url.substr(0, url.find_first_of("?#")));
    if (!IsWebAddress(url) || !IsPlainPictureName(name)) return "";

    const auto request = std::make_shared<CResReqFile>(std::string(url));
    request->SetFileSavePath(engine::Files::shared().writableFolder() + name);
    request->SetTimeoutForConnect(kConnectSeconds);
    request->SetMaxSize(kMaxPictureSize);
    request->SetFinishCallBack([name, &done = *request] {
        if (!done.GetRecvBuffer().empty()) RaiseEvent<GED_FACEBOOK_DOWNLOAD_FRIEND_PIC_SUCCESS>(name);
    });
    request->SetFailedCallBack([&done = *request] { LogWarning("Receive Image Error! {}", done.GetError()); });
    CThreadPool::shared()->AddRequest(request);
    LogInfo("Facebook Friend Image path = {}", name);
    return name;
}

}  // namespace tavimor
