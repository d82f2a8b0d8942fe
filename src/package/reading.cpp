#include "crypto/compressor.h"
#include "package/package.h"
#include "package/transfer.h"

namespace tavimor {
namespace {

using enum PackageResult;

constexpr uint64_t kBestDeflateRatio = 1032;

bool IsDeflated(const EntityRecord& record) { return (record.flags & PKF_ZLIB) && record.size >= kSmallestDeflated; }

bool ReadStored(const PackageEntity& entity, uint32_t offset, std::span<uint8_t> buffer) {
    const uint64_t position = entity.owner->base + entity.record.offset + offset;
    return pkg_read(entity.owner->descriptor, position, buffer, {TransferKind::Entity, entity.name});
}

void UndoCodingAfterDeflation(const PackageEntity& entity, std::span<uint8_t> stored) {
    const bool tail = entity.owner->header.version >= package_version::kTailCoding;
    if (entity.record.flags & PKF_XXTEA) xxtea_decode_buffer(stored, entity.owner->key, tail);
    if (HasTeaAfterDeflation(entity.record.flags)) tea_decode_buffer(stored, entity.owner->key, tail);
}

void UndoCodingBeforeDeflation(const PackageEntity& entity, std::span<uint8_t> data) {
    if (HasTeaBeforeDeflation(entity.record.flags)) tea_decode_buffer(data, entity.owner->key, false);
}

std::optional<Bytes> Inflate(ByteView deflated, size_t size) {
    Bytes data(size);
    if (createCompressAlgorithm(compressAlgorithmEnum::Zlib)->decompressBuffer(deflated, data) == size) return data;
    return pkg_error<std::optional<Bytes>>(DecompressError);
}

// Whether the record's sizes can be right, so that they may be allocated.
bool IsReadable(const PackageEntity& entity) {
    const EntityRecord& record = entity.record;
    const uint64_t largestSize = record.packedSize * (IsDeflated(record) ? kBestDeflateRatio : 1);
    const bool unknownCompression = (record.flags & PKF_COMPRESS_RESERVED) && !(record.flags & PKF_ZLIB);
    if (record.packedSize > record.size || record.size > largestSize || unknownCompression)
        return pkg_error(DecompressError);
    // An added file has no stored bytes before the save.
    return entity.sourcePath.empty() || pkg_error(ReadError);
}

}  // namespace

bool pkg_entity_is_ready(const PackageEntity& entity) {
    const uint64_t end = entity.owner->base + entity.record.offset + entity.record.packedSize;
    return FileLength(entity.owner->descriptor) >= end;
}

std::optional<Bytes> pkg_entity_read_stored(const PackageEntity& entity) {
    if (!pkg_entity_is_ready(entity)) return pkg_error<std::optional<Bytes>>(ReadError);
    Bytes stored(entity.record.packedSize);
    if (!ReadStored(entity, 0, stored)) return std::nullopt;
    return stored;
}

std::optional<Bytes> pkg_entity_read(const PackageEntity* entity) {
    if (!entity) return pkg_error<std::optional<Bytes>>(EntityIsNull);
    std::optional<Bytes> data = IsReadable(*entity) ? pkg_entity_read_stored(*entity) : std::nullopt;
    if (data) UndoCodingAfterDeflation(*entity, *data);
    if (data && IsDeflated(entity->record)) data = Inflate(*data, entity->record.size);
    if (data) UndoCodingBeforeDeflation(*entity, *data);
    return data;
}

bool pkg_entity_read_partial(const PackageEntity* entity, std::span<uint8_t> buffer, uint32_t offset) {
    if (!entity) return pkg_error(EntityIsNull);
    const EntityRecord& record = entity->record;
    if (record.flags & (PKF_ZLIB | PKF_COMPRESS_RESERVED)) return pkg_error(CompressedPartialRead);

    const uint64_t end = offset + buffer.size();
    const bool aligned = offset % kCoderBlockSize == 0 && (end % kCoderBlockSize == 0 || end == record.packedSize);
    if ((record.flags & (PKF_TEA | PKF_XXTEA)) && !aligned) return pkg_error(NotAligned);
    if (end > record.packedSize) return pkg_error(ReadError);

    if (!ReadStored(*entity, offset, buffer)) return false;
    UndoCodingAfterDeflation(*entity, buffer);
    UndoCodingBeforeDeflation(*entity, buffer);
    return true;
}

}  // namespace tavimor
