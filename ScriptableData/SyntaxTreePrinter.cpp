/*
 * Renders a syntax tree as one line of text by a depth-first walk. Each Print call starts with an
 * empty string that is passed down by reference, and every writer adds to its end. Append chooses
 * the writer by node kind, and the writers for calls, functions and statements go back to Append
 * for their children.
 */
#include "ScriptableData/SyntaxTreePrinter.h"

#include "ScriptableData/CallData.h"
#include "ScriptableData/FunctionData.h"
#include "ScriptableData/StatementData.h"
#include "ScriptableData/ValueData.h"

namespace ScriptableData {

namespace {

// Declared ahead because the writers below and Append call each other.
void Append(std::string& out, const ISyntaxComponent* node);

// The id is copied without escaping, so a quote inside a string literal appears as it is.
void AppendValue(std::string& out, const ValueData& value)
{
    switch (value.GetIdType()) {
    case ValueIdType::Number:
        out += "num:";
        break;
    case ValueIdType::String:
        out += "str:\"";
        break;
    case ValueIdType::Boolean:
        out += "bool:";
        break;
    default:
        // The early return is for empty identifiers only; an empty string literal still prints as
        // str:"".
        if (value.GetId().empty()) {
            out += "<>";
            return;
        }
        break;
    }
    out += value.GetId();
    if (value.GetIdType() == ValueIdType::String)
        out += '"';
}

// A call named add with parenthesis parameters a and 1 prints as Call(add Parenthesis: a, num:1).
void AppendCall(std::string& out, const CallData& call)
{
    out += "Call(";
    // The callee of a high-order call is a node of its own, so calling the result of f(1) with 2
    // nests as Call(Call(f Parenthesis: num:1) Parenthesis: num:2).
    if (call.IsHighOrder())
        Append(out, call.GetCall());
    else
        Append(out, call.GetName());
    // The class decides, not the number of parameters: an empty parenthesis list still prints as
    // Call(f Parenthesis:), which keeps it apart from a bare Call(f).
    if (call.GetParamClass() != ParamClass::None) {
        out += ' ';
        out += SyntaxTreePrinter::ParamClassName(call.GetParamClass());
        out += ':';
        const char* separator = " ";
        for (const auto& param : call.GetParams()) {
            out += separator;
            Append(out, param);
            separator = ", ";
        }
    }
    out += ')';
}

void AppendFunction(std::string& out, const FunctionData& function)
{
    out += "Function(";
    Append(out, function.GetCall());
    if (function.HaveStatement()) {
        out += " {";
        // Starts empty and changes after the first item, so statements a and b print as {a; b}
        // with no trailing separator.
        const char* separator = "";
        for (const auto& statement : function.Statements()) {
            out += separator;
            Append(out, statement);
            separator = "; ";
        }
        out += '}';
    }
    out += ')';
}

void AppendStatement(std::string& out, const StatementData& statement)
{
    out += "Statement[";
    const char* separator = "";
    for (const auto& function : statement.Functions()) {
        out += separator;
        Append(out, function);
        separator = " | ";
    }
    out += ']';
}

void Append(std::string& out, const ISyntaxComponent* node)
{
    // A null pointer prints in lower case, which tells it from a null node object, printed as
    // Null.
    if (node == nullptr) {
        out += "null";
        return;
    }
    // The casts below are unchecked, so a node's kind must match its real class.
    switch (node->GetSyntaxKind()) {
    case SyntaxKind::Null:
        out += "Null";
        break;
    case SyntaxKind::Value:
        AppendValue(out, static_cast<const ValueData&>(*node));
        break;
    case SyntaxKind::Call:
        AppendCall(out, static_cast<const CallData&>(*node));
        break;
    case SyntaxKind::Function:
        AppendFunction(out, static_cast<const FunctionData&>(*node));
        break;
    case SyntaxKind::Statement:
        AppendStatement(out, static_cast<const StatementData&>(*node));
        break;
    }
}

}

std::string SyntaxTreePrinter::Print(const ISyntaxComponent& node)
{
    std::string out;
    Append(out, &node);
    return out;
}

std::string SyntaxTreePrinter::Print(const ISyntaxComponent* node)
{
    std::string out;
    Append(out, node);
    return out;
}

const char* SyntaxTreePrinter::ParamClassName(int paramClass)
{
    // Matches the whole value, so a number outside these cases gives Unknown.
    switch (paramClass) {
    case ParamClass::None:
        return "None";
    case ParamClass::Parenthesis:
        return "Parenthesis";
    case ParamClass::Bracket:
        return "Bracket";
    case ParamClass::Period:
        return "Period";
    case ParamClass::PeriodParenthesis:
        return "PeriodParenthesis";
    case ParamClass::PeriodBracket:
        return "PeriodBracket";
    case ParamClass::PeriodBrace:
        return "PeriodBrace";
    case ParamClass::Operator:
        return "Operator";
    case ParamClass::TernaryOperator:
        return "TernaryOperator";
    default:
        return "Unknown";
    }
}

}
