#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "GfxLogicBridge/GestureArgs.h"
#include "ImpactTriggersFixture.h"
#include "Platform/Engine/Animation/Animation.h"
#include "Platform/Engine/Animation/AnimationClip.h"
#include "Platform/Engine/Rendering/Camera.h"

using namespace DamageTests;

namespace {

class SlashTest : public DamageFixture {
protected:
    void SetUp() override
    {
        DamageFixture::SetUp();
        m_Hero = Character("Hero", 1, kBlue, {0.0f, 0.0f, -50.0f});
        Engine::GameObject* cameraObj = Engine::CreateGameObject("Main Camera");
        cameraObj->SetTag("MainCamera");
        m_Camera = cameraObj->AddComponent<Engine::Camera>();
        // The finger rests on the screen with the enemy under it.
        m_Enemy = Character("Enemy", 2, kRed, Under(kFinger));
        MoveFinger(kFinger);
        m_Channel = &LogicSystem::EventChannelForGfx();
        m_Start = m_Channel->Subscribe(GfxTopics::ExSkillStart, [this] { m_Events.push_back("start"); });
        m_End = m_Channel->Subscribe(GfxTopics::ExSkillEnd, [this] { m_Events.push_back("end"); });
    }
    void TearDown() override
    {
        m_Channel->Unsubscribe(m_Start);
        m_Channel->Unsubscribe(m_End);
        DamageFixture::TearDown();
    }
    // A point 10 units down the main camera's ray through that screen point.
    Engine::Vector3 Under(const Engine::Vector3& screen) const
    {
        const Engine::Ray ray = m_Camera->ScreenPointToRay(screen);
        return ray.Origin + ray.Direction * 10.0f;
    }
    // The touch layer reports a finger at that screen point, as it does for every finger event.
    static void MoveFinger(const Engine::Vector3& screen)
    {
        auto args = std::make_shared<GestureArgs>();
        args->name = "OnFingerMove";
        args->positionX = screen.x;
        args->positionY = screen.y;
        LogicSystem::FireGestureEvent(args);
    }

    // The ticks (1 = the first) at which the enemy was hit, ticking 125 ms
    // at a time, which counts down the cool-downs exactly.
    std::vector<int> HitTicks(int ticks)
    {
        std::vector<int> at;
        for (int tick = 1; tick <= ticks; ++tick) {
            const std::size_t before = Hits().size();
            Run(1, 125);
            if (Hits().size() > before)
                at.push_back(tick);
        }
        return at;
    }

    static constexpr Engine::Vector3 kFinger{300.0f, 200.0f, 0.0f};
    Engine::Camera* m_Camera = nullptr;
    Engine::GameObject* m_Hero = nullptr;
    Engine::GameObject* m_Enemy = nullptr;
    GfxEventChannel* m_Channel = nullptr;
    PublishSubscribeSystem::Receipt m_Start;
    PublishSubscribeSystem::Receipt m_End;
    std::vector<std::string> m_Events;
};

TEST_F(SlashTest, AVictimIsHitAgainOnlyOnceItsCoolDownIsOver)
{
    struct Case {
        int interval;
        std::vector<int> ticks;
    };
    // Ticks 1 to 8 cover the span of 1,000 ms.  With 500 ms the cool-down
    // reaches 0 after four ticks and falls below it on the fifth.
    const Case cases[] = {{500, {1, 6}}, {0, {1, 2, 3, 4, 5, 6, 7, 8}}};
    int id = 900;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.interval);
        m_Notification.Calls.clear();
        m_Events.clear();
        ++id;
        Start("skill(" + std::to_string(id) + ") { section(3000) { fruitninjia(0, 1000, " + std::to_string(c.interval) +
                  ") { stateimpact(\"kDefault\", 301, 0); }; };"
                  " onmessage(\"oncollide\") { record(0, \"oncollide\"); }; };",
              id, m_Hero);
        EXPECT_EQ(HitTicks(12), c.ticks);
        // The caster acts for itself: its hits carry the skill id -1.
        const std::vector<std::string> hits = Hits();
        ASSERT_FALSE(hits.empty());
        EXPECT_EQ(Fields(hits[0])[5], "-1");
        EXPECT_EQ(Fields(hits[0])[2], "301");
        EXPECT_EQ(Journal().size(), c.ticks.size());
        // The span is announced once at its start and once at its end.
        EXPECT_EQ(m_Events, (std::vector<std::string>{"start", "end"}));
        m_Skill->Reset();
        EXPECT_EQ(m_Events, (std::vector<std::string>{"start", "end"}));
    }
}

// Each tick's ray goes through the finger: what lies under the finger is
// slashed, what lies under the screen's corner is not, unless the finger is
// there.
TEST_F(SlashTest, TheRayGoesThroughTheFingerWhereverItMoves)
{
    Character("Corner", 3, kRed, Under(Engine::Vector3()));
    const std::string enemy = "1002";
    const std::string corner = "1003";
    struct Step {
        const char* name;
        Engine::Vector3 finger;
        std::vector<std::string> hit;
    };
    const Step steps[] = {
        {"on the enemy", kFinger, {enemy}},
        {"on empty ground", {900.0f, 500.0f, 0.0f}, {}},
        {"on the corner", {0.0f, 0.0f, 0.0f}, {corner}},
    };
    // A cool-down longer than the span: each victim is hit once at most.
    Start("skill(950) { section(3000) { fruitninjia(0, 1000, 5000) { stateimpact(\"kDefault\", 301, 0); }; }; };", 950,
          m_Hero);
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        const std::size_t before = Hits().size();
        MoveFinger(step.finger);
        Run(1, 125);
        std::vector<std::string> targets;
        const std::vector<std::string> hits = Hits();
        for (std::size_t i = before; i < hits.size(); ++i)
            targets.push_back(Fields(hits[i])[3]);
        EXPECT_EQ(targets, step.hit);
    }
    // The cross trigger aims the same way.
    m_Notification.Calls.clear();
    MoveFinger(kFinger);
    Start("skill(951) { section(3000) { oncross(0, 1000, 5000) { stateimpact(\"kDefault\", 301, 0); }; }; };", 951,
          m_Hero);
    Run(1, 125);
    const std::vector<std::string> hits = Hits();
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(Fields(hits[0])[3], enemy);
}

// The direction of a slash is the finger's move since the last tick; the
// first tick counts from the screen's origin, so it reads as bottom left.
TEST_F(SlashTest, TheFingersMoveChoosesTheDirectionAnimation)
{
    auto* animation = m_Hero->AddComponent<Engine::Animation>();
    for (const char* name : {"tl", "tr", "br", "wait"}) {
        auto clip = std::make_shared<Engine::AnimationClip>(name);
        clip->SetLength(10.0f);
        animation->AddClip(clip);
    }
    struct Case {
        Engine::Vector3 to;
        const char* once;
    };
    // From the finger at (300, 200); screen y grows upward.
    const Case cases[] = {
        {{400.0f, 100.0f, 0.0f}, "tl"},
        {{200.0f, 100.0f, 0.0f}, "tr"},
        {{200.0f, 300.0f, 0.0f}, "br"},
    };
    int id = 960;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.once);
        ++id;
        Start("skill(" + std::to_string(id) +
                  ") { section(3000) { fruitninjia(0, 1000, 0) { directionanim(TopLeft, tl, wait);"
                  " directionanim(TopRight, tr, wait); directionanim(BottomRight, br, wait); }; }; };",
              id, m_Hero);
        const auto* triger = dynamic_cast<const FruitNinjiaTrigger*>(m_Skill->Section(0)->LoadedTriger(0));
        ASSERT_NE(triger, nullptr);
        // The first tick: from the origin to the finger, bottom left, which has no entry here.
        MoveFinger(kFinger);
        Run(1, 125);
        ASSERT_EQ(triger->CurDirectionAnim(), nullptr);
        MoveFinger(c.to);
        Run(1, 125);
        const DirectionAnimInfo* current = triger->CurDirectionAnim();
        ASSERT_NE(current, nullptr);
        EXPECT_EQ(current->onceAnimationName, c.once);
        EXPECT_TRUE(animation->IsPlaying(c.once));
    }
}

TEST_F(SlashTest, ASectionLeftBeforeTheSlashStartedAnnouncesNothing)
{
    Start("skill(905) { section(200) { fruitninjia(500, 300, 0) { stateimpact(\"kDefault\", 301, 0); };"
          " oncross(500, 300, 0); }; section(200) { }; };",
          905, m_Hero);
    Run(20);
    EXPECT_TRUE(m_Events.empty());
    EXPECT_TRUE(Hits().empty());
}

TEST_F(SlashTest, FriendsAndTheDeadAreNotSlashed)
{
    Info(m_Enemy)->Blood = 0.0f;
    Start("skill(910) { section(500) { fruitninjia(0, 300, 0) { stateimpact(\"kDefault\", 301, 0); }; }; };", 910,
          m_Hero);
    EXPECT_TRUE(HitTicks(3).empty());
    Info(m_Enemy)->Blood = 10.0f;
    Info(m_Enemy)->CampId = kBlue;
    EXPECT_TRUE(HitTicks(2).empty());
}

TEST_F(SlashTest, CrossMessagesCycleAndWaitForAHitWhenAsked)
{
    // Nobody under the ray, so that no contact message queues before the cycle's.
    m_Enemy->GetTransform().SetPosition({100.0f, 0.0f, 0.0f});
    Start("skill(920) { section(3000) { oncross(0, 1000, 0) { stateimpact(\"kDefault\", 301, 0);"
          " message(cycle, false, first, 300, second, 0, dropped); }; };"
          " onmessage(\"first\") { record(0, \"first\"); }; onmessage(\"second\") { record(0, \"second\"); }; };",
          920, m_Hero);
    // 125 ms ticks: first at 125, second at 500 (the first tick 300 ms later), first again at 625;
    // each heard at the tick after it was sent.
    Run(6, 125);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"first", "second", "first"}));
    const auto* triger = dynamic_cast<const OnCrossTrigger*>(m_Skill->Section(0)->LoadedTriger(0));
    ASSERT_NE(triger, nullptr);
    EXPECT_EQ(triger->Messages().size(), 2u);

    // Needing a hit: nothing while the ray meets nobody.
    Start("skill(921) { section(3000) { oncross(0, 1000, 0) { stateimpact(\"kDefault\", 301, 0);"
          " message(cycle, true, first, 0); }; };"
          " onmessage(\"first\") { record(0, \"first\"); }; };",
          921, m_Hero);
    Run(4, 125);
    EXPECT_TRUE(Journal().empty());
}

TEST_F(SlashTest, AHeaderWithTooFewTimesOrATwiceWrittenDirectionDoesNotLoad)
{
    EXPECT_THROW(m_Store.LoadSkillText("skill(930) { section(100) { fruitninjia(0, 100); }; };"), FormatException);
    EXPECT_EQ(m_Store.NewSkillInstance(930), nullptr);
    EXPECT_THROW(m_Store.LoadSkillText("skill(931) { section(100) { fruitninjia(0, 100, 0) {"
                                       " directionanim(TopLeft, a, b); directionanim(TopLeft, c, d); }; }; };"),
                 FormatException);
    EXPECT_EQ(m_Store.NewSkillInstance(931), nullptr);
    ASSERT_TRUE(m_Store.LoadSkillText("skill(932) { section(100) { fruitninjia(0, 100, 0) {"
                                      " directionanim(TopLeft, a, b); directionanim(Sideways, c, d); }; }; };"));
    auto instance = m_Store.NewSkillInstance(932);
    ASSERT_NE(instance, nullptr);
    const auto* triger = dynamic_cast<const FruitNinjiaTrigger*>(instance->Section(0)->LoadedTriger(0));
    ASSERT_NE(triger, nullptr);
    ASSERT_NE(triger->DirectionAnim(CrossDirection::kUnknown), nullptr);
    EXPECT_EQ(triger->DirectionAnim(CrossDirection::kUnknown)->onceAnimationName, "c");
    EXPECT_EQ(triger->DirectionAnim(CrossDirection::kBottomLeft), nullptr);
}

TEST_F(SlashTest, TheStillSlashPlaysTheBottomLeftAnimationThenItsLoopAndStartsAgain)
{
    auto* animation = m_Hero->AddComponent<Engine::Animation>();
    auto clip = [](const char* name, float seconds) {
        auto made = std::make_shared<Engine::AnimationClip>(name);
        made->SetLength(seconds);
        return made;
    };
    animation->AddClip(clip("slash", 0.25f));
    animation->AddClip(clip("wait", 1.0f));
    Start("skill(940) { section(2000) { fruitninjia(0, 1000, 0) { directionanim(BottomLeft, slash, wait);"
          " directionanim(TopRight, never, never); }; }; };",
          940, m_Hero);
    std::vector<std::string> playing;
    auto* triger = [this] { return dynamic_cast<const FruitNinjiaTrigger*>(m_Skill->Section(0)->LoadedTriger(0)); }();
    ASSERT_NE(triger, nullptr);
    for (int tick = 0; tick < 8; ++tick) {
        Run(1, 125);
        const DirectionAnimInfo* current = triger->CurDirectionAnim();
        playing.push_back(current == nullptr              ? "-"
                          : animation->IsPlaying("slash") ? "slash"
                          : animation->IsPlaying("wait")  ? "wait"
                                                          : "?");
    }
    // Once "slash" has played its 250 ms the entry turns to "wait" and is
    // dropped in the same tick; the next tick starts "slash" again.
    EXPECT_EQ(playing[0], "slash");
    EXPECT_NE(std::find(playing.begin(), playing.end(), "-"), playing.end());
    EXPECT_EQ(std::count(playing.begin(), playing.end(), "?"), 0);
    EXPECT_EQ(triger->DirectionAnim(CrossDirection::kTopRight)->CurAnimSection(),
              DirectionAnimInfo::AnimSection::kNone);
}

TEST(SlashDirection, TheCornerFollowsTheSignsOfTheMove)
{
    using V = Engine::Vector3;
    EXPECT_EQ(FruitNinjiaTrigger::GetDirection(V(1, 1, 0), V()), CrossDirection::kBottomLeft);
    EXPECT_EQ(FruitNinjiaTrigger::GetDirection(V(0, 0, 0), V()), CrossDirection::kBottomLeft);
    EXPECT_EQ(FruitNinjiaTrigger::GetDirection(V(1, -1, 0), V()), CrossDirection::kTopLeft);
    EXPECT_EQ(FruitNinjiaTrigger::GetDirection(V(-1, 1, 0), V()), CrossDirection::kBottomRight);
    EXPECT_EQ(FruitNinjiaTrigger::GetDirection(V(-1, -1, 0), V()), CrossDirection::kTopRight);
}

}
