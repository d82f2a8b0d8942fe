#include "pack/packer.h"

#include <fmt/format.h>
#include <zip.h>

#include <filesystem>
#include <map>

#include "base/text.h"
#include "core/game_tables.h"
#include "crypto/digest.h"
#include "pack/sources.h"
#include "package/slots.h"
#include "package/transfer.h"
#include "resources/encrypt_config.h"
#include "resources/file_reader.h"
#include "resources/res_path_manager.h"

namespace tavimor::pack {
namespace {

namespace fs = std::filesystem;

// The files below a folder, by their names in it. Hidden files are not the game's.
std::map<std::string, std::string> ListFiles(const fs::path& folder) {
    std::map<std::string, std::string> files;
    if (!fs::exists(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const std::string name = entry.path().lexically_relative(folder);
        if (entry.is_regular_file() && ("/" + name).find("/.") == std::string::npos) files[name] = entry.path();
    }
    return files;
}

// The same for the files with one extension, named without it.
std::map<std::string, std::string> ListSources(const fs::path& folder, std::string_view extension) {
    std::map<std::string, std::string> sources;
    for (const auto& [name, path] : ListFiles(folder)) {
        if (name.ends_with(extension)) sources[name.substr(0, name.size() - extension.size())] = path;
    }
    return sources;
}

// Holds the files that the package and the archive are made from, until both are written.
class Staging {
public:
    Staging() {
        if (!mkdtemp(folder_.data())) throw PackError(folder_ + ": cannot be created");
    }
    Staging(const Staging&) = delete;
    ~Staging() {
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }

    std::string NewPath() { return fmt::format("{}/{}", folder_, ++count_); }

    std::string Write(ByteView content) {
        std::string path = NewPath();
        const FileDescriptor file = pkg_open(path, OpenMode::CreateNew);
        if (!file || !pkg_write(file.Get(), 0, content, {TransferKind::Entity, path}))
            throw PackError(path + ": cannot be written");
        return path;
    }

private:
    std::string folder_ = fs::temp_directory_path() / "tavimor-pack-XXXXXX";
    int count_ = 0;
};

class PackageBuilder {
public:
    PackageBuilder(const PackageKey& key, Staging& staging) : package_(key), staging_(staging) {}

    void AddTables(const fs::path& folder) {
        std::map<std::string, std::string> texts;
        for (const TableFile& table : TableFiles()) texts[std::string(table.name)] = kEmptyTable;
        std::vector<std::string> faults;
        for (const auto& [name, path] : ListSources(folder, ".tsv")) {
            if (!texts.contains(name)) {
                faults.push_back(path + ": the game has no table of this name");
                continue;
            }
            try {
                texts[name] = ConvertTable(path);
            } catch (const PackError& fault) {
                faults.emplace_back(fault.what());
            }
        }
        if (!faults.empty()) throw PackError(faults);
        for (const auto& [name, text] : texts) AddEnciphered(name, text, EncryptConfigId::Table);
    }

    void AddScripts(const fs::path& folder) {
        for (const auto& [name, path] : ListSources(folder, ".lua")) {
            AddEnciphered(name, ConvertScript(path), EncryptConfigId::Script);
        }
    }

    void AddFiles(const fs::path& folder) {
        for (const auto& [name, path] : ListFiles(folder)) Add(name, path);
        // The game reads this one at every start, and complains when it is missing.
        if (!pkg_package_get_entity(&package_, kVersionFileName)) Add(kVersionFileName, staging_.Write(AsBytes("0")));
    }

    std::string Save() {
        std::string path = staging_.NewPath();
        if (!pkg_package_save(&package_, path, false)) Fail(kMainPackageName);
        return path;
    }

private:
    [[noreturn]] static void Fail(std::string_view file) {
        throw PackError(fmt::format("{}: {}", file, pkg_error_to_str(g_pkgError)));
    }

    // The game's tables name their scripts in GBK.
    static std::string GameName(const std::string& name) { return CMethod::utf8_to_mbcs(name); }

    void AddEnciphered(const std::string& name, std::string_view text, EncryptConfigId config) {
        Add(EncipheredFileName(GameName(name), config),
            staging_.Write(GetEncryptedFileData(AsBytes(text), config).bytes()));
    }

    void Add(const std::string& name, const std::string& path) {
        if (fs::is_empty(path)) throw PackError(path + ": a package cannot hold an empty file");
        PackageEntity* entity = pkg_package_add_file(&package_, path, name);
        if (!entity) Fail(path);
        entity->newFlags = EntityFlags(true, true);
    }

    PackageHandle package_;
    Staging& staging_;
};

// libzip writes beside the target and renames when the archive is closed.
void WriteArchive(const std::string& path, const std::multimap<std::string, std::string>& assets) {
    std::unique_ptr<zip_t, decltype(&zip_discard)> archive(zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr),
                                                           zip_discard);
    if (!archive) throw PackError(path + ": cannot be written");
    const auto failure = [&](const std::string& file) { return PackError(file + ": " + zip_strerror(archive.get())); };
    for (const auto& [name, file] : assets) {
        zip_source_t* source = zip_source_file(archive.get(), file.c_str(), 0, -1);
        if (source && zip_file_add(archive.get(), (std::string(kAssetsFolder) + name).c_str(), source, 0) >= 0)
            continue;
        zip_source_free(source);
        throw failure(std::string(kAssetsFolder) + name);
    }
    if (zip_close(archive.get()) != 0) throw failure(path);
    std::ignore = archive.release();  // Closing has freed it.
}

void Pack(const fs::path& folder, const std::string& archivePath) {
    if (!fs::is_directory(folder)) throw PackError(folder.string() + ": no such folder");
    if (!InstalledKeys()) throw PackError("no keys are installed");
    Staging staging;
    PackageBuilder builder(*getPackagekey(InstalledKeys()->packageKeyNumber), staging);
    builder.AddTables(folder / "tables");
    builder.AddScripts(folder / "scripts");
    builder.AddFiles(folder / "files");
    const std::string package = builder.Save();

    std::multimap<std::string, std::string> assets;
    assets.merge(ListFiles(folder / "assets"));
    assets.emplace(kMainPackageName, package);
    assets.emplace(std::string(kMainPackageName).append(kDigestExtension), staging.Write(AsBytes(FileDigest(package))));
    WriteArchive(archivePath, assets);
}

}  // namespace

PackError::PackError(const std::vector<std::string>& faults) : PackError(fmt::to_string(fmt::join(faults, "\n"))) {}

void PackGame(const std::string& folder, const std::string& archivePath) {
    try {
        Pack(folder, archivePath);
    } catch (const fs::filesystem_error& error) {
        throw PackError(error.path1().string() + ": " + error.code().message());
    }
}

}  // namespace tavimor::pack
