#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

#include "ScriptableData/Parser/DslParser.h"
#include "ScriptableData/Parser/DslString.h"
#include "ScriptableData/Parser/DslSymbol.h"
#include "ScriptableData/Parser/DslTableGenerator.h"

namespace {

using namespace ScriptableData::Parser;
namespace Gen = ScriptableData::Parser::DslTableGenerator;

constexpr Gen::GrammarText s_ScriptGrammar{
    DslString::Terminal_name,
    DslString::Nonterminal_name,
    DslString::Action_name,
    DslString::Production_name,
};

std::string DescribeConflicts(const Gen::Tables& t)
{
    std::string text;
    for (int i = 0; i < std::min(t.ConflictCount, Gen::MaxConflicts); ++i) {
        const Gen::Conflict& c = t.Conflicts[std::size_t(i)];
        text += std::string(DslString::GetSymbolName(c.Nonterminal)) + " on " +
                std::string(DslString::GetSymbolName(c.Terminal)) + ": productions " +
                std::to_string(c.FirstProduction) + " and " + std::to_string(c.SecondProduction) + "\n";
    }
    return text;
}

TEST(DslParseTable, ScriptGrammarHasNoLL1Conflicts)
{
    const Gen::Tables tables = Gen::Generate(s_ScriptGrammar);
    EXPECT_EQ(tables.ConflictCount, 0) << DescribeConflicts(tables);
    EXPECT_EQ(tables.ProductionCount, DslSymbol::ProductionCount);
    // The parser runs on exactly these tables.
    const Gen::Tables& used = DslParser::GetTables();
    EXPECT_EQ(used.Parse, tables.Parse);
    EXPECT_EQ(used.Production, tables.Production);
}

// The numbers the tables hold name the same symbols as the production texts:
// printing each production back from its numbers gives its text.
TEST(DslParseTable, ProductionsRoundTripToTheirTexts)
{
    const Gen::Tables& t = DslParser::GetTables();
    for (int p = 1; p <= t.ProductionCount; ++p) {
        const int row = t.Production_row[std::size_t(p)];
        const int count = t.Production[std::size_t(row)];
        std::string text(DslString::GetSymbolName(t.Production[std::size_t(row + 1)]));
        text += " -->";
        for (int i = row + 2; i <= row + count; ++i)
            text += " " + std::string(DslString::GetSymbolName(t.Production[std::size_t(i)]));
        EXPECT_EQ(text, DslString::Production_name[std::size_t(p)]) << "production " << p;
    }
}

TEST(DslParseTable, SymbolNames)
{
    const std::pair<short, std::string_view> cases[] = {
        {-1, "not a symbol"},
        {0, "not a symbol"},
        {1, "OP_TOKEN_0"},
        {13, "OP_TOKEN_12"},
        {14, "{"},
        {20, "."},
        {21, "IDENTIFIER"},
        {28, "END_OF_SLK_INPUT"},
        {29, "PROGRAM"},
        {32, "OPERATOR_STATEMENT_1"},
        {44, "OPERATOR_STATEMENT_DESC_0"},
        {67, "SEP_STATEMENT_*"},
        {69, "OP_TOKEN_1_OPERATOR_STATEMENT_2_OP_TOKEN_1_OPERATOR_STATEMENT_2_*"},
        {80, "OP_TOKEN_12_FUNCTION_STATEMENT_*"},
        {87, "FUNCTION_PARAMS_4_opt"},
        {88, "_action_endStatement"},
        {109, "_action_pushFalse"},
        {110, "not a symbol"},
    };
    for (const auto& [symbol, name] : cases)
        EXPECT_EQ(DslString::GetSymbolName(symbol), name) << symbol;
}

// The lookaheads that decide the documented recovery behaviour: the program
// itself accepts only what can begin a statement or the end, whereas a
// statement list may end at any closer (which is how a stray top-level
// closer ends the program).
TEST(DslParseTable, PredictionsAtTheTopLevel)
{
    const Gen::Tables& t = DslParser::GetTables();
    constexpr short PROGRAM = 29, STATEMENTS = 30, SEP_STATEMENT_STAR = 67;
    EXPECT_EQ(t.Predict(PROGRAM, DslSymbol::IDENTIFIER), 1);
    EXPECT_EQ(t.Predict(PROGRAM, DslSymbol::END_OF_SLK_INPUT), 1);
    EXPECT_EQ(t.Predict(PROGRAM, DslSymbol::RPAREN), 0);
    EXPECT_EQ(t.Predict(PROGRAM, DslSymbol::RBRACE), 0);
    EXPECT_EQ(t.Predict(STATEMENTS, DslSymbol::RPAREN), 2);
    EXPECT_EQ(t.Predict(SEP_STATEMENT_STAR, DslSymbol::COMMA), 51);
    EXPECT_EQ(t.Predict(SEP_STATEMENT_STAR, DslSymbol::RBRACE), 52);
    EXPECT_EQ(t.Predict(SEP_STATEMENT_STAR, DslSymbol::IDENTIFIER), 0);
}

// A tiny grammar over terminals a, b and the end of input.
constexpr std::array<std::string_view, 4> s_TinyTerminals{"0", "a", "b", "END"};
constexpr std::array<std::string_view, 2> s_TinyActions{"0", "_act"};

TEST(DslTableGenerator, DetectsConflicts)
{
    struct Case {
        const char* Name;
        std::array<std::string_view, 3> Nonterminals;
        std::array<std::string_view, 5> Productions;
        int Conflicts;
    };
    const Case cases[] = {
        // Two alternatives of S both begin with a.
        {"common prefix", {"0", "S", "A"}, {"0", "S --> A b", "S --> a", "A --> a", "A --> b"}, 1},
        // Left recursion: E --> E a and E --> b are both predicted on b.
        {"left recursion", {"0", "E", "T"}, {"0", "E --> E a", "E --> T", "T --> b", "T --> a"}, 2},
        // An empty alternative whose FOLLOW meets the FIRST of the other.
        {"empty and first", {"0", "S", "O"}, {"0", "S --> O a", "O --> a _act", "O -->", "S --> b"}, 1},
        // The same language written without conflicts.
        {"clean", {"0", "S", "O"}, {"0", "S --> O b", "O --> a O", "O --> _act", "S --> END"}, 0},
    };
    for (const Case& c : cases) {
        const Gen::GrammarText grammar{s_TinyTerminals, c.Nonterminals, s_TinyActions, c.Productions};
        EXPECT_EQ(Gen::Generate(grammar).ConflictCount, c.Conflicts) << c.Name;
    }
}

TEST(DslTableGenerator, PredictsByFirstAndFollow)
{
    static constexpr std::array<std::string_view, 3> nonterminals{"0", "S", "O"};
    // S --> O b ; O --> a O | (empty, with an action).  O's empty production
    // is predicted on what follows O: b.
    static constexpr std::array<std::string_view, 4> productions{"0", "S --> O b", "O --> a O", "O --> _act"};
    constexpr Gen::Tables t =
        Gen::Generate(Gen::GrammarText{s_TinyTerminals, nonterminals, s_TinyActions, productions});
    static_assert(t.ConflictCount == 0);
    constexpr short S = 4, O = 5, a = 1, b = 2, END = 3;
    EXPECT_EQ(t.Predict(S, a), 1);
    EXPECT_EQ(t.Predict(S, b), 1);
    EXPECT_EQ(t.Predict(S, END), 0);
    EXPECT_EQ(t.Predict(O, a), 2);
    EXPECT_EQ(t.Predict(O, b), 3);
    EXPECT_EQ(t.Predict(O, END), 0);
    EXPECT_TRUE(t.Nullable[2]);
    EXPECT_FALSE(t.Nullable[1]);
}

TEST(DslTableGenerator, RejectsMalformedProductions)
{
    constexpr std::array<std::string_view, 3> nonterminals{"0", "S", "O"};
    const std::array<std::array<std::string_view, 3>, 4> bad{{
        {"0", "S --> c", "O --> a"},  // unknown symbol
        {"0", "S a", "O --> a"},      // no arrow
        {"0", "a --> S", "O --> a"},  // terminal on the left
        {"0", "S --> a", "S --> b"},  // O has no production
    }};
    for (const auto& productions : bad)
        EXPECT_ANY_THROW(Gen::Generate(Gen::GrammarText{s_TinyTerminals, nonterminals, s_TinyActions, productions}))
            << productions[1];
}

}
