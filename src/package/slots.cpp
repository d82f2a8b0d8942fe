#include "package/slots.h"

#include <algorithm>

#include "base/numbers.h"
#include "base/value_cast.h"
#include "crypto/key_generator.h"

namespace tavimor {
namespace {

constexpr size_t kLongestPath = 1023;

struct PackageSlot {
    std::string path;  // empty while the slot is free
    int keyNumber = -1;
    PackagePtr package;
};

std::array<PackageSlot, kPackageSlotCount> gPackageInfo;

PackageHandle* PackageIn(int slot) {
    const PackageSlot* found = ElementAt(gPackageInfo, slot);
    return found ? found->package.get() : nullptr;
}

int FindSlot(const std::string& path, int keyNumber) {
    const auto found = std::find_if(gPackageInfo.begin(), gPackageInfo.end(), [&](const PackageSlot& slot) {
        return slot.path == path && slot.keyNumber == keyNumber;
    });
    return found == gPackageInfo.end() ? kNoPackageSlot : static_cast<int>(found - gPackageInfo.begin());
}

PackagePtr Open(const std::string& path, int keyNumber) {
    const std::optional<PackageKey> key = getPackagekey(keyNumber);
    return key ? pkg_package_open(path, *key) : nullptr;
}

bool Remove(PackageHandle* package, std::string_view name) {
    const PackageEntity* entity = pkg_package_get_entity(package, name);
    return entity && pkg_package_remove_entity(package, entity);
}

bool Add(PackageHandle* package, std::string_view name, const std::string& sourcePath, uint32_t flags) {
    PackageEntity* entity = name.empty() ? nullptr : pkg_package_add_file(package, sourcePath, name);
    if (entity) entity->newFlags = flags;
    return entity != nullptr;
}

std::optional<Bytes> Read(const PackageHandle* package, std::string_view name) {
    const PackageEntity* entity = pkg_package_get_entity(package, name);
    return entity ? pkg_entity_read(entity) : std::nullopt;
}

}  // namespace

std::optional<PackageKey> getPackagekey(int keyNumber) {
    const KeySet* keys = InstalledKeys();
    if (!keys) return pkg_error<std::optional<PackageKey>>(PackageResult::NeedKey);
    const auto word = [](ByteView digits) { return static_cast<uint32_t>(CValueCast::strToInt(AsText(digits))); };
    // Three tables feed four words: the first gives its next row as well.
    const int nextRow = keys->package1.IndexOf(keyNumber) + 1;
    return PackageKey{{word(keys->package1[keyNumber]), word(keys->package2[keyNumber]),
                       word(keys->package3[keyNumber]), word(keys->package1[nextRow])},
                      LoadValue<PackageKey::TailMask>(keys->teaTailMask[0].data()),
                      LoadValue<PackageKey::TailMask>(keys->xxteaTailMask[0].data())};
}

bool generatePackageKey(const std::string& folder) { return GenerateKeyTableFiles(KeyFamily::Package, folder); }

int packageOpen(const std::string& path, int keyNumber) {
    if (path.empty() || path.size() > kLongestPath) return kNoPackageSlot;
    if (const int slot = FindSlot(path, keyNumber); slot != kNoPackageSlot) return slot;
    const PackageSlot free;
    const int slot = FindSlot(free.path, free.keyNumber);
    if (PackageSlot* taken = ElementAt(gPackageInfo, slot)) *taken = {path, keyNumber, Open(path, keyNumber)};
    return slot;
}

bool packageHaveFile(int slot, std::string_view name) {
    return pkg_package_get_entity(PackageIn(slot), name) != nullptr;
}

std::optional<Bytes> packageReadFile(int slot, std::string_view name) { return Read(PackageIn(slot), name); }

bool packageDeleteFile(int slot, std::string_view name) { return Remove(PackageIn(slot), name); }

bool packageWriteFile(int slot, std::string_view name, const std::string& sourcePath) {
    return Add(PackageIn(slot), name, sourcePath, EntityFlags(false, false));
}

bool packageClose(int slot) {
    PackageSlot* found = ElementAt(gPackageInfo, slot);
    if (!found || found->path.empty()) return false;
    const PackageSlot closed = std::exchange(*found, {});
    return !closed.package || pkg_package_save(closed.package.get(), closed.path, true);
}

bool packageCreate(const std::string& path, int& keyNumber) {
    if (keyNumber == kRandomKeyNumber) keyNumber = RandomNumber() % static_cast<int>(kKeyTableRows);
    const std::optional<PackageKey> key = getPackagekey(keyNumber);
    return key && pkg_package_save(pkg_package_alloc(*key).get(), path, true);
}

std::optional<Bytes> packageOpenFile(const std::string& path, std::string_view name, int keyNumber) {
    const PackagePtr package = Open(path, keyNumber);
    return package ? Read(package.get(), name) : std::nullopt;
}

bool packageIsExistFile(const std::string& path, std::string_view name, int keyNumber) {
    const PackagePtr package = Open(path, keyNumber);
    return package && pkg_package_get_entity(package.get(), name);
}

bool packageRemoveFile(const std::string& path, std::string_view name, int keyNumber) {
    const PackagePtr package = Open(path, keyNumber);
    return package && Remove(package.get(), name) && pkg_package_save(package.get(), path, true);
}

bool packageAddFile(const std::string& path, std::string_view name, const std::string& sourcePath, bool compress,
                    bool encrypt, int keyNumber) {
    const PackagePtr package = Open(path, keyNumber);
    return package && Add(package.get(), name, sourcePath, EntityFlags(compress, encrypt)) &&
           pkg_package_save(package.get(), path, true);
}

}  // namespace tavimor
