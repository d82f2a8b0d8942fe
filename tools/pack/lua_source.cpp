#include "pack/lua_source.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <set>
#include <utility>

namespace tavimor::pack {
namespace {

// As the C locale's classes, which are Lua's: only ASCII counts. They are looked up, as the scanner asks one for
// nearly every byte of a source.
enum CharClass : uint8_t { kLineBreak = 1, kSpace = 1 << 1, kDigit = 1 << 2, kNameStart = 1 << 3 };
constexpr std::array<uint8_t, 256> kClasses = [] {
    std::array<uint8_t, 256> classes{};
    for (int c = '\t'; c <= '\r'; ++c) classes[static_cast<size_t>(c)] = kSpace;
    classes[' '] = kSpace;
    classes['\n'] = classes['\r'] = kLineBreak | kSpace;
    for (int c = '0'; c <= '9'; ++c) classes[static_cast<size_t>(c)] = kDigit;
    for (int c = 'a'; c <= 'z'; ++c)
        classes[static_cast<size_t>(c)] = classes[static_cast<size_t>(c - 'a' + 'A')] = kNameStart;
    classes['_'] = kNameStart;
    return classes;
}();
bool Is(char c, uint8_t classes) { return (kClasses[static_cast<uint8_t>(c)] & classes) != 0; }
bool IsLineBreak(char c) { return Is(c, kLineBreak); }
bool IsDigit(char c) { return Is(c, kDigit); }
bool IsNameStart(char c) { return Is(c, kNameStart); }
bool IsNamePart(char c) { return Is(c, kNameStart | kDigit); }
bool IsSpace(char c) { return Is(c, kSpace); }

enum class TokenKind { Name, String, Other };

// A punctuation of up to three bytes, with its length, in one number, so that a token is told to be one at a glance;
// a longer token has none.
constexpr uint32_t kNoPunctuation = UINT32_MAX;
constexpr uint32_t PunctuationCode(std::string_view text) {
    if (text.size() > 3) return kNoPunctuation;
    uint32_t code = static_cast<uint32_t>(text.size());
    for (const char c : text) code = code << 8 | static_cast<uint8_t>(c);
    return code;
}

// A name or punctuation is a view of the source, and so is a string's value where no escape changes it; a source is
// read token by token into the few at hand, so that reading it makes no copy of it.
struct Token {
    TokenKind kind = TokenKind::Other;
    std::string_view written;  // the name, the punctuation, or the string's value where it is the source's bytes
    int line = 0;
    size_t offset = 0;                      // of its first byte in the source
    uint32_t punctuation = kNoPunctuation;  // PunctuationCode of what an Other token has written
    bool escaped = false;                   // whether its escapes change a string's value, which is then `unescaped`
    std::string unescaped;

    std::string_view Text() const { return escaped ? std::string_view(unescaped) : written; }
};

// Lua leaves out a line break right after the opening brackets.
std::string_view LongStringValue(std::string_view content) { return content.substr(LineBreakLength(content)); }

// Splits Lua source into the few kinds of token that a call's shape needs, counting lines as Lua does.
class Scanner {
public:
    explicit Scanner(std::string_view source) : rest_(source), size_(source.size()) {}

    // Reads the next token into `token`; false at the end.
    bool Next(Token& token) {
        SkipSpaceAndComments();
        if (rest_.empty()) return false;
        token.offset = size_ - rest_.size();
        token.line = line_;
        token.escaped = false;
        TokenHere(token);
        token.punctuation = token.kind == TokenKind::Other ? PunctuationCode(token.written) : kNoPunctuation;
        return true;
    }

private:
    // The token that begins the rest, which is not empty.
    void TokenHere(Token& token) {
        const char first = rest_.front();
        // A comment is skipped before, so what begins as a verbatim here is a long string.
        if (first == '[') {
            if (const auto verbatim = FindVerbatim(rest_)) {
                token.kind = TokenKind::String;
                token.written = LongStringValue(verbatim->content);
                Take(verbatim->Length());
                return;
            }
        }
        if (first == '"' || first == '\'') return QuotedString(first, token);
        // None of these holds a line break.
        const auto plain = [&](TokenKind kind, auto isPart) {
            const size_t length =
                static_cast<size_t>(std::find_if_not(rest_.begin() + 1, rest_.end(), isPart) - rest_.begin());
            token.kind = kind;
            token.written = rest_.substr(0, length);
            rest_.remove_prefix(length);
        };
        if (IsNameStart(first)) return plain(TokenKind::Name, [](char c) { return IsNamePart(c); });
        // A number, or "..", is one token, so that a name after a concatenation is no field.
        if (IsDigit(first)) return plain(TokenKind::Other, [](char c) { return IsNamePart(c) || c == '.'; });
        if (first == '.') return plain(TokenKind::Other, [](char c) { return c == '.'; });
        plain(TokenKind::Other, [](char) { return false; });
    }

    void SkipSpaceAndComments() {
        while (!rest_.empty()) {
            if (IsLineBreak(rest_.front())) {
                SkipLineBreak();
            } else if (IsSpace(rest_.front())) {
                rest_.remove_prefix(1);
            } else if (rest_.starts_with("--")) {
                Take(FindVerbatim(rest_)->Length());
            } else {
                return;
            }
        }
    }

    void SkipLineBreak() {
        rest_.remove_prefix(LineBreakLength(rest_));
        ++line_;
    }

    // The bytes taken, over which the lines are counted.
    std::string_view Take(size_t length) {
        const std::string_view taken = rest_.substr(0, length);
        const size_t end = rest_.size() - taken.size();
        while (rest_.size() > end) {
            const auto plainEnd = std::find_if(rest_.begin(), rest_.end() - static_cast<ptrdiff_t>(end), IsLineBreak);
            rest_.remove_prefix(static_cast<size_t>(plainEnd - rest_.begin()));
            if (rest_.size() > end) SkipLineBreak();
        }
        return taken;
    }

    // The string that begins here; one left open ends with its line. Its value is a view of the source until an
    // escape.
    void QuotedString(char quote, Token& token) {
        rest_.remove_prefix(1);
        size_t plain = 0;
        while (plain < rest_.size() && rest_[plain] != quote && rest_[plain] != '\\' && !IsLineBreak(rest_[plain]))
            ++plain;
        token.kind = TokenKind::String;
        token.written = rest_.substr(0, plain);
        rest_.remove_prefix(plain);
        if (!rest_.empty() && rest_.front() == '\\') {
            token.escaped = true;
            token.unescaped.assign(token.written);
            while (!rest_.empty() && rest_.front() != quote && !IsLineBreak(rest_.front())) {
                if (rest_.front() == '\\') {
                    rest_.remove_prefix(1);
                    token.unescaped += Escaped();
                } else {
                    token.unescaped += rest_.front();
                    rest_.remove_prefix(1);
                }
            }
        }
        if (!rest_.empty() && rest_.front() == quote) rest_.remove_prefix(1);
    }

    // The character that the escape after a backslash stands for.
    char Escaped() {
        constexpr std::string_view kLetters = "abfnrtv";
        constexpr std::string_view kCharacters = "\a\b\f\n\r\t\v";
        constexpr size_t kLongestDecimal = 3;
        if (rest_.empty()) return '\\';
        const char first = rest_.front();
        if (IsLineBreak(first)) {
            SkipLineBreak();
            return '\n';
        }
        if (IsDigit(first)) {
            int code = 0;
            for (size_t digits = 0; digits < kLongestDecimal && !rest_.empty() && IsDigit(rest_.front()); ++digits) {
                code = code * 10 + (rest_.front() - '0');
                rest_.remove_prefix(1);
            }
            return static_cast<char>(code);
        }
        rest_.remove_prefix(1);
        const size_t letter = kLetters.find(first);
        return letter == std::string_view::npos ? first : kCharacters[letter];
    }

    std::string_view rest_;
    size_t size_;  // of the whole source
    int line_ = 1;
};

// The tokens of a source one by one, with the one before each and the three after it at hand, as the shapes of a call
// and of a table's key need no more.
class Lookahead {
public:
    explicit Lookahead(std::string_view source) : scanner_(source) {
        for (size_t slot = 1; slot < kWindow; ++slot) read_[slot] = scanner_.Next(slots_[slot]);
    }

    // The token at that distance from the current one, from -1 to 3; nothing before the first or past the last.
    const Token* At(int distance) const {
        const size_t slot = (first_ + static_cast<size_t>(distance + 1)) % kSlots;
        return read_[slot] ? &slots_[slot] : nullptr;
    }

    void Step() {
        const size_t next = (first_ + kWindow) % kSlots;
        read_[next] = scanner_.Next(slots_[next]);
        read_[first_] = false;
        first_ = (first_ + 1) % kSlots;
    }

private:
    static constexpr size_t kWindow = 5;  // the one before, the current one and three after
    static constexpr size_t kSlots = 8;   // more than the window, for a ring whose steps are cheap to count
    Scanner scanner_;
    std::array<Token, kSlots> slots_;
    std::array<bool, kSlots> read_{};
    size_t first_ = 0;  // the slot of the token before the current one
};

template <size_t kSize>
bool IsPunctuation(const Token* token, const char (&text)[kSize]) {
    static_assert(kSize <= 4, "a punctuation of Lua has at most three bytes");
    return token && token->punctuation == PunctuationCode({text, kSize - 1});
}

// Follows the blocks of a text token by token: how many of them are functions' bodies, and which locals each has
// declared, so that a call of a local is not taken for one of the global of its name. Blocks open at `function`,
// `if`, `do` and `repeat` and close at `end` and `until`, so that a `while` or `for` opens its block with its `do`, and
// an `if` one for all its branches, each of which begins without the locals of the one before. A local counts from its
// name on, where Lua counts it from the end of its statement: a call in its own value is taken for the local's.
class Blocks {
public:
    bool OutsideFunctions() const { return functions_ == 0; }
    bool IsLocal(std::string_view name) const {
        return std::ranges::any_of(blocks_, [&](const Block& block) { return block.locals.contains(name); });
    }

    void Take(const Token& token) {
        if (Declares(token) || token.kind != TokenKind::Name) return;
        const std::string_view word = token.written;
        if (word == "local" || word == "for") {
            Declare(word == "local" ? Naming::Locals : Naming::LoopNames);
        } else if (word == "function") {
            Open(true);
            Declare(Naming::FunctionName);
        } else if (word == "do" || word == "if" || word == "repeat") {
            Open(false);
            // A loop's names are its block's.
            if (word == "do") blocks_.back().locals.insert(loopNames_.begin(), loopNames_.end());
            loopNames_.clear();
        } else if (word == "else" || word == "elseif") {
            blocks_.back().locals.clear();
        } else if ((word == "end" || word == "until") && blocks_.size() > 1) {
            functions_ -= blocks_.back().isFunction;
            blocks_.pop_back();
        }
    }

private:
    enum class Naming { None, Locals, FunctionName, Parameters, LoopNames };
    struct Block {
        bool isFunction = false;
        std::set<std::string_view> locals;  // views of the source, as all names are
    };

    void Open(bool isFunction) {
        blocks_.push_back({isFunction, {}});
        functions_ += isFunction;
    }

    void Declare(Naming naming) {
        naming_ = naming;
        expectsName_ = true;
    }

    // Whether the token is one of a list of names that is being declared, or stands between them.
    bool Declares(const Token& token) {
        const bool isName = token.kind == TokenKind::Name;
        const bool isNext = isName && expectsName_;
        expectsName_ = false;
        switch (naming_) {
            case Naming::None: return false;
            case Naming::Locals:
                // `local function f` declares f in the block around the function, where its body sees it too.
                if (isNext && token.written == "function") {
                    localFunction_ = true;
                    break;
                }
                if (isNext) blocks_.back().locals.insert(token.written);
                return isNext || Continues(token);
            case Naming::FunctionName:
                if (isName && std::exchange(localFunction_, false))
                    blocks_[blocks_.size() - 2].locals.insert(token.written);
                if (IsPunctuation(&token, "(")) {
                    Declare(Naming::Parameters);
                    return true;
                }
                return isName || IsPunctuation(&token, ".") || IsPunctuation(&token, ":");
            case Naming::Parameters:
                if (isNext) blocks_.back().locals.insert(token.written);
                return isNext || Continues(token) || IsPunctuation(&token, "...");
            case Naming::LoopNames:
                if (isNext) loopNames_.push_back(token.written);
                return isNext || Continues(token);
        }
        naming_ = Naming::None;
        return false;
    }

    // A comma in a list of names, after which another one comes.
    bool Continues(const Token& token) {
        if (!IsPunctuation(&token, ",")) {
            naming_ = Naming::None;
            return false;
        }
        expectsName_ = true;
        return true;
    }

    std::vector<Block> blocks_ = {Block{}};  // the chunk's own first
    size_t functions_ = 0;
    Naming naming_ = Naming::None;
    bool expectsName_ = false;
    bool localFunction_ = false;
    std::vector<std::string_view> loopNames_;  // of a `for`, until its `do`
};

}  // namespace

std::optional<Verbatim> FindVerbatim(std::string_view text) {
    const size_t start = text.starts_with("--") ? 2 : 0;
    const size_t second = text.substr(start).starts_with('[') ? text.find_first_not_of('=', start + 1) : text.size();
    const bool isLong = second < text.size() && text[second] == '[';
    if (!isLong && start == 0) return std::nullopt;
    if (!isLong) {
        const size_t end = std::min(text.find_first_of("\r\n", start), text.size());
        return Verbatim{text.substr(0, start), text.substr(start, end - start), {}};
    }
    const int level = static_cast<int>(second - start - 1);
    const std::string closing = ']' + std::string(static_cast<size_t>(level), '=') + ']';
    const size_t found = text.find(closing, second + 1);
    const size_t end = std::min(found, text.size());
    return Verbatim{text.substr(0, second + 1), text.substr(second + 1, end - second - 1),
                    found == std::string_view::npos ? std::string_view() : text.substr(found, closing.size()), level};
}

size_t LineBreakLength(std::string_view text) {
    if (text.empty() || !IsLineBreak(text[0])) return 0;
    return text.size() > 1 && IsLineBreak(text[1]) && text[1] != text[0] ? 2 : 1;
}

int LineAt(std::string_view source, size_t offset) {
    source = source.substr(0, offset);
    int line = 1;
    for (size_t index = 0; index < source.size(); ++index) {
        if (const size_t length = LineBreakLength(source.substr(index))) {
            index += length - 1;
            ++line;
        }
    }
    return line;
}

std::optional<size_t> FindStrayByte(std::string_view source) {
    Token token;
    for (Scanner scanner(source); scanner.Next(token);) {
        if (token.kind == TokenKind::Other && static_cast<unsigned char>(token.written[0]) >= 0x80) return token.offset;
    }
    return std::nullopt;
}

SourceNames FindNames(std::string_view source, const std::vector<std::string_view>& functions,
                      const std::function<bool(std::string_view text, bool joined)>& keep) {
    SourceNames names;
    Blocks blocks;
    std::vector<char> open;  // the brackets that enclose the token
    for (Lookahead tokens(source); const Token* token = tokens.At(0); tokens.Step()) {
        const Token* before = tokens.At(-1);
        const bool isName = token->kind == TokenKind::Name;
        const bool outside = blocks.OutsideFunctions();
        const bool isFunction = isName && std::ranges::find(functions, token->written) != functions.end();
        const bool isLocal = isFunction && blocks.IsLocal(token->written);
        blocks.Take(*token);
        if (isFunction && !isLocal && !IsPunctuation(before, ".") && !IsPunctuation(before, ":")) {
            const bool inParentheses = IsPunctuation(tokens.At(1), "(");
            const Token* argument = tokens.At(inParentheses ? 2 : 1);
            if (argument && argument->kind == TokenKind::String && (!inParentheses || IsPunctuation(tokens.At(3), ")")))
                names.calls.push_back(
                    {std::string(token->written), std::string(argument->Text()), token->line, outside});
        }

        if (token->kind == TokenKind::Other && token->written.size() == 1) {
            const char bracket = token->written[0];
            if (bracket == '{' || bracket == '(' || bracket == '[') open.push_back(bracket);
            if ((bracket == '}' || bracket == ')' || bracket == ']') && !open.empty()) open.pop_back();
        }
        // `{NAME = ...}`, `{..., NAME = ...}`, but not `a, NAME = ...` or `NAME == ...`.
        const bool inTable = !open.empty() && open.back() == '{';
        const bool key = inTable && IsPunctuation(tokens.At(1), "=") && !IsPunctuation(tokens.At(2), "=") &&
                         (IsPunctuation(before, "{") || IsPunctuation(before, ",") || IsPunctuation(before, ";"));
        if (token->kind == TokenKind::String) {
            const bool joined = IsPunctuation(before, "..") || IsPunctuation(tokens.At(1), "..");
            if (keep(token->Text(), joined)) names.texts.push_back({std::string(token->Text()), token->line, joined});
        } else if (isName && (IsPunctuation(before, ".") || key) && keep(token->written, false)) {
            names.texts.push_back({std::string(token->written), token->line});
        }
    }
    return names;
}

}  // namespace tavimor::pack
