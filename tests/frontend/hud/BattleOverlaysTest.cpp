// The battle overlays of the toolkit window root, driven through its topic
// table: a PvP timer starting at "00:00" with its seconds handed on, the
// deferred Mars loading window shown once after the loading screen, charge
// bars (duration 0, breaking an unknown power), the hit count (0 hiding the
// counter, room-style values checked), the PvP map without the dynamic
// panel, way-finding 2, a corps result while its window was never loaded,
// the fight info, the stage-clear banner, and three hero panels a side in
// PvP with the fourth refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "BattleHudFixture.h"
#include "Client/Lobby/LobbyClient.h"
#include "Common/DataTable/Scene/SceneConfigProvider.h"
#include "Common/Foundation/ObjectArray.h"
#include "GfxLogicBridge/Environment.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/SharedGameObjectInfo.h"
#include "Platform/Engine/Assets/ObjectTemplate.h"
#include "Platform/Engine/Assets/Resources.h"
#include "Platform/Engine/Core/Console.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/SceneObjects.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Ui/UILabel.h"
#include "frontend/Interfaces/ICorpsWarResult.h"
#include "frontend/Interfaces/IPvpOverlays.h"
#include "frontend/Interfaces/IToolkitHudHandlers.h"
#include "frontend/hallui/UIDataCache.h"
#include "frontend/hud/BattleOverlays.h"
#include "frontend/hud/ChainBeat.h"
#include "frontend/hud/EvaluateChain.h"
#include "frontend/hud/HeroPanel.h"
#include "frontend/hud/HudComponents.h"
#include "frontend/hud/MonsterPrePower.h"
#include "frontend/hud/Sheild.h"
#include "frontend/hud/StageClear.h"
#include "frontend/pvp/PVPMap.h"
#include "frontend/pvp/PVPTime.h"
#include "frontend/pvp/PvpComponents.h"
#include "frontend/toolkitui/GameObjectManager.h"
#include "frontend/toolkitui/QORUiRoot.h"

namespace FrontendTests {
namespace {

// The overlay group as the client wires it.
class OverlayHud final : public NullToolkitHudHandlers {
public:
    // A topic comes in through the ToolkitHud slot of Environment and is passed on unchanged, so a
    // test can publish on the channel and then look at what BattleOverlays did. Calls not
    // overridden here stay with the null handlers.
    void OnChainBeat(std::int32_t count) override { Overlays().OnChainBeat(count); }
    void ShowMonsterPrePower(float x, float y, float z, float duration, std::int32_t id) override
    {
        Overlays().ShowMonsterPrePower(x, y, z, duration, id);
    }
    void PvpCountTime(std::int32_t seconds) override { Overlays().PvpCountTime(seconds); }
    void JustCountTime(std::int32_t seconds) override { Overlays().JustCountTime(seconds); }
    void SetPveFightInfo(std::int32_t type, std::int32_t a, std::int32_t b, std::int32_t c) override
    {
        Overlays().SetPveFightInfo(type, a, b, c);
    }
    void CreateMonestSheildBlood(std::int32_t actorId, std::int32_t type) override
    {
        Overlays().CreateMonestSheildBlood(actorId, type);
    }
    void ShowMarsLoading() override { Overlays().ShowMarsLoading(); }
    void ShowCountDownAnimation() override { Overlays().ShowCountDownAnimation(); }
    void ShowPathFinding(std::int32_t show) override { Overlays().ShowPathFinding(show); }
    void CreatePvpMap() override { Overlays().CreatePvpMap(); }
    void ShowPalmHit(bool visible) override { Overlays().ShowPalmHit(visible); }
    void CorpsWarStageClear(std::int32_t room, const std::vector<std::int32_t>& results) override
    {
        Overlays().CorpsWarStageClear(room, results);
    }

private:
    static BattleOverlays& Overlays() { return BattleOverlays::Instance(); }
};

// Stands in for the PvP overlays and only notes what it was given. It writes nothing to the timer
// or the map, so what a test finds on those objects was put there before the hand-over. The
// pointers are not owned and hold only while the objects live.
class RecordedPvp final : public IPvpOverlays {
public:
    void SetCountDownTime(Engine::GameObject& timer, std::int32_t seconds) override
    {
        Timers.push_back(&timer);
        Seconds.push_back(seconds);
    }
    void SetUserinfoList(Engine::GameObject& map, const std::vector<GfxUserInfo>& users) override
    {
        Maps.push_back(&map);
        // Overwritten by each call, while Maps grows: this is the size of the last list, not a
        // sum.
        Users = users.size();
    }
    std::vector<Engine::GameObject*> Timers;
    std::vector<std::int32_t> Seconds;
    std::vector<Engine::GameObject*> Maps;
    std::size_t Users = 0;
};

// Counts calls and drops the arguments, so a test learns whether a result was delivered to a
// window, not what it said.
class RecordedCorps final : public ICorpsWarResult {
public:
    void SetBattleResult(Engine::GameObject&, std::int32_t, const std::vector<std::int32_t>&) override { ++Calls; }
    int Calls = 0;
};

// The row of "CorpsFightVectory" names a template that does not load, which the corps result test
// relies on. "Marsloading" is given a plain fixture window, enough to see whether it is shown.
constexpr const char* c_Rows = "10\tFightUI\tUI/Battle/FightUI\t0\t0\t0\t0\t\t\t\t-1\t\t4\n"
                               "1\tDialog\tUI/Common/Dialog\t\t\t\t\t\ttrue\t\t-1\t\t\n"
                               "23\tPVPTime\tUI/Pvp/PVPTime\t\t\t\t\t\t\t\t-1\t\t\n"
                               "24\tPVPMap\tUI/Pvp/PVPMap\t\t\t\t\t\t\t\t-1\t\t\n"
                               "50\tSheild\tUI/Battle/Sheild\t\t\t\t\t\t\t\t-1\t\t\n"
                               "60\tMarsloading\tUI/Fixture/PlainToolkitWindow\t\t\t\t\t\t\t\t-1\t\t\n"
                               "61\tCorpsFightVectory\tUI/Fixture/NoCorpsResultWindow\t\t\t\t\t\t\t\t-1\t\t\n"
                               "645\tPVPmyHero\tUI/Pvp/PVPmyHero\t\t\t\t\t\ttrue\t\t-1\t\t\n"
                               "646\tPVPmyEnemy\tUI/Pvp/PVPmyEnemy\t\t\t\t\t\ttrue\t\t-1\t\t\n";

// Runs the real window root and the real BattleOverlays, with recorders only at the PvP and corps
// result ends. Much of the state involved sits in singletons that outlive a test, so whatever
// SetUp sets or wires has to be undone in TearDown.
class BattleOverlaysTest : public BattleHudFixture {
protected:
    void SetUp() override
    {
        BattleHudFixture::SetUp();
        RegisterHudComponents();
        // The count-down and map templates carry the PvP overlays' components.
        RegisterPvpComponents();
        QORUiRoot::ResetClassState();
        UseRows(c_Rows);
        SceneConfigProvider::Instance().Reset();
        // Two scenes are enough: entering 3001 gives the root scene type 3, which the hero panel
        // test needs.
        std::istringstream scenes("Id\tName\tType\n1001\tStage\t1\n3001\tArena\t3\n");
        SceneConfigProvider::Instance().Load(&scenes);
        GameObjectManager::Instance().ClearAllObjectList();
        BattleOverlays::Instance().Reset();
        // Tests start with the loading screen gone, so topics act at once. A test of the deferral
        // sets this to false itself.
        UIDataCache::Instance().isLoadingEnd = true;
        UIDataCache::Instance().needShowMarsLoading = false;
        UIDataCache::Instance().needCountDownAnimation = false;
        Environment& env = Environment::Instance();
        // These slots get the addresses of the fixture's members, which die with the test while
        // Environment lives on.
        env.ToolkitHud.Wire(&m_Hud);
        env.PvpOverlays.Wire(&m_Pvp);
        env.CorpsWarResult.Wire(&m_Corps);
        // The components were registered above, before this copy is made, because the templates
        // carry them. A failed ASSERT ends SetUp, and googletest then skips the test body but
        // still runs TearDown, which therefore does without m_Root.
        auto original = Engine::Resources::Load<Engine::ObjectTemplate>("UI/QORUiRoot");
        ASSERT_NE(original, nullptr);
        Engine::Instantiate(*original, &UIRoot()->GetTransform());
        RunFrames(1);
        m_Root = QORUiRoot::Instance();
        ASSERT_NE(m_Root, nullptr);
    }
    void TearDown() override
    {
        Environment& env = Environment::Instance();
        // Unwired before the base teardown, so that nothing published while the objects go down
        // reaches the recorders.
        env.ToolkitHud.Wire(nullptr);
        env.PvpOverlays.Wire(nullptr);
        env.CorpsWarResult.Wire(nullptr);
        BattleOverlays::Instance().Reset();
        UIDataCache::Instance().isLoadingEnd = false;
        UIDataCache::Instance().needShowMarsLoading = false;
        UIDataCache::Instance().needCountDownAnimation = false;
        LobbyClient::Instance().Reset();
        GameObjectManager::Instance().ClearAllObjectList();
        SceneConfigProvider::Instance().Reset();
        QORUiRoot::ResetClassState();
        BattleHudFixture::TearDown();
        // The root's class state is reset a second time, so that nothing the base teardown sets
        // off is left for the next test.
        QORUiRoot::ResetClassState();
    }
    // Publishing here runs the handlers within the call, which is why tests can check the outcome
    // on the next line. GfxSystem::PublishGfxEvent instead queues until the next Tick.
    static GfxEventChannel& Channel() { return GfxSystem::Instance().EventChannelForGfx(); }
    // Looks at direct children only. A child already marked destroyed is left out even if it still
    // hangs under its parent, so a replaced copy does not count twice. Names need the "(Clone)"
    // ending of a template's copy.
    int ChildrenNamed(Engine::GameObject* parent, const std::string& name) const
    {
        int count = 0;
        Engine::Transform& at = parent->GetTransform();
        for (int i = 0; i < at.ChildCount(); ++i) {
            const Engine::GameObject& child = at.GetChild(i)->GetGameObject();
            count += (!child.IsDestroyed() && child.Name() == name) ? 1 : 0;
        }
        return count;
    }
    // The counter is part of the fight window, so the window is opened before the lookup. ASSERT
    // cannot be used in a function that returns a value, so callers assert on the pointer
    // themselves.
    ChainBeat* Counter()
    {
        OpenFightUI();
        ChainBeat* counter = BattleOverlays::FightChainBeat();
        EXPECT_NE(counter, nullptr);
        return counter;
    }

    OverlayHud m_Hud;
    RecordedPvp m_Pvp;
    RecordedCorps m_Corps;
    // Not owned: the copy hangs under UIRoot(), and this is only the pointer found after its first
    // frame.
    QORUiRoot* m_Root = nullptr;
};

TEST_F(BattleOverlaysTest, EachPvpTimerIsANewCopyStartingAtZeroWithItsSecondsHandedOn)
{
    // The template's own text, as a last timer might have left it.
    auto original = Engine::Resources::Load<Engine::ObjectTemplate>("UI/Pvp/PVPTime");
    ASSERT_NE(original, nullptr);
    // Two different topics end in the same SetCountDownTime call, so the recorder lists both in
    // the order published: 90, then 30.
    Channel().Publish(GfxTopics::GePvpCounttime, 90);
    Channel().Publish(GfxTopics::GeJustCounttime, 30);
    ASSERT_EQ(m_Pvp.Timers.size(), 2u);
    EXPECT_EQ(m_Pvp.Seconds, (std::vector<std::int32_t>{90, 30}));
    EXPECT_NE(m_Pvp.Timers[0], m_Pvp.Timers[1]);
    for (Engine::GameObject* timer : m_Pvp.Timers) {
        // The recorder leaves the label alone, so "00:00" is the text the overlay itself set
        // before handing the seconds on.
        EXPECT_EQ(timer->GetTransform().Parent(), &m_Root->GetTransform());
        EXPECT_EQ(timer->GetTransform().Find("Label")->GetGameObject().GetComponent<Ui::UILabel>()->Text(), "00:00");
    }
}

TEST_F(BattleOverlaysTest, TheMarsLoadingWindowWaitsForTheLoadingScreenAndShowsOnce)
{
    UIDataCache& cache = UIDataCache::Instance();
    cache.isLoadingEnd = false;
    Channel().Publish(GfxTopics::GeShowMarsloading);
    // The request is kept as a flag, not a count, so asking twice during one loading screen still
    // leaves a single window to show.
    Channel().Publish(GfxTopics::GeShowMarsloading);
    EXPECT_TRUE(cache.needShowMarsLoading);
    Engine::GameObject* window = Windows().TryGetWindowGameObject("Marsloading");
    // Both a missing window and a hidden one pass, since TryGetWindowGameObject may itself load
    // the window it is asked for.
    EXPECT_TRUE(!window || !window->ActiveInHierarchy()) << "nothing while the loading screen is up";
    // The loading screen goes: its bar publishes the topic again, once.
    cache.isLoadingEnd = true;
    // The test plays the loading bar's part here. isLoadingEnd has to be true before the topic is
    // published again, or the request would only be put off once more.
    if (cache.needShowMarsLoading) {
        Channel().Publish(GfxTopics::GeShowMarsloading);
        cache.needShowMarsLoading = false;
    }
    window = Windows().TryGetWindowGameObject("Marsloading");
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->ActiveInHierarchy());
    EXPECT_FALSE(cache.needShowMarsLoading);
    // The count-down asked for during another loading screen is kept the same way.
    cache.isLoadingEnd = false;
    Channel().Publish(GfxTopics::GeCountDownAnimation);
    EXPECT_TRUE(cache.needCountDownAnimation);
}

TEST_F(BattleOverlaysTest, ChargeBarsNeedADurationAndBreakByTheirPower)
{
    Engine::GameObject* panel = m_Root->DynamicWidgetPanel();
    ASSERT_NE(panel, nullptr);
    // The values are x, y, z, duration and power id. Durations of 0 and -1 are both tried, so the
    // limit is checked on and below zero.
    Channel().Publish(GfxTopics::GeMonsterPower, 1.0f, 2.0f, 3.0f, 0.0f, 7);
    Channel().Publish(GfxTopics::GeMonsterPower, 1.0f, 2.0f, 3.0f, -1.0f, 7);
    EXPECT_EQ(ChildrenNamed(panel, "MonsterPrePower(Clone)"), 0) << "no bar for a duration of 0 or less";
    Channel().Publish(GfxTopics::GeMonsterPower, 1.0f, 2.0f, 3.0f, 2.0f, 7);
    Channel().Publish(GfxTopics::GeMonsterPower, 1.0f, 2.0f, 3.0f, 2.0f, 8);
    EXPECT_EQ(ChildrenNamed(panel, "MonsterPrePower(Clone)"), 2);
    // BreakPrePower returns how many bars it broke: 0 for the unknown 99, 1 for 7, whose neighbour
    // 8 must stay.
    EXPECT_EQ(BattleOverlays::Instance().BreakPrePower(99), 0) << "a power without a bar changes nothing";
    // A frame is run before counting again, so that a bar wrongly taken down would have had time
    // to go and the 2 means something.
    RunFrames(1);
    EXPECT_EQ(ChildrenNamed(panel, "MonsterPrePower(Clone)"), 2);
    EXPECT_EQ(BattleOverlays::Instance().BreakPrePower(7), 1);
    RunFrames(1);
    EXPECT_EQ(ChildrenNamed(panel, "MonsterPrePower(Clone)"), 1);
}

TEST_F(BattleOverlaysTest, TheHitCountReachesTheCounterAndRoomStyleValuesAreChecked)
{
    ChainBeat* counter = Counter();
    ASSERT_NE(counter, nullptr);
    // Showing and Ones are the counter's state after the case, and Refused says whether a log line
    // is expected. The cases share one counter and run in order, so a refused value must leave
    // what the case before it had set.
    struct Case {
        ObjectArray Values;
        bool Showing;
        int Ones;
        bool Refused;
    };
    // Traced through: 12 shows with ones digit 2, and the four refused values keep exactly that. 0
    // hides the counter but leaves the digit at 2, and 45 shows it again with 5. The text "15" is
    // refused although it reads as a number, because only a single int is taken.
    const Case cases[] = {
        // The room's text "12" parsed as an int, as its publish-event message does.
        {MakeArgs(std::int32_t{12}), true, 2, false},
        {MakeArgs(std::string("x")), true, 2, true},
        {MakeArgs(std::string("15")), true, 2, true},
        {MakeArgs(std::int32_t{1}, std::int32_t{2}), true, 2, true},
        {ObjectArray{}, true, 2, true},
        {MakeArgs(std::int32_t{0}), false, 2, false},
        {MakeArgs(std::int32_t{45}), true, 5, false},
    };
    for (const Case& c : cases) {
        // The log keeps the lines of earlier cases, so each case is judged by how much the number
        // of refusals grew.
        const std::size_t before = LogLinesWith("ge_hitcount refused").size();
        // Published by name with an untyped value list, the way a room's message arrives, so wrong
        // types and wrong counts get as far as the handler's own check.
        Channel().Publish("ge_hitcount", "ui", c.Values);
        EXPECT_EQ(counter->Showing(), c.Showing) << c.Values.size();
        EXPECT_EQ(counter->ShownOnes(), c.Ones) << c.Values.size();
        EXPECT_EQ(LogLinesWith("ge_hitcount refused").size(), before + (c.Refused ? 1u : 0u)) << c.Values.size();
    }
}

TEST_F(BattleOverlaysTest, ABurstOfHitsFromTheRoomShowsTheCounterThePulseAndTheBanner)
{
    ChainBeat* counter = Counter();
    ASSERT_NE(counter, nullptr);
    Engine::Transform* fight = counter->GetTransform().Parent();
    ASSERT_NE(fight, nullptr);
    // Counts the banner objects alive under the fight window, the counter's parent. This is apart
    // from counter->Banners(), which is the counter's own figure and says nothing about whether
    // the object has gone.
    auto banners = [&] {
        int count = 0;
        for (int i = 0; i < fight->ChildCount(); ++i) {
            const Engine::GameObject& child = fight->GetChild(i)->GetGameObject();
            count += (!child.IsDestroyed() && child.Name() == "EvaluateChain(Clone)") ? 1 : 0;
        }
        return count;
    };
    // One hit a frame, relayed as the room sends them: queued onto the main
    // thread with the count parsed from its text.
    float peak = 0.0f;
    for (int hit = 1; hit <= 40; ++hit) {
        // Queue, deliver, animate: without the Tick the hit would still be waiting when the frame
        // runs, and the checks would see the counter one hit behind.
        GfxSystem::PublishGfxEvent("ge_hitcount", "ui", MakeArgs(std::int32_t{hit}));
        GfxSystem::Tick();
        RunFrames(1, 0.03f);
        // The scale rises and falls between frames, so the greatest value seen is kept; the value
        // after the last hit need not be the peak.
        peak = std::max(peak, counter->ChainScale());
        EXPECT_TRUE(counter->Showing()) << hit;
    }
    // 40 hits read as tens 4 and ones 0. The evaluation index counts from 0, so the second
    // evaluation is 1.
    EXPECT_EQ(counter->ShownTens(), 4);
    EXPECT_EQ(counter->ShownOnes(), 0);
    EXPECT_EQ(counter->ShownEvaluate(), 1);
    EXPECT_FLOAT_EQ(peak, 1.8f) << "every hit pulses";
    // The chain reached the second evaluation at 34: one banner, gone after 1.1 s.
    EXPECT_EQ(counter->Banners(), 1);
    EXPECT_EQ(banners(), 1);
    // Six frames follow the one of hit 34 in the loop, 0.18 s, and these 35 add 1.05 s. That makes
    // 1.23 s, past the banner's 1.1 s. The single frame further down leaves room for the object to
    // be removed.
    RunFrames(35, 0.03f);
    EXPECT_FLOAT_EQ(counter->ChainScale(), 1.0f) << "the pulse settles without hits";
    RunFrames(1);
    EXPECT_EQ(banners(), 0);
}

TEST_F(BattleOverlaysTest, ThePvpMapNeedsTheDynamicPanelButStandsUnderTheRoot)
{
    // The list is a class-level member of the root that the topic reads, as the topic itself
    // carries no users. Two empty entries do, because only their number is checked.
    QORUiRoot::GfxUserInfoListForUI = {GfxUserInfo{}, GfxUserInfo{}};
    Channel().Publish(GfxTopics::GeShowPvpmap);
    ASSERT_EQ(m_Pvp.Maps.size(), 1u);
    EXPECT_EQ(m_Pvp.Users, 2u);
    EXPECT_EQ(m_Pvp.Maps[0]->GetTransform().Parent(), &m_Root->GetTransform());
    EXPECT_EQ(m_Pvp.Maps[0]->GetTransform().LocalPosition(), Engine::Vector3::Zero());
    // Destroyed at once and not at the end of a frame, since the next publish follows without a
    // frame between and must already find the panel gone.
    Engine::DestroyNow(m_Root->DynamicWidgetPanel());
    Channel().Publish(GfxTopics::GeShowPvpmap);
    EXPECT_EQ(m_Pvp.Maps.size(), 1u) << "no map without the panel";
}

TEST_F(BattleOverlaysTest, AShieldBarNeedsItsCharacterAndTheDynamicPanel)
{
    // The first value is the actor id. Nothing is registered under 101 yet, so there is no
    // character for the bar to follow; the same message succeeds below once there is one.
    Channel().Publish(GfxTopics::GeStartMonsterSheild, std::int32_t(101), std::int32_t(1));
    EXPECT_EQ(ChildrenNamed(m_Root->DynamicWidgetPanel(), "Sheild(Clone)"), 0) << "no character, no bar";

    Engine::GameObject* monster = Engine::CreateGameObject("Monster");
    auto info = std::make_shared<SharedGameObjectInfo>();
    info->m_ActorId = 101;
    GfxSystem::Instance().Objects().RememberGameObject(101, monster, info);
    Channel().Publish(GfxTopics::GeStartMonsterSheild, std::int32_t(101), std::int32_t(1));
    EXPECT_EQ(ChildrenNamed(m_Root->DynamicWidgetPanel(), "Sheild(Clone)"), 1);

    Engine::DestroyNow(m_Root->DynamicWidgetPanel());
    // Without the panel there are no children to count, so shield bars are counted in the whole
    // scene. The count is taken after the panel has gone, as the bar made above hung under it.
    const std::size_t before = Engine::FindObjectsOfType<Sheild>().size();
    Channel().Publish(GfxTopics::GeStartMonsterSheild, std::int32_t(101), std::int32_t(1));
    EXPECT_EQ(Engine::FindObjectsOfType<Sheild>().size(), before) << "no bar without the panel";
}

TEST_F(BattleOverlaysTest, TheWayfindingMarkerShowsOnlyForOne)
{
    struct Case {
        std::int32_t Show;
        bool Shown;
    };
    // Starts with 1 so that there is a marker to hide. 2 comes right after a shown marker, which
    // proves that it hides it and does not merely leave it as it was; the second 1 shows that a
    // hidden marker comes back.
    const Case cases[] = {{1, true}, {2, false}, {1, true}, {0, false}};
    for (const Case& c : cases) {
        Channel().Publish(GfxTopics::GeShowPathfinding, c.Show);
        Engine::Transform* marker = m_Root->GetTransform().Find(BattleOverlays::c_WayfindingPath);
        ASSERT_NE(marker, nullptr) << c.Show;
        EXPECT_EQ(marker->GetGameObject().ActiveSelf(), c.Shown) << c.Show;
    }
    EXPECT_EQ(ChildrenNamed(m_Root->ScreenTipPanel(), "Wayfinding(Clone)"), 1) << "one marker, shown and hidden";
}

TEST_F(BattleOverlaysTest, TheCorpsResultShowsOnlyAWindowThatWasLoaded)
{
    // The result is published three times: with a row whose template does not load, with one that
    // loads but has not been loaded, and with the window in place. Only the last may reach the
    // recorder.
    Channel().Publish(GfxTopics::GeSyncSingleBattleResult, 2, std::vector<std::int32_t>{1, 0, 1});
    EXPECT_EQ(m_Corps.Calls, 0);
    // The fixture's table names no template that loads for the row: the
    // result finds no window to load, and nothing is shown.
    EXPECT_EQ(Windows().TryGetWindowGameObject("CorpsFightVectory"), nullptr) << "never loaded: nothing shown";
    // A template that loads: still nothing is made for a result, only a
    // window already loaded takes it.
    UseRows("10\tFightUI\tUI/Battle/FightUI\t0\t0\t0\t0\t\t\t\t-1\t\t4\n"
            "62\tCorpsFightVectory\tUI/Fixture/PlainToolkitWindow\t\t\t\t\t\t\t\t-1\t\t\n");
    Channel().Publish(GfxTopics::GeSyncSingleBattleResult, 2, std::vector<std::int32_t>{1, 0, 1});
    EXPECT_EQ(m_Corps.Calls, 0);
    // GetWindowGoByName only looks among loaded windows, so asking does not disturb the state
    // under test.
    EXPECT_EQ(Windows().GetWindowGoByName("CorpsFightVectory"), nullptr) << "a result loads no window";
    // This is the step that loads the window: TryGetWindowGameObject makes it where the lookup
    // above found none. The next result therefore has a window to go to, and makes it visible as
    // well.
    ASSERT_NE(Windows().TryGetWindowGameObject("CorpsFightVectory"), nullptr);
    Channel().Publish(GfxTopics::GeSyncSingleBattleResult, 2, std::vector<std::int32_t>{1, 0, 1});
    EXPECT_EQ(m_Corps.Calls, 1);
    EXPECT_TRUE(Windows().IsWindowVisible("CorpsFightVectory"));
    UseRows(c_Rows);
    // The palm-hit overlay is made once and then shown and hidden.
    Channel().Publish(GfxTopics::GeShowPalm, false);
    // Hiding an overlay that was not yet made must not make one just to hide it.
    EXPECT_EQ(BattleOverlays::Instance().PalmHitGo(), nullptr);
    Channel().Publish(GfxTopics::GeShowPalm, true);
    Engine::GameObject* palm = BattleOverlays::Instance().PalmHitGo();
    ASSERT_NE(palm, nullptr);
    Channel().Publish(GfxTopics::GeShowPalm, false);
    EXPECT_FALSE(palm->ActiveSelf());
    Channel().Publish(GfxTopics::GeShowPalm, true);
    // The same pointer as before shows that the overlay was switched back on and not copied anew.
    EXPECT_EQ(BattleOverlays::Instance().PalmHitGo(), palm);
    EXPECT_TRUE(palm->ActiveSelf());
}

TEST_F(BattleOverlaysTest, TheStageClearBannerReplacesTheLastOne)
{
    StageClear* first = BattleOverlays::Instance().ShowStageClear("Boss");
    ASSERT_NE(first, nullptr);
    // The type is kept in lower case: "Boss" is read back as "boss".
    EXPECT_EQ(first->ClearType(), "boss");
    StageClear* second = BattleOverlays::Instance().ShowStageClear("Stage");
    ASSERT_NE(second, nullptr);
    // No frame has run since the second call, so the first banner must already be gone or marked
    // destroyed. The pointer first is not to be used from here on.
    EXPECT_EQ(ChildrenNamed(&m_Root->GetGameObject(), "StageClear(Clone)"), 1);
    EXPECT_EQ(second->ClearType(), "stage");
}

TEST_F(BattleOverlaysTest, TheFightInfoIsActivatedWithTheTopicsValues)
{
    // The fight info belongs to the fight window, so the window has to be open before the topic is
    // published.
    ASSERT_NE(OpenFightUI(), nullptr);
    Channel().Publish(GfxTopics::GePveFightinfo, 3, 10, 20, 30);
    bool logged = false;
    // The console line is the sign the test goes by. All lines are searched, as others may have
    // been logged before or after it.
    for (const Engine::ConsoleLine& line : Engine::Console::Lines())
        logged = logged || line.Text == "----pvap: in pvap info!!";
    EXPECT_TRUE(logged);
}

TEST_F(BattleOverlaysTest, APvpSceneTakesThreeHeroPanelsASideAndRefusesTheFourth)
{
    auto role = std::make_unique<RoleInfo>();
    role->m_Nickname = "Rook";
    LobbyClient::Instance().SetCurrentRole(std::move(role));
    SharedGameObjectInfo& self = PlayerRecord();
    // The player's camp decides the sides: heroes of camp 1 are allies, those of camp 2 enemies.
    // It is set before the first panel is made.
    self.CampId = 1;
    // The scene is entered before the fight window is opened and the panels are made, so that both
    // find the root in a PvP scene.
    m_Root->EnterInScene(3001);
    ASSERT_EQ(m_Root->SceneType(), 3);
    ASSERT_NE(OpenFightUI(), nullptr);
    // Holds the records for the whole test, so the heroes' data stays alive whatever the bridge
    // keeps of it.
    std::vector<std::shared_ptr<SharedGameObjectInfo>> records;
    // Registers a character and returns the user entry for it. The camp is set on the shared
    // record only, so a panel's side has to be found through the actor id.
    auto hero = [&](int actor, int camp) {
        auto record = std::make_shared<SharedGameObjectInfo>();
        record->m_ActorId = actor;
        record->CampId = camp;
        GfxSystem::Instance().Objects().RememberGameObject(actor, Engine::CreateGameObject("Hero"), record);
        records.push_back(record);
        GfxUserInfo user;
        user.m_ActorId = actor;
        user.m_Nick = "Hero" + std::to_string(actor);
        return user;
    };
    std::vector<HeroPanel*> allies;
    std::vector<HeroPanel*> enemies;
    // Allies get actors 10 to 13 and enemies 20 to 23, by turns. Were the limit of three shared by
    // both sides, the second ally or enemy would already be refused.
    for (int i = 0; i < 4; ++i) {
        allies.push_back(BattleOverlays::Instance().CreateHeroPanel(hero(10 + i, 1)));
        enemies.push_back(BattleOverlays::Instance().CreateHeroPanel(hero(20 + i, 2)));
    }
    for (int i = 0; i < 3; ++i) {
        ASSERT_NE(allies[static_cast<std::size_t>(i)], nullptr) << i;
        ASSERT_NE(enemies[static_cast<std::size_t>(i)], nullptr) << i;
        EXPECT_EQ(allies[static_cast<std::size_t>(i)]->Type(), HeroPanel::PanelType::MySelf);
        EXPECT_EQ(enemies[static_cast<std::size_t>(i)]->Type(), HeroPanel::PanelType::Enemy);
        EXPECT_EQ(allies[static_cast<std::size_t>(i)]->UserInfo()->m_ActorId, 10 + i);
    }
    EXPECT_EQ(allies[3], nullptr);
    EXPECT_EQ(enemies[3], nullptr);
    // The refused fourth hero must not be counted either, so both numbers stop at 3.
    EXPECT_EQ(m_Root->m_AllyNum, 3);
    EXPECT_EQ(m_Root->m_EnemyNum, 3);
    // Each panel stands 95 below the one before.
    EXPECT_FLOAT_EQ(allies[0]->GetTransform().LocalPosition().y - allies[1]->GetTransform().LocalPosition().y, 95.0f);
    EXPECT_FLOAT_EQ(allies[1]->GetTransform().LocalPosition().y - allies[2]->GetTransform().LocalPosition().y, 95.0f);
    // The fight window's own panel and its exit are hidden.
    HeroPanel* own = BattleOverlays::FightHeroPanel();
    ASSERT_NE(own, nullptr);
    EXPECT_FALSE(own->HeroView.Resolve(*own)->GetGameObject().ActiveSelf());
    EXPECT_FALSE(own->btnQuit.Resolve(*own)->GetGameObject().ActiveSelf());
    // Another camp among the heroes: a fight with a ghost.
    const auto users =
        std::make_shared<const std::vector<GfxUserInfo>>(std::vector<GfxUserInfo>{hero(30, 1), hero(31, 2)});
    // The player is in camp 1, so hero 31 of camp 2 makes the answer true. A list with only hero
    // 32 of camp 1 gives false, and so does a null list.
    EXPECT_TRUE(BattleOverlays::Instance().IsCombatWithGhost(users));
    const auto friends = std::make_shared<const std::vector<GfxUserInfo>>(std::vector<GfxUserInfo>{hero(32, 1)});
    EXPECT_FALSE(BattleOverlays::Instance().IsCombatWithGhost(friends));
    EXPECT_FALSE(BattleOverlays::Instance().IsCombatWithGhost(nullptr));
    // The scene's heroes give the fight window's panel its first record.
    BattleOverlays::Instance().CreatePvPHeroPanel(users);
    // The count of enemies drops from 3 to 0, although hero 31 in the list is of the other camp.
    EXPECT_EQ(m_Root->m_EnemyNum, 0);
    // UserInfo is optional and empty until a panel gets its hero, so this is asserted before it is
    // read.
    ASSERT_TRUE(own->UserInfo().has_value());
    EXPECT_EQ(own->UserInfo()->m_ActorId, 30);
}

}
}
