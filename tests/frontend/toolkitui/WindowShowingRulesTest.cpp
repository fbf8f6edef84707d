// The showing rules the window base and the window manager keep for every
// window: OnShow at every showing and not at a hidden load, a window that
// hides itself in its set-up stays hidden on a "made shown" row, one copy
// per name however it is loaded, subscriptions made in the set-up (one
// made from OnShow is said once), and panel depths from the window's layer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "Platform/Engine/Core/ComponentRegistry.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Ui/UIPanel.h"
#include "ToolkitFixture.h"
#include "frontend/toolkitui/WindowTemplateProblems.h"
#include "frontend/windows/WindowBase.h"

namespace FrontendTests {
namespace {

// What the windows of these tests did, kept outside them so that it can be
// read after a window is gone or remade.
struct Counts {
    int Inits = 0;
    int Shows = 0;
    int Hides = 0;
    int Heard = 0;
    int HeardWhileShown = 0;
    bool operator==(const Counts&) const = default;
};
Counts& WindowCounts()
{
    static Counts s_Counts;
    return s_Counts;
}
Counts& PieceCounts()
{
    static Counts s_Counts;
    return s_Counts;
}

// Asks the lobby each time it is shown, hears one topic always and one only
// while it is up.
class ShowCountWindow : public WindowBase {
public:
    ShowCountWindow()
        : WindowBase(WindowFamily::Toolkit)
    { }

protected:
    void OnInit() override
    {
        ++WindowCounts().Inits;
        Subscribe(GfxTopics::GeLoadingStart, [] { ++WindowCounts().Heard; });
        SubscribeWhileShown(GfxTopics::GeLoadingStart, [] { ++WindowCounts().HeardWhileShown; });
    }
    void OnShow() override { ++WindowCounts().Shows; }
    void OnHide() override { ++WindowCounts().Hides; }
};

// A HUD piece inside the window: shown and hidden with it.
class ShowCountPiece : public WindowBase {
public:
    ShowCountPiece()
        : WindowBase(WindowFamily::Hud)
    { }

protected:
    void OnInit() override { ++PieceCounts().Inits; }
    void OnShow() override { ++PieceCounts().Shows; }
    void OnHide() override { ++PieceCounts().Hides; }
};

// A pop-up that waits for its event: it hides itself in its set-up.
class SelfHidingPopup : public WindowBase {
public:
    SelfHidingPopup()
        : WindowBase(WindowFamily::Toolkit)
    { }

protected:
    void OnInit() override { GetGameObject().SetActive(false); }
    void OnShow() override { ++WindowCounts().Shows; }
};

// Subscribes where it should not.
class ShowSubscriber : public WindowBase {
public:
    ShowSubscriber()
        : WindowBase(WindowFamily::Toolkit)
    { }

protected:
    void OnShow() override
    {
        Subscribe(GfxTopics::GeLoadingStart, [] { ++WindowCounts().Heard; });
    }
};

std::string Row(int id, const std::string& name, const std::string& path, const std::string& flags, int showType)
{
    // flags: "d" dynamic.
    return std::to_string(id) + "\t" + name + "\t" + path + "\t\t\t\t\t\t" +
           (flags.find('d') != std::string::npos ? "true" : "") + "\t\t" + std::to_string(showType) + "\t1\t0\n";
}

class WindowShowingRulesTest : public ToolkitFixture {
protected:
    void SetUp() override
    {
        ToolkitFixture::SetUp();
        WindowCounts() = {};
        PieceCounts() = {};
        Engine::ComponentRegistry::Register<ShowCountWindow>("ShowCountWindow");
        Engine::ComponentRegistry::Register<ShowCountPiece>("ShowCountPiece");
        Engine::ComponentRegistry::Register<SelfHidingPopup>("SelfHidingPopup");
        Engine::ComponentRegistry::Register<ShowSubscriber>("ShowSubscriber");
        UseRows(Row(1, "Counted", "UI/Fixture/ShowCountWindow", "", 0) +
                Row(2, "CountedShown", "UI/Fixture/ShowCountWindow", "", 1) +
                Row(3, "Popup", "UI/Fixture/SelfHidingPopup", "", 1) +
                Row(4, "OnDemand", "UI/Fixture/ShowCountWindow", "", -1) +
                Row(5, "DynPopup", "UI/Fixture/SelfHidingPopup", "d", -1));
    }

    static void Publish() { LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeLoadingStart); }
};

using Names = std::vector<std::string>;

// However the window was made hidden, it has run its set-up and no showing;
// each showing after that runs OnShow once, each hiding OnHide once, for the
// window and the pieces in it alike.
TEST_F(WindowShowingRulesTest, OnShowRunsAtEveryShowingAndNotAtAHiddenLoad)
{
    enum class Load { SceneLoad, Deactive, TryGet };
    for (Load load : {Load::SceneLoad, Load::Deactive, Load::TryGet}) {
        SCOPED_TRACE(static_cast<int>(load));
        Windows().UnLoadAllWindow();
        WindowCounts() = {};
        PieceCounts() = {};
        if (load == Load::SceneLoad)
            Windows().LoadAllWindows(UISceneType::MainCityScene, nullptr);
        else if (load == Load::Deactive)
            ASSERT_NE(Windows().LoadDeactiveWindow("Counted", nullptr), nullptr);
        else
            ASSERT_NE(Windows().TryGetWindowGameObject("Counted"), nullptr);
        // Only the copy under test hears.
        if (Engine::GameObject* shown = Windows().GetWindowGoByName("CountedShown"))
            Engine::DestroyNow(shown);
        WindowCounts() = {};
        PieceCounts() = {};
        Engine::GameObject* window = Windows().GetWindowGoByName("Counted");
        ASSERT_NE(window, nullptr);
        ASSERT_FALSE(window->ActiveSelf());

        Publish();
        EXPECT_EQ(WindowCounts(), (Counts{0, 0, 0, 1, 0})) << "hidden: heard by the set-up's subscription only";
        for (int round = 1; round <= 3; ++round) {
            Windows().ShowWindowByName("Counted");
            Publish();
            Windows().HideWindowByName("Counted");
            EXPECT_EQ(WindowCounts(), (Counts{0, round, round, 1 + round, round})) << "round " << round;
            EXPECT_EQ(PieceCounts(), (Counts{0, round, round, 0, 0})) << "round " << round;
        }
        EXPECT_EQ(Windows().GetWindowGoByName("Counted"), window) << "the same copy throughout";
    }
}

TEST_F(WindowShowingRulesTest, AMadeShownRowShowsItsWindowOnceAndHidesItFromHiddenOnly)
{
    Windows().LoadAllWindows(UISceneType::MainCityScene, nullptr);
    // Two copies of the counting window were made, one shown.
    EXPECT_EQ(WindowCounts().Inits, 2);
    EXPECT_EQ(WindowCounts().Shows, 1);
    EXPECT_EQ(WindowCounts().Hides, 0);
    Windows().HideWindowByName("CountedShown");
    Windows().HideWindowByName("Counted");
    EXPECT_EQ(WindowCounts().Hides, 1) << "a window never shown is not told it hides";
}

TEST_F(WindowShowingRulesTest, APopupThatHidesItselfInItsSetUpStaysHiddenOnAMadeShownRow)
{
    Windows().LoadAllWindows(UISceneType::MainCityScene, nullptr);
    Engine::GameObject* popup = Windows().GetWindowGoByName("Popup");
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->ActiveSelf());
    EXPECT_FALSE(Windows().IsWindowVisible("Popup"));
    EXPECT_EQ(Windows().HiddenNames(), (Names{"Counted", "Popup"}));

    // Its event shows it: one showing, the same copy.
    WindowCounts() = {};
    Windows().ShowWindowByName("Popup");
    EXPECT_TRUE(popup->ActiveSelf());
    EXPECT_TRUE(Windows().IsWindowVisible("Popup"));
    EXPECT_EQ(WindowCounts().Shows, 1);
    EXPECT_EQ(Windows().LoadedNames(), (Names{"Counted", "CountedShown", "Popup"}));

    // A dynamic one loaded by name stays hidden too, and is not made again
    // when it is shown.
    Engine::GameObject* dyn = Windows().LoadWindowByName("DynPopup", nullptr);
    ASSERT_NE(dyn, nullptr);
    EXPECT_FALSE(dyn->ActiveSelf());
    EXPECT_FALSE(Windows().IsWindowVisible("DynPopup"));
    Windows().ShowWindowByName("DynPopup");
    EXPECT_EQ(Windows().GetWindowGoByName("DynPopup"), dyn);
    EXPECT_TRUE(dyn->ActiveSelf());
}

// One copy per name: loading what is tracked takes it again, the two
// look-ups agree, and a window made on demand is taken again after it hides,
// whoever hid it.
TEST_F(WindowShowingRulesTest, OneCopyPerNameHoweverTheWindowIsLoaded)
{
    Engine::GameObject* first = Windows().LoadWindowByName("OnDemand", nullptr);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Windows().LoadWindowByName("OnDemand", nullptr), first);
    EXPECT_EQ(Windows().LoadDeactiveWindow("OnDemand", nullptr), first);
    EXPECT_EQ(Windows().TryGetWindowGameObject(" OnDemand "), first);
    EXPECT_EQ(Windows().GetWindowGoByName("OnDemand"), first);
    EXPECT_TRUE(first->ActiveSelf()) << "loading it hidden again does not hide a shown window";

    Windows().HideWindowByName("OnDemand");
    EXPECT_EQ(Windows().LoadWindowByName("OnDemand", nullptr), first);
    EXPECT_TRUE(first->ActiveSelf()) << "loaded shown again: shown";
    EXPECT_TRUE(Windows().IsWindowVisible("OnDemand"));

    // It closes itself, past the manager: showing it by name works again.
    first->SetActive(false);
    Windows().ShowWindowByName("OnDemand");
    EXPECT_TRUE(first->ActiveSelf());
    EXPECT_EQ(Windows().LoadedNames(), (Names{"OnDemand"}));

    // Gone with its object: both look-ups see nothing, and the next load
    // makes one copy under the name.
    Engine::DestroyNow(first);
    EXPECT_EQ(Windows().GetWindowGoByName("OnDemand"), nullptr);
    Engine::GameObject* again = Windows().TryGetWindowGameObject("OnDemand");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(Windows().GetWindowGoByName("OnDemand"), again);
    EXPECT_EQ(Windows().TryGetWindowGameObject("OnDemand"), again);
    EXPECT_EQ(Windows().LoadedNames(), (Names{"OnDemand"}));
    EXPECT_EQ(Windows().TryGetWindowGameObject("NoSuchRow"), nullptr);
    EXPECT_EQ(Windows().GetWindowGoByName("NoSuchRow"), nullptr);
}

TEST_F(WindowShowingRulesTest, ASubscriptionFromOnShowIsSaidOncePerWindowTypeAndStillHeard)
{
    ClearLog();
    Engine::GameObject* holder = Engine::CreateGameObject("Holder");
    holder->AddComponent<ShowSubscriber>();
    Engine::GameObject* other = Engine::CreateGameObject("Other");
    other->AddComponent<ShowSubscriber>();
    holder->SetActive(false);
    holder->SetActive(true);
    const std::string line = "ShowSubscriber: " + std::string(WindowBase::c_SubscribedInShowText);
    EXPECT_EQ(LogLinesWith(line).size(), 1u);
    Publish();
    EXPECT_EQ(WindowCounts().Heard, 3);

    // Made in the set-up it is not said at all.
    ClearLog();
    Windows().LoadAllWindows(UISceneType::MainCityScene, nullptr);
    Windows().ShowWindowByName("Counted");
    EXPECT_TRUE(LogLinesWith(std::string(WindowBase::c_SubscribedInShowText)).empty());
}

// A full-screen window or a dialog takes the taps on its widgets from its
// first frame, whichever of its controls take them yet; a pop-up, a tip and a
// scene window do not, and a hidden window takes none.
TEST_F(WindowShowingRulesTest, AFullScreenWindowOrADialogTakesTheTapsOnItsWidgets)
{
    auto layered = [](int id, const std::string& name, const std::string& layer) {
        return std::to_string(id) + "\t" + name + "\tUI/Fixture/LayeredWindow\t\t\t\t\t\t\t\t0\t1\t0\t" + layer + "\n";
    };
    UseRows(layered(1, "SceneW", "") + layered(2, "Full", "FullScreen") + layered(3, "Pop", "PopUp") +
            layered(4, "Dlg", "Dialog") + layered(5, "TipW", "Tip"));
    Windows().LoadAllWindows(UISceneType::MainCityScene, nullptr);
    struct Case {
        const char* Name;
        bool Takes;
    };
    for (const Case& c :
         {Case{"SceneW", false}, Case{"Full", true}, Case{"Pop", false}, Case{"Dlg", true}, Case{"TipW", false}}) {
        SCOPED_TRACE(c.Name);
        Engine::GameObject* window = Windows().GetWindowGoByName(c.Name);
        ASSERT_NE(window, nullptr);
        auto* panel = window->GetComponent<Ui::UIPanel>();
        ASSERT_NE(panel, nullptr);
        EXPECT_FALSE(panel->TakesTapsOnWidgets()) << "hidden";
        Windows().ShowWindowByName(c.Name);
        EXPECT_EQ(panel->TakesTapsOnWidgets(), c.Takes) << "shown";
        Windows().HideWindowByName(c.Name);
        EXPECT_FALSE(panel->TakesTapsOnWidgets()) << "hidden again";
    }
}

// Each layer has its band; a window shown over one of its layer stands a
// step above it; the template's panels keep their order; a scene window keeps
// its template's depths, and an unknown layer is bad data said once.
TEST_F(WindowShowingRulesTest, PanelDepthsComeFromTheWindowsLayer)
{
    WindowTemplateProblems::Clear();
    auto layered = [](int id, const std::string& name, const std::string& layer) {
        return std::to_string(id) + "\t" + name + "\tUI/Fixture/LayeredWindow\t\t\t\t\t\t\t\t0\t1\t0\t" + layer + "\n";
    };
    UseRows(layered(1, "SceneW", "") + layered(2, "Full1", "FullScreen") + layered(3, "Full2", "fullscreen") +
            layered(4, "Pop", "PopUp") + layered(5, "Dlg", "Dialog") + layered(6, "TipW", "Tip") +
            layered(7, "Bad", "Sideways"));
    Windows().LoadAllWindows(UISceneType::MainCityScene, nullptr);
    auto depths = [&](const char* name) {
        Engine::GameObject* window = Windows().GetWindowGoByName(name);
        EXPECT_NE(window, nullptr) << name;
        if (!window)
            return std::pair<int, int>{-1, -1};
        return std::pair<int, int>{
            window->GetComponent<Ui::UIPanel>()->Depth(),
            window->GetTransform().Find("List")->GetGameObject().GetComponent<Ui::UIPanel>()->Depth()};
    };
    using Depths = std::pair<int, int>;
    const int step = WindowBase::c_LayerStep;
    EXPECT_EQ(depths("Full1"), (Depths{5, 7})) << "hidden: not placed yet";

    struct Step {
        const char* Show;
        const char* Hide;
        const char* Name;
        Depths Expected;
    };
    const Step steps[] = {
        {"SceneW", nullptr, "SceneW", {5, 7}},
        {"Full1",
         nullptr,
         "Full1",
         {WindowBase::LayerDepth(WindowLayer::FullScreen), WindowBase::LayerDepth(WindowLayer::FullScreen) + 2}},
        {"Pop",
         nullptr,
         "Pop",
         {WindowBase::LayerDepth(WindowLayer::PopUp), WindowBase::LayerDepth(WindowLayer::PopUp) + 2}},
        {"Full2",
         nullptr,
         "Full2",
         {WindowBase::LayerDepth(WindowLayer::FullScreen) + step,
          WindowBase::LayerDepth(WindowLayer::FullScreen) + step + 2}},
        {"Dlg",
         nullptr,
         "Dlg",
         {WindowBase::LayerDepth(WindowLayer::Dialog), WindowBase::LayerDepth(WindowLayer::Dialog) + 2}},
        {"TipW",
         nullptr,
         "TipW",
         {WindowBase::LayerDepth(WindowLayer::Tip), WindowBase::LayerDepth(WindowLayer::Tip) + 2}},
        {"Bad", nullptr, "Bad", {5, 7}},
        // Full1 closes and comes back: above Full2 now.
        {nullptr,
         "Full1",
         "Full2",
         {WindowBase::LayerDepth(WindowLayer::FullScreen) + step,
          WindowBase::LayerDepth(WindowLayer::FullScreen) + step + 2}},
        {"Full1",
         nullptr,
         "Full1",
         {WindowBase::LayerDepth(WindowLayer::FullScreen) + 2 * step,
          WindowBase::LayerDepth(WindowLayer::FullScreen) + 2 * step + 2}},
    };
    for (const Step& s : steps) {
        if (s.Show)
            Windows().ShowWindowByName(s.Show);
        if (s.Hide)
            Windows().HideWindowByName(s.Hide);
        EXPECT_EQ(depths(s.Name), s.Expected) << (s.Show ? s.Show : s.Hide);
    }
    EXPECT_LT(depths("SceneW").first, depths("Full1").first);
    EXPECT_LT(depths("Full1").second, depths("Pop").first) << "a full-screen window's lists stay under a pop-up";

    // The layer empties: the next window of it starts at the bottom again.
    Windows().HideWindowByName("Full1");
    Windows().HideWindowByName("Full2");
    Windows().ShowWindowByName("Full2");
    EXPECT_EQ(depths("Full2"), (Depths{WindowBase::LayerDepth(WindowLayer::FullScreen),
                                       WindowBase::LayerDepth(WindowLayer::FullScreen) + 2}));
    auto* full2 = Windows().GetWindowGoByName("Full2")->GetComponent<WindowBase>();
    EXPECT_EQ(full2->DepthOffset(), WindowBase::LayerDepth(WindowLayer::FullScreen) - 5);
    EXPECT_EQ(full2->Layer(), WindowLayer::FullScreen);

    const std::string bad = "the window Bad (row 7) has an unknown layer \"Sideways\"";
    EXPECT_EQ(LogLinesWith(bad).size(), 1u);
    WindowTemplateProblems::Clear();
}

}
}
