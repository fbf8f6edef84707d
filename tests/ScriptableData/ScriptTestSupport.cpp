/*
 * Redirects the log hook into memory and drives the lexer, parser and tree builder over one text.
 * A parse runs from an arena that holds the text, through the token stream, to the action that
 * builds nodes, and the result carries the statements together with the error lines logged
 * meanwhile. Captures have to end in the reverse order of their creation, because each one puts
 * back the hook it found.
 */
#include "ScriptTestSupport.h"

#include "ScriptableData/Parser/DslParser.h"
#include "ScriptableData/Parser/DslToken.h"
#include "ScriptableData/Parser/RuntimeAction.h"
#include "ScriptableData/SyntaxTreePrinter.h"

namespace ScriptTest {

LogCapture::LogCapture()
    : m_Previous(LogSystem::GetOnOutput())
{
    LogSystem::SetOnOutput([this](Log_Type type, std::string line) {
        // Type and text are pushed in pairs, so one index names both; ErrorLines relies on that.
        m_Types.push_back(type);
        m_Lines.push_back(std::move(line));
    });
}

LogCapture::~LogCapture() { LogSystem::SetOnOutput(m_Previous); }

std::vector<std::string> LogCapture::ErrorLines() const
{
    std::vector<std::string> errors;
    for (std::size_t i = 0; i < m_Lines.size(); ++i)
        if (m_Types[i] == Log_Type::LT_Error)
            errors.push_back(m_Lines[i]);
    return errors;
}

namespace {
// Forwards to the tree builder but observes every prediction.
class StepwiseAction final : public ScriptableData::Parser::DslAction {
public:
    explicit StepwiseAction(ScriptableData::Parser::DslAction& inner)
        : m_Inner(inner)
    { }
    // The body is empty because overriding is the point; build steps and the abort flag pass to
    // the inner action unchanged.
    void predict(short) override { }
    void execute(int number) override { m_Inner.execute(number); }
    bool aborted() const override { return m_Inner.aborted(); }

private:
    ScriptableData::Parser::DslAction& m_Inner;
};
}

ParseResult Parse(std::string_view text, bool stepwise)
{
    using namespace ScriptableData::Parser;
    ParseResult result;
    LogCapture log;
    // The arena gets its own copy of the text and comes before the lexer, which reads from it.
    auto arena = SyntaxNodeArena::ForText(std::string(text));
    DslToken tokens(arena->Text());
    DslError error(tokens);
    RuntimeAction action(result.Statements, arena);
    action.SetOnGetLastToken([&tokens]() { return tokens.getLastToken(); });
    action.SetOnGetLastLineNumber([&tokens]() { return tokens.getLastLineNumber(); });
    StepwiseAction stepwiseAction(action);
    if (stepwise)
        DslParser::parse(stepwiseAction, tokens, error, 0);
    else
        DslParser::parse(action, tokens, error, 0);
    result.HasError = error.HasError();
    result.EarlyEnd = error.GetEarlyEnd();
    result.ErrorLines = log.ErrorLines();
    return result;
}

std::string PrintAll(const ScriptableData::ScriptableDataInfoList& statements)
{
    std::string out;
    for (const auto& statement : statements) {
        if (!out.empty())
            out += '\n';
        out += ScriptableData::SyntaxTreePrinter::Print(*statement);
    }
    return out;
}

}
