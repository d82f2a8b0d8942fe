#include "pack/packer.h"

#include <fmt/format.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <set>
#include <system_error>
#include <thread>

#include "base/files.h"
#include "base/script_names.h"
#include "base/text.h"
#include "base/text_encoding.h"
#include "core/device_config.h"
#include "core/game_tables.h"
#include "crypto/cipher.h"
#include "pack/archive_writer.h"
#include "pack/column_files.h"
#include "pack/empty_scripts.h"
#include "pack/encode_stage.h"
#include "pack/event_names.h"
#include "pack/file_checks.h"
#include "pack/file_looks.h"
#include "pack/folder_names.h"
#include "pack/game_check.h"
#include "pack/game_files.h"
#include "pack/game_readers.h"
#include "pack/gbk_text.h"
#include "pack/growing_file.h"
#include "pack/layout_names.h"
#include "pack/leftovers.h"
#include "pack/lines.h"
#include "pack/lua_source.h"
#include "pack/other_tools.h"
#include "pack/outputs.h"
#include "pack/own_tables.h"
#include "pack/parallel.h"
#include "pack/picture_check.h"
#include "pack/reference_check.h"
#include "pack/require_loops.h"
#include "pack/sources.h"
#include "pack/spellings.h"
#include "pack/staging.h"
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

std::vector<std::string> PathsOf(const std::map<std::string, std::string>& files) {
    std::vector<std::string> paths;
    paths.reserve(files.size());
    for (const auto& [name, path] : files) paths.push_back(path);
    return paths;
}

// A converted script made ready for the package: its names, and its text enciphered as the game's scripts are and
// staged: empty where it cannot be enciphered, which the package then refuses as empty, and nothing where it was
// refused; or the lines of the staging's fault.
struct StagedScript {
    std::optional<std::string> nameFault;  // why the game cannot ask for it by its name, which leaves the rest out
    std::string entry;                     // its name in the package
    std::string listed;                    // its path in the game folder
    EntrySource piece;
    std::vector<std::string> faults;
};

enum class Content { Plain, Enciphered };

// Gathers the package from the game folder, and the faults of everything in it.
class PackageBuilder {
public:
    PackageBuilder(const fs::path& folder, const PackageKey& key, Staging& staging, Faults& faults, Notes& notes,
                   uint32_t newestTime, unsigned jobs)
        : folder_(folder),
          package_(key),
          contents_(key),
          pictures_(folder / "files"),
          staging_(staging),
          faults_(faults),
          notes_(notes),
          newestTime_(newestTime),
          jobs_(jobs) {}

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
            AddFile(entry, path, path);
        });
    }

    void AddScripts() {
        const std::map<std::string, std::string> scripts =
            ListSources(folder_ / "scripts", kScriptExtension, Listed::AllNamed);
        const std::vector<std::pair<std::string, std::string>> listed(scripts.begin(), scripts.end());
        std::vector<ConvertedScript> converted = ConvertScripts(PathsOf(scripts), jobs_);
        const std::vector<StagedScript> staged = StageScripts(listed, converted);
        sources_.reserve(sources_.size() + scripts.size());
        for (size_t index = 0; index < listed.size(); ++index) {
            const std::string& path = listed[index].second;
            ConvertedScript& script = converted[index];
            const StagedScript& stage = staged[index];
            if (stage.nameFault) {
                faults_.push_back(FileFault(path, *stage.nameFault));
                continue;
            }
            if (!FitsScriptNames(stage.listed))
                faults_.push_back(FileFault(path, "a script's name may not hold a tab or line break"));
            scriptNames_.push_back({stage.entry, stage.listed});
            // A script with a fault still counts as there, so that what names it is not faulted too.
            contents_.AddEntry(stage.entry);
            Collect(faults_, path, [&] {
                if (!script.text) throw PackError(script.faults);
                if (!stage.faults.empty()) throw PackError(stage.faults);
                Add(stage.entry, stage.piece, path, Content::Enciphered);
                sources_.push_back({path, std::move(*script.text), {}});
            });
        }
    }

    // The files of files/ are listed, and the first of them looked at, beside the conversion of the scripts, which
    // keeps every core busy where the looks keep only a few.
    void StartLookingAtFiles() {
        fileLooks_.emplace([&] { return ListFiles(folder_ / "files"); }, jobs_);
    }

    // Every file is named in GBK, as the game asks for it: by the text of a script or a table, or by a property of a
    // layout, which the game converts. A module is converted as a script is, so that a text means the same in both;
    // the game's loader of modules reads it unenciphered.
    void AddFiles() {
        fileLooks_->Give([&](const std::string& name, const std::string& path, FileLook& look) {
            if (const auto why = GbkNameFault(name)) return faults_.push_back(FileFault(path, *why));
            const bool isModule = name.ends_with(kScriptExtension);
            const std::string entry = contents_.AddEntry(GameName(name));
            // A module whose name does not fit the list keeps its chunk name in errors.
            if (isModule && FitsScriptNames(name)) scriptNames_.push_back(ModuleScriptName(name));
            if (look.notAFile) return faults_.push_back(FileFault(path, *look.notAFile));
            Collect(faults_, path, [&] {
                if (!look.faults.empty()) throw PackError(std::move(look.faults));
                if (!isModule) return Add(entry, EntrySource{path, look.size, look.modified}, path);
                Add(entry, staging_.Hold(AsBytes(*look.module), TimeOf(path)), path);
                sources_.push_back({path, std::move(*look.module), entry});
            });
            // An empty file has its line already, as the package cannot hold it.
            if (!look.forChecks) return;
            layouts_.Add(entry, path, std::move(*look.layout), faults_);
            pictures_.Add(name, entry, path, *look.forChecks);
            if (GameParses(name)) parsed_.push_back({path, name});
        });
        // The game reads this one at every start, and complains when it is missing.
        if (!pkg_package_get_entity(&package_, kVersionFileName))
            Add(kVersionFileName, staging_.Hold(AsBytes("0"), newestTime_), std::string(kVersionFileName));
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
            if (GameParses(name)) parsed_.push_back({path, name});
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

    // What the game's own readers make of the files that it parses is found beside the checks of what the game's files
    // name, which need nothing of it, so that the threads which a large picture leaves idle work on those; its lines
    // come first, as if it had been found before.
    void ReadAndCheckWhatIsNamed() {
        const size_t faultsBefore = faults_.size();
        const size_t notesBefore = notes_.size();
        std::future<void> checks = std::async(std::launch::async, [this] { CheckWhatIsNamed(); });
        Faults readFaults;
        Notes readNotes;
        ReadAsTheGameReads(readFaults, readNotes);
        checks.get();
        faults_.insert(faults_.begin() + static_cast<std::ptrdiff_t>(faultsBefore), readFaults.begin(),
                       readFaults.end());
        notes_.insert(notes_.begin() + static_cast<std::ptrdiff_t>(notesBefore), readNotes.begin(), readNotes.end());
    }

    // Coded on every thread into the file, which is told how far it is written, with the package's time the newest of
    // its files'.
    void Save(GrowingFile& file) {
        errno = 0;
        if (SaveOn(file)) {
            std::error_code unseen;
            const uintmax_t size = fs::file_size(file.Path(), unseen);
            return file.Finish({unseen ? 0 : size, package_.timestamp});
        }
        const std::string reason = ReasonOf(pkg_error_to_str(g_pkgError));
        if (g_pkgError == PackageResult::ReadError || g_pkgError == PackageResult::FileNotFound)
            throw PackError(fmt::format("{}: a file of it cannot be read: {}", folder_.string(), reason));
        throw staging_.Fault(reason);
    }

    const std::vector<ScriptName>& ScriptNames() const { return scriptNames_; }

private:
    // Each script, by its name and path, made ready for the package on up to `jobs_` threads, each with a cipher of its
    // own, as the process-wide module serves one caller at a time; the file's time is its source's.
    std::vector<StagedScript> StageScripts(const std::vector<std::pair<std::string, std::string>>& scripts,
                                           const std::vector<ConvertedScript>& converted) const {
        const EncryptConfig& config = *GetEncryptConfig(EncryptConfigId::Script);
        const int seed = InstalledKeys()->*config.seed;
        std::vector<StagedScript> staged(scripts.size());
        ForEachInParallel(scripts.size(), jobs_, [&](size_t index) {
            const auto& [name, path] = scripts[index];
            StagedScript& stage = staged[index];
            stage.nameFault = GbkNameFault(name);
            if (stage.nameFault) return;
            stage.entry = EncipheredFileName(GameName(name), EncryptConfigId::Script);
            stage.listed = fs::path(path).lexically_relative(folder_);
            if (!converted[index].text) return;
            const std::unique_ptr<ZVCrypt> cipher = createCryptAlgorithm(config.cipher, config.compression);
            const std::optional<Bytes> bytes =
                cipher && cipher->setKey(seed) ? cipher->Encrypt(AsBytes(*converted[index].text)) : std::nullopt;
            try {
                stage.piece = staging_.Hold(bytes ? ByteView(*bytes) : ByteView(), TimeOf(path));
            } catch (const PackError& error) {
                stage.faults = error.faults;
            }
        });
        return staged;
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
        CheckAllLoads();
        CheckRequireLoops(sources_, contents_, faults_);
        const std::vector<std::string> dangling = CheckReferences(tables_);
        notes_.insert(notes_.end(), dangling.begin(), dangling.end());
        const std::string posts(TableFileName(Table::Posts));
        if (auto note = CheckPosts(tables_, folder_ / "tables" / (posts + std::string(kTableExtension))))
            notes_.push_back(std::move(*note));
        // Checks of what the tables and sources name, each over all of them, that give notes: one line each here.
        const std::function<Notes()> namesChecks[] = {
            [&] { return CheckSounds(tables_, contents_, pictures_); },
            [&] { return CheckColumnFiles(tables_, pictures_, contents_); },
            [&] { return CheckWindowNames(tables_, contents_); },
            [&] { return CheckEmptyWindowScripts(tables_, sources_, folder_); },
            [&] { return CheckModuleSpellings(sources_, contents_, folder_); },
            [&] { return CheckEventNames(sources_); },
        };
        std::vector<Notes> found(std::size(namesChecks));
        ForEachInParallel(found.size(), jobs_, [&](size_t index) { found[index] = namesChecks[index](); });
        for (const Notes& lines : found) notes_.insert(notes_.end(), lines.begin(), lines.end());
        // Nothing reads the sources' texts after these checks, and the coding of the package, the pack's largest use
        // of memory, takes the room that they held.
        sources_ = {};
    }

    // Each file of files/ and assets/ that the game parses, with the game's own reader, on every thread it may; a sound
    // on this one.
    void ReadAsTheGameReads(Faults& faults, Notes& notes) const {
        std::vector<std::optional<ReaderLine>> read(parsed_.size());
        if (std::ranges::any_of(parsed_, [](const auto& file) { return NeedsTheMainThread(file.second); }))
            StartSoundDecoder();
        const auto readOne = [&](size_t index) {
            const auto& [path, name] = parsed_[index];
            if (const std::optional<Bytes> content = ReadFile(path)) read[index] = ReadAsTheGame(path, name, *content);
        };
        ForEachInParallel(parsed_.size(), jobs_, [&](size_t index) {
            if (!NeedsTheMainThread(parsed_[index].second)) readOne(index);
        });
        for (size_t index = 0; index < parsed_.size(); ++index) {
            if (NeedsTheMainThread(parsed_[index].second)) readOne(index);
        }
        for (const std::optional<ReaderLine>& line : read) {
            if (line) line->refuses ? faults.push_back(line->line) : notes.push_back(line->line.text);
        }
    }

    // Each source is read once, on its own thread, for what the checks of what it loads and names take of it, and its
    // loads are checked there; their faults are kept in the sources' order.
    void CheckAllLoads() {
        std::vector<Faults> faults(sources_.size());
        ForEachInParallel(sources_.size(), jobs_, [&](size_t index) {
            LoadingSource& source = sources_[index];
            source.names = FindNames(source.text, kLoadingFunctions, MayNameEvent);
            CheckLoads(source.names.calls, source.path, contents_, faults[index]);
        });
        for (const Faults& source : faults) faults_.insert(faults_.end(), source.begin(), source.end());
    }

    bool SaveOn(GrowingFile& file) {
        EncodeStage stage(package_, staging_, file, jobs_);
        if (pkg_package_save(&package_, file.Path(), false,
                             {.coder = stage.Coder(),
                              .planner = stage.Planner(),
                              .time = PackageTime::NewestEntity,
                              .durable = false}))
            return true;
        if (const std::optional<std::string>& shrunk = stage.Shrunk())
            throw PackError(*shrunk +
                            ": shrank while it was packed; pack again once nothing writes to the game folder");
        return false;
    }

    // What is staged from a file has its time, and what is made from none the newest of the game folder.
    uint32_t TimeOf(const fs::path& source) const {
        struct stat status {};
        return stat(source.c_str(), &status) == 0 ? static_cast<uint32_t>(status.st_mtime) : newestTime_;
    }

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

    void AddEnciphered(const std::string& name, std::string_view text, EncryptConfigId config, const fs::path& source) {
        Add(EncipheredFileName(GameName(name), config),
            staging_.Hold(GetEncryptedFileData(AsBytes(text), config).bytes(), TimeOf(source)), source,
            Content::Enciphered);
    }

    // The entry's content is the source file itself, at `path`. A file that has gone since it was listed stops the
    // pack.
    void AddFile(const std::string& name, const std::string& path, const std::string& source) {
        struct stat status {};
        if (stat(path.c_str(), &status) != 0)
            throw fs::filesystem_error("cannot look at the file", path,
                                       std::error_code(errno, std::generic_category()));
        Add(name, EntrySource{path, static_cast<uint64_t>(status.st_size), static_cast<uint32_t>(status.st_mtime)},
            source);
    }

    // What is enciphered does not shrink, and is stored without a trial.
    void Add(const std::string& name, const EntrySource& from, const std::string& source,
             Content content = Content::Plain) {
        if (from.size == 0) throw PackError(source + ": a package cannot hold an empty file");
        // The package finds an entry by its name with ASCII case ignored, so a second such name would be unreachable.
        if (const PackageEntity* same = pkg_package_get_entity(&package_, name))
            throw PackError(fmt::format("{}: has the name of {} in the package, where case does not count", source,
                                        sourceOfEntry_.at(same->name)));
        const std::optional<std::string> prepared = pkg_prepare_entityname(name);
        PackageEntity* entity =
            prepared
                ? pkg_package_add_entity(
                      &package_, {.record = {.modified = from.modified}, .name = *prepared, .sourcePath = from.path})
                : nullptr;
        if (!entity) Fail(source);
        entity->newFlags = EntityFlags(content == Content::Plain, true);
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
    std::vector<std::pair<std::string, std::string>> parsed_;  // the path and the name of each file the game parses
    std::map<std::string, std::string> sourceOfEntry_;         // by the name in the package
    std::optional<FileLooks> fileLooks_;
    uint32_t newestTime_;
    unsigned jobs_;
};

// Work that the pack waits for only at its end, on a thread that is made with the stops held, and so never takes one:
// it may still run at the commit, where a stop taken on any thread but the one that holds it back would remove the new
// list of scripts once the new archive is in place.
template <typename Work>
std::jthread Aside(Work work) {
    const HeldSignals held;
    return std::jthread(std::move(work));
}

// The newest time of the game's files, which what is made from no file of its own takes.
uint32_t NewestTime(const std::vector<FileStatus>& files) {
    uint32_t newest = 0;
    for (const FileStatus& file : files) newest = std::max(newest, file.modified);
    return newest;
}

Notes Pack(const fs::path& folder, const std::string& archivePath, const std::string& keyFile,
           const PackOptions& options) {
    if (!fs::exists(fs::symlink_status(folder))) throw PackError(folder.string() + ": no such folder");
    if (const auto why = FolderFault(folder, "a game folder")) throw PackError(folder.string() + ": " + *why);
    if (!InstalledKeys()) throw PackError("no keys are installed");
    // The names of the folder's own files take a walk of their own through it, beside the listing and the checks.
    std::future<Notes> folderNotes = std::async(std::launch::async, [&folder] {
        Notes notes = CheckFolderCases(folder);
        const Notes left = NoteLeftBySystem(folder);
        notes.insert(notes.end(), left.begin(), left.end());
        return notes;
    });
    FileChecks fileChecks;
    const std::vector<std::string> gameFiles = PathsOf(ListFiles(folder));
    uint32_t newestTime = 0;
    {
        const std::vector<FileStatus> seen = LookAtEachFile(gameFiles, options.jobs);
        CheckOutputs(folder, archivePath, keyFile, gameFiles, seen);
        fileChecks.Run(gameFiles, seen, options.jobs);
        newestTime = NewestTime(seen);
    }
    Notes notes = folderNotes.get();
    const Notes sources = NoteSourcesOfOtherTools(gameFiles);
    notes.insert(notes.end(), sources.begin(), sources.end());
    // What is staged there would be listed among the game's files, and packed.
    if (LiesWithin(TemporaryFolder(), folder))
        throw PackError(
            fmt::format("{}: lies in the game folder {}, where the staging folder cannot be (set TMPDIR to "
                        "another folder)",
                        TemporaryFolder(), folder.string()));
    Staging staging;
    Faults faults;
    auto builder = std::make_unique<PackageBuilder>(folder, *getPackagekey(InstalledKeys()->packageKeyNumber), staging,
                                                    faults, notes, newestTime, options.jobs);
    builder->AddTables();
    builder->StartLookingAtFiles();
    builder->AddScripts();
    builder->AddFiles();
    const std::map<std::string, std::string> assetFiles = ListFiles(folder / "assets");
    builder->AddAssets(assetFiles);
    builder->ReadAndCheckWhatIsNamed();
    if (!faults.empty()) throw PackError(InFileOrder(std::move(faults)));
    const std::optional<std::string> namesText = FormatScriptNames(builder->ScriptNames());
    if (!namesText) throw PackError(ScriptNamesPath(archivePath) + ": cannot be written");

    // Made before the package, so that a place that cannot be written is named before the longest step.
    Outputs outputs(archivePath);
    outputs.WriteNames(*namesText);
    // The package goes into the archive, and its digest is worked out, as it is written, from its start to its end.
    GrowingFile package(staging.NewPath());
    std::multimap<std::string, AssetFile> assets(assetFiles.begin(), assetFiles.end());
    assets.emplace(kMainPackageName, &package);
    std::future<std::string> digest;
    assets.emplace(std::string(kMainPackageName).append(kDigestExtension), [&] { return digest.get(); });
    std::future<void> archive;
    {
        const HeldSignals held;  // see Aside
        digest = std::async(std::launch::async, [&] {
            const std::optional<GrowingFile::Shape> shape = package.WaitForShape();
            const std::string hex = DigestWhileWritten(package);
            if (!shape || hex.empty()) throw PackError(package.Path() + ": cannot be read");
            return staging.Write(AsBytes(hex), shape->modified);
        });
        archive = std::async(std::launch::async, [&] { WriteArchive(outputs.Archive(), folder, assets); });
    }
    try {
        builder->Save(package);
    } catch (...) {
        package.Fail();
        throw;
    }
    // What the game's files were read into is freed while the archive is finished.
    const std::jthread freeing = Aside([done = std::move(builder)]() mutable { done.reset(); });
    archive.get();
    // Giving the staged package's room back takes a while, which the commit, a wait for the disk, hides.
    const std::jthread removing = Aside([&] { RemoveFile(package.Path()); });
    outputs.Commit();
    return notes;
}

}  // namespace

PackError::PackError(std::vector<std::string> lines)
    : std::runtime_error(fmt::to_string(fmt::join(lines, "\n"))), faults(std::move(lines)) {}

Notes PackGame(const std::string& folder, const std::string& archivePath, const std::string& keyFile,
               const PackOptions& options) {
    try {
        return Pack(folder, archivePath, keyFile, options);
    } catch (const fs::filesystem_error& error) {
        throw PackError(error.path1().string() + ": " + error.code().message());
    }
}

}  // namespace tavimor::pack
