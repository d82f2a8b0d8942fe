// Writes the reference pages in docs/ from what the library declares: the Lua functions, the tables and the layouts.
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "base/files.h"
#include "reference.h"

namespace tavimor {
namespace {

constexpr const char* kExitCodes = R"(Exit status:
  0     the page was written, or with --check, the file is up to date
  1     the page could not be written, as its sources have a fault that it names, or with --check, it is out of date
  100+  the command line is wrong, as with 109 for an unexpected argument)";

// A name that is neither of the first two gives the Lua page, so a new page needs a branch here as
// well as a word in the list that main accepts.
Page PageNamed(const std::string& name) {
    if (name == "tables") return TablesPage(DeclaredTables());
    if (name == "layouts") return LayoutsPage(kPropertyWords);
    return LuaPage();
}

// The file is replaced only once the whole page is written, so that a failure leaves it as it was.
int Write(const char* tool, const std::string& name, const std::string& path, bool check) {
    const Page page = PageNamed(name);
    // All the faults are printed before giving up, so one run shows them all, and on the error
    // stream, so that standard output carries nothing but a page.
    for (const std::string& fault : page.faults) fmt::print(stderr, "tavimor-reference: {}\n", fault);
    if (!page.faults.empty()) return 1;
    if (path.empty()) {
        fmt::print("{}", page.text);
        return 0;
    }
    if (check) {
        // A file that cannot be read yields no text at all, which differs even from an empty page,
        // so a missing file counts as out of date.
        if (ReadTextFile(path) == page.text) return 0;
        // Names the program as it was called, so that the line holds the command that renews the
        // file.
        fmt::print(stderr, "tavimor-reference: {} is out of date; run {} --page {} {}\n", path, tool, name, path);
        return 1;
    }
    if (ReplaceFile(path, page.text)) return 0;
    fmt::print(stderr, "tavimor-reference: cannot write {}\n", path);
    return 1;
}

}  // namespace
}  // namespace tavimor

int main(int argc, char** argv) {
    CLI::App app(
        "Writes a reference page in Markdown: all that Lua scripts can call, the columns of the tables that "
        "the library reads, or the properties of layouts.",
        "tavimor-reference");
    std::string page = "lua";
    std::string path;
    bool check = false;
    app.add_option("--page", page, "lua (docs/lua_reference.md), tables (docs/tables.md) or layouts (docs/layouts.md)")
        ->check(CLI::IsMember({"lua", "tables", "layouts"}));
    app.add_option("file", path, "The file to write, such as docs/lua_reference.md; without it, standard output");
    app.add_flag("--check", check, "Only say whether the file is up to date");
    app.footer(tavimor::kExitCodes);
    app.failure_message(
        [](const CLI::App*, const CLI::Error& error) { return fmt::format("tavimor-reference: {}\n", error.what()); });
    // The macro returns from main by itself on a wrong command line or a call for help, so Write
    // gets only a page name that passed the check above.
    CLI11_PARSE(app, argc, argv);
    return tavimor::Write(argv[0], page, path, check);
}
