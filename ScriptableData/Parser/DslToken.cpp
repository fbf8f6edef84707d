/*
 * Cuts script text into tokens and returns for each the terminal number the grammar uses. Each
 * call to get() skips blanks and comments, then picks a reader by the first character: operator,
 * period, delimiter, quoted string, or otherwise a word. The readers share mIterator, advance it
 * past what they take and leave the token's text in mCurToken. The text of the token before it
 * stays in mLastToken, because the class of a plus or minus sign depends on it.
 */
#include "ScriptableData/Parser/DslToken.h"

#include <array>

#include "Common/Foundation/LogSystem.h"
#include "ScriptableData/Parser/DslSymbol.h"

namespace ScriptableData::Parser {

namespace {

// One bit each, so that a single table lookup can test a character against several classes at
// once, as EndsWord does.
enum CharClass : unsigned char {
    kWhiteSpace = 1,
    kDelimiter = 2,
    kOperator = 4,
};

constexpr std::array<unsigned char, 256> MakeCharClasses()
{
    std::array<unsigned char, 256> classes{};
    for (char c : std::string_view(" \t\r\n"))
        classes[static_cast<unsigned char>(c)] |= kWhiteSpace;
    // The period is left out because its meaning depends on what follows: get() and getWordToken()
    // decide whether it is a terminal of its own or part of a number.
    for (char c : std::string_view("{}()[],;"))
        classes[static_cast<unsigned char>(c)] |= kDelimiter;
    for (char c : std::string_view("~`!%^&*-+=|:<>?/"))
        classes[static_cast<unsigned char>(c)] |= kOperator;
    return classes;
}

constexpr std::array<unsigned char, 256> s_CharClasses = MakeCharClasses();

// The cast keeps the index within 0 to 255 where char is signed; a byte above 127 would otherwise
// index below the table.
bool Is(char c, CharClass cls) { return (s_CharClasses[static_cast<unsigned char>(c)] & cls) != 0; }

// A word stops at these without consuming them.
bool EndsWord(char c)
{
    return (s_CharClasses[static_cast<unsigned char>(c)] & (kWhiteSpace | kDelimiter | kOperator)) != 0 || c == '#';
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsHexDigit(char c) { return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

constexpr std::string_view s_EndOfInput = "<<eof>>";

}

DslToken::DslToken(std::string_view input)
    : mInput(input)
{
    // The keyword table carries its own terminal numbers; renumbering DslSymbol without it, or
    // reordering the two entries, stops the build here.
    static_assert(mKeywords[0].second == DslSymbol::TRUE_ && mKeywords[1].second == DslSymbol::FALSE_);
}

bool DslToken::isDelimiter(char c) { return c != '\0' && Is(c, kDelimiter); }
bool DslToken::isOperator(char c) { return c != '\0' && Is(c, kOperator); }
bool DslToken::isWhiteSpace(char c) { return Is(c, kWhiteSpace); }

// Consumes nothing and returns 0, which is no terminal's number, since those start at 1.
short DslToken::peek(int)
{
    LogSystem::Info("peek_token is not called in an LL(1) grammar\n");
    return 0;
}

short DslToken::get()
{
    // Both saves must come before the skip and the readers, which move the line number on and
    // overwrite mCurToken.
    mLastToken = mCurToken;
    mLastLineNumber = mLineNumber;

    skipWhiteSpaceAndComments();

    // The iterator stays at the end, so further calls keep returning the end-of-input terminal.
    if (AtEnd()) {
        mCurToken = s_EndOfInput;
        return DslSymbol::END_OF_SLK_INPUT;
    }

    const char c = CurChar();
    if (isOperator(c)) {
        getOperatorToken();
        return getOperatorTokenValue();
    }
    // A period before a digit falls through to the word reader, so .5 is one number, while the
    // period in a.b is a token of its own.
    if (c == '.' && NextChar() != '\0' && !IsDigit(NextChar())) {
        mCurToken = mInput.substr(mIterator++, 1);
        return DslSymbol::PERIOD;
    }
    if (isDelimiter(c)) {
        mCurToken = mInput.substr(mIterator++, 1);
        switch (c) {
        case '{':
            return DslSymbol::LBRACE;
        case '}':
            return DslSymbol::RBRACE;
        case '(':
            return DslSymbol::LPAREN;
        case ')':
            return DslSymbol::RPAREN;
        case '[':
            return DslSymbol::LBRACKET;
        case ']':
            return DslSymbol::RBRACKET;
        case ',':
            return DslSymbol::COMMA;
        default:
            return DslSymbol::SEMICOLON;
        }
    }
    if (c == '"' || c == '\'') {
        getStringToken();
        return DslSymbol::STRING;
    }
    return getWordToken();
}

void DslToken::skipWhiteSpaceAndComments()
{
    // Blanks and comments can alternate, so passes repeat until one consumes nothing. A comment,
    // its newline and an indented second comment take two passes, and a third finds nothing to
    // skip.
    for (;;) {
        const std::size_t start = mIterator;
        while (!AtEnd() && isWhiteSpace(CurChar())) {
            if (CurChar() == '\n')
                ++mLineNumber;
            ++mIterator;
        }
        if (CurChar() == '#') {
            // Stops on the newline rather than past it, so that the blank loop of the next pass
            // counts the line.
            while (!AtEnd() && CurChar() != '\n')
                ++mIterator;
        } else if (CurChar() == '/' && NextChar() == '/') {
            mIterator += 2;
            while (!AtEnd() && CurChar() != '\n')
                ++mIterator;
        } else if (CurChar() == '/' && NextChar() == '*') {
            // The asterisk of the opening does not count towards the closing.
            mIterator += 2;
            // A block comment without its closing mark runs to the end of the input, and get()
            // then reports the end.
            while (!AtEnd()) {
                if (CurChar() == '*' && NextChar() == '/') {
                    mIterator += 2;
                    break;
                }
                if (CurChar() == '\n')
                    ++mLineNumber;
                ++mIterator;
            }
        }
        if (mIterator == start || AtEnd())
            return;
    }
}

// Takes the longest operator that starts here, so a+++b yields ++ and then +. The comments are
// already skipped, so a slash seen here starts / or /=.
void DslToken::getOperatorToken()
{
    const std::size_t start = mIterator;
    const char c0 = CurChar();
    const char c1 = NextChar();
    std::size_t length = 1;
    switch (c0) {
    case '&':
    case '|':
        if (c1 == c0)
            length = mIterator + 2 < mInput.size() && mInput[mIterator + 2] == '=' ? 3 : 2;
        else if (c1 == '=')
            length = 2;
        break;
    case '+':
    case '-':
        if (c1 == c0 || c1 == '=')
            length = 2;
        break;
    case '<':
        if (c1 == '<')
            length = mIterator + 2 < mInput.size() && mInput[mIterator + 2] == '=' ? 3 : 2;
        else if (c1 == '=')
            length = 2;
        break;
    case '>':
        // The right shifts have the longest forms: >> takes 2 characters, >>= and >>> take 3, and
        // >>>= takes 4.
        if (c1 == '>') {
            const char c2 = mIterator + 2 < mInput.size() ? mInput[mIterator + 2] : '\0';
            const char c3 = mIterator + 3 < mInput.size() ? mInput[mIterator + 3] : '\0';
            if (c2 == '>')
                length = c3 == '=' ? 4 : 3;
            else
                length = c2 == '=' ? 3 : 2;
        } else if (c1 == '=') {
            length = 2;
        }
        break;
    case '!':
    case '%':
    case '*':
    case '/':
    case '=':
    case '^':
        if (c1 == '=')
            length = 2;
        break;
    default:  // ~ ` : ? stand alone
        break;
    }
    mIterator += length;
    mCurToken = mInput.substr(start, length);
}

// Needs the non-empty token that getOperatorToken() has just stored.
short DslToken::getOperatorTokenValue() const
{
    const char c0 = mCurToken[0];
    const char c1 = mCurToken.size() > 1 ? mCurToken[1] : '\0';
    const bool single = mCurToken.size() == 1;
    // Operators that match no test below keep class 0, the loosest; = and += end up here.
    int operatorClass = 0;
    if ((c0 == '|' && c1 == '|'))
        operatorClass = 2;
    else if (c0 == '&' && c1 == '&')
        operatorClass = 3;
    else if (single && c0 == '|')
        operatorClass = 4;
    else if (single && c0 == '^')
        operatorClass = 5;
    else if (single && c0 == '&')
        operatorClass = 6;
    else if (single && (c0 == '?' || c0 == ':'))
        operatorClass = 1;
    else if ((c0 == '=' || c0 == '!') && c1 == '=')
        operatorClass = 7;
    else if ((c0 == '<' || c0 == '>') && (single || c1 == '='))
        operatorClass = 8;
    else if ((c0 == '<' || c0 == '>') && c1 == c0)
        operatorClass = 9;
    else if (single && (c0 == '%' || c0 == '*' || c0 == '/'))
        operatorClass = 11;
    else if (((c0 == '+' || c0 == '-') && c1 == c0) || (single && (c0 == '~' || c0 == '!')))
        operatorClass = 12;
    else if (single && (c0 == '+' || c0 == '-')) {
        // A sign is binary only after something that can end an operand.
        const bool followsOperand = !mLastToken.empty() && !isDelimiter(mLastToken[0]) && !isOperator(mLastToken[0]);
        // In a - 1 the last token is a, which gives the binary class 10; in x = -1 it is the =
        // sign, which gives the unary class 12. At the start of the input there is no last token,
        // so a sign there is unary too.
        operatorClass = followsOperand ? 10 : 12;
    }
    return DslSymbol::OperatorTerminal(operatorClass);
}

// Either quote character opens a string and only the same one closes it, so "it's" needs no
// backslash. The token excludes the quotes but keeps backslashes as written; nothing is decoded
// here.
void DslToken::getStringToken()
{
    const char quote = CurChar();
    ++mIterator;
    const std::size_t start = mIterator;
    while (!AtEnd() && CurChar() != quote) {
        const char c = CurChar();
        if (c == '\n')
            ++mLineNumber;
        ++mIterator;
        // A backslash keeps the next character, whatever it is, in the text.
        if (c == '\\' && !AtEnd())
            ++mIterator;
    }
    mCurToken = mInput.substr(start, mIterator - start);
    // The input may end before a closing quote; the token is then the rest of the text, and there
    // is nothing to step over.
    if (!AtEnd())
        ++mIterator;
}

short DslToken::getWordToken()
{
    const std::size_t start = mIterator;
    bool isHex = false;
    if (CurChar() == '0' && NextChar() == 'x') {
        isHex = true;
        mIterator += 2;
    }
    // Holds while everything read so far fits a number. Once false it stays false, so 12ab is a
    // single identifier.
    bool isNumber = true;
    while (!AtEnd()) {
        const char c = CurChar();
        if (EndsWord(c))
            break;
        if (c == '.') {
            // A period ends an identifier, so a.b stops after a. In a number it is kept when a
            // digit of the same base follows: 1.5 is one token, but 3.x stops after 3.
            if (!isNumber)
                break;
            const char next = NextChar();
            if (next != '\0' && !(isHex ? IsHexDigit(next) : IsDigit(next)))
                break;
        } else if (isNumber) {
            isNumber = isHex ? IsHexDigit(c) : IsDigit(c);
        }
        ++mIterator;
    }
    mCurToken = mInput.substr(start, mIterator - start);
    // Keywords are compared with the complete word, so a longer name that merely begins with one
    // remains an identifier.
    for (const auto& [keyword, terminal] : mKeywords)
        if (mCurToken == keyword)
            return terminal;
    return isNumber ? DslSymbol::NUMBER : DslSymbol::IDENTIFIER;
}

}
