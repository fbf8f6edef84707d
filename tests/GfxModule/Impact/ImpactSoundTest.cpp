// Hit sounds: the impact's chance, the character's own sounds and the
// sliding window that keeps a crowd being hit from flooding the mix.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "Common/Foundation/Helper.h"
#include "Platform/Engine/Audio/AudioSource.h"
#include "Support/ImpactFixture.h"

using namespace ImpactTests;

namespace {

constexpr int kSender = 1;
constexpr int kTarget = 2;

// Each test starts with a sender, a target and one sound file on disk; tests that load no hit
// sound row run on the manager's built-in window.
class ImpactSoundTest : public ImpactFixture {
protected:
    void SetUp() override
    {
        // The base runs first: it resets the sound manager and readies the engine that the file
        // and characters below need.
        ImpactFixture::SetUp();
        BridgeTests::WriteText(m_Root / "Resources/Sounds/hit.ogg", "OggS");
        AddCharacter(kSender);
        m_Target = AddCharacter(kTarget);
        m_Source = m_Target->AddComponent<Engine::AudioSource>();
    }
    GfxImpactSoundManager& Manager() { return GfxImpactSoundManager::Instacne(); }
    // Offers a named sound and tells whether it reached the character's source.
    bool Offer(const std::string& sound = "Sounds/hit")
    {
        // Clearing the clip first ties the result to this call; a clip left by an earlier offer
        // would otherwise count as played.
        m_Source->SetClip(nullptr);
        Manager().TryPlaySound(m_Target, sound);
        return m_Source->Clip() != nullptr;
    }
    Engine::GameObject* m_Target = nullptr;
    Engine::AudioSource* m_Source = nullptr;
};

TEST_F(ImpactSoundTest, NineSoundsWithinEightSecondsPlayEightAndTheNextWaitsForTheOldestToAge)
{
    Manager().Init();
    EXPECT_FLOAT_EQ(Manager().PeriodTime(), 8.0f);
    EXPECT_EQ(Manager().MaxPeriodCount(), 8);
    Step(0.5f);
    const float first = Engine::Time::GameTime();
    std::vector<bool> played;
    // Offers fall at 0, 0.5, ... 4.0 s after the first, all inside 8 s, so eight fill the window
    // and the ninth is refused.
    for (int i = 0; i < 9; ++i) {
        played.push_back(Offer());
        Step(0.5f);
    }
    EXPECT_EQ(played, (std::vector<bool>{true, true, true, true, true, true, true, true, false}));
    EXPECT_FLOAT_EQ(m_Source->DopplerLevel(), 0.0f);
    // The first leaves the window once it is more than 8 s old.
    while (Engine::Time::GameTime() - first <= 8.0f) {
        EXPECT_FALSE(Offer());
        Step(0.5f);
    }
    // The loop ends at 8.5 s: the first record is too old, while the second, exactly 8.0 s old,
    // still counts. Seven also shows that refused offers leave no record.
    EXPECT_EQ(Manager().SoundInfoCount(), 7);
    EXPECT_TRUE(Offer());
    EXPECT_FALSE(Offer());
}

TEST_F(ImpactSoundTest, TheHitSoundRowReplacesTheWindowAndAMissingClipStillTakesAPlace)
{
    std::istringstream text(TableText({"Id", "PeriodTime", "MaxPeriodCount"},
                                      {{{"Id", "0"}, {"PeriodTime", "1"}, {"MaxPeriodCount", "2"}}}));
    // The row must be loaded before Init, which takes the window from it.
    HitSoundConfigProvider::Instance().Load(&text);
    Manager().Init();
    EXPECT_FLOAT_EQ(Manager().PeriodTime(), 1.0f);
    EXPECT_EQ(Manager().MaxPeriodCount(), 2);
    // This is false because no clip is found, yet it uses one of the two places. The third offer
    // is false because the window is full.
    EXPECT_FALSE(Offer("Sounds/missing"));
    EXPECT_TRUE(Offer());
    EXPECT_FALSE(Offer());
    EXPECT_EQ(Manager().SoundInfoCount(), 2);
}

TEST_F(ImpactSoundTest, AnImpactPlaysOneOfTheCharactersSoundsByTheRowsChance)
{
    // Chances of 1 and 0 make the outcome certain without seeding the random numbers.
    LoadImpacts({{{"Id", "1"}, {"GfxLogicId", "0"}, {"HitSoundProb", "1"}, {"ImpactTime", "100"}},
                 {{"Id", "2"}, {"GfxLogicId", "0"}, {"HitSoundProb", "0"}, {"ImpactTime", "100"}}});
    Info(kTarget)->HitSounds.Assign({"Sounds/hit"});
    Impacts().SendImpactToCharacter(kSender, kTarget, 2, 0, 0, 0, 0, -1);
    EXPECT_EQ(m_Source->Clip(), nullptr);
    Impacts().SendImpactToCharacter(kSender, kTarget, 1, 0, 0, 0, 0, -1);
    EXPECT_NE(m_Source->Clip(), nullptr);
    EXPECT_EQ(Manager().SoundInfoCount(), 1);

    // A dead character is offered nothing.
    Info(kTarget)->IsDead = true;
    Impacts().SendImpactToCharacter(kSender, kTarget, 1, 0, 0, 0, 0, -1);
    EXPECT_EQ(Manager().SoundInfoCount(), 1);
}

TEST_F(ImpactSoundTest, ACharacterWithoutSoundsStillDrawsOneNumberPerImpact)
{
    LoadImpacts({{{"Id", "1"}, {"GfxLogicId", "0"}, {"HitSoundProb", "1"}, {"ImpactTime", "100"}}});
    Helper::Random::Seed(7);
    Helper::Random::NextFloat();
    const float second = Helper::Random::NextFloat();
    Helper::Random::Seed(7);
    // Drawing nothing here would leave the first number of seed 7 next, and drawing twice the
    // third; only a single draw leaves the second.
    Manager().TryPlaySound(kTarget, 1);
    EXPECT_FLOAT_EQ(Helper::Random::NextFloat(), second);
    EXPECT_EQ(Manager().SoundInfoCount(), 0);
}

}
