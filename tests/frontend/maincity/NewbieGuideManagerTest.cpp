// The runner of a system guide chain: markers per step, one step forward
// per click, the close hook's step back, the visibility switch, the child
// marker's bounds, the end on the last click with one "ge_newbie_end", the
// end without it on "ge_ui_unsubscribe", and the whole road from the
// lobby's "ge_show_newbieguide" through the window root.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "../../Common/Support/FreshDataTables.h"
#include "../toolkitui/ToolkitFixture.h"
#include "GfxLogicBridge/Environment.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "GuideTestSupport.h"
#include "MainCityTestSupport.h"
#include "Platform/Engine/Assets/ObjectTemplate.h"
#include "Platform/Engine/Assets/Resources.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Math/Quaternion.h"
#include "Platform/Ui/UIEventListener.h"
#include "frontend/maincity/MainCityComponents.h"
#include "frontend/maincity/NewbieGuideEntry.h"
#include "frontend/maincity/NewbieGuideManager.h"
#include "frontend/toolkitui/QORUiRoot.h"

namespace FrontendTests {
namespace {

// Runs guide chains with real taps on a small fixture city and judges them by their markers, click
// hooks and recorded end events. A test puts its rows into the shared NewbieGuideProvider, starts
// a runner with a list of step ids and lets a frame pass before it taps. The runner finds its rows
// by id and their targets by path below its own object, here the Normal layer except in the lobby
// test. Its component goes only with the frame after the end, so the tests run one more before
// they look for it.
constexpr const char* c_Marker = "UI/Guide/Pointing";

// Builds a type 1 row, whose marker hangs under the object at the path itself. It starts hidden by
// default, so a test that needs the first step on screen has to ask for it.
GuideRow Marker(int id, const std::string& path, bool visible = false)
{
    return {.Id = id, .Path = path, .GuideUiPath = c_Marker, .Visible = visible, .Type = 1};
}

class NewbieGuideManagerTest : public ToolkitFixture {
protected:
    void SetUp() override
    {
        ToolkitFixture::SetUp();
        SetUpDriverCamera(*UICameraObject());
        RegisterMainCityComponents();
        Engine::GameObject* city = LoadTemplate("UI/Fixture/GuideCityFixture");
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can use the city
        // without testing it again.
        ASSERT_NE(city, nullptr);
        RunFrames(1);
    }
    // QORUiRoot holds state on the class, which would outlive the root made by the lobby test and
    // reach the next test. It is cleared while the toolkit still stands.
    void TearDown() override
    {
        QORUiRoot::ResetClassState();
        ToolkitFixture::TearDown();
    }
    Engine::GameObject& Root() { return *Layer("Normal"); }
    // Paths are relative to the Normal layer, so they begin with the instantiated copy's name,
    // "MainCityUI(Clone)". A path that leads nowhere gives null.
    Engine::GameObject* At(const std::string& path)
    {
        Engine::Transform* found = Root().GetTransform().Find(path);
        return found ? &found->GetGameObject() : nullptr;
    }
    // The rows must be in the provider before the runner starts, since it sets up its steps from
    // them. The returned pointer is not owned: once the chain has ended or been unsubscribed, it
    // must not be used after the next frame.
    NewbieGuideManager* Start(const std::vector<GuideRow>& rows, const std::vector<std::int32_t>& ids)
    {
        LoadGuideRows(NewbieGuideProvider::Instance(), rows);
        NewbieGuideManager* runner = NewbieGuideManager::Start(Root(), ids);
        RunFrames(1);
        return runner;
    }
    // A finger's tap on the object at the path.
    void Click(const std::string& path)
    {
        Engine::GameObject* object = At(path);
        // Being fatal, this leaves only Click; the calling test carries on with the failure
        // recorded.
        ASSERT_NE(object, nullptr) << path;
        EXPECT_TRUE(Tap(*object)) << path;
    }
    // Reads the marker's own switch, not its ancestors'. A step without a marker also counts as
    // not shown, so a false result alone doesn't prove that the marker exists.
    static bool Shown(NewbieGuideManager* runner, int id)
    {
        Engine::GameObject* marker = runner->MarkerOf(id);
        return marker && marker->ActiveSelf();
    }
    // Counts over the whole test, not since the last call, which is why twenty finished chains
    // give 20.
    std::size_t Ends() { return Recorder().Of(LogicTopics::GeNewbieEnd).size(); }

    FreshDataTables m_Tables;
};

// All three markers start hidden, step 1 included. Tests that need it visible copy the list and
// change rows[0].
const std::vector<GuideRow> c_Chain = {Marker(1, "MainCityUI(Clone)/List/A"), Marker(2, "MainCityUI(Clone)/List/B"),
                                       Marker(3, "MainCityUI(Clone)/List/C")};

TEST_F(NewbieGuideManagerTest, EachClickMovesTheChainOnAndTheLastEndsIt)
{
    NewbieGuideManager* runner = Start(c_Chain, {1, 2, 3});
    ASSERT_EQ(runner->IdList(), (std::vector<int>{1, 2, 3}));
    Engine::GameObject* marker = runner->MarkerOf(1);
    ASSERT_NE(marker, nullptr);
    // The marker is a child of its target, so a child count of 0 on A later proves that it was
    // removed.
    EXPECT_EQ(marker->GetTransform().Parent()->GetGameObject().Name(), "A");
    struct Step {
        const char* Click;
        bool S1, S2, S3;
    };
    // S1 to S3 are the visible markers expected after the click. A tap on A shows 2 although 1 was
    // never visible, and a tap on B hides 2 and shows 3.
    for (Step step :
         {Step{"MainCityUI(Clone)/List/A", false, true, false}, Step{"MainCityUI(Clone)/List/B", false, false, true}}) {
        SCOPED_TRACE(step.Click);
        Click(step.Click);
        EXPECT_EQ(Shown(runner, 1), step.S1);
        EXPECT_EQ(Shown(runner, 2), step.S2);
        EXPECT_EQ(Shown(runner, 3), step.S3);
    }
    EXPECT_EQ(Ends(), 0u);
    Click("MainCityUI(Clone)/List/C");
    EXPECT_EQ(Ends(), 1u);
    // The end event is out as soon as C is tapped, but the runner's component goes only with this
    // frame.
    RunFrames(1);
    EXPECT_EQ(Root().GetComponent<NewbieGuideManager>(), nullptr) << "the runner destroyed itself";
    EXPECT_EQ(At("MainCityUI(Clone)/List/A")->GetTransform().ChildCount(), 0) << "its markers went";
    // C can still be tapped, but with the handler gone the count has to stay at 1.
    Click("MainCityUI(Clone)/List/C");
    EXPECT_EQ(Ends(), 1u) << "the hooks went with it";
}

TEST_F(NewbieGuideManagerTest, OneMarkerStepEndsOnTheFirstClick)
{
    Start({Marker(5, "MainCityUI(Clone)/Entrance/Bag", true)}, {5});
    Click("MainCityUI(Clone)/Entrance/Bag");
    EXPECT_EQ(Ends(), 1u);
}

// The chain follows the step that was clicked, not the number of clicks: with 1 still showing, a
// tap on B goes straight to 3.
TEST_F(NewbieGuideManagerTest, AClickAheadHidesTheStepsBeforeIt)
{
    std::vector<GuideRow> rows = c_Chain;
    rows[0].Visible = true;
    NewbieGuideManager* runner = Start(rows, {1, 2, 3});
    EXPECT_TRUE(Shown(runner, 1));
    Click("MainCityUI(Clone)/List/B");
    EXPECT_FALSE(Shown(runner, 1));
    EXPECT_FALSE(Shown(runner, 2));
    EXPECT_TRUE(Shown(runner, 3));
}

TEST_F(NewbieGuideManagerTest, ACloseHookStepsBackToItsPreviousStep)
{
    std::vector<GuideRow> rows = c_Chain;
    rows[0].Visible = true;
    // A type 2 row has no marker of its own; it is counted as a close hook, and Previous names the
    // step to return to.
    rows.push_back({.Id = 9, .Path = "MainCityUI(Clone)/Entrance/Skill", .Type = 2, .Previous = 2});
    NewbieGuideManager* runner = Start(rows, {1, 2, 3, 9});
    EXPECT_EQ(runner->CloseHookCount(), 1u);
    Click("MainCityUI(Clone)/List/A");
    Click("MainCityUI(Clone)/List/B");
    ASSERT_TRUE(Shown(runner, 3));
    // Step 3 is showing, and Previous is 2, so 2 comes back and 3 falls back to its row's false.
    // Step 1 stays hidden even though its row says visible, because the step back doesn't touch
    // it.
    Click("MainCityUI(Clone)/Entrance/Skill");
    EXPECT_FALSE(Shown(runner, 1)) << "S1 keeps its state";
    EXPECT_TRUE(Shown(runner, 2));
    EXPECT_FALSE(Shown(runner, 3)) << "back to its own Visible";
    EXPECT_EQ(Ends(), 0u);
}

TEST_F(NewbieGuideManagerTest, SwitchesAndChildMarkersStayInsideTheirBounds)
{
    struct Case {
        const char* Name;
        GuideRow Row;
        std::size_t Markers;
    };
    // ChildNumber counts from 0. The list holds A, B and C, so 2 is C and the last valid number,
    // while 3 and -1 must yield neither marker nor hook.
    const std::vector<Case> cases = {
        {"child number equal to the count",
         {.Id = 1, .Path = "MainCityUI(Clone)/List", .GuideUiPath = c_Marker, .Type = 4, .ChildNumber = 3},
         0},
        {"a negative child number",
         {.Id = 1, .Path = "MainCityUI(Clone)/List", .GuideUiPath = c_Marker, .Type = 4, .ChildNumber = -1},
         0},
        {"the last child",
         {.Id = 1, .Path = "MainCityUI(Clone)/List", .GuideUiPath = c_Marker, .Type = 4, .ChildNumber = 2},
         1},
        {"a visibility switch", {.Id = 1, .Path = "MainCityUI(Clone)/Entrance/Bag", .Visible = false, .Type = 3}, 0},
        {"a missing template",
         {.Id = 1, .Path = "MainCityUI(Clone)/Entrance/Bag", .GuideUiPath = "UI/Guide/Nothing", .Type = 1},
         0},
        {"an unknown kind", {.Id = 1, .Path = "MainCityUI(Clone)/Entrance/Bag", .GuideUiPath = c_Marker, .Type = 7}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The cases reuse id 1, so the rows of the case before have to go first.
        NewbieGuideProvider::Instance() = NewbieGuideProvider();
        // The visibility switch case turns Bag off, and the cases after it need it on again.
        At("MainCityUI(Clone)/Entrance/Bag")->SetActive(true);
        NewbieGuideManager* runner = Start({c.Row}, {1});
        EXPECT_EQ(runner->IdList().size(), c.Markers);
        if (std::string(c.Name) == "the last child") {
            EXPECT_EQ(runner->MarkerOf(1)->GetTransform().Parent()->GetGameObject().Name(), "C");
        }
        if (std::string(c.Name) == "a visibility switch") {
            EXPECT_FALSE(At("MainCityUI(Clone)/Entrance/Bag")->ActiveSelf());
        }
        if (c.Markers == 0 && c.Row.Type == 4) {
            // Either no listener at all or one without handlers will do; what counts is that a tap
            // on C would call nothing.
            Ui::UIEventListener* listener = At("MainCityUI(Clone)/List/C")->GetComponent<Ui::UIEventListener>();
            EXPECT_TRUE(listener == nullptr || listener->onClick.Count() == 0) << "no hook either";
        }
        // Takes this case's runner and hooks away, and the frame completes the removal, so the
        // next case starts with none on the layer.
        runner->UnSubscribe();
        RunFrames(1);
    }
}

TEST_F(NewbieGuideManagerTest, AMarkerStandsAsItsRowPlacesIt)
{
    // The template's own scale, which a child marker keeps.
    Engine::GameObject* sample = LoadTemplate(c_Marker);
    ASSERT_NE(sample, nullptr);
    const Engine::Vector3 ownScale = sample->GetTransform().LocalScale();
    // The sample only served to read the scale and goes at once, before the chain is set up.
    Engine::DestroyNow(sample);
    // A turned target: the marker's angles are taken in world space.
    At("MainCityUI(Clone)/List/A")->GetTransform().SetRotation(Engine::Quaternion::Euler(0, 0, 30));
    GuideRow marker = Marker(1, "MainCityUI(Clone)/List/A", true);
    // Short texts are filled up: the position "4,5" gets z 0, the scale "2,3" gets z 1, and the
    // child's rotation "10" becomes 10,0,0.
    marker.Rotate = "0,90,0";
    marker.LocalPosition = "4,5";
    marker.Scale = "2,3";
    GuideRow child = {.Id = 2, .Path = "MainCityUI(Clone)/List", .GuideUiPath = c_Marker, .Type = 4, .ChildNumber = 1};
    child.Rotate = "10";
    child.LocalPosition = "7,8,9";
    child.Scale = "5,5,5";
    NewbieGuideManager* runner = Start({marker, child}, {1, 2});
    ASSERT_EQ(runner->IdList(), (std::vector<int>{1, 2}));

    const Engine::Transform& first = runner->MarkerOf(1)->GetTransform();
    // A quaternion and its negative are the same turn, so the absolute dot product is compared
    // with 1. A's own 30 degrees must not show up in the result.
    EXPECT_NEAR(std::abs(Engine::Quaternion::Dot(first.Rotation(), Engine::Quaternion::Euler(0, 90, 0))), 1.0f, 1e-4f);
    EXPECT_EQ(first.LocalPosition(), Engine::Vector3(4, 5, 0));
    EXPECT_EQ(first.LocalScale(), Engine::Vector3(2, 3, 1));
    EXPECT_TRUE(runner->MarkerOf(1)->ActiveSelf());

    const Engine::Transform& second = runner->MarkerOf(2)->GetTransform();
    EXPECT_EQ(second.Parent()->GetGameObject().Name(), "B");
    EXPECT_NEAR(std::abs(Engine::Quaternion::Dot(second.Rotation(), Engine::Quaternion::Euler(10, 0, 0))), 1.0f, 1e-4f);
    EXPECT_EQ(second.LocalPosition(), Engine::Vector3(7, 8, 9));
    EXPECT_EQ(second.LocalScale(), ownScale) << "a child marker keeps its template's scale";
    EXPECT_FALSE(runner->MarkerOf(2)->ActiveSelf());
}

TEST_F(NewbieGuideManagerTest, AStepWithoutItsTemplateHooksItsTargetButItsClicksAreIgnored)
{
    GuideRow missing = Marker(1, "MainCityUI(Clone)/List/A");
    missing.GuideUiPath = "UI/Guide/Nothing";
    NewbieGuideManager* runner = Start({missing, Marker(2, "MainCityUI(Clone)/List/B", true)}, {1, 2});
    // Only steps that got a marker enter the id list, so step 1 is missing here although its
    // target is hooked below.
    ASSERT_EQ(runner->IdList(), (std::vector<int>{2}));
    Ui::UIEventListener* listener = At("MainCityUI(Clone)/List/A")->GetComponent<Ui::UIEventListener>();
    ASSERT_NE(listener, nullptr);
    EXPECT_EQ(listener->onClick.Count(), 1u);
    Click("MainCityUI(Clone)/List/A");
    EXPECT_TRUE(Shown(runner, 2)) << "the chain did not move";
    EXPECT_EQ(Ends(), 0u);
    // Step 2 is the only id in the list and so also the last, which makes this click end the
    // chain.
    Click("MainCityUI(Clone)/List/B");
    EXPECT_EQ(Ends(), 1u);
}

TEST_F(NewbieGuideManagerTest, AStepTwiceInTheChainStopsTheSetUpThere)
{
    // The set-up stops at the third entry, so step 3 is never reached even though its own id is
    // not repeated.
    NewbieGuideManager* runner = Start(c_Chain, {1, 2, 1, 3});
    EXPECT_EQ(runner->IdList(), (std::vector<int>{1, 2}));
    EXPECT_EQ(LogLinesWith("twice in the chain").size(), 1u);
}

TEST_F(NewbieGuideManagerTest, UnsubscribingMidChainTakesEverythingAwayAndSendsNothing)
{
    NewbieGuideManager* runner = Start(c_Chain, {1, 2, 3});
    Click("MainCityUI(Clone)/List/A");
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeUiUnsubscribe);
    // Read before the next frame, while the runner still exists: the list is emptied during the
    // publish itself.
    EXPECT_TRUE(runner->IdList().empty());
    RunFrames(1);
    EXPECT_EQ(Root().GetComponent<NewbieGuideManager>(), nullptr);
    for (const char* path : {"MainCityUI(Clone)/List/A", "MainCityUI(Clone)/List/B", "MainCityUI(Clone)/List/C"}) {
        EXPECT_EQ(At(path)->GetTransform().ChildCount(), 0) << path;
        Click(path);
    }
    EXPECT_EQ(Ends(), 0u);
}

TEST_F(NewbieGuideManagerTest, TheLobbysChainRunsThroughTheWindowRootToOneEnd)
{
    auto original = Engine::Resources::Load<Engine::ObjectTemplate>("UI/QORUiRoot");
    ASSERT_NE(original, nullptr);
    // Only the root's city stands where the finger taps.
    At("MainCityUI(Clone)")->SetActive(false);
    Engine::GameObject* rootObject = Engine::Instantiate(*original, &UIRoot()->GetTransform());
    RunFrames(1);
    Environment::Instance().NewbieGuide.Wire(&NewbieGuideEntry::Instance());
    // The chain's targets stand under the root's own object.
    Engine::GameObject* city = LoadTemplate("UI/Fixture/GuideCityFixture");
    city->GetTransform().SetParent(&rootObject->GetTransform());
    LoadGuideRows(NewbieGuideProvider::Instance(), c_Chain);
    RunFrames(1);
    // The ids travel as a vector of std::int32_t, and the root answers by starting the runner on
    // its own object, not on the Normal layer.
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeShowNewbieguide, std::vector<std::int32_t>{1, 2, 3});
    RunFrames(1);
    ASSERT_NE(rootObject->GetComponent<NewbieGuideManager>(), nullptr);
    // Click would search the Normal layer, where the hidden first city stands, so the targets are
    // taken from the new city directly.
    for (const char* target : {"A", "B", "C"})
        EXPECT_TRUE(Tap(city->GetTransform().Find(std::string("List/") + target)->GetGameObject())) << target;
    EXPECT_EQ(Ends(), 1u);
    RunFrames(1);
    EXPECT_EQ(rootObject->GetComponent<NewbieGuideManager>(), nullptr);
}

TEST_F(NewbieGuideManagerTest, TwentyChainsRunToTheirEndLeaveWhatOneLeaves)
{
    LoadGuideRows(NewbieGuideProvider::Instance(), c_Chain);
    auto cycle = [&] {
        ASSERT_NE(NewbieGuideManager::Start(Root(), {1, 2, 3}), nullptr);
        RunFrames(1);
        for (const char* path : {"MainCityUI(Clone)/List/A", "MainCityUI(Clone)/List/B", "MainCityUI(Clone)/List/C"})
            Click(path);
        RunFrames(1);
        EXPECT_EQ(Root().GetComponent<NewbieGuideManager>(), nullptr) << "the ended runner went";
    };
    // The number of scene objects, then the click handlers on A, B and C; a leftover marker or
    // hook would raise one of them.
    auto state = [&] {
        std::vector<std::size_t> counts{Engine::SceneObjectCount()};
        for (const char* path : {"MainCityUI(Clone)/List/A", "MainCityUI(Clone)/List/B", "MainCityUI(Clone)/List/C"})
            counts.push_back(Ui::UIEventListener::Get(*At(path))->onClick.Count());
        return counts;
    };
    cycle();
    RunFrames(2);
    // The first chain may leave lasting things behind, such as listeners on the targets, so the
    // state after one run is the measure, not the state before it.
    const std::vector<std::size_t> once = state();
    // Starts at 1 because one chain has already run: 19 more make the 20 ends expected below.
    for (int i = 1; i < 20; ++i)
        cycle();
    RunFrames(2);
    EXPECT_EQ(state(), once);
    EXPECT_EQ(Ends(), 20u);
}

}
}
