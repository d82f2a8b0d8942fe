#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "base/bytes.h"
#include "pack/growing_file.h"
#include "pack/progress.h"
#include "pack/staging.h"
#include "package/errors.h"
#include "package/package.h"

namespace tavimor::pack {

struct EntryDeflaters;

// The one stage of the pack that runs on every core, in two passes over the entries added from files or staged
// pieces. The first plans each: it finds its sizes and flags, deflating where that pays and holding what it deflated,
// so that the package's table is written before any entry. The second codes each, a few entries ahead of the package's
// writer, which takes them in table order; those ahead hold no more bytes than a budget, but for the one that the
// writer waits for, so that memory stays flat however large the game is: a file or a staged piece is read whole by one
// thread at a time.
class EncodeStage {
public:
    // For the entities of the package that are added from files or staged pieces, in table order, with a progress
    // line over them. A piece's room is given back once it is read. The package's file is told how far it is written
    // as each entity is asked for.
    EncodeStage(const PackageHandle& package, Staging& staging, GrowingFile& file, unsigned jobs);
    EncodeStage(const EncodeStage&) = delete;
    ~EncodeStage();

    // A planner and a coder for the package's save, which asks for every plan and then for the entities, each in
    // table order.
    EntityPlanner Planner() {
        return [this](const PackageEntity& entity, EntityRecord& record) { return GivePlan(entity, record); };
    }
    EntityCoder Coder() {
        return [this](const PackageEntity& entity, EntityRecord& record) { return Take(entity, record); };
    }

    // Once the save has failed: the file that has shrunk since it was looked at, where one has, which the package's
    // table, written first, says is longer.
    const std::optional<std::string>& Shrunk() const { return shrunk_; }

private:
    struct Entry {
        std::string name;
        std::string path;
        uint32_t flags;
        std::optional<EntrySource> piece;  // where the path is a staged piece's key
        uint64_t size = 0;
        uint32_t modified = 0;
        int unseen = 0;  // the errno of a file that could not be looked at
        // Once planned:
        bool planned = false;
        EntityRecord record;               // its sizes, flags and time
        std::optional<EntrySource> coded;  // its stored bytes, where the plan made them already
        PackageResult planFault = PackageResult::Success;
        int planReason = 0;         // the errno of a failed read
        bool shrankAtPlan = false;  // since it was looked at
        // Once coded:
        bool done = false;
        std::optional<Bytes> bytes;
        PackageResult fault = PackageResult::Success;
        int reason = 0;
        bool shrank = false;
    };

    static std::vector<Entry> EntriesOf(const PackageHandle& package, const Staging& staging, unsigned jobs);
    static uint64_t BytesOf(const std::vector<Entry>& entries);

    bool GivePlan(const PackageEntity& entity, EntityRecord& record);
    std::optional<Bytes> Take(const PackageEntity& entity, EntityRecord& record);
    // Plans, and then codes where `second` says so.
    void Work(bool second);
    // Plans the next batch, if one is left; false once every entry is claimed.
    bool PlanBatch(std::unique_lock<std::mutex>& lock, const EntryDeflaters& deflaters);
    bool MayBegin() const;
    // The end of the batch that begins at `first`: one entry, or a few small ones.
    size_t BatchEnd(size_t first) const;
    // Takes the next entries to code, one batch, and gives their bytes.
    uint64_t Claim();
    void Plan(Entry& entry, const EntryDeflaters& deflaters) const;
    void Code(Entry& entry, const EntryDeflaters& deflaters) const;
    // Codes the whole of the entry's bytes for its plan, and holds what they are stored as.
    void PlanCoded(Entry& entry, Bytes data, const EntryDeflaters& deflaters) const;

    const PackageKey key_;
    Staging& staging_;
    GrowingFile& file_;
    std::vector<Entry> entries_;
    Progress progress_;
    std::mutex lock_;
    std::condition_variable done_;     // for the writer, when the entry that it waits for is planned or coded
    std::condition_variable room_;     // for the threads, when the writer has taken an entry
    std::condition_variable planned_;  // for the threads, when every entry is planned
    size_t nextPlan_ = 0;              // the first entry that no thread has begun to plan
    size_t plansDone_ = 0;
    size_t plansTaken_ = 0;  // the first entry whose plan the writer has not taken
    size_t waitingForRoom_ = 0;
    size_t next_ = 0;     // the first entry that no thread has begun
    size_t taken_ = 0;    // the first entry that the writer has not taken
    uint64_t ahead_ = 0;  // the bytes of the entries begun and not taken
    bool stopping_ = false;
    std::optional<std::string> shrunk_;  // for the writer's thread
    std::vector<std::jthread> threads_;
};

}  // namespace tavimor::pack
