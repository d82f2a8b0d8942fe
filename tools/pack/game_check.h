#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "pack/lines.h"
#include "pack/lua_source.h"
#include "pack/reference_check.h"
#include "pack/sources.h"
#include "package/package.h"
#include "resources/table.h"
#include "ui/layout/layout_file.h"

// Checks that what the tables and scripts name is in the app, as the game looks for it.
namespace tavimor::pack {

class Pictures;

// What the packed app holds, found by name as the game's read path finds a relative name at its first start, before
// any patch: among the package's entries, where ASCII case does not count, or else among the archive's assets.
class AppContents {
public:
    explicit AppContents(const PackageKey& key) : entries_(key) {}

    // Gives the name under which the package stores the entry: the game asks for it by `name`, and the package turns
    // each backslash into a slash, also the second byte of a GBK character that is one.
    std::string AddEntry(const std::string& name);
    void AddAsset(const std::string& name) { assets_.insert(name); }

    bool Finds(const std::string& name) const;
    // The name under which the package holds what the game finds by this name; nothing when the package lacks it.
    std::optional<std::string> PackedName(const std::string& name) const;
    // A packed script, by its name in GBK as a table or the code gives it.
    bool FindsScript(std::string_view name) const;

private:
    PackageHandle entries_;  // names without content
    std::set<std::string> assets_;
};

// Visits each row as the game reads it, with its line and its id as written, which an id out of range is not as the
// game reads it. A row whose fields a slip has moved has that fault alone, and is not visited.
using RowVisitor = std::function<void(const TableRow& row, int line, const std::string& id)>;
void ForEachRow(const ConvertedTable& table, const RowVisitor& visit);

// The files of files/ as the game reads them as layouts: a file is one when its root element is UIWindow, as the
// files of list items are, or when a window names it. Each is faulted once, with the reasons of the game's own reader.
class Layouts {
public:
    // Takes the game's reading of a file as a layout (CheckLayout), and faults the file at once when its root element
    // makes it one.
    void Add(const std::string& entry, const std::string& path, LayoutCheck check, Faults& faults);
    // Faults a file that a window names, when it was not faulted as it was added; gives its root element, which is
    // empty when it has none. Nothing for a file that was not added.
    std::optional<std::string> Named(const std::string& entry, Faults& faults);
    // Marks a file that a window names as a layout that the game takes for none, which the window's row says.
    void TakenForNone(const std::string& entry);

    struct File {
        std::string path;
        LayoutCheck check;
        bool faulted = false;
        bool takenForNone = false;
    };
    const std::map<std::string, File>& Files() const { return files_; }

private:
    static void FaultOnce(File& file, Faults& faults);

    std::map<std::string, File> files_;  // by their names in the package
};

// What the rows of the window table name and the app lacks: the layout of either shape of screen, and the script of
// each window that has a layout. A row without any layout the game leaves out, and then it needs no script. A layout
// that the package holds must be one that the game reads as written.
void CheckWindows(const std::string& path, const ConvertedTable& table, const AppContents& contents, Layouts& layouts,
                  const Pictures& pictures, Faults& faults);
// The script of every row of the logic-script table.
void CheckLogicScripts(const std::string& path, const ConvertedTable& table, const AppContents& contents,
                       Faults& faults);

// What `require` finds before it looks for a file: the libraries of the game's Lua state.
bool IsLoadedLibrary(const std::string& name);
// The file in which the game's loader looks for a module, NAME.lua, also where the name holds dots.
std::string ModuleFileName(const std::string& name);

// The functions that load a file by name, whose literal calls in a source CheckLoads takes.
inline const std::vector<std::string_view> kLoadingFunctions = {"require", "dofile", "loadfile"};

// The calls of `require`, `dofile` and `loadfile` with a literal name that the app cannot satisfy. `require "x"` takes
// a library that Lua has loaded, or x.lua from the package or the assets; `dofile` and `loadfile` read the device's
// disk, where nothing of the app lies. A name that begins with a slash is a path on the device: `dofile` or `loadfile`
// of one, which the app may mean, is not checked, and `require` loads no module from one. The calls are those of the
// source at `path`, in the game's GBK text, as FindNames gives them for kLoadingFunctions.
void CheckLoads(std::span<const LiteralCall> calls, const std::string& path, const AppContents& contents,
                Faults& faults);

// A card's hp, attack and defences grow from the bonuses of the player's post, and read 0 without its row: a note for
// a game whose cards have rows where the post table, at `postsPath`, has none or is left out. A table that has faults
// has its own lines.
std::optional<std::string> CheckPosts(const ReadTables& tables, const std::string& postsPath);

}  // namespace tavimor::pack
