// Commands the root object answers by name that hand over to the window
// manager and the story dialogs (no frame runs, so no thread starts).
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "FrontendTestSupport.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "Platform/Engine/Console.h"
#include "Platform/Engine/GameObject.h"
#include "frontend/FrontendServices.h"
#include "frontend/GameLogic.h"

namespace {

class RootCommandsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_Folder = FrontendTests::FreshFolder("root");
        FrontendTests::ResetEngine(m_Folder);
        FrontendServices::Reset();
        FrontendServices::Calls& calls = FrontendServices::Installed();
        calls.SetAllUiVisible = MyAction<bool>([this](bool v) { m_Calls.push_back(std::string("SetAllUiVisible ") + (v ? "true" : "false")); });
        calls.ShowWindowByName = MyAction<std::string>([this](std::string n) { m_Calls.push_back("Show " + n); });
        calls.HideWindowByName = MyAction<std::string>([this](std::string n) { m_Calls.push_back("Hide " + n); });
        calls.OpenExclusionWindow = MyAction<std::string>([this](std::string n) { m_Calls.push_back("OpenExclusion " + n); });
        calls.CloseExclusionWindow = MyAction<std::string>([this](std::string n) { m_Calls.push_back("CloseExclusion " + n); });
        calls.GetWindowGoByName = MyFunc<std::string, Engine::GameObject*>([this](std::string n) -> Engine::GameObject* {
            m_Calls.push_back("Find " + n);
            for (const std::string& open : m_OpenWindows)
                if (open == n)
                    return Engine::GameObject::FindActive(n);
            return nullptr;
        });
        calls.GetStoryInfoByID = MyFunc<std::int32_t, std::optional<StoryDlgInfo>>([](std::int32_t id) -> std::optional<StoryDlgInfo> {
            if (id == 11)
                return StoryDlgInfo{11, StoryDlgType::Small};
            if (id == 22)
                return StoryDlgInfo{22, StoryDlgType::Big};
            return std::nullopt;
        });
        calls.TriggerStoryOnPanel = MyFunc<Engine::GameObject*, StoryDlgInfo, bool>([this](Engine::GameObject* go, StoryDlgInfo info) {
            m_Calls.push_back("Panel " + go->Name() + " " + std::to_string(info.StoryId));
            return true;
        });
        calls.KillStoryDlgWithoutOverEvent = MyFunc<Engine::GameObject*, bool>([this](Engine::GameObject* go) {
            m_Calls.push_back("Kill " + go->Name());
            return true;
        });
        m_Root = &GameLogic::CreateRoot().GetGameObject();
        m_Calls.clear();
    }
    void TearDown() override
    {
        FrontendServices::Reset();
        Engine::Reset();
        std::filesystem::remove_all(m_Folder);
    }
    void OpenWindow(const std::string& name)
    {
        Engine::CreateGameObject(name);
        m_OpenWindows.push_back(name);
    }

    std::filesystem::path m_Folder;
    Engine::GameObject* m_Root = nullptr;
    std::vector<std::string> m_Calls;
    std::vector<std::string> m_OpenWindows;
};

TEST_F(RootCommandsTest, WindowCommandsReachTheWindowManager)
{
    struct Case {
        const char* Message;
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
        m_Calls.clear();
        EXPECT_TRUE(m_Root->SendMessage(c.Message, c.Argument));
        EXPECT_EQ(m_Calls, std::vector<std::string>{c.Expected});
    }
}

TEST_F(RootCommandsTest, CommandsWithoutAnInstalledWindowManagerDoNothing)
{
    FrontendServices::Reset();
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
    EXPECT_EQ(m_Calls, (std::vector<std::string>{"Find StoryDlgBig"}));

    m_Calls.clear();
    OpenWindow("StoryDlgBig");
    m_Root->SendMessage("TriggerStory", std::int32_t(22));
    EXPECT_EQ(m_Calls, (std::vector<std::string>{"Find StoryDlgBig", "Panel StoryDlgBig 22"}));

    // A small dialog shows its window first, then hands the story to its panel.
    m_Calls.clear();
    OpenWindow("StoryDlgSmall");
    m_Root->SendMessage("TriggerStory", std::int32_t(11));
    EXPECT_EQ(m_Calls, (std::vector<std::string>{"Show StoryDlgSmall", "Find StoryDlgSmall", "Panel StoryDlgSmall 11"}));
}

TEST_F(RootCommandsTest, StopCurrentStoryClosesEveryOpenDialogSmallFirst)
{
    m_Root->SendMessage("StopCurrentStory");
    EXPECT_EQ(m_Calls, (std::vector<std::string>{"Find StoryDlgSmall", "Find StoryDlgBig"}));

    m_Calls.clear();
    OpenWindow("StoryDlgBig");
    OpenWindow("StoryDlgSmall");
    m_Root->SendMessage("StopCurrentStory");
    EXPECT_EQ(m_Calls, (std::vector<std::string>{"Find StoryDlgSmall", "Kill StoryDlgSmall", "Find StoryDlgBig", "Kill StoryDlgBig"}));
}

TEST_F(RootCommandsTest, StartCountDownPublishesTheSecondsToTheGraphicsSide)
{
    std::vector<std::int32_t> seen;
    PublishSubscribeSystem& channel = GfxSystem::Instance().EventChannelForGfx();
    auto receipt = channel.Subscribe("ge_pvp_counttime", "ui", MyAction<std::int32_t>([&](std::int32_t s) { seen.push_back(s); }));
    EXPECT_TRUE(m_Root->SendMessage("StartCountDown", std::int32_t(10)));
    EXPECT_TRUE(m_Root->SendMessage("StartCountDown", std::int32_t(3)));
    channel.Unsubscribe(receipt);
    EXPECT_EQ(seen, (std::vector<std::int32_t>{10, 3}));
}

TEST_F(RootCommandsTest, UpdateProgressSetsTheLoadingTipAndProgressAndRefusesOtherArguments)
{
    GfxSystem& bridge = GfxSystem::Instance();
    EXPECT_TRUE(m_Root->SendMessage("UpdateProgress", MakeArgs(0.25f, "Entering the hall")));
    EXPECT_EQ(bridge.GetLoadingTip(), "Entering the hall");
    EXPECT_FLOAT_EQ(bridge.GetLoadingProgress(), 0.25f);

    const std::vector<std::pair<const char*, std::any>> refused = {
        {"no tip", std::any(MakeArgs(0.5f))},
        {"swapped", std::any(MakeArgs("tip", 0.5f))},
        {"a whole number", std::any(MakeArgs(1, "tip"))},
        {"one more", std::any(MakeArgs(0.5f, "tip", 1))},
        {"not a list", std::any(std::string("0.5"))},
    };
    for (const auto& [name, argument] : refused) {
        SCOPED_TRACE(name);
        Engine::Console::Clear();
        m_Root->SendMessage("UpdateProgress", argument);
        EXPECT_TRUE(Engine::Console::Contains(Engine::ConsoleLevel::Error, "GameLogic.UpdateProgress takes (float progress, string tip)"));
        EXPECT_EQ(bridge.GetLoadingTip(), "Entering the hall");
        EXPECT_FLOAT_EQ(bridge.GetLoadingProgress(), 0.25f);
    }
}

TEST_F(RootCommandsTest, AStoryPanelThatThrowsIsDroppedQuietly)
{
    FrontendServices::Installed().TriggerStoryOnPanel =
        MyFunc<Engine::GameObject*, StoryDlgInfo, bool>([](Engine::GameObject*, StoryDlgInfo) -> bool { throw std::runtime_error("panel"); });
    OpenWindow("StoryDlgBig");
    EXPECT_TRUE(m_Root->SendMessage("TriggerStory", std::int32_t(22)));
    EXPECT_EQ(Engine::Console::ErrorCount(), 0u);
}

}
