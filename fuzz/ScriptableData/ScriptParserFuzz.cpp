// Script text from outside (skill, story and GM scripts, GM command texts)
// through the whole loader: decoding, lexing, parsing and tree building.
// Beyond not crashing, hanging or running out of memory, the parser must
// give the same result whether it runs whole chains of expansions at once
// (as it does for the tree builder) or one production at a time.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "ScriptableData/Parser/DslError.h"
#include "ScriptableData/Parser/DslParser.h"
#include "ScriptableData/Parser/DslToken.h"
#include "ScriptableData/Parser/RuntimeAction.h"
#include "ScriptableData/ScriptableDataFile.h"
#include "ScriptableData/SyntaxTreePrinter.h"

namespace {

using namespace ScriptableData;
using namespace ScriptableData::Parser;

class StepwiseAction final : public DslAction {
public:
    explicit StepwiseAction(DslAction& inner)
        : m_Inner(inner)
    { }
    void predict(short) override { }
    void execute(int number) override { m_Inner.execute(number); }
    bool aborted() const override { return m_Inner.aborted(); }

private:
    DslAction& m_Inner;
};

struct Outcome {
    std::string Trees;
    bool HasError = false;
    DslError::EarlyEnd End = DslError::EarlyEnd::None;
};

Outcome ParseWith(std::string_view text, bool stepwise)
{
    Outcome outcome;
    ScriptableDataInfoList statements;
    auto arena = SyntaxNodeArena::ForText(std::string(text));
    DslToken tokens(arena->Text());
    DslError error(tokens);
    RuntimeAction action(statements, arena);
    action.SetOnGetLastToken([&tokens]() { return tokens.getLastToken(); });
    action.SetOnGetLastLineNumber([&tokens]() { return tokens.getLastLineNumber(); });
    StepwiseAction stepwiseAction(action);
    if (stepwise)
        DslParser::parse(stepwiseAction, tokens, error, 0);
    else
        DslParser::parse(action, tokens, error, 0);
    for (const auto& statement : statements) {
        outcome.Trees += SyntaxTreePrinter::Print(*statement);
        outcome.Trees += '\n';
    }
    outcome.HasError = error.HasError();
    outcome.End = error.GetEarlyEnd();
    return outcome;
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text =
        ScriptableDataFile::DecodeText(std::string_view(reinterpret_cast<const char*>(data), size));

    ScriptableDataFile file;
    const bool loaded = file.LoadFromString(text, "fuzz");
    for (const auto& info : file.ScriptableDatas()) {
        // A failed load leaves only emptied entries.
        if (!loaded && (!info->Functions().empty() || info->IsLoaded()))
            std::abort();
    }

    const Outcome chained = ParseWith(text, false);
    const Outcome single = ParseWith(text, true);
    if (chained.Trees != single.Trees || chained.HasError != single.HasError || chained.End != single.End)
        std::abort();
    return 0;
}
