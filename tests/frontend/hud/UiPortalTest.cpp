// The scene portals: a field portal opens its window for the player and
// for no one else, a stopped one opens nothing; a main-city portal leaves
// the battle for the player only; sounds by index, an index past the
// sources doing nothing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../toolkitui/ToolkitFixture.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "Platform/Engine/Audio/AudioClip.h"
#include "Platform/Engine/Audio/AudioSource.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Physics/Collider.h"
#include "Platform/Engine/Rendering/ParticleSystem.h"
#include "frontend/hud/UiPortal.h"

namespace FrontendTests {
namespace {

// The fixture sets up two bodies that differ in one respect: the player's object is remembered
// under id 1 and marked as self, while the NPC's is not registered. Tests hand either collider
// straight to OnTriggerEnter, so no physics step has to bring them together. MakePortal leaves the
// effect and volume in m_Particles and m_Volume, where the tests read whether the portal is
// running or stopped.
class UiPortalTest : public ToolkitFixture {
protected:
    void SetUp() override
    {
        ToolkitFixture::SetUp();
        // The row defines the window "Bag", the name the field portal test gives to SetWindowName,
        // so the two strings must stay the same.
        UseRows("5\tBag\tUI/Fixture/PlainToolkitWindow\t\t\t\t\t\ttrue\t\t-1\t\t\n");
        m_Player = Engine::CreateGameObject("Player");
        m_PlayerBody = m_Player->AddComponent<Engine::BoxCollider>();
        GfxSystem::Instance().Objects().RememberGameObject(1, m_Player);
        // The id must be the one given to RememberGameObject just above, since the mark refers to
        // the player through it.
        GfxSystem::Instance().Objects().MarkPlayerSelf(1);
        GfxSystem::Tick();
        Engine::GameObject* npc = Engine::CreateGameObject("Npc");
        m_NpcBody = npc->AddComponent<Engine::BoxCollider>();
    }
    void TearDown() override
    {
        // The mark is held by the GfxSystem singleton, not by this fixture, so it is cleared here
        // to keep it from carrying over into the next test.
        GfxSystem::Instance().Objects().ClearPlayerSelf();
        GfxSystem::Tick();
        ToolkitFixture::TearDown();
    }
    // A portal with a particle child and a box volume child.
    template <class P>
    P* MakePortal()
    {
        Engine::GameObject* portal = Engine::CreateGameObject("Portal");
        // The portal stays inactive while its children and component are added. Its first enabling
        // then happens at the test's own SetActive(true), with the particles and volume already in
        // place.
        portal->SetActive(false);
        Engine::GameObject* effect = Engine::CreateGameObject("Effect");
        effect->GetTransform().SetParent(&portal->GetTransform());
        m_Particles = effect->AddComponent<Engine::ParticleSystem>();
        Engine::GameObject* volume = Engine::CreateGameObject("Volume");
        volume->GetTransform().SetParent(&portal->GetTransform());
        m_Volume = volume->AddComponent<Engine::BoxCollider>();
        // Starting disabled is what gives the main-city check its meaning: an enabled volume after
        // activation was switched on by the portal.
        m_Volume->SetEnabled(false);
        return portal->AddComponent<P>();
    }

    Engine::GameObject* m_Player = nullptr;
    Engine::BoxCollider* m_PlayerBody = nullptr;
    Engine::BoxCollider* m_NpcBody = nullptr;
    Engine::ParticleSystem* m_Particles = nullptr;
    Engine::BoxCollider* m_Volume = nullptr;
};

TEST_F(UiPortalTest, AFieldPortalOpensItsWindowForThePlayerUnlessStopped)
{
    UiPortalField* portal = MakePortal<UiPortalField>();
    portal->SetWindowName("Bag");
    EXPECT_TRUE(portal->IsStopped()) << "stopped until first enabled";
    portal->GetGameObject().SetActive(true);
    EXPECT_FALSE(portal->IsStopped());
    EXPECT_TRUE(m_Particles->IsPlaying());
    EXPECT_FALSE(portal->BlockOnce()) << "no scene behind the player";

    struct Case {
        const char* Name;
        bool Stop;
        bool Player;
        bool Opens;
    };
    // The cases share one portal and run in order. The second leaves it stopped, so the third also
    // shows that PlayParticle makes a stopped portal open its window again.
    for (const Case& c : {Case{"an NPC walks in", false, false, false}, Case{"a stopped portal", true, true, false},
                          Case{"the player walks in", false, true, true}}) {
        SCOPED_TRACE(c.Name);
        // Hiding the window first means a visible one was opened by this case's entry.
        Windows().HideWindowByName("Bag");
        if (c.Stop)
            portal->StopParticle();
        else
            portal->PlayParticle();
        portal->OnTriggerEnter(c.Player ? static_cast<Engine::Collider&>(*m_PlayerBody) : *m_NpcBody);
        EXPECT_EQ(Windows().IsWindowVisible("Bag"), c.Opens);
        // The particles follow the stop alone, not who enters: with the NPC they play although no
        // window opens.
        EXPECT_EQ(m_Particles->IsPlaying(), !c.Stop);
    }
}

TEST_F(UiPortalTest, AMainCityPortalLeavesTheBattleForThePlayerOnly)
{
    UIPortalMaincity* portal = MakePortal<UIPortalMaincity>();
    portal->GetGameObject().SetActive(true);
    EXPECT_TRUE(m_Volume->Enabled()) << "its volumes open with its particles";
    // The NPC goes first, so the single quit message counted below can come only from the player's
    // entry.
    portal->OnTriggerEnter(*m_NpcBody);
    EXPECT_TRUE(Recorder().Of(LogicTopics::GeQuitBattle).empty());
    portal->OnTriggerEnter(*m_PlayerBody);
    auto quits = Recorder().Of(LogicTopics::GeQuitBattle);
    ASSERT_EQ(quits.size(), 1u);
    EXPECT_TRUE(quits[0]->Arg<bool>(0)) << "the team is left too";
    portal->StopParticle();
    EXPECT_FALSE(m_Volume->Enabled());
}

TEST_F(UiPortalTest, SoundsByIndexAndAnIndexPastTheSourcesDoesNothing)
{
    UiPortalObject* portal = MakePortal<UiPortalObject>();
    auto clip = std::make_shared<Engine::AudioClip>("portal", 1.0f, 1, 44100, 44100);
    Engine::AudioSource* first = portal->GetGameObject().AddComponent<Engine::AudioSource>();
    Engine::AudioSource* second = portal->GetGameObject().AddComponent<Engine::AudioSource>();
    for (Engine::AudioSource* source : {first, second}) {
        source->SetClip(clip);
        // A source that played on awake could start at activation and spoil the checks that
        // nothing is playing.
        source->SetPlayOnAwake(false);
    }
    portal->GetGameObject().SetActive(true);
    EXPECT_TRUE(m_Particles->IsPlaying());
    // With two sources the valid indexes are 0 and 1, so 5 and -1 fall off either end.
    portal->PlaySound(5);
    portal->PlaySound(-1);
    EXPECT_FALSE(first->IsPlaying());
    EXPECT_FALSE(second->IsPlaying());
    // Indexes follow the order in which the sources were added, so 1 is the second source and the
    // first must stay silent.
    portal->PlaySound(1);
    EXPECT_FALSE(first->IsPlaying());
    EXPECT_TRUE(second->IsPlaying());
    portal->StopSound(1);
    EXPECT_FALSE(second->IsPlaying());
}

}
}
