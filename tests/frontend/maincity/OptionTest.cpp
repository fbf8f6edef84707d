// The options window: its template, the switch-account confirmation (the
// notice cleared first; button 1 logs out on the logic thread and returns
// to the login, any other button changes nothing), the reset of the
// position handed to the world on the logic thread, and close.

#include <gtest/gtest.h>

#include <any>
#include <sstream>
#include <string>
#include <vector>

#include "../../Client/World/WorldFixture.h"
#include "../../Common/Support/FreshDataTables.h"
#include "../Support/TemplateCheck.h"
#include "../Support/WindowDriver.h"
#include "../toolkitui/ToolkitFixture.h"
#include "Client/Interfaces/ILobbyClient.h"
#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Common/DataTable/Text/StrDictionaryProvider.h"
#include "Common/Foundation/ClientConcurrentActionProcessor.h"
#include "GameObjects/Characters/MechaInfo.h"
#include "GfxLogicBridge/Environment.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "frontend/maincity/MainCityComponents.h"
#include "frontend/maincity/Option.h"
#include "frontend/resupdate/NoticeConfigLoader.h"
#include "frontend/windows/UiDriver.h"

namespace FrontendTests {
namespace {

class RecordingLobby final : public NullLobbyClient {
public:
    void QuitClient() override { ++Quits; }
    int Quits = 0;
};

// A caption of buttons 1 and 2 (a text inside the boxed value).
std::string Caption(const RecordedEvent& dialog, std::size_t index)
{
    const std::any& value = dialog.Args.at(index);
    if (const auto* text = std::any_cast<std::string>(&value))
        return *text;
    if (const auto* inner = std::any_cast<std::any>(&value))
        if (const auto* text = std::any_cast<std::string>(inner))
            return *text;
    return "(not a text)";
}

class OptionTest : public ToolkitFixture {
protected:
    void SetUp() override
    {
        ToolkitFixture::SetUp();
        RegisterMainCityComponents();
        SetUpDriverCamera(*UICameraObject());
        UseRows("1\tOption\tUI/MainCity/Option\t\t\t\t\t\ttrue\t\t-1\t\t\n");
        std::istringstream texts("Id\tString\n17\tSwitch?\n140\tConfirm\n157\tCancel\n");
        StrDictionaryProvider::Instance().Load(&texts);
        Environment::Instance().LobbyClient.Wire(&m_Lobby);
        GfxSystem::SetLogicInvoker(&m_Logic);
        m_Receipt = LogicSystem::EventChannelForGfx().Subscribe(GfxTopics::GeReturnLogin,
                                                                MyAction<>([this] { ++m_ReturnLogins; }));
        NoticeConfigLoader::s_NoticeContent = "Maintenance tonight";
    }
    void TearDown() override
    {
        LogicSystem::EventChannelForGfx().Unsubscribe(m_Receipt);
        m_Logic.HandleActions(1 << 20);
        GfxSystem::SetLogicInvoker(&Recorder());
        LobbyClient::Instance().Reset();
        Environment::Instance().LobbyClient.Unwire();
        NoticeConfigLoader::s_NoticeContent.clear();
        ToolkitFixture::TearDown();
    }
    Option* Open()
    {
        Windows().ShowWindowByName(Option::c_WindowName);
        Engine::GameObject* object = Windows().GetWindowGoByName(Option::c_WindowName);
        if (!object)
            return nullptr;
        // Placed in the camera's plane; brought to the root's, where the
        // driver's touches land.
        object->GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
        return object->GetComponent<Option>();
    }
    // The button under the window's object, named by its path from the
    // scene root, as the driver names it.
    void Click(const char* button)
    {
        Engine::GameObject* window = Windows().GetWindowGoByName(Option::c_WindowName);
        ASSERT_NE(window, nullptr);
        std::string path = window->Name();
        for (Engine::Transform* up = window->GetTransform().Parent(); up; up = up->Parent())
            path = up->GetGameObject().Name() + "/" + path;
        UiDriver driver;
        driver.Click(path + "/Panel/" + button);
        ASSERT_TRUE(RunPlan(driver));
    }
    // The logic thread's turn, then the main thread's tick of queued events.
    void RunLogic()
    {
        m_Logic.HandleActions(1 << 20);
        GfxSystem::Tick();
    }

    FreshDataTables m_Tables;
    RecordingLobby m_Lobby;
    ClientAsyncActionProcessor m_Logic;
    std::any m_Receipt;
    int m_ReturnLogins = 0;
};

TEST_F(OptionTest, TheTemplateHoldsEveryPathTheWindowLooksUp)
{
    EXPECT_EQ(CheckWindowTemplate<Option>("UI/MainCity/Option"), std::vector<std::string>{});
}

TEST_F(OptionTest, OnlyTheConfirmButtonLogsOutAndReturnsToTheLogin)
{
    struct Case {
        std::int32_t Button;
        int Quits;
        int ReturnLogins;
    };
    for (const Case c : {Case{2, 0, 0}, Case{0, 0, 0}, Case{1, 1, 1}}) {
        SCOPED_TRACE(c.Button);
        ASSERT_NE(Open(), nullptr);
        Recorder().Clear();
        NoticeConfigLoader::s_NoticeContent = "Maintenance tonight";
        m_Lobby.Quits = 0;
        m_ReturnLogins = 0;
        LobbyClient::Instance().SetCurrentRole(std::make_unique<RoleInfo>()).m_FightingScore = 1234.5f;
        Click("btnSwitchID");
        EXPECT_EQ(NoticeConfigLoader::s_NoticeContent, "") << "cleared before the dialog";
        const auto dialogs = Recorder().Of(GfxTopics::GeShowDialog);
        ASSERT_EQ(dialogs.size(), 1u);
        EXPECT_EQ(dialogs[0]->Arg<std::string>(0), "Switch?");
        EXPECT_EQ(dialogs[0]->Arg<std::string>(1), "");
        EXPECT_EQ(Caption(*dialogs[0], 2), "Confirm");
        EXPECT_EQ(Caption(*dialogs[0], 3), "Cancel");
        EXPECT_FALSE(dialogs[0]->Arg<bool>(5));
        // The window may be gone when the player answers.
        const auto answer = dialogs[0]->Arg<MyAction<std::int32_t>>(4);
        Windows().HideWindowByName(Option::c_WindowName);
        answer(c.Button);
        EXPECT_EQ(m_Lobby.Quits, 0) << "nothing on the main thread";
        RunLogic();
        EXPECT_EQ(m_Lobby.Quits, c.Quits);
        EXPECT_EQ(m_ReturnLogins, c.ReturnLogins);
        // Confirmed, the score is 0: the next report raises no pop-up.
        float score = -1.0f;
        LobbyClient::Instance().ReadRole([&](const RoleInfo& role) { score = role.m_FightingScore; });
        EXPECT_FLOAT_EQ(score, c.Button == 1 ? 0.0f : 1234.5f);
        // The hidden window's copy goes at the end of the frame.
        RunFrames(1);
    }
}

TEST_F(OptionTest, ResetGoesToTheWorldOnTheLogicThreadAndCloseHidesTheWindow)
{
    ASSERT_NE(Open(), nullptr);
    Click("btnResetPosition");
    EXPECT_TRUE(Windows().IsWindowVisible(Option::c_WindowName));
    // Without a player the world's reset does nothing; it runs on the logic side.
    RunLogic();
    Click("btnClose");
    EXPECT_FALSE(Windows().IsWindowVisible(Option::c_WindowName));
}

// The logic thread's part of the reset, on a world of its own.
class OptionResetTest : public WorldTests::WorldFixture { };

TEST_F(OptionResetTest, ThePlayerGoesToUnit20001OrToTheOrigin)
{
    struct Case {
        const char* Name;
        std::string Units;
        ScriptRuntime::Vector3 Expected;
    };
    const Case cases[] = {
        {"unit 20001", "Id\tPos\n7\t1,0,1\n20001\t2,0,5\n", {2.0f, 0.0f, 5.0f}},
        {"no unit 20001", "Id\tPos\n7\t1,0,1\n", {0.0f, 0.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        World().ResetForTests();
        LoadSceneTables();
        ASSERT_TRUE(World().Scenes().ChangeScene(WorldTests::c_City, true));
        DeliverUnits(WorldTests::c_City, c.Units);
        MechaInfo* player = World().Characters().CreatePlayerSelf(1, 0);
        ASSERT_NE(player, nullptr);
        player->GetMovementStateInfo().SetPosition(ScriptRuntime::Vector3(9.0f, 1.0f, -4.0f));
        Option::ResetPlayerPosition(World());
        const ScriptRuntime::Vector3 at = player->GetMovementStateInfo().GetPosition3D();
        EXPECT_FLOAT_EQ(at.X, c.Expected.X);
        EXPECT_FLOAT_EQ(at.Y, c.Expected.Y);
        EXPECT_FLOAT_EQ(at.Z, c.Expected.Z);
    }
    // Without a player nothing happens.
    World().ResetForTests();
    Option::ResetPlayerPosition(World());
    EXPECT_EQ(World().Characters().GetPlayerSelf(), nullptr);
}

}
}
