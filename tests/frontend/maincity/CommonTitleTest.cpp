// The common title bar and the small main-city buttons on a fixture window:
// the template, the labels (rewritten only on change), the close and coin
// controls, the coin-shop and stamina toggles, and the return message.

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "../../Common/Support/FreshDataTables.h"
#include "../Support/TemplateCheck.h"
#include "../toolkitui/ToolkitFixture.h"
#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Common/DataTable/Character/PlayerConfigProvider.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "MainCityTestSupport.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Rendering/Camera.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UISprite.h"
#include "frontend/maincity/MainCityComponents.h"
#include "frontend/maincity/UICommonTitle.h"
#include "frontend/toolkitui/QORUiRoot.h"

namespace FrontendTests {
namespace {

class CommonTitleTest : public ToolkitFixture {
protected:
    void SetUp() override
    {
        ToolkitFixture::SetUp();
        SetUpDriverCamera(*UICameraObject());
        RegisterMainCityComponents();
        m_Queue.Install(Recorder());
        UseRows(MainCityRows() + "200\tTitleFixture\tUI/Fixture/CommonTitleFixture\t\t\t\t\t\ttrue\t\t-1\t\t\n");
        m_Mode = QORUiRoot::InputMode();
    }
    void TearDown() override
    {
        QORUiRoot::SetInputMode(m_Mode);
        LobbyClient::Instance().Reset();
        m_Queue.Uninstall();
        ToolkitFixture::TearDown();
    }
    Engine::GameObject& Window()
    {
        Windows().ShowWindowByName("TitleFixture");
        return *Windows().GetWindowGoByName("TitleFixture");
    }
    std::string Text(const char* path)
    {
        return Window().GetTransform().Find(path)->GetGameObject().GetComponent<Ui::UILabel>()->Text();
    }
    // A finger's tap on the control at the path below the window.
    void Press(const char* path) { EXPECT_TRUE(Tap(Window().GetTransform().Find(path)->GetGameObject())) << path; }

    FreshDataTables m_Tables;
    StoryQueue m_Queue;
    InputType m_Mode = InputType::Joystick;
};

TEST_F(CommonTitleTest, TheFixtureTemplateHoldsEveryPathTheBarLooksUp)
{
    EXPECT_EQ(CheckWindowTemplate<UICommonTitle>("UI/Fixture/CommonTitleFixture", "CommonTitle"),
              std::vector<std::string>{});
}

TEST_F(CommonTitleTest, TheBarShowsTheRoleAndRewritesALabelOnlyWhenItsValueChanges)
{
    std::istringstream heroes("Id\tName\tPortrait\n2\tMage\tmage_head\n");
    PlayerConfigProvider::Instance().LoadPlayerConfig(&heroes);
    RoleInfo& role = LobbyClient::Instance().SetCurrentRole(std::make_unique<RoleInfo>());
    role.m_Level = 7;
    role.m_FightingScore = 1234.9f;
    role.m_Gold = 55;
    role.m_Money = 9000;
    role.m_HeroId = 2;
    Window();
    RunFrames(1);
    EXPECT_EQ(Text("CommonTitle/Level"), "Lv.7");
    EXPECT_EQ(Text("CommonTitle/Fighting"), "1234");
    EXPECT_EQ(Text("CommonTitle/Diamond"), "55");
    EXPECT_EQ(Text("CommonTitle/MoneyCoin"), "9000");
    EXPECT_EQ(Window()
                  .GetTransform()
                  .Find("CommonTitle/Portrait")
                  ->GetGameObject()
                  .GetComponent<Ui::UISprite>()
                  ->SpriteName(),
              "mage_head");
    // Nothing changed: the frames leave the labels alone.
    Window().GetTransform().Find("CommonTitle/Level")->GetGameObject().GetComponent<Ui::UILabel>()->SetText("kept");
    RunFrames(3);
    EXPECT_EQ(Text("CommonTitle/Level"), "kept");
    {
        auto lock = LobbyClient::Instance().LockForWrite();
        role.m_Money = 8000;
        role.m_FightingScore = -3.7f;
    }
    RunFrames(1);
    EXPECT_EQ(Text("CommonTitle/MoneyCoin"), "8000");
    EXPECT_EQ(Text("CommonTitle/Fighting"), "-3");
    // Without a role nothing changes.
    LobbyClient::Instance().Reset();
    RunFrames(1);
    EXPECT_EQ(Text("CommonTitle/MoneyCoin"), "8000");
}

TEST_F(CommonTitleTest, ThePurchaseButtonsToggleOnlyLoadedWindowsAndTheStaminaButtonFlipsTheInputMode)
{
    QORUiRoot::SetInputMode(InputType::Joystick);
    // Before "GoldBuy" was ever loaded the coin-shop button does nothing.
    Press("ShopButton");
    EXPECT_EQ(Windows().GetWindowGoByName("GoldBuy"), nullptr);
    // The bar's coin control opens it; the button then closes it, and a
    // window made when first shown is gone once closed.
    Press("CommonTitle/BuyCoin");
    EXPECT_TRUE(Windows().IsWindowVisible("GoldBuy"));
    Press("ShopButton");
    EXPECT_FALSE(Windows().IsWindowVisible("GoldBuy"));
    RunFrames(1);
    Press("ShopButton");
    EXPECT_FALSE(Windows().IsWindowVisible("GoldBuy"));
    Press("CommonTitle/BuyCoin");
    EXPECT_TRUE(Windows().IsWindowVisible("GoldBuy"));

    // The stamina button: every click flips the input mode first, also while
    // "TiliBuy" is not loaded and nothing opens; then a toggle once it is.
    Press("StaminaButton");
    EXPECT_EQ(Windows().GetWindowGoByName("TiliBuy"), nullptr);
    EXPECT_EQ(QORUiRoot::InputMode(), InputType::Touch);
    ASSERT_NE(Windows().LoadDeactiveWindow("TiliBuy", UICameraObject()->GetComponent<Engine::Camera>()), nullptr);
    Press("StaminaButton");
    EXPECT_TRUE(Windows().IsWindowVisible("TiliBuy"));
    EXPECT_EQ(QORUiRoot::InputMode(), InputType::Joystick);
    Press("StaminaButton");
    EXPECT_FALSE(Windows().IsWindowVisible("TiliBuy"));
    EXPECT_EQ(QORUiRoot::InputMode(), InputType::Touch);

    // The return button asks the scene's story; the close control hides the bar's window.
    Press("ReturnButton");
    EXPECT_EQ(m_Queue.Stories, std::vector<std::string>{"returntomaincity"});
    Press("CommonTitle/Close");
    EXPECT_FALSE(Windows().IsWindowVisible("TitleFixture"));
}

}
}
