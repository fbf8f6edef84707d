// Commands the root object answers by name that hand over to the window
// manager and the story dialogs (no frame runs, so no thread starts).
#include <gtest/gtest.h>

#include <any>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Common/Foundation/ClientConcurrentActionProcessor.h"
#include "Common/Foundation/GlobalVariables.h"
#include "FrontendTestSupport.h"
#include "GfxLogicBridge/Environment.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "Platform/Engine/Core/Console.h"
#include "Platform/Engine/Core/GameObject.h"
#include "frontend/GameLogic.h"
#include "frontend/Interfaces/IStoryDialogs.h"
#include "frontend/Interfaces/IWindowManager.h"

namespace {

using Calls = std::vector<std::string>;

// A window manager that records every command and finds the windows a test opened.
class RecordingWindows final : public NullWindowManager {
public:
    // Keeps references to both vectors and copies neither, so a window the test opens later is
    // found and the recorded calls land directly in the fixture's list.
    RecordingWindows(Calls& calls, const std::vector<std::string>& open)
        : m_Calls(calls)
        , m_Open(open)
    { }
    void SetAllUiVisible(bool v) override
    {
        m_Calls.push_back(std::string("SetAllUiVisible ") + (v ? "true" : "false"));
    }
    void ShowWindowByName(const std::string& n) override { m_Calls.push_back("Show " + n); }
    void HideWindowByName(const std::string& n) override { m_Calls.push_back("Hide " + n); }
    void OpenExclusionWindow(const std::string& n) override { m_Calls.push_back("OpenExclusion " + n); }
    void CloseExclusionWindow(const std::string& n) override { m_Calls.push_back("CloseExclusion " + n); }
    // The lookup is recorded before its outcome is known, so "Find" alone in the list means that
    // the window was closed. A name must have been opened by the test for the engine to be asked;
    // otherwise the answer is null.
    Engine::GameObject* GetWindowGoByName(const std::string& n) override
    {
        m_Calls.push_back("Find " + n);
        for (const std::string& open : m_Open)
            if (open == n)
                return Engine::GameObject::FindActive(n);
        return nullptr;
    }

private:
    Calls& m_Calls;
    const std::vector<std::string>& m_Open;
};

// Stories 11 (small dialog) and 22 (big dialog); every panel records.
class RecordingStoryDialogs final : public IStoryDialogs {
public:
    explicit RecordingStoryDialogs(Calls& calls)
        : m_Calls(calls)
    { }
    std::optional<StoryDlgInfo> GetStoryInfoByID(std::int32_t id) override
    {
        if (id == 11)
            return StoryDlgInfo{11, StoryDlgType::Small};
        if (id == 22)
            return StoryDlgInfo{22, StoryDlgType::Big};
        // An empty optional is the answer for an unknown id, such as the 5 used below, and leads
        // the root to its error line.
        return std::nullopt;
    }
    bool TriggerStoryOnPanel(Engine::GameObject& go, const StoryDlgInfo& info) override
    {
        // Throws before the call is recorded, so a throwing panel leaves no "Panel" entry behind.
        if (PanelThrows)
            throw std::runtime_error("panel");
        m_Calls.push_back("Panel " + go.Name() + " " + std::to_string(info.StoryId));
        return true;
    }
    bool KillStoryDlgWithoutOverEvent(Engine::GameObject& go) override
    {
        m_Calls.push_back("Kill " + go.Name());
        return true;
    }
    bool PanelThrows = false;

private:
    Calls& m_Calls;
};

class RootCommandsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_Folder = FrontendTests::FreshFolder("root");
        FrontendTests::ResetEngine(m_Folder);
        Environment& env = Environment::Instance();
        // Connections of an earlier test are dropped before the recorders go in. The root is
        // created after that, and the list is cleared last so that anything recorded during
        // creation does not count as a test's own call.
        env.UnwireAll();
        env.WindowManager.Wire(&m_Windows);
        env.StoryDialogs.Wire(&m_Dialogs);
        m_Root = &GameLogic::CreateRoot().GetGameObject();
        m_Calls.clear();
    }
    void TearDown() override
    {
        // The environment holds the addresses of the two recorders, which are members of this
        // fixture, so they are disconnected while they still exist.
        Environment::Instance().UnwireAll();
        Engine::Reset();
        std::filesystem::remove_all(m_Folder);
    }
    // A window counts as open only when both steps are done: the recorder looks for the name in
    // the list first and then asks the engine for an active object of that name.
    void OpenWindow(const std::string& name)
    {
        Engine::CreateGameObject(name);
        m_OpenWindows.push_back(name);
    }

    std::filesystem::path m_Folder;
    // The engine owns this object, and Engine::Reset in TearDown ends its life; the fixture only
    // borrows the pointer.
    Engine::GameObject* m_Root = nullptr;
    // The two vectors are declared ahead of the recorders that refer to them. Members are
    // destroyed in reverse order, so the recorders go first and never outlast what they point to.
    Calls m_Calls;
    std::vector<std::string> m_OpenWindows;
    RecordingWindows m_Windows{m_Calls, m_OpenWindows};
    RecordingStoryDialogs m_Dialogs{m_Calls};
};

TEST_F(RootCommandsTest, WindowCommandsReachTheWindowManager)
{
    struct Case {
        const char* Message;
        // std::any keeps the exact type it is given, which is why the cases wrap their text in
        // std::string: a bare literal would be stored as a const char pointer, a different type to
        // the receiver.
        std::any Argument;
        std::string Expected;
    };
    const std::vector<Case> cases = {
        {"ShowUi", false, "SetAllUiVisible false"},
        {"ShowUi", true, "SetAllUiVisible true"},
        {"ShowWindow", std::string("Bag"), "Show Bag"},
        {"HideWindow", std::string("Bag"), "Hide Bag"},
        {"OpenExclusionWindow", std::string("Mail"), "OpenExclusion Mail"},
        {"CloseExclusionWindow", std::string("Mail"), "CloseExclusion Mail"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Message);
        // The list is emptied for each case, so the exact comparison below also shows that a
        // command causes one call and no others.
        m_Calls.clear();
        EXPECT_TRUE(m_Root->SendMessage(c.Message, c.Argument));
        EXPECT_EQ(m_Calls, std::vector<std::string>{c.Expected});
    }
}

TEST_F(RootCommandsTest, CommandsWithoutAnInstalledWindowManagerDoNothing)
{
    // Takes out the recorders that SetUp installed. SendMessage must still return true, because
    // the root answers the message even when there is nobody to pass it to. Story 11 is known to
    // the recording dialogs, so its error line shows that they are no longer asked.
    Environment::Instance().UnwireAll();
    for (const char* message : {"ShowWindow", "HideWindow", "OpenExclusionWindow", "CloseExclusionWindow"})
        EXPECT_TRUE(m_Root->SendMessage(message, std::string("Bag")));
    EXPECT_TRUE(m_Root->SendMessage("ShowUi", true));
    EXPECT_TRUE(m_Root->SendMessage("StopCurrentStory"));
    // No story manager: every id is unknown.
    EXPECT_TRUE(m_Root->SendMessage("TriggerStory", std::int32_t(11)));
    EXPECT_TRUE(Engine::Console::Contains(Engine::ConsoleLevel::Error, "Wrong Story id = 11"));
}

TEST_F(RootCommandsTest, TriggerStoryChoosesTheDialogByItsType)
{
    // Unknown story: an error line and nothing else.
    m_Root->SendMessage("TriggerStory", std::int32_t(5));
    EXPECT_TRUE(Engine::Console::Contains(Engine::ConsoleLevel::Error, "Wrong Story id = 5"));
    EXPECT_TRUE(m_Calls.empty());

    // A big dialog never opens its window: with "StoryDlgBig" closed nothing shows.
    m_Root->SendMessage("TriggerStory", std::int32_t(22));
    // The window is looked up and no "Show" comes before it; since the lookup finds nothing, the
    // story goes no further.
    EXPECT_EQ(m_Calls, (std::vector<std::string>{"Find StoryDlgBig"}));

    m_Calls.clear();
    OpenWindow("StoryDlgBig");
    m_Root->SendMessage("TriggerStory", std::int32_t(22));
    EXPECT_EQ(m_Calls, (std::vector<std::string>{"Find StoryDlgBig", "Panel StoryDlgBig 22"}));

    // A small dialog shows its window first, then hands the story to its panel.
    m_Calls.clear();
    // The recorder's "Show" only writes a line and opens nothing, so the window has to be opened
    // here for the lookup that follows to succeed. StoryDlgBig is still open from above, yet it
    // must not be touched.
    OpenWindow("StoryDlgSmall");
    m_Root->SendMessage("TriggerStory", std::int32_t(11));
    EXPECT_EQ(m_Calls,
              (std::vector<std::string>{"Show StoryDlgSmall", "Find StoryDlgSmall", "Panel StoryDlgSmall 11"}));
}

TEST_F(RootCommandsTest, StopCurrentStoryClosesEveryOpenDialogSmallFirst)
{
    // With both windows closed each is still looked up, and no "Kill" follows a lookup that found
    // nothing.
    m_Root->SendMessage("StopCurrentStory");
    EXPECT_EQ(m_Calls, (std::vector<std::string>{"Find StoryDlgSmall", "Find StoryDlgBig"}));

    m_Calls.clear();
    // The big window is opened first on purpose: the expected order starts with the small one, so
    // it must come from the command and not from the order of opening.
    OpenWindow("StoryDlgBig");
    OpenWindow("StoryDlgSmall");
    m_Root->SendMessage("StopCurrentStory");
    EXPECT_EQ(m_Calls, (std::vector<std::string>{"Find StoryDlgSmall", "Kill StoryDlgSmall", "Find StoryDlgBig",
                                                 "Kill StoryDlgBig"}));
}

TEST_F(RootCommandsTest, StartCountDownPublishesTheSecondsToTheGraphicsSide)
{
    std::vector<std::int32_t> seen;
    GfxEventChannel& channel = GfxSystem::Instance().EventChannelForGfx();
    // The callback writes into a local vector and the channel belongs to the process, so the
    // receipt is kept and given back before the test ends. No frame runs between sending and
    // checking, so the values must arrive during SendMessage itself.
    auto receipt = channel.Subscribe(GfxTopics::GePvpCounttime,
                                     MyAction<std::int32_t>([&](std::int32_t s) { seen.push_back(s); }));
    EXPECT_TRUE(m_Root->SendMessage("StartCountDown", std::int32_t(10)));
    EXPECT_TRUE(m_Root->SendMessage("StartCountDown", std::int32_t(3)));
    channel.Unsubscribe(receipt);
    EXPECT_EQ(seen, (std::vector<std::int32_t>{10, 3}));
}

TEST_F(RootCommandsTest, UpdateProgressSetsTheLoadingTipAndProgressAndRefusesOtherArguments)
{
    GfxSystem& bridge = GfxSystem::Instance();
    // Sets a known tip and progress first. Each refused call below has to leave exactly these two
    // values, which shows that a bad list is not applied in part.
    EXPECT_TRUE(m_Root->SendMessage("UpdateProgress", MakeArgs(0.25f, "Entering the hall")));
    EXPECT_EQ(bridge.Loading().GetLoadingTip(), "Entering the hall");
    EXPECT_FLOAT_EQ(bridge.Loading().GetLoadingProgress(), 0.25f);

    // Each case breaks one rule: the number of arguments, their order, their type or the list
    // itself. The whole number 1 is an int and is refused, not converted to a float.
    const std::vector<std::pair<const char*, std::any>> refused = {
        {"no tip", std::any(MakeArgs(0.5f))},
        {"swapped", std::any(MakeArgs("tip", 0.5f))},
        {"a whole number", std::any(MakeArgs(1, "tip"))},
        {"one more", std::any(MakeArgs(0.5f, "tip", 1))},
        {"not a list", std::any(std::string("0.5"))},
    };
    for (const auto& [name, argument] : refused) {
        SCOPED_TRACE(name);
        // Without this the error line of an earlier case would still be on the console and would
        // satisfy the check for the next one.
        Engine::Console::Clear();
        m_Root->SendMessage("UpdateProgress", argument);
        EXPECT_TRUE(Engine::Console::Contains(Engine::ConsoleLevel::Error,
                                              "GameLogic.UpdateProgress takes (float progress, string tip)"));
        EXPECT_EQ(bridge.Loading().GetLoadingTip(), "Entering the hall");
        EXPECT_FLOAT_EQ(bridge.Loading().GetLoadingProgress(), 0.25f);
    }
}

TEST_F(RootCommandsTest, AStoryPanelThatThrowsIsDroppedQuietly)
{
    m_Dialogs.PanelThrows = true;
    OpenWindow("StoryDlgBig");
    // The window is open so that the lookup succeeds and the story really reaches the throwing
    // panel. The message still counts as answered, and the exception leaves no error line.
    EXPECT_TRUE(m_Root->SendMessage("TriggerStory", std::int32_t(22)));
    EXPECT_EQ(Engine::Console::ErrorCount(), 0u);
}

// Debug mode, with the bridge's logic invoker a queue the test runs itself.
class DebugRootCommandsTest : public RootCommandsTest {
protected:
    void SetUp() override
    {
        // The base comes first, as it resets the engine and builds the root. Debug mode and the
        // invoker are process-wide settings, so TearDown has to take both back before the base
        // cleans up.
        RootCommandsTest::SetUp();
        GlobalVariables::Instance().SetIsDebug(true);
        GfxSystem::SetLogicInvoker(&m_Logic);
    }
    void TearDown() override
    {
        for (auto& receipt : m_Receipts)
            GfxSystem::EventChannelForLogic().Unsubscribe(receipt);
        // The bridge holds a bare pointer to m_Logic, a member of this fixture, so it is cleared
        // before the member is destroyed.
        GfxSystem::SetLogicInvoker(nullptr);
        GlobalVariables::Instance().SetIsDebug(false);
        RootCommandsTest::TearDown();
    }

    ClientAsyncActionProcessor m_Logic;
    // Kept as std::any in one list so that TearDown can return the receipts of topics with and
    // without a text in the same loop.
    std::vector<std::any> m_Receipts;
};

TEST_F(DebugRootCommandsTest, ConsoleCommandsArePublishedThroughTheBridgesLogicInvoker)
{
    struct Case {
        const char* Message;
        std::string Argument;
        const char* Event;
        std::string Published;
    };
    const std::vector<Case> cases = {
        {"OnExecScript", "log(1);", "ge_execscript", "ge_execscript log(1);"},
        {"OnExecCommand", "additem 1", "ge_execcommand", "ge_execcommand additem 1"},
        {"OnResetDsl", "ignored", "ge_resetdsl", "ge_resetdsl"},
    };
    std::vector<std::string> published;
    // The two topics that carry a text share one loop, and each callback keeps its own copy of the
    // event name since the loop variable moves on. The reset topic carries nothing and is
    // subscribed separately, so its "ignored" argument must not appear in what is published.
    for (const LogicTopic<std::string>* topic : {&LogicTopics::GeExecscript, &LogicTopics::GeExeccommand})
        m_Receipts.push_back(GfxSystem::EventChannelForLogic().Subscribe(
            *topic, MyAction<std::string>([&published, event = topic->NameText()](std::string text) {
                published.push_back(event + " " + text);
            })));
    m_Receipts.push_back(GfxSystem::EventChannelForLogic().Subscribe(
        LogicTopics::GeResetdsl, MyAction<>([&published] { published.push_back("ge_resetdsl"); })));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Message);
        published.clear();
        EXPECT_TRUE(m_Root->SendMessage(c.Message, c.Argument));
        // Queued for the logic thread, not published on the main thread.
        EXPECT_TRUE(published.empty());
        // Runs the queued actions here on the test's own thread. An empty list just before and the
        // full text just after show that the command travelled through the invoker.
        m_Logic.HandleActions(100);
        EXPECT_EQ(published, std::vector<std::string>{c.Published});
    }
}

}
