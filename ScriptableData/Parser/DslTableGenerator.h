#pragma once
// Derives the tables of the predictive parser from the production texts of
// a grammar: the productions as numbers, and the LL(1) prediction table
// built the usual way (semantic actions count as empty symbols; production p
// of A is predicted for lookahead t when t can begin p's right side, or when
// that side can derive the empty string and t can follow A; the last
// terminal, the end of input, follows the start symbol).  Every function is
// constexpr, so the script parser's tables are computed by the compiler from
// the grammar in DslString.h, and a grammar change that brings a conflict
// fails the build.
//
// Symbols are numbered terminals first (1..T), then nonterminals
// (T+1..T+N, the first one is the start symbol), then actions
// (T+N+1..T+N+A).  Every name list has an unused entry at index 0.

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace ScriptableData::Parser::DslTableGenerator {

inline constexpr int MaxTerminals = 31;  // lookahead sets are 32-bit masks
inline constexpr int MaxNonterminals = 64;
inline constexpr int MaxProductions = 128;
inline constexpr int MaxProductionCells = 1024;
inline constexpr int MaxConflicts = 16;

struct GrammarText {
    std::span<const std::string_view> Terminals;
    std::span<const std::string_view> Nonterminals;
    std::span<const std::string_view> Actions;
    // "LHS --> S1 S2 ..." with single spaces; nothing after the arrow for an
    // empty right side.
    std::span<const std::string_view> Productions;
};

// Two productions of one nonterminal predicted for the same lookahead.
struct Conflict {
    short Nonterminal = 0;
    short Terminal = 0;
    short FirstProduction = 0;
    short SecondProduction = 0;
};

struct Tables {
    int TerminalCount = 0;
    int NonterminalCount = 0;
    int ActionCount = 0;
    int ProductionCount = 0;

    // Production_row[p] is the position of production p in Production; there
    // Production holds the count of symbols (left plus right side), the left
    // side, then the right side in order.
    std::array<short, MaxProductionCells> Production{};
    std::array<int, MaxProductions + 1> Production_row{};
    int ProductionCells = 0;

    // p = Parse[Parse_row[A - T] + t] is the production to expand for
    // nonterminal A and lookahead t, 0 for none.  Rows do not overlap.
    std::array<short, (MaxNonterminals + 1) * (MaxTerminals + 1)> Parse{};
    std::array<int, MaxNonterminals + 1> Parse_row{};

    // FIRST and FOLLOW sets by nonterminal ordinal (1..N), bit t for terminal t.
    std::array<std::uint32_t, MaxNonterminals + 1> First{};
    std::array<std::uint32_t, MaxNonterminals + 1> Follow{};
    std::array<bool, MaxNonterminals + 1> Nullable{};

    std::array<Conflict, MaxConflicts> Conflicts{};
    int ConflictCount = 0;

    constexpr bool IsTerminal(int symbol) const { return symbol >= 1 && symbol <= TerminalCount; }
    constexpr bool IsNonterminal(int symbol) const
    {
        return symbol > TerminalCount && symbol <= TerminalCount + NonterminalCount;
    }
    constexpr bool IsAction(int symbol) const
    {
        return symbol > TerminalCount + NonterminalCount && symbol <= TerminalCount + NonterminalCount + ActionCount;
    }
    constexpr int LeftSide(int production) const
    {
        return Production[std::size_t(Production_row[std::size_t(production)] + 1)];
    }
    constexpr int Predict(int nonterminal, int terminal) const
    {
        return Parse[std::size_t(Parse_row[std::size_t(nonterminal - TerminalCount)] + terminal)];
    }
};

namespace detail {

constexpr int FindName(std::span<const std::string_view> names, std::string_view name)
{
    for (std::size_t i = 1; i < names.size(); ++i)
        if (names[i] == name)
            return int(i);
    return 0;
}

constexpr short SymbolOf(const GrammarText& grammar, std::string_view name)
{
    if (int t = FindName(grammar.Terminals, name))
        return short(t);
    const int terminals = int(grammar.Terminals.size()) - 1;
    if (int n = FindName(grammar.Nonterminals, name))
        return short(terminals + n);
    const int nonterminals = int(grammar.Nonterminals.size()) - 1;
    if (int a = FindName(grammar.Actions, name))
        return short(terminals + nonterminals + a);
    throw "grammar: a production names an unknown symbol";
}

// FIRST of the symbols [begin, end) of a production; sets nullable when all
// of them can derive the empty string.
constexpr std::uint32_t FirstOfSequence(const Tables& t, int begin, int end, bool& nullable)
{
    std::uint32_t set = 0;
    for (int i = begin; i < end; ++i) {
        const int symbol = t.Production[std::size_t(i)];
        if (t.IsTerminal(symbol)) {
            nullable = false;
            return set | (1u << symbol);
        }
        if (t.IsNonterminal(symbol)) {
            const std::size_t ordinal = std::size_t(symbol - t.TerminalCount);
            set |= t.First[ordinal];
            if (!t.Nullable[ordinal]) {
                nullable = false;
                return set;
            }
        }
    }
    nullable = true;
    return set;
}

}

constexpr Tables Generate(const GrammarText& grammar)
{
    Tables t;
    t.TerminalCount = int(grammar.Terminals.size()) - 1;
    t.NonterminalCount = int(grammar.Nonterminals.size()) - 1;
    t.ActionCount = int(grammar.Actions.size()) - 1;
    t.ProductionCount = int(grammar.Productions.size()) - 1;
    if (t.TerminalCount < 1 || t.TerminalCount > MaxTerminals || t.NonterminalCount < 1 ||
        t.NonterminalCount > MaxNonterminals || t.ProductionCount < 1 || t.ProductionCount > MaxProductions)
        throw "grammar: too many or too few symbols or productions";

    // Productions as numbers.
    int cell = 0;
    for (int p = 1; p <= t.ProductionCount; ++p) {
        const std::string_view text = grammar.Productions[std::size_t(p)];
        const int countCell = cell;
        t.Production_row[std::size_t(p)] = cell++;
        int symbols = 0;
        std::size_t pos = 0;
        int word = 0;
        while (pos < text.size()) {
            std::size_t space = text.find(' ', pos);
            if (space == std::string_view::npos)
                space = text.size();
            const std::string_view name = text.substr(pos, space - pos);
            pos = space + 1;
            if (name.empty())
                throw "grammar: doubled space in a production";
            if (word++ == 1) {
                if (name != "-->")
                    throw "grammar: a production lacks its arrow";
                continue;
            }
            if (cell >= MaxProductionCells)
                throw "grammar: too many production symbols";
            t.Production[std::size_t(cell++)] = detail::SymbolOf(grammar, name);
            ++symbols;
        }
        if (word < 2 || !t.IsNonterminal(t.Production[std::size_t(countCell + 1)]))
            throw "grammar: a production's left side is not a nonterminal";
        t.Production[std::size_t(countCell)] = short(symbols);
    }
    t.ProductionCells = cell;
    for (int n = 1; n <= t.NonterminalCount; ++n) {
        bool hasProduction = false;
        for (int p = 1; p <= t.ProductionCount && !hasProduction; ++p)
            hasProduction = t.LeftSide(p) == t.TerminalCount + n;
        if (!hasProduction)
            throw "grammar: a nonterminal has no production";
    }

    // FIRST sets and nullability, to a fixed point.
    for (bool changed = true; changed;) {
        changed = false;
        for (int p = 1; p <= t.ProductionCount; ++p) {
            const int row = t.Production_row[std::size_t(p)];
            const std::size_t lhs = std::size_t(t.LeftSide(p) - t.TerminalCount);
            bool nullable = false;
            const std::uint32_t first =
                detail::FirstOfSequence(t, row + 2, row + 1 + t.Production[std::size_t(row)], nullable);
            if ((t.First[lhs] | first) != t.First[lhs] || (nullable && !t.Nullable[lhs])) {
                t.First[lhs] |= first;
                t.Nullable[lhs] = t.Nullable[lhs] || nullable;
                changed = true;
            }
        }
    }

    // FOLLOW sets, to a fixed point.
    t.Follow[1] = 1u << t.TerminalCount;
    for (bool changed = true; changed;) {
        changed = false;
        for (int p = 1; p <= t.ProductionCount; ++p) {
            const int row = t.Production_row[std::size_t(p)];
            const int end = row + 1 + t.Production[std::size_t(row)];
            const std::size_t lhs = std::size_t(t.LeftSide(p) - t.TerminalCount);
            for (int i = row + 2; i < end; ++i) {
                const int symbol = t.Production[std::size_t(i)];
                if (!t.IsNonterminal(symbol))
                    continue;
                bool restNullable = false;
                std::uint32_t follow = detail::FirstOfSequence(t, i + 1, end, restNullable);
                if (restNullable)
                    follow |= t.Follow[lhs];
                const std::size_t ordinal = std::size_t(symbol - t.TerminalCount);
                if ((t.Follow[ordinal] | follow) != t.Follow[ordinal]) {
                    t.Follow[ordinal] |= follow;
                    changed = true;
                }
            }
        }
    }

    // The prediction table.
    for (int n = 0; n <= t.NonterminalCount; ++n)
        t.Parse_row[std::size_t(n)] = n * (t.TerminalCount + 1);
    for (int p = 1; p <= t.ProductionCount; ++p) {
        const int row = t.Production_row[std::size_t(p)];
        const int lhs = t.LeftSide(p);
        bool nullable = false;
        std::uint32_t lookaheads =
            detail::FirstOfSequence(t, row + 2, row + 1 + t.Production[std::size_t(row)], nullable);
        if (nullable)
            lookaheads |= t.Follow[std::size_t(lhs - t.TerminalCount)];
        for (int terminal = 1; terminal <= t.TerminalCount; ++terminal) {
            if ((lookaheads & (1u << terminal)) == 0)
                continue;
            short& entry = t.Parse[std::size_t(t.Parse_row[std::size_t(lhs - t.TerminalCount)] + terminal)];
            if (entry == 0) {
                entry = short(p);
            } else if (t.ConflictCount < MaxConflicts) {
                t.Conflicts[std::size_t(t.ConflictCount++)] = Conflict{short(lhs), short(terminal), entry, short(p)};
            } else {
                ++t.ConflictCount;
            }
        }
    }
    return t;
}

// The expansions of the prediction table followed through for one
// lookahead: for nonterminal A and lookahead t, expanding A and then every
// nonterminal that comes to the top, until a terminal is on top or A has
// derived the empty string, runs a fixed sequence of actions and leaves a
// fixed string of symbols in A's place.  A parser that replays that instead
// of expanding production by production does the same thing in a few steps.
inline constexpr int MaxCompiledCells = 1 << 15;
inline constexpr int MaxClosureStack = 256;

struct Closure {
    int Actions = 0;  // position of the action numbers in Cells
    int ActionCount = 0;
    int Pushes = 0;  // position of the symbols to push, bottom first
    int PushCount = 0;
    int Peak = 0;        // the most entries the expansion uses at once, once A is popped
    bool Valid = false;  // false where expanding meets an error
};

struct CompiledTables {
    std::array<Closure, (MaxNonterminals + 1) * (MaxTerminals + 1)> Closures{};
    std::array<short, MaxCompiledCells> Cells{};
    int CellCount = 0;

    constexpr const Closure& At(const Tables& t, int nonterminal, int terminal) const
    {
        return Closures[std::size_t(t.Parse_row[std::size_t(nonterminal - t.TerminalCount)] + terminal)];
    }
};

constexpr CompiledTables Compile(const Tables& t)
{
    CompiledTables c;
    for (int n = 1; n <= t.NonterminalCount; ++n) {
        const int nonterminal = t.TerminalCount + n;
        for (int terminal = 1; terminal <= t.TerminalCount; ++terminal) {
            Closure& closure = c.Closures[std::size_t(t.Parse_row[std::size_t(n)] + terminal)];
            if (t.Predict(nonterminal, terminal) == 0)
                continue;
            // Simulate: the stack holds A's replacement, top last.
            std::array<short, MaxClosureStack> stack{};
            std::array<short, MaxClosureStack> actions{};
            int height = 0;
            int actionCount = 0;
            int peak = 0;  // measured from the stack with A popped
            bool valid = true;
            stack[std::size_t(height++)] = short(nonterminal);
            while (height > 0) {
                const int symbol = stack[std::size_t(height - 1)];
                if (t.IsTerminal(symbol)) {
                    valid = symbol == terminal;
                    break;
                }
                --height;
                if (t.IsAction(symbol)) {
                    if (actionCount >= MaxClosureStack)
                        throw "grammar: an expansion runs too many actions";
                    actions[std::size_t(actionCount++)] = short(symbol);
                    continue;
                }
                const int production = t.Predict(symbol, terminal);
                if (production == 0) {
                    valid = false;
                    break;
                }
                const int row = t.Production_row[std::size_t(production)];
                const int count = t.Production[std::size_t(row)];
                for (int i = row + count; i >= row + 2; --i) {
                    if (height >= MaxClosureStack)
                        throw "grammar: an expansion grows too deep";
                    stack[std::size_t(height++)] = t.Production[std::size_t(i)];
                    peak = height > peak ? height : peak;
                }
            }
            if (!valid)
                continue;
            if (c.CellCount + actionCount + height > MaxCompiledCells)
                throw "grammar: too many compiled cells";
            closure.Valid = true;
            closure.Peak = peak;
            closure.Actions = c.CellCount;
            closure.ActionCount = actionCount;
            for (int i = 0; i < actionCount; ++i)
                c.Cells[std::size_t(c.CellCount++)] = actions[std::size_t(i)];
            closure.Pushes = c.CellCount;
            closure.PushCount = height;
            for (int i = 0; i < height; ++i)
                c.Cells[std::size_t(c.CellCount++)] = stack[std::size_t(i)];
        }
    }
    return c;
}

}
