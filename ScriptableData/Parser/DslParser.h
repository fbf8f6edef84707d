#pragma once
// The table-driven predictive parser of the script language.  It reads
// tokens from the lexer, expands productions on a fixed symbol stack and
// calls the semantic actions; errors go to the error reporter, which logs
// them, and the parse carries on to the end of the input.

#include "ScriptableData/Parser/DslAction.h"
#include "ScriptableData/Parser/DslError.h"
#include "ScriptableData/Parser/DslTableGenerator.h"
#include "ScriptableData/Parser/DslToken.h"

namespace ScriptableData::Parser {

class DslParser {
public:
    // Entries of the symbol stack.  Each level of nesting (a parameter list,
    // a block, a call) holds about 20 symbols, so this allows about 25.
    static constexpr int StackSize = 512;

    // start_symbol 0 means the grammar's start symbol.
    static void parse(DslAction& action, DslToken& tokens, DslError& error, short start_symbol);

    // The productions and the prediction table, derived from the grammar at
    // compile time.
    static const DslTableGenerator::Tables& GetTables();
};

}
