// The pop-ups that announce a gain: a new function, partner or skill (its
// texts, icon, removal after 1.2 s and the "ui_effect" it hands on), a new
// achievement (its texts and the tap that opens "AchievementUI"), and the
// level-up pop-up (hidden after its time, announcing the level).

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "../Support/TemplateCheck.h"
#include "../Support/WindowDriver.h"
#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Common/DataTable/Activity/AchievementConfigProvider.h"
#include "Common/DataTable/Activity/LevelLockProvider.h"
#include "Common/DataTable/Character/NpcConfigProvider.h"
#include "Common/DataTable/Text/StrDictionaryProvider.h"
#include "Common/Support/FreshDataTables.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "Platform/Engine/Core/ComponentRegistry.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/MethodTable.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Ui/TweenAlpha.h"
#include "Platform/Ui/UITweener.h"
#include "ToolkitFixture.h"
#include "frontend/toolkitui/GetNewAchievement.h"
#include "frontend/toolkitui/GetNewThings.h"
#include "frontend/toolkitui/LevelUp.h"
#include "frontend/windows/UiDriver.h"

namespace FrontendTests {
namespace {

// Stands in for the achievement window: remembers the achievement it was opened at.
class AchievementWindowFixture : public Engine::Component {
public:
    // Keeps a list and not just the last id, so a second call would be noticed too.
    void ShowAchievement(int id) { Shown.push_back(id); }
    // Makes the method callable by its name; the tests never call it directly. Renaming the string
    // would cut the link to the tap that opens the window.
    static void DeclareMethods(Engine::MethodTable& methods)
    {
        methods.Add("ShowAchievement", &AchievementWindowFixture::ShowAchievement);
    }
    std::vector<int> Shown;
};

// Loads each pop-up from its template, feeds it an id and then lets frames pass to watch its
// texts, its removal and the events it leaves behind. SetUp fills the small data tables that the
// ids point into and gives the lobby client a fresh role, from which achievements and the level
// are read. Some ids are left out of the tables on purpose, so that pop-ups without a row are
// covered. Events are read from the recorder, which has to be cleared before a step whose events
// are counted.
class GainPopupsTest : public ToolkitFixture {
protected:
    void SetUp() override
    {
        ToolkitFixture::SetUp();
        SetUpDriverCamera(*UICameraObject());
        // The "{0}" in a text is replaced by the thing's name, so row 750 with the partner Vega
        // reads "New partner: Vega".
        std::istringstream texts("Id\tString\n750\tNew partner: {0}\n752\tNew function: {0}\n");
        StrDictionaryProvider::Instance().Load(&texts);
        std::istringstream locks("Id\tName\tNote\n7\tMail\tMailbox\n8\tArena\tThe arena\n");
        LevelLockProvider::Instance().Load(&locks);
        std::istringstream npcs("Id\tName\tPortrait\n20001\tVega\tvega_head\n");
        NpcConfigProvider::Instance().LoadNpcConfig(&npcs);
        std::istringstream achievements("Id\tType\tName\tDescription\tStepConditionList\n"
                                        "1\t1\tVeteran\tClear {0} stages.\t1,5,10\n"
                                        "2\t1\tCollector\tOwn {0} items.\t3\n");
        AchievementConfigProvider::Instance().Load(&achievements);
        LobbyClient::Instance().SetCurrentRole(std::make_unique<RoleInfo>());
        // The achievement template is built with this component, so the name must be registered
        // before that window is first loaded.
        Engine::ComponentRegistry::Register<AchievementWindowFixture>("AchievementWindowFixture");
    }
    void TearDown() override
    {
        // The role lives in a shared client, so it is dropped here and does not reach the next
        // test.
        LobbyClient::Instance().Reset();
        ToolkitFixture::TearDown();
    }
    // Lists the first argument of each hand-on. An empty name still counts as an entry: {""} is
    // one hand-on without a name, while {} is none.
    std::vector<std::string> FunctionEffects()
    {
        std::vector<std::string> names;
        for (const RecordedEvent* event : Recorder().Of(GfxTopics::GetNewFunctionEffect))
            names.push_back(event->Arg<std::string>(0));
        return names;
    }
    FreshDataTables m_Tables;
};

TEST_F(GainPopupsTest, TheTemplatesHoldEveryPathTheirCodeLooksUp)
{
    EXPECT_EQ(CheckWindowTemplate<GetNewThings>(GetNewThings::c_TemplatePath), std::vector<std::string>{});
    EXPECT_EQ(CheckWindowTemplate<GetNewAchievement>("UI/Common/GetNewAchievement"), std::vector<std::string>{});
    EXPECT_EQ(CheckWindowTemplate<LevelUp>("UI/Common/LevelUp"), std::vector<std::string>{});
}

TEST_F(GainPopupsTest, ANewThingShowsItsKindThenRemovesItselfAndHandsOn)
{
    // The three flags name the one panel that must be active; the two counts are the events
    // expected for the case.
    struct Case {
        const char* Name;
        GetNewThingsType Type;
        std::string Entrance;
        int Id;
        bool Skill, Partner, Function;
        std::string Label, Icon, FunctionLabel;
        std::string Effect;
        std::size_t PartnerRefreshes;
        std::size_t GuideTriggers;
    };
    // In the first case id 7 finds the row whose note is "Mailbox", row 752 turns it into "New
    // function: Mailbox", and the entrance name gives the icon and comes back as the effect. Id 99
    // has no row, so its texts, icon and effect stay empty and the guide is not triggered, though
    // the pop-up still goes. A partner asks for a refresh even without a row.
    const Case cases[] = {
        {"a function of the table", GetNewThingsType::T_Function, "Entrance-Mail", 7, false, false, true,
         "New function: Mailbox", "youjian", "Mailbox", "Entrance-Mail", 0, 1},
        {"a function outside the table", GetNewThingsType::T_Function, "Entrance-Unknown", 8, false, false, true,
         "New function: The arena", "", "The arena", "Entrance-Unknown", 0, 1},
        {"a function without a row", GetNewThingsType::T_Function, "Entrance-Mail", 99, false, false, true, "", "", "",
         "", 0, 0},
        {"a partner", GetNewThingsType::T_Partner, "", 20001, false, true, false, "New partner: Vega", "vega_head", "",
         "", 1, 0},
        {"a partner without a row", GetNewThingsType::T_Partner, "", 4242, false, true, false, "", "", "", "", 1, 0},
        {"a skill", GetNewThingsType::T_Skill, "", 3, true, false, false, "", "", "", "", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Counts are per case, so the events of the case before are dropped.
        Recorder().Clear();
        auto* popup = LoadWindow<GetNewThings>(GetNewThings::c_TemplatePath);
        ASSERT_NE(popup, nullptr);
        // The raw popup pointer dangles once the frames below have removed the object; this
        // reference reads null instead.
        const Engine::ObjectRef<Engine::GameObject> object(&popup->GetGameObject());
        RunFrames(1);
        popup->InitPanel(c.Entrance, c.Id, 1, nullptr, c.Type);
        EXPECT_EQ(popup->skillIcon.Resolve(*popup)->GetGameObject().ActiveSelf(), c.Skill);
        EXPECT_EQ(popup->partnerIcon.Resolve(*popup)->GetGameObject().ActiveSelf(), c.Partner);
        EXPECT_EQ(popup->fuctionPanel.Resolve(*popup)->GetGameObject().ActiveSelf(), c.Function);
        EXPECT_EQ(popup->label.Resolve(*popup)->Text(), c.Label);
        // A skill has no icon check of its own: it reads the function icon, which must be empty.
        const std::string icon = c.Partner ? popup->partnerIcon.Resolve(*popup)->SpriteName()
                                           : popup->fuctionIcon.Resolve(*popup)->SpriteName();
        EXPECT_EQ(icon, c.Icon);
        EXPECT_EQ(popup->fuctionLabel.Resolve(*popup)->Text(), c.FunctionLabel);
        EXPECT_EQ(Recorder().Of(GfxTopics::GeRefreshPartner).size(), c.PartnerRefreshes);
        // The centring tween's end (0.3 s) hands on to the guide for a
        // function, then removes the pop-up and hands on to the next effect.
        RunFrames(25, 0.016f);
        EXPECT_EQ(Recorder().Of(GfxTopics::GeTriggerNewbieGuide).size(), c.GuideTriggers);
        // 25 frames of 0.016 s are 0.4 s, past the tween's 0.3 s but well before the 1.2 s step,
        // so it is the tween's end that removed the pop-up.
        EXPECT_EQ(object.Get(), nullptr);
        EXPECT_EQ(FunctionEffects(), std::vector<std::string>{c.Effect});
        // The 1.2 s step finds it gone and hands on nothing more.
        RunFrames(80, 0.016f);
        // By now 105 frames, or 1.68 s, have passed, so the later step has had its turn and the
        // list still holds one entry.
        EXPECT_EQ(FunctionEffects(), std::vector<std::string>{c.Effect});
    }
}

TEST_F(GainPopupsTest, WithoutItsCentringTweenAPopupRemovesItselfAfterOnePointTwoSeconds)
{
    auto* popup = LoadWindow<GetNewThings>(GetNewThings::c_TemplatePath);
    ASSERT_NE(popup, nullptr);
    // Destroys the tween before InitPanel runs, so its end can never remove the pop-up and the
    // timed step is left to do it.
    Engine::DestroyNow(popup->tweencontain.Resolve(*popup)->GetGameObject().GetComponent<Ui::UITweener>());
    const Engine::ObjectRef<Engine::GameObject> object(&popup->GetGameObject());
    RunFrames(1);
    popup->InitPanel("", 4242, 1, nullptr, GetNewThingsType::T_Partner);
    EXPECT_EQ(Recorder().Of(GfxTopics::GeRefreshPartner).size(), 1u);
    RunFrames(70, 0.016f);  // 1.12 s
    EXPECT_NE(object.Get(), nullptr);
    // Ten more frames bring the time to 1.28 s, so the removal falls between 1.12 s and 1.28 s.
    RunFrames(10, 0.016f);
    EXPECT_EQ(object.Get(), nullptr);
    EXPECT_EQ(FunctionEffects(), std::vector<std::string>{""});
    EXPECT_TRUE(Recorder().Of(GfxTopics::GeTriggerNewbieGuide).empty());
}

TEST_F(GainPopupsTest, AnAchievementWithoutARecordKeepsItsTextsAndATapOpensTheAchievementWindow)
{
    UseRows("1\tGetNewAchievement\tUI/Common/GetNewAchievement\t\t\t\t\t\ttrue\t\t-1\t\t\n"
            "2\tAchievementUI\tUI/Fixture/AchievementFixture\t\t\t\t\t\ttrue\t\t-1\t\t\n");
    RoleInfo& role = *LobbyClient::Instance().CurrentRole();
    // Gives the role a record of achievement 1 and none of achievement 2. With this update the
    // second entry of "1,5,10" fills the text, hence "Clear 5 stages." below.
    role.Progress().AchievementUpdated(1, 2, std::nullopt, 1);
    Windows().ShowWindowByName("GetNewAchievement");
    Engine::GameObject* window = Windows().GetWindowGoByName("GetNewAchievement");
    ASSERT_NE(window, nullptr);
    window->GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    auto* popup = window->GetComponent<GetNewAchievement>();
    ASSERT_NE(popup, nullptr);
    RunFrames(1);
    popup->setAchievementId(1);
    EXPECT_EQ(popup->title.Resolve(*popup)->Text(), "Veteran");
    EXPECT_EQ(popup->content.Resolve(*popup)->Text(), "Clear 5 stages.");
    auto* alpha = window->GetComponent<Ui::TweenAlpha>();
    ASSERT_NE(alpha, nullptr);
    // Setting the id starts the fade; it has ended by itself after the 30 frames below, so a
    // replay would show as an enabled tween.
    EXPECT_TRUE(alpha->Enabled());
    RunFrames(30);
    EXPECT_FALSE(alpha->Enabled());
    // No record of achievement 2: the old texts stay and nothing replays.
    popup->setAchievementId(2);
    // Achievement 2 does have a row in the table; it is the role's missing record that makes the
    // call leave things alone.
    EXPECT_EQ(popup->title.Resolve(*popup)->Text(), "Veteran");
    EXPECT_FALSE(alpha->Enabled());

    // A tap opens the achievement window, never loaded before, at that achievement.
    ASSERT_EQ(Windows().GetWindowGoByName("AchievementUI"), nullptr);
    Engine::Component* answer = nullptr;
    UiDriver driver;
    driver.Click("UIRoot/GetNewAchievement(Clone)/background");
    // The step reports through its string: empty when the window was found, a reason otherwise. It
    // writes to a local by reference, so the plan must run before this test returns.
    driver.Then([&] {
        Engine::GameObject* achievements = Windows().GetWindowGoByName("AchievementUI");
        if (!achievements)
            return std::string("AchievementUI is not loaded");
        answer = achievements->GetComponent<AchievementWindowFixture>();
        return std::string();
    });
    EXPECT_TRUE(RunPlan(driver));
    EXPECT_TRUE(Windows().IsWindowVisible("AchievementUI"));
    // The pointer came from GetComponent of this very type, so the cast is valid, and a null stays
    // null for the assertion below.
    auto* fixture = static_cast<AchievementWindowFixture*>(answer);
    ASSERT_NE(fixture, nullptr);
    // The tap hands over 1, although 2 was set last: an ignored id does not replace the one on
    // show.
    EXPECT_EQ(fixture->Shown, std::vector<int>{1});
}

TEST_F(GainPopupsTest, TheLevelUpPopupHidesAfterItsTimeAndAnnouncesTheLevel)
{
    UseRows("1\tLevelUp\tUI/Common/LevelUp\t\t\t\t\t\ttrue\t\t-1\t\t\n");
    RoleInfo& role = *LobbyClient::Instance().CurrentRole();
    // The level is raised before the pop-up is shown, because the pop-up takes the number it
    // announces from the role.
    role.OnLevelUp(12);
    RunFrames(1);
    // Drops what the level-up itself recorded, so the single event counted at the end belongs to
    // the pop-up.
    Recorder().Clear();
    Windows().ShowWindowByName("LevelUp");
    ASSERT_TRUE(Windows().IsWindowVisible("LevelUp"));
    RunFrames(1);
    // The flag is cleared on the logic thread: the request is queued there.
    EXPECT_TRUE(Recorder().Of(GfxTopics::AfterLevelup).empty());
    RunFrames(100, 0.016f);  // 1.6 s
    EXPECT_TRUE(Windows().IsWindowVisible("LevelUp"));
    // The pop-up is still up after about 1.6 s and gone after about 2.1 s, so its time must end
    // between the two.
    RunFrames(30, 0.016f);
    EXPECT_FALSE(Windows().IsWindowVisible("LevelUp"));
    const auto announced = Recorder().Of(GfxTopics::AfterLevelup);
    // Asserted, not just expected, because the next lines index the first event.
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_EQ(announced[0]->Arg<std::int32_t>(0), 12);
    EXPECT_EQ(announced[0]->Group, "ui_effect");
}

}
}
