#include "ScriptableData/Parser/DslParser.h"

#include <array>
#include <cstdint>

#include "ScriptableData/Parser/DslString.h"
#include "ScriptableData/Parser/DslSymbol.h"
#include "ScriptableData/Parser/RuntimeAction.h"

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

// The chains in a compact table indexed by nonterminal and lookahead
// directly: most steps of a parse are chains.
struct ChainStep {
    std::uint16_t Cells = 0;  // the actions, then the symbols to push
    std::uint8_t ActionCount = 0;
    std::uint8_t PushCount = 0;
    std::int16_t Peak = 0;
    std::int16_t Chain = -1;  // the chain's number; -1 where the lookahead is an error
};

constexpr int LookaheadRow = 32;
static_assert(DslSymbol::TerminalCount < LookaheadRow);

constexpr int ChainStepCount = DslSymbol::NonterminalCount * LookaheadRow;

struct ChainTables {
    std::array<ChainStep, ChainStepCount> Steps{};
    // What a chain leaves under its terminal is mostly actions and the tails
    // of the operator levels, which derive nothing before the next token
    // when no operator follows.  After the terminal's match with the next
    // token t, the Passes[chain * LookaheadRow + t] symbols under it are
    // such actions and tails: the parser runs the actions among them and
    // pops the rest at once instead of looking each up.
    std::array<std::uint8_t, ChainStepCount * LookaheadRow> Passes{};

    constexpr const ChainStep& At(int nonterminal, int token) const
    {
        return Steps[std::size_t((nonterminal - DslSymbol::FirstNonterminal) * LookaheadRow + token)];
    }
    // A chain that runs nothing and pushes nothing for the lookahead.
    constexpr bool DerivesNothing(int symbol, int token) const
    {
        if (!DslSymbol::IsNonterminal(symbol))
            return false;
        const ChainStep& step = At(symbol, token);
        return step.Chain >= 0 && step.ActionCount == 0 && step.PushCount == 0 && step.Peak == 0;
    }
};

constexpr ChainTables MakeChainTables()
{
    ChainTables tables;
    int chains = 0;
    for (int symbol = DslSymbol::FirstNonterminal; symbol <= DslSymbol::LastNonterminal; ++symbol) {
        for (int token = 1; token <= DslSymbol::TerminalCount; ++token) {
            const DslTableGenerator::Closure& chain = s_Compiled.At(s_Tables, symbol, token);
            if (!chain.Valid)
                continue;
            if (chain.Pushes != chain.Actions + chain.ActionCount || chain.Actions > 0xFFFF ||
                chain.ActionCount > 0xFF || chain.PushCount > 0xFF || chain.Peak > DslParser::StackSize)
                throw "grammar: a chain does not fit the compact table";
            ChainStep& step = tables.Steps[std::size_t((symbol - DslSymbol::FirstNonterminal) * LookaheadRow + token)];
            step.Cells = std::uint16_t(chain.Actions);
            step.ActionCount = std::uint8_t(chain.ActionCount);
            step.PushCount = std::uint8_t(chain.PushCount);
            step.Peak = std::int16_t(chain.Peak);
            step.Chain = std::int16_t(chains++);
        }
    }
    // Bit t of derivesNothing[n] is set when nonterminal n derives nothing,
    // and runs nothing, for the lookahead t.
    std::array<std::uint32_t, DslSymbol::NonterminalCount> derivesNothing{};
    for (int symbol = DslSymbol::FirstNonterminal; symbol <= DslSymbol::LastNonterminal; ++symbol)
        for (int token = 1; token <= DslSymbol::TerminalCount; ++token)
            if (tables.DerivesNothing(symbol, token))
                derivesNothing[std::size_t(symbol - DslSymbol::FirstNonterminal)] |= 1u << token;
    for (const ChainStep& step : tables.Steps) {
        if (step.Chain < 0 || step.PushCount == 0)
            continue;
        // Pushed bottom first: the terminal is the last symbol, those under
        // it come before it.  passing holds the next tokens for which every
        // symbol so far is an action or derives nothing.
        const int pushes = step.Cells + step.ActionCount;
        std::uint32_t passing = ~0u;
        int passes = 0;
        for (int i = step.PushCount - 2; i >= 0 && passing != 0; --i) {
            const int symbol = s_Compiled.Cells[std::size_t(pushes + i)];
            if (!DslSymbol::IsAction(symbol)) {
                const std::uint32_t still =
                    DslSymbol::IsNonterminal(symbol)
                        ? passing & derivesNothing[std::size_t(symbol - DslSymbol::FirstNonterminal)]
                        : 0u;
                for (int next = 1; next <= DslSymbol::TerminalCount; ++next)
                    if ((passing & ~still) & (1u << next))
                        tables.Passes[std::size_t(step.Chain * LookaheadRow + next)] = std::uint8_t(passes);
                passing = still;
            }
            ++passes;
        }
        for (int next = 1; next <= DslSymbol::TerminalCount; ++next)
            if (passing & (1u << next))
                tables.Passes[std::size_t(step.Chain * LookaheadRow + next)] = std::uint8_t(passes);
    }
    return tables;
}

constexpr ChainTables s_Chains = MakeChainTables();

template <class Action>
void Parse(Action& action, DslToken& tokens, DslError& error, short start_symbol)
{
    short stack[DslParser::StackSize];
    int top = DslParser::StackSize - 1;  // the stack grows towards the first entry
    stack[top] = 0;
    stack[--top] = start_symbol != 0 ? start_symbol : DslSymbol::START_SYMBOL;

    short token = tokens.get();
    short newToken = token;
    const bool chainExpansions = !action.observesPredictions();
    // The chain whose terminal is on top of the stack, or -1.
    int pushedChain = -1;

    for (short symbol = stack[top++]; symbol != 0; symbol = stack[top++]) {
        // The steps of a parse without errors, when nothing observes the
        // single productions: a nonterminal runs its whole chain of
        // expansions up to the next terminal at once.
        if (chainExpansions) {
            if (symbol == token) {
                token = newToken = tokens.get();
                if (pushedChain >= 0) {
                    const int passes = s_Chains.Passes[std::size_t(pushedChain * LookaheadRow + token)];
                    pushedChain = -1;
                    for (const int end = top + passes; top < end; ++top) {
                        if (!DslSymbol::IsAction(stack[top]))
                            continue;
                        action.execute(stack[top] - DslSymbol::ActionBase);
                        if (action.aborted()) {
                            error.too_deep();
                            return;
                        }
                    }
                }
                continue;
            }
            if (DslSymbol::IsNonterminal(symbol)) {
                // The chain cannot fill the stack here (near the limit the
                // single steps below find the exact point of overflow).
                const ChainStep& step = s_Chains.At(symbol, token);
                if (step.Chain >= 0 && step.Peak <= top) {
                    const short* cells = &s_Compiled.Cells[step.Cells];
                    for (int i = 0; i < step.ActionCount; ++i) {
                        action.execute(cells[i] - DslSymbol::ActionBase);
                        if (action.aborted()) {
                            error.too_deep();
                            return;
                        }
                    }
                    cells += step.ActionCount;
                    for (int i = 0; i < step.PushCount; ++i)
                        stack[--top] = cells[i];
                    // Its terminal, on top now, matches at once.
                    if (step.PushCount > 0)
                        pushedChain = step.Chain;
                    continue;
                }
            } else if (DslSymbol::IsAction(symbol)) {
                action.execute(symbol - DslSymbol::ActionBase);
                if (action.aborted()) {
                    error.too_deep();
                    return;
                }
                continue;
            }
        }
        pushedChain = -1;
        for (;;) {
            if (DslSymbol::IsAction(symbol)) {
                action.execute(symbol - DslSymbol::ActionBase);
                if (action.aborted()) {
                    error.too_deep();
                    return;
                }
            } else if (DslSymbol::IsNonterminal(symbol)) {
                // One production at a time: the parser's actions observe
                // every prediction, the chain meets an error, or it could fill
                // the stack.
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

const DslTableGenerator::Tables& DslParser::GetTables() { return s_Tables; }

void DslParser::parse(DslAction& action, DslToken& tokens, DslError& error, short start_symbol)
{
    // The tree builder is the action of almost every parse: its calls, a few
    // per token, are direct rather than through the interface.
    if (auto* builder = dynamic_cast<RuntimeAction*>(&action))
        Parse(*builder, tokens, error, start_symbol);
    else
        Parse(action, tokens, error, start_symbol);
}

}
