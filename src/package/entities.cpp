#include <algorithm>

#include "base/text.h"
#include "package/package.h"
#include "package/transfer.h"

namespace tavimor {
namespace {

using enum PackageResult;

std::string LowerCase(std::string name) {
    CMethod::ConverToLowercase(name);
    return name;
}

// Behind the last backslash, else behind the last slash, so that a name written with slashes keeps them.
std::string_view NameInPath(std::string_view path) {
    for (const char separator : {'\\', '/'}) {
        if (const size_t at = path.rfind(separator); at != std::string_view::npos) return path.substr(at + 1);
    }
    return path;
}

void Index(PackageHandle& package, PackageEntity& entity) {
    package.firstByLowerCaseName.try_emplace(LowerCase(entity.name), &entity);
}

}  // namespace

std::optional<std::string> pkg_prepare_entityname(std::string_view name) {
    if (name.size() > kLongestEntityName) return pkg_error<std::optional<std::string>>(NotValidEntityName);
    std::string prepared(name);
    std::replace(prepared.begin(), prepared.end(), '\\', '/');
    return prepared;
}

PackagePtr pkg_package_alloc(const PackageKey& key) { return std::make_unique<PackageHandle>(key); }

void pkg_package_clear(PackageHandle& package) {
    pkg_package_detach_all_entity(package);
    package.header = {.magic = package.header.magic};
    package.descriptor = -1;
    package.ownedDescriptor = {};
    package.base = 0;
}

PackageEntity* pkg_package_get_entity(const PackageHandle* package, std::string_view name) {
    if (!package) return pkg_error<PackageEntity*>(PackageIsNull);
    const std::optional<std::string> prepared = pkg_prepare_entityname(name);
    if (!prepared) return nullptr;
    const auto found = package->firstByLowerCaseName.find(LowerCase(*prepared));
    return found == package->firstByLowerCaseName.end() ? pkg_error<PackageEntity*>(EntityNotFound) : found->second;
}

PackageEntity* pkg_package_add_entity(PackageHandle* package, PackageEntity entity, DuplicateNames duplicates) {
    if (!package) return pkg_error<PackageEntity*>(PackageIsNull);
    if (duplicates == DuplicateNames::Refused && package->firstByLowerCaseName.contains(LowerCase(entity.name))) {
        return pkg_error<PackageEntity*>(SameEntityName);
    }
    // Its stored bytes would lie in the other package's file.
    if (entity.owner && entity.owner != package && entity.sourcePath.empty())
        return pkg_error<PackageEntity*>(EntityNotInPackage);
    entity.owner = package;
    entity.record.nameLength = static_cast<uint16_t>(entity.name.size());
    Index(*package, package->entities.emplace_back(std::move(entity)));
    return &package->entities.back();
}

PackageEntity* pkg_package_add_file(PackageHandle* package, const std::string& sourcePath, std::string_view name) {
    const std::optional<std::string> prepared = pkg_prepare_entityname(name.empty() ? NameInPath(sourcePath) : name);
    const std::optional<uint32_t> modified = prepared ? pkg_get_filetime(sourcePath) : std::nullopt;
    if (!modified) return nullptr;
    return pkg_package_add_entity(package,
                                  {.record = {.modified = *modified}, .name = *prepared, .sourcePath = sourcePath});
}

std::optional<PackageEntity> pkg_package_detach_entity(PackageHandle* package, const PackageEntity* entity) {
    using Detached = std::optional<PackageEntity>;
    if (!package || !entity) return pkg_error<Detached>(entity ? PackageIsNull : EntityIsNull);
    auto& entities = package->entities;
    const auto found = std::find_if(entities.begin(), entities.end(), [&](const auto& e) { return &e == entity; });
    if (found == entities.end()) return pkg_error<Detached>(EntityNotInPackage);

    Detached detached = std::move(*found);
    entities.erase(found);
    // A later entity of the same name may now be the first.
    package->firstByLowerCaseName.clear();
    for (PackageEntity& kept : entities) Index(*package, kept);
    return detached;
}

bool pkg_package_remove_entity(PackageHandle* package, const PackageEntity* entity) {
    return pkg_package_detach_entity(package, entity).has_value();
}

std::list<PackageEntity> pkg_package_detach_all_entity(PackageHandle& package) {
    package.firstByLowerCaseName.clear();
    return std::exchange(package.entities, {});
}

}  // namespace tavimor
