// The stamina purchase "TiliBuy" (the purchase panel, each result, the start
// failure, the regain count down) and the rewarded ads controller over the
// platform's ads stand-in.

#include <gtest/gtest.h>

#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "Client/Lobby/RoleRecords.h"
#include "Common/DataTable/Recharge/VipConfigProvider.h"
#include "Common/DataTable/Shop/BuyStaminaConfigProvider.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "Platform/Engine/Core/Time.h"
#include "Platform/Native/AdsService.h"
#include "ShopsFixture.h"
#include "frontend/shops/AdsController.h"
#include "frontend/shops/TiliBuy.h"
#include "frontend/toolkitui/QORUiRoot.h"

namespace FrontendTests {
namespace {

using R = GeneralOperationResult;
// The lowest finite float stands for "no stamina push yet", a start time no running game clock
// reaches.
constexpr float c_NoPush = std::numeric_limits<float>::lowest();

class TiliBuyTest : public ShopsFixture {
protected:
    void SetUp() override
    {
        ShopsFixture::SetUp();
        // A static that outlives the test, so it is put back here and in TearDown. A start time
        // left by another test would start the count down.
        QORUiRoot::m_RestaminaStartTime = c_NoPush;
        UseRows("20\tTiliBuy\tUI/Shop/TiliBuy\t\t\t\t\t\ttrue\t\t-1\t\t3\n");
        // Format 18 puts bars between its five values, so the count down test can read each of
        // them. Format 146 makes the "0/2" of the tip and 172 the gain message.
        Texts({0, 19, 123, 140, 150, 306}, "18\t{0}|{1}|{2}|{3}|{4}\n146\t{0}/{1}\n172\tGained {0}\n");
        // The price ladder: row n is for the day's nth purchase, so with one bought the panel
        // shows row 2. There is no row 3, which the tests use as the end of the ladder.
        std::istringstream prices("BuyCount\tCostGold\tGainStamina\n1\t50\t120\n2\t80\t100\n");
        BuyStaminaConfigProvider::Instance().Load(&prices);
        // VIP 1 may buy twice. Other levels have no row here, and the panel test relies on that
        // for VIP 3.
        std::istringstream vips("VipLevel\tBuyStaminaTime\n1\t2\n");
        VipConfigProvider::Instance().Load(&vips);
        RoleInfo& role = EnterRole();
        role.m_Vip = 1;
        role.m_StaminaMax = 100;
        // One point below the maximum, so the count down has something to count.
        role.m_CurStamina = 99;
    }
    void TearDown() override
    {
        QORUiRoot::m_RestaminaStartTime = c_NoPush;
        ShopsFixture::TearDown();
    }
    TiliBuy* Show()
    {
        TiliBuy* window = Open<TiliBuy>(TiliBuy::c_WindowName);
        RunFrames(1);
        return window;
    }
    std::string Countdown(TiliBuy& window) { return Printed(window.GetGameObject(), "bk/ReStamina"); }
    // A stamina push `secondsAgo` before the next frame, then that frame.
    void PushedAgo(float secondsAgo)
    {
        // The frame runs after the start time is set, so slightly more than secondsAgo has passed
        // when the label is written. The half seconds in the callers' values keep that from
        // crossing a whole second.
        QORUiRoot::m_RestaminaStartTime = Engine::Time::GameTime() - secondsAgo;
        RunFrames(1);
    }
};

TEST_F(TiliBuyTest, ThePanelShowsTheDaysPurchasesAgainstTheVipLimitAndTheNextPrice)
{
    struct Case {
        const char* name;
        int vip;
        int bought;
        const char* tip;
        const char* cost;
        const char* gain;
    };
    // The amounts keep what they showed when the ladder has no next row.
    const Case cases[] = {
        {"a VIP row's limit", 1, 0, "0/2", "50", "120"},
        {"the second purchase", 1, 1, "1/2", "80", "100"},
        {"past the ladder: the last price stays", 1, 2, "2/2", "80", "100"},
        {"VIP 3 without a row may buy 4 times", 3, 2, "2/4", "80", "100"},
    };
    TiliBuy* window = Show();
    ASSERT_NE(window, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChangeRole([&](RoleInfo& role) {
            role.m_Vip = c.vip;
            role.m_BuyStaminaCount = c.bought;
        });
        // Called directly, so the labels are checked against the changed role without a result or
        // a frame in between.
        window->SetBuyStaminaInfo();
        EXPECT_EQ(Printed(window->GetGameObject(), "tip"), c.tip);
        EXPECT_EQ(Printed(window->GetGameObject(), "bk/zuan/mount"), c.cost);
        EXPECT_EQ(Printed(window->GetGameObject(), "bk/money/mount"), c.gain);
    }
}

TEST_F(TiliBuyTest, EachResultRefreshesOrExplainsAndTheBuyButtonOnlyAsks)
{
    TiliBuy* window = Show();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(Tap("TiliBuy(Clone)/bk/Yes"));
    // The request and the result share a name but are two topics: the button publishes the one in
    // LogicTopics, and the window listens to the one in GfxTopics.
    EXPECT_EQ(Recorder().Of(LogicTopics::GeBuyStamina).size(), 1u);

    // The lobby client counted the purchase before the result.
    Recorder().Clear();
    ChangeRole([](RoleInfo& role) { role.m_BuyStaminaCount = 1; });
    Publish(GfxTopics::GeBuyStamina, R::LC_Succeed);
    // With the count already at 1, the gain is that of the purchase just made, row 1 with 120,
    // while the price moves on to row 2 with 80.
    EXPECT_EQ(Tips(), std::vector<std::string>{"Gained 120"});
    EXPECT_EQ(Printed(window->GetGameObject(), "tip"), "1/2");
    EXPECT_EQ(Printed(window->GetGameObject(), "bk/zuan/mount"), "80");

    struct Failure {
        R result;
        const char* dialog;
    };
    // Each failure has its own text, all under the same second argument T140, and none of them
    // shows a tip.
    for (const Failure& f : {Failure{R::LC_Failure_CostError, "T123|T140"}, Failure{R::LC_Failure_Overflow, "T150|T140"},
                             Failure{R::LC_Failure_Unknown, "T0|T140"}}) {
        Recorder().Clear();
        Publish(GfxTopics::GeBuyStamina, f.result);
        EXPECT_EQ(Dialogs(), std::vector<std::string>{f.dialog});
        EXPECT_TRUE(Tips().empty());
    }
    // A stage that would not start for want of stamina offers the purchase.
    Recorder().Clear();
    Publish(GfxTopics::GeStartgameFailure, R::LC_Failure_CostError);
    // The level error is published as well, but the list below holds one dialog: a stage refused
    // for that reason offers no purchase.
    Publish(GfxTopics::GeStartgameFailure, R::LC_Failure_LevelError);
    EXPECT_EQ(Dialogs(), std::vector<std::string>{"T306|T140"});
    ASSERT_TRUE(Tap("TiliBuy(Clone)/bk/Close"));
    EXPECT_FALSE(Windows().IsWindowVisible(TiliBuy::c_WindowName));
}

TEST_F(TiliBuyTest, TheCountDownRunsFromTheLastStaminaPush)
{
    TiliBuy* window = Show();
    ASSERT_NE(window, nullptr);
    // Before the first push the label keeps the template's text.
    RunFrames(3);
    EXPECT_EQ(Countdown(*window), "");

    struct Case {
        const char* name;
        int cur;
        float ago;
        const char* shown;
    };
    // {0} minutes a point, {1}:{2} to the next point, {3}:{4} until full:
    // 5 × (max − current − 1) + the next point's minutes.
    const Case cases[] = {
        {"one point missing, 3:20 to go", 99, 100.5f, "5|3|20|0|3"},
        {"a whole period later the point restarts at 5:00", 99, 300.5f, "5|5|0|0|5"},
        {"thirty points missing", 70, 10.5f, "5|4|50|2|29"},
        {"full stamina, whatever the clock", 100, 10.5f, "T19"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChangeRole([&](RoleInfo& role) { role.m_CurStamina = c.cur; });
        PushedAgo(c.ago);
        EXPECT_EQ(Countdown(*window), c.shown);
    }
    // With 120 points against a maximum of 100, 5 × (100 − 120 − 1) gives −105, and the next
    // point's minutes do not lift that above zero, so the result is cut to 0.
    EXPECT_EQ(TiliBuy::TotalMinutes(5, 100, 120, 200), 0) << "never negative";
}

// ---- the ads controller

class AdsControllerTest : public ShopsFixture {
protected:
    void SetUp() override
    {
        ShopsFixture::SetUp();
        // The service's state and the wait time are static, so both are put back before and after
        // each test.
        Native::AdsService::Reset();
        AdsController::SetWaitSeconds(30.0f);
    }
    void TearDown() override
    {
        Native::AdsService::Reset();
        AdsController::SetWaitSeconds(30.0f);
        ShopsFixture::TearDown();
    }
    MyAction<AdsResult> Into(std::vector<AdsResult>& results)
    {
        // The callback keeps a reference to the vector, so the vector has to outlive the request.
        // A request that may be answered late needs one declared outside its loop.
        return MyAction<AdsResult>([&results](AdsResult result) { results.push_back(result); });
    }
};

TEST_F(AdsControllerTest, OneControllerInitialisesTheServiceOnceWithTheBuildsGameId)
{
    AdsController& first = AdsController::Instance();
    EXPECT_TRUE(Native::AdsService::IsInitialized());
    EXPECT_EQ(Native::AdsService::GameId(), AdsController::AndroidGameID);
    EXPECT_FALSE(Native::AdsService::TestMode());
    EXPECT_TRUE(Native::AdsService::DebugMode());
    // Resetting the service but not the controller separates the two: the same controller comes
    // back and the service stays uninitialised, so the set-up belongs to creating the controller.
    Native::AdsService::Reset();
    EXPECT_EQ(&AdsController::Instance(), &first);
    EXPECT_FALSE(Native::AdsService::IsInitialized()) << "a second read initialises nothing";
    EXPECT_EQ(first.GetGameObject().Name(), AdsController::c_HostName);
}

TEST_F(AdsControllerTest, AnAdShowsOnTheFirstReadyFrameAndItsResultReachesTheCallerUnchanged)
{
    for (int result : {0, 1, 2}) {
        SCOPED_TRACE(result);
        Native::AdsService::Reset();
        Native::AdsService::SetReadyAfter(1.0f);
        Native::AdsService::SetResult(result);
        // Instance() creates a controller if there is none, and that one is destroyed at once. The
        // next call then builds a new one, which initialises the service that was just reset.
        Engine::DestroyNow(&AdsController::Instance().GetGameObject());
        AdsController& ads = AdsController::Instance();
        std::vector<AdsResult> results;
        ads.ShowRewardedAds(Into(results));
        // 30 frames of 0.02 s make 0.6 s, short of the 1 s until the ad is ready. The 40 frames
        // below bring it to 1.4 s. The ad is shown once, although frames go on after it became
        // ready.
        RunFrames(30, 0.02f);
        EXPECT_TRUE(results.empty()) << "not ready yet";
        EXPECT_EQ(Native::AdsService::ShowCount(), 0);
        RunFrames(40, 0.02f);
        EXPECT_EQ(results, std::vector<AdsResult>{static_cast<AdsResult>(result)});
        EXPECT_EQ(Native::AdsService::ShowCount(), 1);
        EXPECT_FALSE(ads.IsWaiting());
    }
}

TEST_F(AdsControllerTest, ARequestThatCannotBeServedFailsInsteadOfWaitingForEver)
{
    struct Case {
        const char* name;
        bool supported;
        bool busy;
        int framesToAnswer;  // frames of a quarter second each
    };
    const Case cases[] = {
        {"no ads on the platform: at once", false, false, 0},
        {"another request waiting: at once", true, true, 0},
        {"never ready: after the 30 s wait", true, false, 120},
    };
    // The request already waiting is answered when its controller goes.
    std::vector<AdsResult> waiting;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Native::AdsService::Reset();
        Native::AdsService::SetSupported(c.supported);
        Native::AdsService::SetReadyAfter(std::nullopt);
        Engine::DestroyNow(&AdsController::Instance().GetGameObject());
        AdsController& ads = AdsController::Instance();
        // The first request fills the controller's one place, so the second is refused. Its answer
        // goes to the outer vector, because it comes after this round has ended.
        if (c.busy)
            ads.ShowRewardedAds(Into(waiting));
        std::vector<AdsResult> results;
        ads.ShowRewardedAds(Into(results));
        // The cases with 0 frames run none at all, so their failure has to arrive within the call
        // itself.
        if (c.framesToAnswer > 0) {
            // 119 frames of 0.25 s are 29.75 s, just under the 30 s wait. Two more make 30.25 s,
            // just past it.
            RunFrames(c.framesToAnswer - 1, 0.25f);
            EXPECT_TRUE(results.empty());
            RunFrames(2, 0.25f);
        }
        EXPECT_EQ(results, std::vector<AdsResult>{AdsResult::Failed});
        EXPECT_EQ(Native::AdsService::ShowCount(), 0);
    }
    // The entry the environment holds reaches the same controller.
    Native::AdsService::Reset();
    Engine::DestroyNow(&AdsController::Instance().GetGameObject());
    // One entry, from the busy round: destroying that round's controller failed the request it was
    // still holding.
    EXPECT_EQ(waiting, std::vector<AdsResult>{AdsResult::Failed});
    std::vector<AdsResult> results;
    AdsControllerEntry::Instance().Create();
    AdsControllerEntry::Instance().ShowRewardedAds(Into(results));
    // No frame has run since the request. After a reset the service is ready at once and its ad
    // finishes, so the result is there when the call returns.
    EXPECT_EQ(results, std::vector<AdsResult>{AdsResult::Finished});
}

}
}
