// The engine's immediate-mode pass: OnGUI hooks once per frame after the late
// updates, and what they draw with Ui::GUI.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Platform/Engine/Core/Screen.h"
#include "Platform/Engine/Input/Input.h"
#include "Platform/Support/EngineTestSupport.h"
#include "Platform/Ui/GUI.h"

namespace EngineTests {
namespace {

using Engine::ConsoleLevel;

// Draws one label per pass and notes its late update and its pass.
class GuiDrawer : public Engine::Component {
public:
    std::string Caption = "caption";
    Ui::Rect Box{10, 20, 100, 20};
    int Passes = 0;
    // Makes OnGUI throw after the pass is counted and journalled but before its label is drawn, so
    // a failing drawer leaves no caption behind.
    bool Throw = false;

    void OnLateUpdate() override { Journal().push_back(Name() + ".OnLateUpdate"); }
    void OnGUI() override
    {
        ++Passes;
        Journal().push_back(Name() + ".OnGUI");
        if (Throw)
            throw std::runtime_error("drawing failed");
        Ui::GUI::Label(Box, Caption);
    }
};

class GuiPassTest : public EngineTest { };

// Copies the texts out of the label list in drawing order, so a test can compare a whole pass with
// one list.
std::vector<std::string> Captions()
{
    std::vector<std::string> captions;
    for (const Ui::GUILabel& label : Ui::GUI::Labels())
        captions.push_back(label.Text);
    return captions;
}

TEST_F(GuiPassTest, RunsOncePerFrameAfterEveryLateUpdate)
{
    auto* a = Engine::CreateGameObject("A")->AddComponent<GuiDrawer>();
    auto* b = Engine::CreateGameObject("B")->AddComponent<GuiDrawer>();
    Engine::CreateGameObject("R")->AddComponent<Recorder>();
    a->Caption = "first";
    b->Caption = "second";
    RunFrames(1);
    // Throws away the first frame's entries, so the journal compared below covers the second frame
    // alone. Passes is not reset by this and counts both frames, hence the 2.
    TakeJournal();
    RunFrames(1);
    std::vector<std::string> order;
    for (const std::string& entry : TakeJournal())
        if (entry.find("LateUpdate") != std::string::npos || entry.find("OnGUI") != std::string::npos)
            order.push_back(entry);
    // R was created last, so its late update standing before A.OnGUI shows that the pass waits for
    // all late updates and is not run object by object.
    EXPECT_EQ(order,
              (std::vector<std::string>{"A.OnLateUpdate", "B.OnLateUpdate", "R.OnLateUpdate", "A.OnGUI", "B.OnGUI"}));
    EXPECT_EQ(a->Passes, 2);
    EXPECT_EQ(Captions(), (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(Ui::GUI::Labels().front().Position, (Ui::Rect{10, 20, 100, 20}));
}

TEST_F(GuiPassTest, OnlyEnabledComponentsOnActiveObjectsDraw)
{
    Engine::GameObject* shown = Engine::CreateGameObject("Shown");
    shown->AddComponent<GuiDrawer>()->Caption = "shown";
    Engine::GameObject* hidden = Engine::CreateGameObject("Hidden");
    hidden->AddComponent<GuiDrawer>()->Caption = "hidden";
    auto* disabled = Engine::CreateGameObject("Disabled")->AddComponent<GuiDrawer>();
    disabled->Caption = "disabled";
    hidden->SetActive(false);
    disabled->SetEnabled(false);
    RunFrames(1);
    EXPECT_EQ(Captions(), (std::vector<std::string>{"shown"}));
    EXPECT_EQ(disabled->Passes, 0);

    hidden->SetActive(true);
    disabled->SetEnabled(true);
    // Destroy takes effect at the end of the frame, after the pass. The next frame therefore still
    // draws "shown" and the one after it does not.
    Engine::Destroy(shown);
    RunFrames(1);
    EXPECT_EQ(Captions(), (std::vector<std::string>{"shown", "hidden", "disabled"}));
    RunFrames(1);
    EXPECT_EQ(Captions(), (std::vector<std::string>{"hidden", "disabled"}));
}

TEST_F(GuiPassTest, LabelsAreThoseOfTheLatestPassOnly)
{
    auto* drawer = Engine::CreateGameObject("A")->AddComponent<GuiDrawer>();
    EXPECT_TRUE(Ui::GUI::Labels().empty());
    RunFrames(3);
    EXPECT_EQ(Ui::GUI::Labels().size(), 1u);
    // A pass in which nothing draws leaves nothing drawn.
    drawer->SetEnabled(false);
    RunFrames(1);
    EXPECT_TRUE(Ui::GUI::Labels().empty());
    drawer->SetEnabled(true);
    RunFrames(1);
    EXPECT_EQ(Ui::GUI::Labels().size(), 1u);
    // One label is on the list at this point, so the empty list afterwards is the work of Reset.
    Engine::Reset();
    EXPECT_TRUE(Ui::GUI::Labels().empty());
}

TEST_F(GuiPassTest, DrawingOutsideThePassIsRefused)
{
    Ui::GUI::Label({0, 0, 10, 10}, "stray");
    EXPECT_TRUE(Ui::GUI::Labels().empty());
    EXPECT_TRUE(
        Engine::Console::Contains(ConsoleLevel::Error, "GUI.Label \"stray\": only callable from an OnGUI hook"));
    EXPECT_FALSE(Engine::InGuiPass());
}

// Presses a button once per pass and counts the passes in which it was pressed.
class ButtonPresser : public Engine::Component {
public:
    int Presses = 0;
    void OnGUI() override { Presses += Ui::GUI::Button({50, 150, 200, 80}, "press") ? 1 : 0; }
};

TEST_F(GuiPassTest, AButtonIsPressedInTheFrameTheMouseWentDownInsideItsBox)
{
    auto* presser = Engine::CreateGameObject("Presser")->AddComponent<ButtonPresser>();
    // The mouse is queued with y counted from the bottom of the screen and the button box from the
    // top, so each case's y is turned over: 160 becomes height - 160.
    const float height = static_cast<float>(Engine::Screen::Height());
    struct Case {
        float x, y;  // the interface's point, y from the top
        int presses;
    };
    // The box spans x 50 to 250 and y 150 to 230. Point (249, 229) is just inside, while (60, 230)
    // lies on the bottom edge and counts as outside; (40, 160) and (60, 140) miss it on the left
    // and above.
    for (const Case& c : {Case{60, 160, 1}, Case{249, 229, 1}, Case{40, 160, 0}, Case{60, 140, 0}, Case{60, 230, 0}}) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        presser->Presses = 0;
        Engine::Input::QueueMouseMove({c.x, height - c.y});
        Engine::Input::QueueMouseButtonDown(0);
        RunFrames(1);
        ASSERT_EQ(Ui::GUI::Buttons().size(), 1u);
        EXPECT_EQ(Ui::GUI::Buttons().front().Text, "press");
        // Held down, it is not pressed again.
        RunFrames(1);
        // Without the release the button would still be down in the next case, whose press must be
        // a new one.
        Engine::Input::QueueMouseButtonUp(0);
        RunFrames(1);
        EXPECT_EQ(presser->Presses, c.presses);
    }
    // Called outside the pass, a button answers false and logs an error rather than throwing.
    EXPECT_FALSE(Ui::GUI::Button({0, 0, 10, 10}, "stray"));
    EXPECT_TRUE(
        Engine::Console::Contains(ConsoleLevel::Error, "GUI.Button \"stray\": only callable from an OnGUI hook"));
}

TEST_F(GuiPassTest, AFailingHookIsLoggedAndThePassGoesOn)
{
    // Broken is created first and so draws first; Fine's label then proves that the exception did
    // not end the pass.
    auto* failing = Engine::CreateGameObject("Broken")->AddComponent<GuiDrawer>();
    failing->Throw = true;
    Engine::CreateGameObject("Fine")->AddComponent<GuiDrawer>()->Caption = "fine";
    RunFrames(1);
    EXPECT_EQ(Captions(), (std::vector<std::string>{"fine"}));
    EXPECT_TRUE(Engine::Console::Contains(ConsoleLevel::Error, "OnGUI of 'Broken': drawing failed"));
}

}
}
