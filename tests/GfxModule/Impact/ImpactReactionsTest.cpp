// The reactions frame by frame: their phases, the state bits the rest of the
// game reads, the clips they play and the reports they send.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "GfxModule/Impact/GfxImpactLogic_HitFly.h"
#include "GfxModule/Impact/GfxImpactLogic_KnockDown.h"
#include "Platform/Engine/Core/World.h"
#include "Support/ImpactFixture.h"

using namespace ImpactTests;

namespace {

constexpr int kSender = 1;
constexpr int kTarget = 2;

// Counts the landing messages a character receives.
class LandingRecorder final : public Engine::Component {
public:
    static void DeclareMethods(Engine::MethodTable& methods)
    {
        methods.Add("OnHitGround", &LandingRecorder::OnHitGround);
    }
    void OnHitGround() { ++Count; }
    int Count = 0;
};

// One phase of a reaction: the state bits and how long they lasted.
struct Phase {
    int flags;
    float seconds;
};

class ImpactReactionsTest : public ImpactFixture {
protected:
    void Send(int impactId, int target = kTarget)
    {
        Impacts().SendImpactToCharacter(kSender, target, impactId, 0, 0, -2, 0, -1);
    }
    bool Running(int impactId, int target = kTarget)
    {
        return Impacts().GetImpactInfoById(target, impactId) != nullptr;
    }
    // Steps until the reaction ends (or `limit` seconds), grouping the steps
    // by the bits they ran under; the last phase is the bits after the end.
    std::vector<Phase> RunPhases(int impactId, float dt, float limit = 10.0f)
    {
        std::vector<Phase> phases{{Flags(kTarget), 0.0f}};
        for (float t = 0.0f; t < limit && Running(impactId); t += dt) {
            Step(dt);
            // The step that changes the bits still belongs to the phase it ends.
            phases.back().seconds += dt;
            const int flags = Flags(kTarget);
            if (flags != phases.back().flags)
                phases.push_back({flags, 0.0f});
        }
        return phases;
    }
    static std::vector<int> FlagsOf(const std::vector<Phase>& phases)
    {
        std::vector<int> flags;
        for (const Phase& p : phases)
            flags.push_back(p.flags);
        return flags;
    }
    bool IsPlaying(const std::string& clip, int id = kTarget)
    {
        const auto names = Playing(Gfx().Objects().GetGameObject(id));
        return std::find(names.begin(), names.end(), clip) != names.end();
    }
};

TEST_F(ImpactReactionsTest, AStiffnessFlinchesUntilItsHurtClipHasPlayedThrough)
{
    LoadImpacts(
        {{{"Id", "201"}, {"GfxLogicId", "1"}}, {{"Id", "202"}, {"GfxLogicId", "1"}, {"LockFrameInfo", "0 0.21 0.25"}}});
    AddCharacter(kSender);
    AddCharacter(kTarget);
    Step();
    Send(201);
    EXPECT_EQ(Flags(kTarget), 1);
    EXPECT_TRUE(IsPlaying("Hurt0"));
    EXPECT_TRUE(Info(kTarget)->IsImpactGfxAnimation);
    EXPECT_TRUE(Info(kTarget)->IsImpactGfxMoveControl);
    // 0.5 s of clip at speed 1 in steps of 0.04 s: the 13th step passes it.
    const std::vector<Phase> plain = RunPhases(201, 0.04f);
    EXPECT_EQ(FlagsOf(plain), (std::vector<int>{1, 0}));
    EXPECT_NEAR(plain[0].seconds, 13 * 0.04f, 1e-4f);
    EXPECT_FALSE(Info(kTarget)->IsImpactGfxAnimation);
    EXPECT_EQ(StopReports(), (std::vector<std::string>{"1002 201"}));

    // A lock frame plays the clip at a quarter of its speed for 0.21 s: four more steps.
    Send(202);
    Step(0.04f);
    EXPECT_FLOAT_EQ(
        Gfx().Objects().GetGameObject(kTarget)->GetComponent<Engine::Animation>()->GetState("Hurt0")->Speed(), 0.25f);
    const std::vector<Phase> locked = RunPhases(202, 0.04f);
    EXPECT_NEAR(locked[0].seconds + 0.04f, 17 * 0.04f, 1e-4f);  // with the step taken above
}

// Between two ticks of a flinch its clip is replaced, removed and added
// again, or the character's animation component itself goes and comes back:
// each tick sets the speed on the clip state the character has then, and the
// flinch lasts as long as that clip.
TEST_F(ImpactReactionsTest, AStiffnessSetsItsSpeedOnTheHurtClipTheCharacterHasNow)
{
    enum class Change { None, Replaced, RemovedAndAdded, ComponentReplaced };
    struct Case {
        const char* what;
        Change change;
        float newLength;  // of the clip after the change
    };
    const std::vector<Case> cases = {
        {"nothing changes", Change::None, 0.5f},
        {"the clip is replaced by a longer one", Change::Replaced, 2.0f},
        {"the clip is replaced by a shorter one", Change::Replaced, 0.1f},
        {"the clip is removed and added again", Change::RemovedAndAdded, 1.0f},
        {"the animation component is replaced", Change::ComponentReplaced, 1.5f},
    };
    // A lock frame plays the clip at a quarter of its speed for 0.21 s.
    LoadImpacts({{{"Id", "202"}, {"GfxLogicId", "1"}, {"LockFrameInfo", "0 0.21 0.25"}}});
    AddCharacter(kSender);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Impacts().Clear();
        Impacts().Init();
        Engine::GameObject* target = AddCharacter(kTarget);
        Step();
        Send(202);
        Step(0.04f);
        auto clip = std::make_shared<Engine::AnimationClip>("Hurt0");
        clip->SetLength(c.newLength);
        auto* animation = target->GetComponent<Engine::Animation>();
        switch (c.change) {
        case Change::None:
            break;
        case Change::Replaced:
            animation->AddClip(clip, "Hurt0");
            break;
        case Change::RemovedAndAdded:
            animation->RemoveClip("Hurt0");
            animation->AddClip(clip, "Hurt0");
            break;
        case Change::ComponentReplaced:
            Engine::Detail::World::Instance().DestroyNow(*animation);
            animation = target->AddComponent<Engine::Animation>();
            animation->AddClip(clip, "Hurt0");
            break;
        }
        Step(0.04f);
        Engine::AnimationState* state = target->GetComponent<Engine::Animation>()->GetState("Hurt0");
        ASSERT_NE(state, nullptr);
        EXPECT_FLOAT_EQ(state->Speed(), 0.25f);
        // 0.01 s of clip a step for about 0.21 s, then 0.04 s a step.
        int steps = 2;
        while (Running(202) && steps < 200) {
            Step(0.04f);
            ++steps;
        }
        const ImpactLogicInfo* left = Impacts().GetImpactInfoById(kTarget, 202);
        EXPECT_EQ(left, nullptr);
        float elapsed = 0.0f;
        int expected = 0;
        while (!(elapsed > c.newLength)) {
            elapsed += (expected < 5 ? 0.25f : 1.0f) * 0.04f;
            ++expected;
        }
        EXPECT_NEAR(steps, expected, 1);
        Engine::Destroy(target);
        Step();
        StopReports();
        m_Notification.Calls.clear();
    }
}

TEST_F(ImpactReactionsTest, AStiffnessOfACharacterWithoutTheHurtClipEndsOnItsFirstTick)
{
    LoadImpacts({{{"Id", "201"}, {"GfxLogicId", "1"}}});
    AddCharacter(kSender);
    AddCharacter(kTarget);
    // A model whose action row names no hurt clip.
    Info(kTarget)->AnimConfigId = 77;
    Send(201);
    EXPECT_EQ(Flags(kTarget), 1);
    Step();
    EXPECT_FALSE(Running(201));
    EXPECT_EQ(Flags(kTarget), 0);
    EXPECT_EQ(StopReports(), (std::vector<std::string>{"1002 201"}));
}

TEST_F(ImpactReactionsTest, AStiffnessPlaysTheHurtClipItsActionListNames)
{
    LoadImpacts({{{"Id", "201"}, {"GfxLogicId", "1"}, {"AnimationType", "5"}},
                 {{"Id", "202"}, {"GfxLogicId", "1"}, {"AnimationType", "1,2"}}});
    AddCharacter(kSender);
    AddCharacter(kTarget);
    Send(201);
    EXPECT_EQ(Impacts().GetImpactInfoById(kTarget, 201)->ActionType, static_cast<int>(Animation_Type::AT_Hurt0));
    int seen1 = 0;
    int seen2 = 0;
    for (int i = 0; i < 40; ++i) {
        Send(202);
        const int action = Impacts().GetImpactInfoById(kTarget, 202)->ActionType;
        seen1 += action == static_cast<int>(Animation_Type::AT_Hurt1);
        seen2 += action == static_cast<int>(Animation_Type::AT_Hurt2);
    }
    EXPECT_EQ(seen1 + seen2, 40);
    EXPECT_GT(seen1, 0);
    EXPECT_GT(seen2, 0);
}

TEST_F(ImpactReactionsTest, AHitFlyRisesFallsUnderGravityLandsLiesAndStandsUp)
{
    // Up at 10 units/s for 0.3 s, against gravity.
    LoadImpacts({{{"Id", "301"}, {"GfxLogicId", "2"}, {"CurveMove", "0 0.3 0 10 0 0 0 0"}, {"IgnoreBlock", "0"}}});
    AddGround(0.0f);
    AddCharacter(kSender);
    Engine::GameObject* target = AddCharacter(kTarget, {0, 0.05f, 0}, true);
    auto* landing = target->AddComponent<LandingRecorder>();
    Step();
    Send(301);
    EXPECT_EQ(Flags(kTarget), 2);
    EXPECT_TRUE(IsPlaying("FlyUp"));

    float top = 0.0f;
    auto state = [&] {
        return GfxImpactLogic_HitFly::GetHitFlyParams(*Impacts().GetImpactInfoById(kTarget, 301)).ImpactState;
    };
    const float dt = 0.02f;
    while (state() == GfxImpactLogic_HitFly::HitFlyState::Rising) {
        Step(dt);
        top = std::max(top, target->GetTransform().Position().y);
    }
    EXPECT_EQ(Flags(kTarget), 2);
    EXPECT_GT(top, 1.5f);
    // After the curve's end only gravity acts.
    Step(dt);
    const ImpactLogicInfo* info = Impacts().GetImpactInfoById(kTarget, 301);
    EXPECT_NEAR(info->Velocity.y, -30.0f * (Engine::Time::GameTime() - info->StartTime - 0.3f), 1e-3f);
    while (state() == GfxImpactLogic_HitFly::HitFlyState::Falling)
        Step(dt);
    EXPECT_EQ(landing->Count, 1);
    EXPECT_EQ(Flags(kTarget), 4);
    EXPECT_TRUE(IsPlaying("FlyDownGround"));
    EXPECT_LT(target->GetTransform().Position().y, 0.2f);

    // Lying: the landing clip's length plus the row's 0.3 s, then the 0.8 s get-up.
    const std::vector<Phase> rest = RunPhases(301, dt);
    EXPECT_EQ(FlagsOf(rest), (std::vector<int>{4, 8, 0}));
    EXPECT_NEAR(rest[0].seconds, kFlyDownGroundLength + 0.3f, dt + 1e-4f);
    EXPECT_NEAR(rest[1].seconds, kGetUpLength, dt + 1e-4f);
    EXPECT_EQ(StopReports(), (std::vector<std::string>{"1002 301"}));
}

TEST_F(ImpactReactionsTest, AHitFlyWithoutUpwardSpeedFallsFromItsFirstTickAndFitsTheRowsTimes)
{
    LoadImpacts({{{"Id", "302"}, {"GfxLogicId", "2"}, {"FallDownTime", "0.5"}, {"GetUpTime", "0.4"}}});
    AddGround(0.0f);
    AddCharacter(kSender);
    AddCharacter(kTarget, {0, 3, 0}, true);
    Step();
    Send(302);
    Step();
    ImpactLogicInfo* info = Impacts().GetImpactInfoById(kTarget, 302);
    const auto& params = GfxImpactLogic_HitFly::GetHitFlyParams(*info);
    EXPECT_EQ(params.ImpactState, GfxImpactLogic_HitFly::HitFlyState::Falling);
    EXPECT_FLOAT_EQ(params.FallDownSpeed, kFlyDownGroundLength / 0.5f);
    EXPECT_FLOAT_EQ(params.GetUpSpeed, kGetUpLength / 0.4f);
    const std::vector<Phase> phases = RunPhases(302, 0.02f);
    EXPECT_EQ(FlagsOf(phases), (std::vector<int>{2, 4, 8, 0}));
    // Fallen 3 units under gravity 30: about 0.45 s.
    EXPECT_NEAR(phases[0].seconds, std::sqrt(2.0f * 3.0f / 30.0f), 0.08f);
    EXPECT_NEAR(phases[1].seconds, 0.5f + 0.3f, 0.02f + 1e-4f);
    EXPECT_NEAR(phases[2].seconds, 0.4f, 0.02f + 1e-4f);
}

TEST_F(ImpactReactionsTest, AHitFlyAnswersOtherImpactsByItsPhase)
{
    LoadImpacts({{{"Id", "301"}, {"GfxLogicId", "2"}},
                 {{"Id", "201"}, {"GfxLogicId", "1"}},
                 {{"Id", "401"}, {"GfxLogicId", "3"}}});
    AddGround(0.0f);
    AddCharacter(kSender);
    AddCharacter(kTarget, {0, 2, 0}, true);
    Step();
    Send(301);
    Step();
    // In the air: a stiffness flinches additively and is refused; a knock-down is refused.
    Send(201);
    EXPECT_TRUE(IsPlaying("Hurt0"));
    EXPECT_EQ(Gfx().Objects().GetGameObject(kTarget)->GetComponent<Engine::Animation>()->GetState("Hurt0")->BlendMode(),
              Engine::AnimationBlendMode::Additive);
    Send(401);
    EXPECT_TRUE(Running(301));
    EXPECT_EQ(StopReports(), (std::vector<std::string>{"1002 201", "1002 401"}));
    m_Notification.Calls.clear();
    // Getting up: a stiffness ends the hit-fly and starts.
    while (Flags(kTarget) != 8)
        Step();
    Send(401);
    EXPECT_TRUE(Running(301));
    Send(201);
    EXPECT_FALSE(Running(301));
    EXPECT_TRUE(Running(201));
    EXPECT_EQ(StopReports(), (std::vector<std::string>{"1002 401", "1002 301"}));
}

TEST_F(ImpactReactionsTest, AKnockDownFallsForHalfASecondThenLiesAndStandsUpByItsClips)
{
    LoadImpacts({{{"Id", "401"}, {"GfxLogicId", "3"}, {"OnGroundTime", "0.4"}}});
    AddCharacter(kSender);
    Engine::GameObject* target = AddCharacter(kTarget);
    Step();
    Send(401);
    EXPECT_EQ(Flags(kTarget), 4);
    EXPECT_TRUE(IsPlaying("FlyDown"));
    const float dt = 0.02f;
    float falling = 0.0f;
    while (!IsPlaying("FlyDownGround")) {
        Step(dt);
        falling += dt;
    }
    EXPECT_NEAR(falling, 0.5f, dt + 1e-4f);
    const std::vector<Phase> phases = RunPhases(401, dt);
    EXPECT_EQ(FlagsOf(phases), (std::vector<int>{4, 8, 0}));
    EXPECT_NEAR(phases[0].seconds, kFlyDownGroundLength + 0.4f, dt + 1e-4f);
    EXPECT_NEAR(phases[1].seconds, kGetUpLength, dt + 1e-4f);
    EXPECT_EQ(StopReports(), (std::vector<std::string>{"1002 401"}));
    // Without terrain under it the character ends at height 0.
    EXPECT_NEAR(target->GetTransform().Position().y, 0.0f, 1e-5f);
}

TEST_F(ImpactReactionsTest, ACharacterThatDiesOnTheGroundStaysDownWithoutAGetUp)
{
    LoadImpacts({{{"Id", "301"}, {"GfxLogicId", "2"}}, {{"Id", "401"}, {"GfxLogicId", "3"}}});
    AddGround(0.0f);
    AddCharacter(kSender);
    AddCharacter(kTarget, {0, 1, 0}, true);
    AddCharacter(3);
    struct Case {
        const char* what;
        int impact;
        int target;
        // Noticed 0.2 s after the landing, or in the very tick in which the lying time runs out.
        bool early;
    };
    const float dt = 0.01f;
    for (const Case& c : std::vector<Case>{{"hit-fly, early", 301, kTarget, true},
                                           {"hit-fly, as the lying time runs out", 301, kTarget, false},
                                           {"knock-down, early", 401, 3, true},
                                           {"knock-down, as the lying time runs out", 401, 3, false}}) {
        SCOPED_TRACE(c.what);
        Info(c.target)->Blood = 100.0f;
        Info(c.target)->IsDead = false;
        Info(c.target)->GfxStateFlag = 0;
        m_Notification.Calls.clear();
        Send(c.impact, c.target);
        auto onGround = [&] {
            ImpactLogicInfo& running = *Impacts().GetImpactInfoById(c.target, c.impact);
            return c.impact == 301 ? GfxImpactLogic_HitFly::GetHitFlyParams(running).ImpactState ==
                                         GfxImpactLogic_HitFly::HitFlyState::OnGround
                                   : GfxImpactLogic_KnockDown::GetKnockDownParams(running).ImpactState ==
                                         GfxImpactLogic_KnockDown::KnockDownState::OnGround;
        };
        while (!onGround())
            Step(dt);
        ImpactLogicInfo& info = *Impacts().GetImpactInfoById(c.target, c.impact);
        const float landed = c.impact == 301 ? GfxImpactLogic_HitFly::GetHitFlyParams(info).HitGroundTime
                                             : GfxImpactLogic_KnockDown::GetKnockDownParams(info).HitGroundTime;
        // Landing clip (1 s, also the hit-fly's fall time) and the row's 0.3 s of lying.
        const float lyingEnds = landed + kFlyDownGroundLength + 0.3f;
        // The death is noticed in a tick half a step past that moment, the tick before it well short of it.
        const float noticed = (c.early ? landed + 0.2f : lyingEnds) + dt / 2;
        while (Engine::Time::GameTime() + 1.5f * dt < noticed)
            Step(dt);
        Info(c.target)->Blood = 0.0f;
        Step(noticed - Engine::Time::GameTime());
        EXPECT_FALSE(Running(c.impact, c.target));
        EXPECT_TRUE(Info(c.target)->IsDead);
        // The dead keep the knock-down bit and never get the get-up bit.
        EXPECT_EQ(Flags(c.target), 4);
        EXPECT_FALSE(IsPlaying("GetUp", c.target));
        EXPECT_TRUE(IsPlaying("OnGround", c.target));
        EXPECT_EQ(StopReports().size(), 1u);
        // A dead character takes no new reaction.
        Send(c.impact, c.target);
        EXPECT_FALSE(Running(c.impact, c.target));
    }
}

TEST_F(ImpactReactionsTest, AGrabHoldsItsPoseUntilStoppedAndLeavesTheCharacterUpright)
{
    LoadImpacts({{{"Id", "501"}, {"GfxLogicId", "4"}}});
    AddCharacter(kSender);
    Engine::GameObject* target = AddCharacter(kTarget);
    Send(501);
    EXPECT_EQ(Flags(kTarget), 16);
    EXPECT_TRUE(IsPlaying("Grab"));
    EXPECT_TRUE(Info(kTarget)->IsImpactGfxAnimation);
    target->GetComponent<Engine::Animation>()->Stop("Grab");
    Step();
    EXPECT_TRUE(IsPlaying("Grab"));
    for (int i = 0; i < 300; ++i)
        Step(0.05f);
    EXPECT_TRUE(Running(501));
    EXPECT_EQ(Flags(kTarget), 16);

    target->GetTransform().SetRotation(Engine::Quaternion::Euler(30.0f, 70.0f, 10.0f));
    Impacts().StopGfxImpact(kTarget, 501);
    EXPECT_EQ(Flags(kTarget), 0);
    EXPECT_FALSE(IsPlaying("Grab"));
    EXPECT_FALSE(Info(kTarget)->IsImpactGfxAnimation);
    const Engine::Vector3 euler = target->GetTransform().Rotation().EulerAngles();
    EXPECT_NEAR(euler.x, 0.0f, 1e-3f);
    EXPECT_NEAR(euler.z, 0.0f, 1e-3f);
    const Engine::Vector3 forward = target->GetTransform().Forward();
    const Engine::Vector3 tilted = Engine::Quaternion::Euler(30.0f, 70.0f, 10.0f) * Engine::Vector3::Forward();
    EXPECT_NEAR(std::atan2(forward.x, forward.z), std::atan2(tilted.x, tilted.z), 0.2f);
    EXPECT_EQ(StopReports(), (std::vector<std::string>{"1002 501"}));
}

TEST_F(ImpactReactionsTest, ADefaultReactionShowsItsEffectsForItsTimeAndRecyclesTheOnesTiedToIt)
{
    LoadImpacts(
        {{{"Id", "101"}, {"GfxLogicId", "0"}, {"ImpactTime", "300"}, {"Effect0", "1"}, {"Effect1", "2"}}},
        {{{"Id", "1"},
          {"Prefab", "Prefabs/Box"},
          {"PlayTime", "5000"},
          {"DelWithImpact", "True"},
          {"RelativePos", "0 1 0"}},
         {{"Id", "2"}, {"Prefab", "Prefabs/Gun"}, {"PlayTime", "5000"}, {"Delay", "100"}, {"MountPoint", "Bone"}}});
    AddCharacter(kSender, {0, 0, -2});
    Engine::GameObject* target = AddCharacter(kTarget, {3, 0, 4});
    Engine::GameObject* bone = Engine::CreateGameObject("Bone");
    bone->GetTransform().SetParent(&target->GetTransform(), false);
    Step();
    Send(101);
    // Effects wait for a later frame than the start, also with no delay.
    Impacts().Tick();
    EXPECT_EQ(ResourceManager::Instance().UsedCount(), 0);
    Step(0.05f);
    ASSERT_EQ(ResourceManager::Instance().UsedCount(), 1);
    const ImpactLogicInfo* info = Impacts().GetImpactInfoById(kTarget, 101);
    ASSERT_EQ(info->EffectsDelWithImpact.size(), 1u);
    Engine::GameObject* spark = info->EffectsDelWithImpact[0].Get();
    EXPECT_NEAR(spark->GetTransform().Position().y, 1.0f, 1e-4f);
    EXPECT_NEAR(spark->GetTransform().Position().x, 3.0f, 1e-4f);
    Step(0.1f);
    EXPECT_EQ(ResourceManager::Instance().UsedCount(), 2);
    for (int i = 0; i < 4; ++i)
        Step(0.05f);
    // The reaction has ended: its tied effect went back, the mounted one plays on.
    EXPECT_FALSE(Running(101));
    EXPECT_EQ(ResourceManager::Instance().UsedCount(), 1);
    EXPECT_TRUE(StopReports().empty());
}

TEST_F(ImpactReactionsTest, EffectsOfACharacterThatTakesNoHitEffectsNeverSpawn)
{
    LoadImpacts({{{"Id", "101"}, {"GfxLogicId", "0"}, {"ImpactTime", "500"}, {"Effect0", "1"}}},
                {{{"Id", "1"}, {"Prefab", "Prefabs/Box"}, {"PlayTime", "5000"}}});
    AddCharacter(kSender);
    AddCharacter(kTarget);
    Info(kTarget)->AcceptStiffEffect = false;
    Send(101);
    for (int i = 0; i < 10; ++i)
        Step(0.1f);
    EXPECT_EQ(ResourceManager::Instance().UsedCount(), 0);
}

TEST_F(ImpactReactionsTest, AnIgnoreBlockReactionMovesTheCharacterToTheNoBlockLayerAndBack)
{
    LoadImpacts({{{"Id", "201"}, {"GfxLogicId", "1"}, {"IgnoreBlock", "1"}}});
    AddCharacter(kSender);
    Engine::GameObject* target = AddCharacter(kTarget);
    target->SetLayer(kMonsterLayer);
    Send(201);
    EXPECT_EQ(target->Layer(), kNoBlockMonsterLayer);
    RunPhases(201, 0.1f);
    EXPECT_EQ(target->Layer(), kMonsterLayer);
}

}
