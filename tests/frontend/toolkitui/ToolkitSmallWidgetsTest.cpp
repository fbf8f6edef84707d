// The toolkit's small widgets: a close button hiding its window through the
// window manager, a "CloseMe" sender, the press that removes "UI/ReturnBack",
// a label riding a progress bar, a sound played now or later, and particles
// kept just under their front widget's draw call.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../Support/WindowDriver.h"
#include "Platform/Engine/Audio/AudioClip.h"
#include "Platform/Engine/Audio/AudioSource.h"
#include "Platform/Engine/Core/ComponentRegistry.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/MethodTable.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Physics/Collider.h"
#include "Platform/Engine/Rendering/Camera.h"
#include "Platform/Engine/Rendering/Material.h"
#include "Platform/Engine/Rendering/ParticleSystem.h"
#include "Platform/Engine/Rendering/ParticleSystemRenderer.h"
#include "Platform/Engine/Rendering/Sprite.h"
#include "Platform/Engine/Rendering/Texture.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UIPanel.h"
#include "Platform/Ui/UIProgressBar.h"
#include "Platform/Ui/UISprite.h"
#include "ToolkitFixture.h"
#include "frontend/toolkitui/CloseOnClick.h"
#include "frontend/toolkitui/ReturnBack.h"
#include "frontend/toolkitui/UIParticleRenderQ.h"
#include "frontend/toolkitui/UIPlaySoundInvoke.h"
#include "frontend/toolkitui/UIProgressBarLable.h"
#include "frontend/windows/UiDriver.h"

namespace FrontendTests {
namespace {

// A window that answers "CloseMe" by hiding itself, as the chat panel does.
class CloseMeFixture : public Engine::Component {
public:
    // Counts the call and then deactivates its own object, so a test can tell from Calls how often
    // the message came and from ActiveSelf that it took effect.
    void CloseMe()
    {
        ++Calls;
        GetGameObject().SetActive(false);
    }
    // Ties the text "CloseMe" to the member function, which is what lets a sender that knows just
    // the message name reach this component.
    static void DeclareMethods(Engine::MethodTable& methods) { methods.Add("CloseMe", &CloseMeFixture::CloseMe); }
    int Calls = 0;
};

class ToolkitSmallWidgetsTest : public ToolkitFixture {
protected:
    void SetUp() override
    {
        ToolkitFixture::SetUp();
        SetUpDriverCamera(*UICameraObject());
        // The row sets IsDynamic to true and ShowType to -1. The offsets, IsExclusion,
        // IsDelayClose, SceneType and Group stay empty, and Layer is left off the end.
        UseRows("1\tClosable\tUI/Fixture/CloseWidgetsFixture\t\t\t\t\t\ttrue\t\t-1\t\t\n");
    }
    // Shows the window through the manager, moves it to its parent's origin and runs one frame
    // before a test clicks on it. The result is null when the manager has no object under that
    // name, so callers assert on it first.
    Engine::GameObject* OpenClosable()
    {
        Windows().ShowWindowByName("Closable");
        Engine::GameObject* window = Windows().GetWindowGoByName("Closable");
        if (window)
            window->GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
        RunFrames(1);
        return window;
    }
};

TEST_F(ToolkitSmallWidgetsTest, AClickOnACloseButtonHidesItsWindowThroughTheManager)
{
    Engine::GameObject* window = OpenClosable();
    ASSERT_NE(window, nullptr);
    // Without this check the later "not visible" result would also hold for a window that never
    // opened.
    ASSERT_TRUE(Windows().IsWindowVisible("Closable"));
    UiDriver driver;
    driver.Click("UIRoot/CloseWidgetsFixture(Clone)/Close");
    driver.Frames(1);
    EXPECT_TRUE(RunPlan(driver));
    EXPECT_FALSE(Windows().IsWindowVisible("Closable"));
    // Shown again (a dynamic row loads a fresh copy), it closes again.
    ASSERT_NE(OpenClosable(), nullptr);
    UiDriver again;
    again.Click("UIRoot/CloseWidgetsFixture(Clone)/Close");
    EXPECT_TRUE(RunPlan(again));
    EXPECT_FALSE(Windows().IsWindowVisible("Closable"));
}

TEST_F(ToolkitSmallWidgetsTest, ACloseButtonNamingNoRowDoesNothingAndLogsOnce)
{
    ASSERT_NE(OpenClosable(), nullptr);
    // Drops what opening the window may have logged, so the count below covers the clicks alone.
    ClearLog();
    UiDriver driver;
    driver.Click("UIRoot/CloseWidgetsFixture(Clone)/NoRow");
    driver.Click("UIRoot/CloseWidgetsFixture(Clone)/NoRow");
    EXPECT_TRUE(RunPlan(driver));
    EXPECT_TRUE(Windows().IsWindowVisible("Closable"));
    // Two clicks on the same button leave one line, so the message must not be repeated for a name
    // already reported.
    EXPECT_EQ(LogLinesWith("no window \"Nowhere\"").size(), 1u);
}

TEST_F(ToolkitSmallWidgetsTest, ACloseMeSenderOnlySendsTheMessageToItsTarget)
{
    // The shared fixture does not register this type, so the test does it before adding the
    // component.
    Engine::ComponentRegistry::Register<CloseMeFixture>("CloseMeFixture");
    Engine::GameObject* window = OpenClosable();
    ASSERT_NE(window, nullptr);
    Engine::GameObject* target = Engine::CreateGameObject("ChatPanel");
    target->GetTransform().SetParent(&UIRoot()->GetTransform(), false);
    auto* answer = target->AddComponent<CloseMeFixture>();
    auto* sender = window->GetTransform().Find("Sender")->GetGameObject().GetComponent<CloseOnClick>();
    ASSERT_NE(sender, nullptr);
    // The target is made by the test and stands beside the window, not inside it. Hiding the
    // target therefore cannot hide the window, and the two results can be told apart.
    sender->SetTarget(target);
    UiDriver driver;
    driver.Click("UIRoot/CloseWidgetsFixture(Clone)/Sender");
    EXPECT_TRUE(RunPlan(driver));
    EXPECT_EQ(answer->Calls, 1);
    EXPECT_FALSE(target->ActiveSelf());
    // The sender's own window stays.
    EXPECT_TRUE(Windows().IsWindowVisible("Closable"));
}

TEST_F(ToolkitSmallWidgetsTest, APressOnReturnBackRemovesIt)
{
    Engine::GameObject* back = LoadTemplate(ReturnBack::c_TemplatePath);
    ASSERT_NE(back, nullptr);
    // What its code needs of the template: itself on a widget that takes touches.
    EXPECT_NE(back->GetComponent<ReturnBack>(), nullptr);
    EXPECT_NE(back->GetComponent<Engine::BoxCollider>(), nullptr);
    back->GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    RunFrames(1);
    // Taken while the object is still alive. After the press the raw pointer "back" must not be
    // used, while the reference can still be asked and gives null once the object is gone.
    const Engine::ObjectRef<Engine::GameObject> ref(back);
    UiDriver driver;
    driver.Press("UIRoot/Normal/ReturnBack(Clone)");
    EXPECT_TRUE(RunPlan(driver));
    EXPECT_EQ(ref.Get(), nullptr);
}

TEST_F(ToolkitSmallWidgetsTest, TheLabelRidesTheBarClampedAndStandsAtTheEndWithoutOne)
{
    Engine::GameObject* object = Engine::CreateGameObject("Bar");
    object->GetTransform().SetParent(&UIRoot()->GetTransform(), false);
    auto* bar = object->AddComponent<Ui::UIProgressBar>();
    Engine::GameObject* labelObject = Engine::CreateGameObject("Value");
    labelObject->GetTransform().SetParent(&object->GetTransform(), false);
    auto* label = labelObject->AddComponent<Ui::UILabel>();
    auto* rider = object->AddComponent<UIProgressBarLable>();
    rider->bar.Set(bar);
    rider->label.Set(label);
    // Both ends share y and z, so x alone shows the progress. At 0.25 the label stands at -100 +
    // 0.25 * 200 = -50.
    rider->from = {-100.0f, 10.0f, 0.0f};
    rider->to = {100.0f, 10.0f, 0.0f};
    RunFrames(1);
    struct Case {
        float Value;
        float X;
    };
    // No frame runs between SetValue and the check, so the label has to move during the SetValue
    // call itself. Ending on 0 leaves the label at -100, which the step without a bar relies on.
    for (const Case& c : {Case{0.25f, -50.0f}, Case{1.0f, 100.0f}, Case{0.0f, -100.0f}}) {
        SCOPED_TRACE(c.Value);
        bar->SetValue(c.Value);
        EXPECT_FLOAT_EQ(labelObject->GetTransform().LocalPosition().x, c.X);
    }
    // With no bar to read, the label goes to the "to" end. It stood at -100 after the last case,
    // so finding it at 100 shows that this call moved it.
    rider->bar.Clear();
    rider->SetLabelPosition();
    EXPECT_FLOAT_EQ(labelObject->GetTransform().LocalPosition().x, 100.0f);
}

TEST_F(ToolkitSmallWidgetsTest, ASoundPlaysAtOnceOrOnceAfterItsDelay)
{
    auto clip = std::make_shared<Engine::AudioClip>("Click", 0.2f, 1, 44100, 8820);
    // Counts what the shared player has played so far. The lookup is repeated on each call and
    // gives 0 while no player exists, as may be the case before the first sound.
    auto played = []() -> std::size_t {
        Engine::GameObject* player = Engine::GameObject::FindActive("UI Sound Player");
        return player ? player->GetComponent<Engine::AudioSource>()->History().size() : 0u;
    };
    struct Case {
        float Delay;
        std::vector<std::size_t> Counts;  // after the first frame, 0.4 s, 0.6 s and 2 s
    };
    for (const Case& c : {Case{0.0f, {1, 1, 1, 1}}, Case{0.5f, {0, 0, 1, 1}}}) {
        SCOPED_TRACE(c.Delay);
        // The player's history runs on from case to case, so each count is taken as a difference
        // from this starting value. Otherwise the delayed case would begin at 1, left by the case
        // before it.
        const std::size_t before = played();
        Engine::GameObject* object = Engine::CreateGameObject("Sound");
        auto* sound = object->AddComponent<UIPlaySoundInvoke>();
        sound->audioClip = clip;
        sound->delay = c.Delay;
        sound->volume = 0.5f;
        std::vector<std::size_t> counts;
        // The frames add up to 1, 40, 60 and 200 steps of 0.01 s. A delay of 0.5 s falls between
        // the second and third count, and the long last stretch would show a sound that repeats.
        RunFrames(1, 0.01f);
        counts.push_back(played() - before);
        RunFrames(39, 0.01f);
        counts.push_back(played() - before);
        RunFrames(20, 0.01f);
        counts.push_back(played() - before);
        RunFrames(140, 0.01f);
        counts.push_back(played() - before);
        EXPECT_EQ(counts, c.Counts);
        Engine::GameObject* player = Engine::GameObject::FindActive("UI Sound Player");
        ASSERT_NE(player, nullptr);
        EXPECT_FLOAT_EQ(player->GetComponent<Engine::AudioSource>()->History().back().Volume, 0.5f);
        Engine::Destroy(object);
    }
}

// A panel with a widget behind ("Back") and one in front ("Front"), and two
// effects ("Fx" listed, "Other" not) whose renderers start on queue 2500.
// Only the listed effect follows the front widget's draw call, minus 1, and
// only once the widget is drawn; with no list, every effect under the
// component follows.
TEST_F(ToolkitSmallWidgetsTest, ParticlesDrawJustBeforeTheirFrontWidgetOnceItIsDrawn)
{
    // Each call makes a new atlas with its own texture, so the two sprites do not share one and
    // can be drawn by separate draw calls.
    auto atlas = [](const char* name) {
        return std::make_shared<Engine::SpriteAtlas>(name, std::make_shared<Engine::Texture>(name, 64, 64));
    };
    auto child = [](Engine::GameObject& parent, const char* name) {
        Engine::GameObject* made = Engine::CreateGameObject(name);
        made->GetTransform().SetParent(&parent.GetTransform(), false);
        return made;
    };
    // Builds a particle object with a material of its own. The render queue is read from the
    // shared material, so if two effects used the same one, a change meant for "Fx" would show on
    // "Other" too.
    auto effect = [&child](Engine::GameObject& parent, const char* name) {
        Engine::GameObject* fx = child(parent, name);
        fx->AddComponent<Engine::ParticleSystem>();
        auto material = std::make_shared<Engine::Material>(std::string(name) + "Material");
        material->SetRenderQueue(2500);
        fx->AddComponent<Engine::ParticleSystemRenderer>()->SetSharedMaterial(material);
        return fx->GetComponent<Engine::Renderer>();
    };
    struct Case {
        const char* Name;
        bool Listed;
    };
    for (Case c : {Case{"listed particles", true}, Case{"every particle under it", false}}) {
        SCOPED_TRACE(c.Name);
        Engine::GameObject* window = child(*UIRoot(), "Window");
        window->AddComponent<Ui::UIPanel>();
        auto* back = child(*window, "Back")->AddComponent<Ui::UISprite>();
        back->SetDepth(1);
        back->SetAtlas(atlas("Backs"));
        // Left without an atlas on purpose, which gives the state where the widget exists but has
        // no draw call to follow.
        auto* front = child(*window, "Front")->AddComponent<Ui::UISprite>();
        front->SetDepth(5);
        Engine::Renderer* listed = effect(*window, "Fx");
        Engine::Renderer* other = effect(*window, "Other");
        auto* keeper = window->AddComponent<UIParticleRenderQ>();
        keeper->frontWidget.SetPath("Front");
        // An empty list is what selects the second behaviour, so the unlisted case adds nothing
        // here.
        if (c.Listed) {
            keeper->particles.emplace_back();
            keeper->particles.back().SetPath("Fx");
        }
        RunFrames(1);
        // Not drawn yet: no atlas, so no draw call.
        ASSERT_EQ(front->DrawCall(), nullptr);
        EXPECT_EQ(listed->SharedMaterial()->RenderQueue(), 2500);
        EXPECT_EQ(other->SharedMaterial()->RenderQueue(), 2500);

        // The atlas is the one thing changed between the two frames, so any move away from queue
        // 2500 comes from the widget being drawn.
        front->SetAtlas(atlas("Fronts"));
        RunFrames(1);
        ASSERT_NE(front->DrawCall(), nullptr);
        // Read from the live draw call, not written as a fixed number, since the panel assigns it.
        // If it were 3001, the followed particles would be expected on 3000.
        const int queue = front->DrawCall()->RenderQueue;
        // Queues are whole numbers, so a front queue above the back one means that queue - 1 is
        // never below the back widget's queue.
        EXPECT_GT(queue, back->DrawCall()->RenderQueue);
        EXPECT_EQ(listed->SharedMaterial()->RenderQueue(), queue - 1);
        EXPECT_EQ(other->SharedMaterial()->RenderQueue(), c.Listed ? 2500 : queue - 1);
        // Removed at once, because the next case builds another "Window" under the same root
        // without running a frame in between.
        Engine::DestroyNow(window);
    }
}

}
}
