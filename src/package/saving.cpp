#include <algorithm>
#include <cstdio>

#include "base/clock.h"
#include "base/files.h"
#include "crypto/compressor.h"
#include "package/package.h"
#include "package/transfer.h"

namespace tavimor {
namespace {

using enum PackageResult;

// Reads the file that an entity was added from, and notes its size and time in the record.
std::optional<Bytes> ReadSource(const PackageEntity& entity, EntityRecord& record) {
    const FileDescriptor file = pkg_open(entity.sourcePath, OpenMode::Read);
    const std::optional<uint32_t> modified = file ? pkg_get_filetime(entity.sourcePath) : std::nullopt;
    if (!modified) return std::nullopt;
    const uint64_t size = FileLength(file.Get());
    if (size == 0 || size > UINT32_MAX) return pkg_error<std::optional<Bytes>>(size ? SaveError : FileSizeIsZero);

    Bytes data(size);
    if (!pkg_read(file.Get(), 0, data, {TransferKind::Entity, entity.name})) return std::nullopt;
    record.size = static_cast<uint32_t>(size);
    record.modified = *modified;
    return data;
}

// False, with the data as it was, when deflating does not pay.
bool Deflate(Bytes& data) {
    std::optional<Bytes> deflated = Produce(data.size() - 1, [&](Bytes& target) {
        return createCompressAlgorithm(compressAlgorithmEnum::Zlib)->compressBuffer(data, target);
    });
    if (deflated) data = std::move(*deflated);
    return deflated.has_value();
}

void Encode(Bytes& data, uint32_t& flags, const PackageKey& key) {
    if (HasTeaBeforeDeflation(flags)) tea_encode_buffer(data, key, false);
    if ((flags & PKF_ZLIB) && data.size() >= kSmallestDeflated && !Deflate(data)) flags &= ~PKF_ZLIB;
    if (HasTeaAfterDeflation(flags)) tea_encode_buffer(data, key, true);
    if (flags & PKF_XXTEA) xxtea_encode_buffer(data, key, true);
}

// Writes a package into a file without changing the handle, which adopts the outcome only at the end.
class PackageWriter {
public:
    PackageWriter(PackageHandle& package, std::string_view path, std::string_view outputPath, int output,
                  const SaveOptions& options)
        : package_(package),
          path_(path),
          outputPath_(outputPath),
          output_(output),
          coder_(options.coder ? options.coder : pkg_code_source),
          planner_(options.coder ? options.planner : nullptr),
          time_(options.time),
          durable_(options.durable) {}

    bool Write() {
        for (const PackageEntity& entity : package_.entities) end_ += sizeof(EntityRecord) + entity.name.size();
        header_.entryCount = static_cast<uint32_t>(package_.entities.size());
        header_.dataOffset = static_cast<uint32_t>(end_);
        const bool allAdded = std::ranges::all_of(
            package_.entities, [](const PackageEntity& entity) { return !entity.sourcePath.empty(); });
        if (planner_ && allAdded) return WritePlanned();
        for (const PackageEntity& entity : package_.entities) {
            if (!ReportEntity()) return false;
            if (!pkg_entity_write(entity)) return false;
        }
        return WriteTable() && (!durable_ || pkg_flush(output_));
    }

    void Adopt(FileDescriptor output) {
        auto record = records_.begin();
        for (PackageEntity& entity : package_.entities) {
            entity.record = *record++;
            entity.newFlags = entity.record.flags;
            entity.sourcePath.clear();
        }
        package_.header = header_;
        package_.timestamp = timestamp_;
        package_.base = 0;
        package_.descriptor = output.Get();
        package_.ownedDescriptor = std::move(output);
    }

private:
    bool ReportEntity() const {
        const Transfer step{TransferKind::EntityIndex, path_};
        return ReportProgress(TransferDirection::Writing, step, written_, header_.entryCount);
    }

    // The table, the header and the package's time, once the table holds every record.
    bool WriteTable() {
        if (time_ == PackageTime::NewestEntity) timestamp_ = NewestEntityTime();
        xxtea_encode_buffer(table_, package_.key, true);
        return pkg_write(output_, kFullHeaderSize, table_, {TransferKind::Table, outputPath_}) &&
               WriteImage(0, header_) && WriteImage(sizeof header_, timestamp_);
    }

    bool WritePlanned() {
        for (const PackageEntity& entity : package_.entities) {
            EntityRecord& record = records_.emplace_back(entity.record);
            if (!planner_(entity, record)) return false;
            if (!Place(entity, record)) return false;
        }
        if (!WriteTable()) return false;
        for (const PackageEntity& entity : package_.entities) {
            if (!ReportEntity()) return false;
            const EntityRecord& planned = records_[written_];
            EntityRecord given = planned;
            const std::optional<Bytes> stored = coder_(entity, given);
            if (!stored) return false;
            if (stored->size() != planned.packedSize || given.flags != planned.flags) return pkg_error(SaveError);
            if (!pkg_write(output_, planned.offset, *stored, {TransferKind::Entity, entity.name})) return false;
            ++written_;
        }
        return !durable_ || pkg_flush(output_);
    }

    // Gives the record its place after the entities before it, and the table its line.
    bool Place(const PackageEntity& entity, EntityRecord& record) {
        if (end_ + record.packedSize > UINT32_MAX) return pkg_error(SaveError);
        record.offset = static_cast<uint32_t>(end_);
        end_ += record.packedSize;
        AppendValue(table_, record);
        Append(table_, AsBytes(entity.name));
        return true;
    }

    std::optional<Bytes> BytesToStore(const PackageEntity& entity, EntityRecord& record) const {
        const bool added = !entity.sourcePath.empty();
        const bool copyable = package_.header.version == package_version::kCurrent;
        if (!added && copyable && record.flags == entity.newFlags) return pkg_entity_read_stored(entity);

        if (added) return coder_(entity, record);
        std::optional<Bytes> data = pkg_entity_read(&entity);
        record.flags = entity.newFlags;
        if (data) Encode(*data, record.flags, package_.key);
        return data;
    }

    bool pkg_entity_write(const PackageEntity& entity) {
        EntityRecord& record = records_.emplace_back(entity.record);
        const std::optional<Bytes> stored = BytesToStore(entity, record);
        if (!stored) return false;
        if (stored->size() > UINT32_MAX) return pkg_error(SaveError);
        record.packedSize = static_cast<uint32_t>(stored->size());
        ++written_;
        return Place(entity, record) && pkg_write(output_, record.offset, *stored, {TransferKind::Entity, entity.name});
    }

    uint32_t NewestEntityTime() const {
        uint32_t newest = 0;
        for (const EntityRecord& record : records_) newest = std::max(newest, record.modified);
        return newest;
    }

    bool WriteImage(uint64_t position, const auto& image) const {
        const ByteView bytes(reinterpret_cast<const uint8_t*>(&image), sizeof image);
        return pkg_write(output_, position, bytes, {TransferKind::Header, outputPath_});
    }

    PackageHandle& package_;
    std::string_view path_;
    std::string_view outputPath_;
    int output_;
    EntityCoder coder_;
    EntityPlanner planner_;
    PackageTime time_;
    bool durable_;
    PackageHeader header_{.magic = kPackageMagic, .version = package_version::kCurrent, .tableOffset = kFullHeaderSize};
    uint32_t timestamp_ = static_cast<uint32_t>(WallSeconds());
    uint64_t end_ = kFullHeaderSize;
    std::vector<EntityRecord> records_;
    size_t written_ = 0;  // the entities whose bytes are in the file
    Bytes table_;
};

}  // namespace

std::optional<Bytes> pkg_code_source(const PackageEntity& entity, EntityRecord& record) {
    std::optional<Bytes> data = ReadSource(entity, record);
    record.flags = entity.newFlags;
    if (data) Encode(*data, record.flags, entity.owner->key);
    return data;
}

bool pkg_package_save(PackageHandle* package, const std::string& path, bool useTemporary, const SaveOptions& options) {
    if (!package || path.empty()) return pkg_error(package ? PackageHasNoName : PackageIsNull);
    const bool aside = useTemporary && FileExists(path);
    const std::string outputPath = aside ? path + "_" : path;
    FileDescriptor output = pkg_open(outputPath, aside ? OpenMode::CreateOrTruncate : OpenMode::CreateNew);
    if (!output) return false;

    PackageWriter writer(*package, path, outputPath, output.Get(), options);
    if (writer.Write() && (!aside || std::rename(outputPath.c_str(), path.c_str()) == 0 || pkg_error(SaveError))) {
        writer.Adopt(std::move(output));
        return true;
    }
    RemoveFile(outputPath);
    return false;
}

bool pkg_entity_export(const PackageEntity* entity, const std::string& path, bool overwrite) {
    const std::optional<Bytes> data = pkg_entity_read(entity);
    if (!data) return false;
    const FileDescriptor file = pkg_open(path, overwrite ? OpenMode::CreateOrTruncate : OpenMode::CreateNew);
    return file && pkg_write(file.Get(), 0, *data, {TransferKind::Entity, entity->name}) &&
           pkg_set_filetime(path, entity->record.modified);
}

}  // namespace tavimor
