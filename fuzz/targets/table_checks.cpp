#include <fmt/format.h>

#include <algorithm>

#include "core/game_tables.h"
#include "pack/column_files.h"
#include "pack/game_check.h"
#include "pack/packer.h"
#include "pack/reference_check.h"
#include "pack/sources.h"
#include "pack/spellings.h"
#include "support/files.h"
#include "target.h"

namespace tavimor::fuzz {
namespace {

// In the order of EnumTabEleType.
constexpr std::string_view kTypeWords[] = {"INT", "FLOAT", "STRING"};
constexpr std::string_view kLayout = "home.xml";

// The first byte picks a table of the game, and the rest is its file in a game folder as a designer's editor wrote it.
// The packer checks it, and then what its rows name, as it does once the whole folder is read.
class TableChecks : public Target {
public:
    TableChecks() {
        const std::string layout = contents_.AddEntry(std::string(kLayout));
        pack::Faults faults;
        layouts_.Add(layout, "files/home.xml", CheckLayout("<UIWindow PlatformSize=\"w:640 h:960\"/>\n"), faults);
    }

private:
    // Each table with the columns that the library reads, on two rows, which is where a designer starts.
    std::vector<Bytes> Seeds() override {
        std::vector<Bytes> seeds;
        for (size_t choice = 0; choice < TableFiles().size(); ++choice)
            seeds.push_back(WithChoice(choice, AsBytes(FirstLines(TableFiles()[choice].name))));
        return seeds;
    }

    static std::string FirstLines(std::string_view table) {
        std::vector<ColumnSpec> columns = {{0, "id", kInt, "the id"}};
        for (const TableColumnsView& declaration : pack::DeclarationsOf(table)) {
            for (const ColumnSpec& column : declaration.columns) {
                if (column.position >= columns.size()) columns.resize(column.position + 1, {0, "", kString, ""});
                columns[column.position] = column;
            }
        }
        std::vector<std::string_view> names, types;
        for (const ColumnSpec& column : columns) {
            names.push_back(column.name);
            types.push_back(kTypeWords[static_cast<size_t>(column.type)]);
        }
        std::string text = fmt::format("##{}\n{}\n", fmt::join(names, "\t"), fmt::join(types, "\t"));
        for (const int id : {1, 2}) {
            std::vector<std::string> cells;
            for (const ColumnSpec& column : columns) {
                if (column.type == kString)
                    cells.emplace_back(id == 1 ? kLayout : "1|2");
                else
                    cells.push_back(column.type == kInt ? std::to_string(id) : "0.5");
            }
            text += fmt::format("{}\n", fmt::join(cells, "\t"));
        }
        return text;
    }

    void Run(ByteView input) override {
        const std::string name(TableFiles()[TakeChoice(input, TableFiles().size())].name);
        const std::string path = folder_.Write("game/tables/" + name + ".tsv", AsText(input));
        std::optional<pack::ConvertedTable> table = Convert(path, name);
        if (!table || !table->complete) return;
        pack::Faults faults;
        if (name == TableFileName(Table::Windows))
            pack::CheckWindows(path, *table, contents_, layouts_, pictures_, faults);
        if (name == TableFileName(Table::LogicScripts)) pack::CheckLogicScripts(path, *table, contents_, faults);
        pack::InFileOrder(faults);
        const pack::ReadTables tables = {{name, {path, std::move(*table)}}};
        pack::CheckReferences(tables);
        pack::CheckPosts(tables, folder_.Path("game/tables/post.tsv"));
        pack::CheckSounds(tables, contents_, pictures_);
        pack::CheckColumnFiles(tables, pictures_, contents_);
        pack::CheckWindowNames(tables, contents_);
    }

    // Nothing for a table that the packer refuses whole, with one line.
    static std::optional<pack::ConvertedTable> Convert(const std::string& path, const std::string& name) {
        try {
            return pack::ConvertTable(path, pack::DeclarationsOf(name));
        } catch (const pack::PackError&) {
            return std::nullopt;
        }
    }

    test::TempDir folder_;
    pack::AppContents contents_{PackageKey{}};
    pack::Layouts layouts_;
    pack::Pictures pictures_{folder_.Path("game/files")};
};

const bool kRegistered = Register<TableChecks>("table_checks");

}  // namespace
}  // namespace tavimor::fuzz
