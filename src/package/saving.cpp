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
          time_(options.time),
          durable_(options.durable) {}

    bool Write() {
        for (const PackageEntity& entity : package_.entities) end_ += sizeof(EntityRecord) + entity.name.size();
        header_.entryCount = static_cast<uint32_t>(package_.entities.size());
        header_.dataOffset = static_cast<uint32_t>(end_);
        for (const PackageEntity& entity : package_.entities) {
            const Transfer step{TransferKind::EntityIndex, path_};
            if (!ReportProgress(TransferDirection::Writing, step, records_.size(), header_.entryCount)) return false;
            if (!pkg_entity_write(entity)) return false;
        }
        if (time_ == PackageTime::NewestEntity) timestamp_ = NewestEntityTime();
        xxtea_encode_buffer(table_, package_.key, true);
        return pkg_write(output_, kFullHeaderSize, table_, {TransferKind::Table, outputPath_}) &&
               WriteImage(0, header_) && WriteImage(sizeof header_, timestamp_) && (!durable_ || pkg_flush(output_));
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
        if (end_ + stored->size() > UINT32_MAX) return pkg_error(SaveError);
        record.offset = static_cast<uint32_t>(end_);
        record.packedSize = static_cast<uint32_t>(stored->size());
        end_ += stored->size();
        AppendValue(table_, record);
        Append(table_, AsBytes(entity.name));
        return pkg_write(output_, record.offset, *stored, {TransferKind::Entity, entity.name});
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
    PackageTime time_;
    bool durable_;
    PackageHeader header_{.magic = kPackageMagic, .version = package_version::kCurrent, .tableOffset = kFullHeaderSize};
    uint32_t timestamp_ = static_cast<uint32_t>(WallSeconds());
    uint64_t end_ = kFullHeaderSize;
    std::vector<EntityRecord> records_;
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
