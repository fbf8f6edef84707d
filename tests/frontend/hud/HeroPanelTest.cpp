// The hero portrait panel of "FightUI" and the hero switch: bars and labels
// from the hero's shared record (a maximum of 0, 0 of 1200, 99.9 shown as
// 99), the level written only on change, "ge_update_gfxuserinfo" with
// another nickname or before a record, a portrait row that turns up late,
// the field layout, and the switch's three clicks (injected touches) and a
// short portrait table.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../Support/TemplateCheck.h"
#include "../Support/WindowDriver.h"
#include "BattleHudFixture.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/SharedGameObjectInfo.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Physics/Collider.h"
#include "Platform/Ui/TweenAlpha.h"
#include "Platform/Ui/TweenPosition.h"
#include "Platform/Ui/TweenScale.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UIPanel.h"
#include "frontend/hud/HeroChange.h"
#include "frontend/hud/HeroPanel.h"
#include "frontend/hud/HudComponents.h"
#include "frontend/windows/UiDriver.h"

namespace FrontendTests {
namespace {

// The portraits the test's player table has: hero 3 always, hero 8 once a
// test lets it turn up.
bool s_LateRow = false;
// Stands in for the player table. It reads s_LateRow at each call, so a test can make hero 8's row
// appear between two frames, and it gives nullopt for an id without a row, which the panel has to
// take as "not yet".
std::optional<std::string> Portraits(int heroId)
{
    if (heroId == 3)
        return "hero_03";
    if (heroId == 8 && s_LateRow)
        return "hero_08";
    return std::nullopt;
}

// Opens "FightUI" with the test's portrait lookup and ties actor 7 to a shared record that the
// tests keep hold of. A test writes health and energy straight into m_Record, runs a frame and
// reads the widgets.
class HeroPanelTest : public BattleHudFixture {
protected:
    void SetUp() override
    {
        BattleHudFixture::SetUp();
        RegisterHudComponents();
        // The flag belongs to the namespace, not to the fixture, so it outlives a test; it is
        // reset here and in TearDown to keep the tests independent of their order.
        s_LateRow = false;
        // Installed before the window opens, so the panel's first frames already ask the test's
        // table.
        HeroPanel::SetPortraitLookupForTests(&Portraits);
        ASSERT_NE(OpenFightUI(), nullptr);
        m_Panel = UIRoot()->GetTransform().Find("FightUI(Clone)")->GetGameObject().GetComponent<HeroPanel>();
        ASSERT_NE(m_Panel, nullptr);
        m_Record = std::make_shared<SharedGameObjectInfo>();
        m_Record->m_ActorId = 7;
        // The id 7 has to match the m_ActorId that User() fills in, as it links the panel's user
        // to this record. The registry gets the same shared_ptr, so later writes through m_Record
        // reach the panel.
        GfxSystem::Instance().Objects().RememberGameObject(7, Engine::CreateGameObject("Hero7"), m_Record);
    }
    void TearDown() override
    {
        // GoogleTest runs TearDown even when an ASSERT in SetUp fails, so the static lookup is put
        // back in that case too.
        HeroPanel::SetPortraitLookupForTests(nullptr);
        s_LateRow = false;
        BattleHudFixture::TearDown();
    }
    // Builds a user for actor 7 with the three fields the tests vary; with another actor id the
    // bars would have no record to follow.
    static GfxUserInfo User(const std::string& nick, int level, int heroId)
    {
        GfxUserInfo user;
        user.m_ActorId = 7;
        user.m_Nick = nick;
        user.m_Level = level;
        user.m_HeroId = heroId;
        return user;
    }
    std::string Text(Ui::WidgetRef<Ui::UILabel>& label) { return label.Resolve(*m_Panel)->Text(); }
    float Value(Ui::WidgetRef<Ui::UIProgressBar>& bar) { return bar.Resolve(*m_Panel)->Value(); }
    std::string Portrait() { return m_Panel->spHeroPortrait.Resolve(*m_Panel)->SpriteName(); }

    HeroPanel* m_Panel = nullptr;
    std::shared_ptr<SharedGameObjectInfo> m_Record;
};

// The rows run in order on one panel, and the two refused rows expect what the 99.9 row left
// behind, so the order of the table matters.
TEST_F(HeroPanelTest, TheBarsFollowTheHerosSharedRecord)
{
    m_Panel->SetUserInfo(User("Rook", 12, 3));
    struct Case {
        float Blood;
        float MaxBlood;
        const char* Label;
        float Fill;
    };
    // The fraction is cut off before the division: 99.9 of 200 reads "99/200" and fills 99 / 200 =
    // 0.495, not 0.4995.
    const Case cases[] = {
        {350.0f, 1200.0f, "350/1200", 350.0f / 1200.0f},
        {0.0f, 1200.0f, "0/1200", 0.0f},
        {99.9f, 200.0f, "99/200", 99.0f / 200.0f},
        // A maximum of 0, or a negative value, leaves the bar as it was.
        {50.0f, 0.0f, "99/200", 99.0f / 200.0f},
        {-1.0f, 300.0f, "99/200", 99.0f / 200.0f},
        {1200.0f, 1200.0f, "1200/1200", 1.0f},
    };
    for (const Case& c : cases) {
        m_Record->Blood = c.Blood;
        m_Record->MaxBlood = c.MaxBlood;
        // Energy gets half the health, so the second bar sees the same refused rows: a maximum of
        // 0, and -0.5 for a health of -1.
        m_Record->Energy = c.Blood / 2.0f;
        m_Record->MaxEnergy = c.MaxBlood;
        // Nothing is published for the new values; one frame is enough for the panel to pick them
        // up from the record.
        RunFrames(1);
        EXPECT_EQ(Text(m_Panel->lblHp), c.Label) << c.Blood << " of " << c.MaxBlood;
        EXPECT_FLOAT_EQ(Value(m_Panel->hpProgressBar), c.Fill) << c.Blood << " of " << c.MaxBlood;
    }
    // Checks the energy of the last row: 1200 / 2 = 600 of 1200, a fill of 0.5.
    EXPECT_EQ(Text(m_Panel->lblMp), "600/1200");
    EXPECT_FLOAT_EQ(Value(m_Panel->mpProgressBar), 0.5f);
}

// LevelWrites() counts writes to the label, which the text alone can't show: writing "12" again
// would look the same.
TEST_F(HeroPanelTest, TheLevelIsWrittenOnlyWhenItChanges)
{
    RunFrames(2);
    EXPECT_EQ(m_Panel->LevelWrites(), 0) << "nothing before a record";
    m_Panel->SetUserInfo(User("Rook", 12, 3));
    RunFrames(1);
    EXPECT_EQ(Text(m_Panel->lblLevel), "12");
    // Five more frames at level 12 must leave the count at 1.
    RunFrames(5);
    EXPECT_EQ(m_Panel->LevelWrites(), 1);
    m_Panel->SetUserInfo(User("Rook", 13, 3));
    // Three frames at level 13 add a single write, 1 + 1 = 2, and PreLevel() then holds the level
    // last written.
    RunFrames(3);
    EXPECT_EQ(Text(m_Panel->lblLevel), "13");
    EXPECT_EQ(m_Panel->LevelWrites(), 2);
    EXPECT_EQ(m_Panel->PreLevel(), 13);
}

TEST_F(HeroPanelTest, AnUpdateReplacesTheRecordOnlyForTheSameNickname)
{
    // Goes through the event channel, where the nickname is compared, while SetUserInfo gives the
    // panel its first record directly.
    auto publish = [](const GfxUserInfo& user) {
        GfxSystem::Instance().EventChannelForGfx().Publish(GfxTopics::GeUpdateGfxuserinfo, user);
    };
    publish(User("Rook", 20, 3));
    EXPECT_FALSE(m_Panel->UserInfo().has_value()) << "no record yet: nothing to replace";
    m_Panel->SetUserInfo(User("[b]Rook", 12, 3));
    struct Case {
        const char* Nick;
        int Level;
        int Expected;
    };
    // Compared as received: the same letters without the markup are another name.
    const Case cases[] = {{"Rook", 30, 12}, {"[b]rook", 31, 12}, {"[b]Rook", 14, 14}};
    // The record starts at level 12. "Rook" with 30 and "[b]rook" with 31 leave it at 12, and the
    // exact nickname brings it to 14, so the nickname is compared with its case and its markup.
    for (const Case& c : cases) {
        publish(User(c.Nick, c.Level, 3));
        ASSERT_TRUE(m_Panel->UserInfo().has_value());
        EXPECT_EQ(m_Panel->UserInfo()->m_Level, c.Expected) << c.Nick;
    }
    // "ge_ui_unsubscribe" ends the panel's subscription.
    GfxSystem::Instance().EventChannelForGfx().Publish(GfxTopics::GeUiUnsubscribe);
    // The next message carries the matching nickname and level 40. Only the ended subscription can
    // keep the level at 14.
    EXPECT_EQ(m_Panel->ReceiptCount(), 0u);
    publish(User("[b]Rook", 40, 3));
    EXPECT_EQ(m_Panel->UserInfo()->m_Level, 14);
    m_Panel->SetHeroNickName("[b]Rook");
    // PrintedText() is what the label draws, so this shows that "[b]" is drawn as letters and not
    // taken as a style.
    EXPECT_EQ(m_Panel->nickName.Resolve(*m_Panel)->PrintedText(), "[b]Rook") << "shown as typed";
}

// Hero 8 has no row at first, so the panel has to ask again in later frames instead of giving up
// after the first miss.
TEST_F(HeroPanelTest, ThePortraitIsSetOnceOnTheFirstFrameItsRowIsFound)
{
    m_Panel->SetUserInfo(User("Rook", 12, 8));
    RunFrames(3);
    EXPECT_FALSE(m_Panel->IsInitialized());
    EXPECT_EQ(Portrait(), "");
    // From here the lookup answers for hero 8, and the very next frame has to finish the setup.
    s_LateRow = true;
    RunFrames(1);
    EXPECT_TRUE(m_Panel->IsInitialized());
    EXPECT_EQ(Portrait(), "hero_08");
    // The portrait's object also carries a button with a sprite name of its own, which has to
    // follow the portrait.
    auto* button = m_Panel->spHeroPortrait.Resolve(*m_Panel)->GetGameObject().GetComponent<Ui::UIButton>();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->NormalSprite(), "hero_08");
    // A later record of another hero keeps the portrait.
    m_Panel->SetUserInfo(User("Rook", 12, 3));
    // Hero 3 has a row, so a panel that looked up its portrait again would now show "hero_03".
    RunFrames(1);
    EXPECT_EQ(Portrait(), "hero_08");
}

// Walks through the layout calls on one panel: the field layout first, then the head change that
// takes parts of it back, the quit button, and last hiding the panel.
TEST_F(HeroPanelTest, TheFieldLayoutMovesTheBarsAndShowsTheFieldPieces)
{
    Engine::Transform* boss = m_Panel->bossHpBar.Resolve(*m_Panel);
    Engine::Transform* chain = m_Panel->chainBeat.Resolve(*m_Panel);
    ASSERT_NE(boss, nullptr);
    ASSERT_NE(chain, nullptr);
    // The start and end values differ on each axis, so the checks below can tell which components
    // the field layout rewrites.
    auto* tween = boss->GetGameObject().AddComponent<Ui::TweenPosition>();
    tween->SetFrom({5.0f, 1.0f, 2.0f});
    tween->SetTo({6.0f, 3.0f, 4.0f});
    // Switched off so that the tween can't move the bar while its position is checked.
    tween->SetEnabled(false);
    m_Panel->OpenFieldUI();
    EXPECT_EQ(boss->LocalPosition(), Engine::Vector3(0.0f, 200.0f, 0.0f));
    EXPECT_EQ(chain->LocalPosition(), Engine::Vector3(380.0f, 60.0f, 0.0f));
    // The boss bar's tween runs at the monster bar's field height.
    EXPECT_EQ(tween->From(), Engine::Vector3(5.0f, 180.0f, 2.0f));
    // Only y is replaced: 1 and 3 both become 180, while x and z keep 5, 2 and 6, 4. The tween
    // therefore runs level, at a height other than the 200 the bar itself was given.
    EXPECT_EQ(tween->To(), Engine::Vector3(6.0f, 180.0f, 4.0f));
    for (auto* piece : {&m_Panel->expBar, &m_Panel->fightValue, &m_Panel->TaskGuid, &m_Panel->chat, &m_Panel->miniMap})
        EXPECT_TRUE(piece->Resolve(*m_Panel)->GetGameObject().ActiveSelf());
    EXPECT_FALSE(m_Panel->heroViewBg.Resolve(*m_Panel)->Enabled());
    // Brings the hero view's background back and hides the experience bar, the reverse of what
    // OpenFieldUI left for these two.
    m_Panel->SetHeadChange(false);
    EXPECT_TRUE(m_Panel->heroViewBg.Resolve(*m_Panel)->Enabled());
    EXPECT_FALSE(m_Panel->expBar.Resolve(*m_Panel)->GetGameObject().ActiveSelf());
    m_Panel->LayoutQuitBtn();
    EXPECT_EQ(m_Panel->btnQuit.Resolve(*m_Panel)->LocalPosition(), HeroPanel::c_QuitPos);
    m_Panel->SetActive(false);
    // ActiveSelf() reads an object's own flag and not its parents', so the hero view and the
    // health bar must each have been switched off themselves.
    EXPECT_FALSE(m_Panel->HeroView.Resolve(*m_Panel)->GetGameObject().ActiveSelf());
    EXPECT_FALSE(m_Panel->hpProgressBar.Resolve(*m_Panel)->GetGameObject().ActiveSelf());
}

// Finds the hero switch inside the opened "FightUI". The first test clicks it with touches through
// the UI camera; the others call its methods directly and step the frames themselves.
class HeroChangeTest : public BattleHudFixture {
protected:
    void SetUp() override
    {
        BattleHudFixture::SetUp();
        RegisterHudComponents();
        SetUpDriverCamera(*UICameraObject());
        ASSERT_NE(OpenFightUI(), nullptr);
        Engine::GameObject* object = InFightUI("HeroChange");
        ASSERT_NE(object, nullptr);
        m_Switch = object->GetComponent<HeroChange>();
        ASSERT_NE(m_Switch, nullptr);
    }
    std::string Sprite(const char* child) const
    {
        return m_Switch->GetTransform().Find(child)->GetGameObject().GetComponent<Ui::UISprite>()->SpriteName();
    }
    // The panels a switch made, beside the switch, oldest first.
    std::vector<Engine::GameObject*> Panels() const
    {
        // Relies on new children being added at the end of their parent's list, which makes the
        // order of siblings the order of creation.
        std::vector<Engine::GameObject*> panels;
        for (Engine::Transform* sibling : m_Switch->GetTransform().Parent()->Children())
            if (sibling->GetGameObject().Name() == HeroChange::c_PanelName)
                panels.push_back(&sibling->GetGameObject());
        return panels;
    }
    static std::string Portrait(Engine::GameObject& panel)
    {
        return panel.GetTransform().Find("HeroPortrait")->GetGameObject().GetComponent<Ui::UISprite>()->SpriteName();
    }
    static float Alpha(Engine::GameObject& panel) { return panel.GetComponent<Ui::UIPanel>()->Alpha(); }

    HeroChange* m_Switch = nullptr;
};

// The switch has two portrait sprites that take turns: one comes in with the new picture while the
// other goes out.
TEST_F(HeroChangeTest, ThreeClicksSelectHeroesTwoThreeAndOneAndAlternateThePortraits)
{
    struct After {
        int Hero;
        const char* Shown;
        const char* Sprite;
    };
    // Portrait table 1, 2, 1: each selection shows the portrait of the hero
    // after it.
    const After expected[] = {{2, "Qiangshou", "1"}, {3, "SwordMan", "1"}, {1, "Qiangshou", "2"}};
    // The plan's steps run later, inside RunPlan, and fill these lists by reference; the
    // comparison has to wait until the plan is done.
    std::vector<int> heroes;
    std::vector<std::string> shown;
    std::vector<std::string> sprites;
    UiDriver driver;
    for (int click = 0; click < 3; ++click) {
        driver.Click("UIRoot/FightUI(Clone)/HeroChange");
        driver.Then([&] {
            heroes.push_back(m_Switch->HeroId());
            // The flag tells which of the two sprites is the incoming one after the click, and
            // that sprite's name is then read.
            const std::string in = m_Switch->IsOldPortraitShow() ? "SwordMan" : "Qiangshou";
            shown.push_back(in);
            sprites.push_back(Sprite(in.c_str()));
            return m_Switch->Enabled() ? "the switch takes clicks during its swap" : "";
        });
        // The swap runs 0.3 s; the switch takes clicks again after it.
        driver.Wait(0.4);
        // By now 0.4 s have passed since the click, longer than the swap, so a switch that is
        // still disabled would swallow the next click.
        driver.Then([&] { return m_Switch->Enabled() ? "" : "the switch stays disabled after its swap"; });
    }
    ASSERT_TRUE(RunPlan(driver));
    // Guards the indexing below: a plan that stopped early would leave fewer than three entries.
    ASSERT_EQ(heroes.size(), 3u);
    // Traced with the table 1, 2, 1: hero 2 shows the entry of hero 3, "1"; hero 3 wraps to hero
    // 1, "1"; hero 1 shows the entry of hero 2, "2".
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(heroes[i], expected[i].Hero) << i;
        EXPECT_EQ(shown[i], expected[i].Shown) << i;
        EXPECT_EQ(sprites[i], expected[i].Sprite) << i;
    }
    // The last swap has settled: the incoming portrait stands, the other is out.
    const Engine::Transform* in = m_Switch->GetTransform().Find("Qiangshou");
    // The sprites came in as Qiangshou, SwordMan, Qiangshou, so after the third click it is
    // SwordMan that went out.
    const Engine::Transform* out = m_Switch->GetTransform().Find("SwordMan");
    EXPECT_EQ(in->LocalPosition(), Engine::Vector3::Zero());
    EXPECT_EQ(out->LocalPosition(), Engine::Vector3(0.0f, -80.0f, 0.0f));
    EXPECT_FLOAT_EQ(in->GetGameObject().GetComponent<Ui::UISprite>()->Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(out->GetGameObject().GetComponent<Ui::UISprite>()->Alpha(), 0.0f);
}

// Each click makes the selected hero's panel beside the switch, rising and
// fading in; the panel before it sinks, fades and shrinks, and the end of
// the shrink destroys it and gives the switch its clicks back.
TEST_F(HeroChangeTest, EachClickMakesTheSelectedHerosPanelAndTheShrinkOfTheOldOneEndsTheSwitch)
{
    // A hero panel's own rows (not the field layout's, which only FightUI has).
    EXPECT_EQ(CheckTemplate(HeroChange::c_PanelTemplate, std::make_unique<HeroPanel>()->CoreWidgetPaths()),
              std::vector<std::string>{});
    // No panel exists yet, so the first click has nothing to sink or shrink; the second click
    // covers the full exchange.
    ASSERT_TRUE(Panels().empty());
    m_Switch->OnClick();
    std::vector<Engine::GameObject*> panels = Panels();
    ASSERT_EQ(panels.size(), 1u);
    Engine::GameObject& first = *panels[0];
    EXPECT_NE(first.GetComponent<HeroPanel>(), nullptr);
    // The panel shows the selected hero's own entry, unlike the sprite on the switch, which shows
    // the next hero's.
    EXPECT_EQ(Portrait(first), "2") << "hero 2's portrait of the table 1, 2, 1";
    // No frame has run since the click, so these are the start values: the panel must not flash at
    // its final place first.
    EXPECT_EQ(first.GetTransform().LocalPosition(), Engine::Vector3(0.0f, -200.0f, 0.0f));
    EXPECT_FLOAT_EQ(Alpha(first), 0.0f);
    // Ten frames of 0.02 s make 0.2 s, inside the 0.3 s exchange; the next ten bring it to 0.4 s,
    // past its end.
    RunFrames(10, 0.02f);
    EXPECT_FALSE(m_Switch->Enabled()) << "0.2 s: the panel still rises";
    RunFrames(10, 0.02f);
    // The clicks come back after the first exchange too, although it had no old panel.
    EXPECT_TRUE(m_Switch->Enabled());
    EXPECT_EQ(first.GetTransform().LocalPosition(), Engine::Vector3::Zero());
    EXPECT_FLOAT_EQ(Alpha(first), 1.0f);
    EXPECT_EQ(first.GetTransform().LocalScale(), Engine::Vector3::One());

    m_Switch->OnClick();
    panels = Panels();
    ASSERT_EQ(panels.size(), 2u);
    // The old panel stays alive during the exchange and comes first, as the older sibling.
    EXPECT_EQ(panels[0], &first);
    Engine::GameObject& second = *panels[1];
    EXPECT_EQ(Portrait(second), "1") << "hero 3's";
    RunFrames(10, 0.02f);
    // Halfway through, only open bounds are checked: the panel has begun to shrink and sink,
    // whatever curve the tweens follow.
    EXPECT_LT(first.GetTransform().LocalScale().x, 1.0f);
    EXPECT_LT(first.GetTransform().LocalPosition().y, 0.0f);
    EXPECT_GT(first.GetTransform().LocalPosition().y, -100.0f);
    EXPECT_FALSE(m_Switch->Enabled());
    RunFrames(10, 0.02f);
    EXPECT_TRUE(m_Switch->Enabled());
    // The reference `first` is dead from here on and must not be used again.
    EXPECT_EQ(Panels(), std::vector<Engine::GameObject*>{&second}) << "the old panel is gone";
    EXPECT_EQ(second.GetTransform().LocalPosition(), Engine::Vector3::Zero());
}

// The bars' part of an exchange: the new bar slides in from 100 to the
// right and fades in, the old one slides 200 to the left and fades out,
// and goes at the end of the switch.
TEST_F(HeroChangeTest, TheSkillBarsSlideAndFadeAndTheOldOneGoesAtTheSwitchsEnd)
{
    Engine::GameObject* oldBar = Engine::CreateGameObject("OldBar");
    Engine::GameObject* newBar = Engine::CreateGameObject("NewBar");
    // This ref turns null once the object is destroyed, which the raw pointer oldBar can't show.
    const Engine::ObjectRef<Engine::GameObject> oldRef(oldBar);
    oldBar->GetTransform().SetParent(m_Switch->GetTransform().Parent(), false);
    newBar->GetTransform().SetParent(m_Switch->GetTransform().Parent(), false);
    // Called without a click, so the bars' tweens run while no switch is under way.
    m_Switch->SetSkillBarTween(oldBar, newBar);
    EXPECT_EQ(newBar->GetTransform().LocalPosition(), Engine::Vector3(100.0f, 0.0f, 0.0f));
    EXPECT_FLOAT_EQ(newBar->GetComponent<Ui::TweenAlpha>()->From(), 0.0f);
    EXPECT_EQ(oldBar->GetComponent<Ui::TweenPosition>()->To(), Engine::Vector3(-200.0f, 0.0f, 0.0f));
    EXPECT_FLOAT_EQ(oldBar->GetComponent<Ui::TweenAlpha>()->To(), 0.0f);
    // Since the scale tween is what ends a switch, a bar that had one could cut an exchange short.
    EXPECT_EQ(oldBar->GetComponent<Ui::TweenScale>(), nullptr) << "a bar keeps its scale";
    RunFrames(20, 0.02f);
    EXPECT_EQ(newBar->GetTransform().LocalPosition(), Engine::Vector3::Zero());
    EXPECT_EQ(oldBar->GetTransform().LocalPosition(), Engine::Vector3(-200.0f, 0.0f, 0.0f));
    // After 0.4 s the old bar is out of place and faded but still exists: the switch keeps it
    // until an exchange ends.
    EXPECT_NE(oldRef.Get(), nullptr) << "the bars' tweens end no switch";
    // A real exchange now runs to its end, and that end takes the remembered old bar with it.
    m_Switch->OnClick();
    RunFrames(20, 0.02f);
    EXPECT_EQ(oldRef.Get(), nullptr) << "the old bar goes at the switch's end";
    EXPECT_FALSE(newBar->IsDestroyed());
    // The switch leaves the new bar standing, so the test removes it itself.
    Engine::DestroyNow(newBar);
}

// Each tween helper replaces the tween of its kind that the object has and
// does nothing without an object; only the scale tween ends a switch.
TEST_F(HeroChangeTest, TheTweenHelpersReplaceTheirKindAndOnlyTheScaleEndsASwitch)
{
    Engine::GameObject* target = Engine::CreateGameObject("Target");
    target->GetTransform().SetParent(m_Switch->GetTransform().Parent(), false);
    // Each row pairs a helper with a count of that helper's own tween kind, so one loop checks all
    // three.
    const struct {
        const char* Name;
        std::function<void(Engine::GameObject*)> Add;
        std::function<std::size_t()> Count;
        bool EndsSwitch;
    } cases[] = {
        {"alpha", [&](Engine::GameObject* o) { m_Switch->AddTweenAlpha(o, 0.0f, 1.0f, 0.1f); },
         [&] { return target->GetComponents<Ui::TweenAlpha>().size(); }, false},
        {"position",
         [&](Engine::GameObject* o) { m_Switch->AddTweenPos(o, Engine::Vector3(), Engine::Vector3::One(), 0.1f); },
         [&] { return target->GetComponents<Ui::TweenPosition>().size(); }, false},
        {"scale",
         [&](Engine::GameObject* o) {
             // Runs from one to one, so nothing visible changes; only the end of the tween matters
             // here.
             m_Switch->AddTweenScale(o, Engine::Vector3::One(), Engine::Vector3::One(), 0.1f);
         },
         [&] { return target->GetComponents<Ui::TweenScale>().size(); }, true},
    };
    // The switch's Enabled() follows this collider. Turning it off by hand imitates a switch under
    // way, and a tween that ends the switch turns it on again.
    auto* collider = m_Switch->GetGameObject().GetComponent<Engine::BoxCollider>();
    ASSERT_NE(collider, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // The call without an object comes first and must simply return; the count below covers
        // the two real calls.
        c.Add(nullptr);
        c.Add(target);
        c.Add(target);
        // Counted before any frame runs, so the second call must have removed the first tween at
        // once and not at the end of a frame.
        EXPECT_EQ(c.Count(), 1u);
        collider->SetEnabled(false);
        // 10 frames of 0.02 s make 0.2 s, past the tweens' 0.1 s.
        RunFrames(10, 0.02f);
        EXPECT_EQ(m_Switch->Enabled(), c.EndsSwitch);
        // The alpha and position rows leave the collider off, so it is switched on again for the
        // next row.
        collider->SetEnabled(true);
    }
    Engine::DestroyNow(target);
}

TEST_F(HeroChangeTest, AShortPortraitTableLeavesTheIncomingSpriteAsItWas)
{
    // The click selects hero 2, and the incoming sprite wants the entry of hero 3, which a table
    // of one entry doesn't have.
    m_Switch->SetPortraitTable({4});
    const std::string before = Sprite("Qiangshou");
    m_Switch->OnClick();
    EXPECT_EQ(m_Switch->HeroId(), 2);
    EXPECT_EQ(Sprite("Qiangshou"), before);
    // The missing entry costs only the picture: the hero still changes, and the swap runs and ends
    // as usual.
    EXPECT_FALSE(m_Switch->Enabled());
    RunFrames(30, 0.02f);
    EXPECT_TRUE(m_Switch->Enabled());
}

}
}
