/*
 * Checks the syntax tree that script text parses into, and the same node types built by hand.
 * Parsed cases go through a helper that loads one statement, then walk from the statement to its
 * function, call and parameters. Hand-built cases use local nodes, which parents refer to by
 * address, so those nodes have to stay in scope while the parent is read. Much of what is pinned
 * is the answer to a bad request: a null pointer, an empty id or a shared null object.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ScriptableData/CallData.h"
#include "ScriptableData/FunctionData.h"
#include "ScriptableData/NullSyntax.h"
#include "ScriptableData/ScriptableDataFile.h"
#include "ScriptableData/StatementData.h"
#include "ScriptableData/Utility.h"
#include "ScriptableData/ValueData.h"

namespace {

using namespace ScriptableData;

// The first top-level statement of a text that must parse.
std::shared_ptr<ScriptableDataInfo> ParseOne(const std::string& text)
{
    // The file object dies on return, so the statement is handed out as a shared pointer. EXPECT
    // is used because ASSERT cannot return from a function that yields a value.
    ScriptableDataFile file;
    EXPECT_TRUE(file.LoadFromString(text, "test")) << text;
    EXPECT_EQ(file.ScriptableDatas().size(), 1u) << text;
    return file.ScriptableDatas().empty() ? std::make_shared<ScriptableDataInfo>() : file.ScriptableDatas()[0];
}

TEST(SyntaxTree, OutOfRangePositions)
{
    auto statement = ParseOne("f(a, b) { x; };");
    const FunctionData& function = *statement->First();
    const CallData& call = *function.GetCall();
    ASSERT_EQ(call.GetParamNum(), 2);
    // Two parameters make 0 and 1 the valid indexes, so -1 and 2 are the nearest misses on each
    // side. A missing parameter is a null pointer, whereas a missing statement below is the shared
    // NullSyntax object, which can still be called.
    EXPECT_EQ(call.GetParam(-1), nullptr);
    EXPECT_EQ(call.GetParam(2), nullptr);
    EXPECT_EQ(call.GetParamId(-1), "");
    EXPECT_EQ(call.GetParamId(2), "");
    EXPECT_EQ(call.GetParamId(1), "b");

    EXPECT_EQ(function.GetStatementNum(), 1);
    EXPECT_EQ(function.GetStatement(1), NullSyntax::Instance());
    EXPECT_EQ(function.GetStatement(-1), NullSyntax::Instance());
    EXPECT_FALSE(function.GetStatement(1)->IsValid());
    EXPECT_EQ(function.GetStatement(1)->GetId(), "");

    // The statement holds one function, so Second() falls back to the shared null function while
    // Last() and First() are the same node.
    EXPECT_EQ(statement->Second(), FunctionData::NullFunctionData());
    EXPECT_EQ(statement->Last(), statement->First());
    StatementData empty;
    EXPECT_EQ(empty.First(), FunctionData::NullFunctionData());
    EXPECT_EQ(empty.Last(), FunctionData::NullFunctionData());
    EXPECT_EQ(empty.First()->GetId(), "");
    EXPECT_FALSE(empty.IsValid());
    EXPECT_EQ(empty.GetId(), "");
}

TEST(SyntaxTree, Validity)
{
    // Empty text is a legitimate string literal, but it cannot be an identifier or a number, so
    // validity depends on the type as well as the text.
    EXPECT_TRUE(ValueData("", ValueIdType::String).IsValid());
    EXPECT_FALSE(ValueData("", ValueIdType::Identifier).IsValid());
    EXPECT_FALSE(ValueData("", ValueIdType::Number).IsValid());

    // f() has an empty list, and still a parameter list.
    auto statement = ParseOne("w(f());");
    // The cast is unchecked and relies on the parser building a CallData for a parameter written
    // with parentheses.
    auto* call = static_cast<CallData*>(statement->First()->GetCall()->GetParam(0));
    EXPECT_TRUE(call->IsValid());
    EXPECT_TRUE(call->HaveParam());
    EXPECT_EQ(call->GetParamNum(), 0);

    CallData nameless;
    EXPECT_FALSE(nameless.IsValid());
    // A parameter class alone makes a call valid, even without a name or parameters; HaveId()
    // stays false.
    nameless.SetParamClass(ParamClass::Bracket);
    EXPECT_TRUE(nameless.IsValid());
    EXPECT_FALSE(nameless.HaveId());

    FunctionData body;
    EXPECT_FALSE(body.IsValid());
    body.SetExtentClass(ExtentClass::Statement);
    EXPECT_TRUE(body.IsValid());
    EXPECT_FALSE(body.HaveParam());

    // A statement is valid only when every function is.
    StatementData twoFunctions;
    FunctionData withBody, empty;
    twoFunctions.Functions().push_back(&withBody);
    // The list stores the address pushed above, so this changes withBody itself and makes it
    // valid.
    twoFunctions.Functions()[0]->SetExtentClass(ExtentClass::Statement);
    EXPECT_TRUE(twoFunctions.IsValid());
    twoFunctions.Functions().push_back(&empty);
    EXPECT_FALSE(twoFunctions.IsValid());
}

TEST(SyntaxTree, HighOrderCallAnswersWithTheInnermostName)
{
    auto statement = ParseOne("w(a.b(1));");
    auto* call = static_cast<CallData*>(statement->First()->GetCall()->GetParam(0));
    // In a.b(1) the outer call holds the parentheses and its callee is the call a.b with the
    // period. The outer call therefore has no name of its own, and GetId() goes down through the
    // callee to reach "a".
    EXPECT_TRUE(call->IsHighOrder());
    EXPECT_EQ(call->GetName(), nullptr);
    EXPECT_EQ(call->GetId(), "a");
    EXPECT_EQ(call->GetIdType(), ValueIdType::Identifier);
    EXPECT_EQ(call->GetParamClass(), ParamClass::Parenthesis);
    EXPECT_EQ(call->GetCall()->GetParamClass(), ParamClass::Period);
    EXPECT_TRUE(call->HaveId());

    // Setting a name makes the call an ordinary one again, and the reverse.
    ValueData g("g", ValueIdType::Identifier);
    call->SetName(&g);
    EXPECT_FALSE(call->IsHighOrder());
    EXPECT_EQ(call->GetCall(), nullptr);
    EXPECT_EQ(call->GetId(), "g");
    // The callee is empty, so following it yields an empty id: a call can be high-order and still
    // have no id.
    CallData callee;
    call->SetCall(&callee);
    EXPECT_TRUE(call->IsHighOrder());
    EXPECT_EQ(call->GetName(), nullptr);
    EXPECT_EQ(call->GetId(), "");
    EXPECT_FALSE(call->HaveId());
}

TEST(SyntaxTree, SettersKeepTheirRanges)
{
    CallData call;
    ValueData x("x", ValueIdType::Identifier), y("y", ValueIdType::Identifier), st("s", ValueIdType::Identifier);
    for (int bad : {-1, 9, 100}) {
        call.SetParamClass(bad);
        EXPECT_EQ(call.GetParamClass(), ParamClass::None) << bad;
    }
    // The first parameter turns a call of class None into a parenthesis call. A class that was
    // already chosen survives, as the bracket call shows when y is added.
    call.AddParams(&x);
    EXPECT_EQ(call.GetParamClass(), ParamClass::Parenthesis);
    call.SetParamClass(ParamClass::Bracket);
    call.AddParams(&y);
    EXPECT_EQ(call.GetParamClass(), ParamClass::Bracket);
    // With two parameters, indexes 5 and -1 are outside the list, and the writes are dropped
    // instead of growing it or clearing an entry.
    call.SetParam(5, nullptr);
    call.SetParam(-1, nullptr);
    EXPECT_EQ(call.GetParamId(1), "y");

    FunctionData function;
    for (int bad : {-1, 2}) {
        function.SetExtentClass(bad);
        EXPECT_EQ(function.GetExtentClass(), ExtentClass::None) << bad;
    }
    CallData functionCall;
    function.SetCall(&functionCall);
    // Adding a statement is enough to give the function a statement body; no extent class is set
    // first.
    function.AddStatement(&st);
    EXPECT_TRUE(function.HaveStatement());
    function.SetStatement(3, nullptr);
    EXPECT_EQ(function.GetStatement(0)->GetId(), "s");
    function.Clear();
    EXPECT_EQ(function.GetCall(), nullptr);
    EXPECT_EQ(function.GetStatementNum(), 0);
    EXPECT_EQ(function.GetExtentClass(), ExtentClass::None);
    EXPECT_EQ(function.GetId(), "");
}

TEST(SyntaxTree, ValueTypeInferredFromText)
{
    // Only a whole number may carry a minus sign here: "-3" is a number but "-1.5" is a string.
    // Booleans are matched by exact case, so "True" is an identifier.
    const std::pair<const char*, int> cases[] = {
        {"true", ValueIdType::Boolean}, {"false", ValueIdType::Boolean},  {"12", ValueIdType::Number},
        {".5", ValueIdType::Number},    {"-3", ValueIdType::Number},      {"0x1F", ValueIdType::Number},
        {"-1.5", ValueIdType::String},  {"abc", ValueIdType::Identifier}, {"@x", ValueIdType::Identifier},
        {"", ValueIdType::String},      {"a b", ValueIdType::String},     {"True", ValueIdType::Identifier},
    };
    for (const auto& [text, type] : cases) {
        ValueData value{std::string_view(text)};
        EXPECT_EQ(value.GetIdType(), type) << '"' << text << '"';
        EXPECT_EQ(value.GetId(), text);
        EXPECT_EQ(value.GetLine(), -1);
    }
}

TEST(SyntaxTree, NeedQuote)
{
    // A period is harmless among digits and periods alone, as in "1.2.3" or "...", but needs
    // quotes beside anything else. That is why "-1.5" is quoted while "-3" and "a-b" are not.
    const std::pair<const char*, bool> cases[] = {
        {"abc", false},
        {"12", false},
        {"1.5", false},
        {"-3", false},
        {"a_b", false},
        {"@name", false},
        {"a-b", false},
        {"1.2.3", false},
        {"...", false},
        {"$1", false},
        {"", true},
        {"a b", true},
        {"a.b", true},
        {"-1.5", true},
        {"x.", true},
        {"a#b", true},
        {"a\\b", true},
        {"a\tb", true},
        {"f(x)", true},
        {"a;b", true},
        {"a+b", true},
        {"a?", true},
        // Digits count in the Unicode sense (Arabic-Indic and fullwidth digits),
        // so these are numbers that need no quotes...
        {"\xd9\xa3.\xd9\xa5", false},
        {"\xef\xbc\x91.\xef\xbc\x95", false},
        // ...while any other character beside a period does.
        {"\xe4\xb8\xad", false},
        {"\xe4\xb8\xad.1", true},
        {"\xf0\x9d\x9f\x8e.1", true},
        {"\xff.1", true},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(Utility::needQuote(text), expected) << '"' << text << '"';
}

TEST(SyntaxTree, NodeKinds)
{
    EXPECT_EQ(NullSyntax::Instance()->GetSyntaxKind(), SyntaxKind::Null);
    EXPECT_EQ(ValueData().GetSyntaxKind(), SyntaxKind::Value);
    EXPECT_EQ(CallData().GetSyntaxKind(), SyntaxKind::Call);
    EXPECT_EQ(FunctionData().GetSyntaxKind(), SyntaxKind::Function);
    EXPECT_EQ(StatementData().GetSyntaxKind(), SyntaxKind::Statement);
    // ScriptableDataInfo reports the same kind as StatementData, so the kind alone does not tell
    // the two apart.
    EXPECT_EQ(ScriptableDataInfo().GetSyntaxKind(), SyntaxKind::Statement);
}

}
