// Many rounds of reactions leave nothing behind: records, effect records,
// spawned effects and sound records all come back, round after round.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "Platform/Engine/Audio/AudioSource.h"
#include "Platform/Engine/Core/World.h"
#include "Support/ImpactFixture.h"

using namespace ImpactTests;

namespace {

constexpr int kSender = 1;

struct Counts {
    std::size_t running;
    int freeRecords;
    int freeEffects;
    int usedObjects;
    int idleObjects;
    int sounds;
    std::size_t sceneObjects;
    bool operator==(const Counts&) const = default;
};

void PrintTo(const Counts& c, std::ostream* os)
{
    *os << "running " << c.running << ", free records " << c.freeRecords << ", free effects " << c.freeEffects
        << ", used objects " << c.usedObjects << ", idle resource records " << c.idleObjects << ", sounds " << c.sounds
        << ", scene objects " << c.sceneObjects;
}

class ImpactRecyclingTest : public ImpactFixture {
protected:
    Counts Measure()
    {
        return {Impacts().ImpactLogicInfos().size(),
                Impacts().FreeImpactLogicCount(),
                Impacts().FreeEffectInfoCount(),
                ResourceManager::Instance().UsedCount(),
                ResourceManager::Instance().IdleRecordCount(),
                GfxImpactSoundManager::Instacne().SoundInfoCount(),
                Engine::Detail::World::Instance().SceneObjectCount()};
    }
};

TEST_F(ImpactRecyclingTest, RoundsOfEveryReactionKeepEveryCountFlat)
{
    const std::string effects = "1,2";
    LoadImpacts(
        {
            {{"Id", "101"}, {"GfxLogicId", "0"}, {"ImpactTime", "400"}, {"Effect0", effects}, {"HitSoundProb", "1"}},
            {{"Id", "201"}, {"GfxLogicId", "1"}, {"Effect0", effects}, {"CurveMove", "0 0.2 0 0 3 0 0 0"}},
            {{"Id", "301"}, {"GfxLogicId", "2"}, {"Effect0", effects}, {"CurveMove", "0 0.2 0 5 1 0 0 0"}},
            {{"Id", "401"}, {"GfxLogicId", "3"}, {"Effect0", effects}, {"OnGroundTime", "0.1"}},
            {{"Id", "501"}, {"GfxLogicId", "4"}, {"Effect0", effects}},
        },
        {{{"Id", "1"}, {"Prefab", "Prefabs/Box"}, {"PlayTime", "600"}, {"DelWithImpact", "True"}},
         {{"Id", "2"}, {"Prefab", "Prefabs/Gun"}, {"PlayTime", "600"}}});
    BridgeTests::WriteText(m_Root / "Resources/Sounds/hit.ogg", "OggS");
    AddGround(0.0f);
    AddCharacter(kSender);
    for (int id = 2; id <= 6; ++id) {
        AddCharacter(id, {static_cast<float>(id) * 3, 0, 0}, true);
        Info(id)->HitSounds.Assign({"Sounds/hit"});
        Gfx().Objects().GetGameObject(id)->AddComponent<Engine::AudioSource>();
    }
    const std::vector<int> impacts = {101, 201, 301, 401, 501};
    const std::size_t baseline = Engine::Detail::World::Instance().SceneObjectCount();
    std::vector<Counts> rounds;
    for (int round = 0; round < 40; ++round) {
        for (int id = 2; id <= 6; ++id) {
            // Each character gets two impacts a round, in a changing order, so that they meet.
            Impacts().SendImpactToCharacter(kSender, id, impacts[(id + round) % 5], 0, 0, 0, 0, -1);
            Impacts().SendImpactToCharacter(kSender, id, impacts[(id + round * 3) % 5], 0, 0, 0, 0, -1);
        }
        for (int i = 0; i < 10; ++i)
            Step(0.1f);
        for (int id = 2; id <= 6; ++id)
            Impacts().StopAllGfxImpact(id);
        // Long enough for every reaction to end and every effect and sound record to age.
        for (int i = 0; i < 100; ++i)
            Step(0.1f);
        RunLogic();
        m_Notification.Calls.clear();
        rounds.push_back(Measure());
    }
    const Counts& first = rounds.front();
    EXPECT_EQ(first.running, 0u);
    EXPECT_EQ(first.freeRecords, GfxImpactSystem::ImpactLogicPoolSize);
    EXPECT_EQ(first.freeEffects, GfxImpactSystem::EffectInfoPoolSize);
    EXPECT_EQ(first.usedObjects, 0);
    EXPECT_EQ(first.sounds, 0);
    // The resource pool keeps as many instances as were once out at the same
    // time: never more than the effect records handed out (a Box is 5 objects,
    // a Gun 3).
    const std::size_t bound = baseline + GfxImpactSystem::MaxEffectsOut * (5 + 3);
    for (std::size_t i = 1; i < rounds.size(); ++i) {
        SCOPED_TRACE(i);
        Counts expected = first;
        expected.sceneObjects = rounds[i].sceneObjects;
        EXPECT_EQ(rounds[i], expected);
        EXPECT_LE(rounds[i].sceneObjects, bound);
    }
}

}

namespace {

TEST_F(ImpactRecyclingTest, AStopLeavesAloneATiedEffectThePoolAlreadyTookBackAndGaveToAnother)
{
    LoadImpacts({{{"Id", "401"}, {"GfxLogicId", "3"}, {"Effect0", "1"}},
                 {{"Id", "101"}, {"GfxLogicId", "0"}, {"ImpactTime", "5000"}, {"Effect0", "1"}}},
                {{{"Id", "1"}, {"Prefab", "Prefabs/Box"}, {"PlayTime", "100"}, {"DelWithImpact", "True"}}});
    AddCharacter(kSender);
    AddCharacter(2);
    AddCharacter(3);
    Step();
    Impacts().SendImpactToCharacter(kSender, 2, 401, 0, 0, 0, 0, -1);
    Step(0.05f);
    ASSERT_EQ(Impacts().GetImpactInfoById(2, 401)->EffectsDelWithImpact.size(), 1u);
    Engine::GameObject* effect = Impacts().GetImpactInfoById(2, 401)->EffectsDelWithImpact[0].Get();
    // Its play time is up: the pool takes it back and hands it to the next reaction.
    Step(0.1f);
    Step(0.1f);
    EXPECT_FALSE(ResourceManager::Instance().IsUsed(effect));
    Impacts().SendImpactToCharacter(kSender, 3, 101, 0, 0, 0, 0, -1);
    Step(0.05f);
    ASSERT_EQ(Impacts().GetImpactInfoById(3, 101)->EffectsDelWithImpact.size(), 1u);
    ASSERT_EQ(Impacts().GetImpactInfoById(3, 101)->EffectsDelWithImpact[0].Get(), effect);
    Impacts().StopGfxImpact(2, 401);
    EXPECT_TRUE(ResourceManager::Instance().IsUsed(effect));
    EXPECT_TRUE(effect->ActiveSelf());
    // Its own reaction's stop still gives it back.
    Impacts().StopGfxImpact(3, 101);
    EXPECT_FALSE(ResourceManager::Instance().IsUsed(effect));
}

}
