#pragma once

#include <functional>
#include <optional>
#include <string>

#include "base/bytes.h"
#include "engine/system/zip_archive.h"

namespace tavimor::engine {

// Where the app's files are, and the one door through which the engine reads them. Main thread only.
//
// Until the resource layer installs its hooks, a name that starts with "/" is a file on disk and any other is an entry
// below "assets/" in the app archive.
class Files {
public:
    struct Hooks {
        std::function<std::optional<Bytes>(const std::string& name)> read;
        std::function<std::string(const std::string& name)> resolve;
    };

    static Files& shared();

    void setArchivePath(std::string path);
    const std::string& archivePath() const { return archivePath_; }
    // Kept open, so that a read does not parse the archive's directory again.
    const ZipArchive& archive() const { return archive_; }

    void setWritableFolder(std::string folder);
    // Ends in a slash; empty when the platform gives none.
    const std::string& writableFolder() const { return writableFolder_; }

    void setHooks(Hooks hooks) { hooks_ = std::move(hooks); }

    std::optional<Bytes> read(const std::string& name) const;
    // For files whose absence is not worth a message box.
    std::optional<Bytes> readQuietly(const std::string& name);
    std::string fullPath(const std::string& name) const;

    // Whether a failed read is reported to the player.
    bool popupNotify() const { return popupNotify_; }
    void setPopupNotify(bool notify) { popupNotify_ = notify; }

private:
    std::string archivePath_;
    ZipArchive archive_;
    std::string writableFolder_;
    Hooks hooks_;
    bool popupNotify_ = true;
};

}  // namespace tavimor::engine
