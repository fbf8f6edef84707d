/*
 * These tests check what a character shows and sounds: its effects, its body collider, its skins
 * and its footsteps. Small effect templates are written to a temporary folder that serves as the
 * resource root, and the characters are then driven by the messages the components answer to.
 * Components are set up on an inactive object and come alive when it is activated, so their fields
 * must be filled in before that. Spawned effects are looked up by name among the active objects,
 * which means leftovers of an earlier case would be mistaken for new ones.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "GfxModule/Scene/CharacterDisplay.h"
#include "Platform/Engine/Animation/Animation.h"
#include "Platform/Engine/Animation/AnimationClip.h"
#include "Platform/Engine/Assets/ObjectTemplate.h"
#include "Platform/Engine/Assets/Resources.h"
#include "Platform/Engine/Audio/AudioClip.h"
#include "Platform/Engine/Audio/AudioSource.h"
#include "Platform/Engine/Physics/Collider.h"
#include "SceneTestSupport.h"

namespace SceneTests {
namespace {

using Engine::Vector3;

class CharacterDisplayTest : public SceneTest {
protected:
    void SetUp() override
    {
        SceneTest::SetUp();
        // The process id and test name keep test processes that run side by side out of each
        // other's folders.
        m_Root =
            std::filesystem::temp_directory_path() / ("gfxscene-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an aborted run with the same process id and test name may have left behind.
        std::filesystem::remove_all(m_Root);
        for (const char* name : {"Meet", "Dead", "Partner", "Land"}) {
            const auto path = m_Root / "Effects" / (std::string(name) + ".prefab");
            std::filesystem::create_directories(path.parent_path());
            // A name is all these templates need; a spawned copy then carries it with "(Clone)"
            // appended, which the lookups rely on.
            std::ofstream(path) << R"({"name":")" << name << R"("})";
        }
        Engine::Resources::SetRoot(m_Root.string());
    }
    void TearDown() override
    {
        // The scene goes first, while the files it was loaded from still exist.
        SceneTest::TearDown();
        std::filesystem::remove_all(m_Root);
    }
    static std::shared_ptr<Engine::Asset> Effect(const std::string& name)
    {
        // Resource paths are relative to the root and leave out the ".prefab" ending.
        return Engine::Resources::Load<Engine::ObjectTemplate>("Effects/" + name);
    }
    // A character with a body collider and a bone path Spine/Head.
    CharacterUtil* Character()
    {
        m_Character = Engine::CreateGameObject("Npc");
        // Held inactive until the fields are set, because the component acts on the body collider
        // when it is enabled.
        m_Character->SetActive(false);
        m_Character->GetTransform().SetPosition({1, 0, 2});
        Engine::GameObject* spine = Engine::CreateGameObject("Spine");
        spine->GetTransform().SetParent(&m_Character->GetTransform());
        m_Head = Engine::CreateGameObject("Head");
        m_Head->GetTransform().SetParent(&spine->GetTransform());
        m_Body = spine->AddComponent<Engine::BoxCollider>();
        // Starts as a trigger so that turning solid on activation is a visible change.
        m_Body->SetTrigger(true);
        auto* util = m_Character->AddComponent<CharacterUtil>();
        util->m_MeetEnemyEffect = Effect("Meet");
        // Only the bone's name is given, though it sits two levels down, under Spine.
        util->m_MeetEnemyEffectBone = "Head";
        util->m_DeadEffect = Effect("Dead");
        util->m_OnHitGroundEffect = Effect("Land");
        m_Character->SetActive(true);
        return util;
    }
    static Engine::GameObject* Find(const std::string& name) { return Engine::GameObject::FindActive(name); }

    std::filesystem::path m_Root;
    Engine::GameObject* m_Character = nullptr;
    Engine::GameObject* m_Head = nullptr;
    Engine::BoxCollider* m_Body = nullptr;
};

TEST_F(CharacterDisplayTest, EnablingMakesTheBodySolidAndEmptyBloodLetsItThrough)
{
    Character();
    EXPECT_FALSE(m_Body->IsTrigger());
    m_Character->SendMessage("OnEventEmptyBlood");
    EXPECT_TRUE(m_Body->IsTrigger());
    m_Character->SetActive(false);
    // Activating again undoes the effect of the empty-blood message, so a character that is reused
    // blocks others once more.
    m_Character->SetActive(true);
    EXPECT_FALSE(m_Body->IsTrigger());
}

TEST_F(CharacterDisplayTest, MeetEnemyEffectSitsOnTheBone)
{
    Character();
    m_Character->SendMessage("OnEventMeetEnemy");
    Engine::GameObject* effect = Find("Meet(Clone)");
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->GetTransform().Parent(), &m_Head->GetTransform());
    EXPECT_EQ(effect->GetTransform().LocalPosition(), Vector3::Zero());
}

TEST_F(CharacterDisplayTest, DeathEffectFollowsTheNpcType)
{
    struct Case {
        int npcType;
        bool partnerSet;
        const char* expected;
    };
    // Type 12 takes the partner effect when one is set and falls back to the ordinary one
    // otherwise. Type 3 keeps the ordinary effect even with a partner effect present.
    const Case cases[] = {{12, false, "Dead(Clone)"}, {12, true, "Partner(Clone)"}, {3, true, "Dead(Clone)"}};
    for (const Case& c : cases) {
        CharacterUtil* util = Character();
        if (c.partnerSet)
            util->m_DeadEffectAsPartner = Effect("Partner");
        m_Character->SendMessage("OnEventDead", c.npcType);
        Engine::GameObject* effect = Find(c.expected);
        ASSERT_NE(effect, nullptr) << c.npcType << " " << c.partnerSet;
        // The effect appears half a unit above the character's position of (1, 0, 2).
        EXPECT_EQ(effect->GetTransform().Position(), Vector3(1, 0.5f, 2));
        // The first and last cases expect the same effect name, so the old copy and the old
        // character must be gone and the pool emptied before the next case looks one up.
        Engine::DestroyNow(effect);
        Engine::DestroyNow(m_Character);
        ResourceManager::Instance().CleanupResourcePool();
    }
    CharacterUtil* bare = Character();
    // Without a death effect the message must pass quietly and spawn nothing.
    bare->m_DeadEffect.reset();
    m_Character->SendMessage("OnEventDead", 3);
    EXPECT_EQ(Find("Dead(Clone)"), nullptr);
}

TEST_F(CharacterDisplayTest, LandingEffectAppearsAtTheCharacter)
{
    Character();
    m_Character->SendMessage("OnHitGround");
    Engine::GameObject* effect = Find("Land(Clone)");
    ASSERT_NE(effect, nullptr);
    // Unlike the death effect, this one is not raised.
    EXPECT_EQ(effect->GetTransform().Position(), Vector3(1, 0, 2));
}

TEST_F(CharacterDisplayTest, SkinsSwitchByNameAndCampStoresEndure)
{
    Engine::GameObject* mecha = Engine::CreateGameObject("Mecha");
    mecha->AddComponent<CharacterDisplay>();
    auto* camp = mecha->AddComponent<CharacterCamp>();
    Engine::GameObject* skin = Engine::CreateGameObject("Skin_01");
    skin->GetTransform().SetParent(&mecha->GetTransform());
    mecha->SendMessage("Hide", std::string("Skin_01"));
    EXPECT_FALSE(skin->ActiveSelf());
    // An unknown skin name must do no harm and leave the hidden skin as it is.
    mecha->SendMessage("Hide", std::string("Nobody"));
    mecha->SendMessage("Show", std::string("Skin_01"));
    // Show has to find a child that is inactive at that moment, which a lookup among active
    // objects would miss.
    EXPECT_TRUE(skin->ActiveSelf());
    mecha->SendMessage("SetEndure", true);
    EXPECT_TRUE(camp->m_IsEndure);
}

TEST_F(CharacterDisplayTest, StepsSoundOnTheirTimesAndSharedClipsDoNotPileUpEvents)
{
    // One clip object is shared by all the walkers below, and the step events are stored on the
    // clip, not on the walker.
    auto walk = std::make_shared<Engine::AnimationClip>("Walk");
    walk->SetLength(1.0f);
    auto step = std::make_shared<Engine::AudioClip>("step", 0.1f, 1, 44100, 4410);
    auto makeWalker = [&](const std::string& name) {
        Engine::GameObject* walker = Engine::CreateGameObject(name);
        walker->SetActive(false);
        auto* animation = walker->AddComponent<Engine::Animation>();
        animation->AddClip(walk, "Walk");
        auto* source = walker->AddComponent<Engine::AudioSource>();
        auto* steps = walker->AddComponent<StepSound>();
        steps->m_AudioSource = source;
        // Two step times, 0.2 and 0.7 seconds, should give two events on the clip.
        steps->m_StepAnimInfos.push_back({step, "Walk", {0.2f, 0.7f}});
        walker->SetActive(true);
        return std::pair{walker, source};
    };
    auto [walker, source] = makeWalker("Walker");
    EXPECT_EQ(walk->Events().size(), 2u);
    for (int i = 0; i < 20; ++i)
        makeWalker("Walker" + std::to_string(i));
    // 21 walkers now share the clip. If each had added its own pair there would be 42 events, and
    // one walker's step would sound many times over.
    EXPECT_EQ(walk->Events().size(), 2u);

    walker->GetComponent<Engine::Animation>()->Play("Walk");
    // Only what is played from here on may count.
    source->ClearHistory();
    // Ten frames of 0.1 s cover the one-second clip once, so each step time is passed a single
    // time.
    Frames(10, 0.1f);
    int oneShots = 0;
    for (const auto& record : source->History())
        oneShots += record.OneShot && record.Clip == step ? 1 : 0;
    EXPECT_EQ(oneShots, 2);
}

}
}
