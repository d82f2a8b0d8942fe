#pragma once

#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "base/bytes.h"
#include "base/file_descriptor.h"
#include "package/coders.h"
#include "package/errors.h"
#include "package/format.h"

// Many named files, the entities, in one package file. An operation that answers false or null
// leaves its reason in g_pkgError, which each thread has its own of. Nothing here is locked.
namespace tavimor {

struct PackageHandle;

struct PackageEntity {
    EntityRecord record;
    uint32_t newFlags = PKF_CODE_AFTER_COMPRESS;  // the coding that the next save applies
    std::string name;
    std::string sourcePath;  // a file whose content becomes the data at the next save
    PackageHandle* owner = nullptr;
};

struct PackageHandle {
    explicit PackageHandle(const PackageKey& packageKey) : key(packageKey) {}
    PackageHandle(const PackageHandle&) = delete;
    PackageHandle& operator=(const PackageHandle&) = delete;

    PackageKey key;
    PackageHeader header;
    uint32_t timestamp = 0;

    int descriptor = -1;
    FileDescriptor ownedDescriptor;  // empty while `descriptor` is the caller's
    uint64_t base = 0;               // where the package begins in its file

    // In table order. Change the list only through the functions below, which keep the index.
    std::list<PackageEntity> entities;
    std::unordered_map<std::string, PackageEntity*> firstByLowerCaseName;
};

// Destroying it closes the package.
using PackagePtr = std::unique_ptr<PackageHandle>;

PackagePtr pkg_package_alloc(const PackageKey& key);
PackagePtr pkg_package_open(const std::string& path, const PackageKey& key);
// For a package inside a file that the caller keeps open. A size of 0 means up to the file's end.
PackagePtr pkg_package_open_with_fd(std::string_view name, int descriptor, uint64_t offset, uint64_t size,
                                    const PackageKey& key);
// Back to an empty package with the same key and no file.
void pkg_package_clear(PackageHandle& package);

// A name as the package stores it when it is given to add an entity, and as it looks it up: each backslash a slash.
// Nothing for a name too long to be looked up.
std::optional<std::string> pkg_prepare_entityname(std::string_view name);

// The earliest entity of that name, ignoring ASCII case; a backslash counts as a slash.
PackageEntity* pkg_package_get_entity(const PackageHandle* package, std::string_view name);

// Whether the file is long enough to hold the entity's stored bytes.
bool pkg_entity_is_ready(const PackageEntity& entity);
std::optional<Bytes> pkg_entity_read(const PackageEntity* entity);
// The bytes as they lie in the file.
std::optional<Bytes> pkg_entity_read_stored(const PackageEntity& entity);
// For uncompressed entities. In a coded one the range must be whole 8-byte blocks or reach the end.
bool pkg_entity_read_partial(const PackageEntity* entity, std::span<uint8_t> buffer, uint32_t offset);

enum class DuplicateNames { Refused, Allowed };

// Changes stay in memory until the package is saved.
PackageEntity* pkg_package_add_entity(PackageHandle* package, PackageEntity entity,
                                      DuplicateNames duplicates = DuplicateNames::Refused);
// Without a name the entity is called after the file, which is read only by the save.
PackageEntity* pkg_package_add_file(PackageHandle* package, const std::string& sourcePath, std::string_view name = {});
std::optional<PackageEntity> pkg_package_detach_entity(PackageHandle* package, const PackageEntity* entity);
bool pkg_package_remove_entity(PackageHandle* package, const PackageEntity* entity);
std::list<PackageEntity> pkg_package_detach_all_entity(PackageHandle& package);

// The stored bytes of an entity added from a file, coded by its new flags, with the record's unpacked size, flags and
// time filled in; nothing, with g_pkgError set, when it cannot be had. The save calls it in table order, on its own
// thread, so that a caller may code ahead on others.
using EntityCoder = std::function<std::optional<Bytes>(const PackageEntity&, EntityRecord&)>;

// The package's own time: that of the save, or the newest of its entities', which leaves two saves of unchanged files
// the same.
enum class PackageTime { OfTheSave, NewestEntity };

// The record that the coder will give for an entity added from a file, told before its bytes are asked for: its
// unpacked and stored sizes, flags and time; false, with g_pkgError set, where it cannot be told.
using EntityPlanner = std::function<bool(const PackageEntity&, EntityRecord&)>;

struct SaveOptions {
    EntityCoder coder;  // without one, each added file is read and coded in turn
    // With a coder, and where every entity is added from a file: the table is written first, from the plans, and then
    // the entities in its order, so that the file is written once from its start to its end. The coder is then given
    // the planned record, with the entity's offset, and must give bytes of its planned size.
    EntityPlanner planner;
    PackageTime time = PackageTime::OfTheSave;
    // Waits until the file is on the disk. A file that is read back at once and then removed, as a staged one, need
    // not wait.
    bool durable = true;
};

// Writes the current version. An existing file is replaced only with `useTemporary`, through the
// path with "_" appended. A failed save leaves both the file and the handle as they were.
bool pkg_package_save(PackageHandle* package, const std::string& path, bool useTemporary,
                      const SaveOptions& options = {});
// What a save stores for an entity added from a file when it is given no coder.
std::optional<Bytes> pkg_code_source(const PackageEntity& entity, EntityRecord& record);
bool pkg_entity_export(const PackageEntity* entity, const std::string& path, bool overwrite);

}  // namespace tavimor
