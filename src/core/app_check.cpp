#include "core/app_check.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <lua.hpp>
#include <memory>
#include <vector>

#include "base/file_descriptor.h"
#include "base/text_encoding.h"
#include "core/game_tables.h"
#include "core/tables/windows.h"
#include "crypto/checksum.h"
#include "crypto/key_set.h"
#include "engine/system/zip_archive.h"
#include "engine/system/zip_layout.h"
#include "package/package.h"
#include "package/slots.h"
#include "resources/encrypt_config.h"
#include "resources/file_reader.h"
#include "resources/table_lines.h"

namespace tavimor {
namespace {

// Whether the stored bytes match the checksum that the archive gives them, read a piece at a time.
bool MatchesChecksum(int descriptor, const engine::StoredSpan& span) {
    constexpr size_t kPiece = 1 << 20;
    Bytes piece(static_cast<size_t>(std::min<uint64_t>(kPiece, span.size)));
    uint32_t crc = 0;
    for (uint64_t at = 0; at < span.size;) {
        const size_t wanted = static_cast<size_t>(std::min<uint64_t>(piece.size(), span.size - at));
        const ssize_t read = pread(descriptor, piece.data(), wanted, static_cast<off_t>(span.offset + at));
        if (read < 0 && errno == EINTR) continue;
        if (read <= 0) return false;
        crc = Crc32(ByteView(piece).first(static_cast<size_t>(read)), crc);
        at += static_cast<uint64_t>(read);
    }
    return crc == span.checksum;
}

// The package as the game's reader reads it: in place in the archive where the archive stores it undeflated, and
// otherwise streamed into a file that vanishes when closed, as the reader takes a file. Either way none of it is held
// in memory whole.
class OpenedPackage {
public:
    // Without a key the package is not opened, but it is still read through, for its checksum.
    OpenedPackage(const std::string& archivePath, const engine::ZipArchive& archive, const std::string& entry,
                  const std::optional<PackageKey>& key)
        : file_(open(archivePath.c_str(), O_RDONLY | O_CLOEXEC)) {
        if (!file_) return;
        if (const std::optional<engine::StoredSpan> stored = engine::FindStoredEntry(file_.Get(), entry)) {
            // Its checksum finds damage that the entries read would not show, at the cost of a reading in pieces.
            damaged_ = !MatchesChecksum(file_.Get(), *stored);
            if (key && !damaged_)
                package_ = pkg_package_open_with_fd(kMainPackageName, file_.Get(), stored->offset, stored->size, *key);
            return;
        }
        copy_.reset(std::tmpfile());
        if (!copy_) return;
        damaged_ = !archive.writeTo(entry, fileno(copy_.get()));
        if (!damaged_ && key) package_ = pkg_package_open_with_fd(kMainPackageName, fileno(copy_.get()), 0, 0, *key);
    }

    // Whether the archive's copy of the package failed its checksum or could not be read.
    bool Damaged() const { return damaged_; }
    explicit operator bool() const { return package_ != nullptr; }

    // What a file that the package holds deciphers to, found by name as the game finds it: nothing when the package
    // lacks it, and an empty text, which the game refuses too, when it cannot be read or deciphered.
    std::optional<std::string> Deciphered(const std::string& name, EncryptConfigId config) const {
        const PackageEntity* entity = pkg_package_get_entity(package_.get(), EncipheredFileName(name, config));
        if (!entity) return std::nullopt;
        const std::optional<Bytes> enciphered = pkg_entity_read(entity);
        return std::string(enciphered ? GetDecryptedFileData(*enciphered, config).text() : "");
    }

    // Whether each of these files that the package holds deciphers to a text that `fits`.
    bool AllFit(const std::vector<std::string>& names, EncryptConfigId config, auto fits) const {
        return std::ranges::all_of(names, [&](const std::string& name) {
            const std::optional<std::string> text = Deciphered(name, config);
            return !text || (!text->empty() && fits(*text));
        });
    }

private:
    std::unique_ptr<FILE, decltype(&std::fclose)> copy_{nullptr, std::fclose};  // of a deflated package
    FileDescriptor file_;                                                       // outlives the package
    PackagePtr package_;
    bool damaged_ = false;
};

// As the table reader takes it without a box, and as the packer writes it: GBK throughout, and types alone on each
// line of types.
bool ReadsAsTable(std::string_view text) {
    if (!ConvertText(text, Encoding::Gbk, Encoding::Utf8).complete) return false;
    for (TableLines lines(text); lines.Next();) {
        if (lines.Kind() != TableLineKind::Types) continue;
        for (std::string_view line = lines.Line(); !line.empty();) {
            const std::string_view word = TakeTableField(line);
            if (!word.empty() && !ColumnTypeNamed(word)) return false;
        }
    }
    return true;
}

bool Compiles(std::string_view source) {
    const std::unique_ptr<lua_State, decltype(&lua_close)> lua(luaL_newstate(), lua_close);
    return lua && luaL_loadbuffer(lua.get(), source.data(), source.size(), "=") == 0;
}

// The scripts that the window and logic-script tables name, as the game names them. It runs them all at its start
// but that of a window that it skips for want of a layout, which the packer compiled all the same.
std::vector<std::string> ScriptsRunAtStart(const OpenedPackage& package) {
    std::vector<std::string> scripts;
    const auto collect = [&](Table table, Column column) {
        LoadTable rows;
        rows.ReadText(package.Deciphered(std::string(TableFileName(table)), EncryptConfigId::Table).value_or(""));
        for (int line = 0; line < rows.GetRecordsNum(); ++line)
            scripts.emplace_back(rows.GetFieldDataByLine(line).Text(column));
    };
    collect(Table::Windows, kWindows["script"]);
    collect(Table::LogicScripts, kLogicScripts["script"]);
    std::erase(scripts, "");
    return scripts;
}

AppFault CheckTablesAndScripts(const OpenedPackage& package) {
    std::vector<std::string> tables;
    for (const TableFile& table : TableFiles()) tables.emplace_back(table.name);
    if (!package.AllFit(tables, EncryptConfigId::Table, ReadsAsTable)) return AppFault::WrongTableKeys;
    if (!package.AllFit(ScriptsRunAtStart(package), EncryptConfigId::Script, Compiles))
        return AppFault::WrongScriptKeys;
    return AppFault::None;
}

}  // namespace

AppFault CheckAppArchive(const std::string& path) {
    const engine::ZipArchive archive(path);
    if (!archive) return AppFault::NotAZip;
    const std::string entry = std::string(kAssetsFolder).append(kMainPackageName);
    const std::vector<std::string> entries = archive.entries();
    if (std::ranges::find(entries, entry) == entries.end()) return AppFault::NoMainPackage;
    const KeySet* keys = InstalledKeys();
    const std::optional<PackageKey> key = keys ? getPackagekey(keys->packageKeyNumber) : std::nullopt;
    const OpenedPackage package(path, archive, entry, key);
    if (package.Damaged()) return AppFault::Damaged;
    if (!keys) return AppFault::NoKeys;
    if (!key) return AppFault::WrongKeys;
    return package ? CheckTablesAndScripts(package) : AppFault::WrongKeys;
}

}  // namespace tavimor
