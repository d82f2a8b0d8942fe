#include "pack/encode_stage.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>

#include "base/check.h"
#include "base/file_descriptor.h"
#include "pack/entry_coding.h"
#include "pack/parallel.h"
#include "package/transfer.h"

namespace tavimor::pack {
namespace {

// What the entries ahead of the writer may hold at once, beyond the one that it waits for.
constexpr uint64_t kBytesAhead = 32 << 20;

// Small files are taken a batch at a time: a thread that took them one by one would spend more on the lock than on
// them, and the writer, which waits for each batch at most once, would wait on a busy machine for every one. A batch
// stays small all the same, as the writer waits for the whole of it before it takes the first of its files.
constexpr size_t kBatchEntries = 64;
constexpr uint64_t kBatchBytes = 512 << 10;

// The threads that read the package as it is written.
constexpr unsigned kReaders = 2;

// Opened without waiting, as a FIFO put in the file's place since its look would have the open wait for a writer.
FileDescriptor OpenSource(const std::string& path) {
    return FileDescriptor(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
}

struct SeenBytes {
    std::optional<Bytes> bytes;
    bool shrank = false;  // since it was looked at, so that it no longer holds what the table says
};

// A file's bytes as far as its look saw them, which the table gives as its size: a file that has grown since, as one
// that is still being written, is packed as it was then; one that has shrunk cannot be read.
SeenBytes ReadAsSeen(int descriptor, const std::string& name, uint64_t size) {
    Bytes data(size);
    if (pkg_read(descriptor, 0, data, {TransferKind::Entity, name})) return {std::move(data)};
    struct stat status {};
    return {std::nullopt, fstat(descriptor, &status) == 0 && static_cast<uint64_t>(status.st_size) < size};
}

}  // namespace

std::vector<EncodeStage::Entry> EncodeStage::EntriesOf(const PackageHandle& package, const Staging& staging,
                                                       unsigned jobs) {
    std::vector<Entry> entries;
    for (const PackageEntity& entity : package.entities) {
        if (!entity.sourcePath.empty()) entries.push_back({entity.name, entity.sourcePath, entity.newFlags});
    }
    // A game has thousands of files, whose looks would keep every thread waiting if they were had on one.
    ForEachInParallel(entries.size(), jobs, [&](size_t index) {
        Entry& entry = entries[index];
        entry.piece = staging.PieceAt(entry.path);
        struct stat status {};
        if (entry.piece) {
            entry.size = entry.piece->size;
            entry.modified = entry.piece->modified;
        } else if (stat(entry.path.c_str(), &status) == 0) {
            entry.size = static_cast<uint64_t>(std::max<off_t>(status.st_size, 0));
            entry.modified = static_cast<uint32_t>(status.st_mtime);
        } else {
            entry.unseen = errno;
        }
    });
    return entries;
}

uint64_t EncodeStage::BytesOf(const std::vector<Entry>& entries) {
    uint64_t bytes = 0;
    for (const Entry& entry : entries) bytes += entry.size;
    return bytes;
}

EncodeStage::EncodeStage(const PackageHandle& package, Staging& staging, GrowingFile& file, unsigned jobs)
    : key_(package.key),
      staging_(staging),
      file_(file),
      entries_(EntriesOf(package, staging, jobs)),
      progress_(entries_.size(), BytesOf(entries_)) {
    // The second pass leaves two threads' worth of the cores to the package's readers, the digest and the archive,
    // which read it as it is written, and are then the slowest: the coders keep ahead of them all the same.
    const unsigned coders = std::max(1U, jobs);
    const unsigned secondCoders = std::max(1U, coders - std::min(coders, kReaders));
    for (unsigned thread = 0; thread < coders; ++thread)
        threads_.emplace_back([this, second = thread < secondCoders] { Work(second); });
}

EncodeStage::~EncodeStage() {
    {
        const std::scoped_lock lock(lock_);
        stopping_ = true;
    }
    room_.notify_all();
    planned_.notify_all();
}

bool EncodeStage::GivePlan(const PackageEntity& entity, EntityRecord& record) {
    std::unique_lock lock(lock_);
    TAVIMOR_CHECK(plansTaken_ < entries_.size() && entries_[plansTaken_].name == entity.name);
    // The threads wake the writer when the entry at plansTaken_ is planned.
    const Entry& entry = entries_[plansTaken_];
    done_.wait(lock, [&] { return entry.planned; });
    ++plansTaken_;
    lock.unlock();
    // An entry that its plan deflated is done with all but its copy into the package, so the line counts it here, as
    // the plans of a game of texts take most of the pack.
    if (entry.coded) progress_.Advance(entry.size);
    if (entry.planFault != PackageResult::Success) {
        if (entry.shrankAtPlan) shrunk_ = entry.path;
        errno = entry.planReason;
        return pkg_error(entry.planFault);
    }
    record.size = entry.record.size;
    record.packedSize = entry.record.packedSize;
    record.flags = entry.record.flags;
    record.modified = entry.record.modified;
    return true;
}

std::optional<Bytes> EncodeStage::Take(const PackageEntity& entity, EntityRecord& planned) {
    std::unique_lock lock(lock_);
    // The save asks in table order, as the entries were listed, once it has written all before.
    TAVIMOR_CHECK(taken_ < entries_.size() && entries_[taken_].name == entity.name);
    if (taken_ == 0) {
        uint64_t size = planned.offset;
        uint32_t newest = 0;
        for (const Entry& each : entries_) {
            size += each.record.packedSize;
            newest = std::max(newest, each.record.modified);
        }
        file_.Know({size, newest});
    }
    file_.Written(planned.offset);
    Entry& entry = entries_[taken_];
    done_.wait(lock, [&] { return entry.done; });
    ++taken_;
    ahead_ -= entry.size;
    // Each wake-up costs more than a small file's coding, so only a thread that waits is woken.
    const bool awaited = waitingForRoom_ > 0 && MayBegin();
    lock.unlock();
    if (awaited) room_.notify_all();
    if (!entry.coded) progress_.Advance(entry.size);
    if (!entry.bytes) {
        if (entry.shrank) shrunk_ = entry.path;
        errno = entry.reason;
        return pkg_error<std::optional<Bytes>>(entry.fault);
    }
    return std::move(entry.bytes);
}

bool EncodeStage::MayBegin() const {
    return next_ < entries_.size() && (next_ == taken_ || ahead_ + entries_[next_].size <= kBytesAhead);
}

size_t EncodeStage::BatchEnd(size_t first) const {
    size_t end = first;
    uint64_t bytes = 0;
    do {
        bytes += entries_[end++].size;
    } while (end < entries_.size() && end - first < kBatchEntries && bytes + entries_[end].size <= kBatchBytes);
    return end;
}

uint64_t EncodeStage::Claim() {
    const size_t first = std::exchange(next_, BatchEnd(next_));
    uint64_t bytes = 0;
    for (size_t index = first; index < next_; ++index) bytes += entries_[index].size;
    return bytes;
}

void EncodeStage::Work(bool second) {
    const EntryDeflaters deflaters;
    std::unique_lock lock(lock_);
    while (PlanBatch(lock, deflaters)) {
    }
    if (!second) return;
    // An entry is coded by its plan, and the writer takes none before it has every plan.
    planned_.wait(lock, [&] { return stopping_ || plansDone_ == entries_.size(); });
    for (;;) {
        // A thread with nothing left to take ends, so that none is woken in vain.
        while (!stopping_ && next_ < entries_.size() && !MayBegin()) {
            ++waitingForRoom_;
            room_.wait(lock);
            --waitingForRoom_;
        }
        if (stopping_ || next_ == entries_.size()) return;
        const size_t first = next_;
        ahead_ += Claim();
        const size_t end = next_;
        lock.unlock();
        for (size_t index = first; index < end; ++index) Code(entries_[index], deflaters);
        lock.lock();
        for (size_t index = first; index < end; ++index) entries_[index].done = true;
        const bool awaited = first <= taken_ && taken_ < end;
        if (awaited) done_.notify_one();
    }
}

bool EncodeStage::PlanBatch(std::unique_lock<std::mutex>& lock, const EntryDeflaters& deflaters) {
    if (stopping_ || nextPlan_ == entries_.size()) return false;
    const size_t first = std::exchange(nextPlan_, BatchEnd(nextPlan_));
    const size_t end = nextPlan_;
    lock.unlock();
    for (size_t index = first; index < end; ++index) Plan(entries_[index], deflaters);
    lock.lock();
    for (size_t index = first; index < end; ++index) entries_[index].planned = true;
    plansDone_ += end - first;
    if (first <= plansTaken_ && plansTaken_ < end) done_.notify_one();
    if (plansDone_ == entries_.size()) planned_.notify_all();
    return true;
}

// An entry that may be deflated is read as far as tells whether it shrinks, and deflated and coded whole where it
// does; what it is then stored as is held for the second pass. Any other is planned by its look alone.
void EncodeStage::Plan(Entry& entry, const EntryDeflaters& deflaters) const {
    errno = entry.unseen;
    entry.record.flags = entry.flags;
    entry.record.modified = entry.modified;
    entry.record.size = entry.record.packedSize = static_cast<uint32_t>(entry.size);
    const auto fail = [&](PackageResult fault) {
        entry.planFault = fault;
        entry.planReason = errno;
    };
    if (entry.unseen) return fail(PackageResult::ReadError);
    if (entry.size == 0) return fail(PackageResult::FileSizeIsZero);
    if (entry.size > UINT32_MAX) return fail(PackageResult::SaveError);
    if (!(entry.flags & PKF_ZLIB) || entry.size < kSmallestDeflated) return;
    // A piece is read once, so one that may shrink is coded whole here.
    if (entry.piece) {
        std::optional<Bytes> data = staging_.Take(*entry.piece);
        if (!data) return fail(PackageResult::ReadError);
        return PlanCoded(entry, std::move(*data), deflaters);
    }
    const FileDescriptor file = OpenSource(entry.path);
    if (!file) return fail(PackageResult::ReadError);
    if (entry.size > kTrialBlock) {
        Bytes trial(kTrialBlock);
        if (!pkg_read(file.Get(), 0, trial, {TransferKind::Entity, entry.name})) return fail(PackageResult::ReadError);
        if (!WorthDeflating(trial, deflaters.fastest)) {
            entry.record.flags &= ~PKF_ZLIB;
            return;
        }
    }
    SeenBytes data = ReadAsSeen(file.Get(), entry.name, entry.size);
    entry.shrankAtPlan = data.shrank;
    if (!data.bytes) return fail(PackageResult::ReadError);
    PlanCoded(entry, std::move(*data.bytes), deflaters);
}

void EncodeStage::PlanCoded(Entry& entry, Bytes data, const EntryDeflaters& deflaters) const {
    const Bytes coded = CodeEntry(std::move(data), entry.record.flags, key_, deflaters);
    entry.record.packedSize = static_cast<uint32_t>(coded.size());
    try {
        entry.coded = staging_.Hold(coded, entry.record.modified);
    } catch (const PackError&) {
        entry.planFault = PackageResult::SaveError;
        entry.planReason = errno;
    }
}

// What the plan held is taken as it is; anything else is read and coded by its plan.
void EncodeStage::Code(Entry& entry, const EntryDeflaters& deflaters) const {
    errno = 0;
    if (entry.planFault != PackageResult::Success) return;
    std::optional<Bytes> data;
    if (entry.coded || entry.piece) {
        data = staging_.Take(entry.coded ? *entry.coded : *entry.piece);
    } else if (const FileDescriptor file = OpenSource(entry.path); file) {
        SeenBytes seen = ReadAsSeen(file.Get(), entry.name, entry.size);
        data = std::move(seen.bytes);
        entry.shrank = seen.shrank;
    }
    if (!data) {
        entry.fault = PackageResult::ReadError;
        entry.reason = errno;
        return;
    }
    if (entry.coded) {
        entry.bytes = std::move(data);
        return;
    }
    uint32_t flags = entry.record.flags;
    entry.bytes = CodeEntry(std::move(*data), flags, key_, deflaters);
}

}  // namespace tavimor::pack
