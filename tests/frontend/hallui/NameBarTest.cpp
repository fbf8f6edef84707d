// The name bars of battle mechas: the template's two styles, the camp's
// style and the escaped pilot name, the bar standing above the head as the
// canvas sees it, hiding off screen (with a tenth of the screen's margin)
// and behind the camera, the head node and its fallback, and a lost actor.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../Support/TemplateCheck.h"
#include "../Support/WindowDriver.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "HallFixture.h"
#include "Platform/Engine/Assets/ObjectTemplate.h"
#include "Platform/Engine/Assets/Resources.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Ui/Layer/RichText.h"
#include "Platform/Ui/Text.h"
#include "frontend/hallui/NameBar.h"

namespace FrontendTests {
namespace {

// Runs name bars made from the template against two cameras, an orthographic scene camera and the
// canvas camera. A test makes a bar, registers a mecha in GfxSystem under an actor id, and passes
// the same id to SetInfo, which is how the bar and the mecha meet. The bar is then updated either
// by a direct UpdateActorPos call or by running frames. Expected positions come from the static
// conversion helpers of NameBar, so the tests check the lift and the visibility on top of that
// conversion.
constexpr const char* c_BarTemplate = "UI/Battle/NameBar";

// Builds one row for CheckTemplate: the object at path must carry a component of type T. Both
// callbacks are lambdas without captures, so T is fixed at compile time and the row holds no state
// of its own.
template <class T>
WidgetPath BarRow(std::string_view path)
{
    WidgetPath row;
    row.Path = path;
    row.Type = []() -> const Engine::ComponentType& { return Engine::ComponentType::Of<T>(); };
    row.Carries = [](const Engine::GameObject& object) { return object.GetComponent<T>() != nullptr; };
    return row;
}

class NameBarTest : public HallFixture {
protected:
    // The base set-up runs first because UICameraObject() is dereferenced right after it. m_Scene
    // is ready once this returns, and Mecha() depends on it.
    void SetUp() override
    {
        HallFixture::SetUp();
        SetUpDriverCamera(*UICameraObject());
        // The canvas camera at the origin: a point in front of the scene
        // camera lies in front of it too.
        UICameraObject()->GetTransform().SetLocalPosition(Engine::Vector3::Zero());
        // The scene's camera: orthographic over the same screen, one unit a pixel.
        Engine::GameObject* eye = Engine::CreateGameObject("SceneCamera");
        eye->SetTag("MainCamera");
        // With the eye at z -10, a viewport depth of 10 lands on world z 0, and a depth of -5
        // lands at z -15, behind the eye.
        eye->GetTransform().SetPosition(Engine::Vector3(0.0f, 0.0f, -10.0f));
        m_Scene = eye->AddComponent<Engine::Camera>();
        m_Scene->SetOrthographic(true);
        // The orthographic size is half the view's height, so 320 covers 640 units from bottom to
        // top.
        m_Scene->SetOrthographicSize(320.0f);
    }
    // Returns null when the template does not load or its root has no NameBar. gtest's ASSERT
    // macros need a void function, so the helper uses EXPECT with an early return and each caller
    // asserts on the pointer.
    NameBar* MakeBar()
    {
        auto source = Engine::Resources::Load<Engine::ObjectTemplate>(c_BarTemplate);
        EXPECT_TRUE(source) << c_BarTemplate;
        if (!source)
            return nullptr;
        return Engine::Instantiate(*source)->GetComponent<NameBar>();
    }
    // A mecha registered under the actor id, its head node that high above
    // its feet (none for a negative height), at the viewport point.
    Engine::GameObject* Mecha(int actor, Engine::Vector3 viewport, float head, const char* node = "Bip001 Head")
    {
        Engine::GameObject* mecha = Engine::CreateGameObject("Mecha" + std::to_string(actor));
        // Places the feet, not the head, at the viewport point; the head node hangs above it as a
        // child.
        mecha->GetTransform().SetPosition(m_Scene->ViewportToWorldPoint(viewport));
        if (head >= 0.0f) {
            Engine::GameObject* bone = Engine::CreateGameObject(node);
            // False keeps the node's local pose instead of its world pose, so the local position
            // set next is measured from the mecha's feet.
            bone->GetTransform().SetParent(&mecha->GetTransform(), false);
            bone->GetTransform().SetLocalPosition(Engine::Vector3(0.0f, head, 0.0f));
        }
        // Without this registration the bar could not get from the actor id to the object; the
        // lost-actor test relies on that by using an id never passed here.
        GfxSystem::Instance().Objects().RememberGameObject(actor, mecha);
        return mecha;
    }
    Engine::Camera* m_Scene = nullptr;
};

TEST_F(NameBarTest, TheTemplateHasBothStylesWithTheirNameLabels)
{
    // The two style roots need no more than a Transform, while the labels below them must carry
    // Ui::Text. The row "." stands for the template's root, which MakeBar reads the NameBar from.
    const WidgetPath rows[] = {BarRow<Engine::Transform>(NameBar::c_Enemy),
                               BarRow<Engine::Transform>(NameBar::c_Friend), BarRow<Ui::Text>("Enemy/name"),
                               BarRow<Ui::Text>("Friend/name"), BarRow<NameBar>(".")};
    EXPECT_EQ(CheckTemplate(c_BarTemplate, rows), std::vector<std::string>{});
}

TEST_F(NameBarTest, CampOneShowsTheFriendStyleAndOthersTheEnemyWithTheNameEscaped)
{
    struct Case {
        int camp;
        bool friendly;
    };
    // Camps 0 and 2 lie on either side of 1, so a comparison such as "1 or more" in place of
    // equality would fail one of them.
    for (const Case c : {Case{0, false}, Case{1, true}, Case{2, false}}) {
        // Each case gets a new bar, so the style left active by the case before cannot satisfy the
        // checks.
        NameBar* bar = MakeBar();
        ASSERT_NE(bar, nullptr);
        bar->SetInfo(c.camp, "<b>Ace", 7);
        EXPECT_EQ(bar->friendBar()->ActiveSelf(), c.friendly) << c.camp;
        EXPECT_EQ(bar->enemyBar()->ActiveSelf(), !c.friendly) << c.camp;
        Engine::GameObject* shown = c.friendly ? bar->friendBar() : bar->enemyBar();
        EXPECT_EQ(bar->curBar(), shown) << c.camp;
        const auto* label = shown->GetTransform().Find("name")->GetGameObject().GetComponent<Ui::Text>();
        // PlainText gives what the player reads: the tag must survive as literal characters. The
        // next check pins the stored markup itself.
        EXPECT_EQ(Ui::RichText::PlainText(label->GetText()), "<b>Ace") << c.camp;
        EXPECT_EQ(label->GetText(), Ui::RichText::Escape("<b>Ace")) << c.camp;
        EXPECT_EQ(bar->ActorID(), 7);
    }
}

TEST_F(NameBarTest, TheBarStandsAboveTheHeadOrHidesOffScreenAndBehindTheCamera)
{
    struct Case {
        const char* name;
        Engine::Vector3 viewport;
        float head;
        bool shown;
        // Expected rise of the bar over the feet, in canvas units. The rows fit 2.5 times the head
        // height with a floor of 2: 0.5 gives 1.25 and is raised to 2, 1.0 gives 2.5, 40 gives
        // 100.
        float lift;
    };
    // With a margin of 0.1 the visible range runs from -0.1 to 1.1 on both axes. So 1.05 and -0.05
    // still show the bar, while 1.2 and -0.2 hide it.
    const Case cases[] = {
        {"head 0.5 above", {0.5f, 0.5f, 10.0f}, 0.5f, true, 2.0f},
        {"head 1.0 above", {0.5f, 0.5f, 10.0f}, 1.0f, true, 2.5f},
        {"head 40 above", {0.3f, 0.4f, 10.0f}, 40.0f, true, 100.0f},
        {"viewport x 1.05", {1.05f, 0.5f, 10.0f}, 0.5f, true, 2.0f},
        {"viewport y -0.05", {0.5f, -0.05f, 10.0f}, 0.5f, true, 2.0f},
        {"viewport x 1.2", {1.2f, 0.5f, 10.0f}, 0.5f, false, 0.0f},
        {"viewport y -0.2", {0.5f, -0.2f, 10.0f}, 0.5f, false, 0.0f},
        {"behind the camera", {0.5f, 0.5f, -5.0f}, 0.5f, false, 0.0f},
    };
    int actor = 100;
    for (const Case& c : cases) {
        NameBar* bar = MakeBar();
        ASSERT_NE(bar, nullptr);
        // The counter is raised first, so the ids start at 101 and no case finds the mecha of an
        // earlier one.
        Engine::GameObject* mecha = Mecha(++actor, c.viewport, c.head);
        bar->SetInfo(2, "Rival", actor);
        bar->UpdateActorPos();
        EXPECT_EQ(bar->curBar()->ActiveSelf(), c.shown) << c.name;
        // isInBack covers both reasons for hiding: it is also true for a mecha that is in front of
        // the camera but off screen.
        EXPECT_EQ(bar->isInBack(), !c.shown) << c.name;
        // The head is found for hidden bars too, so hiding does not skip the head lookup.
        ASSERT_NE(bar->headTrans(), nullptr) << c.name;
        // A hidden bar's position is not checked, which is why those rows carry a lift of 0.
        if (!c.shown)
            continue;
        // The feet are converted to the canvas first and the lift is added there, so it is a
        // canvas distance and not a height in the scene.
        const Engine::Vector3 feet = NameBar::SceneToUIPos(*m_Scene, *UICameraObject()->GetComponent<Engine::Camera>(),
                                                           mecha->GetTransform().Position());
        const Engine::Vector3 at = bar->GetTransform().Position();
        EXPECT_NEAR(at.x, feet.x, 1e-3f) << c.name;
        EXPECT_NEAR(at.y, feet.y + c.lift, 1e-3f) << c.name;
        EXPECT_FLOAT_EQ(bar->GetTransform().LocalPosition().z, 0.0f) << c.name;
    }
}

TEST_F(NameBarTest, AMechaLeavingTheScreenHidesItsStyleAndShowsItAgainOnReturn)
{
    NameBar* bar = MakeBar();
    ASSERT_NE(bar, nullptr);
    Engine::GameObject* mecha = Mecha(31, {0.5f, 0.5f, 10.0f}, 0.5f);
    bar->SetInfo(1, "Wing", 31);
    // Frames are run here in place of a direct UpdateActorPos call, which shows that the component
    // follows its mecha by itself.
    RunFrames(1);
    EXPECT_TRUE(bar->curBar()->ActiveSelf());
    mecha->GetTransform().SetPosition(m_Scene->ViewportToWorldPoint({1.2f, 0.5f, 10.0f}));
    RunFrames(1);
    EXPECT_FALSE(bar->curBar()->ActiveSelf());
    // The component keeps running on the bar object while its style hides.
    EXPECT_TRUE(bar->GetGameObject().ActiveSelf());
    mecha->GetTransform().SetPosition(m_Scene->ViewportToWorldPoint({0.6f, 0.5f, 10.0f}));
    RunFrames(1);
    EXPECT_TRUE(bar->curBar()->ActiveSelf());
    EXPECT_FALSE(bar->isInBack());
    // A pooled bar: dead, then reused for another mecha, starts visible.
    mecha->GetTransform().SetPosition(m_Scene->ViewportToWorldPoint({0.5f, 0.5f, -5.0f}));
    // This frame hides the style, so the checks after OnDead start from a bar that really was in
    // the hidden state.
    RunFrames(1);
    bar->OnDead();
    EXPECT_FALSE(bar->isInBack());
    EXPECT_EQ(bar->headTrans(), nullptr);
    bar->SetInfo(2, "Next", 31);
    // The mecha under id 31 is still behind the camera. The style shows because no frame has run
    // since SetInfo; the next update would judge the position again.
    EXPECT_TRUE(bar->curBar()->ActiveSelf());
}

TEST_F(NameBarTest, TheHeadNodeFallsBackToTheWeaponAndALostActorLeavesTheBarWhereItWas)
{
    // No "Bip001 Head": the weapon node is the head point.
    NameBar* bar = MakeBar();
    ASSERT_NE(bar, nullptr);
    // The node stands in the usual head position but bears the weapon's name, so a head found here
    // can only come from the fallback.
    Engine::GameObject* mecha = Mecha(41, {0.5f, 0.5f, 10.0f}, 1.0f, "Weapon_001");
    bar->SetInfo(1, "Gunner", 41);
    bar->UpdateActorPos();
    ASSERT_NE(bar->headTrans(), nullptr);
    EXPECT_EQ(bar->headTrans()->GetGameObject().Name(), "Weapon_001");
    // An inactive head node is not found.
    Engine::GameObject* head = Engine::CreateGameObject("Bip001 Head");
    head->GetTransform().SetParent(&mecha->GetTransform(), false);
    head->SetActive(false);
    EXPECT_EQ(NameBar::GetChildNodeByName(mecha, "Bip001 Head"), nullptr);
    EXPECT_EQ(NameBar::GetChildNodeByName(mecha, ""), nullptr);
    EXPECT_EQ(NameBar::GetChildNodeByName(nullptr, "Weapon_001"), nullptr);
    // The search includes the object it starts from: the helper named this mecha "Mecha41", and
    // its own transform comes back.
    EXPECT_EQ(NameBar::GetChildNodeByName(mecha, "Mecha41"), &mecha->GetTransform());

    // The actor's object is gone: the bar stays put.
    const Engine::Vector3 before = bar->GetTransform().Position();
    // Nothing was registered under 4242. The head found for actor 41 must be dropped as well, or
    // the bar would go on following the wrong mecha.
    bar->SetInfo(1, "Gunner", 4242);
    bar->UpdateActorPos();
    // Compared exactly and not within a tolerance, since the position must not be written at all.
    EXPECT_EQ(bar->GetTransform().Position(), before);
    EXPECT_EQ(bar->headTrans(), nullptr);
    EXPECT_TRUE(bar->curBar()->ActiveSelf());
}

TEST_F(NameBarTest, AnElementPlacedAtASceneTakesTheCanvasPointWithItsLocalDepthCleared)
{
    Engine::Camera& canvas = *UICameraObject()->GetComponent<Engine::Camera>();
    Engine::GameObject* element = Engine::CreateGameObject("marker");
    const Engine::Vector3 world = m_Scene->ViewportToWorldPoint({0.25f, 0.75f, 10.0f});
    NameBar::ScenePositionToUIPosition(*m_Scene, canvas, world, element->GetTransform());
    const Engine::Vector3 expected = NameBar::SceneToUIPos(*m_Scene, canvas, world);
    EXPECT_NEAR(element->GetTransform().Position().x, expected.x, 1e-3f);
    EXPECT_NEAR(element->GetTransform().Position().y, expected.y, 1e-3f);
    EXPECT_FLOAT_EQ(element->GetTransform().LocalPosition().z, 0.0f);
    // The second call places the element anew: the offset is added to the converted point, not to
    // where the first call left it. The marker has no parent, so its local position can be
    // compared with the canvas point directly.
    NameBar::ScenePositionToUIPosition(*m_Scene, canvas, world, element->GetTransform(), Engine::Vector2(5.0f, -3.0f));
    EXPECT_NEAR(element->GetTransform().LocalPosition().x, expected.x + 5.0f, 1e-3f);
    EXPECT_NEAR(element->GetTransform().LocalPosition().y, expected.y - 3.0f, 1e-3f);
    // The way back: the world point was made from viewport (0.25, 0.75), and the helper must
    // return the same pair.
    const Engine::Vector3 viewport = NameBar::GetViewPortPos(*m_Scene, world);
    EXPECT_NEAR(viewport.x, 0.25f, 1e-4f);
    EXPECT_NEAR(viewport.y, 0.75f, 1e-4f);
}

}
}
