#pragma once
// Helpers of the script language tests: capturing log lines, running the
// parser directly (without the loader's own checks), and printing trees.

#include <string>
#include <string_view>
#include <vector>

#include "Common/Foundation/LogSystem.h"
#include "ScriptableData/Parser/DslError.h"
#include "ScriptableData/ScriptableDataInfo.h"

namespace ScriptTest {

// Collects every log line while it lives, and restores the previous hook.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& Lines() const { return m_Lines; }
    std::vector<std::string> ErrorLines() const;

private:
    LogSystemOutputDelegation m_Previous;
    std::vector<std::string> m_Lines;
    std::vector<Log_Type> m_Types;
};

struct ParseResult {
    ScriptableData::ScriptableDataInfoList Statements;
    bool HasError = false;
    ScriptableData::Parser::DslError::EarlyEnd EarlyEnd = ScriptableData::Parser::DslError::EarlyEnd::None;
    std::vector<std::string> ErrorLines;
};

// Parses text with the lexer, the parser and the tree builder alone.
// Stepwise, the parser expands one production at a time (as it does for
// actions that observe every prediction) instead of whole chains.
ParseResult Parse(std::string_view text, bool stepwise = false);

// Every top-level statement printed, joined by "\n".
std::string PrintAll(const ScriptableData::ScriptableDataInfoList& statements);

}
