#include "pack/packer.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <zip.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <map>
#include <set>

#include "base/files.h"
#include "base/script_names.h"
#include "base/text.h"
#include "base/text_encoding.h"
#include "core/device_config.h"
#include "core/game_tables.h"
#include "crypto/digest.h"
#include "pack/column_files.h"
#include "pack/empty_scripts.h"
#include "pack/event_names.h"
#include "pack/folder_names.h"
#include "pack/game_check.h"
#include "pack/game_readers.h"
#include "pack/gbk_text.h"
#include "pack/key_copies.h"
#include "pack/layout_names.h"
#include "pack/leftovers.h"
#include "pack/lines.h"
#include "pack/other_tools.h"
#include "pack/outputs.h"
#include "pack/own_tables.h"
#include "pack/picture_check.h"
#include "pack/reference_check.h"
#include "pack/require_loops.h"
#include "pack/sources.h"
#include "pack/spellings.h"
#include "package/slots.h"
#include "package/transfer.h"
#include "resources/encrypt_config.h"
#include "resources/file_reader.h"
#include "resources/res_path_manager.h"

namespace tavimor::pack {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kTableExtension = ".tsv";
constexpr std::string_view kScriptExtension = ".lua";

struct Logo {
    std::string_view file;
    std::string_view screen;  // on which the game shows it
};
constexpr Logo kLogos[] = {{kLogoFile, "any screen but a 16:9 one"}, {kLogo16X9File, "a 16:9 screen"}};

// What a listing holds besides files and the other entries that are no folder: for tables, also a folder with the
// extension, which reading then refuses, so that a folder that is named as a table is not left out unsaid.
enum class Listed { Files, AllNamed };

// Why the path is not `what`, a folder to list; nothing when it is one.
std::optional<std::string> FolderFault(const fs::path& path, std::string_view what) {
    std::error_code error;
    if (fs::is_directory(path, error)) return std::nullopt;
    return NotAFile(path, what).value_or(fmt::format("is a file, not {}", what));
}

// The entries below a folder that are no folder of its own, by their names in it: files, and the links, FIFOs and
// devices that reading them refuses (NotAFile), so that none is left out unsaid. A link to a folder is not followed.
// Hidden files are not the game's. A folder that is missing holds nothing; one that is something else, or that cannot
// be read, is refused, as what it holds would be left out unsaid.
std::map<std::string, std::string> ListFiles(const fs::path& folder, std::string_view extension = {},
                                             Listed listed = Listed::Files) {
    std::map<std::string, std::string> files;
    if (!fs::exists(fs::symlink_status(folder))) return files;
    if (const auto why = FolderFault(folder, "a folder")) throw PackError(folder.string() + ": " + *why);
    std::error_code error;
    fs::path reading = folder;  // the folder that a failure of the next step is in, or will open
    for (auto entry = fs::recursive_directory_iterator(folder, error); !error && entry != fs::end(entry);
         entry.increment(error)) {
        const bool isFolder = entry->symlink_status().type() == fs::file_type::directory;
        reading = isFolder ? entry->path() : entry->path().parent_path();
        const std::string name = entry->path().lexically_relative(folder);
        if (("/" + name).find("/.") != std::string::npos) continue;
        if (!isFolder && LeftBySystem(entry->path().filename().string())) continue;  // noted once, by Pack
        if (isFolder) {
            if (listed != Listed::AllNamed || !name.ends_with(extension)) continue;
            entry.disable_recursion_pending();
            reading = entry->path().parent_path();
        }
        files[name] = entry->path();
    }
    if (error) throw PackError(fmt::format("{}: cannot be read: {}", reading.string(), error.message()));
    return files;
}

// The same for the files with one extension, named without it.
std::map<std::string, std::string> ListSources(const fs::path& folder, std::string_view extension,
                                               Listed listed = Listed::Files) {
    std::map<std::string, std::string> sources;
    for (const auto& [name, path] : ListFiles(folder, extension, listed)) {
        if (name.ends_with(extension)) sources[name.substr(0, name.size() - extension.size())] = path;
    }
    return sources;
}

std::string LowerCase(std::string text) {
    CMethod::ConverToLowercase(text);
    return text;
}

// Keeps a PackError's lines among the faults of the file, so that one fault does not hide the next. Each stops the
// reading or the packing of the file, and so is among its own.
void Collect(Faults& faults, const std::string& file, auto step) {
    try {
        step();
    } catch (const PackError& error) {
        for (const std::string& line : error.faults) faults.push_back({file, 0, line});
    }
}

// The package and the archive read a file as they are written, where a failure names no file; so each is opened first.
void CheckReadable(const std::string& path) {
    if (const FileDescriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)); !file)
        throw PackError(fmt::format("{}: cannot be read: {}", path, std::strerror(errno)));
}

// Where the staging folder is made, as the system's other tools find it.
std::string TemporaryFolder() {
    const char* const folder = std::getenv("TMPDIR");
    return folder && *folder ? folder : "/tmp";
}

// The system's reason for the latest failure, or the library's where the system gave none.
std::string ReasonOf(std::string_view library) { return errno ? std::strerror(errno) : std::string(library); }

// Holds the files that the package and the archive are made from, until both are written. It holds files only, so
// that a stop can empty it.
class Staging {
public:
    Staging() {
        const HeldSignals held;
        if (!mkdtemp(folder_.data()))
            throw PackError(fmt::format("{}: cannot hold the staging folder (set TMPDIR to another folder): {}",
                                        TemporaryFolder(), std::strerror(errno)));
        leftover_.Record(folder_, Leftover::Kind::FolderOfFiles);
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
            throw Fault(ReasonOf(pkg_error_to_str(g_pkgError)));
        return path;
    }

    // For what could not be written here, which names the folder that holds it, as the folder itself is gone by the
    // time that the message is read.
    static PackError Fault(std::string_view reason) {
        return PackError(fmt::format("{}: cannot hold what is packed (set TMPDIR to another folder): {}",
                                     TemporaryFolder(), reason));
    }

private:
    std::string folder_ = TemporaryFolder() + "/tavimor-pack-XXXXXX";
    Leftover leftover_;
    int count_ = 0;
};

// Gathers the package from the game folder, and the faults of everything in it.
class PackageBuilder {
public:
    PackageBuilder(const fs::path& folder, const PackageKey& key, Staging& staging, Faults& faults, Notes& notes)
        : folder_(folder),
          package_(key),
          contents_(key),
          pictures_(folder / "files"),
          staging_(staging),
          faults_(faults),
          notes_(notes) {}

    void AddTables() {
        std::map<std::string, std::string> texts;
        for (const TableFile& table : TableFiles()) texts[std::string(table.name)] = kEmptyTable;
        const std::map<std::string, std::string> files =
            ListFiles(folder_ / "tables", kTableExtension, Listed::AllNamed);
        for (const auto& [table, path, why] : FindLeftOutTables(files)) {
            if (table != Table::Windows) {
                notes_.push_back(path + ": " + why);
                continue;
            }
            // Without it the game has no windows, which this line says in place of the window table's own.
            faults_.push_back(FileFault(path, why + ", without which the game has no windows"));
            otherCases_.insert(LowerCase(std::string(TableFileName(table)) + std::string(kTableExtension)));
        }
        for (const auto& [file, path] : files) {
            if (!LowerCase(file).ends_with(kTableExtension)) continue;
            const std::string name = file.substr(0, file.size() - kTableExtension.size());
            if (!file.ends_with(kTableExtension) || !texts.contains(name)) {
                if (const std::optional<std::string> why = ForeignTableFault(file)) {
                    faults_.push_back(FileFault(path, *why));
                    otherCases_.insert(LowerCase(file));
                } else {
                    AddOwnTable(file, path);
                }
                continue;
            }
            Collect(faults_, path, [&] {
                ConvertedTable table = ConvertTable(path, DeclarationsOf(name));
                faults_.insert(faults_.end(), table.faults.begin(), table.faults.end());
                if (table.missingColumn) notes_.push_back(*table.missingColumn);
                notes_.insert(notes_.end(), table.notes.begin(), table.notes.end());
                if (table.faults.empty()) texts[name] = table.text;
                // The other faults of its rows are named all the same.
                if (table.complete) tables_.emplace(name, std::pair(path, std::move(table)));
            });
        }
        for (const auto& [name, text] : texts)
            AddEnciphered(name, text, EncryptConfigId::Table,
                          folder_ / "tables" / (name + std::string(kTableExtension)));
    }

    // The game's read path finds it as a file of files/ of that name.
    void AddOwnTable(const std::string& file, const std::string& path) {
        if (const auto why = GbkNameFault(file)) return faults_.push_back(FileFault(path, *why));
        const std::string entry = contents_.AddEntry(GameName(file));
        if (const auto why = NotAFile(path, "a file")) return faults_.push_back(FileFault(path, *why));
        notes_.push_back(OwnTableNote(path, file));
        Collect(faults_, path, [&] {
            CheckReadable(path);
            Add(entry, path, path);
        });
    }

    void AddScripts() {
        for (const auto& [name, path] : ListSources(folder_ / "scripts", kScriptExtension, Listed::AllNamed)) {
            if (const auto why = GbkNameFault(name)) {
                faults_.push_back(FileFault(path, *why));
                continue;
            }
            const std::string entry = EncipheredFileName(GameName(name), EncryptConfigId::Script);
            const std::string listed = fs::path(path).lexically_relative(folder_);
            if (!FitsScriptNames(listed))
                faults_.push_back(FileFault(path, "a script's name may not hold a tab or line break"));
            scriptNames_.push_back({entry, listed});
            // A script with a fault still counts as there, so that what names it is not faulted too.
            contents_.AddEntry(entry);
            Collect(faults_, path, [&] {
                std::string source = ConvertScript(path);
                Add(entry, staging_.Write(GetEncryptedFileData(AsBytes(source), EncryptConfigId::Script).bytes()),
                    path);
                sources_.push_back({path, std::move(source), {}});
            });
        }
    }

    // Every file is named in GBK, as the game asks for it: by the text of a script or a table, or by a property of a
    // layout, which the game converts. A module is converted as a script is, so that a text means the same in both;
    // the game's loader of modules reads it unenciphered.
    void AddFiles() {
        for (const auto& [name, path] : ListFiles(folder_ / "files")) {
            if (const auto why = GbkNameFault(name)) {
                faults_.push_back(FileFault(path, *why));
                continue;
            }
            const bool isModule = name.ends_with(kScriptExtension);
            const std::string entry = contents_.AddEntry(GameName(name));
            // A module whose name does not fit the list keeps its chunk name in errors.
            if (isModule && FitsScriptNames(name)) scriptNames_.push_back(ModuleScriptName(name));
            if (const auto why = NotAFile(path, "a file")) {
                faults_.push_back(FileFault(path, *why));
                continue;
            }
            Collect(faults_, path, [&] {
                if (!isModule) {
                    CheckReadable(path);
                    return Add(entry, path, path);
                }
                std::string source = ConvertScript(path);
                Add(entry, staging_.Write(AsBytes(source)), path);
                sources_.push_back({path, std::move(source), entry});
            });
            // An empty file has its line already, as the package cannot hold it.
            if (const std::optional<std::string> text = ReadTextFile(path); text && !text->empty()) {
                layouts_.Add(entry, path, *text, faults_);
                pictures_.Add(name, entry, path, *text);
                ReadAsTheGameDoes(path, name, AsBytes(*text));
            }
        }
        // The game reads this one at every start, and complains when it is missing.
        if (!pkg_package_get_entity(&package_, kVersionFileName))
            Add(kVersionFileName, staging_.Write(AsBytes("0")), std::string(kVersionFileName));
    }

    // The archive holds its names in UTF-8, and the game asks for a file beside the package by its name in GBK, so
    // it finds only a name that reads the same in both.
    void AddAssets(const std::map<std::string, std::string>& assets) {
        for (const auto& [name, path] : assets) {
            contents_.AddAsset(name);
            if (!IsAscii(name))
                notes_.push_back(path +
                                 ": the game asks for a file of assets/ by its name in GBK, and the archive holds "
                                 "names in UTF-8, so it finds this one only by a name in ASCII; put it in files/ or "
                                 "rename it");
            if (const auto why = NotAFile(path, "a file")) {
                faults_.push_back(FileFault(path, *why));
                continue;
            }
            Collect(faults_, path, [&] { CheckReadable(path); });
            if (const std::optional<Bytes> content = GameParses(name) ? ReadFile(path) : std::nullopt)
                ReadAsTheGameDoes(path, name, *content);
        }
        // Read from the archive by its exact name, where case counts.
        for (const auto& [logo, screen] : kLogos) {
            if (assets.contains(std::string(logo))) continue;
            const fs::path path = folder_ / "assets" / logo;
            faults_.push_back(FileFault(
                path.string(), fmt::format("{}; the game shows it at every start on {}, and without it a box "
                                           "that covers the first window",
                                           fs::is_directory(path) ? "is a folder, not a picture" : "missing", screen)));
        }
    }

    void CheckWhatIsNamed() {
        const std::string windows(TableFileName(Table::Windows));
        const fs::path windowsPath = folder_ / "tables" / (windows + std::string(kTableExtension));
        // Anything else of that name has its line as a table, and so has a file of that name in another case, which
        // says that the packer reads this one.
        if (!fs::exists(fs::symlink_status(windowsPath)) && !otherCases_.contains(LowerCase(windowsPath.filename())))
            faults_.push_back(FileFault(windowsPath.string(),
                                        "missing; it lists the game's windows, and without it the game has none"));
        if (const auto found = tables_.find(windows); found != tables_.end())
            CheckWindows(found->second.first, found->second.second, contents_, layouts_, pictures_, faults_);
        CheckLayouts(layouts_, pictures_, contents_, faults_, notes_);
        pictures_.CheckInsideFiles(contents_, faults_, notes_);
        if (const auto found = tables_.find(std::string(TableFileName(Table::LogicScripts))); found != tables_.end())
            CheckLogicScripts(found->second.first, found->second.second, contents_, faults_);
        for (const LoadingSource& source : sources_) CheckLoads(source.text, source.path, contents_, faults_);
        CheckRequireLoops(sources_, contents_, faults_);
        const std::vector<std::string> dangling = CheckReferences(tables_);
        notes_.insert(notes_.end(), dangling.begin(), dangling.end());
        const std::string posts(TableFileName(Table::Posts));
        if (auto note = CheckPosts(tables_, folder_ / "tables" / (posts + std::string(kTableExtension))))
            notes_.push_back(std::move(*note));
        for (const std::vector<std::string>& lines :
             {CheckSounds(tables_, contents_, pictures_), CheckColumnFiles(tables_, pictures_, contents_),
              CheckWindowNames(tables_, contents_), CheckEmptyWindowScripts(tables_, sources_, folder_),
              CheckModuleSpellings(sources_, contents_, folder_), CheckEventNames(sources_)})
            notes_.insert(notes_.end(), lines.begin(), lines.end());
    }

    std::string Save() {
        std::string path = staging_.NewPath();
        errno = 0;
        if (pkg_package_save(&package_, path, false)) return path;
        const std::string reason = ReasonOf(pkg_error_to_str(g_pkgError));
        if (g_pkgError == PackageResult::ReadError || g_pkgError == PackageResult::FileNotFound)
            throw PackError(fmt::format("{}: a file of it cannot be read: {}", folder_.string(), reason));
        throw staging_.Fault(reason);
    }

    const std::vector<ScriptName>& ScriptNames() const { return scriptNames_; }

private:
    [[noreturn]] static void Fail(std::string_view file) {
        throw PackError(fmt::format("{}: {}", file, pkg_error_to_str(g_pkgError)));
    }

    // The game's tables and scripts name files in GBK.
    static std::string GameName(const std::string& name) { return CMethod::utf8_to_mbcs(name); }

    // Why the game cannot ask for a file of this name; nothing when it can.
    static std::optional<std::string> GbkNameFault(const std::string& name) {
        const std::optional<GbkFault> fault = FindGbkFault(name);
        if (!fault) return std::nullopt;
        return "the name " + DescribeGbkFault(*fault) + "; the game asks for every file by its name in GBK";
    }

    void ReadAsTheGameDoes(const std::string& path, const std::string& name, ByteView content) {
        if (auto read = ReadAsTheGame(path, name, content))
            read->refuses ? faults_.push_back(read->line) : notes_.push_back(read->line.text);
    }

    void AddEnciphered(const std::string& name, std::string_view text, EncryptConfigId config, const fs::path& source) {
        Add(EncipheredFileName(GameName(name), config),
            staging_.Write(GetEncryptedFileData(AsBytes(text), config).bytes()), source);
    }

    // The entry's content is at `path`: the source file itself, or what was staged from it.
    void Add(const std::string& name, const std::string& path, const std::string& source) {
        if (fs::is_empty(path)) throw PackError(source + ": a package cannot hold an empty file");
        // The package finds an entry by its name with ASCII case ignored, so a second such name would be unreachable.
        if (const PackageEntity* same = pkg_package_get_entity(&package_, name))
            throw PackError(fmt::format("{}: has the name of {} in the package, where case does not count", source,
                                        sourceOfEntry_.at(same->name)));
        PackageEntity* entity = pkg_package_add_file(&package_, path, name);
        if (!entity) Fail(source);
        entity->newFlags = EntityFlags(true, true);
        sourceOfEntry_[entity->name] = source;
    }

    fs::path folder_;
    PackageHandle package_;
    AppContents contents_;
    Layouts layouts_;
    Pictures pictures_;
    Staging& staging_;
    Faults& faults_;
    Notes& notes_;
    std::map<std::string, std::pair<std::string, ConvertedTable>> tables_;  // each read whole, with its path
    std::set<std::string> otherCases_;  // lower-case names of tables' files in a case that the packer does not read
    std::vector<ScriptName> scriptNames_;
    std::vector<LoadingSource> sources_;
    std::map<std::string, std::string> sourceOfEntry_;  // by the name in the package
};

// Whether libzip failed on the archive that it writes rather than on a file that it reads.
bool IsWriteError(zip_t* archive) {
    switch (zip_error_code_zip(zip_get_error(archive))) {
        case ZIP_ER_WRITE:
        case ZIP_ER_TMPOPEN:
        case ZIP_ER_RENAME:
        case ZIP_ER_CLOSE: return true;
        default: return false;
    }
}

// Makes the archive in the staging folder, whose own temporary file libzip writes beside it.
std::string WriteArchive(Staging& staging, const fs::path& folder,
                         const std::multimap<std::string, std::string>& assets) {
    const std::string path = staging.NewPath();
    int error = ZIP_ER_OK;
    std::unique_ptr<zip_t, decltype(&zip_discard)> archive(zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error),
                                                           zip_discard);
    if (!archive) {
        zip_error_t reason;
        zip_error_init_with_code(&reason, error);
        PackError fault = staging.Fault(zip_error_strerror(&reason));
        zip_error_fini(&reason);
        throw fault;
    }
    const auto failure = [&](const std::string& file) { return PackError(file + ": " + zip_strerror(archive.get())); };
    for (const auto& [name, file] : assets) {
        zip_source_t* source = zip_source_file(archive.get(), file.c_str(), 0, -1);
        if (source && zip_file_add(archive.get(), (std::string(kAssetsFolder) + name).c_str(), source, 0) >= 0)
            continue;
        zip_source_free(source);
        throw failure(std::string(kAssetsFolder) + name);
    }
    if (zip_close(archive.get()) != 0) {
        if (IsWriteError(archive.get())) throw staging.Fault(zip_strerror(archive.get()));
        throw failure((folder / kAssetsFolder).string());
    }
    std::ignore = archive.release();  // Closing has freed it.
    return path;
}

std::vector<std::string> PathsOf(const std::map<std::string, std::string>& files) {
    std::vector<std::string> paths;
    paths.reserve(files.size());
    for (const auto& [name, path] : files) paths.push_back(path);
    return paths;
}

Notes Pack(const fs::path& folder, const std::string& archivePath, const std::string& keyFile) {
    if (!fs::exists(fs::symlink_status(folder))) throw PackError(folder.string() + ": no such folder");
    if (const auto why = FolderFault(folder, "a game folder")) throw PackError(folder.string() + ": " + *why);
    if (!InstalledKeys()) throw PackError("no keys are installed");
    const std::vector<std::string> gameFiles = PathsOf(ListFiles(folder));
    CheckOutputs(folder, archivePath, keyFile, gameFiles);
    CheckKeyCopies(gameFiles);
    Notes notes = CheckFolderCases(folder);
    for (const Notes& more : {NoteLeftBySystem(folder), NoteSourcesOfOtherTools(gameFiles)})
        notes.insert(notes.end(), more.begin(), more.end());
    // What is staged there would be listed among the game's files, and packed.
    if (LiesWithin(TemporaryFolder(), folder))
        throw PackError(
            fmt::format("{}: lies in the game folder {}, where the staging folder cannot be (set TMPDIR to "
                        "another folder)",
                        TemporaryFolder(), folder.string()));
    Staging staging;
    Faults faults;
    PackageBuilder builder(folder, *getPackagekey(InstalledKeys()->packageKeyNumber), staging, faults, notes);
    builder.AddTables();
    builder.AddScripts();
    builder.AddFiles();
    const std::map<std::string, std::string> assetFiles = ListFiles(folder / "assets");
    builder.AddAssets(assetFiles);
    builder.CheckWhatIsNamed();
    if (!faults.empty()) throw PackError(InFileOrder(std::move(faults)));
    const std::optional<std::string> namesText = FormatScriptNames(builder.ScriptNames());
    if (!namesText) throw PackError(ScriptNamesPath(archivePath) + ": cannot be written");

    // Made before the package, so that a place that cannot be written is named before the longest step.
    Outputs outputs(archivePath);
    outputs.WriteNames(*namesText);
    const std::string package = builder.Save();
    std::multimap<std::string, std::string> assets(assetFiles.begin(), assetFiles.end());
    assets.emplace(kMainPackageName, package);
    assets.emplace(std::string(kMainPackageName).append(kDigestExtension), staging.Write(AsBytes(FileDigest(package))));
    outputs.Commit(WriteArchive(staging, folder, assets));
    return notes;
}

}  // namespace

PackError::PackError(std::vector<std::string> lines)
    : std::runtime_error(fmt::to_string(fmt::join(lines, "\n"))), faults(std::move(lines)) {}

Notes PackGame(const std::string& folder, const std::string& archivePath, const std::string& keyFile) {
    try {
        return Pack(folder, archivePath, keyFile);
    } catch (const fs::filesystem_error& error) {
        throw PackError(error.path1().string() + ": " + error.code().message());
    }
}

}  // namespace tavimor::pack
