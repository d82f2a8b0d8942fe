/*
 * Runs the patch check as a small state machine. Start and the request's callbacks set nextState_,
 * and the following Update copies it to state_ and runs that state's step. The version request
 * leads to VersionCheck, which ends in Done or waits there for ResDownloadAgreed. After the last
 * failed attempt the state becomes Failed.
 */
#include "resources/res_downloader.h"

#include <algorithm>
#include <cstdio>

#include "base/check.h"
#include "base/files.h"
#include "base/value_cast.h"
#include "resources/curl_request.h"
#include "resources/file_reader.h"
#include "resources/res_path_manager.h"

namespace tavimor {
namespace {

using enum ResDownloadState;

constexpr int kAttempts = 5;

}  // namespace

CResDownloader* CResDownloader::shared() {
    static auto* const instance = new CResDownloader;
    return instance;
}

void CResDownloader::Init(const std::string& address) {
    if (!address.empty()) address_ = address;
}

void CResDownloader::Start() {
    if (std::exchange(running_, true)) return;
    changed_ = false;
    failedAttempts_ = 0;
    // The two states must differ here, or Update would see nothing to enter.
    state_ = Stopped;
    nextState_ = VersionRequest;
}

void CResDownloader::Stop() {
    state_ = Stopped;
    // nextState_ keeps its old value, so this flag is what stops Update from entering it.
    running_ = false;
    DropRequest();
}

// The pool may still be running it, but its outcome must not drive a later check.
void CResDownloader::DropRequest() {
    if (!request_) return;
    request_->SetFinishCallBack(nullptr);
    request_->SetFailedCallBack(nullptr);
    request_.reset();
}

void CResDownloader::Update() {
    if (!running_ || nextState_ == state_) return;
    state_ = nextState_;
    if (state_ == VersionRequest) return RequestResVersion();
    if (state_ == VersionCheck) return HandleResVersion();
    if (state_ == PatchInstall) return HandleResPatch();
}

void CResDownloader::ResDownloadAgreed() {
    if (state_ == VersionCheck) nextState_ = PatchRequest;
}

void CResDownloader::RequestResVersion() {
    DropRequest();
    // No save path is set, so the answer stays in memory, where HandleResVersion reads it.
    request_ = std::make_shared<CResReqFile>(address_ + "/" + kVersionFileName);
    request_->SetFinishCallBack([this] { ReqFinish_Callback(); });
    request_->SetFailedCallBack([this] { ReqFailed_CallBack(); });
    CThreadPool::shared()->AddRequest(request_);
}

void CResDownloader::ReqFinish_Callback() {
    failedAttempts_ = 0;
    nextState_ = VersionCheck;
}

void CResDownloader::ReqFailed_CallBack() {
    // The count includes the first try: failures one to four queue the same request again, and the
    // fifth gives up.
    if (++failedAttempts_ < kAttempts) return CThreadPool::shared()->AddRequest(request_);
    nextState_ = Failed;
}

void CResDownloader::HandleResVersion() {
    TAVIMOR_CHECK(request_);
    const int installed = std::max(CCResPathManager::sharedManager()->GetPatchResVersion(), 0);
    // With patch 5 installed, an offer of 7 returns here and leaves the state at VersionCheck
    // until the player agrees. An offer of 5 goes on to Done.
    if (CValueCast::strToInt(request_->GetRecvBuffer()) > installed) return;
    changed_ = false;
    state_ = nextState_ = Done;
}

void CResDownloader::HandleResPatch() {
    TAVIMOR_CHECK(request_);
    ReplacePatch(request_->GetFileSavePath());
    nextState_ = Done;
}

bool CResDownloader::ReplacePatch(const std::string& path) {
    if (!FileExists(path)) return false;
    // The old patch may be open in the slot cache, and later reads would go on using that slot
    // after the file was replaced.
    CloseCachedPackages();
    if (std::rename(path.c_str(), CCResPathManager::sharedManager()->GetPatchFullPath().c_str()) != 0) return false;
    changed_ = true;
    return true;
}

void CResDownloader::DeleteOldFileRes(const std::string& folder) {
    if (folder.empty()) return;
    std::set<std::string> names;
    CCResPathManager::sharedManager()->GetFileNameListFormPath(folder, names);
    DeletePictureFiles(folder, names);
}

void CResDownloader::DeletePictureFiles(const std::string& folder, const std::set<std::string>& names) {
    for (const std::string& name : names) {
        // The match is case-sensitive and may fall anywhere in the name: "a.png.tmp" is removed,
        // "A.PNG" is kept.
        if (name.find(".png") != std::string::npos || name.find(".jpg") != std::string::npos) RemoveFile(folder + name);
    }
}

}  // namespace tavimor
