#include "pack/lua_source.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <set>
#include <utility>

namespace tavimor::pack {
namespace {

bool IsLineBreak(char c) { return c == '\n' || c == '\r'; }
bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)); }
bool IsNameStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool IsNamePart(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

enum class TokenKind { Name, String, Other };

struct Token {
    TokenKind kind;
    std::string text;  // the name, the string's value, or the punctuation
    int line;
    size_t offset = 0;  // of its first byte in the source
};

// Lua leaves out a line break right after the opening brackets.
std::string LongStringValue(std::string_view content) {
    size_t skipped = 0;
    if (!content.empty() && IsLineBreak(content[0])) {
        skipped = content.size() > 1 && IsLineBreak(content[1]) && content[1] != content[0] ? 2 : 1;
    }
    return std::string(content.substr(skipped));
}

// Splits Lua source into the few kinds of token that a call's shape needs, counting lines as Lua does.
class Scanner {
public:
    explicit Scanner(std::string_view source) : rest_(source), size_(source.size()) {}

    std::optional<Token> Next() {
        SkipSpaceAndComments();
        if (rest_.empty()) return std::nullopt;
        const size_t offset = size_ - rest_.size();
        Token token = TokenHere();
        token.offset = offset;
        return token;
    }

private:
    // The token that begins the rest, which is not empty.
    Token TokenHere() {
        const char first = rest_.front();
        const int line = line_;
        if (const auto verbatim = FindVerbatim(rest_)) {
            std::string value = LongStringValue(verbatim->content);
            Take(verbatim->Length());
            return Token{TokenKind::String, std::move(value), line};
        }
        if (first == '"' || first == '\'') return Token{TokenKind::String, QuotedString(first), line};
        const auto length = [&](auto isPart) {
            return static_cast<size_t>(std::find_if_not(rest_.begin() + 1, rest_.end(), isPart) - rest_.begin());
        };
        if (IsNameStart(first)) return Token{TokenKind::Name, Take(length(IsNamePart)), line};
        // A number, or "..", is one token, so that a name after a concatenation is no field.
        if (IsDigit(first))
            return Token{TokenKind::Other, Take(length([](char c) { return IsNamePart(c) || c == '.'; })), line};
        if (first == '.') return Token{TokenKind::Other, Take(length([](char c) { return c == '.'; })), line};
        return Token{TokenKind::Other, Take(1), line};
    }

    void SkipSpaceAndComments() {
        while (!rest_.empty()) {
            if (IsLineBreak(rest_.front())) {
                SkipLineBreak();
            } else if (std::isspace(static_cast<unsigned char>(rest_.front()))) {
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

    std::string Take(size_t length) {
        std::string taken;
        const std::string_view end = rest_.substr(length);
        while (rest_.size() > end.size()) {
            if (IsLineBreak(rest_.front())) {
                const size_t before = rest_.size();
                SkipLineBreak();
                taken.append(before - rest_.size(), '\n');
            } else {
                taken += rest_.front();
                rest_.remove_prefix(1);
            }
        }
        return taken;
    }

    // The value of the string that begins here; one left open ends with its line.
    std::string QuotedString(char quote) {
        rest_.remove_prefix(1);
        std::string value;
        while (!rest_.empty() && rest_.front() != quote && !IsLineBreak(rest_.front())) {
            if (rest_.front() == '\\') {
                rest_.remove_prefix(1);
                value += Escaped();
            } else {
                value += rest_.front();
                rest_.remove_prefix(1);
            }
        }
        if (!rest_.empty() && rest_.front() == quote) rest_.remove_prefix(1);
        return value;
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

bool IsPunctuation(const Token* token, std::string_view text) {
    return token && token->kind == TokenKind::Other && token->text == text;
}

// Follows the blocks of a text token by token: how many of them are functions' bodies, and which locals each has
// declared, so that a call of a local is not taken for one of the global of its name. Blocks open at `function`,
// `if`, `do` and `repeat` and close at `end` and `until`, so that a `while` or `for` opens its block with its `do`, and
// an `if` one for all its branches, each of which begins without the locals of the one before. A local counts from its
// name on, where Lua counts it from the end of its statement: a call in its own value is taken for the local's.
class Blocks {
public:
    bool OutsideFunctions() const { return functions_ == 0; }
    bool IsLocal(const std::string& name) const {
        return std::ranges::any_of(blocks_, [&](const Block& block) { return block.locals.contains(name); });
    }

    void Take(const Token& token) {
        if (Declares(token) || token.kind != TokenKind::Name) return;
        const std::string& word = token.text;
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
        std::set<std::string> locals;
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
                if (isNext && token.text == "function") {
                    localFunction_ = true;
                    break;
                }
                if (isNext) blocks_.back().locals.insert(token.text);
                return isNext || Continues(token);
            case Naming::FunctionName:
                if (isName && std::exchange(localFunction_, false))
                    blocks_[blocks_.size() - 2].locals.insert(token.text);
                if (IsPunctuation(&token, "(")) {
                    Declare(Naming::Parameters);
                    return true;
                }
                return isName || IsPunctuation(&token, ".") || IsPunctuation(&token, ":");
            case Naming::Parameters:
                if (isNext) blocks_.back().locals.insert(token.text);
                return isNext || Continues(token) || IsPunctuation(&token, "...");
            case Naming::LoopNames:
                if (isNext) loopNames_.push_back(token.text);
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
    std::vector<std::string> loopNames_;  // of a `for`, until its `do`
};

std::vector<Token> Tokens(std::string_view source) {
    std::vector<Token> tokens;
    for (Scanner scanner(source); const std::optional<Token> token = scanner.Next();) tokens.push_back(*token);
    return tokens;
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
    for (Scanner scanner(source); const std::optional<Token> token = scanner.Next();) {
        if (token->kind == TokenKind::Other && static_cast<unsigned char>(token->text[0]) >= 0x80) return token->offset;
    }
    return std::nullopt;
}

std::vector<LiteralCall> FindLiteralCalls(std::string_view source, const std::vector<std::string_view>& functions) {
    const std::vector<Token> tokens = Tokens(source);

    std::vector<LiteralCall> calls;
    const auto at = [&](size_t index) { return index < tokens.size() ? &tokens[index] : nullptr; };
    Blocks blocks;
    for (size_t index = 0; index < tokens.size(); ++index) {
        const Token& name = tokens[index];
        const bool outside = blocks.OutsideFunctions();
        const bool isLocal = name.kind == TokenKind::Name && blocks.IsLocal(name.text);
        blocks.Take(name);
        if (name.kind != TokenKind::Name || std::ranges::find(functions, name.text) == functions.end()) continue;
        if (isLocal) continue;
        if (index > 0 && (IsPunctuation(at(index - 1), ".") || IsPunctuation(at(index - 1), ":"))) continue;
        const bool inParentheses = IsPunctuation(at(index + 1), "(");
        const Token* argument = at(index + (inParentheses ? 2 : 1));
        if (!argument || argument->kind != TokenKind::String) continue;
        if (inParentheses && !IsPunctuation(at(index + 3), ")")) continue;
        calls.push_back({name.text, argument->text, name.line, outside});
    }
    return calls;
}

std::vector<NamedText> FindNamedTexts(std::string_view source) {
    const std::vector<Token> tokens = Tokens(source);
    const auto at = [&](size_t index) { return index < tokens.size() ? &tokens[index] : nullptr; };
    std::vector<NamedText> texts;
    for (size_t index = 0; index < tokens.size(); ++index) {
        const Token& token = tokens[index];
        const Token* before = index > 0 ? at(index - 1) : nullptr;
        if (token.kind == TokenKind::String) {
            const bool joined = IsPunctuation(before, "..") || IsPunctuation(at(index + 1), "..");
            texts.push_back({token.text, token.line, joined});
        } else if (token.kind == TokenKind::Name && IsPunctuation(before, ".")) {
            texts.push_back({token.text, token.line});
        }
    }
    return texts;
}

}  // namespace tavimor::pack
