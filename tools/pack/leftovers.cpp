#include "pack/leftovers.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <stdexcept>

namespace tavimor::pack {
namespace {

// The staging folder and the two files beside the archive, with room to spare.
constexpr int kSlotCount = 4;

struct Slot {
    std::atomic<const char*> path{nullptr};
    std::atomic<Leftover::Kind> kind{Leftover::Kind::File};
};
Slot g_slots[kSlotCount];

// Ctrl+C, a closed terminal and a plain kill.
constexpr int kStopSignals[] = {SIGINT, SIGHUP, SIGTERM};

sigset_t StopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    for (const int signal : kStopSignals) sigaddset(&signals, signal);
    return signals;
}

// What follows runs in a signal handler, so it calls only what is safe there: no allocation, no directory streams.

// Removes a folder with its files. Unlinking while listing may skip some, so it lists again until the folder can be
// removed.
void RemoveFolderOfFiles(const char* folder) {
    constexpr int kListings = 4;
    for (int listing = 0; listing < kListings && rmdir(folder) != 0; ++listing) {
        const int descriptor = open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (descriptor < 0) return;
        alignas(dirent64) char entries[4096];
        for (long size; (size = syscall(SYS_getdents64, descriptor, entries, sizeof entries)) > 0;) {
            for (long at = 0; at < size;) {
                const auto* entry = reinterpret_cast<const dirent64*>(entries + at);
                at += entry->d_reclen;
                if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
                    unlinkat(descriptor, entry->d_name, 0);
            }
        }
        close(descriptor);
    }
}

void Stop(int signal) {
    for (const Slot& slot : g_slots) {
        const char* const path = slot.path.load();
        if (!path) continue;
        if (slot.kind.load() == Leftover::Kind::FolderOfFiles) {
            RemoveFolderOfFiles(path);
        } else {
            unlink(path);
        }
    }
    // The status of the process then shows the signal, as if nobody had handled it.
    struct sigaction standard {};
    standard.sa_handler = SIG_DFL;
    sigaction(signal, &standard, nullptr);
    sigset_t unblocked;
    sigemptyset(&unblocked);
    sigaddset(&unblocked, signal);
    sigprocmask(SIG_UNBLOCK, &unblocked, nullptr);
    raise(signal);
}

}  // namespace

HeldSignals::HeldSignals() {
    const sigset_t signals = StopSignals();
    pthread_sigmask(SIG_BLOCK, &signals, &before_);
}

HeldSignals::~HeldSignals() { pthread_sigmask(SIG_SETMASK, &before_, nullptr); }

Leftover::~Leftover() {
    if (slot_ >= 0) g_slots[slot_].path = nullptr;
}

void Leftover::Record(const std::string& path, Kind kind) {
    path_ = path;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (g_slots[slot].path.load()) continue;
        g_slots[slot].kind = kind;
        g_slots[slot].path = path_.c_str();
        slot_ = slot;
        return;
    }
    throw std::logic_error("more leftovers than a pack makes");
}

void RemoveLeftoversWhenStopped() {
    struct sigaction action {};
    action.sa_handler = Stop;
    action.sa_mask = StopSignals();
    for (const int signal : kStopSignals) {
        // A signal that the caller ignores, as nohup does SIGHUP, stays ignored.
        struct sigaction inherited {};
        if (sigaction(signal, nullptr, &inherited) == 0 && inherited.sa_handler != SIG_IGN)
            sigaction(signal, &action, nullptr);
    }
}

void IgnoreStopsFromNowOn() {
    struct sigaction ignored {};
    ignored.sa_handler = SIG_IGN;
    for (const int signal : kStopSignals) {
        // Ignoring a signal drops it also where it waits.
        struct sigaction current {};
        if (sigaction(signal, nullptr, &current) == 0 && current.sa_handler == Stop)
            sigaction(signal, &ignored, nullptr);
    }
}

}  // namespace tavimor::pack
