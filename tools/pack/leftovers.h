#pragma once

#include <signal.h>

#include <string>

// What a pack makes outside the game folder while it runs, the staging folder and the files written beside the
// archive, and their removal when SIGINT, SIGHUP or SIGTERM stops the process.
namespace tavimor::pack {

// Holds SIGINT, SIGHUP and SIGTERM back while it lives, so that a stop comes before a path is made or after it is
// recorded, and not between.
class HeldSignals {
public:
    HeldSignals();
    HeldSignals(const HeldSignals&) = delete;
    ~HeldSignals();

private:
    sigset_t before_{};
};

// Records a path for a stop to remove, from Record until it is destroyed.
class Leftover {
public:
    enum class Kind { File, FolderOfFiles };

    Leftover() = default;
    Leftover(const Leftover&) = delete;
    ~Leftover();

    // Under HeldSignals, right after the path is made.
    void Record(const std::string& path, Kind kind);

private:
    std::string path_;  // a copy, which lives as long as the record
    int slot_ = -1;
};

// From now on, SIGINT, SIGHUP and SIGTERM remove what is recorded and then stop the process as they would have; one
// that the process inherited as ignored stays ignored.
void RemoveLeftoversWhenStopped();

// Under HeldSignals, once what the process writes is in place, where a stop could no longer undo it: from now on the
// signals that remove leftovers are ignored, and so is one that has come and waits, so that the process ends as done.
void IgnoreStopsFromNowOn();

}  // namespace tavimor::pack
