/*
 * Serves the parser in two ways: DslParser.cpp hands the four arrays to the table generator as one
 * grammar text, and DslError turns symbol numbers back into names for its log lines. The three
 * kinds of symbol share one number line, with terminals at 1 to 28, nonterminals at 29 to 87 and
 * actions at 88 to 109, so an entry's position fixes its symbol's number. The order must therefore
 * agree with DslSymbol and with the action numbers that execute receives. The static_asserts in
 * DslParser.cpp compare the counts of symbols and productions, not their order.
 */
#pragma once
// The names of every grammar symbol and production of the script language,
// as the error messages show them.  The production texts are the grammar
// itself: the parse tables are derived from them at compile time
// (DslTableGenerator.h), so a change of the grammar is a change of a line
// here.  Every array has the text "0" at index 0.

#include <array>
#include <string_view>

#include "ScriptableData/Parser/DslSymbol.h"

namespace ScriptableData::Parser {

// The productions form a ladder from OPERATOR_STATEMENT_DESC_0 to DESC_12, in which OP_TOKEN_0
// binds loosest and OP_TOKEN_12 tightest. A right operand is one level tighter than its operator,
// so in a op b op c at one level the second op cannot fall into the first one's operand. A ternary
// takes two OP_TOKEN_1 tokens. An action's place in a right side is the moment it runs: one that
// follows a matched terminal runs after the next token has been fetched. Long productions are
// adjacent literals that the compiler joins, so the space ending a piece keeps two symbols apart.
class DslString {
public:
    // Terminal s at index s.
    static constexpr std::array<std::string_view, 29> Terminal_name{
        "0",
        "OP_TOKEN_0",
        "OP_TOKEN_1",
        "OP_TOKEN_2",
        "OP_TOKEN_3",
        "OP_TOKEN_4",
        "OP_TOKEN_5",
        "OP_TOKEN_6",
        "OP_TOKEN_7",
        "OP_TOKEN_8",
        "OP_TOKEN_9",
        "OP_TOKEN_10",
        "OP_TOKEN_11",
        "OP_TOKEN_12",
        "{",
        "}",
        "(",
        ")",
        "[",
        "]",
        ".",
        "IDENTIFIER",
        "STRING",
        "NUMBER",
        "TRUE",
        "FALSE",
        ",",
        ";",
        "END_OF_SLK_INPUT",
    };

    // Nonterminal s at index s - 28.
    static constexpr std::array<std::string_view, 60> Nonterminal_name{
        "0",
        "PROGRAM",
        "STATEMENTS",
        "STATEMENT",
        "OPERATOR_STATEMENT_1",
        "OPERATOR_STATEMENT_2",
        "OPERATOR_STATEMENT_3",
        "OPERATOR_STATEMENT_4",
        "OPERATOR_STATEMENT_5",
        "OPERATOR_STATEMENT_6",
        "OPERATOR_STATEMENT_7",
        "OPERATOR_STATEMENT_8",
        "OPERATOR_STATEMENT_9",
        "OPERATOR_STATEMENT_10",
        "OPERATOR_STATEMENT_11",
        "OPERATOR_STATEMENT_12",
        "OPERATOR_STATEMENT_DESC_0",
        "OPERATOR_STATEMENT_DESC_1",
        "OPERATOR_STATEMENT_DESC_2",
        "OPERATOR_STATEMENT_DESC_3",
        "OPERATOR_STATEMENT_DESC_4",
        "OPERATOR_STATEMENT_DESC_5",
        "OPERATOR_STATEMENT_DESC_6",
        "OPERATOR_STATEMENT_DESC_7",
        "OPERATOR_STATEMENT_DESC_8",
        "OPERATOR_STATEMENT_DESC_9",
        "OPERATOR_STATEMENT_DESC_10",
        "OPERATOR_STATEMENT_DESC_11",
        "OPERATOR_STATEMENT_DESC_12",
        "FUNCTION_STATEMENT",
        "FUNCTION_STATEMENT_DESC",
        "FUNCTION_CALLS",
        "FUNCTION_EX_CALL",
        "FUNCTION_EX_CALL_SPECIAL",
        "FUNCTION_EX",
        "FUNCTION_PARAMS",
        "MEMBER_DESC",
        "FUNCTION_ID",
        "SEP",
        "SEP_STATEMENT_*",
        "OP_TOKEN_0_OPERATOR_STATEMENT_1_*",
        "OP_TOKEN_1_OPERATOR_STATEMENT_2_OP_TOKEN_1_OPERATOR_STATEMENT_2_*",
        "OP_TOKEN_2_OPERATOR_STATEMENT_3_*",
        "OP_TOKEN_3_OPERATOR_STATEMENT_4_*",
        "OP_TOKEN_4_OPERATOR_STATEMENT_5_*",
        "OP_TOKEN_5_OPERATOR_STATEMENT_6_*",
        "OP_TOKEN_6_OPERATOR_STATEMENT_7_*",
        "OP_TOKEN_7_OPERATOR_STATEMENT_8_*",
        "OP_TOKEN_8_OPERATOR_STATEMENT_9_*",
        "OP_TOKEN_9_OPERATOR_STATEMENT_10_*",
        "OP_TOKEN_10_OPERATOR_STATEMENT_11_*",
        "OP_TOKEN_11_OPERATOR_STATEMENT_12_*",
        "OP_TOKEN_12_FUNCTION_STATEMENT_*",
        "FUNCTION_EX_CALL_*",
        "FUNCTION_PARAMS_opt",
        "FUNCTION_EX_opt",
        "FUNCTION_EX_2_opt",
        "FUNCTION_PARAMS_2_opt",
        "FUNCTION_PARAMS_3_opt",
        "FUNCTION_PARAMS_4_opt",
    };

    // Action symbol s at index s - 87, i.e. action n at index n.
    static constexpr std::array<std::string_view, 23> Action_name{
        "0",
        "_action_endStatement",
        "_action_pushId",
        "_action_buildOperator",
        "_action_buildFirstTernaryOperator",
        "_action_buildSecondTernaryOperator",
        "_action_beginStatement",
        "_action_beginFunction",
        "_action_endFunction",
        "_action_setFunctionId",
        "_action_markHaveStatement",
        "_action_markParenthesisParam",
        "_action_buildHighOrderFunction",
        "_action_markBracketParam",
        "_action_markPeriodParam",
        "_action_setMemberId",
        "_action_markPeriodParenthesisParam",
        "_action_markPeriodBracketParam",
        "_action_markPeriodBraceParam",
        "_action_pushStr",
        "_action_pushNum",
        "_action_pushTrue",
        "_action_pushFalse",
    };

    // Production p at index p.  Symbols are separated by single spaces; a
    // right side with nothing after the arrow is empty.
    static constexpr std::array<std::string_view, 93> Production_name{
        "0",
        "PROGRAM --> STATEMENTS",
        "STATEMENTS --> STATEMENT SEP_STATEMENT_*",
        "STATEMENT --> OPERATOR_STATEMENT_DESC_0 _action_endStatement",
        "OPERATOR_STATEMENT_1 --> OPERATOR_STATEMENT_DESC_1 _action_endStatement",
        "OPERATOR_STATEMENT_2 --> OPERATOR_STATEMENT_DESC_2 _action_endStatement",
        "OPERATOR_STATEMENT_3 --> OPERATOR_STATEMENT_DESC_3 _action_endStatement",
        "OPERATOR_STATEMENT_4 --> OPERATOR_STATEMENT_DESC_4 _action_endStatement",
        "OPERATOR_STATEMENT_5 --> OPERATOR_STATEMENT_DESC_5 _action_endStatement",
        "OPERATOR_STATEMENT_6 --> OPERATOR_STATEMENT_DESC_6 _action_endStatement",
        "OPERATOR_STATEMENT_7 --> OPERATOR_STATEMENT_DESC_7 _action_endStatement",
        "OPERATOR_STATEMENT_8 --> OPERATOR_STATEMENT_DESC_8 _action_endStatement",
        "OPERATOR_STATEMENT_9 --> OPERATOR_STATEMENT_DESC_9 _action_endStatement",
        "OPERATOR_STATEMENT_10 --> OPERATOR_STATEMENT_DESC_10 _action_endStatement",
        "OPERATOR_STATEMENT_11 --> OPERATOR_STATEMENT_DESC_11 _action_endStatement",
        "OPERATOR_STATEMENT_12 --> OPERATOR_STATEMENT_DESC_12 _action_endStatement",
        "OPERATOR_STATEMENT_DESC_0 --> OPERATOR_STATEMENT_DESC_1 OP_TOKEN_0_OPERATOR_STATEMENT_1_*",
        "OPERATOR_STATEMENT_DESC_1 --> OPERATOR_STATEMENT_DESC_2 "
        "OP_TOKEN_1_OPERATOR_STATEMENT_2_OP_TOKEN_1_OPERATOR_STATEMENT_2_*",
        "OPERATOR_STATEMENT_DESC_2 --> OPERATOR_STATEMENT_DESC_3 OP_TOKEN_2_OPERATOR_STATEMENT_3_*",
        "OPERATOR_STATEMENT_DESC_3 --> OPERATOR_STATEMENT_DESC_4 OP_TOKEN_3_OPERATOR_STATEMENT_4_*",
        "OPERATOR_STATEMENT_DESC_4 --> OPERATOR_STATEMENT_DESC_5 OP_TOKEN_4_OPERATOR_STATEMENT_5_*",
        "OPERATOR_STATEMENT_DESC_5 --> OPERATOR_STATEMENT_DESC_6 OP_TOKEN_5_OPERATOR_STATEMENT_6_*",
        "OPERATOR_STATEMENT_DESC_6 --> OPERATOR_STATEMENT_DESC_7 OP_TOKEN_6_OPERATOR_STATEMENT_7_*",
        "OPERATOR_STATEMENT_DESC_7 --> OPERATOR_STATEMENT_DESC_8 OP_TOKEN_7_OPERATOR_STATEMENT_8_*",
        "OPERATOR_STATEMENT_DESC_8 --> OPERATOR_STATEMENT_DESC_9 OP_TOKEN_8_OPERATOR_STATEMENT_9_*",
        "OPERATOR_STATEMENT_DESC_9 --> OPERATOR_STATEMENT_DESC_10 OP_TOKEN_9_OPERATOR_STATEMENT_10_*",
        "OPERATOR_STATEMENT_DESC_10 --> OPERATOR_STATEMENT_DESC_11 OP_TOKEN_10_OPERATOR_STATEMENT_11_*",
        "OPERATOR_STATEMENT_DESC_11 --> OPERATOR_STATEMENT_DESC_12 OP_TOKEN_11_OPERATOR_STATEMENT_12_*",
        "OPERATOR_STATEMENT_DESC_12 --> FUNCTION_STATEMENT_DESC OP_TOKEN_12_FUNCTION_STATEMENT_*",
        "FUNCTION_STATEMENT --> FUNCTION_STATEMENT_DESC _action_endStatement",
        "FUNCTION_STATEMENT_DESC --> _action_beginStatement FUNCTION_CALLS",
        "FUNCTION_CALLS --> FUNCTION_EX_CALL_*",
        "FUNCTION_CALLS --> _action_beginFunction FUNCTION_EX_CALL_SPECIAL _action_endFunction",
        "FUNCTION_EX_CALL --> FUNCTION_ID _action_setFunctionId FUNCTION_PARAMS_opt FUNCTION_EX_opt",
        "FUNCTION_EX_CALL_SPECIAL --> FUNCTION_PARAMS FUNCTION_EX_2_opt",
        "FUNCTION_EX_CALL_SPECIAL --> FUNCTION_EX",
        "FUNCTION_EX --> { _action_markHaveStatement STATEMENTS }",
        "FUNCTION_PARAMS --> ( _action_markParenthesisParam STATEMENTS ) FUNCTION_PARAMS_2_opt",
        "FUNCTION_PARAMS --> [ _action_markBracketParam STATEMENTS ] FUNCTION_PARAMS_3_opt",
        "FUNCTION_PARAMS --> . MEMBER_DESC FUNCTION_PARAMS_4_opt",
        "MEMBER_DESC --> _action_markPeriodParam _action_beginStatement _action_beginFunction FUNCTION_ID "
        "_action_setMemberId _action_endFunction _action_endStatement",
        "MEMBER_DESC --> ( _action_markPeriodParenthesisParam STATEMENTS )",
        "MEMBER_DESC --> [ _action_markPeriodBracketParam STATEMENTS ]",
        "MEMBER_DESC --> { _action_markPeriodBraceParam STATEMENTS }",
        "FUNCTION_ID --> IDENTIFIER _action_pushId",
        "FUNCTION_ID --> STRING _action_pushStr",
        "FUNCTION_ID --> NUMBER _action_pushNum",
        "FUNCTION_ID --> TRUE _action_pushTrue",
        "FUNCTION_ID --> FALSE _action_pushFalse",
        "SEP --> ,",
        "SEP --> ;",
        "SEP_STATEMENT_* --> SEP STATEMENT SEP_STATEMENT_*",
        "SEP_STATEMENT_* -->",
        "OP_TOKEN_0_OPERATOR_STATEMENT_1_* --> OP_TOKEN_0 _action_pushId _action_buildOperator OPERATOR_STATEMENT_1 "
        "OP_TOKEN_0_OPERATOR_STATEMENT_1_*",
        "OP_TOKEN_0_OPERATOR_STATEMENT_1_* -->",
        "OP_TOKEN_1_OPERATOR_STATEMENT_2_OP_TOKEN_1_OPERATOR_STATEMENT_2_* --> OP_TOKEN_1 _action_pushId "
        "_action_buildFirstTernaryOperator OPERATOR_STATEMENT_2 OP_TOKEN_1 _action_pushId "
        "_action_buildSecondTernaryOperator OPERATOR_STATEMENT_2 "
        "OP_TOKEN_1_OPERATOR_STATEMENT_2_OP_TOKEN_1_OPERATOR_STATEMENT_2_*",
        "OP_TOKEN_1_OPERATOR_STATEMENT_2_OP_TOKEN_1_OPERATOR_STATEMENT_2_* -->",
        "OP_TOKEN_2_OPERATOR_STATEMENT_3_* --> OP_TOKEN_2 _action_pushId _action_buildOperator OPERATOR_STATEMENT_3 "
        "OP_TOKEN_2_OPERATOR_STATEMENT_3_*",
        "OP_TOKEN_2_OPERATOR_STATEMENT_3_* -->",
        "OP_TOKEN_3_OPERATOR_STATEMENT_4_* --> OP_TOKEN_3 _action_pushId _action_buildOperator OPERATOR_STATEMENT_4 "
        "OP_TOKEN_3_OPERATOR_STATEMENT_4_*",
        "OP_TOKEN_3_OPERATOR_STATEMENT_4_* -->",
        "OP_TOKEN_4_OPERATOR_STATEMENT_5_* --> OP_TOKEN_4 _action_pushId _action_buildOperator OPERATOR_STATEMENT_5 "
        "OP_TOKEN_4_OPERATOR_STATEMENT_5_*",
        "OP_TOKEN_4_OPERATOR_STATEMENT_5_* -->",
        "OP_TOKEN_5_OPERATOR_STATEMENT_6_* --> OP_TOKEN_5 _action_pushId _action_buildOperator OPERATOR_STATEMENT_6 "
        "OP_TOKEN_5_OPERATOR_STATEMENT_6_*",
        "OP_TOKEN_5_OPERATOR_STATEMENT_6_* -->",
        "OP_TOKEN_6_OPERATOR_STATEMENT_7_* --> OP_TOKEN_6 _action_pushId _action_buildOperator OPERATOR_STATEMENT_7 "
        "OP_TOKEN_6_OPERATOR_STATEMENT_7_*",
        "OP_TOKEN_6_OPERATOR_STATEMENT_7_* -->",
        "OP_TOKEN_7_OPERATOR_STATEMENT_8_* --> OP_TOKEN_7 _action_pushId _action_buildOperator OPERATOR_STATEMENT_8 "
        "OP_TOKEN_7_OPERATOR_STATEMENT_8_*",
        "OP_TOKEN_7_OPERATOR_STATEMENT_8_* -->",
        "OP_TOKEN_8_OPERATOR_STATEMENT_9_* --> OP_TOKEN_8 _action_pushId _action_buildOperator OPERATOR_STATEMENT_9 "
        "OP_TOKEN_8_OPERATOR_STATEMENT_9_*",
        "OP_TOKEN_8_OPERATOR_STATEMENT_9_* -->",
        "OP_TOKEN_9_OPERATOR_STATEMENT_10_* --> OP_TOKEN_9 _action_pushId _action_buildOperator OPERATOR_STATEMENT_10 "
        "OP_TOKEN_9_OPERATOR_STATEMENT_10_*",
        "OP_TOKEN_9_OPERATOR_STATEMENT_10_* -->",
        "OP_TOKEN_10_OPERATOR_STATEMENT_11_* --> OP_TOKEN_10 _action_pushId _action_buildOperator "
        "OPERATOR_STATEMENT_11 OP_TOKEN_10_OPERATOR_STATEMENT_11_*",
        "OP_TOKEN_10_OPERATOR_STATEMENT_11_* -->",
        "OP_TOKEN_11_OPERATOR_STATEMENT_12_* --> OP_TOKEN_11 _action_pushId _action_buildOperator "
        "OPERATOR_STATEMENT_12 OP_TOKEN_11_OPERATOR_STATEMENT_12_*",
        "OP_TOKEN_11_OPERATOR_STATEMENT_12_* -->",
        "OP_TOKEN_12_FUNCTION_STATEMENT_* --> OP_TOKEN_12 _action_pushId _action_buildOperator FUNCTION_STATEMENT "
        "OP_TOKEN_12_FUNCTION_STATEMENT_*",
        "OP_TOKEN_12_FUNCTION_STATEMENT_* -->",
        "FUNCTION_EX_CALL_* --> _action_beginFunction FUNCTION_EX_CALL _action_endFunction FUNCTION_EX_CALL_*",
        "FUNCTION_EX_CALL_* -->",
        "FUNCTION_PARAMS_opt --> FUNCTION_PARAMS",
        "FUNCTION_PARAMS_opt -->",
        "FUNCTION_EX_opt --> FUNCTION_EX",
        "FUNCTION_EX_opt -->",
        "FUNCTION_EX_2_opt --> FUNCTION_EX",
        "FUNCTION_EX_2_opt -->",
        "FUNCTION_PARAMS_2_opt --> _action_buildHighOrderFunction FUNCTION_PARAMS",
        "FUNCTION_PARAMS_2_opt -->",
        "FUNCTION_PARAMS_3_opt --> _action_buildHighOrderFunction FUNCTION_PARAMS",
        "FUNCTION_PARAMS_3_opt -->",
        "FUNCTION_PARAMS_4_opt --> _action_buildHighOrderFunction FUNCTION_PARAMS",
        "FUNCTION_PARAMS_4_opt -->",
    };

    // The name of any symbol number; "not a symbol" for numbers outside
    // the grammar's range.
    static constexpr std::string_view GetSymbolName(short symbol)
    {
        // An action symbol is ActionBase plus the action's number, and the "0" entry fills index
        // 0, so the difference is the index without further correction. Symbol 89 gives 89 - 87 =
        // 2, which is "_action_pushId", and 2 is also the number the parser passes to execute for
        // that symbol. The subscript itself is not range-checked, so the array has to cover every
        // number that IsAction accepts: a new action needs its entry here as well as a wider range
        // in DslSymbol.
        if (DslSymbol::IsAction(symbol))
            return Action_name[static_cast<std::size_t>(symbol - DslSymbol::ActionBase)];
        // The - 1 makes room for the "0" entry: the first nonterminal, 29, maps to index 1,
        // "PROGRAM", and the last, 87, to index 59, "FUNCTION_PARAMS_4_opt". Without it PROGRAM
        // would be shown as "0" and every later name would be off by one. The names ending in _*
        // (repetitions) and _opt (optional parts) are ordinary nonterminals with numbers of their
        // own, and each has one production with an empty right side, which is how a repetition
        // ends or an optional part is left out.
        if (DslSymbol::IsNonterminal(symbol))
            return Nonterminal_name[static_cast<std::size_t>(symbol - (DslSymbol::FirstNonterminal - 1))];
        // Terminals start at 1, so the number is the index. The error messages rely on this
        // branch: mismatch names the terminal the parser expected and the lookahead, and no_entry
        // names the lookahead it skips. With 17 expected and 27 found, the log reads " expecting )
        // but found ;". Tokens with variable text appear by kind, not as written in the script: a
        // name shows as IDENTIFIER, an operator as its level, such as OP_TOKEN_2, and the end of
        // the text as END_OF_SLK_INPUT.
        if (DslSymbol::IsTerminal(symbol))
            return Terminal_name[static_cast<std::size_t>(symbol)];
        // A number past the last action, such as 110, or a negative one ends here instead of
        // indexing an array, so an odd value still gives a printable message. The text is not
        // empty, so a caller cannot detect this case with empty(). Like the array entries it is a
        // string literal, so the returned view stays valid for the whole run and nobody has to
        // free or copy it.
        return "not a symbol";
    }
};

}
