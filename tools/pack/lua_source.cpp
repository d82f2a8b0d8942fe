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

// End stands for the tokens before the first and past the last, so that every token has neighbours to look at.
enum class TokenKind { Name, String, Other, End };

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
    TokenKind kind = TokenKind::End;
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
    explicit Scanner(std::string_view source)
        : begin_(source.data()), at_(source.data()), end_(source.data() + source.size()) {}

    // Reads the next token into `token`, which is End at the end; false there. It is inlined into the loops that read
    // tokens, as it is called for each, and what is rare in a source, as comments and escapes are, is not. The
    // position is passed along in the steps of one token, so that the processor keeps it at hand.
    [[gnu::always_inline]] bool Next(Token& token) {
        const char* at = SkipSpaceAndComments(at_);
        token.punctuation = kNoPunctuation;
        if (at == end_) {
            token.kind = TokenKind::End;
            at_ = at;
            return false;
        }
        token.offset = static_cast<size_t>(at - begin_);
        token.line = line_;
        token.escaped = false;
        at_ = TokenAt(at, token);
        return true;
    }

private:
    std::string_view From(const char* at) const { return {at, static_cast<size_t>(end_ - at)}; }

    // The token that begins at `at`, which is before the end; the position after it.
    [[gnu::always_inline]] const char* TokenAt(const char* at, Token& token) {
        const char first = *at;
        // None of these holds a line break.
        const auto plain = [&](TokenKind kind, auto isPart) {
            const char* end = std::find_if_not(at + 1, end_, isPart);
            token.kind = kind;
            token.written = {at, static_cast<size_t>(end - at)};
            return end;
        };
        if (IsNameStart(first)) return plain(TokenKind::Name, [](char c) { return IsNamePart(c); });
        if (first == '"' || first == '\'') return QuotedString(at, token);
        if (first == '[') {
            if (const char* end = LongString(at, token)) return end;
        }
        // A number, or "..", is one token, so that a name after a concatenation is no field; a number is no
        // punctuation.
        if (IsDigit(first)) return plain(TokenKind::Other, [](char c) { return IsNamePart(c) || c == '.'; });
        const char* end = first == '.' ? plain(TokenKind::Other, [](char c) { return c == '.'; }) : at + 1;
        token.kind = TokenKind::Other;
        token.written = {at, static_cast<size_t>(end - at)};
        token.punctuation = PunctuationCode(token.written);
        return end;
    }

    const char* SkipSpaceAndComments(const char* at) {
        while (at != end_) {
            const char c = *at;
            if (IsSpace(c)) {
                at = IsLineBreak(c) ? SkipLineBreak(at) : at + 1;
            } else if (c == '-' && end_ - at > 1 && at[1] == '-') {
                at = SkipComment(at);
            } else {
                break;
            }
        }
        return at;
    }

    [[gnu::noinline]] const char* SkipComment(const char* at) {
        const Verbatim comment = *FindVerbatim(From(at));
        // A short comment ends before its line break.
        return comment.level < 0 ? at + comment.Length() : TakeLong(at, comment.Length());
    }

    // A comment is skipped before, so what begins as a verbatim here is a long string; null where none begins.
    [[gnu::noinline]] const char* LongString(const char* at, Token& token) {
        const std::optional<Verbatim> verbatim = FindVerbatim(From(at));
        if (!verbatim) return nullptr;
        token.kind = TokenKind::String;
        token.written = LongStringValue(verbatim->content);
        return TakeLong(at, verbatim->Length());
    }

    const char* SkipLineBreak(const char* at) {
        ++line_;
        return at + (end_ - at > 1 && IsLineBreak(at[1]) && at[1] != at[0] ? 2 : 1);
    }

    // A long string or comment, over whose line breaks the lines are counted; it ends in its closing brackets or at
    // the end of the source, and so no line break of two bytes stands across its end.
    const char* TakeLong(const char* at, size_t length) {
        const char* end = at + length;
        while (at < end) at = IsLineBreak(*at) ? SkipLineBreak(at) : at + 1;
        return end;
    }

    // The string that begins here; one left open ends with its line. Its value is a view of the source until an
    // escape.
    const char* QuotedString(const char* at, Token& token) {
        const char quote = *at++;
        const char* plain = at;
        while (plain != end_ && *plain != quote && *plain != '\\' && !IsLineBreak(*plain)) ++plain;
        token.kind = TokenKind::String;
        token.written = {at, static_cast<size_t>(plain - at)};
        at = plain;
        if (at != end_ && *at == '\\') at = Unescape(at, quote, token);
        return at != end_ && *at == quote ? at + 1 : at;
    }

    // The rest of a string from its first escape on, up to its closing quote or the end of its line.
    [[gnu::noinline]] const char* Unescape(const char* at, char quote, Token& token) {
        token.escaped = true;
        token.unescaped.assign(token.written);
        while (at != end_ && *at != quote && !IsLineBreak(*at)) {
            if (*at == '\\') {
                at = Escaped(at + 1, token.unescaped);
            } else {
                token.unescaped += *at++;
            }
        }
        return at;
    }

    // Adds the character that the escape after a backslash at `at` stands for.
    const char* Escaped(const char* at, std::string& value) {
        constexpr std::string_view kLetters = "abfnrtv";
        constexpr std::string_view kCharacters = "\a\b\f\n\r\t\v";
        constexpr size_t kLongestDecimal = 3;
        if (at == end_) {
            value += '\\';
            return at;
        }
        const char first = *at;
        if (IsLineBreak(first)) {
            value += '\n';
            return SkipLineBreak(at);
        }
        if (IsDigit(first)) {
            int code = 0;
            for (size_t digits = 0; digits < kLongestDecimal && at != end_ && IsDigit(*at); ++digits)
                code = code * 10 + (*at++ - '0');
            value += static_cast<char>(code);
            return at;
        }
        const size_t letter = kLetters.find(first);
        value += letter == std::string_view::npos ? first : kCharacters[letter];
        return at + 1;
    }

    const char* begin_;
    const char* at_;
    const char* end_;
    int line_ = 1;
};

// The tokens of a source one by one, with the one before each and the three after it at hand, as the shapes of a call
// and of a table's key need no more; those before the first and past the last are End.
class Lookahead {
public:
    explicit Lookahead(std::string_view source) : scanner_(source) {
        for (size_t slot = 1; slot < kWindow; ++slot) scanner_.Next(slots_[slot]);
    }

    // The token at that distance from the current one, from -1 to 3.
    const Token& At(int distance) const { return slots_[(first_ + static_cast<size_t>(distance + 1)) % kSlots]; }

    void Step() {
        scanner_.Next(slots_[(first_ + kWindow) % kSlots]);
        first_ = (first_ + 1) % kSlots;
    }

private:
    static constexpr size_t kWindow = 5;  // the one before, the current one and three after
    static constexpr size_t kSlots = 8;   // more than the window, for a ring whose steps are cheap to count
    Scanner scanner_;
    std::array<Token, kSlots> slots_;
    size_t first_ = 0;  // the slot of the token before the current one
};

template <size_t kSize>
bool IsPunctuation(const Token& token, const char (&text)[kSize]) {
    static_assert(kSize <= 4, "a punctuation of Lua has at most three bytes");
    return token.punctuation == PunctuationCode({text, kSize - 1});
}

// The words of Lua that open and close blocks and declare names; any other name is None.
enum class Keyword { None, Local, For, Function, Do, If, Repeat, Else, ElseIf, End, Until };

// Whether the name may be one of these words, told by its first letter, as most names begin with none of theirs.
bool MayBeKeyword(std::string_view name) {
    static constexpr std::array<bool, 256> kFirstLetters = [] {
        std::array<bool, 256> letters{};
        for (const char c : std::string_view("defilru")) letters[static_cast<uint8_t>(c)] = true;
        return letters;
    }();
    return kFirstLetters[static_cast<uint8_t>(name.front())];
}

Keyword KeywordOf(std::string_view name) {
    const auto is = [&](std::string_view word, Keyword keyword) { return name == word ? keyword : Keyword::None; };
    switch (name.front()) {
        case 'd': return is("do", Keyword::Do);
        case 'e': return name == "end" ? Keyword::End : name == "else" ? Keyword::Else : is("elseif", Keyword::ElseIf);
        case 'f': return name == "for" ? Keyword::For : is("function", Keyword::Function);
        case 'i': return is("if", Keyword::If);
        case 'l': return is("local", Keyword::Local);
        case 'r': return is("repeat", Keyword::Repeat);
        case 'u': return is("until", Keyword::Until);
        default: return Keyword::None;
    }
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

    // Inlined into the loop over the tokens, where a token is mostly neither declared nor a keyword.
    [[gnu::always_inline]] void Take(const Token& token) {
        if ((naming_ != Naming::None && Declares(token)) || token.kind != TokenKind::Name) return;
        if (MayBeKeyword(token.written)) Follow(KeywordOf(token.written));
    }

private:
    enum class Naming { None, Locals, FunctionName, Parameters, LoopNames };
    struct Block {
        bool isFunction = false;
        std::set<std::string_view> locals;  // views of the source, as all names are
    };

    [[gnu::noinline]] void Follow(Keyword keyword) {
        switch (keyword) {
            case Keyword::Local: return Declare(Naming::Locals);
            case Keyword::For: return Declare(Naming::LoopNames);
            case Keyword::Function: Open(true); return Declare(Naming::FunctionName);
            case Keyword::Do:
                Open(false);
                // A loop's names are its block's.
                blocks_.back().locals.insert(loopNames_.begin(), loopNames_.end());
                return loopNames_.clear();
            case Keyword::If:
            case Keyword::Repeat: Open(false); return loopNames_.clear();
            case Keyword::Else:
            case Keyword::ElseIf: return blocks_.back().locals.clear();
            case Keyword::End:
            case Keyword::Until:
                if (blocks_.size() > 1) {
                    functions_ -= blocks_.back().isFunction;
                    blocks_.pop_back();
                }
                return;
            case Keyword::None: return;
        }
    }

    void Open(bool isFunction) {
        blocks_.push_back({isFunction, {}});
        functions_ += isFunction;
    }

    void Declare(Naming naming) {
        naming_ = naming;
        expectsName_ = true;
    }

    // Whether the token is one of a list of names that is being declared, or stands between them.
    [[gnu::noinline]] bool Declares(const Token& token) {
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
                if (IsPunctuation(token, "(")) {
                    Declare(Naming::Parameters);
                    return true;
                }
                return isName || IsPunctuation(token, ".") || IsPunctuation(token, ":");
            case Naming::Parameters:
                if (isNext) blocks_.back().locals.insert(token.written);
                return isNext || Continues(token) || IsPunctuation(token, "...");
            case Naming::LoopNames:
                if (isNext) loopNames_.push_back(token.written);
                return isNext || Continues(token);
        }
        naming_ = Naming::None;
        return false;
    }

    // A comma in a list of names, after which another one comes.
    bool Continues(const Token& token) {
        if (!IsPunctuation(token, ",")) {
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

// The brackets that enclose a token, innermost last; a closing one that closes none is passed over.
class Brackets {
public:
    bool InTable() const { return !open_.empty() && open_.back() == '{'; }

    void Take(const Token& token) {
        switch (token.punctuation) {
            case PunctuationCode("{"):
            case PunctuationCode("("):
            case PunctuationCode("["): return open_.push_back(token.written[0]);
            case PunctuationCode("}"):
            case PunctuationCode(")"):
            case PunctuationCode("]"):
                if (!open_.empty()) open_.pop_back();
                return;
            default: return;
        }
    }

private:
    std::vector<char> open_;
};

// The functions whose literal calls are wanted; a name is told to be none of them by its first byte, as nearly every
// name is.
class Functions {
public:
    explicit Functions(const std::vector<std::string_view>& names) : names_(names) {
        for (const std::string_view name : names) {
            if (!name.empty()) firsts_[static_cast<uint8_t>(name.front())] = true;
        }
    }

    // Of a name, which is never empty.
    bool Contains(std::string_view name) const {
        return firsts_[static_cast<uint8_t>(name.front())] && std::ranges::find(names_, name) != names_.end();
    }

private:
    const std::vector<std::string_view>& names_;
    std::array<bool, 256> firsts_{};
};

// The call of the function named by the current token, where it is one with a literal argument.
std::optional<LiteralCall> LiteralCallAt(const Lookahead& tokens, bool outside) {
    const Token& function = tokens.At(0);
    if (IsPunctuation(tokens.At(-1), ".") || IsPunctuation(tokens.At(-1), ":")) return std::nullopt;
    const bool inParentheses = IsPunctuation(tokens.At(1), "(");
    const Token& argument = tokens.At(inParentheses ? 2 : 1);
    if (argument.kind != TokenKind::String || (inParentheses && !IsPunctuation(tokens.At(3), ")"))) return std::nullopt;
    return LiteralCall{std::string(function.written), std::string(argument.Text()), function.line, outside};
}

// `{NAME = ...}`, `{..., NAME = ...}`, but not `a, NAME = ...` or `NAME == ...`.
bool IsKeyAt(const Lookahead& tokens, const Brackets& brackets) {
    const Token& before = tokens.At(-1);
    return IsPunctuation(tokens.At(1), "=") && !IsPunctuation(tokens.At(2), "=") &&
           (IsPunctuation(before, "{") || IsPunctuation(before, ",") || IsPunctuation(before, ";")) &&
           brackets.InTable();
}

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
                      bool (*keep)(std::string_view text, bool joined)) {
    SourceNames names;
    const Functions wanted(functions);
    Blocks blocks;
    Brackets brackets;
    for (Lookahead tokens(source); tokens.At(0).kind != TokenKind::End; tokens.Step()) {
        const Token& token = tokens.At(0);
        const Token& before = tokens.At(-1);
        switch (token.kind) {
            case TokenKind::Name: {
                const bool isFunction = wanted.Contains(token.written);
                const bool isLocal = isFunction && blocks.IsLocal(token.written);
                const bool outside = blocks.OutsideFunctions();
                blocks.Take(token);
                if (isFunction && !isLocal) {
                    if (auto call = LiteralCallAt(tokens, outside)) names.calls.push_back(*std::move(call));
                }
                if ((IsPunctuation(before, ".") || IsKeyAt(tokens, brackets)) && keep(token.written, false))
                    names.texts.push_back({std::string(token.written), token.line});
                break;
            }
            case TokenKind::String: {
                blocks.Take(token);
                const bool joined = IsPunctuation(before, "..") || IsPunctuation(tokens.At(1), "..");
                if (keep(token.Text(), joined)) names.texts.push_back({std::string(token.Text()), token.line, joined});
                break;
            }
            case TokenKind::Other:
                blocks.Take(token);
                brackets.Take(token);
                break;
            case TokenKind::End: break;
        }
    }
    return names;
}

}  // namespace tavimor::pack
