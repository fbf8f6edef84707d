// The small battle controls of "FightUI" and their templates: the skip
// button, the quit dialog, the relive panel, the auto-fight label, the
// partner summon button with its cool-down, the gun and palm buttons, and
// the floating skill icons with the unlock effect.
#include <gtest/gtest.h>

#include <any>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "../../Common/Support/FreshDataTables.h"
#include "../Support/TemplateCheck.h"
#include "BattleHudFixture.h"
#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Client/World/WorldSystem.h"
#include "Common/DataTable/Partner/PartnerConfigProvider.h"
#include "Common/DataTable/Scene/SceneConfigProvider.h"
#include "Common/DataTable/Text/Dict.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Time.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UIEventListener.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UISprite.h"
#include "TestPaths.h"
#include "frontend/hallui/UIDataCache.h"
#include "frontend/hud/GunChange.h"
#include "frontend/hud/PalmHit.h"
#include "frontend/hud/Quit.h"
#include "frontend/hud/Relive.h"
#include "frontend/hud/SkillBar.h"
#include "frontend/hud/SkillIcon.h"
#include "frontend/hud/SkillUnlockEffect.h"
#include "frontend/hud/SkipStory.h"
#include "frontend/hud/UIAutoFight.h"
#include "frontend/hud/UISummonPartner.h"
#include "frontend/toolkitui/QORUiRoot.h"

namespace FrontendTests {
namespace {

// Opens the fight window or a single template, works its widgets by calling their click handlers,
// and checks what they publish or ask for. Events go out through the channel of LogicSystem and
// are read back from the recorder, and direct requests to the game are read from m_Requests. The
// scene's nature comes from the flags in m_Scene, except in the test that uses the real scene
// table. Widgets need a frame after loading before they are used, and a destroyed object needs a
// frame before it is gone. Counts add up over a test unless it clears the recorder.
class BattleControlsTest : public BattleHudFixture {
protected:
    // The current role lives in the lobby's shared instance, so it is dropped here, or a later
    // test would start with this one's partner.
    void TearDown() override
    {
        LobbyClient::Instance().Reset();
        BattleHudFixture::TearDown();
    }
    std::size_t Count(const std::vector<const RecordedEvent*>& events) { return events.size(); }
    // Calls the handler directly, so neither camera nor collider takes part. The ASSERT leaves
    // only this helper when the path is not found, and the calling test goes on.
    void Click(const std::string& path)
    {
        Engine::GameObject* object = InFightUI(path);
        ASSERT_NE(object, nullptr) << path;
        object->GetComponent<Ui::UIButton>()->OnClick();
    }
    std::string LabelText(const std::string& path) { return InFightUI(path)->GetComponent<Ui::UILabel>()->Text(); }
};

TEST_F(BattleControlsTest, TheSkipButtonSkipsOncePerShowing)
{
    ASSERT_NE(OpenFightUI(), nullptr);
    auto& channel = LogicSystem::EventChannelForGfx();
    Engine::GameObject* button = InFightUI("Skip/Button");
    EXPECT_FALSE(button->ActiveSelf());
    struct Step {
        const char* Name;
        std::any Show;  // empty: a tap
        bool Shown;
        std::size_t Skips;
    };
    // Skips is the running total, not the count of one step. A tap uses up the showing: the second
    // tap leaves the total at 1, and only another show message allows the next skip. The button
    // stays visible after a tap, and 2 hides it. The last row sends a string where a number is
    // expected, which changes nothing on screen.
    const Step steps[] = {
        {"shown", std::int32_t(1), true, 0},
        {"tap", {}, true, 1},
        {"tap again", {}, true, 1},
        {"shown again", std::int32_t(1), true, 1},
        {"tap", {}, true, 2},
        {"hidden by 2", std::int32_t(2), false, 2},
        {"a text is refused", std::string("1"), false, 2},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.Name);
        if (s.Show.has_value())
            channel.Publish(GfxTopics::GeShowSkip, s.Show);
        else
            Click("Skip/Button");
        EXPECT_EQ(button->ActiveSelf(), s.Shown);
        EXPECT_EQ(Count(Recorder().Of(LogicTopics::GeSkipStory)), s.Skips);
        std::size_t stories = 0;
        // A skip leaves by two ways, as an event and as a direct request, and both have to stay in
        // step.
        for (const std::string& call : m_Requests.Calls)
            stories += call == "story SkipStory" ? 1 : 0;
        EXPECT_EQ(stories, s.Skips);
    }
    EXPECT_EQ(LogLinesWith("ge_show_skip refused").size(), 1u);
}

TEST_F(BattleControlsTest, TheQuitDialogNamesTheSceneAndOnlyButtonOneLeaves)
{
    struct Case {
        const char* Name;
        bool MultiPve;
        std::int32_t Button;
        std::string Text;
        std::vector<bool> Quits;
    };
    // Quits holds the flag of each quit event that is expected: true in multi-player PvE, false
    // elsewhere, and no event at all for a button other than 1. The question text changes with the
    // same scene flag.
    const Case cases[] = {
        {"multi-player pve, confirmed", true, 1, Dict::Get(878), {true}},
        {"elsewhere, confirmed", false, 1, Dict::Get(8), {false}},
        {"elsewhere, button 2", false, 2, Dict::Get(8), {}},
        {"elsewhere, button 0", false, 0, Dict::Get(8), {}},
    };
    ASSERT_NE(OpenFightUI(), nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The window was opened once before the loop, so the widget has to ask for the kind of
        // scene at the click and not remember it from its start.
        m_Scene.MultiPve = c.MultiPve;
        Recorder().Clear();
        Click("Quit");
        const auto dialogs = Recorder().Of(GfxTopics::GeShowDialog);
        ASSERT_EQ(dialogs.size(), 1u);
        EXPECT_EQ(dialogs[0]->Arg<std::string>(0), c.Text);
        EXPECT_EQ(dialogs[0]->Arg<std::string>(1), "");
        EXPECT_EQ(dialogs[0]->Arg<std::string>(2), Dict::Get(4));
        EXPECT_EQ(dialogs[0]->Arg<std::string>(3), Dict::Get(9));
        EXPECT_FALSE(dialogs[0]->Arg<bool>(5));
        // Argument 4 is the dialog's answer callback. Calling it stands for the player pressing
        // that button, since no dialog is opened here.
        dialogs[0]->Arg<MyAction<std::int32_t>>(4)(c.Button);
        std::vector<bool> quits;
        for (const RecordedEvent* e : Recorder().Of(LogicTopics::GeQuitBattle))
            quits.push_back(e->Arg<bool>(0));
        EXPECT_EQ(quits, c.Quits);
    }
}

TEST_F(BattleControlsTest, PvpScenesShowNoQuitButtonAndNoPartner)
{
    struct Case {
        const char* Name;
        bool Pvp;
        bool Pvap;
        bool HallArena;
        bool Shown;
    };
    const Case cases[] = {
        {"pvp", true, false, false, false},
        {"arena pvp", false, true, false, false},
        {"pve", false, false, false, true},
        // The hall's arena test answers yes for every stage of the common
        // chapter line (sub-type 0): no reason to hide the quit button.
        {"pve of the common chapter line", false, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        m_Scene.Pvp = c.Pvp;
        m_Scene.Pvap = c.Pvap;
        m_Scene.ArenaPvp = c.HallArena;
        // Each row loads a new copy after the flags are set, because the visibility is decided as
        // the widgets start. The old copy is destroyed and given a frame to go before the next
        // row.
        Engine::GameObject* copy = LoadTemplate("UI/Battle/FightUI");
        ASSERT_NE(copy, nullptr);
        RunFrames(1);
        EXPECT_EQ(copy->GetTransform().Find("Quit")->GetGameObject().ActiveSelf(), c.Shown);
        // No role has an active partner here, so the partner is hidden anyway.
        EXPECT_FALSE(copy->GetTransform().Find("Partner")->GetGameObject().ActiveSelf());
        Engine::Destroy(copy);
        RunFrames(1);
    }
}

// The real scene facts over the sample scene table: the fight window is made
// as the toolkit root enters the scene, when the world's own copy of the
// loaded scene still names the city the player came from (it is written
// half a second after the load).  The quit button shows in every battle but
// PvP, in joystick and in touch control.
TEST_F(BattleControlsTest, TheQuitButtonShowsInEveryBattleButPvpInBothControlModes)
{
    FreshDataTables tables;
    std::ifstream sceneTable(ClientSourcePath("/data/sample/Public/SceneConfig.txt"));
    SceneConfigProvider::Instance().Load(&sceneTable);
    // Stops the test if the sample table was not read or lacks the arena, as the rows below would
    // then be judged without their scene data.
    ASSERT_NE(SceneConfigProvider::Instance().GetSceneConfigById(4001), nullptr);
    // Takes the scripted scene away so that the answers come from the real scene state set up
    // below.
    BattleHudServices::SetSceneForTests(nullptr);
    const InputType modeBefore = QORUiRoot::InputMode();
    struct Case {
        const char* Name;
        std::int32_t SceneId;
        bool Shown;
    };
    const Case cases[] = {
        {"first stage, common chapter line", 1001, true},
        {"training grounds", 3001, true},
        {"arena, pvp", 4001, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Three places hold a scene id. The world's copy is left at 1 while the hall's cache and
        // the toolkit root already name the new scene, so a widget that asked the world would
        // decide for the wrong scene. All three are set before the window opens.
        WorldSystem::Instance().Scenes().SetCurSceneId(1);
        UIDataCache::Instance().ChangeSceneId(c.SceneId);
        QORUiRoot::NowSceneID = c.SceneId;
        QORUiRoot::SetInputMode(InputType::Joystick);
        ASSERT_NE(OpenFightUI(), nullptr);
        Engine::GameObject* quit = InFightUI("Quit");
        ASSERT_NE(quit, nullptr);
        EXPECT_EQ(quit->ActiveInHierarchy(), c.Shown) << "joystick control";
        QORUiRoot::SetInputMode(InputType::Touch);
        RunFrames(1);
        // The skill bar going away proves that the switch to touch control took effect, so the
        // next check really looks at the quit button in that mode.
        EXPECT_FALSE(InFightUI("SkillBarView")->ActiveSelf());
        EXPECT_EQ(quit->ActiveInHierarchy(), c.Shown) << "touch control";
        QORUiRoot::SetInputMode(InputType::Joystick);
        RunFrames(1);
        EXPECT_EQ(quit->ActiveInHierarchy(), c.Shown) << "joystick control again";
        // The window has to be gone before the next row, so that OpenFightUI makes a new one that
        // decides for the new scene.
        Windows().UnLoadAllWindow();
        RunFrames(1);
    }
    // Input mode and scene ids are process-wide, so they are put back for the tests that follow.
    QORUiRoot::SetInputMode(modeBefore);
    QORUiRoot::NowSceneID = 0;
    UIDataCache::Instance().ChangeSceneId(0);
    WorldSystem::Instance().Scenes().SetCurSceneId(0);
}

TEST_F(BattleControlsTest, TheRelivePanelAsksOnceAndIsGone)
{
    ASSERT_NE(OpenFightUI(), nullptr);
    // Without a parent there is nowhere to put the panel.
    ReliveCtrl::Instance().Init(nullptr);
    EXPECT_EQ(ReliveCtrl::Instance().ShowReliveUi(), nullptr);
    ReliveCtrl::Instance().Init(InFightUI("ReliveRoot"));
    Engine::GameObject* panel = ReliveCtrl::Instance().ShowReliveUi();
    ASSERT_NE(panel, nullptr);
    RunFrames(1);
    Ui::UIButton* button = panel->GetTransform().Find("Button")->GetGameObject().GetComponent<Ui::UIButton>();
    // Both clicks fall into the same frame, when the panel still exists. The first must disarm the
    // button, or two relive events would go out.
    button->OnClick();
    button->OnClick();
    RunFrames(1);
    EXPECT_EQ(Count(Recorder().Of(LogicTopics::GePlayerRelive)), 1u);
    EXPECT_EQ(InFightUI("ReliveRoot/Relive(Clone)"), nullptr);
    // The controller outlives this test, so it lets go of a parent that goes away with the window.
    ReliveCtrl::Instance().Init(nullptr);
}

TEST_F(BattleControlsTest, AutoFightTogglesShowTheModeAndTheLogicsChangePublishesNothing)
{
    ASSERT_NE(OpenFightUI(), nullptr);
    auto& channel = LogicSystem::EventChannelForGfx();
    EXPECT_EQ(LabelText("Auto"), "手动");
    std::vector<std::string> shown;
    // Three clicks from "手动" end on "自动", so the change to false below has something to switch
    // back.
    for (int i = 0; i < 3; ++i) {
        Click("Auto");
        shown.push_back(LabelText("Auto"));
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"自动", "手动", "自动"}));
    EXPECT_EQ(Count(Recorder().Of(LogicTopics::GeAutoFight)), 3u);
    // This message reports a mode that the logic has already set. The label follows it, but the
    // total stays at 3, since publishing again would send the logic's own change back to it.
    channel.Publish(GfxTopics::GeUiAutofightChangeui, false);
    EXPECT_EQ(LabelText("Auto"), "手动");
    EXPECT_EQ(Count(Recorder().Of(LogicTopics::GeAutoFight)), 3u);
    // The label keeps its subscriptions across "ge_ui_unsubscribe".
    channel.Publish(GfxTopics::GeUiUnsubscribe);
    // Unlike the change message, this one acts as a click: it toggles the mode and publishes,
    // taking the total from 3 to 4.
    channel.Publish(GfxTopics::GeUiAutofight);
    EXPECT_EQ(LabelText("Auto"), "自动");
    EXPECT_EQ(Count(Recorder().Of(LogicTopics::GeAutoFight)), 4u);
}

class PartnerButtonTest : public BattleControlsTest {
protected:
    void SetUp() override
    {
        BattleControlsTest::SetUp();
        // One partner with id 5 and a cool-down of 30 seconds, the number on which the frame
        // counts in the tests below rest.
        std::istringstream partners("Id\tName\tLinkId\tPartnerFragId\tPartnerFragNum\tCoolDown\tLevelUpItemId\t"
                                    "StageUpItemId\tAiLogicId\tAiParam\n"
                                    "5\tFox\t105\t0\t0\t30\t0\t0\t7\t0\n");
        PartnerConfigProvider::Instance().Load(&partners);
    }
    // Has to run before the fight window opens, because the partner widget is hidden when there is
    // no active partner. The lobby takes ownership of the role, and m_Role only borrows it for
    // SetHp.
    void GiveActivePartner()
    {
        auto role = std::make_unique<RoleInfo>();
        role->m_PartnerStateInfo.AddPartner(5, 1, 1);
        role->m_PartnerStateInfo.SetActivePartner(5);
        m_Role = &LobbyClient::Instance().SetCurrentRole(std::move(role));
    }
    // A share of 0 means the partner has fallen. It needs the role from GiveActivePartner, as
    // m_Role is null before that.
    void SetHp(float share) { m_Role->m_PartnerStateInfo.SetActivePartnerHpPercent(share); }
    // The share of the summon button still covered: 1 when the visible wait begins and 0 when the
    // button is ready.
    float Overlay() { return InFightUI("Partner/Summon/CountDown")->GetComponent<Ui::UISprite>()->FillAmount(); }
    UISummonPartner* Partner() { return InFightUI("Partner")->GetComponent<UISummonPartner>(); }

    // A member rather than a local in SetUp, so the partner row stays loaded for the whole test.
    FreshDataTables m_Tables;
    RoleInfo* m_Role = nullptr;
};

TEST_F(PartnerButtonTest, WithoutAnActivePartnerTheWidgetIsHidden)
{
    LobbyClient::Instance().SetCurrentRole(std::make_unique<RoleInfo>());
    ASSERT_NE(OpenFightUI(), nullptr);
    EXPECT_FALSE(InFightUI("Partner")->ActiveSelf());
}

TEST_F(PartnerButtonTest, TheCoolDownCountsFromTheSummonInGameTimeAndRefusesClicksMeanwhile)
{
    GiveActivePartner();
    ASSERT_NE(OpenFightUI(), nullptr);
    ASSERT_TRUE(InFightUI("Partner")->ActiveSelf());
    EXPECT_FALSE(InFightUI("Partner/HpBar")->ActiveSelf());
    auto tips = [&] { return Count(Recorder().Of(GfxTopics::GeScreenTipAligned)); };
    auto summons = [&] { return Count(Recorder().Of(LogicTopics::GeSummonPartner)); };

    Click("Partner/Summon");
    EXPECT_EQ(summons(), 1u);
    // The cool-down begins with this successful answer, not with the click. While the partner
    // fights, the health bar takes the place of the summon button.
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GePartnerSummonResult, true);
    EXPECT_TRUE(Partner()->IsStartCd());
    EXPECT_TRUE(InFightUI("Partner/HpBar")->ActiveSelf());
    EXPECT_FALSE(InFightUI("Partner/Summon")->ActiveSelf());
    // Fighting for 10 s.
    RunFrames(100, 0.1f);
    SetHp(0.0f);
    RunFrames(1, 0.1f);
    EXPECT_TRUE(InFightUI("Partner/Summon")->ActiveSelf());
    // About 10 of the 30 seconds have passed, yet the overlay is full, because it measures the
    // time left against what was left when the partner fell, here about 20 seconds.
    EXPECT_NEAR(Overlay(), 1.0f, 0.01f);
    // A click while it cools down shows the tip and asks nothing.
    Click("Partner/Summon");
    EXPECT_EQ(summons(), 1u);
    EXPECT_EQ(tips(), 1u);
    // A pause stops the count.
    Engine::Time::SetTimeScale(0.0f);
    // These 50 frames would be 5 seconds of real time, but at time scale 0 no game time passes and
    // the overlay stays full.
    RunFrames(50, 0.1f);
    EXPECT_NEAR(Overlay(), 1.0f, 0.01f);
    Engine::Time::SetTimeScale(1.0f);
    RunFrames(100, 0.1f);
    // Another 10 seconds of game time leave about 10 of the 20 seconds, hence one half.
    EXPECT_NEAR(Overlay(), 0.5f, 0.02f);
    // One frame more than the 100 that remain, so that the sum of many 0.1 steps surely passes 30
    // seconds: 100 + 1 + 100 + 101 frames are 30.2 seconds without the pause.
    RunFrames(101, 0.1f);
    EXPECT_FLOAT_EQ(Overlay(), 0.0f);
    EXPECT_FALSE(Partner()->IsStartCd());
    Click("Partner/Summon");
    EXPECT_EQ(summons(), 2u);
    // A failed summon shows the tip too.
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GePartnerSummonResult, false);
    // The total includes the tip from the refused click, so the failed summon adds the second one.
    // It starts no cool-down either, so the player can try again.
    EXPECT_EQ(tips(), 2u);
    EXPECT_FALSE(Partner()->IsStartCd());
}

TEST_F(PartnerButtonTest, APartnerThatOutlivesItsCoolDownIsReadyTheFrameItFalls)
{
    GiveActivePartner();
    ASSERT_NE(OpenFightUI(), nullptr);
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GePartnerSummonResult, true);
    // 310 frames are 31 seconds, past the cool-down of 30, but the partner still stands. The state
    // therefore stays on until it falls, and with no time left the next frame ends it without a
    // visible wait.
    RunFrames(310, 0.1f);
    EXPECT_TRUE(Partner()->IsStartCd());
    SetHp(0.0f);
    RunFrames(1, 0.1f);
    EXPECT_FALSE(Partner()->IsStartCd());
    EXPECT_FLOAT_EQ(Overlay(), 0.0f);
}

TEST_F(BattleControlsTest, TheGunStartsHiddenAndThePalmsPublishTheirSides)
{
    ASSERT_NE(OpenFightUI(), nullptr);
    EXPECT_FALSE(InFightUI("Gun")->ActiveSelf());
    // The call goes to a component on an inactive object, so it cannot depend on that object's own
    // frame updates to show it.
    InFightUI("Gun")->GetComponent<GunChange>()->SetActive(true);
    EXPECT_TRUE(InFightUI("Gun")->ActiveSelf());
    Engine::GameObject* palm = LoadTemplate("UI/PalmHit/PalmHit");
    ASSERT_NE(palm, nullptr);
    RunFrames(1);
    // Left is pressed twice and right once, so swapped sides would show in the counts.
    for (const char* side : {"Left", "Right", "Left"})
        palm->GetTransform().Find(side)->GetGameObject().GetComponent<Ui::UIButton>()->OnClick();
    EXPECT_EQ(Count(Recorder().Of(GfxTopics::GeUiLeftpalm)), 2u);
    EXPECT_EQ(Count(Recorder().Of(GfxTopics::GeUiRightpalm)), 1u);
}

TEST_F(BattleControlsTest, SkillIconsShowTheirCategoryAndATapRemovesTheOthersAtOnce)
{
    struct Case {
        SkillCategory Category;
        const char* Sprite;
    };
    Engine::GameObject* parent = Engine::CreateGameObject("Icons");
    parent->GetTransform().SetParent(&Layer("Normal")->GetTransform());
    std::vector<SkillIcon*> icons;
    for (const Case c : {Case{SkillCategory::kSkillQ, "A"}, Case{SkillCategory::kSkillE, "B"},
                         Case{SkillCategory::kSkillA, "Skill2"}}) {
        Engine::GameObject* icon = LoadTemplate("UI/Battle/SkillIcon");
        ASSERT_NE(icon, nullptr);
        icon->GetTransform().SetParent(&parent->GetTransform());
        icons.push_back(icon->GetComponent<SkillIcon>());
        // The sprite is checked right after this call, before a frame has run, so setting the
        // category has to change the picture immediately.
        icons.back()->SetSkillId(c.Category);
        EXPECT_EQ(icon->GetComponent<Ui::UISprite>()->SpriteName(), c.Sprite);
    }
    RunFrames(1);
    Ui::UIEventListener::Get(icons[1]->GetGameObject())->OnClick();
    // Compared with the whole list, so the tap on the middle icon must make exactly one request
    // and loading the icons none.
    EXPECT_EQ(m_Requests.Calls, std::vector<std::string>{"push 7"});
    RunFrames(1);
    EXPECT_EQ(parent->GetTransform().Children().size(), 1u);
    // The untapped icons are gone after a single frame, while the tapped one stays for a moment.
    // It is still there after these 0.2 seconds and goes during the 0.2 seconds that follow.
    RunFrames(10, 0.02f);
    EXPECT_EQ(parent->GetTransform().Children().size(), 1u);
    RunFrames(10, 0.02f);
    EXPECT_EQ(parent->GetTransform().Children().size(), 0u);
}

TEST_F(BattleControlsTest, AnUntappedIconGoesAfterItsCountDownOfUnscaledTime)
{
    Engine::GameObject* icon = LoadTemplate("UI/Battle/SkillIcon");
    ASSERT_NE(icon, nullptr);
    RunFrames(1);
    icon->GetComponent<SkillIcon>()->SetCountDown(2.0f);
    // With the game clock stopped, only unscaled time can run the icon down. 19 frames are 1.9
    // seconds, short of the 2 that were set, and two more make 2.1.
    Engine::Time::SetTimeScale(0.0f);
    RunFrames(19, 0.1f);
    EXPECT_FALSE(icon->IsDestroyPending());
    RunFrames(2, 0.1f);
    // The lookup goes by name because the icon pointer may no longer be used once the object is
    // destroyed.
    EXPECT_EQ(Layer("Normal")->GetTransform().Find("SkillIcon(Clone)"), nullptr);
}

TEST_F(BattleControlsTest, TheUnlockPictureShowsTwoStepsThenClearsAndEnds)
{
    // The check gives back a list of complaints about the template, so an empty list is the
    // passing result.
    EXPECT_EQ(CheckWindowTemplate<SkillUnlockEffect>("UI/DefenseEffect/SkillUnlockEffect"), std::vector<std::string>{});
    Engine::GameObject* effect = LoadTemplate("UI/DefenseEffect/SkillUnlockEffect");
    ASSERT_NE(effect, nullptr);
    Ui::UISprite* us = effect->GetTransform().Find("us")->GetGameObject().GetComponent<Ui::UISprite>();
    RunFrames(1, 0.1f);
    EXPECT_EQ(us->SpriteName(), "wei-jie-suo-ji-neng1");
    // The frames bracket each change instead of hitting it exactly: the first picture still shows
    // at 0.4 seconds and the second at 0.6. The second is still there at 1.3, and by 1.6 the
    // sprite is cleared and the end is published.
    RunFrames(3, 0.1f);
    EXPECT_EQ(us->SpriteName(), "wei-jie-suo-ji-neng1");
    RunFrames(2, 0.1f);
    EXPECT_EQ(us->SpriteName(), "wei-jie-suo-ji-neng2");
    RunFrames(7, 0.1f);
    EXPECT_EQ(us->SpriteName(), "wei-jie-suo-ji-neng2");
    EXPECT_EQ(Count(Recorder().Of(GfxTopics::SkillUnlockEffect)), 0u);
    RunFrames(3, 0.1f);
    EXPECT_EQ(us->SpriteName(), "");
    EXPECT_EQ(Count(Recorder().Of(GfxTopics::SkillUnlockEffect)), 1u);
    // Half a second more must not publish the end again, so the effect announces it once and not
    // in each frame after it is over.
    RunFrames(5, 0.1f);
    EXPECT_EQ(Count(Recorder().Of(GfxTopics::SkillUnlockEffect)), 1u);
}

}
}
