/*
 * Feeds small tab-separated tables to the action, sound, hit sound and camera providers and checks
 * the rows they hand back. Each test builds a header line and rows in a string stream, calls Load
 * and then looks rows up by id. The action tests go through two helpers, one that loads a single
 * model and one that flattens its actions into comparable pairs. Columns left out of a header are
 * how the default values are tested, and lookups that find nothing are expected to return null.
 */
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Common/DataTable/Action/ActionConfigProvider.h"
#include "Common/DataTable/Action/CameraConfigProvider.h"
#include "Common/DataTable/Action/HitSoundConfigProvider.h"
#include "Common/DataTable/Action/SoundConfigProvider.h"
#include "Common/DataTable/DataTableError.h"
#include "Common/Support/LogCapture.h"

namespace {

// The two fields of an action that the tests compare. The defaulted equality lets whole vectors of
// them be checked in one expectation.
struct Action {
    std::string m_AnimName;
    std::string m_SoundId;
    bool operator==(const Action&) const = default;
};

// A kind without a list and a kind with an empty list both come back as an empty vector, so a test
// that must tell them apart has to ask the container itself.
std::vector<Action> ActionsOf(const Data_ActionConfig& config, Animation_Type type)
{
    std::vector<Action> actions;
    if (const std::vector<Data_ActionInfo>* list = config.m_ActionContainer.Find(type))
        for (const Data_ActionInfo& info : *list)
            actions.push_back({info.m_AnimName, info.m_SoundId});
    return actions;
}

// The row must start with id 1, because that is the id looked up. The provider belongs to the
// caller so that it is still alive while the returned pointer is used.
const Data_ActionConfig* LoadModel(ActionConfigProvider& provider, const std::string& header, const std::string& row)
{
    std::istringstream text(header + "\n" + row + "\n");
    provider.Load(&text);
    return provider.GetDataById(1);
}

TEST(Data_ActionConfig, ActionCellsByColumnPrefix)
{
    ActionConfigProvider provider;
    const Data_ActionConfig* model = LoadModel(
        provider,
        "ModelId\tActionPrefix\tFlyDown\tHurt_0\tHurt_0b\tFlyDownGround\tDead\tTaunt\tSkillSection10\tSkillSection01",
        "1\tHero/A/\tfall@7\thit1@2\thit2\tland@8\tdie@@x\t\ts10\ts1@3@extra");
    ASSERT_NE(model, nullptr);
    struct Case {
        Animation_Type m_Type;
        std::vector<Action> m_Expected;
    };
    // An animation name is the ActionPrefix cell plus the text before the first at sign: "Hero/A/"
    // and "fall@7" give "Hero/A/fall" with sound "7". Section 1 is read from the column
    // SkillSection01, so the two-digit number keeps it apart from SkillSection10.
    const std::vector<Case> cases = {
        // "FlyDown" also takes the "FlyDownGround" column, in header order.
        {Animation_Type::AT_FlyDown, {{"Hero/A/fall", "7"}, {"Hero/A/land", "8"}}},
        {Animation_Type::AT_FlyDownGround, {{"Hero/A/land", "8"}}},
        // A cell without an at sign has no sound.
        {Animation_Type::AT_Hurt0, {{"Hero/A/hit1", "2"}, {"Hero/A/hit2", ""}}},
        // An empty piece between two at signs is an empty sound.
        {Animation_Type::AT_Dead, {{"Hero/A/die", ""}}},
        // Pieces after the sound are ignored.
        {Animation_Type::AT_SkillSection1, {{"Hero/A/s1", "3"}}},
        {Animation_Type::AT_SkillSection10, {{"Hero/A/s10", ""}}},
        {Animation_Type::AT_Taunt, {}},
        {Animation_Type::AT_Stand, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ActionsOf(*model, c.m_Type), c.m_Expected) << int(c.m_Type);

    // The two come from the columns Hurt_0 and Hurt_0b, which share a prefix. Taunt has a column
    // too, but its cell is empty and adds no action.
    EXPECT_EQ(model->GetActionCountByType(Animation_Type::AT_Hurt0), 2);
    EXPECT_EQ(model->GetActionCountByType(Animation_Type::AT_Taunt), 0);
    // Kinds that the table never fills have no list at all.
    EXPECT_EQ(model->m_ActionContainer.Find(Animation_Type::AT_Attack), nullptr);
    EXPECT_EQ(model->GetActionCountByType(Animation_Type::AT_Attack), 0);

    // This container holds one name per kind, the first in header order: "fall" and not "land" for
    // FlyDown. A kind whose cells are all empty gets no key.
    EXPECT_EQ(model->m_ActionAnimNameContainer.Get(Animation_Type::AT_FlyDown), "Hero/A/fall");
    EXPECT_EQ(model->m_ActionAnimNameContainer.Get(Animation_Type::AT_Hurt0), "Hero/A/hit1");
    EXPECT_FALSE(model->m_ActionAnimNameContainer.ContainsKey(Animation_Type::AT_Taunt));
}

TEST(Data_ActionConfig, RandomActionCoversTheKind)
{
    ActionConfigProvider provider;
    const Data_ActionConfig* model = LoadModel(provider, "ModelId\tIdle_0\tIdle_0a\tIdle_0b", "1\ta\tb\tc");
    ASSERT_NE(model, nullptr);
    std::set<std::string> seen;
    // With three equally likely actions, the chance that 200 draws miss one of them is negligible,
    // so the comparison with the full set is stable.
    for (int i = 0; i < 200; ++i) {
        const Data_ActionInfo* action = model->GetRandomActionByType(Animation_Type::AT_Idle0);
        ASSERT_NE(action, nullptr);
        seen.insert(action->m_AnimName);
    }
    EXPECT_EQ(seen, (std::set<std::string>{"a", "b", "c"}));
    // Null is the answer both for a kind whose column is absent and for one the table never fills,
    // so callers have to check the result.
    EXPECT_EQ(model->GetRandomActionByType(Animation_Type::AT_Idle1), nullptr);
    EXPECT_EQ(model->GetRandomActionByType(Animation_Type::AT_Attack), nullptr);
}

TEST(Data_ActionConfig, StandardSpeedsDefaultToThree)
{
    ActionConfigProvider provider;
    // The header names just one of the speeds, so 7.5 must land in that field while the combat
    // speed keeps its default.
    const Data_ActionConfig* model = LoadModel(provider, "ModelId\tFastStdSpeed", "1\t7.5");
    ASSERT_NE(model, nullptr);
    EXPECT_FLOAT_EQ(model->m_CombatStdSpeed, 3.0f);
    EXPECT_FLOAT_EQ(model->m_FastStdSpeed, 7.5f);
    EXPECT_EQ(provider.ActionConfigMgr().GetDataCount(), 1);
}

TEST(SoundConfig, PositionAndDefaults)
{
    // Row 1 has "x" under Param0 but a ParamNum of 0, so the parameter is not taken. Row 2
    // separates its position with a space and a bar, and both must split it into 1, 2 and 3.
    std::istringstream text("Id\tName\tPosition\tParamNum\tParam0\n"
                            "1\ta\t\t0\tx\n"
                            "2\tb\t1 2|3\t1\tloop\n");
    SoundConfigProvider provider;
    provider.Load(&text);
    const SoundConfig* plain = provider.GetDataById(1);
    const SoundConfig* placed = provider.GetDataById(2);
    ASSERT_NE(plain, nullptr);
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(plain->Position, ScriptRuntime::Vector3(0, 0, 0));
    EXPECT_EQ(plain->Priority, 1);
    EXPECT_FLOAT_EQ(plain->Volume, 1.0f);
    EXPECT_TRUE(plain->ExtraParams.empty());
    EXPECT_EQ(placed->Position, ScriptRuntime::Vector3(1, 2, 3));
    EXPECT_EQ(placed->ExtraParams, std::vector<std::string>{"loop"});
}

TEST(SoundConfig, BadPositionEndsTheTableAndKeepsTheRowsBefore)
{
    // One position is a number short, the other has a piece that is not a number.
    for (const std::string bad : {"1,2", "1,x,3"}) {
        // A fresh capture for each bad cell, made before Load, keeps the error count at one per
        // case.
        LogCapture capture;
        std::istringstream text("Id\tPosition\n1\t0,0,0\n2\t" + bad + "\n3\t0,0,0\n");
        SoundConfigProvider provider;
        // Rows are stored as they are read: row 1 is in before row 2 throws, and row 3 is never
        // reached.
        EXPECT_THROW(provider.Load(&text), DataTableError) << bad;
        EXPECT_NE(provider.GetDataById(1), nullptr);
        EXPECT_EQ(provider.GetDataById(2), nullptr);
        EXPECT_EQ(provider.GetDataById(3), nullptr);
        // The size is asserted because the next check indexes the first message.
        ASSERT_EQ(capture.Texts(Log_Type::LT_Error).size(), 1u) << bad;
        EXPECT_NE(capture.Texts(Log_Type::LT_Error)[0].find("<stream> row 2: bad cell \"Position\" '" + bad + "'"),
                  std::string::npos);
    }
}

TEST(HitSoundConfigProvider, GetDataIsRowZero)
{
    HitSoundConfigProvider withZero;
    // Id 0 stands second on purpose: a result of 3 and not 9 shows that the row is found by its
    // id, not by its position.
    std::istringstream rows("Id\tPeriodTime\tMaxPeriodCount\n1\t2\t9\n0\t0.5\t3\n");
    withZero.Load(&rows);
    ASSERT_NE(withZero.GetData(), nullptr);
    EXPECT_EQ(withZero.GetData()->MaxPeriodCount, 3);

    HitSoundConfigProvider withoutZero;
    std::istringstream other("Id\tPeriodTime\n1\t2\n");
    withoutZero.Load(&other);
    // No other row stands in for a missing id 0; the result is null.
    EXPECT_EQ(withoutZero.GetData(), nullptr);
}

TEST(CameraConfigProvider, DefaultsAndMissingHero)
{
    CameraConfigProvider provider;
    // EnterBattleTime is not in the header and so falls back to 500, while LeaveBattleTime takes
    // its 800 from the row.
    std::istringstream rows("Id\tIsActive\tLeaveBattleTime\tDisInCombat\n1\tTrue\t800\t12\n");
    provider.Load(&rows);
    const CameraConfig* camera = provider.GetCameraConfig(1);
    ASSERT_NE(camera, nullptr);
    EXPECT_TRUE(camera->IsActive);
    EXPECT_EQ(camera->EnterBattleTime, 500);
    EXPECT_EQ(camera->LeaveBattleTime, 800);
    EXPECT_FLOAT_EQ(camera->DisInCombat, 12.0f);
    // An id without a row gives null and not a camera filled with defaults.
    EXPECT_EQ(provider.GetCameraConfig(2), nullptr);
}

}  // namespace
