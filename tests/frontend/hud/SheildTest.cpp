// The shield bar and the charge marker: bars that follow only their own
// actor's events, two shields on one actor, a quarter fill, the end before
// the bar's first frame, and the marker's fill in real time while the game
// is slowed, with a duration of 0.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../Support/TemplateCheck.h"
#include "../toolkitui/ToolkitFixture.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Time.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Rendering/Camera.h"
#include "Platform/Ui/UICamera.h"
#include "Platform/Ui/UIProgressBar.h"
#include "Platform/Ui/UISprite.h"
#include "frontend/hud/HudComponents.h"
#include "frontend/hud/MonsterPrePower.h"
#include "frontend/hud/Sheild.h"

namespace FrontendTests {
// Its own namespace: the test programs build in unity batches.
namespace SheildCases {
namespace {

// Each case starts with two live actors, ids 101 and 102, registered under the ids that the bars
// are created with. Cases then change the bars through Publish and End, and let time pass with
// RunFrames.
class SheildTest : public ToolkitFixture {
protected:
    void SetUp() override
    {
        ToolkitFixture::SetUp();
        RegisterHudComponents();
        // The toolkit's UI camera draws flat: a screen point at depth 0 lies on its plane.
        UICameraObject()->GetComponent<Engine::Camera>()->SetOrthographic(true);
        // The fields are separated by tabs, so the run of empty ones has to keep its tabs for the
        // later -1 to stay in its column. The path is the one the template case loads directly.
        UseRows("1\tSheild\tUI/Battle/Sheild\t\t\t\t\t\t\t\t-1\t\t\n");
        Engine::Time::SetTimeScale(1.0f);
        for (int id : {101, 102}) {
            Engine::GameObject* actor = Engine::CreateGameObject("Monster" + std::to_string(id));
            // Actor 101 stands at x 1 and actor 102 at x 2, both at depth 5.
            actor->GetTransform().SetPosition({static_cast<float>(id - 100), 0.0f, 5.0f});
            GfxSystem::Instance().Objects().RememberGameObject(id, actor, nullptr);
        }
    }
    void TearDown() override
    {
        // The time scale is global, and the charge marker case leaves it at 0.2, which would slow
        // whatever runs next.
        Engine::Time::SetTimeScale(1.0f);
        // The channel belongs to a shared instance and outlives the case, so this goes out before
        // the base teardown, while the objects of the case are still there to receive it.
        GfxSystem::Instance().EventChannelForGfx().Publish(GfxTopics::GeUiUnsubscribe);
        ToolkitFixture::TearDown();
    }

    // Bars react during the call: the cases read the fill right after it, with no frame in
    // between.
    static void Publish(std::int32_t actor, float fraction)
    {
        GfxSystem::Instance().EventChannelForGfx().Publish(GfxTopics::GeUpdateMonsterSheild, actor, fraction);
    }
    // Unlike a fill, the removal is checked after one more frame.
    static void End(std::int32_t actor)
    {
        GfxSystem::Instance().EventChannelForGfx().Publish(GfxTopics::GeEndMonsterSheild, actor);
    }
};

TEST_F(SheildTest, TheTemplatesHaveWhatTheCodeLooksUp)
{
    Engine::GameObject* bar = LoadTemplate("UI/Battle/Sheild");
    ASSERT_NE(bar, nullptr);
    EXPECT_NE(bar->GetComponent<Sheild>(), nullptr);
    EXPECT_NE(bar->GetComponent<Ui::UISprite>(), nullptr);
    Engine::Transform* fill = bar->GetTransform().Find("Sprite");
    EXPECT_TRUE(fill && fill->GetGameObject().GetComponent<Ui::UISprite>());
    Engine::GameObject* marker = LoadTemplate(MonsterPrePower::c_TemplatePath);
    ASSERT_NE(marker, nullptr);
    EXPECT_NE(marker->GetComponent<MonsterPrePower>(), nullptr);
    EXPECT_NE(marker->GetComponent<Ui::UIProgressBar>(), nullptr);
}

TEST_F(SheildTest, EachBarFollowsItsOwnActorAndOneEndRemovesBothOfAnActor)
{
    // The two bars on actor 101 differ in the second argument, which picks the pictures: 1 gives
    // the "hd_" pair, 0 the "bt_" pair. The bar on 102 is the control for events meant for 101.
    Sheild* first = Sheild::Create(101, 1);
    Sheild* second = Sheild::Create(101, 0);
    Sheild* other = Sheild::Create(102, 1);
    ASSERT_TRUE(first && second && other);
    EXPECT_EQ(first->GetGameObject().GetComponent<Ui::UISprite>()->SpriteName(), "hd_1");
    EXPECT_EQ(first->Fill()->SpriteName(), "hd_2");
    EXPECT_EQ(second->GetGameObject().GetComponent<Ui::UISprite>()->SpriteName(), "bt_1");
    EXPECT_EQ(second->Fill()->SpriteName(), "bt_2");
    // These references read null once their object is destroyed. The raw pointers would dangle
    // after End, so they cannot be used to ask whether a bar is gone.
    Engine::ObjectRef<Engine::GameObject> a(&first->GetGameObject());
    Engine::ObjectRef<Engine::GameObject> b(&second->GetGameObject());
    Engine::ObjectRef<Engine::GameObject> c(&other->GetGameObject());
    RunFrames(1);
    struct Step {
        std::int32_t Actor;
        float Fraction;
        float First;
        float Other;
    };
    // The first step moves both bars of 101 to 0.25 and leaves the other at its full 1. The second
    // moves the bar of 102 alone. Actor 103 has no bar, so the third step must leave all three as
    // they were.
    for (const Step s : {Step{101, 0.25f, 0.25f, 1.0f}, Step{102, 0.5f, 0.25f, 0.5f}, Step{103, 0.1f, 0.25f, 0.5f}}) {
        Publish(s.Actor, s.Fraction);
        EXPECT_FLOAT_EQ(first->Fill()->FillAmount(), s.First) << s.Actor;
        EXPECT_FLOAT_EQ(second->Fill()->FillAmount(), s.First) << s.Actor;
        EXPECT_FLOAT_EQ(other->Fill()->FillAmount(), s.Other) << s.Actor;
    }
    End(101);
    RunFrames(1);
    EXPECT_EQ(a.Get(), nullptr);
    EXPECT_EQ(b.Get(), nullptr);
    ASSERT_NE(c.Get(), nullptr);
    Publish(102, 0.75f);
    EXPECT_FLOAT_EQ(other->Fill()->FillAmount(), 0.75f);
}

TEST_F(SheildTest, AnEndBeforeTheFirstFrameStillRemovesTheBar)
{
    Sheild* bar = Sheild::Create(101, 1);
    ASSERT_NE(bar, nullptr);
    Engine::ObjectRef<Engine::GameObject> object(&bar->GetGameObject());
    // No frame runs between Create and End, so a bar that began to listen in its first frame would
    // miss the event and stay on screen.
    End(101);
    RunFrames(1);
    EXPECT_EQ(object.Get(), nullptr);
}

TEST_F(SheildTest, TheBarStandsTwoUnitsOverItsActor)
{
    Sheild* bar = Sheild::Create(102, 1);
    ASSERT_NE(bar, nullptr);
    Engine::GameObject* actor = GfxSystem::Instance().Objects().GetGameObject(102);
    // The actor moves after the bar was made, so the frame has to read its present position. Two
    // units over y 1 gives the lifted point's y of 3.
    actor->GetTransform().SetPosition({3.0f, 1.0f, 5.0f});
    RunFrames(1);
    const Engine::Vector3 lifted{3.0f, 3.0f, 5.0f};
    const Engine::Camera* scene = Engine::Camera::Main();
    // Without a scene camera the lifted point itself is the expected screen point.
    const Engine::Vector3 expected = scene ? scene->WorldToScreenPoint(lifted) : lifted;
    // The bar lies on the UI camera's plane, not at the actor's place in the world, so the two are
    // compared as screen points, and depth is left out.
    const Engine::Vector3 screen = Ui::UICamera::MainCamera()->WorldToScreenPoint(bar->GetTransform().Position());
    EXPECT_NEAR(screen.x, expected.x, 1e-2f);
    EXPECT_NEAR(screen.y, expected.y, 1e-2f);
    // A bar whose actor is gone stays where it was.
    Engine::DestroyNow(actor);
    const Engine::Vector3 before = bar->GetTransform().Position();
    RunFrames(2);
    EXPECT_EQ(bar->GetTransform().Position(), before);
}

TEST_F(SheildTest, TheChargeMarkerFillsInRealTime)
{
    // The fourth argument is the duration; neither zero nor a negative one makes a marker.
    EXPECT_EQ(MonsterPrePower::Create(0.0f, 0.0f, 0.0f, 0.0f, 7), nullptr) << "the root makes none for 0";
    EXPECT_EQ(MonsterPrePower::Create(0.0f, 0.0f, 0.0f, -1.0f, 7), nullptr);
    MonsterPrePower* marker = MonsterPrePower::Create(1.0f, 2.0f, 3.0f, 2.0f, 7);
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->PowerId(), 7);
    EXPECT_FLOAT_EQ(marker->Duration(), 2.0f);
    Engine::ObjectRef<Engine::GameObject> object(&marker->GetGameObject());
    // At this scale 1 s of real time is 0.2 s of game time. A marker that followed game time would
    // stand at 0.1 after the 50 frames below, not at 0.5.
    Engine::Time::SetTimeScale(0.2f);
    RunFrames(1, 0.0f);
    EXPECT_FLOAT_EQ(marker->Progress()->Value(), 0.0f);
    RunFrames(50, 0.02f);
    EXPECT_NEAR(marker->Progress()->Value(), 0.5f, 0.01f) << "half full after 1 s of real time, though slowed";
    // 102 frames of 0.02 s make 2.04 s, just past the duration of 2 s.
    RunFrames(52, 0.02f);
    EXPECT_EQ(object.Get(), nullptr) << "full after about 2 s, and gone";

    // A marker of duration 0 (set by hand) never fills and stays.
    Engine::GameObject* copy = LoadTemplate(MonsterPrePower::c_TemplatePath);
    auto* still = copy->GetComponent<MonsterPrePower>();
    still->SetDuration(0.0f);
    // This is 4 s, twice the life of the marker above. A value of exactly 0 also shows that the
    // zero duration was not used as a divisor.
    RunFrames(200, 0.02f);
    ASSERT_NE(copy->GetComponent<MonsterPrePower>(), nullptr);
    EXPECT_FLOAT_EQ(still->Progress()->Value(), 0.0f);
}

}
}
}
