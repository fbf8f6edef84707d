// The main city's player info bar: its subtree of "MainCityUI", the fight
// value counted in steps of a hundredth of the change over the duration,
// the experience bar from the level-up table, the labels rewritten only
// when their value changes, and the purchase buttons clicked as a player
// does.

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "../Support/TemplateCheck.h"
#include "../Support/WindowDriver.h"
#include "../toolkitui/ToolkitFixture.h"
#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Common/DataTable/Character/PlayerConfigProvider.h"
#include "Common/Support/FreshDataTables.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Ui/UIMarkup.h"
#include "frontend/maincity/CommonPlayerInfo.h"
#include "frontend/maincity/MainCityComponents.h"
#include "frontend/shops/NewRechargeUI.h"
#include "frontend/windows/UiDriver.h"

namespace FrontendTests {
namespace {

constexpr float c_Step = CommonPlayerInfo::c_StepSeconds;

class CommonPlayerInfoTest : public ToolkitFixture {
protected:
    void SetUp() override
    {
        ToolkitFixture::SetUp();
        RegisterMainCityComponents();
        SetUpDriverCamera(*UICameraObject());
        std::istringstream levels("Level\tConsumeExp\n1\t100\n2\t400\n3\t400\n4\t1000\n");
        PlayerConfigProvider::Instance().LoadPlayerLevelupExpConfig(&levels);
        std::istringstream heroes("Id\tName\tPortrait\n3\tHero\thero_03\n");
        PlayerConfigProvider::Instance().LoadPlayerConfig(&heroes);
        UseRows("1\tTiliBuy\tUI/Fixture/PlainToolkitWindow\t\t\t\t\t\ttrue\t\t-1\t\t\n"
                "2\tGoldBuy\tUI/Fixture/PlainToolkitWindow\t\t\t\t\t\ttrue\t\t-1\t\t\n"
                "3\tNewRechargeUI\tUI/Fixture/PlainToolkitWindow\t\t\t\t\t\ttrue\t\t-1\t\t\n");
    }
    void TearDown() override
    {
        LobbyClient::Instance().Reset();
        ToolkitFixture::TearDown();
    }
    static void EnterRole(int level, int exp, float fight = 0.0f)
    {
        auto role = std::make_unique<RoleInfo>();
        role->m_Nickname = "Rook";
        role->m_HeroId = 3;
        role->m_Level = level;
        role->m_Exp = exp;
        role->m_FightingScore = fight;
        LobbyClient::Instance().SetCurrentRole(std::move(role));
    }
    template <class Change>
    static void ChangeRole(Change&& change)
    {
        LobbyClient& lobby = LobbyClient::Instance();
        auto lock = lobby.LockForWrite();
        change(*lobby.CurrentRole());
    }
    CommonPlayerInfo* LoadBar()
    {
        Engine::GameObject* city = LoadTemplate("UI/MainCity/MainCityUI");
        if (!city)
            return nullptr;
        city->GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
        Engine::Transform* bar = city->GetTransform().Find("PlayerInfo");
        m_Bar = bar ? bar->GetGameObject().GetComponent<CommonPlayerInfo>() : nullptr;
        return m_Bar;
    }
    std::string Text(Ui::WidgetRef<Ui::UILabel>& label) { return label.Resolve(*m_Bar)->Text(); }
    static void FightValueChanged() { LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeUiFightvaluechange); }
    // Every value the fight label shows from now on, one entry per change.
    std::vector<int> FightValuesOver(int frames)
    {
        std::vector<int> seen{std::stoi(Text(m_Bar->FightingValue))};
        for (int i = 0; i < frames; ++i) {
            RunFrames(1, c_Step);
            const int now = std::stoi(Text(m_Bar->FightingValue));
            if (seen.back() != now)
                seen.push_back(now);
        }
        return seen;
    }

    FreshDataTables m_Tables;
    CommonPlayerInfo* m_Bar = nullptr;
};

TEST_F(CommonPlayerInfoTest, TheMainCityTemplateHoldsEveryPathTheBarLooksUp)
{
    EXPECT_EQ(CheckWindowTemplate<CommonPlayerInfo>("UI/MainCity/MainCityUI", "PlayerInfo"),
              std::vector<std::string>{});
    EnterRole(1, 0);
    ASSERT_NE(LoadBar(), nullptr);
    EXPECT_NE(m_Bar->GetTransform().Find(CommonPlayerInfo::c_VipPath), nullptr);
}

TEST_F(CommonPlayerInfoTest, TheFightValueCountsInStepsOfAHundredthOfTheChangePerDuration)
{
    struct Case {
        const char* Name;
        float From;
        float To;
        int Step;
        int Final;
    };
    const Case cases[] = {
        {"100 to 251: 151 x 0.01 / 0.5 = 3.02", 100.0f, 251.0f, 3, 251},
        {"a change of 30 steps by 1", 500.0f, 530.0f, 1, 530},
        {"down by 200", 700.0f, 500.0f, 4, 500},
        {"a score of 1234.9 shows as 1234", 1000.0f, 1234.9f, 4, 1234},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EnterRole(1, 0, c.From);
        ASSERT_NE(LoadBar(), nullptr);
        EXPECT_EQ(Text(m_Bar->FightingValue), std::to_string(static_cast<int>(c.From)));
        ChangeRole([&](RoleInfo& role) { role.m_FightingScore = c.To; });
        FightValueChanged();
        EXPECT_FALSE(m_Bar->IsValueChangeComplete());
        std::vector<int> seen = FightValuesOver(400);
        seen.insert(seen.begin(), static_cast<int>(c.From));
        EXPECT_TRUE(m_Bar->IsValueChangeComplete());
        EXPECT_EQ(seen.back(), c.Final);
        // Every step but the last (which lands on the target) is the step.
        for (std::size_t i = 1; i + 1 < seen.size(); ++i)
            EXPECT_EQ(std::abs(seen[i] - seen[i - 1]), c.Step) << i;
        const int distance = std::abs(c.Final - static_cast<int>(c.From));
        EXPECT_EQ(static_cast<int>(seen.size()) - 1, (distance + c.Step - 1) / c.Step);
        for (int value : seen)
            EXPECT_TRUE(c.To > c.From ? value <= c.Final : value >= c.Final) << "past the target: " << value;
        Engine::DestroyNow(&m_Bar->GetTransform().Parent()->GetGameObject());
    }
}

TEST_F(CommonPlayerInfoTest, AChangeMidCountShowsThePreviousTargetAndCountsOnFromThere)
{
    EnterRole(1, 0, 100.0f);
    ASSERT_NE(LoadBar(), nullptr);
    ChangeRole([](RoleInfo& role) { role.m_FightingScore = 150.0f; });
    FightValueChanged();
    RunFrames(3, c_Step);
    EXPECT_EQ(Text(m_Bar->FightingValue), "104");
    ChangeRole([](RoleInfo& role) { role.m_FightingScore = 130.0f; });
    FightValueChanged();
    // The previous target (150), then the count from there down by 1 a step.
    EXPECT_EQ(Text(m_Bar->FightingValue), "149");
    const std::vector<int> seen = FightValuesOver(60);
    EXPECT_EQ(seen.back(), 130);
    EXPECT_EQ(seen.size(), 20u);
    EXPECT_EQ(m_Bar->OldFightValue(), 130);
}

TEST_F(CommonPlayerInfoTest, TheExperienceBarIsTheProgressWithinTheLevel)
{
    EnterRole(1, 0);
    ASSERT_NE(LoadBar(), nullptr);
    Ui::UISprite* fill = m_Bar->progressBar02.Resolve(*m_Bar);
    ASSERT_NE(fill, nullptr);
    struct Case {
        const char* Name;
        int Level;
        int Exp;
        float Fill;
    };
    // Level 3 ends where level 2 does: the bar keeps what level 2 showed.
    // Level 5 has no row: the same.
    const Case cases[] = {
        {"level 1: exp / ConsumeExp of row 1", 1, 30, 0.3f},
        {"level 2", 2, 250, 0.5f},
        {"two levels of equal ConsumeExp", 3, 999, 0.5f},
        {"level 4", 4, 700, 0.5f},
        {"a level without a row", 5, 2000, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ChangeRole([&](RoleInfo& role) {
            role.m_Level = c.Level;
            role.m_Exp = c.Exp;
        });
        RunFrames(1);
        EXPECT_FLOAT_EQ(fill->FillAmount(), c.Fill);
        EXPECT_EQ(Text(m_Bar->level), "Lv." + std::to_string(c.Level));
    }
}

TEST_F(CommonPlayerInfoTest, TheLabelsShowTheRoleAndAnUnchangedFrameWritesNothing)
{
    ASSERT_NE(LoadBar(), nullptr);
    // Without a role nothing on the bar changes.
    RunFrames(2);
    EXPECT_EQ(m_Bar->LabelWrites(), 0u);
    EXPECT_EQ(Text(m_Bar->NickName), "");

    EnterRole(4, 1000, 321.0f);
    ChangeRole([](RoleInfo& role) {
        role.m_Nickname = "[ff0000]Bob[-]";
        role.m_CurStamina = 35;
        role.m_StaminaMax = 120;
        role.m_Money = 5000;
        role.m_Gold = 77;
        role.m_Vip = 3;
    });
    RunFrames(1);
    EXPECT_EQ(Ui::Markup::Parse(Text(m_Bar->NickName)).Printed, "[ff0000]Bob[-]");
    EXPECT_EQ(Text(m_Bar->level), "Lv.4");
    EXPECT_EQ(Text(m_Bar->lblStamina), "35/120");
    EXPECT_EQ(Text(m_Bar->lblVigor), "5000");
    EXPECT_EQ(Text(m_Bar->lblMoney), "77");
    EXPECT_EQ(Text(m_Bar->lblDiamond), "77");
    Engine::Transform* vip = m_Bar->GetTransform().Find(CommonPlayerInfo::c_VipPath);
    ASSERT_NE(vip, nullptr);
    EXPECT_EQ(vip->GetGameObject().GetComponent<Ui::UILabel>()->Text(), "3");
    EXPECT_FLOAT_EQ(vip->LocalPosition().y, -1.0f);
    // The diamond group is hidden at start.
    EXPECT_FALSE(m_Bar->lblDiamond.Resolve(*m_Bar)->GetTransform().Parent()->GetGameObject().ActiveSelf());

    const std::uint64_t writes = m_Bar->LabelWrites();
    RunFrames(5);
    EXPECT_EQ(m_Bar->LabelWrites(), writes) << "nothing changed, nothing written";
    ChangeRole([](RoleInfo& role) { role.m_CurStamina = 34; });
    RunFrames(1);
    EXPECT_EQ(m_Bar->LabelWrites(), writes + 1);
    EXPECT_EQ(Text(m_Bar->lblStamina), "34/120");
    EXPECT_EQ(Text(m_Bar->lblVigor), "5000");
}

TEST_F(CommonPlayerInfoTest, ThePurchaseButtonsOpenTheirWindowsAndHidingEndsTheSubscriptions)
{
    EnterRole(1, 0, 100.0f);
    ASSERT_NE(LoadBar(), nullptr);
    RunFrames(1);
    EXPECT_EQ(m_Bar->portrait.Resolve(*m_Bar)->SpriteName(), "hero_03");
    struct Case {
        const char* Button;
        const char* Window;
    };
    for (const Case& c : {Case{"Stamina", "TiliBuy"}, Case{"Vigor", "GoldBuy"}, Case{"Money", "NewRechargeUI"}}) {
        SCOPED_TRACE(c.Window);
        UiDriver driver;
        driver.Click(std::string("UIRoot/Normal/MainCityUI(Clone)/PlayerInfo/UIAnchor-Top/") + c.Button + "/Button");
        ASSERT_TRUE(RunPlan(driver));
        EXPECT_TRUE(Windows().IsWindowVisible(c.Window));
        Windows().HideWindowByName(c.Window);
    }

    // Hidden, the bar holds no subscription and counts nothing; shown again
    // it takes the score without a count.
    m_Bar->GetGameObject().SetActive(false);
    EXPECT_EQ(m_Bar->ReceiptCount(), 0u);
    ChangeRole([](RoleInfo& role) { role.m_FightingScore = 160.0f; });
    FightValueChanged();
    EXPECT_TRUE(m_Bar->IsValueChangeComplete());
    m_Bar->GetGameObject().SetActive(true);
    EXPECT_EQ(Text(m_Bar->FightingValue), "160");
    // "ge_ui_unsubscribe" drops the count's subscription while the bar stays.
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeUiUnsubscribe);
    ChangeRole([](RoleInfo& role) { role.m_FightingScore = 170.0f; });
    FightValueChanged();
    EXPECT_TRUE(m_Bar->IsValueChangeComplete());
    EXPECT_EQ(Text(m_Bar->FightingValue), "160");
}

}
}
