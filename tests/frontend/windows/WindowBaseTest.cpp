// The window base: each family's subscription rule, handlers that never run
// after their window is gone, the boundary around hooks and handlers, the
// frame list, widgets bound from the table, and the template check.

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "../Support/TemplateCheck.h"
#include "../Support/WindowFixture.h"
#include "Common/Foundation/ClientException.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "Platform/Engine/Core/ComponentRegistry.h"
#include "Platform/Engine/Core/Object.h"
#include "Platform/Engine/Core/Time.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UISlider.h"
#include "frontend/LoadingWidgets.h"
#include "frontend/UILoadingHint.h"
#include "frontend/windows/WindowFrameList.h"

namespace FrontendTests {
namespace {

// What the windows of these tests heard, kept outside them so that it can be
// read after a window is gone.
struct Heard {
    static int& Count()
    {
        static int s_Count = 0;
        return s_Count;
    }
};

// One subscription made at init, one per family.
template <WindowFamily F>
class RuleWindow : public WindowBase {
public:
    RuleWindow()
        : WindowBase(F)
    { }

protected:
    void OnInit() override
    {
        Subscribe(GfxTopics::GeLoadingStart, [] { ++Heard::Count(); });
    }
};
using ToolkitRuleWindow = RuleWindow<WindowFamily::Toolkit>;
using HallRuleWindow = RuleWindow<WindowFamily::Hall>;
using HudRuleWindow = RuleWindow<WindowFamily::Hud>;

// The toolkit window of the fixture templates.
class FixtureToolkitWindow : public WindowBase {
public:
    FixtureToolkitWindow()
        : WindowBase(WindowFamily::Toolkit)
    { }

    std::span<const WidgetPath> WidgetPaths() const override
    {
        static constexpr WidgetPath s_Widgets[] = {
            Widget<&FixtureToolkitWindow::m_Title>("Title", WidgetNeed::Required),
            Widget<&FixtureToolkitWindow::m_Volume>("Panel/Volume", WidgetNeed::Required),
            Widget<&FixtureToolkitWindow::m_Hint>("Panel/Hint", WidgetNeed::Optional),
        };
        return s_Widgets;
    }

    Ui::WidgetRef<Ui::UILabel> m_Title;
    Ui::WidgetRef<Ui::UISlider> m_Volume;
    Ui::WidgetRef<Ui::UILabel> m_Hint;
    int m_Shown = 0;
    int m_Hidden = 0;

protected:
    void OnInit() override
    {
        Subscribe(GfxTopics::ShowUi, [this](const std::string& name) {
            if (Ui::UILabel* title = m_Title.Resolve(*this))
                title->SetText(name);
            // Skipped without the optional hint.
            if (Ui::UILabel* hint = m_Hint.Resolve(*this))
                hint->SetText("shown " + name);
            LogicSystem::PublishLogicEvent(LogicTopics::GeRequestItems);
            LogicSystem::EventChannelForGfx().Publish(GfxTopics::HideUi, name);
        });
    }
    void OnShow() override { ++m_Shown; }
    void OnHide() override { ++m_Hidden; }
};

// The hall window of the fixture template "Window/FixtureHallWindow".
class FixtureHallWindow : public WindowBase {
public:
    FixtureHallWindow()
        : WindowBase(WindowFamily::Hall)
    { }

    std::span<const WidgetPath> WidgetPaths() const override
    {
        static constexpr WidgetPath s_Widgets[] = {
            Widget<&FixtureHallWindow::m_Title>("Title", WidgetNeed::Required),
            Widget<&FixtureHallWindow::m_Bar>("Bar", WidgetNeed::Required),
        };
        return s_Widgets;
    }

    Ui::WidgetRef<Ui::UILabel> m_Title;
    Ui::WidgetRef<Ui::UISlider> m_Bar;
    int m_Inits = 0;

protected:
    void OnInit() override
    {
        ++m_Inits;
        Subscribe(GfxTopics::ShowUi, [this](const std::string& name) {
            if (Ui::UILabel* title = m_Title.Resolve(*this))
                title->SetText(name);
        });
    }
};

// Hooks and handlers that throw.
class ThrowingWindow : public WindowBase {
public:
    ThrowingWindow()
        : WindowBase(WindowFamily::Hud)
    { }
    int m_Frames = 0;

protected:
    void OnInit() override
    {
        Subscribe(GfxTopics::GeLoadingStart, [] {
            ++Heard::Count();
            throw InvalidOperationException("handler failed");
        });
    }
    void OnFrame() override
    {
        ++m_Frames;
        throw InvalidOperationException("frame failed");
    }
    void OnUnsubscribe() override { throw InvalidOperationException("unsubscribe failed"); }
};

// Destroys another window from inside a handler of a publication both hear.
class DestroyingWindow : public WindowBase {
public:
    DestroyingWindow()
        : WindowBase(WindowFamily::Toolkit)
    { }
    Engine::GameObject* m_Victim = nullptr;

protected:
    void OnInit() override
    {
        Subscribe(GfxTopics::GeLoadingStart, [this] {
            ++Heard::Count();
            Engine::DestroyNow(m_Victim);
        });
    }
};

class FrameWindow : public WindowBase {
public:
    FrameWindow()
        : WindowBase(WindowFamily::Toolkit)
    { }
    int m_Frames = 0;

protected:
    void OnFrame() override { ++m_Frames; }
};

// Keeps the names of the windows the manager hid; destroys its victim when
// "Victim" is hidden and throws on "Throw".
class HideHearingWindow : public WindowBase {
public:
    HideHearingWindow()
        : WindowBase(WindowFamily::Hud)
    { }
    std::vector<std::string> m_HiddenNames;
    Engine::GameObject* m_Victim = nullptr;

protected:
    void OnHideWindow(const std::string& windowName) override
    {
        m_HiddenNames.push_back(windowName);
        if (windowName == "Victim" && m_Victim)
            Engine::DestroyNow(m_Victim);
        if (windowName == "Throw")
            throw InvalidOperationException("hide hook failed");
    }
};

class WindowBaseTest : public WindowFixture {
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        Heard::Count() = 0;
        RegisterLoadingWidgets();
        Engine::ComponentRegistry::Register<FixtureToolkitWindow>("FixtureToolkitWindow");
        Engine::ComponentRegistry::Register<FixtureHallWindow>("FixtureHallWindow");
        Engine::ComponentRegistry::Register<ToolkitRuleWindow>("ToolkitRuleWindow");
        Engine::ComponentRegistry::Register<HallRuleWindow>("HallRuleWindow");
        Engine::ComponentRegistry::Register<HudRuleWindow>("HudRuleWindow");
        Engine::ComponentRegistry::Register<ThrowingWindow>("ThrowingWindow");
        Engine::ComponentRegistry::Register<UILoadingHint>("UILoadingHint");
    }

    static GfxEventChannel& Channel() { return LogicSystem::EventChannelForGfx(); }
    static int Subscribers() { return std::max(0, Channel().SubscriberCount(GfxTopics::GeLoadingStart)); }
    // Whether a publication reaches the window's handler.
    static bool Hears()
    {
        const int before = Heard::Count();
        Channel().Publish(GfxTopics::GeLoadingStart);
        return Heard::Count() > before;
    }
};

// ---- each family's subscription rule ----

enum class Event { Create, Show, Hide, UiUnsubscribe, ContainerDestroy, ObjectDestroy };

const char* ToText(Event event)
{
    switch (event) {
    case Event::Create:
        return "create";
    case Event::Show:
        return "show";
    case Event::Hide:
        return "hide";
    case Event::UiUnsubscribe:
        return "ge_ui_unsubscribe";
    case Event::ContainerDestroy:
        return "container destroy";
    case Event::ObjectDestroy:
        return "object destroy";
    }
    return "?";
}

TEST_F(WindowBaseTest, EachFamilyHoldsItsReceiptsByItsRule)
{
    struct Case {
        Event event;
        WindowFamily family;
        int receipts;  // held after the event
    };
    const Case cases[] = {
        {Event::Create, WindowFamily::Toolkit, 1},
        {Event::Create, WindowFamily::Hall, 1},
        {Event::Create, WindowFamily::Hud, 1},
        {Event::Show, WindowFamily::Toolkit, 1},
        {Event::Show, WindowFamily::Hall, 1},
        {Event::Show, WindowFamily::Hud, 1},
        {Event::Hide, WindowFamily::Toolkit, 1},
        {Event::Hide, WindowFamily::Hall, 1},
        {Event::Hide, WindowFamily::Hud, 1},
        {Event::UiUnsubscribe, WindowFamily::Toolkit, 0},
        {Event::UiUnsubscribe, WindowFamily::Hall, 1},
        {Event::UiUnsubscribe, WindowFamily::Hud, 0},
        // A toolkit window's or HUD piece's object is its container.
        {Event::ContainerDestroy, WindowFamily::Toolkit, 0},
        {Event::ContainerDestroy, WindowFamily::Hall, 0},
        {Event::ContainerDestroy, WindowFamily::Hud, 0},
        {Event::ObjectDestroy, WindowFamily::Toolkit, 0},
        {Event::ObjectDestroy, WindowFamily::Hall, 0},
        {Event::ObjectDestroy, WindowFamily::Hud, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(ToText(c.event)) + ", " + std::string(ToString(c.family)));
        Engine::GameObject* object = Engine::CreateGameObject("Window");
        Engine::GameObject* container = nullptr;
        WindowBase* window = nullptr;
        switch (c.family) {
        case WindowFamily::Toolkit:
            window = object->AddComponent<ToolkitRuleWindow>();
            break;
        case WindowFamily::Hud:
            window = object->AddComponent<HudRuleWindow>();
            break;
        case WindowFamily::Hall:
            window = object->AddComponent<HallRuleWindow>();
            // Nothing before the container: a hall window subscribes at its init.
            EXPECT_EQ(window->ReceiptCount(), 0u);
            container = Engine::CreateGameObject("Container");
            container->SetActive(false);
            ASSERT_TRUE(window->AttachContainer(*container));
            break;
        }
        const bool ownObjectIsContainer = c.family != WindowFamily::Hall;
        switch (c.event) {
        case Event::Create:
            break;
        case Event::Show:
            if (ownObjectIsContainer) {
                object->SetActive(false);
                object->SetActive(true);
            } else {
                window->ShowContainer(true);
            }
            EXPECT_TRUE(window->IsShown());
            break;
        case Event::Hide:
            if (ownObjectIsContainer) {
                object->SetActive(false);
            } else {
                window->ShowContainer(true);
                window->ShowContainer(false);
            }
            EXPECT_FALSE(window->IsShown());
            break;
        case Event::UiUnsubscribe:
            Channel().Publish(GfxTopics::GeUiUnsubscribe);
            break;
        case Event::ContainerDestroy:
            if (ownObjectIsContainer)
                Engine::DestroyNow(object);
            else
                window->DestroyContainer();
            break;
        case Event::ObjectDestroy:
            Engine::DestroyNow(object);
            break;
        }
        const bool windowGone = object->IsDestroyed();
        if (!windowGone) {
            EXPECT_EQ(window->ReceiptCount(), static_cast<std::size_t>(c.receipts));
        }
        EXPECT_EQ(Subscribers(), c.receipts);
        EXPECT_EQ(Hears(), c.receipts > 0);
        Engine::ObjectRef<Engine::GameObject> containerRef(container);
        if (!windowGone)
            Engine::DestroyNow(object);
        RunFrames(1);
        // A hall window's container goes with its window.
        EXPECT_EQ(containerRef.Get(), nullptr);
        EXPECT_EQ(Subscribers(), 0);
    }
}

TEST_F(WindowBaseTest, AHallWindowSubscribesAgainWithItsNextContainer)
{
    auto* window = LoadHallWindow<FixtureHallWindow>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->TemplatePath(), "Window/FixtureHallWindow");
    EXPECT_EQ(window->m_Inits, 1);
    window->ShowContainer(true);
    Channel().Publish(GfxTopics::ShowUi, "bag");
    EXPECT_EQ(window->m_Title.Resolve(*window)->Text(), "bag");
    // Closed, it still hears.
    window->ShowContainer(false);
    Channel().Publish(GfxTopics::ShowUi, "shop");
    EXPECT_EQ(window->m_Title.Resolve(*window)->Text(), "shop");
    // A second container is refused while one is attached.
    Engine::GameObject* second = Engine::CreateGameObject("Second");
    EXPECT_FALSE(window->AttachContainer(*second));
    window->DestroyContainer();
    EXPECT_FALSE(window->IsInited());
    EXPECT_EQ(window->ReceiptCount(), 0u);
    EXPECT_EQ(window->Container(), nullptr);
    RunFrames(1);
    // A closed container that something else destroys (a scene change) takes
    // the receipts with it: no handler runs for it, and by the end of the
    // frame none is held.
    Engine::GameObject* closed = LoadTemplate("Window/FixtureHallWindow");
    closed->SetActive(false);
    ASSERT_TRUE(window->AttachContainer(*closed));
    EXPECT_EQ(window->ReceiptCount(), 1u);
    Engine::DestroyNow(closed);
    Channel().Publish(GfxTopics::ShowUi, "gone");
    EXPECT_EQ(window->ReceiptCount(), 0u);
    EXPECT_FALSE(window->IsInited());
    RunFrames(1);
    EXPECT_EQ(Channel().SubscriberCount(GfxTopics::ShowUi), 0);
    // The next opening binds the new container's widgets and subscribes once more.
    Engine::GameObject* container = LoadTemplate("Window/FixtureHallWindow");
    ASSERT_NE(container, nullptr);
    ASSERT_TRUE(window->AttachContainer(*container));
    EXPECT_EQ(window->m_Inits, 3);
    EXPECT_EQ(window->ReceiptCount(), 1u);
    Channel().Publish(GfxTopics::ShowUi, "mail");
    EXPECT_EQ(container->GetTransform().Find("Title")->GetGameObject().GetComponent<Ui::UILabel>()->Text(), "mail");
    EXPECT_TRUE(LogLines(Log_Type::LT_Error).size() == 1u) << "only the refused second container";
}

// ---- no handler after its window ----

TEST_F(WindowBaseTest, AHandlerNeverRunsAfterItsWindowIsGoneEvenAfterAThrowingUnsubscribe)
{
    Engine::GameObject* object = Engine::CreateGameObject("Throwing");
    auto* window = object->AddComponent<ThrowingWindow>();
    EXPECT_EQ(window->ReceiptCount(), 1u);
    // The window's own unsubscribe step throws: the receipts are dropped all the same.
    Channel().Publish(GfxTopics::GeUiUnsubscribe);
    EXPECT_EQ(window->ReceiptCount(), 0u);
    EXPECT_FALSE(Hears());
    const auto errors = LogLinesWith("ThrowingWindow OnUnsubscribe: unsubscribe failed");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].rfind("[Error]:Exception ThrowingWindow OnUnsubscribe", 0), 0u) << errors[0];
    Engine::DestroyNow(object);
    EXPECT_FALSE(Hears());

    // A window destroyed by a handler of the same publication is skipped.
    Engine::GameObject* victimObject = Engine::CreateGameObject("Victim");
    Engine::GameObject* killerObject = Engine::CreateGameObject("Killer");
    auto* killer = killerObject->AddComponent<DestroyingWindow>();
    victimObject->AddComponent<ToolkitRuleWindow>();
    killer->m_Victim = victimObject;
    Heard::Count() = 0;
    Channel().Publish(GfxTopics::GeLoadingStart);
    EXPECT_EQ(Heard::Count(), 1) << "the destroyed window's handler ran";
    EXPECT_EQ(Subscribers(), 1);
}

TEST_F(WindowBaseTest, EverySetUpWindowHearsTheManagersHidesUntilItIsDestroyed)
{
    Engine::GameObject* firstObject = Engine::CreateGameObject("First");
    Engine::GameObject* secondObject = Engine::CreateGameObject("Second");
    auto* first = firstObject->AddComponent<HideHearingWindow>();
    auto* second = secondObject->AddComponent<HideHearingWindow>();
    first->m_Victim = secondObject;
    // Hidden windows hear it too: the hook is about another window.
    secondObject->SetActive(false);

    WindowBase::NotifyWindowHidden("FightUI");
    EXPECT_EQ(first->m_HiddenNames, std::vector<std::string>{"FightUI"});
    EXPECT_EQ(second->m_HiddenNames, std::vector<std::string>{"FightUI"});

    // A hook that throws is logged with the window and the hook; the others still hear.
    WindowBase::NotifyWindowHidden("Throw");
    EXPECT_EQ(LogLinesWith("HideHearingWindow OnHideWindow: hide hook failed").size(), 2u);
    EXPECT_EQ(first->m_HiddenNames.size(), 2u);

    // A window destroyed by an earlier hook of the same hide is skipped, and
    // nothing is told once it is gone.
    WindowBase::NotifyWindowHidden("Victim");
    EXPECT_EQ(first->m_HiddenNames.back(), "Victim");
    WindowBase::NotifyWindowHidden("Dialog");
    EXPECT_EQ(first->m_HiddenNames, (std::vector<std::string>{"FightUI", "Throw", "Victim", "Dialog"}));
    Engine::DestroyNow(firstObject);
    WindowBase::NotifyWindowHidden("Later");
}

// ---- the boundary ----

TEST_F(WindowBaseTest, AHookThatThrowsEveryFrameLogsOnceThenACountEveryTenSeconds)
{
    double now = 100.0;
    Engine::Time::SetRealtimeSource([&now] { return now; });
    struct RestoreClock {
        ~RestoreClock() { Engine::Time::SetRealtimeSource({}); }
    } restore;
    Engine::GameObject* object = Engine::CreateGameObject("Throwing");
    auto* window = object->AddComponent<ThrowingWindow>();
    auto frameLines = [this] { return LogLinesWith("ThrowingWindow OnFrame: frame failed"); };
    for (int frame = 0; frame < 30; ++frame) {
        RunFrames(1);
        now += 0.25;
    }
    EXPECT_EQ(window->m_Frames, 30) << "the window goes on";
    ASSERT_EQ(frameLines().size(), 1u);
    EXPECT_EQ(frameLines()[0].rfind("[Error]:Exception ThrowingWindow OnFrame: frame failed\n", 0), 0u);
    EXPECT_EQ(window->Boundary().PendingCount("OnFrame"), 29);
    now += 10.0;
    RunFrames(1);
    const auto lines = frameLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[1].find("(and 29 more since the last report)"), std::string::npos) << lines[1];
    EXPECT_EQ(window->Boundary().PendingCount("OnFrame"), 0);

    // A handler's exception: the handler's text through the info-level log,
    // and the channel goes on.
    EXPECT_TRUE(Hears());
    const auto handlerLines = LogLinesWith("ThrowingWindow ui#ge_loading_start: handler failed");
    ASSERT_EQ(handlerLines.size(), 1u);
    EXPECT_EQ(handlerLines[0].rfind("[Error]:Exception:ThrowingWindow ui#ge_loading_start", 0), 0u);
    EXPECT_EQ(LogLines(Log_Type::LT_Info).size(), 1u);
    EXPECT_TRUE(Hears());
    // Counts not yet written go out with the window.
    RunFrames(3);
    Engine::DestroyNow(object);
    EXPECT_EQ(LogLinesWith("ThrowingWindow OnFrame: 3 more exception(s) since the last report").size(), 1u);
    EXPECT_EQ(LogLinesWith("ThrowingWindow ui#ge_loading_start: 1 more exception(s) since the last report").size(), 1u);
}

// ---- the frame list ----

TEST_F(WindowBaseTest, OnlyWindowsThatOverrideTheFrameHookAreStepped)
{
    std::vector<FrameWindow*> framed;
    for (int i = 0; i < 3; ++i) {
        Engine::CreateGameObject("Plain")->AddComponent<ToolkitRuleWindow>();
        framed.push_back(Engine::CreateGameObject("Framed")->AddComponent<FrameWindow>());
    }
    RunFrames(1);
    EXPECT_EQ(WindowFrameList::Instance().Count(), 3u);
    // A later window of a class without the hook does not join.
    Engine::CreateGameObject("Plain")->AddComponent<ToolkitRuleWindow>();
    RunFrames(2);
    EXPECT_EQ(WindowFrameList::Instance().Count(), 3u);
    for (FrameWindow* window : framed)
        EXPECT_EQ(window->m_Frames, 3);
    // Hidden, a window is not stepped; shown again, it is.
    framed[0]->GetGameObject().SetActive(false);
    RunFrames(1);
    EXPECT_EQ(framed[0]->m_Frames, 3);
    EXPECT_EQ(framed[1]->m_Frames, 4);
    framed[0]->GetGameObject().SetActive(true);
    RunFrames(1);
    EXPECT_EQ(framed[0]->m_Frames, 4);
}

// ---- widgets by path ----

TEST_F(WindowBaseTest, WidgetsAreBoundFromTheTableAndAMissingOneIsReportedOrSkipped)
{
    auto* window = LoadWindow<FixtureToolkitWindow>("UI/Fixture/FixtureToolkitWindow");
    ASSERT_NE(window, nullptr);
    window->SetTemplatePath("UI/Fixture/FixtureToolkitWindow");
    EXPECT_EQ(window->MissingRequiredCount(), 0);
    EXPECT_EQ(window->m_Shown, 1);
    ASSERT_NE(window->m_Volume.Resolve(*window), nullptr);
    EXPECT_FLOAT_EQ(window->m_Volume.Resolve(*window)->Value(), 0.5f);
    Channel().Publish(GfxTopics::ShowUi, "bag");
    EXPECT_EQ(window->m_Title.Resolve(*window)->Text(), "bag");
    EXPECT_EQ(window->m_Hint.Resolve(*window)->Text(), "shown bag");
    EXPECT_TRUE(LogLines(Log_Type::LT_Error).empty());

    // The planted template lacks the slider and the optional hint: one line
    // for the slider, nothing for the hint, and the handler still runs.
    ClearLog();
    auto* broken = LoadWindow<FixtureToolkitWindow>("UI/Fixture/FixtureToolkitWindowBroken");
    ASSERT_NE(broken, nullptr);
    EXPECT_EQ(broken->MissingRequiredCount(), 1);
    const auto errors = LogLines(Log_Type::LT_Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "[Error]:FixtureToolkitWindow: template FixtureToolkitWindowBroken has no UISlider at "
                         "\"Panel/Volume\"");
    EXPECT_EQ(broken->m_Hint.Resolve(*broken), nullptr);
    Channel().Publish(GfxTopics::ShowUi, "shop");
    EXPECT_EQ(broken->m_Title.Resolve(*broken)->Text(), "shop");
    EXPECT_EQ(window->m_Title.Resolve(*window)->Text(), "shop");
}

TEST_F(WindowBaseTest, TheTemplateCheckResolvesEveryDeclaredPathWithItsType)
{
    EXPECT_TRUE(CheckWindowTemplate<FixtureToolkitWindow>("UI/Fixture/FixtureToolkitWindow").empty());
    EXPECT_TRUE(CheckWindowTemplate<FixtureHallWindow>("Window/FixtureHallWindow").empty());
    EXPECT_TRUE(CheckWindowTemplate<UILoadingHint>("UI/LoadingScreen", "Hint").empty());
    // The planted fixture: "Panel/Volume" is there without its slider, and
    // the optional "Panel/Hint" is missing (the check holds templates to every row).
    EXPECT_EQ(CheckWindowTemplate<FixtureToolkitWindow>("UI/Fixture/FixtureToolkitWindowBroken"),
              (std::vector<std::string>{"Panel/Volume (UISlider): the object carries no such widget",
                                        "Panel/Hint (UILabel): no object at the path"}));
    EXPECT_EQ(CheckWindowTemplate<FixtureHallWindow>("Window/NoSuchWindow"),
              (std::vector<std::string>{"Window/NoSuchWindow: no such template"}));
    // Nothing of the check stays in the scene, and no window hook ran.
    EXPECT_EQ(Subscribers(), 0);
}

// ---- the recorder ----

TEST_F(WindowBaseTest, TheRecorderSeesBothChannels)
{
    auto* window = LoadWindow<FixtureToolkitWindow>("UI/Fixture/FixtureToolkitWindow");
    ASSERT_NE(window, nullptr);
    Recorder().Clear();
    Channel().Publish(GfxTopics::ShowUi, "bag");
    EXPECT_EQ(Recorder().Keys(EventChannelKind::Gfx), (std::vector<std::string>{"ui#show_ui", "ui#hide_ui"}));
    const auto hidden = Recorder().Of(GfxTopics::HideUi);
    ASSERT_EQ(hidden.size(), 1u);
    EXPECT_EQ(hidden[0]->Arg<std::string>(0), "bag");
    EXPECT_EQ(Recorder().Keys(EventChannelKind::Logic), (std::vector<std::string>{"ui#ge_request_items"}));
    EXPECT_EQ(Recorder().Of(LogicTopics::GeRequestItems).size(), 1u);
    EXPECT_TRUE(Recorder().Of(LogicTopics::GeRequestItems)[0]->Args.empty());
}

}
}
