// The one reader of trigger parameters: the three families agree on plain
// numbers and keep their own edges (blanks, "+-", how a refusal reads).

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "GfxModule/Skill/Triggers/TriggerParams.h"
#include "ScriptableData/ScriptableDataFile.h"
#include "ScriptableData/StatementData.h"

namespace {

using TriggerParams::TryInt64;

// One text with the result expected from each family. An empty optional means that the family
// refuses the text.
struct Int64Case {
    const char* text;
    std::optional<std::int64_t> effects;
    std::optional<std::int64_t> damage;
    std::optional<std::int64_t> motion;
};

TEST(TriggerParamsTest, SixtyFourBitIntegersTrimAsTheirFamilyDoes)
{
    const std::optional<std::int64_t> no;
    // The families differ in two places. Effects also trims line breaks, while the others trim
    // only blanks and tabs; no family trims \v or \f. Effects and motion drop one leading plus
    // before reading, so "+-5" gives -5, whereas damage refuses it; "++5" still has a sign too
    // many for all three. Values one past INT64_MAX are refused, not wrapped.
    const Int64Case cases[] = {
        {"12", 12, 12, 12},
        {"-9000000000", -9000000000LL, -9000000000LL, -9000000000LL},
        {" \t12 \t", 12, 12, 12},
        {"+12", 12, 12, 12},
        {"\r\n12\r\n", 12, no, no},
        {"12\n", 12, no, no},
        {"\v12", no, no, no},
        {"12\f", no, no, no},
        {"+-5", -5, no, -5},
        {"++5", no, no, no},
        {"-+5", no, no, no},
        {"- 5", no, no, no},
        {"+ 5", no, no, no},
        {"+", no, no, no},
        {"-", no, no, no},
        {"", no, no, no},
        {" \t", no, no, no},
        {"1e3", no, no, no},
        {"1.5", no, no, no},
        {"0x10", no, no, no},
        {"9223372036854775807", INT64_MAX, INT64_MAX, INT64_MAX},
        {"-9223372036854775808", INT64_MIN, INT64_MIN, INT64_MIN},
        {"9223372036854775808", no, no, no},
    };
    for (const Int64Case& c : cases) {
        EXPECT_EQ(TryInt64(c.text, TriggerParams::Effects), c.effects) << "effects '" << c.text << "'";
        EXPECT_EQ(TryInt64(c.text, TriggerParams::Damage), c.damage) << "damage '" << c.text << "'";
        EXPECT_EQ(TryInt64(c.text, TriggerParams::Motion), c.motion) << "motion '" << c.text << "'";
    }
}

// The refusal texts the skill loader reports, one row per family and kind.
TEST(TriggerParamsTest, ARefusedParameterIsNamedAsItsFamilyNamesIt)
{
    // The call is a reference into the tree this file owns, so the file has to live until the last
    // row has been read.
    ScriptableData::ScriptableDataFile file;
    ASSERT_TRUE(file.LoadFromString("f(x1);", "t"));
    const ScriptableData::CallData& call = *file.ScriptableDatas().front()->First()->GetCall();
    // Generic because the readers return different types; the value is dropped and only the
    // refusal text matters. The plain letter-first text x1 fails for all four kinds.
    const auto what = [&](auto read) {
        try {
            read(call, 0);
        } catch (const FormatException& e) {
            return std::string(e.what());
        }
        // Makes a reader that accepts x1 show up as a wrong text in the comparison instead of
        // passing unnoticed.
        return std::string("no refusal");
    };
    // Effects names only the text, damage puts the position in brackets after it, and motion puts
    // it in front. The texts are compared exactly, including the full stop that only the Int and
    // Float refusals of effects carry.
    const std::pair<std::string, std::string> rows[] = {
        {what(EffectTriggerParams::Int64), "'x1' is not a 64-bit integer"},
        {what(EffectTriggerParams::Int), "'x1' is not a valid int."},
        {what(EffectTriggerParams::Float), "'x1' is not a valid float."},
        {what(EffectTriggerParams::Bool), "'x1' is not true or false"},
        {what(DamageTriggerParams::Int64), "'x1' (parameter 0 of f) is not a 64-bit integer"},
        {what(DamageTriggerParams::Int), "'x1' (parameter 0 of f) is not an integer"},
        {what(DamageTriggerParams::Float), "'x1' (parameter 0 of f) is not a number"},
        {what(DamageTriggerParams::Bool), "'x1' (parameter 0 of f) is not true or false"},
        {what(MotionTriggerParams::Int64), "parameter 0 'x1' of f is not a 64-bit integer"},
        {what(MotionTriggerParams::Int), "parameter 0 'x1' of f is not a 32-bit integer"},
        {what(MotionTriggerParams::Float), "parameter 0 'x1' of f is not a number"},
        {what(MotionTriggerParams::Bool), "parameter 0 'x1' of f is not a flag (true or false)"},
    };
    for (const auto& [actual, expected] : rows)
        EXPECT_EQ(actual, expected);
}

// Only a text of exactly one blank stands for "no message" and becomes empty. Two blanks are
// returned as they are, so the reader does not trim.
TEST(TriggerParamsTest, ASingleBlankMessageIsNoMessage)
{
    ScriptableData::ScriptableDataFile file;
    ASSERT_TRUE(file.LoadFromString(R"(f(" ", "  ", "hit");)", "t"));
    const ScriptableData::CallData& call = *file.ScriptableDatas().front()->First()->GetCall();
    EXPECT_EQ(DamageTriggerParams::Message(call, 0), "");
    EXPECT_EQ(DamageTriggerParams::Message(call, 1), "  ");
    EXPECT_EQ(DamageTriggerParams::Message(call, 2), "hit");
}

}  // namespace
