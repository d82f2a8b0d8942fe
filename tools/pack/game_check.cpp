/*
 * Compares the names that table rows and literal Lua calls give with an index of the packed app's
 * entries and assets, and appends a line to the caller's Faults for what is not found there. The
 * row checks go through ForEachRow, which reads the converted text again and pairs each row with
 * its line and id. Layouts carries state from check to check, so its files must be added before
 * CheckWindows asks for them, and AppContents must be filled before any lookup. Names are looked
 * up in their GBK bytes and turned into UTF-8 just for the messages.
 */
#include "pack/game_check.h"

#include <fmt/core.h>
#include <tolua++.h>

#include <filesystem>
#include <lua.hpp>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "base/check.h"
#include "base/file_names.h"
#include "base/text.h"
#include "core/game_tables.h"
#include "core/tables/windows.h"
#include "pack/lua_source.h"
#include "pack/picture_check.h"
#include "resources/encrypt_config.h"
#include "resources/table.h"

namespace tavimor::pack {
namespace {

// Why the game would not find the script that a row names; nothing when it would.
std::optional<std::string> ScriptFault(std::string_view name, const AppContents& contents, std::string_view runsFor) {
    if (name.empty()) return fmt::format("names no script; the game runs one for {}", runsFor);
    if (contents.FindsScript(name)) return std::nullopt;
    const std::string shown = CMethod::mbcs_to_utf8(name);
    return fmt::format("names the script {}, but there is no {}", Quoted(shown), Quoted("scripts/" + shown + ".lua"));
}

}  // namespace

void ForEachRow(const ConvertedTable& table, const RowVisitor& visit) {
    LoadTable rows;
    rows.ReadText(table.text);
    // The row lines and ids run parallel to the parsed rows, so one index serves all three below;
    // a count that differed would tie faults to wrong lines or read past the end.
    TAVIMOR_CHECK(static_cast<size_t>(rows.GetRecordsNum()) == table.rowLines.size());
    TAVIMOR_CHECK(table.rowIds.size() == table.rowLines.size());
    for (int index = 0; index < rows.GetRecordsNum(); ++index) {
        // The moved rows are kept by line, not by index, so the index is first turned into its
        // line.
        if (table.movedRows.contains(table.rowLines[static_cast<size_t>(index)])) continue;
        const TableRow row = rows.GetFieldDataByLine(index);
        const std::string& written = table.rowIds[static_cast<size_t>(index)];
        visit(row, table.rowLines[static_cast<size_t>(index)], written.empty() ? std::to_string(row.Id()) : written);
    }
}

std::string AppContents::AddEntry(const std::string& name) {
    // A name too long for the package is refused as it is added there.
    PackageEntity entity{.name = pkg_prepare_entityname(name).value_or(name)};
    // A repeated name is let in. The entity is moved away here, so the stored name is read from
    // the one that the package gives back.
    const PackageEntity* added = pkg_package_add_entity(&entries_, std::move(entity), DuplicateNames::Allowed);
    TAVIMOR_CHECK(added);
    return added->name;
}

// As the read path takes it: a name that begins with a slash is on the device's disk, and one that leaves its folder
// is refused.
bool AppContents::Finds(const std::string& name) const {
    if (name.empty() || name.starts_with('/') || !StaysInsideFolder(name)) return false;
    // The assets are compared byte for byte: an asset `Ui/a.png` is not found as `ui/a.png`,
    // though a package entry would be.
    return pkg_package_get_entity(&entries_, name) || assets_.contains(name);
}

std::optional<std::string> AppContents::PackedName(const std::string& name) const {
    // Finds comes first so that a name the read path refuses, such as one with a leading slash,
    // gives nothing whatever the package would answer. A file found among the assets alone gives
    // nothing too.
    const PackageEntity* entity = Finds(name) ? pkg_package_get_entity(&entries_, name) : nullptr;
    return entity ? std::optional(entity->name) : std::nullopt;
}

bool IsLoadedLibrary(const std::string& name) {
    // Filled once, on the first call, from a throwaway Lua state. The names are copied into
    // strings, as Lua's own go when the state is closed.
    static const std::set<std::string> kLoaded = [] {
        const std::unique_ptr<lua_State, decltype(&lua_close)> lua(luaL_newstate(), lua_close);
        luaL_openlibs(lua.get());
        tolua_open(lua.get());
        std::set<std::string> names;
        lua_getglobal(lua.get(), "package");
        lua_getfield(lua.get(), -1, "loaded");
        // Popping one value leaves the key on top, from which lua_next goes on; the table then
        // lies at -2 again.
        for (lua_pushnil(lua.get()); lua_next(lua.get(), -2) != 0; lua_pop(lua.get(), 1)) {
            // The type is tested first because lua_tostring turns a number key into a string in
            // place, which would confuse the next lua_next.
            if (lua_type(lua.get(), -2) == LUA_TSTRING) names.emplace(lua_tostring(lua.get(), -2));
        }
        return names;
    }();
    return kLoaded.contains(name);
}

// Dots are not turned into folders, as stock Lua does: `a.b` gives `a.b.lua`, not `a/b.lua`.
std::string ModuleFileName(const std::string& name) { return name + ".lua"; }

bool AppContents::FindsScript(std::string_view name) const {
    return Finds(EncipheredFileName(name, EncryptConfigId::Script));
}

void Layouts::Add(const std::string& entry, const std::string& path, LayoutCheck check, Faults& faults) {
    // A second Add of the same entry replaces the first and clears both flags, so its faults can
    // be told again. `check` is moved from here; read it through `file`.
    File& file = files_[entry] = {path, std::move(check)};
    if (file.check.root == kLayoutRoot) FaultOnce(file, faults);
}

std::optional<std::string> Layouts::Named(const std::string& entry, Faults& faults) {
    const auto found = files_.find(entry);
    if (found == files_.end()) return std::nullopt;
    FaultOnce(found->second, faults);
    return found->second.check.root;
}

void Layouts::TakenForNone(const std::string& entry) {
    if (const auto found = files_.find(entry); found != files_.end()) found->second.takenForNone = true;
}

void Layouts::FaultOnce(File& file, Faults& faults) {
    // The flag is set even when there are no faults to tell, and later calls stop here.
    if (std::exchange(file.faulted, true)) return;
    for (const engine::XmlFault& fault : file.check.faults)
        faults.push_back(LineFault(file.path, fault.line, fault.why));
}

void CheckWindows(const std::string& path, const ConvertedTable& table, const AppContents& contents, Layouts& layouts,
                  const Pictures& pictures, Faults& faults) {
    ForEachRow(table, [&](const TableRow& row, int line, const std::string& id) {
        const auto fault = [&](const std::string& what) {
            faults.push_back(LineFault(path, line, fmt::format("window {} {}", id, what)));
        };
        bool hasLayout = false;
        std::string previous;  // so that a layout for both shapes of screen is faulted once
        for (const Column column : {kWindows["layout"], kWindows["wideLayout"]}) {
            const std::string layout(row.Text(column));
            const std::string shown = CMethod::mbcs_to_utf8(layout);
            // The window manager takes a layout without a base name for none, which a name may be only in GBK.
            if (StripFolderAndExtension(layout).empty()) {
                // Stripped as GBK the name is empty. If it is empty in UTF-8 too, the cell simply
                // names no layout and is no fault; if not, a backslash byte inside a character has
                // cut it.
                if (!StripFolderAndExtension(shown).empty()) {
                    fault(
                        fmt::format("names the layout {}, which the game takes for none: it names a window by the "
                                    "text after the last slash or backslash, and in GBK a character of it ends in a "
                                    "backslash",
                                    Quoted(shown)));
                    if (const auto packed = contents.PackedName(layout)) layouts.TakenForNone(*packed);
                }
                continue;
            }
            hasLayout = true;
            // With `ui/a.xml` in both columns, the first pass compares it with the empty string
            // and goes on, and the second finds it equal and stops. hasLayout is set before this,
            // so a layout that is missing still calls for a script.
            if (std::exchange(previous, layout) == layout) continue;
            if (const std::optional<MissingFile> missing = pictures.FindFile(layout, contents, "layout")) {
                fault(missing->why);
                continue;
            }
            // Layouts is keyed by the package's stored names, so the row's spelling will not do. A
            // layout found among the assets has no such name, and its root is not checked.
            const std::optional<std::string> packed = contents.PackedName(layout);
            Faults ofFile;  // after the row's own
            const std::optional<std::string> root = packed ? layouts.Named(*packed, ofFile) : std::nullopt;
            // The reader finds no root element when it stops before one, at a fault of the file.
            if (root && root->empty())
                fault(fmt::format("names the layout {}, in which the game's reader finds no root element",
                                  Quoted(shown)));
            // A file with another root was not faulted when it was added, so its own faults may
            // come now, in ofFile, below this line.
            if (root && !root->empty() && *root != kLayoutRoot) {
                fault(fmt::format("names the layout {}, which is none: its root element is {}, not {}", Quoted(shown),
                                  *root, kLayoutRoot));
            }
            faults.insert(faults.end(), ofFile.begin(), ofFile.end());
        }
        if (!hasLayout) return;
        if (const auto script = ScriptFault(row.Text(kWindows["script"]), contents, "each window with a layout"))
            fault(*script);
    });
}

void CheckLogicScripts(const std::string& path, const ConvertedTable& table, const AppContents& contents,
                       Faults& faults) {
    ForEachRow(table, [&](const TableRow& row, int line, const std::string& id) {
        if (const auto script = ScriptFault(row.Text(kLogicScripts["script"]), contents, "every row"))
            faults.push_back(LineFault(path, line, fmt::format("row {} {}", id, *script)));
    });
}

void CheckLoads(std::span<const LiteralCall> calls, const std::string& path, const AppContents& contents,
                Faults& faults) {
    for (const LiteralCall& call : calls) {
        const std::string name = CMethod::mbcs_to_utf8(call.argument);
        const auto fault = [&](std::string_view what) {
            faults.push_back(LineFault(path, call.line, fmt::format("{} \"{}\" {}", call.function, name, what)));
        };
        const bool fromRoot = call.argument.starts_with('/');
        // `dofile "/x.lua"` passes unsaid and `dofile "x.lua"` is faulted; `require "/x"` is
        // faulted, while `require "string"` passes as a loaded library before any file is looked
        // for.
        if (call.function != "require") {
            // A path from the root is on the device itself, which the packer cannot see.
            if (!fromRoot)
                fault("reads the device's own disk, where no file of the app lies; require finds a module in files/");
        } else if (fromRoot) {
            fault("names a path on the device, from which the game loads no module; require finds a module in files/");
        } else if (!IsLoadedLibrary(call.argument) && !contents.Finds(ModuleFileName(call.argument))) {
            fault("finds no " + Quoted("files/" + ModuleFileName(name)));
        }
    }
}

std::optional<std::string> CheckPosts(const ReadTables& tables, const std::string& postsPath) {
    // Nothing means that the table is not among those read; 0 means that it was read and has no
    // rows. The message below tells the two apart.
    const auto rows = [&tables](Table table) -> std::optional<size_t> {
        const auto found = tables.find(std::string(TableFileName(table)));
        return found == tables.end() ? std::nullopt : std::optional(found->second.second.rowLines.size());
    };
    const std::optional<size_t> posts = rows(Table::Posts);
    if (rows(Table::Cards).value_or(0) == 0 || posts.value_or(0) > 0) return std::nullopt;
    // The file is there but was not read into the tables, so calling it missing would be wrong.
    if (!posts && std::filesystem::exists(postsPath)) return std::nullopt;
    return fmt::format(
        "{}: {}, so every card's hp, attack and defences read 0; a new account of the stand-in server holds post 0",
        postsPath, posts ? "has no rows" : "missing");
}

}  // namespace tavimor::pack
