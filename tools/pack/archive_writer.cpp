#include "pack/archive_writer.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <exception>
#include <list>
#include <memory>
#include <mutex>
#include <thread>

#include "base/file_descriptor.h"
#include "base/files.h"
#include "pack/entry_coding.h"
#include "pack/packer.h"
#include "resources/file_reader.h"

namespace tavimor::pack {
namespace {

namespace fs = std::filesystem;

// What the archive is written to its file in.
constexpr size_t kPiece = 256 << 10;

// How much more of the archive is written before what is written is put on the disk.
constexpr uint64_t kGivenToTheDisk = 8 << 20;

// A file is deflated where its first block shrinks, and one that cannot be read here is left to libzip, which names it.
zip_int32_t MethodFor(const std::string& path) {
    const FileDescriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    Bytes block(kTrialBlock);
    const ssize_t size = file ? read(file.Get(), block.data(), block.size()) : -1;
    if (size < 0) return ZIP_CM_DEFAULT;
    block.resize(static_cast<size_t>(size));
    static const Deflater fastest(Deflater::kFastestLevel);
    return WorthDeflating(block, fastest) ? ZIP_CM_DEFLATE : ZIP_CM_STORE;
}

// Puts what is written of a file on the disk, on a thread of its own, each time that enough more is written, so that
// the commit, which waits until the whole file is on the disk, waits for the last part only: a wait that grows with
// what is left to write, as the disk is told to keep each part.
class DiskKeeper {
public:
    explicit DiskKeeper(int descriptor) : descriptor_(descriptor) {}
    DiskKeeper(const DiskKeeper&) = delete;
    ~DiskKeeper() { Finish(); }

    // The file holds this much now.
    void Written(uint64_t end) {
        {
            const std::scoped_lock lock(lock_);
            written_ = end;
        }
        wake_.notify_one();
    }

    // Once the thread has ended: the errno of a part that could not be put on the disk, or 0.
    int Finish() {
        {
            const std::scoped_lock lock(lock_);
            finished_ = true;
        }
        wake_.notify_one();
        if (thread_.joinable()) thread_.join();
        return failure_;
    }

private:
    void Keep() {
        std::unique_lock lock(lock_);
        for (;;) {
            wake_.wait(lock, [&] { return finished_ || written_ >= kept_ + kGivenToTheDisk; });
            if (finished_) return;
            const uint64_t end = written_;
            lock.unlock();
            const int failure = fdatasync(descriptor_) == 0 ? 0 : errno;
            lock.lock();
            if (!failure_) failure_ = failure;
            kept_ = end;
        }
    }

    const int descriptor_;
    std::mutex lock_;
    std::condition_variable wake_;
    uint64_t written_ = 0;
    uint64_t kept_ = 0;  // what the latest sync put on the disk
    bool finished_ = false;
    int failure_ = 0;
    std::thread thread_{[this] { Keep(); }};  // last, as it uses the others
};

// What each of the archive's own sources of libzip holds: the error that it gives libzip, and the call that libzip
// makes with each command, which goes on to the source's Do.
template <class Source>
class ZipSource {
public:
    ZipSource() { zip_error_init(&error_); }
    ZipSource(const ZipSource&) = delete;
    ~ZipSource() { zip_error_fini(&error_); }

    static zip_int64_t Call(void* source, void* data, zip_uint64_t length, zip_source_cmd_t command) {
        return static_cast<Source*>(source)->Do(data, length, command);
    }

protected:
    zip_error_t error_;
};

// The file that libzip writes the archive into, each piece at its offset, as it goes back to an entry's header once
// the entry is written. Nothing is there before, so that there is no archive to read.
class ArchiveSink : public ZipSource<ArchiveSink> {
public:
    explicit ArchiveSink(OutputFile& file) : file_(file), descriptor_(file.Reopen()) { pending_.reserve(kPiece); }

    // Throws the file's line, with the reason, where a write to it failed.
    void ThrowIfFailed() const {
        if (failure_ != 0) file_.Fail(failure_);
    }

private:
    friend class ZipSource<ArchiveSink>;

    zip_int64_t Do(void* data, zip_uint64_t length, zip_source_cmd_t command) {
        switch (command) {
            case ZIP_SOURCE_SUPPORTS: return ZIP_SOURCE_SUPPORTS_WRITABLE;
            // Read, it is an empty file, which libzip takes for an empty archive.
            case ZIP_SOURCE_STAT: {
                auto* const status = ZIP_SOURCE_GET_ARGS(zip_stat_t, data, length, &error_);
                if (!status) return -1;
                zip_stat_init(status);
                status->valid = ZIP_STAT_SIZE;
                status->size = 0;
                return sizeof(zip_stat_t);
            }
            case ZIP_SOURCE_OPEN:
            case ZIP_SOURCE_CLOSE: return 0;
            case ZIP_SOURCE_BEGIN_WRITE:
                position_ = end_ = 0;
                return ftruncate(descriptor_.Get(), 0) == 0 ? 0 : Failed();
            case ZIP_SOURCE_WRITE: return Write(ByteView(static_cast<const uint8_t*>(data), length));
            case ZIP_SOURCE_SEEK_WRITE: {
                const zip_int64_t at = zip_source_seek_compute_offset(position_, end_, data, length, &error_);
                if (at < 0) return -1;
                position_ = static_cast<uint64_t>(at);
                return 0;
            }
            case ZIP_SOURCE_TELL_WRITE: return static_cast<zip_int64_t>(position_);
            // The commit puts the file in place, and a failure removes it, with the list written beside it.
            case ZIP_SOURCE_COMMIT_WRITE: return Flush() && Kept() ? 0 : -1;
            case ZIP_SOURCE_ROLLBACK_WRITE:
            case ZIP_SOURCE_FREE: return 0;
            case ZIP_SOURCE_ERROR: return zip_error_to_data(&error_, data, length);
            default: zip_error_set(&error_, ZIP_ER_OPNOTSUPP, 0); return -1;
        }
    }

    // libzip writes a few KB at a time, which go to the file a piece at a time, as each write to it costs a call.
    zip_int64_t Write(ByteView bytes) {
        const bool follows = position_ == pendingAt_ + pending_.size();
        if ((!follows || pending_.size() + bytes.size() > kPiece) && !Flush()) return -1;
        Append(pending_, bytes);
        position_ += bytes.size();
        end_ = std::max(end_, position_);
        return static_cast<zip_int64_t>(bytes.size());
    }

    bool Flush() {
        ByteView bytes(pending_);
        uint64_t at = pendingAt_;
        while (!bytes.empty()) {
            const ssize_t written = pwrite(descriptor_.Get(), bytes.data(), bytes.size(), static_cast<off_t>(at));
            if (written < 0 && errno == EINTR) continue;
            if (written <= 0) {
                Failed();
                return false;
            }
            bytes = bytes.subspan(static_cast<size_t>(written));
            at += static_cast<uint64_t>(written);
        }
        pending_.clear();
        pendingAt_ = position_;  // where the next write goes
        keeper_.Written(end_);
        return true;
    }

    // Whether every part went on the disk; where one did not, the write fails with its reason.
    bool Kept() {
        errno = keeper_.Finish();
        if (errno == 0) return true;
        Failed();
        return false;
    }

    zip_int64_t Failed() {
        failure_ = errno ? errno : EIO;
        zip_error_set(&error_, ZIP_ER_WRITE, failure_);
        return -1;
    }

    OutputFile& file_;
    const FileDescriptor descriptor_;
    int failure_ = 0;  // the errno of the write that failed
    uint64_t position_ = 0;
    uint64_t end_ = 0;
    Bytes pending_;  // what is written from pendingAt_ on, and not yet in the file
    uint64_t pendingAt_ = 0;
    DiskKeeper keeper_{descriptor_.Get()};
};

// A file that is made once libzip first asks about it, as it writes the archive, and is then read as any other: each
// command goes on to libzip's own source of the file. It is read once, from its start, as a file that is stored is.
class LateFile : public ZipSource<LateFile> {
public:
    explicit LateFile(std::function<std::string()> make) : make_(std::move(make)) {}
    ~LateFile() { zip_source_free(file_); }

    // Throws what the making of the file threw, if it did.
    void ThrowIfFailed() const {
        if (failure_) std::rethrow_exception(failure_);
    }

private:
    friend class ZipSource<LateFile>;

    zip_int64_t Do(void* data, zip_uint64_t length, zip_source_cmd_t command) {
        switch (command) {
            case ZIP_SOURCE_SUPPORTS:
                return ZIP_SOURCE_SUPPORTS_READABLE | ZIP_SOURCE_MAKE_COMMAND_BITMASK(ZIP_SOURCE_GET_FILE_ATTRIBUTES);
            case ZIP_SOURCE_ERROR: return zip_error_to_data(&error_, data, length);
            case ZIP_SOURCE_FREE: return 0;
            default: break;
        }
        if (!Made()) return -1;
        zip_int64_t result = -1;
        switch (command) {
            case ZIP_SOURCE_OPEN: result = zip_source_open(file_); break;
            case ZIP_SOURCE_READ: result = zip_source_read(file_, data, length); break;
            case ZIP_SOURCE_CLOSE: result = zip_source_close(file_); break;
            case ZIP_SOURCE_STAT:
                if (zip_source_stat(file_, static_cast<zip_stat_t*>(data)) == 0) return sizeof(zip_stat_t);
                break;
            case ZIP_SOURCE_GET_FILE_ATTRIBUTES:
                result = zip_source_get_file_attributes(file_, static_cast<zip_file_attributes_t*>(data));
                break;
            default: zip_error_set(&error_, ZIP_ER_OPNOTSUPP, 0); return -1;
        }
        if (result < 0)
            zip_error_set(&error_, zip_error_code_zip(zip_source_error(file_)),
                          zip_error_code_system(zip_source_error(file_)));
        return result;
    }

    // A failure to make it is thrown once libzip has given up, as nothing may be thrown through libzip.
    bool Made() {
        if (file_ || failure_) return file_ != nullptr;
        try {
            file_ = zip_source_file_create(make_().c_str(), 0, -1, &error_);
        } catch (...) {
            failure_ = std::current_exception();
            zip_error_set(&error_, ZIP_ER_INTERNAL, 0);
        }
        return file_ != nullptr;
    }

    std::function<std::string()> make_;
    zip_source_t* file_ = nullptr;
    std::exception_ptr failure_;
};

// The package as libzip reads it while it is written: its size and time once they are planned, and each piece once
// its bytes are in the file, read a piece at a time, as libzip asks for a few KB at once and each read of the file
// costs a call. Its attributes are those of the file, as libzip's own source of it gives them.
class GrowingSource : public ZipSource<GrowingSource> {
public:
    explicit GrowingSource(const GrowingFile& file) : file_(file), piece_(kPiece) {}
    ~GrowingSource() { zip_source_free(attributes_); }

private:
    friend class ZipSource<GrowingSource>;

    zip_int64_t Do(void* data, zip_uint64_t length, zip_source_cmd_t command) {
        switch (command) {
            case ZIP_SOURCE_SUPPORTS:
                return ZIP_SOURCE_SUPPORTS_READABLE | ZIP_SOURCE_MAKE_COMMAND_BITMASK(ZIP_SOURCE_GET_FILE_ATTRIBUTES);
            case ZIP_SOURCE_STAT: return Stat(data, length);
            case ZIP_SOURCE_OPEN:
                descriptor_ = FileDescriptor(open(file_.Path().c_str(), O_RDONLY | O_CLOEXEC));
                at_ = pieceAt_ = pieceEnd_ = 0;
                return descriptor_ ? 0 : Failed(ZIP_ER_OPEN);
            case ZIP_SOURCE_READ: return Read(static_cast<uint8_t*>(data), length);
            case ZIP_SOURCE_CLOSE: descriptor_ = FileDescriptor(); return 0;
            case ZIP_SOURCE_GET_FILE_ATTRIBUTES: return Attributes(data);
            case ZIP_SOURCE_ERROR: return zip_error_to_data(&error_, data, length);
            case ZIP_SOURCE_FREE: return 0;
            default: zip_error_set(&error_, ZIP_ER_OPNOTSUPP, 0); return -1;
        }
    }

    zip_int64_t Stat(void* data, zip_uint64_t length) {
        auto* const status = ZIP_SOURCE_GET_ARGS(zip_stat_t, data, length, &error_);
        if (!status) return -1;
        shape_ = file_.WaitForShape();
        if (!shape_) return Failed(ZIP_ER_READ);
        zip_stat_init(status);
        status->valid = ZIP_STAT_SIZE | ZIP_STAT_MTIME;
        status->size = shape_->size;
        status->mtime = static_cast<time_t>(shape_->modified);
        return sizeof(zip_stat_t);
    }

    zip_int64_t Read(uint8_t* data, zip_uint64_t length) {
        if (!shape_ && !(shape_ = file_.WaitForShape())) return Failed(ZIP_ER_READ);
        const uint64_t wanted = std::min<uint64_t>(length, shape_->size - at_);
        if (at_ == pieceEnd_ && wanted > 0) {
            const uint64_t size = std::min<uint64_t>(piece_.size(), shape_->size - at_);
            if (!file_.Read(descriptor_.Get(), at_, std::span(piece_).first(size))) return Failed(ZIP_ER_READ);
            pieceAt_ = at_;
            pieceEnd_ = at_ + size;
        }
        const uint64_t given = std::min(wanted, pieceEnd_ - at_);
        std::copy_n(piece_.data() + (at_ - pieceAt_), given, data);
        at_ += given;
        return static_cast<zip_int64_t>(given);
    }

    zip_int64_t Attributes(void* data) {
        if (!attributes_) attributes_ = zip_source_file_create(file_.Path().c_str(), 0, -1, &error_);
        if (!attributes_) return -1;
        return zip_source_get_file_attributes(attributes_, static_cast<zip_file_attributes_t*>(data)) < 0
                   ? Failed(ZIP_ER_READ)
                   : 0;
    }

    zip_int64_t Failed(int code) {
        zip_error_set(&error_, code, errno);
        return -1;
    }

    const GrowingFile& file_;
    Bytes piece_;
    std::optional<GrowingFile::Shape> shape_;
    FileDescriptor descriptor_;
    uint64_t at_ = 0;  // what libzip has read
    uint64_t pieceAt_ = 0;
    uint64_t pieceEnd_ = 0;
    zip_source_t* attributes_ = nullptr;
};

// libzip's source of an asset: its own of the file, one of a late file, or one of the growing package.
zip_source_t* SourceOf(zip_t* archive, const AssetFile& file, std::list<LateFile>& late,
                       std::list<GrowingSource>& growing) {
    if (const auto* const path = std::get_if<std::string>(&file)) return zip_source_file(archive, path->c_str(), 0, -1);
    if (const auto* const package = std::get_if<const GrowingFile*>(&file))
        return zip_source_function(archive, GrowingSource::Call, &growing.emplace_back(**package));
    return zip_source_function(archive, LateFile::Call, &late.emplace_back(std::get<1>(file)));
}

}  // namespace

void WriteArchive(OutputFile& file, const fs::path& folder, const std::multimap<std::string, AssetFile>& assets) {
    ArchiveSink sink(file);
    // They outlive the archive, which frees their sources.
    std::list<GrowingSource> growing;
    std::list<LateFile> late;
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* const target = zip_source_function_create(ArchiveSink::Call, &sink, &error);
    std::unique_ptr<zip_t, decltype(&zip_discard)> archive(
        target ? zip_open_from_source(target, ZIP_CREATE | ZIP_TRUNCATE, &error) : nullptr, zip_discard);
    if (!archive) {
        zip_source_free(target);
        const PackError fault(fmt::format("{}: cannot be written: {}", file.path, zip_error_strerror(&error)));
        zip_error_fini(&error);
        throw fault;
    }
    zip_error_fini(&error);
    const auto failure = [&](const std::string& name) { return PackError(name + ": " + zip_strerror(archive.get())); };
    for (const auto& [name, asset] : assets) {
        zip_source_t* source = SourceOf(archive.get(), asset, late, growing);
        const zip_int64_t index =
            source ? zip_file_add(archive.get(), (std::string(kAssetsFolder) + name).c_str(), source, 0) : -1;
        // The package and a late file are stored: neither is there to be tried yet, the package does not shrink, and
        // nor do a digest's 32 hex digits.
        const auto* const path = std::get_if<std::string>(&asset);
        const zip_int32_t method = path ? MethodFor(*path) : ZIP_CM_STORE;
        if (index >= 0 && zip_set_file_compression(archive.get(), index, method, 0) == 0) continue;
        if (index < 0) zip_source_free(source);
        throw failure(std::string(kAssetsFolder) + name);
    }
    if (zip_close(archive.get()) != 0) {
        for (const LateFile& file : late) file.ThrowIfFailed();
        sink.ThrowIfFailed();
        throw failure((folder / kAssetsFolder).string());
    }
    std::ignore = archive.release();  // Closing has freed it.
}

}  // namespace tavimor::pack
