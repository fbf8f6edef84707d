// The argument holder and the conversions: what a parameter's node makes of
// it, and StoryValueHelper's conversion table.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "ScriptableData/ScriptableDataFile.h"
#include "StorySystem/StoryValue.h"
#include "StorySystem/StoryValueHelper.h"
#include "StorySystem/StoryValueManager.h"
#include "StoryTestSupport.h"

using StoryTest::StartStory;
using StoryTest::StoryRunner;

namespace {

// A null value adds no characters, so its text is "".
std::string TextOf(const StoryObject& value)
{
    std::string text;
    AppendFormatted(text, value, {});
    return text;
}

// The node of the first parameter of "probe(<text>);".
ScriptableData::SyntaxComponentPtr ParamNode(const std::string& text, ScriptableData::ScriptableDataFile& file)
{
    // The source is wrapped as a call, so "5" is parsed as "probe(5);" and reaches the holder as a
    // real parameter would. EXPECT is used because this function returns a value, which rules out
    // ASSERT.
    EXPECT_TRUE(file.LoadFromString("probe(" + text + ");", "t"));
    const auto& call = file.ScriptableDatas().at(0)->First()->GetCall();
    return call->GetParam(0);
}

// AsInt is the outcome of a lossy conversion, so 0 stands both for a real zero and for a source
// that has no 32-bit integer form.
struct LiteralCase {
    const char* Source;
    StoryObjectKind Kind;
    const char* Text;
    std::int32_t AsInt;  // in a 32-bit integer holder
};

// Lets GoogleTest name a failing row by its source text.
std::ostream& operator<<(std::ostream& os, const LiteralCase& c) { return os << c.Source; }

class LiteralTable : public ::testing::TestWithParam<LiteralCase> { };

// Two holders read the same node. The untyped one keeps the kind of the literal, and the typed one
// converts while it is initialized: "1.5" is the Float 1.5 in the first and 2 in the second.
TEST_P(LiteralTable, ReadsAsKindAndText)
{
    const LiteralCase& c = GetParam();
    ScriptableData::ScriptableDataFile file;
    auto node = ParamNode(c.Source, file);
    StoryValue<> untyped;
    untyped.InitFromDsl(*node);
    // A literal has its result straight after InitFromDsl, with no Evaluate call in between.
    ASSERT_TRUE(untyped.HaveValue());
    EXPECT_EQ(untyped.Value().Kind(), c.Kind);
    EXPECT_EQ(TextOf(untyped.Value()), c.Text);
    StoryValue<std::int32_t> typed;
    typed.InitFromDsl(*node);
    EXPECT_EQ(typed.Value(), c.AsInt);
}

constexpr auto Int = StoryObjectKind::Int;
constexpr auto UInt = StoryObjectKind::UInt;
constexpr auto Float = StoryObjectKind::Float;
constexpr auto String = StoryObjectKind::String;

// Halves round to even, so 1.5 and 2.5 both become 2. 0xFFFFFFFF is 4294967295, which does not fit
// 32 signed bits and gives 0. Quotes keep "$1" and "@x" plain texts instead of bindings. "1.5f" is
// no number but a text, and an unknown call such as foo(1) keeps just its name. "(1 + 2)" folds to
// 3, whereas "(3)" has no operator and reads as an empty text.
INSTANTIATE_TEST_SUITE_P(Literals, LiteralTable,
                         ::testing::Values(LiteralCase{"5", Int, "5", 5}, LiteralCase{"\"5\"", String, "5", 5},
                                           LiteralCase{"true", String, "true", 0}, LiteralCase{"1.5", Float, "1.5", 2},
                                           LiteralCase{"2.5", Float, "2.5", 2}, LiteralCase{"0x10", UInt, "16", 16},
                                           LiteralCase{"0xFFFFFFFF", UInt, "4294967295", 0},
                                           LiteralCase{"1.5f", String, "1.5f", 0}, LiteralCase{"-3", Int, "-3", -3},
                                           LiteralCase{"-1.5", Float, "-1.5", -2},
                                           LiteralCase{"hello", String, "hello", 0},
                                           LiteralCase{"foo(1)", String, "foo", 0}, LiteralCase{"(3)", String, "", 0},
                                           LiteralCase{"(1 + 2)", Int, "3", 3}, LiteralCase{"\"$1\"", String, "$1", 0},
                                           LiteralCase{"\"@x\"", String, "@x", 0}));

TEST(StoryValueTest, BindingsHaveNoResultUntilAPassFindsOne)
{
    ScriptableData::ScriptableDataFile file;
    StoryValue<> arg;
    // Argument indexes start at 0, so $2 asks for the third argument. The list of two leaves the
    // holder without a result, and the list of three gives it 3.
    arg.InitFromDsl(*ParamNode("$2", file));
    EXPECT_FALSE(arg.HaveValue());
    arg.Evaluate(StoryObject(), MakeStoryArgs(ObjectList{StoryObject(1), StoryObject(2)}));
    EXPECT_FALSE(arg.HaveValue());
    arg.Evaluate(StoryObject(), MakeStoryArgs(ObjectList{StoryObject(1), StoryObject(2), StoryObject(3)}));
    ASSERT_TRUE(arg.HaveValue());
    arg.Evaluate(StoryObject(), EmptyStoryArgs());
    EXPECT_EQ(arg.Value().AsInt(), 3);  // a holder never loses its result

    StoryValue<> iterator;
    ScriptableData::ScriptableDataFile file2;
    iterator.InitFromDsl(*ParamNode("$$", file2));
    // $$ takes the first parameter of Evaluate, not an entry of the argument list, so an empty
    // list does not matter.
    iterator.Evaluate(StoryObject(7), EmptyStoryArgs());
    EXPECT_EQ(iterator.Value().AsInt(), 7);
}

// Evaluate has two forms: one takes the iterator and the message arguments, the other the
// instance. Variables live in the instance, so only the second form can find them.
TEST(StoryValueTest, VariablesBindOnlyInTheVariablePass)
{
    // The story is empty and never started; it serves only to supply an instance whose variables
    // the test can set.
    StoryRunner story(StartStory("", ""), 1, false);
    StoryInstance& instance = story.Instance();
    ScriptableData::ScriptableDataFile file, file2;
    StoryValue<> local;
    local.InitFromDsl(*ParamNode("@x", file));
    StoryValue<> global;
    global.InitFromDsl(*ParamNode("@@g", file2));
    local.Evaluate(instance);
    EXPECT_FALSE(local.HaveValue());
    instance.LocalVariables()["@x"] = StoryObject(4);
    // @x exists by now, but this form is not given the instance and so must leave the holder
    // without a result.
    local.Evaluate(StoryObject(), EmptyStoryArgs());
    EXPECT_FALSE(local.HaveValue());
    local.Evaluate(instance);
    EXPECT_EQ(local.Value().AsInt(), 4);
    // A missing table of globals has to count as an unset variable: the pass ends quietly and the
    // holder stays empty.
    instance.SetGlobalVariables(nullptr);
    global.Evaluate(instance);
    EXPECT_FALSE(global.HaveValue());
    StoryVariables globals{{"@@g", StoryObject("G")}};
    // The instance is given the address of the table, so the table has to stay alive while the
    // instance evaluates.
    instance.SetGlobalVariables(&globals);
    global.Evaluate(instance);
    EXPECT_EQ(global.Value().AsString(), "G");
}

// A call whose arguments are all constants is computed at load, and the holder then keeps the
// result without a proxy. The argument @x is unknown until run time, so that expression keeps its
// proxy and has no result yet.
TEST(StoryValueTest, ExpressionsOfConstantsFoldAndOthersStay)
{
    ScriptableData::ScriptableDataFile file, file2;
    StoryValue<> constant;
    constant.InitFromDsl(*ParamNode("vector3(1, 2, 3)", file));
    EXPECT_TRUE(constant.HaveValue());
    EXPECT_FALSE(constant.Binding().HasProxy());
    StoryValue<> expression;
    expression.InitFromDsl(*ParamNode("vector3(@x, 0, 0)", file2));
    EXPECT_FALSE(expression.HaveValue());
    EXPECT_TRUE(expression.Binding().HasProxy());
}

// A keyword is looked up whatever the kind of its id: a quoted "time" builds
// the clock value (which takes only a call, so it never has a result), while
// a quoted word that is no keyword stays a literal.
TEST(StoryValueTest, AQuotedKeywordBuildsItsValue)
{
    ScriptableData::ScriptableDataFile file, file2;
    StoryValue<> keyword;
    keyword.InitFromDsl(*ParamNode("\"time\"", file));
    EXPECT_FALSE(keyword.HaveValue());
    EXPECT_TRUE(keyword.Binding().HasProxy());
    StoryValue<> word;
    word.InitFromDsl(*ParamNode("\"hello\"", file2));
    ASSERT_TRUE(word.HaveValue());
    EXPECT_EQ(TextOf(word.Value()), "hello");
}

// The name "$0" is resolved in the variable pass, but from the arguments that the last message
// pass left behind. The steps therefore depend on their order: no stored arguments, then one
// argument, then a clone, then an empty list.
TEST(StoryValueTest, PropGetOfAnArgumentBeforeAnyMessageKeepsThePreviousResult)
{
    StoryRunner story(StartStory("", ""), 1, false);
    StoryInstance& instance = story.Instance();
    ScriptableData::ScriptableDataFile file;
    StoryValue<> value;
    value.InitFromDsl(*ParamNode("propget(\"$0\", 7)", file));
    ASSERT_FALSE(value.HaveValue());

    // No message pass has stored arguments: valid, and neither the default nor an argument.
    value.Evaluate(instance);
    ASSERT_TRUE(value.HaveValue());
    EXPECT_TRUE(value.Value().IsNull());

    // This pass stores the list, and the variable pass after it finds index 0 and gives 3.
    value.Evaluate(StoryObject(1), MakeStoryArgs(ObjectList{StoryObject(3)}));
    value.Evaluate(instance);
    EXPECT_EQ(value.Value().AsInt(), 3);

    // A clone keeps the result but not the arguments of its source's pass.
    auto clone = value.Clone();
    clone->Evaluate(instance);
    ASSERT_TRUE(clone->HaveValue());
    EXPECT_EQ(clone->Value().AsInt(), 3);
    // An empty stored list differs from no stored list. Index 0 is now known to be missing, so the
    // default 7 applies, while without a list the clone kept its earlier 3.
    clone->Evaluate(StoryObject(1), EmptyStoryArgs());
    clone->Evaluate(instance);
    EXPECT_EQ(clone->Value().AsInt(), 7);
}

TEST(StoryValueTest, TheFirstRegistrationOfAKeywordWins)
{
    // A minimal value handler: the result is fixed during initialization, so both Evaluate forms
    // can stay empty and "other" shows up without any pass.
    class Other final : public StoryValueBase<Other> {
    public:
        void InitFromDsl(const ScriptableData::ISyntaxComponent&) override
        {
            m_HaveValue = true;
            m_Value = StoryObject("other");
        }
        void Evaluate(const StoryObject&, const StoryArgsPtr&) override { }
        void Evaluate(StoryInstance&) override { }
    };
    // The keyword vector2 is already taken, so this registration has to be ignored. If it replaced
    // the first one, the holder below would contain the text "other" and not a Vector2.
    StoryValueManager::Instance().RegisterValueHandler("vector2", std::make_unique<StoryValueFactoryHelper<Other>>());
    // The same factory under an unused name proves that registration works at all, so the check on
    // vector2 cannot pass merely because nothing was registered. The manager is shared and the
    // entry is not removed here, hence a name that no other story would use.
    StoryValueManager::Instance().RegisterValueHandler("testonlyother",
                                                       std::make_unique<StoryValueFactoryHelper<Other>>());
    ScriptableData::ScriptableDataFile file, file2;
    StoryValue<> builtIn;
    builtIn.InitFromDsl(*ParamNode("vector2(1, 2)", file));
    EXPECT_EQ(builtIn.Value().Kind(), StoryObjectKind::Vector2);
    StoryValue<> added;
    added.InitFromDsl(*ParamNode("testonlyother()", file2));
    EXPECT_EQ(added.Value().AsString(), "other");
}

// Every expected result is a text, so one row can cover targets of different types and also fix
// how each one is printed.
struct CastCase {
    const char* Name;
    StoryObject From;
    const char* ToInt;     // text of CastTo<int32>
    const char* ToUInt;    // CastTo<uint32>
    const char* ToFloat;   // CastTo<float>
    const char* ToBool;    // CastTo<bool>
    const char* ToString;  // TryCastToString, "<null>" for none
};

std::ostream& operator<<(std::ostream& os, const CastCase& c) { return os << c.Name; }

class CastTable : public ::testing::TestWithParam<CastCase> { };

TEST_P(CastTable, ConvertsAsTheTableSays)
{
    const CastCase& c = GetParam();
    EXPECT_EQ(ToText(StoryValueHelper::CastTo<std::int32_t>(c.From)), c.ToInt);
    EXPECT_EQ(ToText(StoryValueHelper::CastTo<std::uint32_t>(c.From)), c.ToUInt);
    EXPECT_EQ(ToText(StoryValueHelper::CastTo<float>(c.From)), c.ToFloat);
    EXPECT_EQ(ToText(StoryValueHelper::CastTo<bool>(c.From)), c.ToBool);
    // A value without a text form gives an empty optional, which "<null>" makes visible. An empty
    // string would not do, since that could be a real text.
    EXPECT_EQ(StoryValueHelper::TryCastToString(c.From).value_or("<null>"), c.ToString);
}

// Values outside the target's range become 0 and are not clamped: 3e10 gives 0 as an integer, and
// -3 gives 0 as unsigned. Halves round to even, 2.5 to 2 and 3.5 to 4. Blanks around a number are
// ignored, so " -12 " is -12, but the string form keeps them. The text "1.5" is no integer and
// gives 0, while the float 1.5 would be rounded. Numbers other than zero are True, NaN included; a
// text is True only for the word true, in upper case too, so "1.5" is False.
INSTANTIATE_TEST_SUITE_P(
    Conversions, CastTable,
    ::testing::Values(
        CastCase{"Int", StoryObject(-3), "-3", "0", "-3", "True", "-3"},
        CastCase{"Zero", StoryObject(0), "0", "0", "0", "False", "0"},
        CastCase{"FloatHalfEven", StoryObject(2.5f), "2", "2", "2.5", "True", "2.5"},
        CastCase{"FloatHalfUp", StoryObject(3.5f), "4", "4", "3.5", "True", "3.5"},
        CastCase{"FloatNegativeHalf", StoryObject(-2.5f), "-2", "0", "-2.5", "True", "-2.5"},
        CastCase{"FloatWhole", StoryObject(1.0f), "1", "1", "1", "True", "1"},
        CastCase{"FloatOutOfRange", StoryObject(3e10f), "0", "0", "3E+10", "True", "3E+10"},
        CastCase{"FloatNaN", StoryObject(std::numeric_limits<float>::quiet_NaN()), "0", "0", "NaN", "True", "NaN"},
        CastCase{"UIntMax", StoryObject(0xFFFFFFFFu), "0", "4294967295", "4.294967E+09", "True", "4294967295"},
        CastCase{"BoolTrue", StoryObject(true), "1", "1", "1", "True", "True"},
        CastCase{"BoolFalse", StoryObject(false), "0", "0", "0", "False", "False"},
        CastCase{"TextInt", StoryObject(" -12 "), "-12", "0", "-12", "False", " -12 "},
        CastCase{"TextFloat", StoryObject("1.5"), "0", "0", "1.5", "False", "1.5"},
        CastCase{"TextExponent", StoryObject("1e3"), "0", "0", "1000", "False", "1e3"},
        CastCase{"TextTrue", StoryObject(" TRUE "), "0", "0", "0", "True", " TRUE "},
        CastCase{"TextLetters", StoryObject("abc"), "0", "0", "0", "False", "abc"},
        CastCase{"TextOutOfRange", StoryObject("2147483648"), "0", "2147483648", "2.147484E+09", "False", "2147483648"},
        CastCase{"Null", StoryObject(), "0", "0", "0", "False", "<null>"},
        CastCase{"Vector", StoryObject(ScriptRuntime::Vector3(1, 2, 3)), "0", "0", "0", "False", "<null>"},
        CastCase{"List", StoryObject::NewList(), "0", "0", "0", "False", "<null>"}));

// A cast to the wrong kind does not raise: it gives the default of the target, a zero vector or a
// null list. The matching casts must return the same list object and not a copy, which the pointer
// comparison and IsSameObject check.
TEST(StoryValueTest, VectorsAndListsConvertOnlyToTheirOwnKind)
{
    const StoryObject v3(ScriptRuntime::Vector3(1, 2, 3));
    EXPECT_EQ(StoryValueHelper::CastTo<ScriptRuntime::Vector3>(v3), ScriptRuntime::Vector3(1, 2, 3));
    EXPECT_TRUE(StoryValueHelper::CastTo<ScriptRuntime::Vector2>(v3).Equals(ScriptRuntime::Vector2()));
    EXPECT_EQ(StoryValueHelper::CastTo<ScriptRuntime::Vector3>(StoryObject(1)), ScriptRuntime::Vector3());
    const StoryObject list = StoryObject::NewList();
    EXPECT_EQ(StoryValueHelper::CastTo<ObjectListPtr>(list), list.AsList());
    EXPECT_EQ(StoryValueHelper::CastTo<ObjectListPtr>(StoryObject("x")), nullptr);
    EXPECT_TRUE(StoryValueHelper::CastTo<StoryObject>(list).IsSameObject(list));
    // The largest 64-bit unsigned value needs all 64 bits, so it would not survive a detour
    // through float or double.
    EXPECT_EQ(StoryValueHelper::CastTo<std::uint64_t>(StoryObject("18446744073709551615")), 18446744073709551615ull);
}

// CastTo turns an unusable value into 0, while this conversion throws, and the logic operators
// depend on that. Valid input still rounds halves to even, so 0.5 becomes 0, and a leading blank
// is accepted.
TEST(StoryValueTest, StrictIntegerConversionRaises)
{
    EXPECT_EQ(StoryValueHelper::ToInt32Strict(StoryObject(0.5f)), 0);
    EXPECT_EQ(StoryValueHelper::ToInt32Strict(StoryObject(" 7")), 7);
    // The failing inputs are null, letters, a text with a decimal point, a float beyond the 32-bit
    // range, infinity and a list. "1.0" fails although its value is whole, because a text has to
    // be written as an integer.
    for (const StoryObject& bad : {StoryObject(), StoryObject("true"), StoryObject("1.0"), StoryObject(3e10f),
                                   StoryObject(std::numeric_limits<float>::infinity()), StoryObject::NewList()})
        EXPECT_THROW(StoryValueHelper::ToInt32Strict(bad), InvalidCastException) << bad.KindName();
}

// sizeof counts only what the object itself carries, not memory it points to, so an inline member
// that grows it past 24 bytes makes this fail.
TEST(StoryValueTest, ScalarsAndVectorsAreHeldInline) { EXPECT_LE(sizeof(StoryObject), 24u); }

}
