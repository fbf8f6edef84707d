/*
 * Checks how playsound and stopsound pick, play and release audio sources. A named sound plays on
 * an emitter object from the pool, while the name default stands for the caster's own AudioSource.
 * The run's AudioManager maps names to sources, so later sounds and stopsound reach the same
 * source by its name. The tests read a source's History, which records each play with its clip and
 * whether it was a one-shot. The last two tests call AudioManager directly for its rules on
 * repeated names and destroyed sources.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "FxTriggerFixture.h"
#include "GfxModule/Skill/SkillDamageManager.h"
#include "GfxModule/Skill/Triggers/AudioManager.h"
#include "Platform/Engine/Audio/AudioSource.h"

using namespace FxTests;

namespace {

class SoundTriggersTest : public FxTriggerFixture {
protected:
    ResourceManager& Pool() { return ResourceManager::Instance(); }
    Engine::AudioSource* GiveCasterASource()
    {
        auto* source = m_Caster->AddComponent<Engine::AudioSource>();
        // Keeps the source silent until a trigger plays it, so that its history holds nothing
        // else.
        source->SetPlayOnAwake(false);
        return source;
    }
    static std::vector<Engine::GameObject*> Emitters()
    {
        std::vector<Engine::GameObject*> found;
        // FindActive gives one object for each name, so two active emitters of the same prefab
        // count as one here. A test that needs the true number asks the pool for UsedCount.
        for (const char* name : {"Emitter(Clone)", "LoopEmitter(Clone)"})
            if (Engine::GameObject* emitter = Engine::GameObject::FindActive(name))
                found.push_back(emitter);
        return found;
    }
};

TEST_F(SoundTriggersTest, AnEmitterIsMadeAtTheFirstTickAndTakenBackAfterStartPlusLife)
{
    // The sound is due at 500 ms and has a life of 1500 ms. The emitter is made at the first tick,
    // so it has to last for both: 500 + 1500 = 2000 ms.
    auto skill = Load(R"(skill(1) { section(5000) {
        playsound(500, "hit", "Sounds/Emitter", 1500, "Sounds/hit1", false);
    }; };)");
    ASSERT_TRUE(skill);
    Step(*skill);
    const float handedOut = Engine::Time::GameTime();
    ASSERT_EQ(Emitters().size(), 1u);
    Engine::GameObject* emitter = Emitters().front();
    auto* source = emitter->GetComponent<Engine::AudioSource>();
    // Attached by default: it follows the caster.
    EXPECT_EQ(emitter->GetTransform().Parent(), &m_Caster->GetTransform());
    // The emitter is there, but nothing plays before the start time.
    EXPECT_TRUE(source->History().empty());
    StepTo(*skill, 500);
    ASSERT_EQ(source->History().size(), 1u);
    EXPECT_TRUE(source->History()[0].OneShot);
    EXPECT_EQ(source->History()[0].Clip->Name(), "hit1");
    EXPECT_FLOAT_EQ(source->DopplerLevel(), 0.0f);
    // The 2 s are bracketed at 1.95 s and 2.05 s after the handout, more than two frames on each
    // side.
    while (Engine::Time::GameTime() - handedOut < 1.95f)
        Step(*skill);
    EXPECT_TRUE(Pool().IsUsed(emitter));
    while (Engine::Time::GameTime() - handedOut < 2.05f)
        Step(*skill);
    EXPECT_FALSE(Pool().IsUsed(emitter));
    EXPECT_FALSE(emitter->ActiveSelf());
}

TEST_F(SoundTriggersTest, TwoSoundsOfOneNameInARunShareTheFirstEmitter)
{
    auto skill = Load(R"(skill(1) { section(1000) {
        playsound(0, "hit", "Sounds/Emitter", 1000, "Sounds/hit1", false);
        playsound(100, "hit", "Sounds/Emitter", 1000, "Sounds/hit2", false);
    }; };)");
    ASSERT_TRUE(skill);
    StepTo(*skill, 100);
    ASSERT_EQ(Emitters().size(), 1u);
    // Needed besides the check above, because a second emitter of the same prefab would not show
    // up in Emitters.
    EXPECT_EQ(Pool().UsedCount(), 1);
    const auto& history = Emitters().front()->GetComponent<Engine::AudioSource>()->History();
    ASSERT_EQ(history.size(), 2u);
    EXPECT_EQ(history[0].Clip->Name(), "hit1");
    EXPECT_EQ(history[1].Clip->Name(), "hit2");
}

TEST_F(SoundTriggersTest, TheDefaultNamePlaysOnTheCastersOwnSourceAndStopSoundStopsIt)
{
    Engine::AudioSource* own = GiveCasterASource();
    // A looping source keeps playing, so a silent source at 200 ms can be put down to stopsound
    // and not to the end of the clip.
    own->SetLoop(true);
    auto skill = Load(R"(skill(1) { section(1000) {
        playsound(0, "default", "Sounds/Emitter", 1000, "Sounds/whoosh", false);
        stopsound(200, "default");
    }; };)");
    ASSERT_TRUE(skill);
    Step(*skill);
    // The script names an emitter prefab, but with the name default none is made.
    EXPECT_TRUE(Emitters().empty());
    ASSERT_EQ(own->History().size(), 1u);
    // A looping source gets the clip as its own and plays it from the start.
    EXPECT_FALSE(own->History()[0].OneShot);
    EXPECT_EQ(own->Clip()->Name(), "whoosh");
    EXPECT_TRUE(own->IsPlaying());
    StepTo(*skill, 200);
    EXPECT_FALSE(own->IsPlaying());
}

TEST_F(SoundTriggersTest, ALoopingEmitterPlaysUntilStopSoundOfItsName)
{
    // The sound itself plays on the emitter. The caster's source is here because stopsound does
    // nothing on a caster without one, whatever name it is given.
    GiveCasterASource();
    auto skill = Load(R"(skill(1) { section(3000) {
        playsound(0, "loop", "Sounds/LoopEmitter", 3000, "Sounds/whoosh", false);
        stopsound(1000, "loop");
    }; };)");
    ASSERT_TRUE(skill);
    Step(*skill);
    ASSERT_EQ(Emitters().size(), 1u);
    auto* loop = Emitters().front()->GetComponent<Engine::AudioSource>();
    StepTo(*skill, 900);
    EXPECT_TRUE(loop->IsPlaying());
    StepTo(*skill, 1000);
    EXPECT_FALSE(loop->IsPlaying());
}

TEST_F(SoundTriggersTest, StopSoundNeedsTheCastersOwnSource)
{
    // The same kind of script as in the test before, but with no source on the caster, so the loop
    // plays on past the stop at 100 ms.
    auto skill = Load(R"(skill(1) { section(3000) {
        playsound(0, "loop", "Sounds/LoopEmitter", 3000, "Sounds/whoosh", false);
        stopsound(100, "loop");
    }; };)");
    ASSERT_TRUE(skill);
    StepTo(*skill, 200);
    ASSERT_EQ(Emitters().size(), 1u);
    EXPECT_TRUE(Emitters().front()->GetComponent<Engine::AudioSource>()->IsPlaying());
}

TEST_F(SoundTriggersTest, TheClipIsDrawnEvenlyFromTheGroup)
{
    Engine::AudioSource* own = GiveCasterASource();
    // The clip in the call and the two in audiogroup form one group of three.
    auto skill = Load(R"(skill(1) { section(10) {
        playsound(0, "default", "", 0, "Sounds/hit1", false) { audiogroup("Sounds/hit2", "Sounds/hit3"); };
    }; };)");
    ASSERT_TRUE(skill);
    constexpr int Runs = 3000;
    // Each run is a single tick of 1000 microseconds, or 1 ms: enough for the sound due at 0, and
    // short of the section's 10 ms. This gives exactly one play per run.
    for (int i = 0; i < Runs; ++i) {
        skill->Reset();
        skill->Start(m_Caster);
        skill->Tick(m_Caster, 1000);
    }
    std::map<std::string, int> counts;
    for (const auto& play : own->History())
        ++counts[play.Clip->Name()];
    ASSERT_EQ(own->History().size(), static_cast<std::size_t>(Runs));
    for (const char* clip : {"hit1", "hit2", "hit3"}) {
        // Each clip is expected about 1000 times. The standard deviation is near 26, the root of
        // 3000 * 1/3 * 2/3, so a margin of 150 is almost six of them and an even draw will hardly
        // ever miss it.
        EXPECT_GT(counts[clip], Runs / 3 - 150) << clip;
        EXPECT_LT(counts[clip], Runs / 3 + 150) << clip;
    }
}

TEST_F(SoundTriggersTest, TheVolumeOfTheBlockHoldsForEveryRun)
{
    Engine::AudioSource* own = GiveCasterASource();
    auto skill = Load(R"(skill(1) { section(10) {
        playsound(0, "default", "", 0, "Sounds/hit1", false) { volume(0.3); };
    }; };)");
    ASSERT_TRUE(skill);
    for (int run = 0; run < 3; ++run) {
        skill->Reset();
        skill->Start(m_Caster);
        // Set back to full volume in every run, so that 0.3 must come from this run's play and not
        // from an earlier one.
        own->SetVolume(1.0f);
        skill->Tick(m_Caster, 1000);
        EXPECT_FLOAT_EQ(own->Volume(), 0.3f) << "run " << run;
    }
}

TEST_F(SoundTriggersTest, AnEmitterIsPlacedInTheCastersSpaceAndFollowsOnlyWhenAttached)
{
    m_Caster->GetTransform().SetPosition({2.0f, 0.0f, 2.0f});
    // With a yaw of 90 degrees, local +z points along world +x. The position (0, 1, 3) therefore
    // ends at (2 + 3, 1, 2), with or without a parent.
    m_Caster->GetTransform().SetEulerAngles({0.0f, 90.0f, 0.0f});
    for (const char* flag : {"true", "false"}) {
        SCOPED_TRACE(flag);
        auto skill = Load(std::string(R"(skill(1) { section(100) {
            playsound(0, "hit", "Sounds/Emitter", 1000, "Sounds/hit1", false) { position(vector3(0, 1, 3), )") +
                          flag + R"(); };
        }; };)");
        ASSERT_TRUE(skill);
        Step(*skill);
        ASSERT_EQ(Emitters().size(), 1u);
        Engine::Transform& emitter = Emitters().front()->GetTransform();
        EXPECT_NEAR(emitter.Position().x, 5.0f, 1e-4f);
        EXPECT_NEAR(emitter.Position().y, 1.0f, 1e-4f);
        EXPECT_NEAR(emitter.Position().z, 2.0f, 1e-4f);
        EXPECT_EQ(emitter.Parent() == &m_Caster->GetTransform(), std::string(flag) == "true");
        // The emitter lives for 1000 ms. Left in the scene, it could be the one that Emitters
        // finds in the second pass.
        ResourceSystem::RecycleObject(&emitter.GetGameObject());
    }
}

TEST_F(SoundTriggersTest, AnEmitterThatCannotBeMadeFallsBackToTheCastersSourceUnregistered)
{
    Engine::AudioSource* own = GiveCasterASource();
    // No prefab exists at this path, so there is no emitter to play on.
    auto skill = Load(R"(skill(1) { section(1000) {
        playsound(0, "hit", "Sounds/NoEmitter", 1000, "Sounds/hit1", false);
    }; };)");
    ASSERT_TRUE(skill);
    Step(*skill);
    EXPECT_EQ(own->History().size(), 1u);
    AudioManager* manager = AudioManager::Find(*skill);
    ASSERT_NE(manager, nullptr);
    // The caster's source is known under default alone. Contains is also true for a name with a
    // null source, so false for hit means that nothing was entered at all.
    EXPECT_EQ(manager->GetAudioSource("default"), own);
    EXPECT_FALSE(manager->Contains("hit"));
}

TEST_F(SoundTriggersTest, NothingPlaysWithoutAClipOrASource)
{
    // The caster has no source in this test, so a sound without an emitter has nothing to fall
    // back on. In the first script the emitter can be made, but the clip does not exist.
    for (const char* script : {
             R"(skill(1) { section(100) { playsound(0, "hit", "Sounds/Emitter", 1000, "Sounds/none", false); }; };)",
             R"(skill(1) { section(100) { playsound(0, "hit", "", 1000, "Sounds/hit1", false); }; };)",
             // Fewer than six parameters load nothing: no clip at all.
             R"(skill(1) { section(100) { playsound(0, "hit", "Sounds/Emitter", 1000, "Sounds/hit1"); }; };)",
         }) {
        SCOPED_TRACE(script);
        auto skill = Load(script);
        ASSERT_TRUE(skill);
        Step(*skill, 2);
        // Not every script has to leave an emitter. One that exists must have stayed silent, and
        // it is given back so that the next script does not find it.
        for (Engine::GameObject* emitter : Emitters()) {
            EXPECT_TRUE(emitter->GetComponent<Engine::AudioSource>()->History().empty());
            ResourceSystem::RecycleObject(emitter);
        }
    }
}

TEST_F(SoundTriggersTest, AnEmitterTakenBackByThePoolIsNoLongerTheRunsSource)
{
    // Both sounds use the name hit. The first emitter is back in the pool long before the second
    // sound is due at 1000 ms.
    auto skill = Load(R"(skill(1) { section(3000) {
        playsound(0, "hit", "Sounds/Emitter", 100, "Sounds/hit1", false);
        playsound(1000, "hit", "Sounds/Emitter", 100, "Sounds/hit2", false);
    }; };)");
    ASSERT_TRUE(skill);
    Step(*skill);
    ASSERT_EQ(Emitters().size(), 1u);
    Engine::GameObject* first = Emitters().front();
    StepTo(*skill, 300);
    ASSERT_FALSE(Pool().IsUsed(first));
    // The pool hands the same object to another user, so it is in use again when the second sound
    // comes.
    Engine::GameObject* someoneElses = ResourceSystem::NewObject("Sounds/Emitter");
    ASSERT_EQ(someoneElses, first);
    auto* theirs = someoneElses->GetComponent<Engine::AudioSource>();
    // Drops the play of hit1 from the first use, so that any entry found later would come from the
    // old run.
    theirs->ClearHistory();
    // The name was registered, yet the manager gives no source for it, because the emitter no
    // longer belongs to this run.
    EXPECT_EQ(AudioManager::Find(*skill)->GetAudioSource("hit"), nullptr);
    StepTo(*skill, 1000);
    EXPECT_TRUE(theirs->History().empty());
}

TEST_F(SoundTriggersTest, ANeedCollideSoundPlaysOnlyAfterTheSkillHasDamagedAnEnemy)
{
    Engine::AudioSource* own = GiveCasterASource();
    auto skill = Load(R"(skill(1) { section(100) {
        playsound(50, "default", "", 0, "Sounds/hit1", true);
    }; };)");
    ASSERT_TRUE(skill);
    // The three runs cover no damage data at all, data without a hit on an enemy, and data with
    // one. The sound is expected in the last case alone.
    struct Run {
        bool hasPool;
        bool damaged;
        bool plays;
    };
    for (const Run& run : {Run{false, false, false}, Run{true, false, false}, Run{true, true, true}}) {
        SCOPED_TRACE(run.plays);
        skill->Reset();
        skill->Start(m_Caster);
        own->ClearHistory();
        // Added anew for every run, after Reset and Start and before the sound is due at 50 ms.
        if (run.hasPool)
            skill->CustomDatas()
                .AddData(std::make_shared<SkillDamageManager>(m_Caster))
                ->SetIsDamagedEnemy(run.damaged);
        // The frame at 60 ms is the first one past the sound's start at 50 ms, and the section of
        // 100 ms is still running.
        StepTo(*skill, 60);
        EXPECT_EQ(own->History().size(), run.plays ? 1u : 0u);
    }
}

TEST_F(SoundTriggersTest, TheFirstRegistrationOfANameWinsAMissingSourceIncluded)
{
    auto* first = Engine::CreateGameObject("A")->AddComponent<Engine::AudioSource>();
    auto* second = Engine::CreateGameObject("B")->AddComponent<Engine::AudioSource>();
    AudioManager manager;
    manager.AddAudioSource("hit", first);
    manager.AddAudioSource("hit", second);
    // A null source takes the name as well. The later attempt with a real source is refused, and
    // Contains stays true while GetAudioSource gives null.
    manager.AddAudioSource("none", nullptr);
    manager.AddAudioSource("none", second);
    EXPECT_EQ(manager.GetAudioSource("hit"), first);
    EXPECT_TRUE(manager.Contains("none"));
    EXPECT_EQ(manager.GetAudioSource("none"), nullptr);
    EXPECT_EQ(manager.GetAudioSource("other"), nullptr);
    // The manager still has its entry for hit, but it must notice that the source is gone and not
    // return a dangling pointer.
    Engine::DestroyNow(&first->GetGameObject());
    EXPECT_EQ(manager.GetAudioSource("hit"), nullptr);
}

TEST_F(SoundTriggersTest, ManyNamesEachKeepTheirFirstSource)
{
    std::vector<Engine::AudioSource*> sources;
    for (int i = 0; i < 7; ++i)
        sources.push_back(Engine::CreateGameObject("S" + std::to_string(i))->AddComponent<Engine::AudioSource>());
    AudioManager manager;
    for (int i = 0; i < 7; ++i)
        manager.AddAudioSource("a long source name number " + std::to_string(i), sources[std::size_t(i)]);
    // The second round offers the sources in reverse order: S6 for name 0, down to S0 for name 6.
    // Name 3 is the only one offered its own source again, so a manager that overwrote entries
    // would fail for the other six.
    for (int i = 0; i < 7; ++i)
        manager.AddAudioSource("a long source name number " + std::to_string(i), sources[std::size_t(6 - i)]);
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(manager.GetAudioSource("a long source name number " + std::to_string(i)), sources[std::size_t(i)]);
    }
    // This name differs from the others in its last digit alone, so a lookup must compare names in
    // full.
    EXPECT_FALSE(manager.Contains("a long source name number 7"));
}

}
