#include "pack/plain_chunk.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>

namespace tavimor::pack {
namespace {

// Well within Lua's own limits: 200 levels of syntax, 250 registers, 200 locals and 2^18 - 1 constants a function,
// and a line count that an int holds.
constexpr int kDeepest = 32;
constexpr int kMostRegisters = 200;
constexpr int kMostLocals = 100;
constexpr int kMostConstants = 100'000;
constexpr size_t kLongest = size_t{1} << 30;
// Lua holds the items of a list in registers, and stores them in the table each time that 50 are held.
constexpr int kItemsHeld = 50;
// What a field's key and value may take beside the table while the value is read.
constexpr int kFieldRegisters = 2;

enum class Token {
    End,
    Name,
    Local,
    Return,
    Literal,  // a string, nil, true or false
    Number,
    Equals,
    Open,
    Close,
    OpenKey,
    CloseKey,
    Comma,
    Semicolon,
    Minus,
    Other,  // anything else, and anything in doubt
};

// Bytes are told apart by their ASCII values, as a locale could give Lua's letters more.
enum ByteClass : uint8_t {
    kLetter = 1,  // or "_"
    kDigit = 1 << 1,
    kEndsQuoted = 1 << 2,  // a quote, a backslash or a line break
};
constexpr std::array<uint8_t, 256> kClasses = [] {
    std::array<uint8_t, 256> classes{};
    for (int byte = 'a'; byte <= 'z'; ++byte) classes[static_cast<size_t>(byte)] = kLetter;
    for (int byte = 'A'; byte <= 'Z'; ++byte) classes[static_cast<size_t>(byte)] = kLetter;
    classes['_'] = kLetter;
    for (int byte = '0'; byte <= '9'; ++byte) classes[static_cast<size_t>(byte)] = kDigit;
    for (const char byte : {'"', '\'', '\\', '\n', '\r'}) classes[static_cast<uint8_t>(byte)] = kEndsQuoted;
    return classes;
}();

bool Is(char byte, uint8_t classes) { return kClasses[static_cast<uint8_t>(byte)] & classes; }
bool IsDigit(char byte) { return Is(byte, kDigit); }
bool IsNameStart(char byte) { return Is(byte, kLetter); }
bool IsNameByte(char byte) { return Is(byte, kLetter | kDigit); }

Token KindOfWord(std::string_view word) {
    constexpr size_t kLongestKeyword = 8;
    if (word.size() > kLongestKeyword) return Token::Name;
    static constexpr std::pair<std::string_view, Token> kKeywords[] = {
        {"and", Token::Other},      {"break", Token::Other}, {"do", Token::Other},      {"else", Token::Other},
        {"elseif", Token::Other},   {"end", Token::Other},   {"false", Token::Literal}, {"for", Token::Other},
        {"function", Token::Other}, {"if", Token::Other},    {"in", Token::Other},      {"local", Token::Local},
        {"nil", Token::Literal},    {"not", Token::Other},   {"or", Token::Other},      {"repeat", Token::Other},
        {"return", Token::Return},  {"then", Token::Other},  {"true", Token::Literal},  {"until", Token::Other},
        {"while", Token::Other},
    };
    for (const auto& [keyword, token] : kKeywords) {
        if (keyword.front() == word.front() && keyword == word) return token;
    }
    return Token::Name;
}

class Lexer {
public:
    explicit Lexer(std::string_view chunk) : at_(chunk.data()), end_(chunk.data() + chunk.size()) {}

    Token Next() {
        if (!SkipSpaceAndComments()) return Token::Other;
        if (at_ == end_) return Token::End;
        const char byte = *at_;
        if (IsNameStart(byte)) return Word();
        if (IsDigit(byte)) return Number();
        ++at_;
        switch (byte) {
            case '"':
            case '\'': return String(byte);
            case '=': return Follows('=') ? Token::Other : Token::Equals;
            case '[': return Follows('[') || Follows('=') ? Token::Other : Token::OpenKey;  // or a long string
            case ']': return Token::CloseKey;
            case '{': return Token::Open;
            case '}': return Token::Close;
            case ',': return Token::Comma;
            case ';': return Token::Semicolon;
            case '-': return Token::Minus;  // "--" begins a comment, which is skipped already
            default: return Token::Other;
        }
    }

private:
    bool Follows(char byte) const { return at_ < end_ && *at_ == byte; }

    // False at what may begin a long comment.
    bool SkipSpaceAndComments() {
        while (at_ < end_) {
            switch (*at_) {
                case ' ':
                case '\t':
                case '\n':
                case '\r':
                case '\f':
                case '\v': ++at_; break;
                case '-':
                    if (end_ - at_ < 2 || at_[1] != '-') return true;
                    at_ += 2;
                    if (Follows('[')) return false;
                    while (at_ < end_ && *at_ != '\n' && *at_ != '\r') ++at_;
                    break;
                default: return true;
            }
        }
        return true;
    }

    Token Word() {
        const char* const start = at_;
        while (at_ < end_ && IsNameByte(*at_)) ++at_;
        return KindOfWord(std::string_view(start, static_cast<size_t>(at_ - start)));
    }

    // Digits, maybe with a fraction; Lua reads what follows them that a name could hold into the number, as it does an
    // exponent, and is left to say what it makes of that.
    Token Number() {
        SkipDigits();
        if (Follows('.')) {
            ++at_;
            if (at_ == end_ || !IsDigit(*at_)) return Token::Other;
            SkipDigits();
        }
        return at_ < end_ && (IsNameByte(*at_) || *at_ == '.') ? Token::Other : Token::Number;
    }

    void SkipDigits() {
        while (at_ < end_ && IsDigit(*at_)) ++at_;
    }

    // A string on one line, whose escapes are a byte that follows the backslash or a decimal code of a byte.
    Token String(char quote) {
        while (at_ < end_) {
            const char byte = *at_++;
            if (!Is(byte, kEndsQuoted)) continue;
            if (byte == quote) return Token::Literal;
            if (byte == '\n' || byte == '\r') return Token::Other;
            if (byte != '\\') continue;  // the other quote
            if (at_ == end_ || *at_ == '\n' || *at_ == '\r') return Token::Other;
            if (!IsDigit(*at_)) {
                ++at_;
                continue;
            }
            int code = 0;
            for (int digits = 0; digits < 3 && at_ < end_ && IsDigit(*at_); ++digits) code = code * 10 + (*at_++ - '0');
            if (code > 255) return Token::Other;
        }
        return Token::Other;
    }

    const char* at_;
    const char* const end_;
};

class Parser {
public:
    explicit Parser(std::string_view chunk) : lexer_(chunk) { Advance(); }

    bool Chunk() {
        for (;;) {
            switch (token_) {
                case Token::End: return true;
                case Token::Return:
                    Advance();
                    if (token_ != Token::End && token_ != Token::Semicolon && !Value(0)) return false;
                    Take(Token::Semicolon);
                    return token_ == Token::End;
                case Token::Local:
                    Advance();
                    if (token_ != Token::Name || ++locals_ > kMostLocals) return false;
                    Advance();
                    if (Take(Token::Equals) && !Value(0)) return false;
                    ++registers_;  // which the local holds from here on
                    break;
                case Token::Name:
                    Advance();
                    if (!Constant() || !Take(Token::Equals) || !Value(0)) return false;
                    break;
                default: return false;
            }
            Take(Token::Semicolon);
        }
    }

private:
    void Advance() { token_ = ahead_ ? *std::exchange(ahead_, std::nullopt) : lexer_.Next(); }

    Token Peek() {
        if (!ahead_) ahead_ = lexer_.Next();
        return *ahead_;
    }

    bool Take(Token token) {
        if (token_ != token) return false;
        Advance();
        return true;
    }

    bool Constant() { return ++constants_ <= kMostConstants; }

    bool Value(int depth) {
        switch (token_) {
            case Token::Literal:
            case Token::Number:
            case Token::Name: Advance(); return Constant();
            case Token::Minus: Advance(); return Take(Token::Number) && Constant();
            case Token::Open: return Table(depth + 1);
            default: return false;
        }
    }

    bool Table(int depth) {
        if (depth > kDeepest || ++registers_ > kMostRegisters) return false;
        Advance();
        int held = 0;  // items of the list in registers
        while (token_ != Token::Close) {
            if (!Field(depth, held)) return false;
            if (!Take(Token::Comma) && !Take(Token::Semicolon)) break;
        }
        if (!Take(Token::Close)) return false;
        registers_ -= 1 + held;
        return true;
    }

    bool Field(int depth, int& held) {
        const bool keyed = token_ == Token::OpenKey;
        const bool named = token_ == Token::Name && Peek() == Token::Equals;
        if (keyed || named) {
            registers_ += kFieldRegisters;
            Advance();
            const bool key = keyed ? Value(depth) && Take(Token::CloseKey) && Take(Token::Equals)
                                   : Constant() && Take(Token::Equals);
            if (!key || !Value(depth)) return false;
            registers_ -= kFieldRegisters;
            return true;
        }
        if (!Value(depth) || ++registers_ > kMostRegisters) return false;
        if (++held == kItemsHeld) registers_ -= std::exchange(held, 0);
        return true;
    }

    Lexer lexer_;
    Token token_ = Token::End;
    std::optional<Token> ahead_;
    int registers_ = 0;
    int locals_ = 0;
    int constants_ = 0;
};

}  // namespace

bool IsPlainChunk(std::string_view chunk) { return chunk.size() < kLongest && Parser(chunk).Chunk(); }

}  // namespace tavimor::pack
