// The match window, the loading window, the main hall with its upgrade
// panel, and the hall's event handlers that open them: templates, the
// match counter, the loading bar's two sources, the buttons switched off
// by configuration, the upgrade panel's time, price and ads layout, the
// report after a battle, the scripted road from the hall's match button
// to a cancelled match, and a tap on the role data under the money bar.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "../../Common/Support/FreshDataTables.h"
#include "../Support/TemplateCheck.h"
#include "../Support/WindowDriver.h"
#include "Client/ApplicationConfig.h"
#include "Client/World/WorldSystem.h"
#include "Common/DataTable/Activity/AdvertisementConfigProvider.h"
#include "Common/DataTable/Scene/SceneConfigProvider.h"
#include "GfxLogicBridge/Environment.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "GfxModule/Scene/ILaunchProgress.h"
#include "HallFixture.h"
#include "HallRoleSupport.h"
#include "Platform/Engine/Core/Time.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/Layer/Button.h"
#include "Platform/Ui/Text.h"
#include "frontend/Interfaces/IAdsController.h"
#include "frontend/Interfaces/IReportWindow.h"
#include "frontend/hallui/Extensions.h"
#include "frontend/hallui/FloatTipsWindow.h"
#include "frontend/hallui/LoadingWindow.h"
#include "frontend/hallui/MainWindow.h"
#include "frontend/hallui/MatchStateChange.h"
#include "frontend/hallui/MatchWindow.h"
#include "frontend/hallui/ModelShowManager.h"
#include "frontend/hallui/MoneyWindow.h"
#include "frontend/hallui/PlayerCenterWindow.h"

namespace FrontendTests {
namespace {

// Opens the hall's windows through the fixture's controller and reads the outcome from labels,
// active flags, the log and the recorder of events sent to the logic side. SetUp loads tiny ad and
// scene tables and fills a current role with one bag item, one robot and one item mounted on it.
// The tests change that role under the lobby's write lock, then run frames, reopen a window or
// publish an event so that the window takes the change in. Fakes for the report window, the ads
// service and the launch progress are wired into the shared Environment, and TearDown unwires them
// and switches the shared flags back off.
constexpr const char* c_Main = "UIRoot/Normal/MainWindow/";
constexpr const char* c_Match = "UIRoot/Normal/MatchWindow/";
// The three guids differ, so the finish button's test can tell from the request alone which item
// was meant.
constexpr std::uint64_t c_EquipGuid = 9001;
constexpr std::uint64_t c_RobotGuid = 7001;
constexpr std::uint64_t c_MountedGuid = 7002;

class FakeReportWindow final : public IReportWindow {
public:
    // Only ShowDefaultTab is counted; the battle data is dropped, so the tests judge whether the
    // report was asked for and not what it holds.
    void SetData(const MerrowgateMessage::Msg_RC_SyncBattleResult&) override { }
    void ShowDefaultTab() override { ++Shown; }
    int Shown = 0;
};

class FakeAds final : public IAdsController {
public:
    void Create() override { }
    // Answers before it returns, so a test can check the outcome of a click on the next line
    // without running a frame.
    void ShowRewardedAds(const MyAction<AdsResult>& callback) override { callback(Answer); }
    AdsResult Answer = AdsResult::Finished;
};

class FakeLaunch final : public ILaunchProgress {
public:
    bool Launched() const override { return IsLaunched; }
    bool ListenPercent(const MyAction<std::int32_t>& listener) override
    {
        // The listener is stored, not called, which leaves the test to choose when a percent
        // arrives, even after the window that registered it has been removed.
        Listeners.push_back(listener);
        return true;
    }
    bool IsLaunched = false;
    std::vector<MyAction<std::int32_t>> Listeners;
};

class HallMatchAndMainTest : public HallFixture {
protected:
    void SetUp() override
    {
        HallFixture::SetUp();
        SetUpDriverCamera(*UICameraObject());
        // Row 1 allows 3 ads and takes 300000 ms off per ad. The layout test rests on both: the
        // ads button goes at 3 watched, and its label reads "-300s", as 300000 / 1000 is 300.
        std::istringstream ads("Id\tWatchNum\tUpgradeReduceTime\n1\t3\t300000\n");
        AdvertisementConfigProvider::Instance().Load(&ads);
        // Two scenes of different type: the handler test expects scene 1 (type 4) to open the main
        // hall and scene 5 (type 1) not to.
        std::istringstream scenes("Id\tName\tType\tClientSceneFile\tDropId\n"
                                  "1\tHall\t4\thall\t0\n"
                                  "5\tStage\t1\tstage\t0\n");
        SceneConfigProvider::Instance().Load(&scenes);
        Environment::Instance().ReportWindow.Wire(&m_Report);
        // Starts the manager afresh, as the counter test compares its number of bake calls with an
        // exact 3.
        ModelShowManager::ResetForTests();
        {
            // The inner braces end the write lock with the role's setup, so it is no longer held
            // when a test takes it again in Upgrade or SetWatched.
            auto lock = LobbyClient::Instance().LockForWrite();
            RoleInfo& role = m_Role.Role();
            role.m_Nickname = "Ann";
            role.m_Level = 12;
            // The largest unsigned 64-bit value: a label that passed through a signed type would
            // read "-1" instead of these twenty digits.
            role.m_Guid = 18446744073709551615ull;
            role.Bag().m_Items.push_back(std::make_unique<RoleEquipInfo>(601, c_EquipGuid, 1));
            auto robot = std::make_unique<RobotInfo>(c_RobotGuid, 11, -1);
            auto mounted = std::make_unique<RobotEquipInfo>(602, c_MountedGuid, 1);
            // Ties the item to the robot that carries it. The item goes into the robot before the
            // robot goes into the depot, because the move empties the local pointer.
            mounted->robotId = c_RobotGuid;
            robot->equips.push_back(std::move(mounted));
            role.Bag().m_DepotRobots.push_back(std::move(robot));
        }
    }
    void TearDown() override
    {
        // The environment outlives the test but the fakes do not, so unwiring keeps a later test
        // from reaching a destroyed one.
        Environment::Instance().ReportWindow.Unwire();
        Environment::Instance().AdsController.Unwire();
        Environment::Instance().LaunchProgress.Unwire();
        // These switches belong to singletons and would otherwise stay on for the next test.
        ApplicationConfig::Instance().SetOpenFuncTrain(false);
        ApplicationConfig::Instance().SetOpenFuncBlackMarket(false);
        WorldSystem::Instance().needAskBattleResult = false;
        HallFixture::TearDown();
    }
    // The upgrade of an item of the role, finishing after `ms` (negative: already).
    void Upgrade(OperationItemType type, std::uint64_t guid, std::int64_t ms, bool robotEquip = false,
                 std::uint64_t robotGuid = 0)
    {
        // The lock ends with this call, so the frames a test runs next do not run under it.
        auto lock = LobbyClient::Instance().LockForWrite();
        m_Role.Role().SetUpGradeInfo(type, guid, ms, robotEquip, robotGuid);
    }
    void SetWatched(int times)
    {
        auto lock = LobbyClient::Instance().LockForWrite();
        m_Role.Role().m_WatchAdsTimes = times;
    }
    // The search starts at the UI root itself, so the leading "UIRoot/" is cut off by its length:
    // "UIRoot/Normal/MatchWindow/tittle/time" becomes "Normal/MatchWindow/tittle/time". The prefix
    // is not checked, so each path passed in must begin with it. Gives null when no node lies
    // there.
    Engine::GameObject* Find(const std::string& path) const
    {
        Engine::Transform* node = UIRoot()->GetTransform().Find(path.substr(std::string("UIRoot/").size()));
        return node ? &node->GetGameObject() : nullptr;
    }
    std::string Label(const std::string& path) const
    {
        Engine::GameObject* object = Find(path);
        auto* text = object ? object->GetComponent<Ui::Text>() : nullptr;
        return text ? text->GetText() : "<none>";
    }
    // A path that leads nowhere counts as inactive.
    bool Active(const std::string& path) const
    {
        Engine::GameObject* object = Find(path);
        return object && object->ActiveSelf();
    }
    // The window is asked of the controller at each call and not kept, because some tests clear
    // the UI and go on with a new window.
    MainWindow& Main() { return Controller().getUI<MainWindow>(); }
    MatchWindow& Match() { return Controller().getUI<MatchWindow>(); }
    // The price label as a number ("12K" is 12000).
    static long Number(const std::string& text)
    {
        if (text.empty())
            return -1;
        const char unit = text.back();
        if (unit == 'K')
            return std::stol(text.substr(0, text.size() - 1)) * 1000;
        if (unit == 'M')
            return std::stol(text.substr(0, text.size() - 1)) * 1000000;
        return std::stol(text);
    }

    // Declared ahead of the role, so the tables are built before it and destroyed after it.
    FreshDataTables m_Tables;
    HallRole m_Role;
    FakeReportWindow m_Report;
};

TEST_F(HallMatchAndMainTest, TheTemplatesHoldEveryPathTheWindowsLookUp)
{
    // The check's result is compared with an empty list, so a failure prints the entries
    // themselves and not just a false.
    EXPECT_EQ(CheckWindowTemplate<MatchWindow>("Window/MatchWindow"), std::vector<std::string>{});
    EXPECT_EQ(CheckWindowTemplate<LoadingWindow>("Window/LoadingWindow"), std::vector<std::string>{});
    EXPECT_EQ(CheckWindowTemplate<MainWindow>("Window/MainWindow"), std::vector<std::string>{});
}

// Frames holds the length of each frame in seconds; Shown holds the labels in order with repeats
// dropped, beginning with the one visible before the first frame.
struct CounterCase {
    const char* Name;
    std::vector<float> Frames;
    std::vector<std::string> Shown;
};

TEST_F(HallMatchAndMainTest, TheMatchCounterStartsAtOneAndShowsEachNewWholeSecondOnce)
{
    // The label is one more than the whole seconds passed. Half seconds reach 1.0 on the second
    // frame ("2s") and 2.0 on the fourth ("3s"); 0.9 + 1.3 is 2.2, so "2s" is never seen; 70
    // frames of 0.016 make 1.12 and end at "2s".
    const CounterCase cases[] = {
        {"half seconds", {0.5f, 0.5f, 0.5f, 0.5f}, {"1s", "2s", "3s"}},
        {"a long frame skips a number", {0.9f, 1.3f}, {"1s", "3s"}},
        {"short frames", std::vector<float>(70, 0.016f), {"1s", "2s"}},
    };
    // Long frames reach the window whole.
    Engine::Time::SetMaximumDeltaTime(2.0f);
    for (const CounterCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Closing first makes each case a new opening, so the count starts again at "1s".
        Match().Close();
        Match().Open();
        std::vector<std::string> shown{Label(std::string(c_Match) + "tittle/time")};
        for (float dt : c.Frames) {
            RunFrames(1, dt);
            const std::string now = Label(std::string(c_Match) + "tittle/time");
            if (now != shown.back())
                shown.push_back(now);
        }
        EXPECT_EQ(shown, c.Shown);
    }
    // The limit is an engine-wide setting and no member of the fixture, so it is put back by hand.
    Engine::Time::SetMaximumDeltaTime(1.0f / 3.0f);
    // One bake for each of the three openings above.
    EXPECT_EQ(ModelShowManager::Instance().BakeAllCalls(), 3);
}

TEST_F(HallMatchAndMainTest, TheLoadingBarFollowsTheLaunchPercentThenTheSceneProgressAlsoWhileHidden)
{
    FakeLaunch launch;
    Environment::Instance().LaunchProgress.Wire(&launch);
    // Any loading window already there was made without this fake. Removing it makes the next one
    // register its listener here, which the count of 1 confirms.
    Controller().removeUI(&Controller().LoadingWindow());
    LoadingWindow& loading = Controller().LoadingWindow();
    loading.Open();
    ASSERT_EQ(launch.Listeners.size(), 1u);
    launch.Listeners[0](40);
    EXPECT_FLOAT_EQ(loading.Progress(), 0.4f);
    // The launch is not over yet, so a scene progress of 0.75 must not move the bar away from the
    // 0.4 that came from 40 percent.
    GfxSystem::Instance().Loading().UpdateLoadingProgress(0.75f);
    RunFrames(1);
    EXPECT_FLOAT_EQ(loading.Progress(), 0.4f);
    launch.IsLaunched = true;
    // The window is closed before the frame runs, so reaching 0.75 proves that the bar is followed
    // while hidden.
    loading.Close();
    RunFrames(1);
    EXPECT_FLOAT_EQ(loading.Progress(), 0.75f);
    // A listener of a window gone does nothing.
    Controller().removeUI(&loading);
    RunFrames(1);
    // Nothing is compared afterwards; the test passes by getting through this call.
    launch.Listeners[0](10);
}

TEST_F(HallMatchAndMainTest, AMatchIndicatorIsShownOrHiddenAndAnUnsetOneIgnored)
{
    Engine::GameObject* entrance = Engine::CreateGameObject("Entrance");
    auto* change = entrance->AddComponent<MatchStateChange>();
    // No indicator has been set at this point, so the call must simply do nothing.
    change->SetState(true);
    Engine::GameObject* indicator = Engine::CreateGameObject("Matching");
    // Starts hidden, so that being active after SetState(true) can only come from that call.
    indicator->SetActive(false);
    change->SetMatching(indicator);
    change->SetState(true);
    EXPECT_TRUE(indicator->ActiveSelf());
    change->SetState(false);
    EXPECT_FALSE(indicator->ActiveSelf());
}

TEST_F(HallMatchAndMainTest, TheMainHallShowsTheRoleAndOpensTheMoneyBar)
{
    Main().Open();
    EXPECT_EQ(Label(std::string(c_Main) + "tittle/roleData/name"), "Ann");
    EXPECT_EQ(Label(std::string(c_Main) + "tittle/roleData/level"), "Lv.12");
    EXPECT_EQ(Label(std::string(c_Main) + "tittle/roleData/guid"), "18446744073709551615");
    EXPECT_TRUE(Controller().getUI<MoneyWindow>().IsOpen());
    EXPECT_FALSE(Main().IsUpGradePanelShown());
    // Each opening steps the panel once per frame, however often it reopened.
    for (int cycle = 0; cycle < 20; ++cycle) {
        Main().Close();
        Main().Open();
    }
    // The hall was opened 21 times and closed 20 times; a Close that left its frame update behind
    // would show up here as a larger count.
    EXPECT_EQ(Controller().UpdateCount(), 1u);
    Main().Close();
    EXPECT_EQ(Controller().UpdateCount(), 0u);
}

TEST_F(HallMatchAndMainTest, TrainingAndBoxButtonsShowOnlyWhenSwitchedOn)
{
    for (const bool on : {false, true}) {
        SCOPED_TRACE(on);
        ApplicationConfig::Instance().SetOpenFuncTrain(on);
        ApplicationConfig::Instance().SetOpenFuncBlackMarket(on);
        // Drops the windows of the previous round, so that the new switch values meet a newly made
        // main window.
        Controller().ClearUI();
        RunFrames(1);
        Recorder().Clear();
        Main().Open();
        EXPECT_EQ(Active(std::string(c_Main) + "tittle/trainingGame"), on);
        EXPECT_EQ(Active(std::string(c_Main) + "activityPanel/boxBtn"), on);
        // The click is raised on the button directly, not by a tap, so it arrives even while the
        // button is hidden. With training off, the zero requests therefore come from the handling
        // of the click and not from the button being out of reach.
        Find(std::string(c_Main) + "tittle/trainingGame")->GetComponent<Ui::Button>()->OnClick().Invoke();
        EXPECT_EQ(Recorder().Of(LogicTopics::GeEnterTrain).size(), on ? 1u : 0u);
    }
}

TEST_F(HallMatchAndMainTest, TheUpgradePanelIsShownExactlyWhileTheUpgradeLiesInTheFuture)
{
    Main().Open();
    Upgrade(OperationItemType::equip, c_EquipGuid, 90000);
    RunFrames(1);
    EXPECT_TRUE(Main().IsUpGradePanelShown());
    // 90000 ms is one minute and thirty seconds. Only hours and minutes are compared, since the
    // seconds run on with the clock.
    EXPECT_EQ(Label(std::string(c_Main) + "upGradePanel/time").substr(0, 6), "00:01:");
    // An end 1 ms in the past counts as finished, and the next frame hides the panel.
    Upgrade(OperationItemType::equip, c_EquipGuid, -1);
    RunFrames(1);
    EXPECT_FALSE(Main().IsUpGradePanelShown());
    // Closed: no frame work, the panel stays as it was.
    Main().Close();
    Upgrade(OperationItemType::equip, c_EquipGuid, 90000);
    RunFrames(1);
    EXPECT_FALSE(Main().IsUpGradePanelShown());
    EXPECT_EQ(Controller().UpdateCount(), 0u);
}

TEST_F(HallMatchAndMainTest, ThePriceIsAskedWithTheTimeLeftAndFallsAsTimePasses)
{
    // An hour left first, ten minutes later: the price must follow the time that remains.
    Upgrade(OperationItemType::equip, c_EquipGuid, 3600000);
    Main().Open();
    RunFrames(1);
    const long early = Number(Label(std::string(c_Main) + "upGradePanel/finishedBtn/num"));
    Upgrade(OperationItemType::equip, c_EquipGuid, 600000);
    RunFrames(1);
    const long later = Number(Label(std::string(c_Main) + "upGradePanel/finishedBtn/num"));
    EXPECT_GT(early, later);
    EXPECT_GE(later, 0);
    // The price is worked out a little after the upgrade is set, so the time left is slightly
    // under 600000 ms. The two bounds allow up to one second to have passed by then.
    EXPECT_LE(later, static_cast<long>(RoleInfo::GetUpgradeNeedMoney(600000.0)));
    EXPECT_GE(later, static_cast<long>(RoleInfo::GetUpgradeNeedMoney(599000.0)));
}

struct AdsLayoutCase {
    int Watched;
    bool AdsShown;
};

TEST_F(HallMatchAndMainTest, TheAdsButtonAndTheFinishButtonsPlaceFollowTheAdsLimit)
{
    Upgrade(OperationItemType::equip, c_EquipGuid, 90000);
    // The limit in the table is 3, so 2 is the last count with an ad left, and 4 checks that going
    // past the limit behaves like reaching it.
    const AdsLayoutCase cases[] = {{0, true}, {2, true}, {3, false}, {4, false}};
    for (const AdsLayoutCase& c : cases) {
        SCOPED_TRACE(c.Watched);
        SetWatched(c.Watched);
        // The layout is read right after a new opening, with no frame in between, so opening the
        // window must itself arrange the buttons.
        Main().Close();
        Main().Open();
        EXPECT_EQ(Active(std::string(c_Main) + "upGradePanel/adsBtn"), c.AdsShown);
        const Engine::Vector3 place =
            Find(std::string(c_Main) + "upGradePanel/btn2pos")->GetTransform().LocalPosition();
        const Engine::Vector3 finish =
            Find(std::string(c_Main) + "upGradePanel/finishedBtn")->GetTransform().LocalPosition();
        // Beside the ads button the finish button stands at the marker "btn2pos"; alone it moves
        // to x = 0. Its height is the marker's in both cases.
        EXPECT_FLOAT_EQ(finish.x, c.AdsShown ? place.x : 0.0f);
        EXPECT_FLOAT_EQ(finish.y, place.y);
        if (c.AdsShown) {
            EXPECT_EQ(Label(std::string(c_Main) + "upGradePanel/adsBtn/num"), "-300s");
        }
    }
    // The lobby's answer to a watched ad moves them at once.
    SetWatched(1);
    // The last case left 4 ads watched and the button hidden, so seeing it active after this
    // event, without reopening, proves that the event alone redoes the layout.
    GfxSystem::Instance().EventChannelForGfx().Publish(GfxTopics::GeWatchAdsResult, std::int32_t(0));
    EXPECT_TRUE(Active(std::string(c_Main) + "upGradePanel/adsBtn"));
}

// RobotEquip and RobotGuid matter for an item mounted on a robot; the other kinds carry false and
// 0, and the request must repeat exactly that.
struct FinishCase {
    const char* Name;
    OperationItemType Type;
    std::uint64_t Guid;
    bool RobotEquip;
    std::uint64_t RobotGuid;
};

TEST_F(HallMatchAndMainTest, TheFinishButtonAsksAFastUpgradeOfTheItemByItsKind)
{
    const FinishCase cases[] = {
        {"robot", OperationItemType::robot, c_RobotGuid, false, 0},
        {"equipment in the bag", OperationItemType::equip, c_EquipGuid, false, 0},
        {"equipment on a robot", OperationItemType::equip, c_MountedGuid, true, c_RobotGuid},
    };
    Main().Open();
    for (const FinishCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Upgrade(c.Type, c.Guid, 60000, c.RobotEquip, c.RobotGuid);
        // Forgets the request of the previous case, so that exactly one is expected each time.
        Recorder().Clear();
        Main().OnClickFinishedUpGradeBtn();
        const auto asks = Recorder().Of(LogicTopics::GeUpgradeItemRobot);
        ASSERT_EQ(asks.size(), 1u);
        EXPECT_EQ(asks[0]->Arg<OperationItemType>(0), c.Type);
        // The event carries guids as signed 64-bit numbers, and Arg is asked for that type, so the
        // expected value is cast to match.
        EXPECT_EQ(asks[0]->Arg<std::int64_t>(1), static_cast<std::int64_t>(c.Guid));
        EXPECT_EQ(asks[0]->Arg<bool>(2), c.RobotEquip);
        EXPECT_EQ(asks[0]->Arg<std::int64_t>(3), static_cast<std::int64_t>(c.RobotGuid));
        // The last argument is what makes the request a fast upgrade.
        EXPECT_TRUE(asks[0]->Arg<bool>(4));
    }
    // With the current role gone there is no item to finish, so the click must send nothing.
    LobbyClient::Instance().Reset();
    Recorder().Clear();
    Main().OnClickFinishedUpGradeBtn();
    EXPECT_EQ(Recorder().Of(LogicTopics::GeUpgradeItemRobot).size(), 0u);
}

TEST_F(HallMatchAndMainTest, OnlyAFinishedAdIsReportedAndWithoutAnAdsServiceTheAdFails)
{
    Main().Open();
    // No ads service is wired yet, so this click takes the failure path.
    Main().OnClickWatchAdsBtn();
    EXPECT_EQ(LogLinesWith("播放广告失败").size(), 1u);
    FakeAds ads;
    Environment::Instance().AdsController.Wire(&ads);
    ads.Answer = AdsResult::Skipped;
    Main().OnClickWatchAdsBtn();
    EXPECT_EQ(LogLinesWith("跳过广告").size(), 1u);
    // A skipped ad is logged but not reported to the lobby, and neither was the failed one before
    // it.
    EXPECT_EQ(Recorder().Of(LogicTopics::GeWatchAds).size(), 0u);
    ads.Answer = AdsResult::Finished;
    Main().OnClickWatchAdsBtn();
    EXPECT_EQ(LogLinesWith("完成播放！").size(), 1u);
    // The closing line is logged whatever the outcome: once each for the failed, the skipped and
    // the finished ad. The log is not cleared in between, so the counts add up.
    EXPECT_EQ(LogLinesWith("播放广告结束").size(), 3u);
    EXPECT_EQ(Recorder().Of(LogicTopics::GeWatchAds).size(), 1u);
}

TEST_F(HallMatchAndMainTest, TheReportTabShowsOnTheFirstOpeningAfterABattleOnly)
{
    WorldSystem::Instance().needAskBattleResult = true;
    Main().Open();
    Main().Close();
    Main().Open();
    // The first opening uses up the flag, so the second one asks for no report and the count stays
    // at 1.
    EXPECT_EQ(m_Report.Shown, 1);
    EXPECT_FALSE(WorldSystem::Instance().needAskBattleResult);
    // A battle with a badge asks for the badge window instead of the report.
    Main().Close();
    ClearLog();
    WorldSystem::Instance().needAskBattleResult = true;
    WorldSystem::Instance().hasBadge = true;
    Main().Open();
    // TearDown does not reset this flag, so it is put back here as soon as the opening has read
    // it.
    WorldSystem::Instance().hasBadge = false;
    // Still the 1 from the first battle: the badge took the place of the report.
    EXPECT_EQ(m_Report.Shown, 1);
    EXPECT_EQ(LogLinesWith("no hall window BadgeWindow").size(), 1u);
}

TEST_F(HallMatchAndMainTest, TheHallHandlersOpenTheMainHallForTheHallSceneAndAfterAMountedRobot)
{
    auto& channel = GfxSystem::Instance().EventChannelForGfx();
    // Scene 404 has no row in the table and must be passed over. The scene that opens the hall
    // comes last, because an open hall would spoil the check that the others leave it closed.
    const std::pair<std::int32_t, bool> scenes[] = {{5, false}, {404, false}, {1, true}};
    for (const auto& [scene, opens] : scenes) {
        SCOPED_TRACE(scene);
        channel.Publish(GfxTopics::GeEnterScene, scene);
        EXPECT_EQ(Main().IsOpen(), opens);
    }
    Main().Close();
    // A mount result opens the hall whatever it says; only a refusal adds a tip.
    struct MountCase {
        std::int32_t Result;
        std::vector<std::string> Tips;
    };
    // Hangars are published from 0 and shown from 1, so the index 2 sent below appears as "hangar
    // 3". Result 0 is success and adds no tip.
    const MountCase mounts[] = {{17, {"Mount Failed 17 (hangar 3)"}}, {0, {}}};
    for (const MountCase& m : mounts) {
        SCOPED_TRACE(m.Result);
        Main().Close();
        // A copy, not a reference, because the window's own list grows with the event; only the
        // entries after the old size are then compared.
        const std::vector<std::string> before = Controller().getUI<FloatTipsWindow>().Messages();
        channel.Publish(GfxTopics::GeMountBattleRobotResult, m.Result, std::int32_t(2));
        EXPECT_TRUE(Main().IsOpen());
        const std::vector<std::string>& after = Controller().getUI<FloatTipsWindow>().Messages();
        EXPECT_EQ(std::vector<std::string>(after.begin() + static_cast<std::ptrdiff_t>(before.size()), after.end()),
                  m.Tips);
    }
    // A scene load clears the hall windows before the loading window opens.
    channel.Publish(GfxTopics::GeLoadingStart);
    EXPECT_FALSE(Controller().isUIAviable<MainWindow>());
    EXPECT_TRUE(Controller().LoadingWindow().IsOpen());
}

// Records, for each queued cancel request, whether the main hall was open
// when it was queued; forwards everything to the fixture's recorder.
class OrderProbe final : public IActionQueue {
public:
    // The recorder is held by reference and must outlive the probe. The hall's state comes through
    // a callback, so it is read when a request is queued and not when the probe is made.
    OrderProbe(ChannelRecorder& recorder, std::function<bool()> mainOpen)
        : m_Recorder(recorder)
        , m_MainOpen(std::move(mainOpen))
    { }
    using IActionQueue::QueueActionWithDelegation;
    void QueueActionWithDelegation(std::shared_ptr<const IDelegate> action, ObjectArray args) override
    {
        // A published event arrives with three arguments, the first being its name. The size is
        // checked before args[0] is touched, and the pointer form of any_cast gives null for
        // another type instead of throwing. All this comes before the arguments are moved on.
        if (args.size() == 3)
            if (const auto* name = std::any_cast<std::string>(&args[0]); name && *name == "ge_cancel_match")
                MainOpenAtCancel.push_back(m_MainOpen());
        m_Recorder.QueueActionWithDelegation(std::move(action), std::move(args));
    }
    void QueueAction(MyAction<> action) override { m_Recorder.QueueAction(std::move(action)); }
    // One entry for each cancel request, true if the hall was already open.
    std::vector<bool> MainOpenAtCancel;

private:
    ChannelRecorder& m_Recorder;
    std::function<bool()> m_MainOpen;
};

TEST_F(HallMatchAndMainTest, TheScriptedMatchCountsAndItsCancelReopensTheHallBeforeTheRequest)
{
    OrderProbe probe(Recorder(), [this] { return Main().IsOpen(); });
    // Takes the recorder's place as the queue to the logic side; the probe passes everything on,
    // so Recorder() still sees each request.
    GfxSystem::SetLogicInvoker(&probe);
    Main().Open();
    UiDriver driver;
    driver.Click(std::string(c_Main) + "tittle/enterGame");
    driver.Then([this] {
        if (Recorder().Of(LogicTopics::GeEnterMatch).size() != 1)
            return std::string("the match button asked for no match");
        // The lobby client's answer to "ge_enter_match".
        GfxSystem::PublishGfxEvent(GfxTopics::GeShowMatch);
        GfxSystem::Tick();
        // The hall is closed by hand here, so that finding it open at the cancel can only be the
        // work of the cancel itself.
        Main().Close();
        return Match().IsOpen() ? std::string() : std::string("no match window");
    });
    driver.Then([this] { return Label(std::string(c_Match) + "tittle/time") == "1s" ? std::string() : "not 1s"; });
    // Just over one second: enough to pass from "1s" to "2s" and well short of "3s".
    driver.Wait(1.05f);
    driver.Then([this] { return Label(std::string(c_Match) + "tittle/time") == "2s" ? std::string() : "not 2s"; });
    driver.Click(std::string(c_Match) + "tittle/cancel");
    const bool ran = RunPlan(driver);
    // Put back before the ASSERT, which leaves the test at once on failure and would leave the
    // queue pointing at a probe that no longer exists.
    GfxSystem::SetLogicInvoker(&Recorder());
    ASSERT_TRUE(ran);
    EXPECT_FALSE(Match().IsOpen());
    EXPECT_TRUE(Main().IsOpen());
    // Exactly one request, with the hall already open when it was queued. A cancel that asked
    // first and opened the hall afterwards would give false.
    EXPECT_EQ(probe.MainOpenAtCancel, std::vector<bool>{true});
    const auto cancels = Recorder().Of(LogicTopics::GeCancelMatch);
    ASSERT_EQ(cancels.size(), 1u);
    EXPECT_EQ(cancels[0]->Arg<MatchSceneEnum>(0), MatchSceneEnum::Gow);
}

TEST_F(HallMatchAndMainTest, ATapOnTheRoleDataWithTheMoneyBarOpenShowsThePlayerCentreInsteadOfTheHall)
{
    Main().Open();
    // The hall opens the money bar itself. Without the bar on screen the tap below would not show
    // whether it lets touches through.
    ASSERT_TRUE(Controller().getUI<MoneyWindow>().IsOpen());
    UiDriver driver;
    driver.Click(std::string(c_Main) + "tittle/roleData");
    ASSERT_TRUE(RunPlan(driver));
    EXPECT_TRUE(Controller().getUI<PlayerCenterWindow>().IsOpen()) << "the money bar took the tap";
    EXPECT_FALSE(Main().IsOpen());
}

}
}
