#include "package/package.h"
#include "package/transfer.h"

namespace tavimor {
namespace {

using enum PackageResult;
namespace version = package_version;

uint32_t pkg_filetime_to_unixtime(uint64_t fileTime) {
    constexpr uint64_t kTicksBefore1970 = 116'444'736'000'000'000;
    constexpr uint64_t kTicksPerSecond = 10'000'000;
    return static_cast<uint32_t>((fileTime - kTicksBefore1970) / kTicksPerSecond);
}

// Fills a handle from a package of any version, trusting none of its counts and lengths.
class PackageReader {
public:
    PackageReader(PackageHandle& package, std::string_view name, uint64_t size)
        : package_(package), header_(package.header), name_(name), size_(size) {}

    bool Run() {
        if (!ReadHeader() || !ReadTable()) return false;
        for (uint32_t i = 0; i < header_.entryCount; ++i) {
            if (!TakeEntity()) return false;
        }
        return true;
    }

private:
    bool Read(uint64_t position, std::span<uint8_t> buffer, TransferKind kind) const {
        return pkg_read(package_.descriptor, package_.base + position, buffer, {kind, name_});
    }

    template <class Image>
    bool ReadImage(uint64_t position, Image& image) const {
        return Read(position, {reinterpret_cast<uint8_t*>(&image), sizeof image}, TransferKind::Header);
    }

    bool ReadHeader() {
        if (size_ < sizeof header_) return pkg_error(PackageNotReady);
        if (!ReadImage(0, header_)) return false;
        if (header_.magic != kPackageMagic && header_.magic != kOlderPackageMagic) return pkg_error(NotValidPackage);
        if (header_.version < version::kOldest) return pkg_error(VersionTooOld);
        return header_.version < version::kTimestamp || ReadImage(sizeof header_, package_.timestamp);
    }

    bool ReadTable() {
        const bool tableFirst = header_.version >= version::kTableFirst;
        const uint64_t end = tableFirst ? header_.dataOffset : size_;
        if (end > size_) return pkg_error(PackageNotReady);
        if (header_.tableOffset > end) return pkg_error(NotValidPackage);

        table_.resize(end - header_.tableOffset);
        if (!Read(tableFirst ? kFullHeaderSize : header_.tableOffset, table_, TransferKind::Table)) return false;
        if (header_.version >= version::kTableInOnePiece) {
            const auto decode = header_.version >= version::kXxteaTable ? xxtea_decode_buffer : tea_decode_buffer;
            decode(table_, package_.key, header_.version >= version::kTailCoding);
        }
        rest_ = table_;
        return true;
    }

    // The next record or name. The oldest versions code each of them by itself.
    std::optional<ByteView> TakePiece(size_t size) {
        if (size > rest_.size()) return pkg_error<std::optional<ByteView>>(NotValidPackage);
        const std::span<uint8_t> piece = rest_.first(size);
        rest_ = rest_.subspan(size);
        if (header_.version < version::kTableInOnePiece) tea_decode_buffer(piece, package_.key, false);
        return piece;
    }

    bool TakeEntity() {
        const std::optional<ByteView> image = TakePiece(sizeof(EntityRecord));
        if (!image) return false;
        auto record = LoadValue<EntityRecord>(image->data());
        if (header_.version < version::kUnixTimes) {
            record.modified =
                pkg_filetime_to_unixtime(uint64_t{std::exchange(record.reserved, 0)} << 32 | record.modified);
        }
        if (header_.version < version::kTableFirst && record.offset >= header_.tableOffset)
            return pkg_error(InvalidKey);

        const std::optional<ByteView> name = TakePiece(record.nameLength);
        return name && pkg_package_add_entity(&package_, {record, record.flags, std::string(AsText(*name))},
                                              DuplicateNames::Allowed);
    }

    PackageHandle& package_;
    PackageHeader& header_;
    std::string_view name_;
    uint64_t size_;
    Bytes table_;
    std::span<uint8_t> rest_;
};

}  // namespace

PackagePtr pkg_package_open(const std::string& path, const PackageKey& key) {
    FileDescriptor file = pkg_open(path, OpenMode::Read);
    PackagePtr package = file ? pkg_package_open_with_fd(path, file.Get(), 0, 0, key) : nullptr;
    if (package) package->ownedDescriptor = std::move(file);
    return package;
}

PackagePtr pkg_package_open_with_fd(std::string_view name, int descriptor, uint64_t offset, uint64_t size,
                                    const PackageKey& key) {
    const uint64_t length = FileLength(descriptor);
    if (offset > length || size > length - offset) return pkg_error<PackagePtr>(PackageNotReady);
    PackagePtr package = pkg_package_alloc(key);
    package->descriptor = descriptor;
    package->base = offset;
    return PackageReader(*package, name, size ? size : length - offset).Run() ? std::move(package) : nullptr;
}

}  // namespace tavimor
