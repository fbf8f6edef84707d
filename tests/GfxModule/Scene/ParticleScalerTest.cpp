// The receiver of "SetParticleScaler" on the sample's effects: the scene
// object commands' send reaches it, it keeps the last scale, copies the one
// it started with once and resizes nothing.

#include <gtest/gtest.h>

#include <any>
#include <string>

#include "GfxModule/Scene/ParticleScaler.h"
#include "GfxModule/Scene/SceneComponents.h"
#include "Platform/Engine/Assets/Resources.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/SceneObjects.h"
#include "Platform/Engine/Core/Transform.h"
#include "SceneTestSupport.h"
#include "TestPaths.h"

namespace SceneTests {
namespace {

// Points the resource root at the sample data for the length of a test, because the effect path
// used below is looked up under that root.
class ParticleScalerTest : public SceneTest {
protected:
    void SetUp() override
    {
        SceneTest::SetUp();
        RegisterSceneComponents();
        // Saved before the change, since TearDown has to put back the root that was set before
        // this test.
        m_Root = Engine::Resources::Root();
        Engine::Resources::SetRoot(std::string(ClientSourceDir()) + "/data/sample/Resources");
    }
    void TearDown() override
    {
        // The base resets run while the sample root is still set; the saved root goes back last,
        // so a later test starts from it.
        SceneTest::TearDown();
        Engine::Resources::SetRoot(m_Root);
    }
    // A frame of the engine, then the bridge's queued commands.
    static void Step()
    {
        Frame();
        GfxSystem::Tick();
    }
    std::string m_Root;
};

TEST_F(ParticleScalerTest, ThePlacedEffectKeepsTheSentScaleAndItsAuthoredSize)
{
    struct Case {
        const char* Name;
        bool Attached;
    };
    for (Case c : {Case{"placed at a point", false}}) {
        SCOPED_TRACE(c.Name);
        if (c.Attached) {
            GfxSystem::Instance().Objects().CreateGameObjectForAttach(1, "Effect/Common/born_01");
            Step();
            GfxSystem::Instance().Objects().CreateAndAttachParticle("Effect/Common/born_01", 1, "", 2.5f, -1.0f);
        } else {
            GfxSystem::Instance().Objects().CreateAndAttachParticleByPosition("Effect/Common/born_01", 2.5f, 1.0f, 2.0f,
                                                                              3.0f, -1.0f);
        }
        // The create call only queues a command: the first Step's Tick carries it out, and the
        // second Step gives the new effect a frame in which the scaler can take its start copy.
        Step();
        Step();
        auto* placed = Engine::FindObjectOfType<ParticleScaler>();
        Engine::GameObject* effect = placed != nullptr ? &placed->GetGameObject() : nullptr;
        if (c.Attached) {
            Engine::GameObject* parent = GfxSystem::Instance().Objects().GetGameObject(1);
            ASSERT_NE(parent, nullptr);
            ASSERT_EQ(parent->GetTransform().ChildCount(), 1);
            effect = &parent->GetTransform().GetChild(0)->GetGameObject();
        }
        ASSERT_NE(effect, nullptr);
        auto* scaler = effect->GetComponent<ParticleScaler>();
        ASSERT_NE(scaler, nullptr);
        EXPECT_FLOAT_EQ(scaler->Scale(), 2.5f);
        EXPECT_FLOAT_EQ(scaler->StartScale(), 2.5f);
        // The sent 2.5 must not turn up in the transform: the effect stays at 1, 1, 1 while the
        // scaler reports 2.5.
        EXPECT_EQ(effect->GetTransform().LocalScale(), Engine::Vector3(1.0f, 1.0f, 1.0f));

        // A later send is kept; the start's copy and the size stay.
        EXPECT_TRUE(effect->SendMessage(ParticleScaler::c_Message, std::any(0.5f)));
        // Two frames pass so that a start copy taken anew, or a resize done in an update, would
        // show.
        Frames(2);
        EXPECT_FLOAT_EQ(scaler->Scale(), 0.5f);
        EXPECT_FLOAT_EQ(scaler->StartScale(), 2.5f);
        EXPECT_EQ(effect->GetTransform().LocalScale(), Engine::Vector3(1.0f, 1.0f, 1.0f));
        // Repeats the fixture's resets for each row, so FindObjectOfType can't return an effect
        // left by an earlier one; effect and scaler must not be used past this point.
        GfxSystem::Instance().ResetForTests();
        ResourceManager::Instance().CleanupResourcePool();
        Engine::Reset();
    }
}

}
}
