// The player info bar: the experience bar from the level-up table, the
// labels it keeps from the role (a nickname with markup shows as typed),
// the fight value counted one step per 0.01 s with one count at a time,
// the level-up window and the team-notice pointer, and the portrait and
// option buttons clicked as a player does.

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "../Support/TemplateCheck.h"
#include "../Support/WindowDriver.h"
#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Common/DataTable/Character/PlayerConfigProvider.h"
#include "Common/Support/FreshDataTables.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Ui/UIMarkup.h"
#include "ToolkitFixture.h"
#include "frontend/toolkitui/GamePokeyButtonEvent.h"
#include "frontend/toolkitui/UIPlayerInfo.h"
#include "frontend/windows/UiDriver.h"

namespace FrontendTests {
namespace {

// Taken from the window's own constant, so one frame of this length is one count step even if the
// speed is changed.
constexpr float c_Step = UIPlayerInfo::c_FightStepSeconds;

// Tests set up a role with EnterRole, load the bar with LoadBar, change the role with ChangeRole
// and then run frames or publish a topic. The helpers that read labels go through m_Bar, so
// LoadBar has to come before them.
class UIPlayerInfoTest : public ToolkitFixture {
protected:
    void SetUp() override
    {
        ToolkitFixture::SetUp();
        SetUpDriverCamera(*UICameraObject());
        // The experience figures are running totals, not amounts per level. Level 3 is left out on
        // purpose, for the case of a level without a row.
        std::istringstream levels("Level\tConsumeExp\n1\t100\n2\t400\n4\t1000\n5\t1500\n");
        PlayerConfigProvider::Instance().LoadPlayerLevelupExpConfig(&levels);
        std::istringstream heroes("Id\tName\tPortrait\n3\tHero\thero_03\n");
        PlayerConfigProvider::Instance().LoadPlayerConfig(&heroes);
        // The bag and the task window are fixtures until their windows land.
        UseRows("1\tGamePokey\tUI/Fixture/PlainToolkitWindow\t\t\t\t\t\ttrue\t\t-1\t\t\n"
                "2\tGameTask\tUI/Fixture/PlainToolkitWindow\t\t\t\t\t\ttrue\t\t-1\t\t\n"
                "3\tLevelUp\tUI/Common/LevelUp\t\t\t\t\t\ttrue\t\t-1\t\t\n");
        // The page is a static value that outlives a test, so it is set here and put back in
        // TearDown.
        GamePokeyButtonEvent::type = GamePokeyPage::Bag;
    }
    void TearDown() override
    {
        GamePokeyButtonEvent::type = GamePokeyPage::Bag;
        // The role is dropped before the base class takes the rest down, so the next test starts
        // without one.
        LobbyClient::Instance().Reset();
        ToolkitFixture::TearDown();
    }
    // Replaces the whole current role and hands it to the lobby, which owns it from then on. Hero
    // id 3 matches the one row of the hero table.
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
    // Changes the current role in place under the lobby's write lock. The lock ends when this
    // returns, so frames run and topics published afterwards do not run inside it. It dereferences
    // the role, so EnterRole must have been called.
    template <class Change>
    static void ChangeRole(Change&& change)
    {
        LobbyClient& lobby = LobbyClient::Instance();
        auto lock = lobby.LockForWrite();
        change(*lobby.CurrentRole());
    }
    UIPlayerInfo* LoadBar()
    {
        // Gives null when the window cannot be loaded, which the tests catch with ASSERT_NE before
        // they use any label.
        m_Bar = LoadWindow<UIPlayerInfo>("UI/Common/PlayerInfo");
        if (m_Bar)
            m_Bar->GetGameObject().GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
        return m_Bar;
    }
    std::string Text(Ui::WidgetRef<Ui::UILabel>& label) { return label.Resolve(*m_Bar)->Text(); }
    static void FightValueChanged() { LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeUiFightvaluechange); }
    // The fight values the label shows from now on, one entry per change,
    // over `frames` frames of one count step each.
    std::vector<std::string> FightValuesOver(int frames, std::vector<std::string> seen = {})
    {
        // Values that repeat are recorded once, so spare frames after the count has ended add
        // nothing. Passing the label's present text as `seen` keeps the step that was taken before
        // the first frame.
        for (int i = 0; i < frames; ++i) {
            RunFrames(1, c_Step);
            const std::string now = Text(m_Bar->FightingValue);
            if (seen.empty() || seen.back() != now)
                seen.push_back(now);
        }
        return seen;
    }

    // As a member it is constructed before SetUp fills the tables and destroyed only after
    // TearDown has run.
    FreshDataTables m_Tables;
    // Not owned: the pointer is valid only while the window's object lives, and each LoadBar sets
    // it anew.
    UIPlayerInfo* m_Bar = nullptr;
};

TEST_F(UIPlayerInfoTest, TheTemplateHoldsEveryPathItsCodeLooksUp)
{
    // Comparing with an empty list, and not just testing for emptiness, makes a failure print the
    // entries found.
    EXPECT_EQ(CheckWindowTemplate<UIPlayerInfo>("UI/Common/PlayerInfo"), std::vector<std::string>{});
}

TEST_F(UIPlayerInfoTest, TheExperienceBarFollowsTheLevelUpTable)
{
    EnterRole(1, 0);
    ASSERT_NE(LoadBar(), nullptr);
    Ui::UIProgressBar* bar = m_Bar->progressBar.Resolve(*m_Bar);
    Ui::UISprite* fill = m_Bar->progressBar02.Resolve(*m_Bar);
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(fill, nullptr);
    // The fraction is the part of the present level already gained. Level 1 with 30 is 30 / 100 =
    // 0.3, level 5 with 1250 is (1250 - 1000) / (1500 - 1000) = 0.5, and level 2 with 250 is (250
    // - 100) / (400 - 100) = 0.5. Level 3 follows level 2 so that there is a value to keep; its
    // label still changes to "Lv.3".
    struct Case {
        int Level;
        int Exp;
        float Fraction;
    };
    // Level 3 has no row: the bar keeps what level 2 showed.
    for (const Case& c : {Case{1, 30, 0.3f}, Case{5, 1250, 0.5f}, Case{2, 250, 0.5f}, Case{3, 900, 0.5f}}) {
        SCOPED_TRACE(c.Level);
        ChangeRole([&](RoleInfo& role) {
            role.m_Level = c.Level;
            role.m_Exp = c.Exp;
        });
        // No topic is published; the bar reads the role itself in its frame.
        RunFrames(1);
        EXPECT_FLOAT_EQ(bar->Value(), c.Fraction);
        EXPECT_FLOAT_EQ(fill->FillAmount(), c.Fraction);
        EXPECT_EQ(Text(m_Bar->level), "Lv." + std::to_string(c.Level));
    }
}

TEST_F(UIPlayerInfoTest, TheLabelsShowTheRoleAndANicknameShowsAsTyped)
{
    // The bar is loaded before any role exists, so its frames must cope with a null role and leave
    // the labels empty.
    ASSERT_NE(LoadBar(), nullptr);
    // Without a role nothing on the bar changes.
    RunFrames(2);
    for (auto* label : {&m_Bar->NickName, &m_Bar->level, &m_Bar->lblStamina, &m_Bar->lblVagor, &m_Bar->lblMoney,
                        &m_Bar->lblDiamond, &m_Bar->lblVip})
        EXPECT_EQ(Text(*label), "");
    EXPECT_FALSE(m_Bar->IsInitialized());

    EnterRole(4, 1000);
    ChangeRole([](RoleInfo& role) {
        role.m_Nickname = "[ff0000]Bob[-]";
        role.m_CurStamina = 30;
        role.m_StaminaMax = 120;
        role.m_Money = 5000;
        role.m_Gold = 77;
        role.m_BindDiamond = 12;
        role.m_Vip = 3;
    });
    RunFrames(1);
    // The label's raw text may differ from the nickname, since the brackets must not act as a
    // colour tag. Parsing it gives what a player sees, and that must be the typed characters.
    EXPECT_EQ(Ui::Markup::Parse(Text(m_Bar->NickName)).Printed, "[ff0000]Bob[-]");
    EXPECT_EQ(Text(m_Bar->lblStamina), "30/120");
    // The label names do not follow the role's fields: lblVagor carries m_Money, lblMoney carries
    // m_Gold and lblDiamond carries m_BindDiamond.
    EXPECT_EQ(Text(m_Bar->lblVagor), "5000");
    EXPECT_EQ(Text(m_Bar->lblMoney), "77");
    EXPECT_EQ(Text(m_Bar->lblDiamond), "12");
    EXPECT_EQ(Text(m_Bar->lblVip), "3");
    EXPECT_EQ(Text(m_Bar->level), "Lv.4");
    EXPECT_TRUE(m_Bar->IsInitialized());
    EXPECT_EQ(m_Bar->portrait.Resolve(*m_Bar)->SpriteName(), "hero_03");

    // A later change reaches its label; the others keep theirs.
    ChangeRole([](RoleInfo& role) {
        role.m_CurStamina = 29;
        role.m_Nickname = "Rook";
    });
    RunFrames(1);
    EXPECT_EQ(Text(m_Bar->lblStamina), "29/120");
    EXPECT_EQ(Text(m_Bar->NickName), "Rook");
    EXPECT_EQ(Text(m_Bar->lblVagor), "5000");
}

TEST_F(UIPlayerInfoTest, TheFightValueCountsOneStepPerHundredthOfASecond)
{
    EnterRole(1, 0, 1200.0f);
    ASSERT_NE(LoadBar(), nullptr);
    // The first value is shown at once; only later changes are counted.
    EXPECT_EQ(Text(m_Bar->FightingValue), "1200");
    ChangeRole([](RoleInfo& role) { role.m_FightingScore = 1195.0f; });
    FightValueChanged();
    // Publishing the topic takes the first step itself, so the label already reads 1199 here. Four
    // frames reach 1195, and the other four show that the count stops there.
    EXPECT_EQ(FightValuesOver(8, {Text(m_Bar->FightingValue)}),
              (std::vector<std::string>{"1199", "1198", "1197", "1196", "1195"}));
    EXPECT_FALSE(m_Bar->IsCounting());
    EXPECT_EQ(m_Bar->ShownFightValue(), 1195);
}

// Every case starts at 1200 and heads for 1210. The topic gives 1201 and two frames give 1203, and
// only then does the second target arrive, so the count has to go on from 1203 in whichever
// direction the new target lies.
TEST_F(UIPlayerInfoTest, TwoChangesInQuickSuccessionEndOnTheNewerTarget)
{
    struct Case {
        const char* Name;
        float Second;
        std::vector<std::string> Shown;
    };
    const Case cases[] = {
        {"further up", 1206.0f, {"1201", "1202", "1203", "1204", "1205", "1206"}},
        {"back below the first target", 1202.0f, {"1201", "1202", "1203", "1202"}},
        {"down past the start", 1198.0f, {"1201", "1202", "1203", "1202", "1201", "1200", "1199", "1198"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EnterRole(1, 0, 1200.0f);
        ASSERT_NE(LoadBar(), nullptr);
        ChangeRole([](RoleInfo& role) { role.m_FightingScore = 1210.0f; });
        FightValueChanged();
        std::vector<std::string> seen = FightValuesOver(2, {Text(m_Bar->FightingValue)});
        ChangeRole([&](RoleInfo& role) { role.m_FightingScore = c.Second; });
        FightValueChanged();
        // One count runs: the second change does not add a step of its own.
        EXPECT_EQ(Text(m_Bar->FightingValue), "1203");
        // The furthest case needs five more steps, from 1203 down to 1198. Thirty frames leave
        // room for a leftover first count to show itself by moving the label again.
        EXPECT_EQ(FightValuesOver(30, seen), c.Shown);
        EXPECT_FALSE(m_Bar->IsCounting());
        // Destroy takes effect with the frame that follows, so one is run before the next case
        // loads a bar of its own that starts at 1200 again.
        Engine::Destroy(&m_Bar->GetGameObject());
        RunFrames(1);
    }
}

TEST_F(UIPlayerInfoTest, ALevelUpShowsTheLevelUpWindowUnlessItIsUp)
{
    EnterRole(1, 0);
    ASSERT_NE(LoadBar(), nullptr);
    // While "LevelUp" is visible nothing changes.
    Windows().ShowWindowByName("LevelUp");
    // GameTask is up in both halves of the test. It is the window that a level-up hides, so its
    // staying visible shows that the first topic was ignored.
    Windows().ShowWindowByName("GameTask");
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeUserLevelup, 2);
    EXPECT_TRUE(Windows().IsWindowVisible("GameTask"));
    EXPECT_TRUE(Windows().IsWindowVisible("LevelUp"));
    // Otherwise the task window makes way for it.
    Windows().HideWindowByName("LevelUp");
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeUserLevelup, 3);
    EXPECT_FALSE(Windows().IsWindowVisible("GameTask"));
    EXPECT_TRUE(Windows().IsWindowVisible("LevelUp"));
}

TEST_F(UIPlayerInfoTest, TheTeamNoticeShowsThePointerAndUnsubscribingEndsTheHandlers)
{
    EnterRole(1, 0, 100.0f);
    ASSERT_NE(LoadBar(), nullptr);
    // The object is looked up once and kept, so its state can still be read after the bar has
    // dropped its subscriptions.
    Engine::GameObject& pointer = m_Bar->pointing.Resolve(*m_Bar)->GetGameObject();
    EXPECT_FALSE(pointer.ActiveSelf());
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::ShowPointingTeamNotice, true);
    EXPECT_TRUE(pointer.ActiveSelf());
    EXPECT_TRUE(m_Bar->HasNotice());

    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeUiUnsubscribe);
    EXPECT_EQ(m_Bar->ReceiptCount(), 0u);
    // With the handlers gone, a false notice must not hide the pointer, which is why it is still
    // expected to be active.
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::ShowPointingTeamNotice, false);
    EXPECT_TRUE(pointer.ActiveSelf());
    ChangeRole([](RoleInfo& role) { role.m_FightingScore = 103.0f; });
    FightValueChanged();
    EXPECT_FALSE(m_Bar->IsCounting());
    // Shown again, the bar takes the score and counts the next change.
    m_Bar->GetGameObject().SetActive(false);
    // Enabling the bar subscribes it again. The score of 103 was missed while no handler was
    // listening, so it is shown at once without a count, and the next change to 105 counts from
    // there.
    m_Bar->GetGameObject().SetActive(true);
    EXPECT_EQ(Text(m_Bar->FightingValue), "103");
    ChangeRole([](RoleInfo& role) { role.m_FightingScore = 105.0f; });
    FightValueChanged();
    EXPECT_EQ(FightValuesOver(4, {Text(m_Bar->FightingValue)}), (std::vector<std::string>{"104", "105"}));
}

TEST_F(UIPlayerInfoTest, ThePortraitAndTheOptionButtonShowTheBag)
{
    EnterRole(1, 0);
    ASSERT_NE(LoadBar(), nullptr);
    // Gives the freshly loaded bar a frame before the driver looks for something to click.
    RunFrames(1);
    UiDriver driver;
    // The path holds the name of the loaded copy, with its "(Clone)" ending, under the Normal
    // layer.
    driver.Click("UIRoot/Normal/PlayerInfo(Clone)/portrait");
    ASSERT_TRUE(RunPlan(driver));
    EXPECT_TRUE(Windows().IsWindowVisible("GamePokey"));
    EXPECT_EQ(GamePokeyButtonEvent::type, GamePokeyPage::Bag);

    // The bag is hidden again so that its being visible below is the work of the option button.
    // Both buttons open the same window and differ in the page: the portrait gives Bag and the
    // option button gives roleInfo.
    Windows().HideWindowByName("GamePokey");
    UiDriver option;
    option.Click("UIRoot/Normal/PlayerInfo(Clone)/btnOption");
    ASSERT_TRUE(RunPlan(option));
    EXPECT_TRUE(Windows().IsWindowVisible("GamePokey"));
    EXPECT_EQ(GamePokeyButtonEvent::type, GamePokeyPage::roleInfo);
}

}
}
