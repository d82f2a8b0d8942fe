#include "pack/plain_chunk.h"

#include <array>
#include <cstddef>
#include <cstdint>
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
    kSpace = 1 << 3,
};
constexpr std::array<uint8_t, 256> kClasses = [] {
    std::array<uint8_t, 256> classes{};
    for (int byte = 'a'; byte <= 'z'; ++byte) classes[static_cast<size_t>(byte)] = kLetter;
    for (int byte = 'A'; byte <= 'Z'; ++byte) classes[static_cast<size_t>(byte)] = kLetter;
    classes['_'] = kLetter;
    for (int byte = '0'; byte <= '9'; ++byte) classes[static_cast<size_t>(byte)] = kDigit;
    for (const char byte : {'"', '\'', '\\', '\n', '\r'}) classes[static_cast<uint8_t>(byte)] = kEndsQuoted;
    for (const char byte : {' ', '\t', '\n', '\r', '\f', '\v'}) classes[static_cast<uint8_t>(byte)] |= kSpace;
    return classes;
}();

constexpr bool Is(char byte, uint8_t classes) { return kClasses[static_cast<uint8_t>(byte)] & classes; }
constexpr bool IsDigit(char byte) { return Is(byte, kDigit); }
constexpr bool IsNameStart(char byte) { return Is(byte, kLetter); }
constexpr bool IsNameByte(char byte) { return Is(byte, kLetter | kDigit); }

// The token that each byte begins: a word, a number or a string (a literal) goes on past the byte, and "==", "[[" and
// "[=" are other tokens than that of their first byte. "--" begins a comment, which is skipped already.
constexpr std::array<Token, 256> kTokenOf = [] {
    std::array<Token, 256> tokens{};
    tokens.fill(Token::Other);
    for (int byte = 0; byte < 256; ++byte) {
        if (IsNameStart(static_cast<char>(byte))) tokens[static_cast<size_t>(byte)] = Token::Name;
        if (IsDigit(static_cast<char>(byte))) tokens[static_cast<size_t>(byte)] = Token::Number;
    }
    const std::pair<char, Token> punctuation[] = {
        {'"', Token::Literal},   {'\'', Token::Literal}, {'=', Token::Equals}, {'[', Token::OpenKey},
        {']', Token::CloseKey},  {'{', Token::Open},     {'}', Token::Close},  {',', Token::Comma},
        {';', Token::Semicolon}, {'-', Token::Minus},
    };
    for (const auto& [byte, token] : punctuation) tokens[static_cast<uint8_t>(byte)] = token;
    return tokens;
}();

// A word of up to 8 bytes as a number, a number of its own, as no byte of a word is 0.
constexpr uint64_t Packed(std::string_view word) {
    uint64_t packed = 0;
    for (const char byte : word) packed = packed << 8 | static_cast<uint8_t>(byte);
    return packed;
}

Token KindOfWord(std::string_view word) {
    constexpr size_t kLongestKeyword = 8;
    if (word.size() > kLongestKeyword) return Token::Name;
    switch (Packed(word)) {
        case Packed("false"):
        case Packed("nil"):
        case Packed("true"): return Token::Literal;
        case Packed("local"): return Token::Local;
        case Packed("return"): return Token::Return;
        case Packed("and"):
        case Packed("break"):
        case Packed("do"):
        case Packed("else"):
        case Packed("elseif"):
        case Packed("end"):
        case Packed("for"):
        case Packed("function"):
        case Packed("if"):
        case Packed("in"):
        case Packed("not"):
        case Packed("or"):
        case Packed("repeat"):
        case Packed("then"):
        case Packed("until"):
        case Packed("while"): return Token::Other;
        default: return Token::Name;
    }
}

class Lexer {
public:
    explicit Lexer(std::string_view chunk) : at_(chunk.data()), end_(chunk.data() + chunk.size()) {}

    Token Next() {
        if (!SkipSpaceAndComments()) return Token::Other;
        if (at_ == end_) return Token::End;
        const char byte = *at_;
        const Token token = kTokenOf[static_cast<uint8_t>(byte)];
        if (token == Token::Name) return Word();
        if (token == Token::Number) return Number();
        ++at_;
        if (token == Token::Literal) return String(byte);
        if (token == Token::Equals) return Follows('=') ? Token::Other : Token::Equals;
        if (token == Token::OpenKey)
            return Follows('[') || Follows('=') ? Token::Other : Token::OpenKey;  // or a long string
        return token;
    }

private:
    bool Follows(char byte) const { return at_ < end_ && *at_ == byte; }

    // False at what may begin a long comment.
    bool SkipSpaceAndComments() {
        for (;;) {
            while (at_ < end_ && Is(*at_, kSpace)) ++at_;
            if (end_ - at_ < 2 || at_[0] != '-' || at_[1] != '-') return true;
            at_ += 2;
            if (Follows('[')) return false;
            while (at_ < end_ && *at_ != '\n' && *at_ != '\r') ++at_;
        }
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
    explicit Parser(std::string_view chunk) : lexer_(chunk), token_(lexer_.Next()), ahead_(lexer_.Next()) {}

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
    void Advance() { token_ = std::exchange(ahead_, lexer_.Next()); }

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
        const bool named = token_ == Token::Name && ahead_ == Token::Equals;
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
    Token token_;
    Token ahead_;  // the token after it
    int registers_ = 0;
    int locals_ = 0;
    int constants_ = 0;
};

}  // namespace

bool IsPlainChunk(std::string_view chunk) { return chunk.size() < kLongest && Parser(chunk).Chunk(); }

}  // namespace tavimor::pack
