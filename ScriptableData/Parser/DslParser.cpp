#include "ScriptableData/Parser/DslParser.h"

#include "ScriptableData/Parser/DslString.h"
#include "ScriptableData/Parser/DslSymbol.h"

namespace ScriptableData::Parser {

namespace {

constexpr DslTableGenerator::GrammarText s_Grammar{
    DslString::Terminal_name,
    DslString::Nonterminal_name,
    DslString::Action_name,
    DslString::Production_name,
};

constexpr DslTableGenerator::Tables s_Tables = DslTableGenerator::Generate(s_Grammar);

static_assert(s_Tables.ConflictCount == 0, "the script grammar is not LL(1)");
static_assert(s_Tables.TerminalCount == DslSymbol::TerminalCount);
static_assert(s_Tables.NonterminalCount == DslSymbol::NonterminalCount);
static_assert(s_Tables.ActionCount == DslSymbol::ActionCount);
static_assert(s_Tables.ProductionCount == DslSymbol::ProductionCount);

constexpr DslTableGenerator::CompiledTables s_Compiled = DslTableGenerator::Compile(s_Tables);

}

const DslTableGenerator::Tables& DslParser::GetTables() { return s_Tables; }

void DslParser::parse(DslAction& action, DslToken& tokens, DslError& error, short start_symbol)
{
    short stack[StackSize];
    int top = StackSize - 1; // the stack grows towards the first entry
    stack[top] = 0;
    stack[--top] = start_symbol != 0 ? start_symbol : DslSymbol::START_SYMBOL;

    short token = tokens.get();
    short newToken = token;
    const bool chainExpansions = !action.observesPredictions();

    for (short symbol = stack[top++]; symbol != 0; symbol = stack[top++]) {
        for (;;) {
            if (DslSymbol::IsAction(symbol)) {
                action.execute(symbol - DslSymbol::ActionBase);
                if (action.aborted()) {
                    error.too_deep();
                    return;
                }
            } else if (DslSymbol::IsNonterminal(symbol)) {
                // The whole chain of expansions up to the next terminal at
                // once, when nothing observes the single productions and the
                // chain cannot fill the stack (near the limit the single
                // steps find the exact point of overflow).
                const DslTableGenerator::Closure& chain = s_Compiled.At(s_Tables, symbol, token);
                if (chainExpansions && chain.Valid && chain.Peak <= top) {
                    for (int i = 0; i < chain.ActionCount; ++i) {
                        action.execute(s_Compiled.Cells[static_cast<std::size_t>(chain.Actions + i)] - DslSymbol::ActionBase);
                        if (action.aborted()) {
                            error.too_deep();
                            return;
                        }
                    }
                    for (int i = 0; i < chain.PushCount; ++i)
                        stack[--top] = s_Compiled.Cells[static_cast<std::size_t>(chain.Pushes + i)];
                    break;
                }
                const int production = s_Tables.Predict(symbol, token);
                if (production != 0) {
                    action.predict(static_cast<short>(production));
                    const int row = s_Tables.Production_row[static_cast<std::size_t>(production)];
                    const int count = s_Tables.Production[static_cast<std::size_t>(row)];
                    for (int i = row + count; i >= row + 2; --i) {
                        if (top == 0) {
                            error.stack_overflow();
                            return;
                        }
                        stack[--top] = s_Tables.Production[static_cast<std::size_t>(i)];
                    }
                } else {
                    newToken = error.no_entry(symbol, token, 0);
                }
            } else if (symbol >= 1) {
                if (symbol == token) {
                    token = newToken = tokens.get();
                    break;
                }
                newToken = error.mismatch(symbol, token);
            } else {
                error.message("\n parser error: symbol value 0\n");
            }
            if (newToken == token)
                break;
            // A skipped token: try the same symbol with the next one, unless
            // the input has ended.
            token = newToken;
            if (token == DslSymbol::END_OF_SLK_INPUT)
                break;
        }
    }
    if (token != DslSymbol::END_OF_SLK_INPUT)
        error.input_left();
}

}
