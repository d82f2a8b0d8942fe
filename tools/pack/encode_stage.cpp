#include "pack/encode_stage.h"

#include <sys/stat.h>

#include <cerrno>

#include "base/check.h"
#include "base/files.h"
#include "pack/entry_coding.h"
#include "pack/parallel.h"

namespace tavimor::pack {
namespace {

// What the entries ahead of the writer may hold at once, beyond the one that it waits for.
constexpr uint64_t kBytesAhead = 32 << 20;

uint64_t SizeOf(const std::string& path) {
    struct stat status {};
    return stat(path.c_str(), &status) == 0 ? static_cast<uint64_t>(status.st_size) : 0;
}

// Small files are taken a batch at a time: a thread that took them one by one would spend more on the lock than on
// them, and the writer, which waits for each batch at most once, would wait on a busy machine for every one. A batch
// stays small all the same, as the writer waits for the whole of it before it takes the first of its files.
constexpr size_t kBatchEntries = 64;
constexpr uint64_t kBatchBytes = 512 << 10;

}  // namespace

std::vector<EncodeStage::Entry> EncodeStage::EntriesOf(const PackageHandle& package, const Staging& staging,
                                                       unsigned jobs) {
    std::vector<Entry> entries;
    for (const PackageEntity& entity : package.entities) {
        if (!entity.sourcePath.empty()) entries.push_back({entity.name, entity.sourcePath, entity.newFlags});
    }
    // A game has thousands of files, whose sizes would keep every thread waiting if they were looked up on one.
    ForEachInParallel(entries.size(), jobs, [&](size_t index) {
        Entry& entry = entries[index];
        entry.piece = staging.PieceAt(entry.path);
        entry.size = entry.piece ? entry.piece->size : SizeOf(entry.path);
    });
    return entries;
}

uint64_t EncodeStage::BytesOf(const std::vector<Entry>& entries) {
    uint64_t bytes = 0;
    for (const Entry& entry : entries) bytes += entry.size;
    return bytes;
}

EncodeStage::EncodeStage(const PackageHandle& package, const Staging& staging, unsigned jobs)
    : key_(package.key),
      staging_(staging),
      entries_(EntriesOf(package, staging, jobs)),
      progress_(entries_.size(), BytesOf(entries_)) {
    for (unsigned thread = 0; thread < std::max(1U, jobs); ++thread) threads_.emplace_back([this] { Work(); });
}

EncodeStage::~EncodeStage() {
    {
        const std::scoped_lock lock(lock_);
        stopping_ = true;
    }
    room_.notify_all();
}

std::optional<Bytes> EncodeStage::Take(const PackageEntity& entity, EntityRecord& record) {
    std::unique_lock lock(lock_);
    // The save asks in table order, as the entries were listed.
    TAVIMOR_CHECK(taken_ < entries_.size() && entries_[taken_].name == entity.name);
    Entry& entry = entries_[taken_];
    done_.wait(lock, [&] { return entry.done; });
    ++taken_;
    ahead_ -= entry.size;
    // Each wake-up costs more than a small file's coding, so only a thread that waits is woken.
    const bool awaited = waitingForRoom_ > 0 && MayBegin();
    lock.unlock();
    if (awaited) room_.notify_all();
    progress_.Advance(entry.size);
    if (!entry.bytes) {
        errno = entry.reason;
        return pkg_error<std::optional<Bytes>>(entry.fault);
    }
    record.size = entry.record.size;
    record.flags = entry.record.flags;
    record.modified = entry.record.modified;
    return std::move(entry.bytes);
}

bool EncodeStage::MayBegin() const {
    return next_ < entries_.size() && (next_ == taken_ || ahead_ + entries_[next_].size <= kBytesAhead);
}

uint64_t EncodeStage::Claim() {
    uint64_t bytes = 0;
    const size_t first = next_;
    do {
        bytes += entries_[next_++].size;
    } while (next_ < entries_.size() && next_ - first < kBatchEntries && bytes + entries_[next_].size <= kBatchBytes);
    return bytes;
}

void EncodeStage::Work() {
    const EntryDeflaters deflaters;
    for (;;) {
        std::unique_lock lock(lock_);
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
        lock.unlock();
        if (awaited) done_.notify_one();
    }
}

void EncodeStage::Code(Entry& entry, const EntryDeflaters& deflaters) const {
    errno = 0;
    std::optional<Bytes> data;
    if (entry.piece) {
        data = staging_.Take(*entry.piece);
        entry.record.modified = entry.piece->modified;
    } else {
        struct stat status {};
        if (stat(entry.path.c_str(), &status) == 0) data = ReadFile(entry.path);
        entry.record.modified = static_cast<uint32_t>(status.st_mtime);
    }
    if (!data || data->empty() || data->size() > UINT32_MAX) {
        entry.fault = !data ? PackageResult::ReadError
                            : (data->empty() ? PackageResult::FileSizeIsZero : PackageResult::SaveError);
        entry.reason = errno;
        return;
    }
    entry.record.size = static_cast<uint32_t>(data->size());
    entry.record.flags = entry.flags;
    entry.bytes = CodeEntry(std::move(*data), entry.record.flags, key_, deflaters);
}

}  // namespace tavimor::pack
