/*
 * Logs syntax errors and steers the parser's recovery through the token it returns. Failures set
 * mHasError, while early ends set only mEarlyEnd, so a caller has to look at both.
 */
#include "ScriptableData/Parser/DslError.h"

#include "Common/Foundation/LogSystem.h"
#include "ScriptableData/Parser/DslString.h"
#include "ScriptableData/Parser/DslToken.h"

namespace ScriptableData::Parser {

short DslError::mismatch(short terminal, short token)
{
    LogSystem::Error(" expecting {0} but found {1}", DslString::GetSymbolName(terminal),
                     DslString::GetSymbolName(token));
    mHasError = true;
    // The unchanged token tells the parser to drop the expected symbol and move on.
    return token;
}

short DslError::no_entry(short, short token, int)
{
    LogSystem::Error(" syntax error: skipping input {0}", DslString::GetSymbolName(token));
    mHasError = true;
    // A different token makes the parser try the same nonterminal again with it.
    return tokens.get();
}

void DslError::input_left()
{
    LogSystem::Error("input left.");
    RecordEarlyEnd(EarlyEnd::InputLeft);
}

void DslError::message(std::string_view message) { LogSystem::Error("{0}", message); }

void DslError::stack_overflow()
{
    message("DslParse: stack overflow\n");
    RecordEarlyEnd(EarlyEnd::StackOverflow);
}

void DslError::too_deep() { RecordEarlyEnd(EarlyEnd::TooDeep); }

void DslError::RecordEarlyEnd(EarlyEnd reason)
{
    // The first reason stands, together with its line and token.
    if (mEarlyEnd != EarlyEnd::None)
        return;
    mEarlyEnd = reason;
    mEarlyEndLine = tokens.getLineNumber();
    mEarlyEndToken = std::string(tokens.getCurToken());
}

}
