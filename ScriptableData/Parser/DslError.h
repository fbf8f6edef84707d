#pragma once
// The parser's error reporter: logs every error through LogSystem and
// records whether the parse failed.  A parse goes on after an error, so
// that every error of a text is logged.
//
// Besides the failures, it records how a parse ended early although the
// grammar lets it pass (a stray closer ends the program; the symbol stack
// fills up; the actions abort because the tree would be too deep), with the
// line and token where that happened, so that the loader can refuse such a
// text instead of silently keeping only its beginning.

#include <string>
#include <string_view>

namespace ScriptableData::Parser {

class DslToken;

class DslError {
public:
    enum class EarlyEnd {
        None,
        InputLeft,      // the program ended before the end of the text
        StackOverflow,  // nesting filled the parser's symbol stack
        TooDeep,        // the tree would be nested or chained too deeply
    };

    explicit DslError(DslToken& tokens)
        : tokens(tokens)
    { }

    bool HasError() const { return mHasError; }

    // The expected terminal is missing: logged, and the parse goes on as if
    // it had been there.  Returns the same lookahead.
    short mismatch(short terminal, short token);
    // No production fits the lookahead: logged, and the token is skipped.
    // Returns the next token.
    short no_entry(short nonterminal, short token, int level);
    void input_left();
    void message(std::string_view message);

    void stack_overflow();
    void too_deep();

    EarlyEnd GetEarlyEnd() const { return mEarlyEnd; }
    int GetEarlyEndLine() const { return mEarlyEndLine; }
    const std::string& GetEarlyEndToken() const { return mEarlyEndToken; }

private:
    void RecordEarlyEnd(EarlyEnd reason);

    DslToken& tokens;
    bool mHasError = false;
    EarlyEnd mEarlyEnd = EarlyEnd::None;
    int mEarlyEndLine = 0;
    std::string mEarlyEndToken;
};

}
