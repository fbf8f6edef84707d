// The overlays of a PvP battle: the mini map's icons by camp and their
// places around the own character, hidden and vanished fighters, a second
// map replacing the first; the count-down's text frame by frame, its stops,
// its statistics, a count-down without a role and an overshooting frame; the
// result panel's banners, score changes, joystick and way home; the delay
// readout's pace; the versus screen's sides, effects and end; the KO banner.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "../Support/TemplateCheck.h"
#include "Client/Lobby/ChallengeInfo.h"
#include "Common/DataTable/Scene/SceneConfigProvider.h"
#include "Common/Foundation/TimeUtility.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "GfxLogicBridge/ResourceManager.h"
#include "GfxLogicBridge/SharedGameObjectInfo.h"
#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Engine.h"
#include "PvpTestSupport.h"
#include "frontend/hallui/UIDataCache.h"
#include "frontend/input/JoyStickInputProvider.h"
#include "frontend/pvp/MarsVictory.h"
#include "frontend/pvp/PVPMap.h"
#include "frontend/pvp/PVPTime.h"
#include "frontend/pvp/PvpBattleOverlays.h"
#include "frontend/pvp/UIMarsKOScript.h"
#include "frontend/pvp/UIMarsLoading.h"
#include "frontend/pvp/UIPartnerPvpVictory.h"
#include "frontend/pvp/UIPvpDelay.h"
#include "frontend/toolkitui/QORUiRoot.h"

namespace FrontendTests {
namespace {

// Extra rows for the UI table, joined to c_PvpRows in SetUp. Columns are split by tabs and the
// empty ones are kept by bare tabs, so dropping a single tab would shift every value behind it
// into the wrong column.
constexpr const char* c_PvpBattleRows =
    "3106\tMarsloading\tUI/Pvp/Marsloading\t\t\t\t\t\t\t\t0\t4\t\n"
    "3107\tMarsKO\tUI/Pvp/MarsKO\t\t\t\t\t\t\t\t0\t4\t\n"
    "3108\tMarsVictory\tUI/Pvp/MarsVictory\t\t\t\t\t\t\t\t0\t4\t\n"
    "3109\tPVPMapAllySprite\tUI/Pvp/PVPMapAllySprite\t\t\t\t\t\t\t\t-1\t\t\n"
    "3110\tPVPMapEnemySprite\tUI/Pvp/PVPMapEnemySprite\t\t\t\t\t\t\t\t-1\t\t\n"
    "3111\tPPVPVictoryPanel\tUI/PartnerPvp/PPVPVictoryPanel\t\t\t\t\t\t\t\t0\t4\t\n";

// The role entered by EnterAnn counts as camp 1: fighters of c_OwnCamp get the ally icon and the
// left side of the versus screen, those of c_OtherCamp the enemy icon and the right side.
constexpr int c_OwnCamp = 1;
constexpr int c_OtherCamp = 2;

class PvpBattleOverlaysTest : public PvpFixture {
protected:
    // The user list, the joystick switch and the round-trip time are static, so they outlive a
    // test. They are set to a known start here and put back in TearDown, which keeps one test's
    // values out of the next.
    void SetUp() override
    {
        PvpFixture::SetUp();
        // Both row sets go in as one text with a single call, so the windows of the shared fixture
        // and those of these overlays are known side by side.
        UseRows(std::string(c_PvpRows) + c_PvpBattleRows);
        QORUiRoot::GfxUserInfoListForUI.clear();
        JoyStickInputProvider::SetJoyStickEnable(true);
        TimeUtility::SetAverageRoundtripTime(0);
    }
    void TearDown() override
    {
        QORUiRoot::GfxUserInfoListForUI.clear();
        JoyStickInputProvider::SetJoyStickEnable(true);
        TimeUtility::SetAverageRoundtripTime(0);
        // The base goes down last, in the reverse order of SetUp.
        PvpFixture::TearDown();
    }
    // A fighter's character at a world position, with its shared record.
    SharedGameObjectInfo& Fighter(int actorId, int camp, Engine::Vector3 position, bool self = false)
    {
        // The local share of the record ends with this call, so the returned reference lives on
        // the registry's share. Callers use it at once, for example to set FightingScore, and
        // should not keep it past Forget.
        auto info = std::make_shared<SharedGameObjectInfo>();
        info->m_ActorId = actorId;
        info->CampId = camp;
        Engine::GameObject* character = Engine::CreateGameObject("Fighter" + std::to_string(actorId));
        character->GetTransform().SetPosition(position);
        // Registering comes before MarkPlayerSelf, which names the character only by its actor id.
        GfxSystem::Instance().Objects().RememberGameObject(actorId, character, info);
        // A second fighter with the same id overwrites the entry, so tests that reuse ids call
        // Forget first, while the old pointer is still here.
        m_Characters[actorId] = character;
        if (self) {
            GfxSystem::Instance().Objects().MarkPlayerSelf(actorId);
            GfxSystem::Tick();
        }
        return *info;
    }
    // An id that was not made with Fighter yields null, because the map's index operator inserts
    // an empty entry.
    Engine::GameObject* Character(int actorId) { return m_Characters[actorId]; }
    // The character leaves the scene; when it was the player's own, its mark
    // goes with it, as the world clears it when the hero goes.
    void Forget(int actorId)
    {
        // Whether this is the player's own character is asked before the registry forgets it,
        // since the comparison needs the mark and the character still in place. The object itself
        // is not destroyed and its pointer stays in m_Characters.
        const bool own = GfxSystem::Instance().Objects().PlayerSelf() == m_Characters[actorId];
        GfxSystem::Instance().Objects().ForgetGameObject(actorId, m_Characters[actorId]);
        if (own)
            GfxSystem::Instance().Objects().ClearPlayerSelf();
        GfxSystem::Tick();
    }
    // The map tests need only the actor id; nick, level and hero matter to the versus screen,
    // which prints them.
    static GfxUserInfo User(int actorId, const std::string& nick = "P", int level = 1, int heroId = 1)
    {
        GfxUserInfo user;
        user.m_ActorId = actorId;
        user.m_Nick = nick;
        user.m_Level = level;
        user.m_HeroId = heroId;
        return user;
    }
    // The root's copy of a template, handed to the overlays as the root does.
    PVPMap* MakeMap(const std::vector<GfxUserInfo>& users)
    {
        Engine::GameObject* map = LoadTemplate("UI/Pvp/PVPMap");
        // A fatal assertion cannot be used in a function that returns a value, so a missing
        // template is reported here and null is returned. Callers stop on it with their own
        // ASSERT_NE.
        EXPECT_NE(map, nullptr);
        if (!map)
            return nullptr;
        // Handing the copy over also makes it the current map of m_Overlays, so a second MakeMap
        // in one test retires the first map.
        m_Overlays.SetUserinfoList(*map, users);
        return map->GetComponent<PVPMap>();
    }
    PVPTime* MakeTimer(int seconds)
    {
        // Works like MakeMap: null after a reported failure, and a new timer takes the place of
        // the one before. The label does not show the given seconds until a frame has run.
        Engine::GameObject* timer = LoadTemplate("UI/Pvp/PVPTime");
        EXPECT_NE(timer, nullptr);
        if (!timer)
            return nullptr;
        m_Overlays.SetCountDownTime(*timer, seconds);
        return timer->GetComponent<PVPTime>();
    }
    static Engine::Vector3 IconAt(PVPMap& map, int actorId)
    {
        Engine::GameObject* icon = map.IconOf(actorId);
        // A missing icon gives a place no test expects, so the comparison fails with a readable
        // value instead of following a null pointer.
        return icon ? icon->GetTransform().LocalPosition() : Engine::Vector3(-999.0f, -999.0f, -999.0f);
    }
    static std::string IconSprite(Engine::GameObject* icon)
    {
        Ui::UISprite* sprite = icon ? icon->GetComponent<Ui::UISprite>() : nullptr;
        return sprite ? sprite->SpriteName() : "<none>";
    }
    static std::string TimerText(PVPTime& timer) { return Text(timer, PVPTime::c_LabelName); }
    // Publishes a result with the arguments in the order the panel reads them: result, the
    // opponent's hero (2), own old and new score, the opponent's old and new score, damage of both
    // (4397 and 3053), combos of both (12 and 7), then the opponent's name. The tests compare with
    // these fixed numbers, so a change here must be made there too.
    static void PublishPvpResult(int result, int oldelo, int elo, int enemyoldelo, int enemyelo,
                                 const std::string& enemy = "Nightjar")
    {
        LogicSystem::EventChannelForGfx().Publish(GfxTopics::GePvpResult, result, 2, oldelo, elo, enemyoldelo, enemyelo,
                                                  4397, 3053, 12, 7, enemy);
    }
    void EnterAnn()
    {
        // The empty callback keeps the role as EnterRole makes it. Tests rely on its name Ann, its
        // guid 1 and its portrait hero_01.
        EnterRole([](RoleInfo&) {});
    }

    // Remembers the current map and the current timer. The test framework builds a new fixture
    // object for each test, so nothing carries over from an earlier one.
    PvpOverlays m_Overlays;
    // Plain pointers that own nothing. After a test destroys a character itself, its entry is
    // stale and must not be used again.
    std::map<int, Engine::GameObject*> m_Characters;
};

// A template that lost a child or a component would otherwise show up later as an empty text or a
// null lookup. Checking the paths first makes that failure name the missing piece.
TEST_F(PvpBattleOverlaysTest, TemplatesHoldEveryPathTheOverlaysLookUp)
{
    EXPECT_EQ(CheckWindowTemplate<MarsVictory>("UI/Pvp/MarsVictory"), std::vector<std::string>());
    EXPECT_EQ(CheckWindowTemplate<UIMarsLoading>("UI/Pvp/Marsloading"), std::vector<std::string>());
    EXPECT_EQ(CheckWindowTemplate<UIPartnerPvpVictory>("UI/PartnerPvp/PPVPVictoryPanel"), std::vector<std::string>());
    Engine::GameObject* arena = LoadTemplate("UI/PartnerPvp/PPVPVictoryPanel");
    ASSERT_NE(arena, nullptr);
    for (const char* side : {UIPartnerPvpVictory::c_LeftItems, UIPartnerPvpVictory::c_RightItems}) {
        Engine::Transform* items = arena->GetTransform().Find(side);
        ASSERT_NE(items, nullptr) << side;
        // Four items a side: Item0 for the fighter and Item1 to Item3 for partners. The count is a
        // soft check, so the loop below goes by the real number of children and stays in range
        // even when it differs.
        EXPECT_EQ(items->ChildCount(), 4) << side;
        for (int i = 0; i < items->ChildCount(); ++i) {
            Engine::Transform* item = items->GetChild(i);
            EXPECT_NE(item->Find("value/Label"), nullptr) << side << " " << i;
            EXPECT_NE(item->Find("Sprite"), nullptr) << side << " " << i;
            // The bar sits on the same object that holds the label, so "value" itself must carry
            // the progress bar, not one of its children.
            Engine::Transform* value = item->Find("value");
            EXPECT_TRUE(value && value->GetGameObject().GetComponent<Ui::UIProgressBar>()) << side << " " << i;
        }
    }
    // For these it is enough that they load; the ones with parts that are looked up by path are
    // examined further below.
    for (const char* path :
         {"UI/Pvp/MarsKO", "UI/Pvp/PVPMap", "UI/Pvp/PVPTime", "UI/Pvp/PVPMapAllySprite", "UI/Pvp/PVPMapEnemySprite",
          "Effect/Pvp/body", "Effect/Pvp/vs", "Effect/Pvp/fight", "Effect/Pvp/count"})
        EXPECT_NE(LoadTemplate(path), nullptr) << path;
    Engine::GameObject* timer = LoadTemplate("UI/Pvp/PVPTime");
    ASSERT_NE(timer, nullptr);
    EXPECT_NE(timer->GetComponent<PVPTime>(), nullptr);
    EXPECT_NE(Text(timer, PVPTime::c_LabelName), "<none>") << "the count-down needs its label";
    EXPECT_NE(Text(timer, "Delay"), "<none>") << "the delay readout stands under the count-down";
    Engine::GameObject* loading = LoadTemplate("UI/Pvp/Marsloading");
    ASSERT_NE(loading, nullptr);
    auto* screen = loading->GetComponent<UIMarsLoading>();
    ASSERT_NE(screen, nullptr);
    // The effect paths are read from the component of the loaded screen, not repeated here, so a
    // path changed in the template or the class is the one that gets checked.
    for (const std::string* effect :
         {&screen->effectBody, &screen->effectVS, &screen->effectFight, &screen->effectCount})
        EXPECT_NE(LoadTemplate(*effect), nullptr) << *effect;
}

// ---- The mini map

TEST_F(PvpBattleOverlaysTest, IconsStandThreeTimesTheirOffsetFromTheOwnCharacter)
{
    // The role has to exist before the map is made: camps are compared with it when the icons are
    // created.
    EnterAnn();
    Fighter(1, c_OwnCamp, {5.0f, 1.0f, 5.0f}, true);
    Fighter(2, c_OtherCamp, {15.0f, 1.0f, 9.0f});  // 10 along x and 4 along z
    Fighter(3, c_OwnCamp, {5.0f, 3.0f, 5.0f});     // 2 above the player
    // The list order matters. Fighter 2 stands before the player and fighter 3 after, which is
    // what makes them differ in the moving part of this test.
    PVPMap* map = MakeMap({User(2), User(1), User(3)});
    ASSERT_NE(map, nullptr);
    ASSERT_EQ(map->IconCount(), 3u);
    EXPECT_EQ(IconSprite(map->IconOf(1)), "pvp_map_ally") << "the own character has an ally icon";
    EXPECT_EQ(IconSprite(map->IconOf(2)), "pvp_map_enemy");
    EXPECT_EQ(IconSprite(map->IconOf(3)), "pvp_map_ally");
    EXPECT_EQ(map->IconOf(2)->GetTransform().Parent(), &map->GetTransform());
    // One frame is not enough for fighter 2, which is placed before the player's position is read
    // in that frame. In the second frame it uses the right one.
    RunFrames(2);
    EXPECT_EQ(IconAt(*map, 1), Engine::Vector3::Zero());
    // The offset (10, 0, 4) is tripled and its axes change: world x stays x, world z becomes the
    // icon's y and height becomes its z, giving (30, 12, 0).
    EXPECT_EQ(IconAt(*map, 2), Engine::Vector3(30.0f, 12.0f, 0.0f));
    // Standing 2 above the player gives 2 * 3 = 6 on the icon's z axis only.
    EXPECT_EQ(IconAt(*map, 3), Engine::Vector3(0.0f, 0.0f, 6.0f));
    EXPECT_EQ(map->SelfPos(), Engine::Vector3(5.0f, 1.0f, 5.0f));
    // Fighter 2 comes before the player in the list: in a frame it uses the
    // player's place of the frame before.
    Character(1)->GetTransform().SetPosition({6.0f, 1.0f, 5.0f});
    RunFrames(1);
    // Still (15 - 5) * 3 = 30, from the old place of the player.
    EXPECT_EQ(IconAt(*map, 2), Engine::Vector3(30.0f, 12.0f, 0.0f));
    // Fighter 3 comes after the player and already sees the new place: (5 - 6) * 3 = -3.
    EXPECT_EQ(IconAt(*map, 3), Engine::Vector3(-3.0f, 0.0f, 6.0f));
    RunFrames(1);
    // A frame later fighter 2 has caught up: (15 - 6) * 3 = 27.
    EXPECT_EQ(IconAt(*map, 2), Engine::Vector3(27.0f, 12.0f, 0.0f));
}

// Making icons needs both a role and the own character in the scene. If either is missing, no
// fighter gets one, not even those with a character.
TEST_F(PvpBattleOverlaysTest, FightersTheMapCannotPlaceGetNoIcon)
{
    struct Case {
        const char* Name;
        bool Role;
        bool OwnCharacter;
        std::size_t Icons;
    };
    const Case cases[] = {
        {"no role", false, true, 0},
        {"no own character", true, false, 0},
        {"role and own character", true, true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Drops the role of the case before; without it a case that wants no role could inherit
        // one, depending on the order of the table.
        LobbyClient::Instance().Reset();
        if (c.Role)
            EnterAnn();
        Fighter(11, c_OwnCamp, {1.0f, 0.0f, 1.0f}, c.OwnCharacter);
        Fighter(12, c_OtherCamp, {2.0f, 0.0f, 2.0f});
        // 13 has no character in the scene.
        PVPMap* map = MakeMap({User(11), User(12), User(13)});
        ASSERT_NE(map, nullptr);
        EXPECT_EQ(map->IconCount(), c.Icons);
        EXPECT_EQ(map->IconOf(13), nullptr);
        // The ids 11 and 12 are made again in the next case. Forgetting 11 also clears the mark of
        // the own character, which the case "no own character" depends on.
        Forget(11);
        Forget(12);
    }
}

TEST_F(PvpBattleOverlaysTest, WithoutTheOwnCharacterListedIconsSitAtThreeTimesTheirWorldPlace)
{
    EnterAnn();
    Fighter(1, c_OwnCamp, {0.0f, 0.0f, 0.0f}, true);
    Fighter(2, c_OtherCamp, {2.0f, 1.0f, -3.0f});
    // Fighter 1 is in the scene, so icons are made, but it is not in the list, so the pass over
    // the icons has no entry for the player.
    PVPMap* map = MakeMap({User(2)});
    ASSERT_NE(map, nullptr);
    RunFrames(1);
    EXPECT_EQ(map->SelfPos(), Engine::Vector3::Zero());
    // With SelfPos at zero the world place counts as the offset: (2, 1, -3) becomes (2 * 3, -3 *
    // 3, 1 * 3) = (6, -9, 3).
    EXPECT_EQ(IconAt(*map, 2), Engine::Vector3(6.0f, -9.0f, 3.0f));
}

// Icons go in two ways, by the hide topic and by a character that no longer exists. In both cases
// the remaining ones must keep their places up to date.
TEST_F(PvpBattleOverlaysTest, HiddenAndVanishedFightersLoseTheirIconsAndTheOthersMoveOn)
{
    EnterAnn();
    Fighter(1, c_OwnCamp, {0.0f, 0.0f, 0.0f}, true);
    Fighter(2, c_OtherCamp, {1.0f, 0.0f, 0.0f});
    Fighter(3, c_OtherCamp, {2.0f, 0.0f, 0.0f});
    Fighter(4, c_OtherCamp, {3.0f, 0.0f, 0.0f});
    PVPMap* map = MakeMap({User(1), User(2), User(3), User(4)});
    ASSERT_NE(map, nullptr);
    RunFrames(1);
    // Checked before anything is published, because a map that does not listen yet would make the
    // check on the unknown actor 99 pass for the wrong reason.
    ASSERT_TRUE(map->Subscribed());
    // The pointer is taken now, since IconOf gives null once the fighter is hidden, while the
    // pooled object can still be asked whether it is active.
    Engine::GameObject* icon2 = map->IconOf(2);
    ASSERT_NE(icon2, nullptr);
    auto& channel = LogicSystem::EventChannelForGfx();
    channel.Publish(GfxTopics::GeUiPvpmapHideplayer, 99);
    EXPECT_EQ(map->IconCount(), 4u) << "an actor without an icon changes nothing";
    channel.Publish(GfxTopics::GeUiPvpmapHideplayer, 2);
    EXPECT_EQ(map->IconOf(2), nullptr);
    EXPECT_EQ(map->IconCount(), 3u);
    EXPECT_FALSE(icon2->ActiveSelf()) << "the icon went back to the pool";
    // Fighter 3's character is destroyed without a leave notice.
    Engine::DestroyNow(Character(3));
    // Fighter 4 comes after the lost one in the list. Moving it from 3 to 4 shows whether the same
    // frame still reaches it: 4 * 3 = 12.
    Character(4)->GetTransform().SetPosition({4.0f, 0.0f, 0.0f});
    RunFrames(1);
    EXPECT_EQ(map->IconOf(3), nullptr);
    // Of the four, fighter 2 went by the topic and fighter 3 by its destruction; the player and
    // fighter 4 are left.
    EXPECT_EQ(map->IconCount(), 2u);
    EXPECT_EQ(IconAt(*map, 4), Engine::Vector3(12.0f, 0.0f, 0.0f)) << "the pass goes on after a lost fighter";
}

TEST_F(PvpBattleOverlaysTest, ANewMapReplacesTheOldOneAndUnsubscribeDestroysIt)
{
    EnterAnn();
    Fighter(1, c_OwnCamp, {0.0f, 0.0f, 0.0f}, true);
    PVPMap* first = MakeMap({User(1)});
    ASSERT_NE(first, nullptr);
    // An ObjectRef reads as null after its object is destroyed, where the plain pointer in first
    // would dangle. From the second MakeMap on, only the reference is used.
    Engine::ObjectRef<Engine::GameObject> firstObject = &first->GetGameObject();
    RunFrames(1);
    PVPMap* second = MakeMap({User(1)});
    ASSERT_NE(second, nullptr);
    // The old map is looked at only after another frame, so the test does not ask for it to vanish
    // inside the call that replaces it.
    RunFrames(1);
    EXPECT_EQ(firstObject.Get(), nullptr) << "one map at a time";
    EXPECT_EQ(m_Overlays.CurrentMap(), second);
    EXPECT_EQ(second->IconCount(), 1u);
    Engine::ObjectRef<Engine::GameObject> secondObject = &second->GetGameObject();
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeUiUnsubscribe);
    RunFrames(1);
    EXPECT_EQ(secondObject.Get(), nullptr);
    // The overlays must let go of a destroyed map too, or CurrentMap would hand out a dead
    // pointer.
    EXPECT_EQ(m_Overlays.CurrentMap(), nullptr);
}

// ---- The count-down

TEST_F(PvpBattleOverlaysTest, CountDownTextsFrameByFrame)
{
    struct Case {
        float Seconds;
        const char* Text;
    };
    // Seconds are cut, not rounded: 120.5 shows 02:00 and 59.99 shows 00:59. Minutes run on past
    // an hour, so 6000 s is 100:00, and anything below zero shows 00:00 with no minus sign.
    for (const Case c : {Case{124.0f, "02:04"}, Case{120.5f, "02:00"}, Case{119.0f, "01:59"}, Case{59.99f, "00:59"},
                         Case{6000.0f, "100:00"}, Case{0.0f, "00:00"}, Case{-0.5f, "00:00"}, Case{-61.0f, "00:00"}})
        EXPECT_EQ(PVPTime::TimeText(c.Seconds), c.Text) << c.Seconds;

    EnterAnn();
    PVPTime* timer = MakeTimer(125);
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(TimerText(*timer), "00:00") << "the root's text until the first frame";
    // The first frame already takes its second off before the text is written: 125 - 1 = 124 s, or
    // 02:04. Four more reach 120 s and the next 119 s, which crosses the minute.
    RunFrames(1, 1.0f);
    EXPECT_EQ(TimerText(*timer), "02:04");
    RunFrames(4, 1.0f);
    EXPECT_EQ(TimerText(*timer), "02:00");
    RunFrames(1, 1.0f);
    EXPECT_EQ(TimerText(*timer), "01:59");
    EXPECT_TRUE(timer->IsTiming());
    // Six frames have run by now, so a request sent in each frame would be counted six times here.
    EXPECT_EQ(Recorder().Of(LogicTopics::GeGetScenestartTime).size(), 1u) << "the start time is asked for once";
}

TEST_F(PvpBattleOverlaysTest, TheCountDownStopsAtZeroAndOnAnOvershootingFrame)
{
    EnterAnn();
    // With no time to count, the first frame ends the count-down: it stops timing and switches its
    // component off.
    PVPTime* none = MakeTimer(0);
    ASSERT_NE(none, nullptr);
    RunFrames(1);
    EXPECT_EQ(TimerText(*none), "00:00");
    EXPECT_FALSE(none->IsTiming());
    EXPECT_FALSE(none->Enabled());

    PVPTime* timer = MakeTimer(2);
    ASSERT_NE(timer, nullptr);
    RunFrames(1, 1.5f);
    // 2 - 1.5 = 0.5 s shows as 00:00 because seconds are cut. A text of zero therefore does not
    // mean the count-down is over, and IsTiming has to be asked.
    EXPECT_EQ(TimerText(*timer), "00:00") << "0.5 s left";
    EXPECT_TRUE(timer->IsTiming());
    // This frame takes the rest from 0.5 to below zero. The text is held at zero and the
    // count-down stops.
    RunFrames(1, 1.5f);
    EXPECT_EQ(TimerText(*timer), "00:00") << "a frame past zero shows zero";
    EXPECT_FALSE(timer->IsTiming());
    EXPECT_FALSE(timer->Enabled());
    // The value left over after the overshoot is read, not assumed; what matters is that three
    // more frames leave it as it is.
    const float left = timer->CountDownTime();
    RunFrames(3, 1.0f);
    EXPECT_FLOAT_EQ(timer->CountDownTime(), left) << "a stopped count-down never counts again";
}

// Each of the three topics ends the count-down in the same way, so one table runs the same checks
// for all of them.
TEST_F(PvpBattleOverlaysTest, StopTopicsFreezeTheTextAndTheStatistics)
{
    struct Case {
        const char* Name;
        // A plain function pointer is enough, as the lambdas in the table capture nothing.
        void (*Publish)();
    };
    const Case cases[] = {
        {"ge_stop_countdown", [] { LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeStopCountdown); }},
        {"ge_pvp_result", [] { PublishPvpResult(0, 100, 132, 100, 85); }},
        {"ge_partnerpvp_result",
         [] { LogicSystem::EventChannelForGfx().Publish(GfxTopics::GePartnerpvpResult, ChallengeInfo()); }},
    };
    EnterAnn();
    // Statistics need the own character in the scene as well as the role; without this fighter
    // HasStatistics would be false.
    Fighter(1, c_OwnCamp, {0.0f, 0.0f, 0.0f}, true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // A fresh timer for each case, since the one before has been stopped for good.
        PVPTime* timer = MakeTimer(90);
        ASSERT_NE(timer, nullptr);
        // Three half seconds leave 90 - 1.5 = 88.5 s, shown as 01:28. One full second has been
        // handed over by then and 0.5 s is still pending.
        RunFrames(3, 0.5f);
        EXPECT_EQ(TimerText(*timer), "01:28");
        EXPECT_TRUE(timer->HasStatistics());
        EXPECT_EQ(timer->StatisticHandOvers(), 1) << "once a second";
        c.Publish();
        EXPECT_FALSE(timer->IsTiming());
        // The stop hands over the pending 0.5 s at once: 1.0 + 0.5 = 1.5 s. Without that step the
        // last part of a fight would be missing from the statistics.
        EXPECT_FLOAT_EQ(timer->HandedStatisticTime(), 1.5f) << "the rest goes at the stop";
        EXPECT_FLOAT_EQ(timer->PendingStatisticTime(), 0.0f);
        // Two more seconds pass, which would bring the text to 01:26 and the statistics to 3.5 s
        // if anything were still counting.
        RunFrames(4, 0.5f);
        EXPECT_EQ(TimerText(*timer), "01:28");
        EXPECT_FLOAT_EQ(timer->HandedStatisticTime(), 1.5f);
    }
}

TEST_F(PvpBattleOverlaysTest, WithoutARoleTheCountDownCountsWithoutStatisticsAndStillGoes)
{
    // The own character is present here, so the missing role alone is what keeps the statistics
    // away.
    Fighter(1, c_OwnCamp, {0.0f, 0.0f, 0.0f}, true);
    PVPTime* timer = MakeTimer(10);
    ASSERT_NE(timer, nullptr);
    Engine::ObjectRef<Engine::GameObject> object = &timer->GetGameObject();
    RunFrames(2, 1.0f);
    EXPECT_EQ(TimerText(*timer), "00:08");
    EXPECT_FALSE(timer->HasStatistics());
    EXPECT_EQ(timer->StatisticHandOvers(), 0);
    // The missing role is reported in the log but does not end the count-down, which has already
    // gone from 10 to 8 s.
    EXPECT_FALSE(LogLinesWith("no current role").empty());
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeStopCountdown);
    EXPECT_FALSE(timer->IsTiming()) << "it subscribed before it found no role";
    // Stopping is not the same as going away: the stopped timer still listens and is destroyed by
    // the unsubscribe topic.
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeUiUnsubscribe);
    RunFrames(1);
    EXPECT_EQ(object.Get(), nullptr);

    // A role without the own character in the scene counts normally.
    EnterAnn();
    // Now the role is there and the character is gone, the reverse of the first half. Forgetting
    // it also clears the mark of the own character.
    Forget(1);
    PVPTime* other = MakeTimer(10);
    ASSERT_NE(other, nullptr);
    RunFrames(2, 1.0f);
    EXPECT_EQ(TimerText(*other), "00:08");
    EXPECT_FALSE(other->HasStatistics());
}

TEST_F(PvpBattleOverlaysTest, ANewCountDownReplacesTheOldAndTheSceneStartArrives)
{
    EnterAnn();
    PVPTime* first = MakeTimer(60);
    ASSERT_NE(first, nullptr);
    Engine::ObjectRef<Engine::GameObject> firstObject = &first->GetGameObject();
    // Lets the timer run its first frame, after which it is expected to hear the answer with the
    // scene's start time.
    RunFrames(1);
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeSendScenestartTime, std::int64_t{123456});
    EXPECT_EQ(first->StartTimeMs(), 123456) << "outside a PvAP scene the scene's start time is taken";
    // An arena scene is not a PvAP scene: the answer is taken there too.
    std::istringstream scenes("Id\tName\tType\tSubType\tClientSceneFile\tDropId\n"
                              "9902\tArena\t3\t0\tarena\t0\n");
    SceneConfigProvider::Instance().Load(&scenes);
    // The scene must be in the loaded table before the cache is switched to it; the check below
    // makes sure that the row really counts as an arena.
    UIDataCache::Instance().ChangeSceneId(9902);
    ASSERT_TRUE(UIDataCache::Instance().IsArenaPvPScene());
    // A value different from the first answer, so a time left over from before cannot pass for the
    // new one.
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeSendScenestartTime, std::int64_t{654321});
    EXPECT_EQ(first->StartTimeMs(), 654321);
    // The cache is a single shared instance, so the arena scene is left again before the rest of
    // the test.
    UIDataCache::Instance().ChangeSceneId(0);
    PVPTime* second = MakeTimer(30);
    ASSERT_NE(second, nullptr);
    RunFrames(1);
    EXPECT_EQ(firstObject.Get(), nullptr);
    EXPECT_EQ(m_Overlays.CurrentTimer(), second);
}

// ---- The result panel and the delay readout

class MarsVictoryTest : public PvpBattleOverlaysTest {
protected:
    // Finds the window whether it is visible or not, which lets a test hold the panel before any
    // result has arrived. Null if the window or its component is missing.
    MarsVictory* Panel()
    {
        Engine::GameObject* object = Windows().TryGetWindowGameObject(MarsVictory::c_WindowName);
        return object ? object->GetComponent<MarsVictory>() : nullptr;
    }
    // Also false when the path does not exist. The tests ask for both banners, one expected on and
    // the other off, so a missing one is noticed in the case that wants it shown.
    static bool Shown(Engine::GameObject* object, const char* path)
    {
        Engine::Transform* found = object->GetTransform().Find(path);
        return found && found->GetGameObject().ActiveSelf();
    }
};

TEST_F(MarsVictoryTest, ResultsShowTheirBannerScoresAndChanges)
{
    // Colour codes in a name would be swallowed or applied if the name went through markup
    // handling. Both names carry such a code to show that they are printed unchanged.
    EnterRole([](RoleInfo& role) { role.m_Nickname = "[ff0000]Ann"; });
    MarsVictory* panel = Panel();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(Windows().IsWindowVisible(MarsVictory::c_WindowName)) << "loaded hidden";
    struct Case {
        int Result;
        int OldElo, Elo, EnemyOldElo, EnemyElo;
        bool Won;
        const char* MeChange;
        const char* YouChange;
    };
    // Result 0 is the win, while 1 and 7 both count as a loss. A change is the new score minus the
    // old, with its sign: 132 - 100 gives +32, 85 - 100 gives -15, and no change prints as +0.
    const Case cases[] = {
        {0, 100, 132, 100, 85, true, "+32", "-15"},
        {1, 100, 85, 100, 100, false, "-15", "+0"},
        {7, 100, 100, 90, 132, false, "+0", "+42"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Result);
        // The panel stays open between the cases, so each result has to overwrite the banner and
        // all labels of the one before.
        PublishPvpResult(c.Result, c.OldElo, c.Elo, c.EnemyOldElo, c.EnemyElo, "[u]Nightjar");
        Engine::GameObject* object = &panel->GetGameObject();
        EXPECT_TRUE(Windows().IsWindowVisible(MarsVictory::c_WindowName));
        EXPECT_EQ(Shown(object, "go_mainRect/sp_win"), c.Won);
        EXPECT_EQ(Shown(object, "go_mainRect/sp_lose"), !c.Won);
        EXPECT_EQ(Text(object, "go_mainRect/go_jifen/lb_jifenMe"), std::to_string(c.OldElo)) << "the old score";
        EXPECT_EQ(Text(object, "go_mainRect/go_jifen/lb_jifenYou"), std::to_string(c.EnemyOldElo));
        EXPECT_EQ(Text(object, "go_mainRect/go_jifen/lb_jifenMeJia"), c.MeChange);
        EXPECT_EQ(Text(object, "go_mainRect/go_jifen/lb_jifenYouJia"), c.YouChange);
        EXPECT_EQ(Text(object, "go_mainRect/go_hurt/lb_hurtMe"), "4397");
        EXPECT_EQ(Text(object, "go_mainRect/go_hurt/lb_hurtYou"), "3053");
        EXPECT_EQ(Text(object, "go_mainRect/go_lianji/lb_lianjiMe"), "12");
        EXPECT_EQ(Text(object, "go_mainRect/go_lianji/lb_lianjiYou"), "7");
        EXPECT_EQ(Text(object, "sp_headMeBottom/lb_nameMe"), "[ff0000]Ann") << "names print as they stand";
        // The opponent's label has the same name lb_nameMe as the player's; only the parent tells
        // the two apart.
        EXPECT_EQ(Text(object, "sp_headYouBottom/lb_nameMe"), "[u]Nightjar");
        EXPECT_EQ(Sprite(object, "sp_headMeBottom/sp_headMe"), "hero_01");
        EXPECT_FALSE(JoyStickInputProvider::JoyStickEnable());
    }
    EXPECT_EQ(Sprite(&panel->GetGameObject(), "sp_headYouBottom/sp_headYou"), "")
        << "hero 2 has no row: the portrait stays";
}

// Showing the panel switches the joystick off, so each way out has to bring back the state from
// before, or the player could not move afterwards.
TEST_F(MarsVictoryTest, TheButtonHidesThePanelSwitchesTheJoystickBackAndGoesHome)
{
    EnterAnn();
    MarsVictory* panel = Panel();
    ASSERT_NE(panel, nullptr);
    PublishPvpResult(0, 100, 132, 100, 85);
    EXPECT_FALSE(JoyStickInputProvider::JoyStickEnable());
    Engine::Transform* button = panel->GetTransform().Find("btn_return");
    ASSERT_NE(button, nullptr);
    ASSERT_NE(button->GetGameObject().GetComponent<Ui::UIButton>(), nullptr);
    // Runs the click handlers directly, with no pointer or touch input involved.
    button->GetGameObject().GetComponent<Ui::UIButton>()->onClick.Execute();
    EXPECT_FALSE(Windows().IsWindowVisible(MarsVictory::c_WindowName));
    EXPECT_TRUE(JoyStickInputProvider::JoyStickEnable());
    EXPECT_EQ(Recorder().Of(LogicTopics::GeReturnMaincity).size(), 1u);

    // A joystick already off stays off after the panel.
    JoyStickInputProvider::SetJoyStickEnable(false);
    PublishPvpResult(1, 100, 85, 100, 100);
    // Called without the button this time. The panel restores the state it found when it was
    // shown, here off, and does not simply switch the joystick on.
    panel->ReturnMainCity();
    EXPECT_FALSE(JoyStickInputProvider::JoyStickEnable());
}

TEST_F(MarsVictoryTest, TheDelayReadoutRefreshesAboutOnceASecond)
{
    struct Case {
        float Frame;
        int Frames;
        int Refreshes;  // after the first
    };
    // After its first write the readout writes again on the first frame
    // after a full RefreshTime (1 s) has run out.
    for (const Case c :
         {Case{0.25f, 10, 2}, Case{1.0f / 64.0f, 130, 2}, Case{1.0f / 64.0f, 129, 1}, Case{0.25f, 4, 0}}) {
        SCOPED_TRACE(c.Frame);
        // The value 7 is what the first write shows. It changes to 48 afterwards, so the text
        // tells whether a later refresh took place.
        TimeUtility::SetAverageRoundtripTime(7);
        // This copy is not handed to m_Overlays, so nothing replaces it and the case destroys it
        // itself at its end.
        Engine::GameObject* timer = LoadTemplate("UI/Pvp/PVPTime");
        ASSERT_NE(timer, nullptr);
        Engine::Transform* delay = timer->GetTransform().Find("Delay");
        ASSERT_NE(delay, nullptr);
        auto* readout = delay->GetGameObject().GetComponent<UIPvpDelay>();
        ASSERT_NE(readout, nullptr);
        // Frames of no time: the first write, then nothing runs out.
        RunFrames(3, 0.0f);
        EXPECT_EQ(readout->Refreshes(), 1);
        EXPECT_EQ(Text(&delay->GetGameObject()), "7");
        TimeUtility::SetAverageRoundtripTime(48);
        // At 0.25 s the second runs out in frame 4 and the write follows in frame 5, then again in
        // frame 10. At 1/64 s the writes fall on frames 65 and 130, so 129 frames give just one.
        // Both steps are exact in binary, so no rounding moves these borders.
        RunFrames(c.Frames, c.Frame);
        EXPECT_EQ(readout->Refreshes() - 1, c.Refreshes);
        EXPECT_EQ(Text(&delay->GetGameObject()), c.Refreshes > 0 ? "48" : "7");
        Engine::DestroyNow(timer);
    }
}

// ---- The versus screen and the KO banner

class MarsLoadingTest : public PvpBattleOverlaysTest {
protected:
    // The screen as the window system keeps it, for tests about showing, hiding and timing. The
    // check before the show makes sure that the window was loaded at all.
    UIMarsLoading* Screen()
    {
        EXPECT_NE(Windows().TryGetWindowGameObject(UIMarsLoading::c_WindowName), nullptr);
        Windows().ShowWindowByName(UIMarsLoading::c_WindowName);
        Engine::GameObject* object = Windows().GetWindowGoByName(UIMarsLoading::c_WindowName);
        return object ? object->GetComponent<UIMarsLoading>() : nullptr;
    }
    // A screen of its own, made from the template and run one frame.
    UIMarsLoading* FreshScreen()
    {
        Engine::GameObject* copy = LoadTemplate("UI/Pvp/Marsloading");
        // The sides are filled in this frame, so the role, the fighters and the user list must be
        // in place before the call.
        RunFrames(1);
        return copy ? copy->GetComponent<UIMarsLoading>() : nullptr;
    }
    // Gives the text of one label under "Left" or "Right", the two halves having the same child
    // names.
    static std::string Side(UIMarsLoading& screen, const char* side, const char* what)
    {
        return Text(screen, std::string(side) + "/" + what);
    }
    static std::string Portrait(UIMarsLoading& screen, const char* side)
    {
        return Sprite(&screen.GetGameObject(), std::string(side) + "/Portrait");
    }
};

// Own camp goes left and the other camp right, whatever the list order. A side nobody fills keeps
// the template's empty name and its default portrait.
TEST_F(MarsLoadingTest, TheFirstTwoFightersFillTheirSidesByCamp)
{
    struct Case {
        const char* Name;
        std::vector<int> Camps;  // of Bob (hero 3), Cid (hero 1) and Dan (hero 2), in list order
        const char* LeftName;
        const char* RightName;
        const char* LeftPortrait;
        const char* RightPortrait;
    };
    // Bob's hero 3 has no portrait to show, so hero_left stays. With two fighters of the other
    // camp, Cid overwrites Bob on the right. Dan, third in the list, belongs to the own camp and
    // would replace Bob on the left if more than two entries were read.
    const Case cases[] = {
        {"one fighter, hero 3", {c_OwnCamp}, "Bob", "", "hero_left", "hero_right"},
        {"two of one camp", {c_OtherCamp, c_OtherCamp}, "", "Cid", "hero_left", "kuangzhan_heling"},
        {"a third entry", {c_OwnCamp, c_OtherCamp, c_OwnCamp}, "Bob", "Cid", "hero_left", "kuangzhan_heling"},
    };
    EnterAnn();
    Fighter(1, c_OwnCamp, {0.0f, 0.0f, 0.0f}, true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const char* names[] = {"Bob", "Cid", "Dan"};
        const int heroes[] = {3, 1, 2};
        QORUiRoot::GfxUserInfoListForUI.clear();
        for (std::size_t i = 0; i < c.Camps.size(); ++i) {
            // Ids start at 2 because 1 is the player's own character, which stays for all cases.
            const int id = 2 + static_cast<int>(i);
            Fighter(id, c.Camps[i], {0.0f, 0.0f, 0.0f}).FightingScore = 1520.5f;
            QORUiRoot::GfxUserInfoListForUI.push_back(User(id, names[i], 10, heroes[i]));
        }
        // A new copy for each case, since a screen fills its sides only once.
        UIMarsLoading* screen = FreshScreen();
        ASSERT_NE(screen, nullptr);
        EXPECT_TRUE(screen->Filled());
        EXPECT_EQ(Side(*screen, "Left", "Name"), c.LeftName);
        EXPECT_EQ(Side(*screen, "Right", "Name"), c.RightName);
        EXPECT_EQ(Portrait(*screen, "Left"), c.LeftPortrait);
        EXPECT_EQ(Portrait(*screen, "Right"), c.RightPortrait);
        // An empty expected name stands for a side that was not filled, whose level must then be
        // empty as well.
        EXPECT_EQ(Side(*screen, "Right", "Level"), c.RightName[0] ? "10" : "");
        // The copy and its fighters go before the next case, which uses the same ids from 2 on
        // with other camps.
        Engine::DestroyNow(&screen->GetGameObject());
        for (std::size_t i = 0; i < c.Camps.size(); ++i)
            Forget(2 + static_cast<int>(i));
    }
}

TEST_F(MarsLoadingTest, LevelsAndScoresShowPlainNumbersAndNamesAsTheyStand)
{
    EnterAnn();
    Fighter(1, c_OwnCamp, {0.0f, 0.0f, 0.0f}, true);
    // One whole and one half score: 1520.0 must print as 1520, without a decimal point, and 980.5
    // must keep its half.
    Fighter(2, c_OwnCamp, {0.0f, 0.0f, 0.0f}).FightingScore = 1520.0f;
    Fighter(3, c_OtherCamp, {0.0f, 0.0f, 0.0f}).FightingScore = 980.5f;
    QORUiRoot::GfxUserInfoListForUI = {User(2, "[ff0000]Bob", 12, 2), User(3, "Cid", 9, 1)};
    UIMarsLoading* screen = FreshScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(Side(*screen, "Left", "Level"), "12");
    EXPECT_EQ(Side(*screen, "Left", "Fighting"), "1520");
    EXPECT_EQ(Side(*screen, "Left", "Name"), "[ff0000]Bob");
    EXPECT_EQ(Portrait(*screen, "Left"), "cike_heling");
    EXPECT_EQ(Side(*screen, "Right", "Level"), "9");
    EXPECT_EQ(Side(*screen, "Right", "Fighting"), "980.5");
    // Without a role both sides keep the template's content.
    LobbyClient::Instance().Reset();
    // The user list is still filled and the fighters are still there, so the missing role alone
    // keeps this second copy at the template's content.
    UIMarsLoading* unfilled = FreshScreen();
    ASSERT_NE(unfilled, nullptr);
    EXPECT_EQ(Side(*unfilled, "Left", "Name"), "");
    EXPECT_EQ(Portrait(*unfilled, "Left"), "hero_left");
}

TEST_F(MarsLoadingTest, EachShowingPlaysTheSixSequencesAndTheEffectsGoBackAfterTwoSeconds)
{
    UIMarsLoading* screen = Screen();
    ASSERT_NE(screen, nullptr);
    // Delays a quarter of a second apart, equal to the frame time used below, so that each frame
    // reaches exactly one more of them after the first.
    screen->playTimeBody = 0.0f;
    screen->playTimeVS = 0.25f;
    screen->playTimeFight = 0.5f;
    screen->playTimeCount1 = 0.75f;
    screen->playTimeCount2 = 1.0f;
    screen->playTimeCount3 = 1.25f;
    // Far beyond the length of this test, so that the screen does not hide itself while the
    // effects are being counted.
    screen->finishTime = 100.0f;
    // The delays apply from the next showing.
    Windows().HideWindowByName(UIMarsLoading::c_WindowName);
    Windows().ShowWindowByName(UIMarsLoading::c_WindowName);
    // A frame plays every sequence whose delay it reaches.
    const int made[] = {3, 4, 5, 6, 7};
    for (int frame = 0; frame < 5; ++frame) {
        // The first frame ends at 0.25 s and so reaches both the body (0) and the versus delay
        // (0.25), which together make three effects. Each later frame adds one, up to 7 at 1.25 s.
        RunFrames(1, 0.25f);
        EXPECT_EQ(screen->EffectsMade(), made[frame]) << "frame " << frame;
    }
    // The bare pointers are kept to ask the pool about the same objects after they have gone back.
    std::vector<Engine::GameObject*> counts;
    for (const auto& effect : screen->CountEffects()) {
        ASSERT_NE(effect.Get(), nullptr);
        EXPECT_NE(ResourceManager::Instance().HandOutId(effect.Get()), 0u) << "handed out";
        counts.push_back(effect.Get());
    }
    // The three counts come from one effect path, so they must be separate copies. A single shared
    // one would be taken back while a later count still plays.
    EXPECT_NE(counts[0], counts[1]) << "three count effects";
    EXPECT_NE(counts[1], counts[2]);
    EXPECT_NE(counts[0], counts[2]);
    // The game loop ticks the pool once a frame.
    RunFrames(7, 0.25f);
    ResourceManager::Instance().Tick();
    // Time now stands at 1.25 + 1.75 = 3.0 s. The first count was made at 0.75 s and is over, the
    // last at 1.25 s and has a quarter second to go. The middle one is right on its border and is
    // left out.
    EXPECT_EQ(ResourceManager::Instance().HandOutId(counts[0]), 0u) << "the first count back in the pool 2 s later";
    EXPECT_NE(ResourceManager::Instance().HandOutId(counts[2]), 0u) << "the last one made 0.5 s after it";
    // Three more frames reach 3.75 s, which is 2.5 s after the last count was made.
    RunFrames(3, 0.25f);
    ResourceManager::Instance().Tick();
    for (Engine::GameObject* effect : counts)
        EXPECT_EQ(ResourceManager::Instance().HandOutId(effect), 0u) << "each gone 2 s after it was made";
    // A second showing replays all six; the sides are not filled again.
    Windows().HideWindowByName(UIMarsLoading::c_WindowName);
    Windows().ShowWindowByName(UIMarsLoading::c_WindowName);
    RunFrames(6, 0.25f);
    // The counter runs on over both showings: 7 + 7 = 14. Six frames make 1.5 s, enough to pass
    // the last delay of 1.25 s.
    EXPECT_EQ(screen->EffectsMade(), 14);
}

TEST_F(MarsLoadingTest, TheScreenEndsItselfAndTellsTheLogicOnlyInAPvapScene)
{
    // An arena scene is not a PvAP scene: the end of the screen tells the logic nothing there either.
    std::istringstream scenes("Id\tName\tType\tSubType\tClientSceneFile\tDropId\n"
                              "9902\tArena\t3\t0\tarena\t0\n");
    // The table has to be loaded before the scene is entered, and the scene entered before the
    // screen is shown, so that its whole run falls into the arena.
    SceneConfigProvider::Instance().Load(&scenes);
    UIDataCache::Instance().ChangeSceneId(9902);
    ASSERT_TRUE(UIDataCache::Instance().IsArenaPvPScene());
    UIMarsLoading* screen = Screen();
    ASSERT_NE(screen, nullptr);
    // The length is taken from the screen itself. More than 0.5 s is required so that the count of
    // frames below comes out as at least one.
    const float finish = screen->finishTime;
    ASSERT_GT(finish, 0.5f);
    // Stops at least one frame short of the end. With a length of 5 s, for example, 19 frames
    // reach 4.75 s and the two after them 5.25 s.
    RunFrames(static_cast<int>(finish / 0.25f) - 1, 0.25f);
    EXPECT_TRUE(Windows().IsWindowVisible(UIMarsLoading::c_WindowName));
    RunFrames(2, 0.25f);
    EXPECT_FALSE(Windows().IsWindowVisible(UIMarsLoading::c_WindowName)) << "hidden at the end of its presentation";
    EXPECT_TRUE(Recorder().Of(LogicTopics::PvpBeginFight).empty()) << "not a PvAP scene";
    // Leaves the shared cache without a scene for whatever runs next.
    UIDataCache::Instance().ChangeSceneId(0);
}

TEST_F(MarsLoadingTest, EachKoShowsTheBannerWhichHidesAtTheEndOfItsAnimation)
{
    // The banner is a loaded but hidden window, so it can be found here before any KO has
    // happened.
    Engine::GameObject* object = Windows().TryGetWindowGameObject(UIMarsKOScript::c_WindowName);
    ASSERT_NE(object, nullptr);
    auto* ko = object->GetComponent<UIMarsKOScript>();
    ASSERT_NE(ko, nullptr);
    EXPECT_FALSE(Windows().IsWindowVisible(UIMarsKOScript::c_WindowName));
    auto& channel = LogicSystem::EventChannelForGfx();
    channel.Publish(GfxTopics::GeKoAnimation);
    EXPECT_TRUE(Windows().IsWindowVisible(UIMarsKOScript::c_WindowName));
    RunFrames(2, 0.5f);
    channel.Publish(GfxTopics::GeKoAnimation);
    EXPECT_TRUE(Windows().IsWindowVisible(UIMarsKOScript::c_WindowName));
    // Two frames of 0.5 s make 1.0 s. A KO that restarted the animation would set this back to
    // zero and keep the banner up past the next frame.
    EXPECT_FLOAT_EQ(ko->ShownFor(), 1.0f) << "a second KO while showing changes nothing";
    // At 1.5 s the animation is over and the banner hides itself.
    RunFrames(1, 0.5f);
    EXPECT_FALSE(Windows().IsWindowVisible(UIMarsKOScript::c_WindowName));
    channel.Publish(GfxTopics::GeKoAnimation);
    EXPECT_TRUE(Windows().IsWindowVisible(UIMarsKOScript::c_WindowName)) << "and the next one shows it again";
    channel.Publish(GfxTopics::GeUiUnsubscribe);
    // The unsubscribe comes while the banner is showing. These 2 s let that showing run out, so
    // the last check sees only whether the new KO was heard.
    RunFrames(4, 0.5f);
    channel.Publish(GfxTopics::GeKoAnimation);
    EXPECT_FALSE(Windows().IsWindowVisible(UIMarsKOScript::c_WindowName)) << "unsubscribed";
}

// ---- The arena result

class ArenaResultTest : public PvpBattleOverlaysTest {
protected:
    // Like the panel getter above, this finds the window while it is still hidden; null if it or
    // its component is missing.
    UIPartnerPvpVictory* Panel()
    {
        Engine::GameObject* object = Windows().TryGetWindowGameObject(UIPartnerPvpVictory::c_WindowName);
        return object ? object->GetComponent<UIPartnerPvpVictory>() : nullptr;
    }
    static ChallengeEntityInfo Side(std::uint64_t guid, const std::string& nick, int damage,
                                    std::vector<DamageInfo>* partners)
    {
        ChallengeEntityInfo side;
        side.Guid = guid;
        side.HeroId = 1;
        side.NickName = nick;
        side.UserDamage = damage;
        // Without partners the list stays null, which is not the same as an empty one, and the
        // panel has to cope with it. A given list is copied, so each side owns its own.
        if (partners)
            side.PartnerDamage = std::make_shared<std::vector<DamageInfo>>(*partners);
        return side;
    }
    static void Publish(const ChallengeInfo& info)
    {
        LogicSystem::EventChannelForGfx().Publish(GfxTopics::GePartnerpvpResult, info);
    }
    // A missing path counts as not active, so tests that expect an item to be hidden are paired
    // with ones that expect it to be shown.
    static bool Active(Engine::GameObject& panel, const std::string& path)
    {
        Engine::Transform* found = panel.GetTransform().Find(path);
        return found && found->GetGameObject().ActiveSelf();
    }
    static float Bar(Engine::GameObject& panel, const std::string& item)
    {
        Engine::Transform* found = panel.GetTransform().Find(item + "/value");
        auto* bar = found ? found->GetGameObject().GetComponent<Ui::UIProgressBar>() : nullptr;
        // -1 lies outside the range a bar can show and so marks a missing item or component, while
        // 0 is a valid empty bar.
        return bar ? bar->Value() : -1.0f;
    }
};

TEST_F(ArenaResultTest, ThePlayerIsOnTheLeftAndTheMarkFollowsWhoWon)
{
    EnterAnn();  // guid 1
    UIPartnerPvpVictory* panel = Panel();
    ASSERT_NE(panel, nullptr);
    struct Case {
        const char* Name;
        std::uint64_t Challenger, Target;
        bool ChallengerWon;
        const char* Left;
        bool Won;
    };
    // The left side is the challenger unless the player is the target. The mark tells whether the
    // left side won: with the challenger on the left it follows ChallengerWon, with the target on
    // the left it is the opposite.
    const Case cases[] = {
        {"the player on neither side", 7, 8, true, "Cid", true},
        {"the player as target, the challenger won", 7, 1, true, "Ann", false},
        {"the player as target, the challenger lost", 7, 1, false, "Ann", true},
        {"the player challenged and lost", 1, 8, false, "Ann", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ChallengeInfo info;
        // Guid 1 is the player's, so the name Ann goes with it on either side and the check on the
        // left name shows which entry was put there.
        info.Challenger = Side(c.Challenger, c.Challenger == 1 ? "Ann" : "Cid", 100, nullptr);
        info.Target = Side(c.Target, c.Target == 1 ? "Ann" : "Dan", 50, nullptr);
        info.IsChallengerSuccess = c.ChallengerWon;
        Publish(info);
        Engine::GameObject& object = panel->GetGameObject();
        EXPECT_TRUE(Windows().IsWindowVisible(UIPartnerPvpVictory::c_WindowName));
        EXPECT_EQ(Text(&object, "Left/Name"), c.Left);
        EXPECT_EQ(Active(object, "Win"), c.Won);
        EXPECT_EQ(Active(object, "Lose"), !c.Won);
        EXPECT_EQ(Sprite(&object, "Left/Head"), "hero_01");
    }
}

TEST_F(ArenaResultTest, PartnerItemsFollowTheDamageListsAndBarsGrowToTheirShare)
{
    EnterAnn();
    UIPartnerPvpVictory* panel = Panel();
    ASSERT_NE(panel, nullptr);
    // Each entry pairs a partner with its damage; the second number is what the item's label
    // shows.
    std::vector<DamageInfo> two = {{11, 400}, {12, 100}};
    std::vector<DamageInfo> five = {{11, 1}, {12, 2}, {13, 3}, {14, 4}, {15, 5}};
    ChallengeInfo info;
    info.Challenger = Side(1, "Ann", 200, &two);
    info.Target = Side(8, "Dan", 800, nullptr);
    info.IsChallengerSuccess = true;
    Publish(info);
    Engine::GameObject& object = panel->GetGameObject();
    // The largest damage among both fighters and all their partners, here the target's 800, is the
    // full length for every bar on both sides.
    EXPECT_EQ(panel->MaxDamage(), 800);
    const std::string left = std::string(UIPartnerPvpVictory::c_LeftItems) + "/Item";
    const std::string right = std::string(UIPartnerPvpVictory::c_RightItems) + "/Item";
    EXPECT_TRUE(Active(object, left + "1"));
    EXPECT_TRUE(Active(object, left + "2"));
    EXPECT_FALSE(Active(object, left + "3")) << "fewer partners than items";
    for (int i = 1; i < 4; ++i)
        EXPECT_FALSE(Active(object, right + std::to_string(i))) << "a null list hides every partner item";
    // Item0 shows the fighter's own damage, and partners start at Item1, in the order of their
    // list.
    EXPECT_EQ(Text(&object, left + "0/value/Label"), "200");
    EXPECT_EQ(Text(&object, left + "1/value/Label"), "400");
    EXPECT_EQ(Sprite(&object, left + "1/Sprite"), "") << "a partner without a row";
    // Read straight after the publish, before a frame has run and let the bars grow.
    EXPECT_FLOAT_EQ(Bar(object, left + "0"), 0.0f) << "every bar starts empty";
    RunFrames(30);
    EXPECT_FALSE(panel->BarsGrowing());
    // Shares of the 800: 200 / 800 = 0.25 for Ann, 400 / 800 = 0.5 for her first partner and 800 /
    // 800 = 1 for Dan.
    EXPECT_FLOAT_EQ(Bar(object, left + "0"), 0.25f);
    EXPECT_FLOAT_EQ(Bar(object, left + "1"), 0.5f);
    EXPECT_FLOAT_EQ(Bar(object, right + "0"), 1.0f);

    // A second result repaints every item; more partners than items show four.
    info.Target.PartnerDamage = std::make_shared<std::vector<DamageInfo>>(five);
    Publish(info);
    // Items hidden by the first result must come back, as the panel is reused.
    for (int i = 1; i < 4; ++i)
        EXPECT_TRUE(Active(object, right + std::to_string(i)));
    // The third partner of five, with damage 3, takes the last item; the fourth and fifth have no
    // place and are dropped.
    EXPECT_EQ(Text(&object, right + "3/value/Label"), "3");
    EXPECT_FLOAT_EQ(Bar(object, right + "0"), 0.0f) << "the bars restart from empty";
}

TEST_F(ArenaResultTest, AllDamagesZeroLeaveEveryBarEmptyAndCloseGoesHome)
{
    EnterAnn();
    UIPartnerPvpVictory* panel = Panel();
    ASSERT_NE(panel, nullptr);
    // With all damages at zero the largest one is zero too, and a plain share would divide by it.
    // The bars must stay at 0 while the labels still say 0.
    std::vector<DamageInfo> zero = {{11, 0}};
    ChallengeInfo info;
    info.Challenger = Side(1, "Ann", 0, &zero);
    info.Target = Side(8, "Dan", 0, &zero);
    Publish(info);
    RunFrames(5);
    Engine::GameObject& object = panel->GetGameObject();
    EXPECT_EQ(panel->MaxDamage(), 0);
    // Item0 and Item1 are the ones in use here, as each side has a single partner.
    for (const char* item : {"Left/Items/Item0", "Left/Items/Item1", "Right/Items/Item0", "Right/Items/Item1"}) {
        EXPECT_FLOAT_EQ(Bar(object, item), 0.0f) << item;
        EXPECT_EQ(Text(&object, std::string(item) + "/value/Label"), "0") << item;
    }
    Engine::Transform* close = object.GetTransform().Find("Close");
    ASSERT_NE(close, nullptr);
    close->GetGameObject().GetComponent<Ui::UIButton>()->onClick.Execute();
    EXPECT_EQ(Recorder().Of(LogicTopics::GeReturnMaincity).size(), 1u);

    // Without a role a result changes nothing.
    LobbyClient::Instance().Reset();
    // A new name that would show at once if the result were taken. The panel still has Ann from
    // the result before, so it was left alone.
    info.Challenger.NickName = "Eve";
    Publish(info);
    EXPECT_EQ(Text(&object, "Left/Name"), "Ann");
}

}
}
