#pragma once
// Numbers of the grammar symbols of the script language.  Terminals are
// numbered as the lexer returns them; nonterminals and semantic actions
// follow.  The names of all of them are in DslString.h.

#include <cstdint>

namespace ScriptableData::Parser {

namespace DslSymbol {
// Terminals 1 to 28.  OP_TOKEN_k is the operator class k (0 loosest, 12 tightest).
inline constexpr short OP_TOKEN_0 = 1;
inline constexpr short OP_TOKEN_12 = 13;
inline constexpr short LBRACE = 14;
inline constexpr short RBRACE = 15;
inline constexpr short LPAREN = 16;
inline constexpr short RPAREN = 17;
inline constexpr short LBRACKET = 18;
inline constexpr short RBRACKET = 19;
inline constexpr short PERIOD = 20;
inline constexpr short IDENTIFIER = 21;
inline constexpr short STRING = 22;
inline constexpr short NUMBER = 23;
inline constexpr short TRUE_ = 24;
inline constexpr short FALSE_ = 25;
inline constexpr short COMMA = 26;
inline constexpr short SEMICOLON = 27;
inline constexpr short END_OF_SLK_INPUT = 28;

inline constexpr short TerminalCount = 28;
// Nonterminals 29 to 87; 29 (PROGRAM) is the start symbol.
inline constexpr short START_SYMBOL = 29;
inline constexpr short FirstNonterminal = 29;
inline constexpr short LastNonterminal = 87;
inline constexpr short NonterminalCount = LastNonterminal - FirstNonterminal + 1;
// Semantic actions: symbol 87 + n is action n (1 to 22).
inline constexpr short ActionBase = 87;
inline constexpr short ActionCount = 22;
inline constexpr short LastSymbol = ActionBase + ActionCount;
inline constexpr int ProductionCount = 92;

constexpr short OperatorTerminal(int operatorClass) { return static_cast<short>(OP_TOKEN_0 + operatorClass); }
constexpr bool IsTerminal(int symbol) { return symbol >= 1 && symbol <= TerminalCount; }
constexpr bool IsNonterminal(int symbol) { return symbol >= FirstNonterminal && symbol <= LastNonterminal; }
constexpr bool IsAction(int symbol) { return symbol > ActionBase && symbol <= LastSymbol; }
}

}
