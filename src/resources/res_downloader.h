#pragma once

#include <memory>
#include <set>
#include <string>

namespace tavimor {

class CResReqFile;

enum class ResDownloadState { Stopped, VersionRequest, VersionCheck, PatchRequest, PatchInstall, Done, Failed };

// Checks whether the update server offers a newer patch than the installed one. Each state has one
// step, run by the Update that enters it. The patch itself is never fetched: once the player has
// agreed, the downloader waits in PatchRequest until it is stopped. Main thread only.
class CResDownloader {
public:
    static CResDownloader* shared();

    // The update server's base address. An empty one leaves the previous in place.
    void Init(const std::string& address);
    // A finished check still counts as running: stop it before starting the next.
    void Start();
    void Stop();
    void Update();
    void ResDownloadAgreed();

    bool IsResChanged() const { return changed_; }
    ResDownloadState GetResDownloadState() const { return state_; }
    ResDownloadState GetResDownloadNextState() const { return nextState_; }
    void SetResDownloadState(ResDownloadState state) { state_ = state; }
    void SetResDownloadNextState(ResDownloadState state) { nextState_ = state; }

    // Moves the file into the patch package's place. On failure the old patch stays.
    bool ReplacePatch(const std::string& path);

    // Removes the pictures among the files that the resource path manager lists in the folder.
    static void DeleteOldFileRes(const std::string& folder);
    // Those of the names that hold ".png" or ".jpg", each being the folder's text followed by the name.
    static void DeletePictureFiles(const std::string& folder, const std::set<std::string>& names);

private:
    void RequestResVersion();
    void HandleResVersion();
    void HandleResPatch();
    void ReqFinish_Callback();
    void ReqFailed_CallBack();
    void DropRequest();

    std::string address_;
    bool running_ = false;
    bool changed_ = false;
    ResDownloadState state_ = ResDownloadState::Stopped;
    ResDownloadState nextState_ = ResDownloadState::Stopped;
    int failedAttempts_ = 0;
    std::shared_ptr<CResReqFile> request_;
};

}  // namespace tavimor
