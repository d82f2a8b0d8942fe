#include "crypto/key_file.h"

#include <fmt/core.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <set>

#include "base/files.h"
#include "base/text_encoding.h"

namespace tavimor {
namespace {

struct NumberFormat {
    std::string_view name;
    int32_t KeySet::*number;
};

constexpr NumberFormat kNumbers[] = {
    {"plainScriptSeed", &KeySet::plainScriptSeed},
    {"scriptSeed", &KeySet::scriptSeed},
    {"tableSeed", &KeySet::tableSeed},
    {"packageKeyNumber", &KeySet::packageKeyNumber},
};

template <class Format, size_t kCount>
const Format* FindFormat(const Format (&formats)[kCount], std::string_view name) {
    const Format* found = std::find_if(formats, formats + kCount, [&](const Format& f) { return f.name == name; });
    return found == formats + kCount ? nullptr : found;
}

bool Skip(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

// A zip archive begins with the header of its first entry, or, when it holds none, with the end of its directory.
bool IsZipArchive(std::string_view file) {
    return file.starts_with(std::string_view("PK\3\4", 4)) || file.starts_with(std::string_view("PK\5\6", 4));
}

// What a line may hold anywhere, and means nothing.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// -1 for what is no hex digit.
int HexDigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool TakeNumber(std::string_view& text, auto& number, int base) {
    const auto read = std::from_chars(text.data(), text.data() + text.size(), number, base);
    text.remove_prefix(static_cast<size_t>(read.ptr - text.data()));
    return read.ec == std::errc();
}

// Takes the lines of a key file, without their white space, and knows what is wrong with them.
class KeyFileReader {
public:
    KeySet keys;

    // False for a line that cannot stand here.
    bool Read(std::string_view line) {
        if (line.empty() || line.starts_with('#')) return true;
        if (Skip(line, "[")) return BeginTable(line);
        if (Skip(line, "{")) return ReadRow(line);
        return ReadNumber(line);
    }

    // Empty when the keys are complete.
    std::string Shortcoming() const {
        for (const NumberFormat& format : kNumbers) {
            if (!numbersRead_.contains(format.name)) return fmt::format("{} is missing", format.name);
        }
        for (const KeyTableFormat& format : kKeyTables) {
            const size_t rows = (keys.*format.table).rows.size();
            if (rows == 0) return fmt::format("the table {} is missing", format.name);
            if (rows < format.rowCount)
                return fmt::format("the table {} holds {} rows, fewer than its {}", format.name, rows, format.rowCount);
        }
        for (const KeyTable* part : {&keys.rsaD, &keys.rsaP, &keys.rsaQ}) {
            if (part->rows.size() != keys.rsaN.rows.size()) return "the RSA tables differ in length";
        }
        return {};
    }

private:
    bool BeginTable(std::string_view line) {
        table_ = line.ends_with(']') ? FindFormat(kKeyTables, line.substr(0, line.size() - 1)) : nullptr;
        return table_ && (keys.*table_->table).rows.empty();
    }

    // Rows are most of the file and of the game's start, so their bytes are read by hand: "0x" and hex digits each,
    // separated by commas.
    bool ReadRow(std::string_view line) {
        if (!table_) return false;
        Bytes& row = (keys.*table_->table).rows.emplace_back();
        row.reserve(table_->rowSize);
        size_t at = 0;
        for (;;) {
            if (line.substr(at, 2) != "0x") return false;
            at += 2;
            const size_t first = at;
            unsigned value = 0;
            for (int digit; at < line.size() && (digit = HexDigitValue(line[at])) >= 0; ++at) {
                value = value * 16 + static_cast<unsigned>(digit);
                if (value > 0xFF) return false;
            }
            if (at == first) return false;
            row.push_back(static_cast<uint8_t>(value));
            if (at == line.size() || line[at] != ',') break;
            ++at;
        }
        const std::string_view end = line.substr(at);
        return (end == "}," || end == "}") && row.size() == table_->rowSize;
    }

    bool ReadNumber(std::string_view line) {
        const NumberFormat* format = FindFormat(kNumbers, line.substr(0, line.find('=')));
        return format && numbersRead_.insert(format->name).second && Skip(line, format->name) && Skip(line, "=") &&
               TakeNumber(line, keys.*format->number, 10) && line.empty();
    }

    const KeyTableFormat* table_ = nullptr;
    std::set<std::string_view> numbersRead_;
};

}  // namespace

std::optional<KeySet> LoadKeyFile(const std::string& path, std::string& error) {
    const auto fail = [&](std::string_view why) {
        error = fmt::format("key file {}: {}", path, why);
        return std::nullopt;
    };
    const auto refuse = [&](std::string_view what) {
        error = fmt::format("{}: is {}, not a key file", path, what);
        return std::nullopt;
    };
    errno = 0;
    const std::optional<Bytes> file = ReadFile(path);
    if (!file) {
        if (errno != 0) return fail(fmt::format("cannot be read: {}", std::strerror(errno)));
        // A folder opens, and so does a FIFO or a device, which are not read: they are named for what they are.
        std::error_code unseen;
        const std::filesystem::file_status status = std::filesystem::status(path, unseen);
        if (std::filesystem::is_directory(status) || std::filesystem::is_other(status))
            return refuse(KindOf(status.type()));
        return fail("cannot be read");
    }
    std::string_view rest = AsText(*file);
    // The archive beside the key file is the likeliest slip.
    if (IsZipArchive(rest)) return refuse("a zip archive");
    if (rest.starts_with(kUtf8ByteOrderMark)) rest.remove_prefix(kUtf8ByteOrderMark.size());
    if (std::ranges::all_of(rest, [](char c) { return IsSpace(c) || c == '\n'; }))
        return fail("is empty; tavimor-pack --new-keys FILE makes one");

    KeyFileReader reader;
    std::string spaceless;
    for (int number = 1; !rest.empty(); ++number) {
        std::string_view line = rest.substr(0, rest.find('\n'));
        rest.remove_prefix(std::min(line.size() + 1, rest.size()));
        if (std::ranges::any_of(line, IsSpace)) {
            spaceless.assign(line);
            std::erase_if(spaceless, IsSpace);
            line = spaceless;
        }
        if (!reader.Read(line)) return fail(fmt::format("line {} is damaged", number));
    }
    if (const std::string shortcoming = reader.Shortcoming(); !shortcoming.empty()) return fail(shortcoming);
    return std::move(reader.keys);
}

std::string FormatKeyFile(const KeySet& keys) {
    std::string text = "# Tavimor keys. Keep this file secret: packed data can be read only with it.\n";
    for (const NumberFormat& format : kNumbers) text += fmt::format("{} = {}\n", format.name, keys.*format.number);
    for (const KeyTableFormat& format : kKeyTables) {
        text += fmt::format("\n[{}]\n{}", format.name, FormatKeyRows(keys.*format.table));
    }
    return text;
}

bool SaveKeyFile(const KeySet& keys, const std::string& path) {
    return ReplaceFile(path, FormatKeyFile(keys), FileAccess::OwnerOnly);
}

std::string FormatKeyRows(const KeyTable& table) {
    std::string text;
    for (const Bytes& row : table.rows) {
        const std::string digits = ToHex(row, LetterCase::Upper);
        for (size_t i = 0; i < digits.size(); i += 2) text.append(i == 0 ? "{0x" : ",0x").append(digits, i, 2);
        text += "},\n";
    }
    return text;
}

}  // namespace tavimor
