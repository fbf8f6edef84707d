// The hall window framework: the controller's registry, properties, layers
// and per-frame lists; the window base's containers and subscriptions; the
// open and close life cycle; the global routing's table; the confirm
// window; the templates of the framework's windows.

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "../Support/TemplateCheck.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "HallFixture.h"
#include "Platform/Engine/Assets/ObjectTemplate.h"
#include "Platform/Engine/Assets/Resources.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Rendering/Camera.h"
#include "Platform/Ui/Layer/Canvas.h"
#include "Platform/Ui/Layer/RectTransform.h"
#include "frontend/hallui/ConfirmWindow.h"
#include "frontend/hallui/LoadingWindow.h"
#include "frontend/hallui/UIGlobalEventManager.h"
#include "frontend/hallui/UIWindow.h"

namespace FrontendTests {
namespace {

// A hall window on the fixture template "Window/FixtureHallWindow", in the
// layer L, counting its hooks and the two topics it subscribes at init.
template <UISortingLayer L, int Tag = 0>
class CountingWindow : public UIWindow {
public:
    // All instantiations share one template, so the tests differ by class and layer, not by
    // content. The loaded container also carries this name, without the "Window/" folder.
    std::string GetUIResourcePath() const override { return "FixtureHallWindow"; }
    // The layer comes from the template argument alone. Tag is read nowhere: it makes
    // SecondNormalWindow a type of its own, so the registry can hold it beside NormalWindow in the
    // same layer.
    UISortingLayer UILayer() const override { return L; }

    int Inits = 0;
    int Opened = 0;
    int Closed = 0;
    // Shared by both subscriptions, so one publication of either topic adds one.
    int Heard = 0;
    // The answer OnClosing gives. While false, Close returns false and leaves the window open and
    // enabled; ClearUI does not heed it.
    bool AllowClose = true;

protected:
    void OnInitMenu() override
    {
        ++Inits;
        // The handlers capture this, so the subscriptions must not outlive the window. They go
        // through UISubscribe, which keeps a receipt for each: one init gives ReceiptCount 2 and
        // one subscriber on each topic.
        UISubscribe(GfxTopics::ShowUi, [this](const std::string&) { ++Heard; });
        UISubscribe(GfxTopics::HideUi, [this](const std::string&) { ++Heard; });
    }
    void OnOpened() override { ++Opened; }
    bool OnClosing() override { return AllowClose; }
    void OnClosed() override { ++Closed; }
};
using MapWindow = CountingWindow<UISortingLayer::MapUI>;
using NormalWindow = CountingWindow<UISortingLayer::Default>;
using SecondNormalWindow = CountingWindow<UISortingLayer::Default, 1>;
using FirstWindow = CountingWindow<UISortingLayer::AlwaysFirst>;

// The clamp matters where two counts are added: -1 for one topic and 1 for the other would sum to
// 0 and hide a subscription left behind.
int ChannelCount(const GfxTopic<std::string>& topic)
{
    return std::max(0, GfxSystem::Instance().EventChannelForGfx().SubscriberCount(topic));
}

class HallWindowFrameworkTest : public HallFixture { };

// ---- the controller ----

TEST_F(HallWindowFrameworkTest, AWindowPropertyMakesOneDisabledWindowWithoutAContainer)
{
    ConfirmWindow& first = Controller().ConfirmWindow();
    // The same address on a second read shows that the property makes the window on first use and
    // then hands out the registered one.
    EXPECT_EQ(&Controller().ConfirmWindow(), &first);
    EXPECT_FALSE(first.Enabled());
    // Making the component does not load its template. The container stays null until
    // LoadUIContainer or the first showing.
    EXPECT_EQ(first.Container(), nullptr);
    EXPECT_FALSE(first.IsOpen());
    EXPECT_EQ(&first.GetGameObject(), UIRoot());
    EXPECT_TRUE(Controller().isUIAviable<ConfirmWindow>());
    // isUIAviable asks without making anything. Tests for absence need it, since reading a
    // property or calling getUI would itself create the window.
    EXPECT_FALSE(Controller().isUIAviable<NormalWindow>());
}

// The 24 properties as data: in declaration order, each built window
// answers its row's class, layer and destroy rule.
TEST_F(HallWindowFrameworkTest, ThePropertyTableIsTheWindowsLayersAndDestroyRules)
{
    const auto properties = UIController::WindowProperties();
    ASSERT_EQ(properties.size(), 24u);
    EXPECT_EQ(properties.front().Property, "LoginWindow");
    // Property and class names can differ in more than this row's first letter would suggest
    // matters: GetUI compares the class name, with case, so "controlerWindow" would not match this
    // row.
    EXPECT_EQ(properties[6].Property, "controlerWindow");
    EXPECT_EQ(properties[6].WindowClass, "ControlerWindow");
    EXPECT_EQ(properties.back().Property, "OpenBoxActivityWindow");
    std::vector<std::string> built;
    for (const HallWindowProperty& row : properties) {
        SCOPED_TRACE(std::string(row.Property));
        // LoadingWindow is the single exception, which is why ClearUI leaves it standing during a
        // scene change.
        EXPECT_EQ(row.DestroyOnChangeMap, row.WindowClass != "LoadingWindow");
        // A row may have no getter. It still counts among the 24 and has its destroy rule checked
        // above, but no window can be asked for.
        if (!row.Get)
            continue;
        // The mecha windows, above the hall, answer through their interface:
        // null while it is not wired (here).
        UIBase* window = row.Get(Controller());
        if (!window)
            continue;
        built.emplace_back(row.WindowClass);
        // The class name doubles as the resource path. The GetUI test relies on this when it
        // recognises a found window by its path.
        EXPECT_EQ(window->GetUIResourcePath(), row.WindowClass);
        EXPECT_EQ(window->UILayer(), row.Layer);
        EXPECT_EQ(window->IsDestroyOnChangeMap(), row.DestroyOnChangeMap);
    }
    // The comparison is ordered, so it fixes both which 12 of the 24 rows yield a window here and
    // their declaration order.
    EXPECT_EQ(built, (std::vector<std::string>{"LoginWindow", "ConfirmWindow", "MainWindow", "LoadingWindow",
                                               "ControlerWindow", "MatchWindow", "MoneyWindow",
                                               "EquipLevelUpWindow", "FloatTipsWindow", "PlayerCenterWindow",
                                               "MoneyShopWindow", "OpenBoxActivityWindow"}));
}

TEST_F(HallWindowFrameworkTest, GetUIWalksThePropertiesInOrderAndMakesWhatItPasses)
{
    struct Case {
        const char* Name;
        bool Found;
        std::size_t Made;
    };
    // The windows the walk makes: every built one up to the one it finds,
    // or every built one when it finds none.
    const auto builtUpTo = [this](std::string_view name) {
        // Counting calls the getters, so it makes the windows as a side effect. The loop below
        // therefore has to empty the registry before it measures anything.
        std::size_t made = 0;
        for (const HallWindowProperty& row : UIController::WindowProperties()) {
            // The row is counted before its name is compared, so the match is included: for
            // "ConfirmWindow", LoginWindow makes 1 and ConfirmWindow makes 2. Rows without a
            // getter, or whose getter returns null, add 0.
            made += row.Get && row.Get(Controller()) ? 1 : 0;
            if (row.WindowClass == name)
                break;
        }
        return made;
    };
    // The last case differs from a real class in its letters' case alone. It must miss, and so
    // walk the whole table like "NoSuchWindow".
    const Case cases[] = {{"ConfirmWindow", true, builtUpTo("ConfirmWindow")},
                          {"LoadingWindow", true, builtUpTo("LoadingWindow")},
                          {"NoSuchWindow", false, builtUpTo("NoSuchWindow")},
                          {"loadingwindow", false, builtUpTo("loadingwindow")}};
    // LoginWindow comes before ConfirmWindow, and both are built.
    EXPECT_EQ(cases[0].Made, 2u);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Controller().ClearUI();
        // ClearUI keeps the loading window: start from an empty registry.
        Controller().removeUI(&Controller().LoadingWindow());
        // The count must start at zero, or windows left by builtUpTo or the previous case would be
        // added to what this walk makes.
        ASSERT_EQ(Controller().RegisteredCount(), 0u);
        UIBase* found = Controller().GetUI(c.Name);
        EXPECT_EQ(found != nullptr, c.Found);
        if (found) {
            EXPECT_EQ(found->GetUIResourcePath(), c.Name);
        }
        // An exact count shows that the walk stops at its match: going on past ConfirmWindow would
        // register more than 2.
        EXPECT_EQ(Controller().RegisteredCount(), c.Made);
    }
}

TEST_F(HallWindowFrameworkTest, RemoveUIDropsOnlyAWindowRegisteredUnderItsOwnClass)
{
    ConfirmWindow& confirm = Controller().ConfirmWindow();
    // Another component of the class, not the registered one.
    auto* stray = UIRoot()->AddComponent<ConfirmWindow>();
    // The stray shares the class but was added straight to the object, past the registry. Removal
    // must compare the instance and not just the class, or the registered window would be lost.
    Controller().removeUI(stray);
    Controller().removeUI(nullptr);
    // If the window had been dropped, this read would make a new one, so the address is compared
    // instead of testing for existence.
    EXPECT_EQ(&Controller().ConfirmWindow(), &confirm);
    Controller().removeUI(&confirm);
    EXPECT_FALSE(Controller().isUIAviable<ConfirmWindow>());
}

TEST_F(HallWindowFrameworkTest, ClearUIKeepsTheLoadingWindowAndRemovesTheRest)
{
    LoadingWindow& loading = Controller().LoadingWindow();
    loading.Open();
    NormalWindow& normal = Controller().getUI<NormalWindow>();
    normal.Open();
    normal.AllowClose = false;  // removed even when it refuses to close
    MapWindow& map = Controller().getUI<MapWindow>();
    map.Open();
    // A closed window is still registered and keeps its container and subscriptions, so ClearUI
    // has to reach it as well as the open ones.
    map.Close();

    Controller().ClearUI();
    EXPECT_TRUE(Controller().isUIAviable<LoadingWindow>());
    EXPECT_TRUE(loading.IsOpen());
    EXPECT_NE(loading.Container(), nullptr);
    EXPECT_FALSE(Controller().isUIAviable<NormalWindow>());
    EXPECT_FALSE(Controller().isUIAviable<MapWindow>());
    EXPECT_EQ(Controller().RegisteredCount(), 1u);
    // Both counting windows had subscribed to this topic, the closed one included, so the count
    // falls from 2 to 0. No frame has run yet: the subscriptions end within ClearUI itself.
    EXPECT_EQ(ChannelCount(GfxTopics::ShowUi), 0);

    NormalWindow& fresh = Controller().getUI<NormalWindow>();
    // A new component starts with its counters at zero, and OnInitMenu waits for the first Open.
    // That is why Inits becomes 1 only after the call below.
    EXPECT_EQ(fresh.Inits, 0);
    EXPECT_FALSE(fresh.IsOpen());
    fresh.Open();
    EXPECT_EQ(fresh.Inits, 1);
    EXPECT_TRUE(fresh.IsOpen());
}

TEST_F(HallWindowFrameworkTest, PerFrameCallbacksRunOnceEachInTheOrderAdded)
{
    std::vector<std::string> ran;
    struct Counter {
        std::vector<std::string>* Ran;
        void Tick() { Ran->push_back("tick"); }
    } counter{&ran};
    // Binding an object, a method and a name gives an action that can be compared. The second,
    // separately bound copy below equals this one, so the list keeps a single entry.
    MyAction<> tick = MyAction<>::Bind(&counter, &Counter::Tick, "Tick");
    Controller().AddUpdate(tick);
    Controller().AddUpdate(MyAction<>::Bind(&counter, &Counter::Tick, "Tick"));
    EXPECT_EQ(Controller().UpdateCount(), 1u);
    MyAction<> late([&ran] { ran.push_back("late"); });
    // Limits the adding to the first run, so the second frame shows what the list holds without
    // another call to AddUpdate.
    bool added = false;
    MyAction<> adder([&] {
        ran.push_back("adder");
        if (!added) {
            added = true;
            // This grows the list while it is being run. The new entry still gets its turn in the
            // same frame, so the pass must tolerate growth, and "late" comes out before the late
            // update's "after".
            Controller().AddUpdate(late);
        }
    });
    Controller().AddUpdate(adder);
    Controller().AddLateUpdate(MyAction<>([&ran] { ran.push_back("after"); }));
    RunFrames(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"tick", "adder", "late", "after"}));

    ran.clear();
    Controller().RemoveUpdate(tick);
    // Removing an action that is no longer listed must do nothing; the other entries keep their
    // place and order.
    Controller().RemoveUpdate(tick);
    RunFrames(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"adder", "late", "after"}));
}

TEST_F(HallWindowFrameworkTest, TheCameraModeSwitchesTheCanvasAndTheCamera)
{
    Engine::Camera* camera = Controller().UICamera();
    ASSERT_NE(camera, nullptr);
    auto* canvas = UIRoot()->GetComponent<Ui::Canvas>();
    // Three things change together: the canvas's render mode, its world camera and the camera
    // object's active state. A canvas in camera mode with that object inactive would not be drawn
    // by it.
    Controller().ChangeUICameraMode();
    EXPECT_EQ(canvas->GetRenderMode(), Ui::RenderMode::ScreenSpaceCamera);
    EXPECT_EQ(canvas->WorldCamera(), camera);
    EXPECT_TRUE(camera->GetGameObject().ActiveSelf());
    Controller().ResetUIMode();
    EXPECT_EQ(canvas->GetRenderMode(), Ui::RenderMode::ScreenSpaceOverlay);
    EXPECT_FALSE(camera->GetGameObject().ActiveSelf());
}

// ---- the window base ----

TEST_F(HallWindowFrameworkTest, AContainerLoadsUnderItsLayerInactiveAtUnitScale)
{
    struct Case {
        const char* Name;
        UIBase* Window;
        const char* Parent;
    };
    // Layer and node names are not the same everywhere: the Default layer's windows hang under the
    // node called "Normal".
    const Case cases[] = {{"MapUI", &Controller().getUI<MapWindow>(), "MapUI"},
                          {"Default", &Controller().getUI<NormalWindow>(), "Normal"},
                          {"AlwaysFirst", &Controller().getUI<FirstWindow>(), "AlwaysFirst"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Loading is separate from opening. It attaches the container but leaves it inactive, so
        // IsOpen stays false until Open.
        ASSERT_TRUE(c.Window->LoadUIContainer());
        Engine::GameObject* container = c.Window->Container();
        ASSERT_NE(container, nullptr);
        EXPECT_EQ(container->GetTransform().Parent(), &Layer(c.Parent)->GetTransform());
        EXPECT_EQ(container->Name(), "FixtureHallWindow");
        EXPECT_FALSE(container->ActiveSelf());
        EXPECT_EQ(container->GetTransform().LocalScale(), Engine::Vector3(1.0f, 1.0f, 1.0f));
        EXPECT_FALSE(c.Window->IsOpen());
        // A second load changes nothing and says so.
        ClearLog();
        EXPECT_FALSE(c.Window->LoadUIContainer());
        EXPECT_EQ(c.Window->Container(), container);
        // The message says that the container is already loaded and cannot be loaded again. The
        // log was cleared just before, so the one line belongs to this second call and not to an
        // earlier case.
        EXPECT_EQ(LogLinesWith("UIContainer已加载，不能重复加载").size(), 1u);
    }
}

TEST_F(HallWindowFrameworkTest, DestroyingTheContainerDropsEverySubscription)
{
    NormalWindow& window = Controller().getUI<NormalWindow>();
    window.Open();
    // One receipt per UISubscribe call. The receipts are the window's side and ChannelCount the
    // channel's; both must drop to zero, or one side would keep a link the other has forgotten.
    ASSERT_EQ(window.ReceiptCount(), 2u);
    ASSERT_EQ(ChannelCount(GfxTopics::ShowUi), 1);
    window.DestroyUIContainer();
    EXPECT_EQ(window.ReceiptCount(), 0u);
    EXPECT_EQ(ChannelCount(GfxTopics::ShowUi), 0);
    EXPECT_EQ(ChannelCount(GfxTopics::HideUi), 0);
    // Clearing the init goes with dropping the subscriptions: the next Open must run OnInitMenu
    // again, or the new container would have no handlers.
    EXPECT_FALSE(window.IsInited());
    EXPECT_FALSE(window.Enabled());
    EXPECT_EQ(window.Container(), nullptr);
    // Without a container it only clears the init and disables.
    window.DestroyUIContainer();
    EXPECT_FALSE(window.Enabled());
}

TEST_F(HallWindowFrameworkTest, AWindowIsOpenByItsOwnContainerWhateverItsLayerShows)
{
    NormalWindow& window = Controller().getUI<NormalWindow>();
    window.Open();
    // Switching the layer off hides the window in the hierarchy but leaves its container's own
    // active flag set. IsOpen answers by that flag.
    Layer("Normal")->SetActive(false);
    EXPECT_TRUE(window.IsOpen());
    Layer("Normal")->SetActive(true);
}

// ---- the life cycle ----

TEST_F(HallWindowFrameworkTest, OpeningAndClosingRunTheHooksAsTheLifeCycleSays)
{
    NormalWindow& first = Controller().getUI<NormalWindow>();
    SecondNormalWindow& second = Controller().getUI<SecondNormalWindow>();
    first.Open();
    // Opening an open window runs neither OnInitMenu nor OnOpened again, so both counters stay at
    // 1.
    first.Open();
    EXPECT_EQ(first.Inits, 1);
    EXPECT_EQ(first.Opened, 1);
    EXPECT_TRUE(first.IsOpen());
    EXPECT_TRUE(first.Enabled());

    second.Open();
    Engine::Transform& layer = Layer("Normal")->GetTransform();
    // Later siblings draw over earlier ones, so the last child is the window on top of its layer.
    EXPECT_EQ(layer.GetChild(layer.ChildCount() - 1), second.TransUIContainer());
    // Although already open, first moves back above second. Opening again is thus how a covered
    // window is raised.
    first.Open();
    EXPECT_EQ(layer.GetChild(layer.ChildCount() - 1), first.TransUIContainer());

    EXPECT_TRUE(first.Close());
    EXPECT_FALSE(first.IsOpen());
    EXPECT_FALSE(first.Enabled());
    // Closing a closed window succeeds and runs OnClosed once more, hence the 2 below. An OnClosed
    // hook must therefore stand being run repeatedly without an Open in between.
    EXPECT_TRUE(first.Close());
    EXPECT_EQ(first.Closed, 2);
    // Closed windows keep their container and subscriptions.
    EXPECT_NE(first.Container(), nullptr);
    GfxSystem::Instance().EventChannelForGfx().Publish(GfxTopics::ShowUi, "x");
    // The handler ran while the window was closed. A handler that touches the view has to allow
    // for an inactive container.
    EXPECT_EQ(first.Heard, 1);

    // A refusal in OnClosing leaves everything as it was: the container stays active and the
    // component enabled.
    second.AllowClose = false;
    EXPECT_FALSE(second.Close());
    EXPECT_TRUE(second.IsOpen());
    EXPECT_TRUE(second.Enabled());
}

TEST_F(HallWindowFrameworkTest, AfterASceneLoadAWindowTypeStartsAfresh)
{
    NormalWindow& old = Controller().getUI<NormalWindow>();
    old.Open();
    // A mark on the old object: a counter of 0 after the load proves a new window, where the old
    // one would still show 5.
    old.Heard = 5;
    // The global routing turns this publication into a clearing of the hall. The reference old
    // must not be used after this line.
    GfxSystem::Instance().EventChannelForGfx().Publish(GfxTopics::GeLoadingStart);
    NormalWindow& fresh = Controller().getUI<NormalWindow>();
    EXPECT_EQ(fresh.Heard, 0);
    EXPECT_EQ(fresh.Inits, 0);
    EXPECT_EQ(fresh.Container(), nullptr);
    fresh.Open();
    EXPECT_EQ(fresh.Inits, 1);
    EXPECT_NE(fresh.Container(), nullptr);
}

// Two subscriptions, a ClearUI: nothing of the window stays on the
// channel, and a later publication reaches nothing of it.
TEST_F(HallWindowFrameworkTest, AWindowClearedAfterTwoSubscriptionsLeavesNoneOnTheChannel)
{
    NormalWindow& window = Controller().getUI<NormalWindow>();
    window.Open();
    ASSERT_EQ(ChannelCount(GfxTopics::ShowUi) + ChannelCount(GfxTopics::HideUi), 2);
    Controller().ClearUI();
    // One frame passes so that work put off to the frame's end is done before the channel is
    // examined.
    RunFrames(1);
    EXPECT_EQ(ChannelCount(GfxTopics::ShowUi) + ChannelCount(GfxTopics::HideUi), 0);
    GfxEventChannel& channel = GfxSystem::Instance().EventChannelForGfx();
    // A handler left behind would run here with a pointer to a removed window; these publications
    // would bring that out.
    channel.Publish(GfxTopics::ShowUi, "after");
    channel.Publish(GfxTopics::HideUi, "after");
    EXPECT_FALSE(Controller().isUIAviable<NormalWindow>());
    EXPECT_TRUE(LogLinesWith("Exception").empty());
}

// ---- the global routing ----

TEST_F(HallWindowFrameworkTest, TheRoutingSubscribesItsTableAndDropsItWhole)
{
    const auto routes = UIGlobalEventManager::Routes();
    ASSERT_EQ(routes.size(), 33u);
    EXPECT_EQ(routes.front().Topic, "ge_show_dialog");
    EXPECT_EQ(routes[31].Topic, "ge_return_login");
    EXPECT_EQ(routes.back().Topic, "ge_kick_user");
    GfxEventChannel& channel = GfxSystem::Instance().EventChannelForGfx();
    for (const GlobalRoute& route : routes) {
        SCOPED_TRACE(std::string(route.Topic));
        // The number of subscribers is left open and only their presence is checked. The lookup
        // takes the topic's name and the group "ui", the pair under which the routes are
        // subscribed.
        EXPECT_GT(channel.SubscriberCount(std::string(route.Topic), "ui"), 0);
    }
    // A second start holds one set.
    const std::size_t receipts = UIGlobalEventManager::Instance().ReceiptCount();
    // The routing already runs here, so this is a repeated start. If it added a second set, the
    // receipts would grow and each topic would be handled twice.
    UIGlobalEventManager::Instance().InitUIGlobalEvent();
    EXPECT_EQ(UIGlobalEventManager::Instance().ReceiptCount(), receipts);

    UIGlobalEventManager::Instance().UnSubscribeUIGlobalEvent();
    for (const GlobalRoute& route : routes) {
        SCOPED_TRACE(std::string(route.Topic));
        // Not an equality with zero, because the channel may report a topic without subscribers as
        // a negative number.
        EXPECT_LE(channel.SubscriberCount(std::string(route.Topic), "ui"), 0);
    }
    // With the routes in place this would bring up the loading window, as the next test shows. Its
    // absence proves that no handler ran, beyond what the counts say.
    channel.Publish(GfxTopics::GeLoadingStart);
    channel.Publish(GfxTopics::GeKickUser);
    EXPECT_FALSE(Controller().isUIAviable<LoadingWindow>());
    EXPECT_FALSE(Controller().isUIAviable<ConfirmWindow>());
}

TEST_F(HallWindowFrameworkTest, ALoadingStartClearsTheHallAndShowsTheLoadingWindowOnTop)
{
    GfxEventChannel& channel = GfxSystem::Instance().EventChannelForGfx();
    Controller().ConfirmWindow().ShowSurePanel("x", {}, "ok");
    ASSERT_TRUE(Controller().ConfirmWindow().IsOpen());
    // The rounds differ: in the first the loading window has yet to be made, in the second it is
    // already open and survives the clearing. Both must end with it as the last child of its
    // layer.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        channel.Publish(GfxTopics::GeLoadingStart);
        RunFrames(1);
        EXPECT_FALSE(Controller().isUIAviable<ConfirmWindow>());
        LoadingWindow& loading = Controller().LoadingWindow();
        EXPECT_TRUE(loading.IsOpen());
        Engine::Transform& layer = Layer("AlwaysFirst")->GetTransform();
        EXPECT_EQ(layer.GetChild(layer.ChildCount() - 1), loading.TransUIContainer());
    }
    channel.Publish(GfxTopics::GeLoadingFinish);
    EXPECT_FALSE(Controller().LoadingWindow().IsOpen());
}

TEST_F(HallWindowFrameworkTest, AnEnteredSceneWithoutARowDoesNothing)
{
    ClearLog();
    // The cast fixes the payload's type as a 32-bit integer, to match what the topic carries. The
    // id is one that has no row, which must pass without a window and without a log line.
    GfxSystem::Instance().EventChannelForGfx().Publish(GfxTopics::GeEnterScene, std::int32_t(987654));
    EXPECT_EQ(Controller().RegisteredCount(), 0u);
    EXPECT_TRUE(LogLinesWith("no hall window").empty());
}

// ---- the confirm window ----

TEST_F(HallWindowFrameworkTest, EachConfirmTypeShowsItsPanelAndButtons)
{
    struct Case {
        ConfirmType Type;
        const char* Panel;  // null: nothing shown
        // Tells apart the types that share a panel: SureCancel and SureCancelClose both show
        // SureCancelPanel and differ in the close button.
        bool CloseShown;
    };
    const Case cases[] = {{ConfirmType::SureCancel, "SureCancelPanel", false},
                          {ConfirmType::Sure, "SurePanel", false},
                          {ConfirmType::SureClose, "SureClosePanel", true},
                          {ConfirmType::SureCancelClose, "SureCancelPanel", true},
                          {static_cast<ConfirmType>(9), nullptr, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Type));
        // Starts each type from a new window. Without it the unknown type 9 would find the
        // previous case's dialog still open, and the check that nothing is shown would fail.
        Controller().ClearUI();
        ConfirmWindow& window = Controller().ConfirmWindow();
        // The cancel side comes before the sure side, for actions and texts alike: "no" lands in
        // cancelTxt and "yes" in sureTxt. Empty actions are accepted.
        window.ShowConfirm(c.Type, "content", {}, {}, "no", "yes");
        if (!c.Panel) {
            EXPECT_FALSE(window.IsOpen());
            continue;
        }
        ASSERT_TRUE(window.IsOpen());
        const ConfirmWindow::BasePanel* shown = window.GetCurIsShowPanel();
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->obj->Name(), c.Panel);
        // The panels live in one container, so showing one has to hide the others; the count
        // catches a panel left active beside the right one.
        int active = 0;
        for (const ConfirmWindow::BasePanel* panel :
             {&window.surePanel(), &window.sureCancelPanel(), &window.sureClosePanel()})
            active += panel->obj->ActiveSelf() ? 1 : 0;
        EXPECT_EQ(active, 1);
        EXPECT_EQ(shown->contentTxt->GetText(), "content");
        EXPECT_EQ(shown->sureTxt->GetText(), "yes");
        // Panels without a cancel button leave this pointer null, and closeBtn below can be null
        // too, which counts as not shown.
        if (shown->cancelTxt) {
            EXPECT_EQ(shown->cancelTxt->GetText(), "no");
        }
        EXPECT_EQ(shown->closeBtn && shown->closeBtn->GetGameObject().ActiveSelf(), c.CloseShown);
    }
}

TEST_F(HallWindowFrameworkTest, AnAnswerClosesFirstAndRunsItsActionOnce)
{
    ConfirmWindow& window = Controller().ConfirmWindow();
    std::vector<std::string> ran;
    MyAction<> first([&ran] { ran.push_back("first sure"); });
    // The action looks at the window when it runs, so the recorded text tells whether closing came
    // first. That order lets an action open the same dialog again without the close undoing it.
    MyAction<> second([&] { ran.push_back(window.IsOpen() ? "second sure, open" : "second sure, closed"); });
    MyAction<> cancel([&ran] { ran.push_back("cancel"); });
    window.ShowSureClosePanel("one", first, "ok");
    // The second dialog replaces the first before it is answered.
    window.ShowSureCancelPanel("two", cancel, second, "no", "ok");
    window.sureCancelPanel().sureBtn->Press();
    // The second press finds the dialog answered and must run nothing, so ran keeps a single
    // entry. The action of the replaced first dialog never appears either.
    window.sureCancelPanel().sureBtn->Press();
    EXPECT_EQ(ran, std::vector<std::string>{"second sure, closed"});
    EXPECT_FALSE(window.IsOpen());

    ran.clear();
    window.ShowSureCancelClosePanel("three", cancel, first, "no", "ok");
    // The close button is not an answer: neither the cancel nor the sure action runs, and a press
    // on the sure button afterwards finds nothing left to run.
    window.sureCancelPanel().closeBtn->Press();
    window.sureCancelPanel().sureBtn->Press();
    EXPECT_TRUE(ran.empty());
    EXPECT_FALSE(window.IsOpen());
}

// Dialog texts may come from the server or another player: markup in them
// prints as text.
TEST_F(HallWindowFrameworkTest, ConfirmTextsPrintMarkupAsText)
{
    ConfirmWindow& window = Controller().ConfirmWindow();
    window.ShowSureCancelPanel("<color=red>Ann</color> invites you", {}, {}, "<b>No</b>", "OK");
    // PlainText gives the characters as displayed, after markup is handled. Tags that took effect
    // would be missing from it, so finding them whole shows that they were neutralised.
    EXPECT_EQ(window.sureCancelPanel().contentTxt->PlainText(), "<color=red>Ann</color> invites you");
    EXPECT_EQ(window.sureCancelPanel().cancelTxt->PlainText(), "<b>No</b>");
}

// An answer that starts a scene load clears the window it belongs to while
// its button is still being pressed.
TEST_F(HallWindowFrameworkTest, AnAnswerThatStartsASceneLoadClearsItsOwnWindowSafely)
{
    ConfirmWindow& window = Controller().ConfirmWindow();
    window.ShowSurePanel(
        "Change server?",
        MyAction<>([] { GfxSystem::Instance().EventChannelForGfx().Publish(GfxTopics::GeLoadingStart); }), "OK");
    // The press closes the dialog, runs the action, and through the routing's ClearUI removes this
    // very window before Press returns. From here on the test asks the controller and leaves the
    // window reference alone.
    window.surePanel().sureBtn->Press();
    EXPECT_FALSE(Controller().isUIAviable<ConfirmWindow>());
    EXPECT_TRUE(Controller().LoadingWindow().IsOpen());
    RunFrames(1);
    EXPECT_TRUE(LogLinesWith("Exception").empty());
    // The type must be usable again after being cleared in mid-press: this makes and shows a new
    // window.
    Controller().ConfirmWindow().ShowSurePanel("again", {}, "OK");
    EXPECT_TRUE(Controller().ConfirmWindow().IsOpen());
}

TEST_F(HallWindowFrameworkTest, APanelListHoldsThreePanelsAfterEveryClear)
{
    for (int round = 0; round < 3; ++round) {
        Controller().ConfirmWindow().ShowSurePanel("x", {}, "ok");
        // A list that outlived its window would grow by three a round, giving 6 and then 9.
        EXPECT_EQ(Controller().ConfirmWindow().PanelCount(), 3u);
        Controller().ClearUI();
        RunFrames(1);
    }
    // As many containers as one showing made.
    Controller().ConfirmWindow().ShowSurePanel("x", {}, "ok");
    // Containers that survived the clearing would pile up here: three rounds and this showing
    // would leave 4 children instead of 1.
    EXPECT_EQ(Layer("AlwaysFirst")->GetTransform().ChildCount(), 1);
}

// ---- templates ----

TEST_F(HallWindowFrameworkTest, EveryPathTheFrameworkLooksUpIsInItsTemplate)
{
    // The check returns the lookups that fail, so comparing with an empty list prints the
    // offending paths when a template and its window drift apart.
    EXPECT_EQ(CheckWindowTemplate<ConfirmWindow>("Window/ConfirmWindow"), std::vector<std::string>{});
    EXPECT_EQ(CheckWindowTemplate<LoadingWindow>("Window/LoadingWindow"), std::vector<std::string>{});

    // The root canvas: the controller's layer parents and camera.
    auto root = Engine::Resources::Load<Engine::ObjectTemplate>(UIController::c_RootTemplate);
    ASSERT_NE(root, nullptr);
    ASSERT_NE(root->Root(), nullptr);
    EXPECT_EQ(root->Root()->Tag(), "UIRoot");
    EXPECT_NE(root->Root()->GetComponent<Ui::Canvas>(), nullptr);
    for (const char* layer : {"MapUI", "Normal", "AlwaysFirst"}) {
        // The lookup goes by name from the root, so renaming one of these nodes in the template
        // would leave that layer's windows without a parent.
        Engine::Transform* node = root->Root()->GetTransform().Find(layer);
        ASSERT_NE(node, nullptr) << layer;
        EXPECT_NE(node->GetGameObject().GetComponent<Ui::RectTransform>(), nullptr) << layer;
    }
    Engine::Transform* camera = root->Root()->GetTransform().Find("Camera");
    ASSERT_NE(camera, nullptr);
    EXPECT_NE(camera->GetGameObject().GetComponent<Engine::Camera>(), nullptr);
}

}
}
