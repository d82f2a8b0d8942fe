/*
 * Reads the input twice into one table as text, then asks for its rows by line and for their cells
 * as each type, by position and by column name. The results are dropped, as only the reading
 * matters.
 */
#include "resources/table.h"
#include "target.h"

namespace tavimor::fuzz {
namespace {

class Tables : public Target {
    std::vector<Bytes> Seeds() override {
        return {ToBytes("##id\tname\trate\r\nINT\tSTRING\tFLOAT\r\n1\tFox\t0.5\r\n2\t\t-1e3\r\n1\n"),
                ToBytes("title\n##id\tname\nINT\tINT\n7\t8\n#note\nSTRING\tFLOAT\na\t2147483647\tb\n")};
    }

    void Run(ByteView input) override {
        LoadTable table;
        // A second text adds to the first.
        for (int pass = 0; pass < 2; ++pass) table.ReadText(AsText(input));
        for (int line = 0; line <= table.GetRecordsNum(); ++line) ReadRow(table, table.GetFieldDataByLine(line));
    }

    static void ReadRow(const LoadTable& table, const TableRow& row) {
        // One column past the cells is read too, so even a row without cells has column 0 asked
        // for.
        for (size_t column = 0, count = row.Cells().size(); column <= count; ++column) {
            row.Int(column);
            row.Float(column);
            row.Text(column);
        }
        table.GetFieldDataAsInt(row.Id(), "");
        table.GetFieldDataAsFloat(row.Id(), "rate");
        table.GetFieldDataAsString(row.Id(), "name");
    }
};

const bool kRegistered = Register<Tables>("tables");

}  // namespace
}  // namespace tavimor::fuzz
