#pragma once
// The lexer of the script language, pulled one token at a time by the
// parser.  It never fails: every character sequence yields some token, and
// the end of the text yields END_OF_SLK_INPUT again and again.
//
// Token texts are views into the input (string literals without their
// quotes, backslashes kept as written), so lexing allocates nothing; the
// input must outlive the lexer and the texts it handed out.  The text is
// UTF-8; every character the lexer tells apart is ASCII, so a multi-byte
// character simply belongs to the word it stands in.

#include <array>
#include <string_view>
#include <utility>

namespace ScriptableData::Parser {

class DslToken {
public:
    explicit DslToken(std::string_view input);

    // Reads the next token and returns its terminal number.
    short get();
    // Never needed by an LL(1) grammar: logs that and returns 0.
    short peek(int level);

    std::string_view getCurToken() const { return mCurToken; }
    // The text of the token before the current one: by the time a semantic
    // action runs, the parser has already read one token past its terminal.
    std::string_view getLastToken() const { return mLastToken; }
    // The line on which the previous token ended.
    int getLastLineNumber() const { return mLastLineNumber; }
    int getLineNumber() const { return mLineNumber; }

    static bool isDelimiter(char c);
    static bool isOperator(char c);
    static bool isWhiteSpace(char c);

private:
    char CurChar() const { return mIterator < mInput.size() ? mInput[mIterator] : '\0'; }
    char NextChar() const { return mIterator + 1 < mInput.size() ? mInput[mIterator + 1] : '\0'; }
    bool AtEnd() const { return mIterator >= mInput.size(); }

    void skipWhiteSpaceAndComments();
    void getOperatorToken();
    short getOperatorTokenValue() const;
    void getStringToken();
    short getWordToken();

    std::string_view mInput;
    std::size_t mIterator = 0;
    std::string_view mCurToken;
    std::string_view mLastToken;
    int mLineNumber = 1;
    int mLastLineNumber = 1;

    // Keywords are matched case-sensitively.
    static constexpr std::array<std::pair<std::string_view, short>, 2> mKeywords{{{"true", 24}, {"false", 25}}};
};

}
