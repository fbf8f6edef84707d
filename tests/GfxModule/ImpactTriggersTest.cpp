/*
 * These tests run short skill scripts on a hero and read back what the impact, grab, palm and
 * parry triggers did. Each test builds its scene, calls Start to load and begin a skill, then
 * steps it with Run, whose frames last 20 ms unless told otherwise. Results come from the hit
 * reports in the logic queue, from the journal that script message handlers write, or straight
 * from transforms and shared records. The script times only make sense against the frames run, so
 * changing a frame count can move a check into another window.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "Common/DataTable/Skill/SkillConfigProvider.h"
#include "Common/Foundation/TimeUtility.h"
#include "Common/Support/FreshDataTables.h"
#include "GfxModule/Skill/Triggers/MoveTargetInfo.h"
#include "ImpactTriggersFixture.h"

using namespace DamageTests;

namespace {

class ImpactTriggersTest : public DamageFixture {
protected:
    void SetUp() override
    {
        DamageFixture::SetUp();
        // With the fixture's id rule the hero reports as 1001 and the enemy as 1002.
        m_Hero = Character("Hero", 1, kBlue, {0.0f, 0.0f, 0.0f});
        m_Enemy = Character("Enemy", 2, kRed, {0.0f, 0.0f, 2.0f});
    }
    Engine::GameObject* m_Hero = nullptr;
    Engine::GameObject* m_Enemy = nullptr;
};

TEST_F(ImpactTriggersTest, AddImpactReportsWithoutAHitTestToTheCasterOrTheChosenTarget)
{
    // Times are in milliseconds, so the last trigger at 20 falls due well inside the 60 ms that
    // three frames cover.
    Start("skill(801) { section(100) { addimpacttoself(0, 501); addimpacttoself(1, 502, 2000);"
          " addimpacttotarget(2, 503); locktarget(10); addimpacttotarget(20, 504, 300); }; };",
          801, m_Hero, m_Enemy);
    Run(3);
    std::vector<std::string> reports;
    for (const std::string& hit : Hits()) {
        const std::vector<std::string> f = Fields(hit);
        // Field 0 is the call's name. The fields kept here start with sender, impact, target, and
        // field 5 is the skill; field 6 carries the optional third script argument and reads -1
        // when the script leaves it out, as for impact 501.
        reports.push_back(f[1] + " " + f[2] + " " + f[3] + " " + f[4] + " " + f[5] + " " + f[6] + " " + f[11]);
    }
    // No target is chosen before "locktarget": the first target impact reports nothing.
    EXPECT_EQ(reports, (std::vector<std::string>{"1001 501 1001 0 801 -1 0", "1001 502 1001 0 801 2000 0",
                                                 "1001 504 1002 0 801 300 0"}));
}

TEST_F(ImpactTriggersTest, ClearingThePoolLetsTheSameEnemyBeHitAgainWhileClearingTheStateDoesNot)
{
    auto skill = [](int id, const char* clear) {
        // The strike box is centred one unit ahead of the caster, which is where the enemy is
        // moved below, so both strikes cover it.
        const std::string strike = " { sceneboxcollider(vector3(2, 2, 2), vector3(0, 0, 1), eular(0, 0, 0), true,"
                                   " false); stateimpact(\"kDefault\", 101, 0); };";
        // The first strike opens at 0 ms, the clearing trigger runs at 200 and the second strike
        // opens at 300, each strike lasting 100. Running 30 frames gives 600 ms, enough for both.
        return "skill(" + std::to_string(id) + ") { section(1000) { colliderdamage(0, 100, false, false, 0, 0)" +
               strike + " " + clear + "(200); colliderdamage(300, 100, false, false, 0, 0)" + strike + " }; };";
    };
    m_Enemy->GetTransform().SetPosition({0.0f, 0.0f, 1.0f});
    struct Case {
        const char* clear;
        std::size_t hits;
    };
    int id = 810;
    for (const Case& c : {Case{"cleardamagepool", 2}, Case{"cleardamagestate", 1}}) {
        SCOPED_TRACE(c.clear);
        // Hits scans every recorded call and removes none. Without this clearing the second case
        // would count the two hits of the first as well and see 3 instead of 1.
        m_Notification.Calls.clear();
        ++id;
        Start(skill(id, c.clear), id, m_Hero);
        Run(30);
        EXPECT_EQ(Hits().size(), c.hits);
    }
}

TEST_F(ImpactTriggersTest, AGrabHoldsTheTargetOnTheCastersNodeUntilItsRelease)
{
    Engine::GameObject* hand = Engine::CreateGameObject("Hand");
    hand->GetTransform().SetParent(&m_Hero->GetTransform(), false);
    hand->GetTransform().SetLocalPosition({0.0f, 1.0f, 1.0f});
    Engine::GameObject* neck = Engine::CreateGameObject("Neck");
    neck->GetTransform().SetParent(&m_Enemy->GetTransform(), false);
    // The neck sits 1.5 above the enemy's root and the hand 1 above the hero's, so bringing the
    // two nodes together has to move the enemy's root, not merely reparent it.
    neck->GetTransform().SetLocalPosition({0.0f, 1.5f, 0.0f});

    Start("skill(820) { section(200) { locktarget(0); grabtarget(10, true, \"Hand\", \"Neck\", 100); };"
          " section(100) { grabtarget(0, false); }; };",
          820, m_Hero, m_Enemy);
    // 40 ms: the target was locked at 0 and the grab began at 10.
    Run(2);
    EXPECT_EQ(m_Enemy->GetTransform().Parent(), &hand->GetTransform());
    const Engine::Vector3 held = neck->GetTransform().Position();
    // The bone named in the script meets the hand, not the enemy's root.
    EXPECT_NEAR((held - hand->GetTransform().Position()).Magnitude(), 0.0f, 1e-4f);
    // The logic hears where the target is now.
    EXPECT_NEAR(Info(m_Enemy)->Y.load(), m_Enemy->GetTransform().Position().y, 1e-4f);

    // Still held after the grab's span, until the next section lets it go.
    Run(7);
    // Now at 180 ms: the grab's span ended at 10 + 100 = 110, but the first section lasts until
    // 200.
    EXPECT_EQ(m_Enemy->GetTransform().Parent(), &hand->GetTransform());
    // Five more frames reach 280 ms, inside the second section, whose grabtarget with false does
    // the release.
    Run(5);
    EXPECT_EQ(m_Enemy->GetTransform().Parent(), nullptr);
}

TEST_F(ImpactTriggersTest, ATargetWithSuperArmourIsNotGrabbed)
{
    Engine::GameObject* hand = Engine::CreateGameObject("Hand");
    hand->GetTransform().SetParent(&m_Hero->GetTransform(), false);
    Engine::GameObject* neck = Engine::CreateGameObject("Neck");
    neck->GetTransform().SetParent(&m_Enemy->GetTransform(), false);
    // The armour is set before the skill starts, so it is already in force when the grab comes due
    // at 10 ms.
    Info(m_Enemy)->IsSuperArmor = true;
    Start("skill(821) { section(200) { locktarget(0); grabtarget(10, true, \"Hand\", \"Neck\", 100); }; };", 821,
          m_Hero, m_Enemy);
    // 60 ms lies within the grab's span of 10 to 110, so a successful grab would still show as a
    // parent here.
    Run(3);
    EXPECT_EQ(m_Enemy->GetTransform().Parent(), nullptr);
    EXPECT_TRUE(GrabTargetTrigger::IsGameObjectSupperArmer(m_Enemy));
    EXPECT_FALSE(GrabTargetTrigger::IsGameObjectSupperArmer(m_Hero));
}

TEST_F(ImpactTriggersTest, PalmButtonsMustBePressedAlternately)
{
    std::vector<bool> shown;
    GfxEventChannel& channel = LogicSystem::EventChannelForGfx();
    auto receipt = channel.Subscribe(GfxTopics::GeShowPalm, [&shown](bool show) { shown.push_back(show); });
    const GfxTopic<>& left = GfxTopics::GeUiLeftpalm;
    const GfxTopic<>& right = GfxTopics::GeUiRightpalm;
    struct Case {
        std::vector<const GfxTopic<>*> presses;
        std::vector<std::string> heard;
    };
    // Either button may come first; after that a repeat of the last accepted button is dropped.
    // Left, left, right is therefore heard as left, right.
    const Case cases[] = {
        {{&left, &left, &right}, {"left", "right"}},
        {{&right, &left, &right}, {"right", "left", "right"}},
    };
    for (const Case& c : cases) {
        shown.clear();
        Start("skill(830) { section(300) { palmhit(0, 200); };"
              " onmessage(\"left\") { record(0, \"left\"); }; onmessage(\"right\") { record(0, \"right\"); }; };",
              830, m_Hero);
        Run(1);
        for (const GfxTopic<>* press : c.presses) {
            channel.Publish(*press);
            // A frame after each press lets the instance take the queued message before the next
            // one is published.
            Run(1);
        }
        EXPECT_EQ(Journal(), c.heard);
        // The presses ended at 80 ms and this reaches 480, past the 200 ms palm window, so the
        // buttons have been shown once and hidden once.
        Run(20);
        EXPECT_EQ(shown, (std::vector<bool>{true, false}));
        // Once reset, the buttons reach nothing.
        const std::size_t heard = Journal().size();
        channel.Publish(GfxTopics::GeUiLeftpalm);
        Run(1);
        EXPECT_EQ(Journal().size(), heard);
    }
    // The handler holds a reference to the local vector, so it must leave the channel before the
    // vector goes out of scope.
    channel.Unsubscribe(receipt);
}

class ParryTest : public ImpactTriggersTest {
protected:
    void SetUp() override
    {
        ImpactTriggersTest::SetUp();
        // Impact 1 can be parried and impact 2 breaks a parry. Impact 99, used below, has no row
        // on purpose.
        std::istringstream impacts("Id\tBreakParry\n1\tfalse\n2\ttrue\n");
        ASSERT_TRUE(SkillConfigProvider::Instance().LoadImpactConfig(&impacts));
    }
    // The enemy hits the hero with the impact, through the bridge's report.
    void HitHero(int impactId) { LogicSystem::NotifyGfxHitTarget(m_Enemy, impactId, m_Hero, 1, 1, 0, 0, 0, 2, 0, 7); }
    // Constructed with the fixture object, hence before SetUp loads the impact rows, and destroyed
    // only after TearDown.
    FreshDataTables m_Tables;
};

TEST_F(ParryTest, HitsInTheWindowParryUnlessTheImpactBreaksParryAndWaitForTheCheckDelay)
{
    // The third argument of parrycheck is the delay of 500 ms between two answered hits. It is
    // measured on the clock that the test sets by hand, not on the skill's own ticks.
    Start("skill(840) { section(3000) { parrycheck(0, 2000, 500); };"
          " onmessage(\"onparrytrue\") { record(0, \"true\"); }; onmessage(\"onparryfalse\") { record(0, \"false\"); };"
          " };",
          840, m_Hero);
    Run(1);
    TimeUtility::SetLocalMillisecondsForTest(100000);
    HitHero(1);
    // 200 ms after the answered hit is under the 500 ms delay, so this one gives no message.
    TimeUtility::SetLocalMillisecondsForTest(100200);
    HitHero(1);
    // 600 ms after the first hit the delay is over, and the breaking impact answers "false".
    TimeUtility::SetLocalMillisecondsForTest(100600);
    HitHero(2);
    // An impact without a row gives no message but starts the delay.
    TimeUtility::SetLocalMillisecondsForTest(101200);
    HitHero(99);
    // Only 200 ms after the hit without a row, so it is swallowed. Had that hit not restarted the
    // delay, 800 ms would have passed since 100600 and a second "true" would appear.
    TimeUtility::SetLocalMillisecondsForTest(101400);
    HitHero(1);
    // The instance takes one queued message per tick.
    Run(3);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"true", "false"}));
    // The last attacker is kept for facing it.
    ASSERT_NE(m_Skill->CustomDatas().GetData<GameObjectBox>(), nullptr);
    EXPECT_EQ(m_Skill->CustomDatas().GetData<GameObjectBox>()->MyGameObject(), m_Enemy);
    // The hits still reach the logic.
    EXPECT_EQ(Hits().size(), 5u);
}

TEST_F(ParryTest, TheCounterWindowIsWidenedByTheBlockTimeAndEndsWithTheWatch)
{
    // The script's counter window is 400 to 600 ms; the added 100 stretches its end to 700. The
    // hit at 660 ms is a counter only because of that.
    Info(m_Hero)->AddBlockTime = 100;
    Start("skill(841) { section(3000) { parrycheck(0, 1000) { counterattack(400, 200); }; parrycheckover(1500); };"
          " onmessage(\"onparrytrue\") { record(0, \"parry\"); };"
          " onmessage(\"counterattack\") { record(0, \"counter\"); }; };",
          841, m_Hero);
    Run(33);  // 660 ms: inside 400..700
    HitHero(1);
    Run(5);  // 760 ms: past the counter window
    HitHero(1);
    Run(1);
    // One hit gives one message: inside the counter window it is "counter" alone, without a
    // "parry" beside it.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"counter", "parry"}));
    // After the watch ended and "parrycheckover" ran the hook is gone.
    Run(40);
    EXPECT_TRUE(Info(m_Hero)->HandleEventCheckHitCanRelease.IsEmpty());
    HitHero(1);
    Run(1);
    EXPECT_EQ(Journal().size(), 2u);
}

}
