#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "base/bytes.h"
#include "pack/progress.h"
#include "pack/staging.h"
#include "package/errors.h"
#include "package/package.h"

namespace tavimor::pack {

struct EntryDeflaters;

// The one stage of the pack that runs on every core: each entry added from a file is read, deflated where that pays
// and enciphered on a pool of threads, a few entries ahead of the package's writer, which takes them in table order.
// Those ahead hold no more bytes than a budget, but for the one that the writer waits for, so that memory stays flat
// however large the game is: a file or a staged piece is read whole by one thread at a time.
class EncodeStage {
public:
    // For the entities of the package that are added from files or staged pieces, in table order, with a progress
    // line over them. A piece's room is given back once it is read.
    EncodeStage(const PackageHandle& package, const Staging& staging, unsigned jobs);
    EncodeStage(const EncodeStage&) = delete;
    ~EncodeStage();

    // A coder for the package's save, which asks for the entities in table order.
    EntityCoder Coder() {
        return [this](const PackageEntity& entity, EntityRecord& record) { return Take(entity, record); };
    }

private:
    struct Entry {
        std::string name;
        std::string path;
        uint32_t flags;
        std::optional<EntrySource> piece;  // where the path is a staged piece's key
        uint64_t size = 0;
        // Once coded:
        bool done = false;
        std::optional<Bytes> bytes;
        EntityRecord record;
        PackageResult fault = PackageResult::Success;
        int reason = 0;  // the errno of a failed read
    };

    static std::vector<Entry> EntriesOf(const PackageHandle& package, const Staging& staging, unsigned jobs);
    static uint64_t BytesOf(const std::vector<Entry>& entries);

    std::optional<Bytes> Take(const PackageEntity& entity, EntityRecord& record);
    void Work();
    bool MayBegin() const;
    // Takes the next entries to code, one or a batch of small ones, and gives their bytes.
    uint64_t Claim();
    void Code(Entry& entry, const EntryDeflaters& deflaters) const;

    const PackageKey key_;
    const Staging& staging_;
    std::vector<Entry> entries_;
    Progress progress_;
    std::mutex lock_;
    std::condition_variable done_;  // for the writer, when the entry that it waits for is coded
    std::condition_variable room_;  // for the threads, when the writer has taken an entry
    size_t waitingForRoom_ = 0;
    size_t next_ = 0;     // the first entry that no thread has begun
    size_t taken_ = 0;    // the first entry that the writer has not taken
    uint64_t ahead_ = 0;  // the bytes of the entries begun and not taken
    bool stopping_ = false;
    std::vector<std::jthread> threads_;
};

}  // namespace tavimor::pack
