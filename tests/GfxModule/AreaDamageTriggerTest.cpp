/*
 * Runs small skill scripts on a hero and checks whom area damage hits and whom the target searches
 * pick. Each test places characters around the hero, starts a script under its own skill id and
 * advances it with Run before reading a result. Damage is read through Targets, which boils the
 * fixture's hit reports down to pairs; a chosen target is read through Chosen, from the data kept
 * on the running skill. Loops over damage cases clear the recorded notifications first, and loops
 * over target cases rely on each new skill starting without a choice.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "GfxModule/Skill/Triggers/MoveTargetInfo.h"
#include "ImpactTriggersFixture.h"

using namespace DamageTests;

namespace {

class AreaDamageTest : public DamageFixture {
protected:
    void SetUp() override
    {
        DamageFixture::SetUp();
        // The hero is blue and stands at the origin, so red characters are its enemies, blue ones
        // its friends, and a character's position is also its offset from the caster.
        m_Hero = Character("Hero", 1, kBlue, {0.0f, 0.0f, 0.0f});
    }
    // (target logic id, impact id) of every report, and their hit-count ids.
    std::vector<std::pair<std::string, std::string>> Targets(std::vector<std::string>* ids = nullptr)
    {
        std::vector<std::pair<std::string, std::string>> targets;
        for (const std::string& hit : Hits()) {
            const std::vector<std::string> f = Fields(hit);
            // A character made with number 2 appears here as "1002": the ids the tests expect are
            // 1000 plus the number given to Character.
            targets.emplace_back(f[3], f[2]);
            if (ids)
                ids->push_back(f[11]);
        }
        return targets;
    }
    Engine::GameObject* m_Hero = nullptr;
};

// The sphere has its centre at (0, 0, 2) and radius 3. Near and Lying are each 1 away from it and
// are hit, Far is 8 away. Friend is also just 1 away, so it is its camp that keeps it out.
TEST_F(AreaDamageTest, ASphereHitsTheEnemiesInsideByTheirHitStateOnceEach)
{
    Character("Near", 2, kRed, {0.0f, 0.0f, 3.0f});
    Engine::GameObject* lying = Character("Lying", 3, kRed, {1.0f, 0.0f, 2.0f});
    // With this state the hit uses the kKnockDown entry, 202, while Near gets the kDefault one,
    // 201.
    Info(lying)->GfxStateFlag = 4;
    Character("Far", 4, kRed, {0.0f, 0.0f, 10.0f});
    Character("Friend", 5, kBlue, {0.0f, 0.0f, 1.0f});
    Start("skill(701) { section(500) { areadamage(0, 0, 0, 2, 3, false) { stateimpact(\"kDefault\", 201, 0);"
          " stateimpact(\"kKnockDown\", 202, 100); }; };"
          " onmessage(\"oncollide\") { record(0, \"oncollide\"); }; };",
          701, m_Hero);
    Run(2);
    std::vector<std::string> ids;
    const auto targets = Targets(&ids);
    EXPECT_EQ(targets, (std::vector<std::pair<std::string, std::string>>{{"1002", "201"}, {"1003", "202"}}));
    ASSERT_EQ(ids.size(), 2u);
    // Hits dealt by the same area share one hit-count id.
    EXPECT_EQ(ids[0], ids[1]);
    Run(2);
    // Two targets still raise a single oncollide, and the two further ticks add none.
    EXPECT_EQ(Journal(), std::vector<std::string>{"oncollide"});
}

TEST_F(AreaDamageTest, ACasterThatBreaksSuperArmourUsesOnlyItsOwnTable)
{
    Character("Enemy", 2, kRed, {0.0f, 0.0f, 1.0f});
    struct Case {
        bool breaks;
        bool hasBlock;
        const char* impact;
    };
    // Impact 301 needs both the flag on the caster and the block in the script; with either one
    // missing the normal table's 201 applies.
    const Case cases[] = {{true, true, "301"}, {false, true, "201"}, {true, false, "201"}};
    int id = 710;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.breaks << c.hasBlock);
        // Reports from the pass before would break the count of exactly one below, the count that
        // shows the two tables are not applied together.
        m_Notification.Calls.clear();
        Info(m_Hero)->StopSuperArmor = c.breaks;
        ++id;
        const std::string block = c.hasBlock ? " breaksuperarmorimpact(\"kDefault\", 301, 0);" : "";
        Start("skill(" + std::to_string(id) +
                  ") { section(100) { areadamage(0, 0, 0, 0, 3, true) {"
                  " stateimpact(\"kDefault\", 201, 0);" +
                  block + " }; }; };",
              id, m_Hero);
        Run(1);
        const auto targets = Targets();
        ASSERT_EQ(targets.size(), 1u);
        EXPECT_EQ(targets[0].second, c.impact);
    }
}

// The area hits at 0 ms; the box, active from 100 ms, encloses the same enemy at (0, 0, 1). With
// the last areadamage argument false, the enemy already hit is left out of the box damage; with
// true it is hit again, with 101.
TEST_F(AreaDamageTest, WithClearWhenFinishTheHitEnemiesStayOutOfThePool)
{
    Engine::GameObject* enemy = Character("Enemy", 2, kRed, {0.0f, 0.0f, 1.0f});
    for (bool clear : {false, true}) {
        SCOPED_TRACE(clear);
        m_Notification.Calls.clear();
        const int id = clear ? 721 : 720;
        Start("skill(" + std::to_string(id) + ") { section(1000) { areadamage(0, 0, 0, 0, 3, " +
                  (clear ? "true" : "false") +
                  ") { stateimpact(\"kDefault\", 201, 0); };"
                  " colliderdamage(100, 200, false, false, 0, 0) { sceneboxcollider(vector3(2, 2, 2),"
                  " vector3(0, 0, 1), eular(0, 0, 0), true, false); stateimpact(\"kDefault\", 101, 0); }; }; };",
              id, m_Hero);
        Run(20);
        const auto targets = Targets();
        std::vector<std::pair<std::string, std::string>> expected{{"1002", "201"}};
        if (clear)
            expected.emplace_back("1002", "101");
        EXPECT_EQ(targets, expected);
        (void)enemy;
    }
}

// The target choice: the sector, the relation, the filters and the score.
class ChooseTargetTest : public AreaDamageTest {
protected:
    // Reads the data of the skill started last; null means that no trigger of that skill has
    // stored a choice.
    const MoveTargetInfo* Chosen() { return m_Skill->CustomDatas().GetData<MoveTargetInfo>(); }
};

// Lying, at 0.9 + 1 = 1.9, would beat both real candidates if the state filter let it through, and
// so would armoured, at about 1.7. Behind lies outside the 60 degree sector, and Friend is in the
// hero's camp.
TEST_F(ChooseTargetTest, TheBestScoredCandidateWinsAfterTheFilters)
{
    const float rad = 3.1415927f / 180.0f;
    Engine::GameObject* ahead = Character("Ahead", 2, kRed, {0.0f, 0.0f, 6.0f});
    Engine::GameObject* aside =
        Character("Aside", 3, kRed, {2.0f * std::sin(30 * rad), 0.0f, 2.0f * std::cos(30 * rad)});
    Engine::GameObject* lying = Character("Lying", 4, kRed, {0.0f, 0.0f, 1.0f});
    Info(lying)->GfxStateFlag = 4;
    Engine::GameObject* armoured = Character("Armoured", 5, kRed, {0.2f, 0.0f, 1.0f});
    Info(armoured)->IsSuperArmor = true;
    Character("Behind", 6, kRed, {0.0f, 0.0f, -1.0f});
    Character("Friend", 7, kBlue, {-0.2f, 0.0f, 1.0f});
    // Here d is the unused share of the range, (10 - 6) / 10 = 0.4 for ahead, and a that of the
    // angle, (60 - 30) / 60 = 0.5 for aside. With distance priority 1 ahead wins by 1.4 to 1.3;
    // with 2 aside wins by 2.1 to 1.8.
    struct Case {
        const char* distancePriority;
        Engine::GameObject* expected;
    };
    // Ahead scores 0.4 d + 1 a, aside 0.8 d + 0.5 a.
    const Case cases[] = {{"1", ahead}, {"2", aside}};
    int id = 730;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distancePriority);
        ++id;
        Start("skill(" + std::to_string(id) + ") { section(100) { findmovetarget(0, vector3(0, 0, 0), 10, 60, " +
                  c.distancePriority + ", 1, 0.5, 1.5) { filtstate(\"kKnockDown\"); filtsupperarmer(); }; }; };",
              id, m_Hero);
        Run(1);
        ASSERT_NE(Chosen(), nullptr);
        EXPECT_EQ(Chosen()->Target.Get(), c.expected);
        EXPECT_FLOAT_EQ(Chosen()->ToTargetDistanceRatio, 0.5f);
        EXPECT_FLOAT_EQ(Chosen()->ToTargetConstDistance, 1.5f);
        EXPECT_TRUE(Chosen()->IsAdjustMove);
    }
}

TEST_F(ChooseTargetTest, ACandidateExactlyOnTheSectorEdgeStaysACandidate)
{
    Engine::GameObject* edge = Character("Edge", 2, kRed, {3.0f, 0.0f, 4.0f});
    Character("Outside", 3, kRed, {4.0f, 0.0f, 3.0f});
    // The sector angle counts from the forward axis to one edge. Edge stands at about 36.9
    // degrees, Outside at about 53.1; both are 5 away, well within the range of 10, so the angle
    // alone decides.
    const float degree = Engine::Vector3::Angle(Engine::Vector3(3.0f, 0.0f, 4.0f), Engine::Vector3::Forward());
    struct Case {
        float degree;
        Engine::GameObject* expected;
    };
    int id = 740;
    for (const Case& c : {Case{degree, edge}, Case{degree - 0.01f, nullptr}}) {
        SCOPED_TRACE(c.degree);
        ++id;
        char text[32];
        // Nine significant digits are enough to give back the same float; fewer could move the
        // sector's edge past the candidate.
        std::snprintf(text, sizeof text, "%.9g", c.degree);
        Start("skill(" + std::to_string(id) + ") { section(100) { findmovetarget(0, vector3(0, 0, 0), 10, " + text +
                  ", 1, 1, 0, 0, false); }; };",
              id, m_Hero);
        Run(1);
        if (c.expected == nullptr) {
            // The skill of the pass before did find a target, so null also shows that a choice
            // does not carry over to a new skill.
            EXPECT_EQ(Chosen(), nullptr);
            continue;
        }
        ASSERT_NE(Chosen(), nullptr);
        EXPECT_EQ(Chosen()->Target.Get(), c.expected);
        EXPECT_FALSE(Chosen()->IsAdjustMove);
    }
}

TEST_F(ChooseTargetTest, NoCandidateLeavesAnEarlierChoiceInPlace)
{
    Engine::GameObject* enemy = Character("Enemy", 2, kRed, {0.0f, 0.0f, 2.0f});
    // The second search, at 100 ms, has the same range and sector but is limited to sons and finds
    // nobody. Eight ticks run past it, and the first choice must still stand.
    Start("skill(750) { section(200) { findmovetarget(0, vector3(0, 0, 0), 10, 45, 1, 1, 0, 0);"
          " findmovetarget(100, vector3(0, 0, 0), 10, 45, 1, 1, 0, 0, true, sons) { signforskill(3, false); }; }; };",
          750, m_Hero);
    Run(8);
    ASSERT_NE(Chosen(), nullptr);
    EXPECT_EQ(Chosen()->Target.Get(), enemy);
}

TEST_F(ChooseTargetTest, LockTargetTakesTheGivenTargetWithItsRatiosAtItsTime)
{
    Engine::GameObject* enemy = Character("Enemy", 2, kRed, {0.0f, 0.0f, 20.0f});
    Start("skill(760) { section(1000) { locktarget(300, false, 0.5, 0.5, 1, 3); }; };", 760, m_Hero, enemy);
    // Ticks are 20 ms long: the 14th reaches 280 ms, the 15th the trigger's start time of 300 ms.
    Run(14);
    EXPECT_EQ(Chosen(), nullptr);
    Run(1);
    ASSERT_NE(Chosen(), nullptr);
    EXPECT_EQ(Chosen()->Target.Get(), enemy);
    EXPECT_FALSE(Chosen()->IsAdjustMove);
    EXPECT_FLOAT_EQ(Chosen()->ToTargetDistanceRatio, 0.5f);
    // Equal bounds of 0.5 pin the ratio, but the constant distance may lie anywhere from 1 to 3,
    // so just its bounds are checked.
    EXPECT_GE(Chosen()->ToTargetConstDistance, 1.0f);
    EXPECT_LE(Chosen()->ToTargetConstDistance, 3.0f);

    // Without a target nothing is left.
    Start("skill(761) { section(100) { locktarget(0); }; };", 761, m_Hero);
    Run(2);
    EXPECT_EQ(Chosen(), nullptr);
}

}
