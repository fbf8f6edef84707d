/*
 * Drives SceneLogicSystem with a frozen clock and a recording logic that is registered once with
 * the global logic manager. Each tick hands the time since the previous tick to the logic of each
 * stored info, found through the logic id of its config, and finished infos are removed
 * afterwards. The tests share that one logic object, the static story message event and the clock,
 * so SetUp and TearDown have to reset them. The first tick runs no logic, so each test ticks once
 * before it advances the clock.
 */
#include <gtest/gtest.h>

#include "../Common/Support/LogCapture.h"
#include "Common/DataTable/Scene/SceneLogicConfig.h"
#include "Common/Foundation/ClientException.h"
#include "Common/Foundation/TimeUtility.h"
#include "GameObjects/Scene/SceneLogicInfoManager.h"
#include "SceneLogic/AbstractSceneLogic.h"
#include "SceneLogic/SceneLogicManager.h"
#include "SceneLogic/SceneLogicSystem.h"

namespace {

// Counts its calls and the time it was handed; finishes a record on request.
class RecordingLogic : public AbstractSceneLogic {
public:
    // The order matters: a call that throws is still counted, but it leaves the time of its info
    // unchanged. Finishing only sets the flag here; taking the info out of the store is left to
    // the system.
    void Execute(SceneLogicInfo& info, std::int64_t deltaTime) override
    {
        ++calls;
        total += deltaTime;
        if (throwId == info.GetId())
            throw ClientException("the logic broke");
        info.SetTime(info.Time() + deltaTime);
        if (finishId == info.GetId())
            info.SetIsLogicFinished(true);
        if (sendMessage)
            SceneLogicSendStoryMessage(&info, "areaclear", MakeArgs(info.GetId()));
    }
    int calls = 0;
    std::int64_t total = 0;
    // No info uses -1 as its id, so by default nothing finishes or throws.
    int finishId = -1;
    bool sendMessage = false;
    int throwId = -1;
};

constexpr int kTestLogicId = 99901;

RecordingLogic& TestLogic()
{
    // The static initializer runs once per process, so the id is registered a single time however
    // many tests call this.
    static RecordingLogic* logic = [] {
        auto owned = std::make_unique<RecordingLogic>();
        // The raw pointer is taken before the move, which leaves the owner empty. The manager then
        // keeps the object alive.
        RecordingLogic* raw = owned.get();
        SceneLogicManager::Instance().Register(kTestLogicId, std::move(owned));
        return raw;
    }();
    return *logic;
}

class SceneLogicSystemTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Assigning resets the registered object in place; a new object would not be the one the
        // manager calls.
        TestLogic() = RecordingLogic{};
        config.m_Id = 7;
        config.m_LogicId = kTestLogicId;
        unknown.m_Id = 8;
        unknown.m_LogicId = 4242;  // nothing registered
        system.SetSceneLogicInfoManager(&store);
        // The clock stands still between steps: the deltas the logics get are
        // exactly the steps, however long a loaded machine takes between them.
        TimeUtility::FreezeLocalMilliseconds(now);
    }
    void TearDown() override
    {
        // The event is static, so handlers left in it would run in later tests with references to
        // locals that are gone.
        AbstractSceneLogic::OnSceneLogicSendStoryMessage = {};
        TimeUtility::FreezeLocalMilliseconds(-1);
    }
    void Advance(std::int64_t ms)
    {
        now += ms;
        TimeUtility::FreezeLocalMilliseconds(now);
    }

    SceneLogicConfig config;
    SceneLogicConfig unknown;
    SceneLogicInfoManager store{16};
    SceneLogicSystem system;
    std::int64_t now = 1'000'000;
};

TEST_F(SceneLogicSystemTest, FirstTickOnlyStartsTheClockThenLogicsGetTheDelta)
{
    store.AddSceneLogicInfo(1, &config);
    system.Tick();
    EXPECT_EQ(TestLogic().calls, 0);
    Advance(120);
    system.Tick();
    // The clock has not moved since the last tick, so the logic is called again with 0: two calls,
    // but still 120 in total.
    system.Tick();  // a second pass in the same world tick sees a delta near 0
    EXPECT_EQ(TestLogic().calls, 2);
    EXPECT_EQ(TestLogic().total, 120);

    // After a reset the next tick only takes a new starting time, so the 500 ms never reach the
    // logic.
    system.Reset();
    Advance(500);
    system.Tick();
    EXPECT_EQ(TestLogic().calls, 2) << "the first tick after a reset runs no logic";
}

TEST_F(SceneLogicSystemTest, FinishedRecordsLeaveAfterThePassUnknownLogicsAreSkipped)
{
    store.AddSceneLogicInfo(1, &config);
    store.AddSceneLogicInfo(2, &config);
    store.AddSceneLogicInfo(3, &unknown);
    // An info without a config has no logic to look up; it is passed over and stays in the store.
    store.AddSceneLogicInfo(4, nullptr);
    TestLogic().finishId = 1;
    system.Tick();
    Advance(40);
    system.Tick();
    // Only infos 1 and 2 reach the logic. Info 1 finishes during its call, yet info 2 still gets
    // its turn in the same pass.
    EXPECT_EQ(TestLogic().calls, 2);
    EXPECT_EQ(store.GetSceneLogicInfo(1), nullptr);
    ASSERT_NE(store.GetSceneLogicInfo(2), nullptr);
    EXPECT_NE(store.GetSceneLogicInfo(3), nullptr);
    EXPECT_NE(store.GetSceneLogicInfo(4), nullptr);

    // A record of an unknown logic is still removed once it is finished.
    store.GetSceneLogicInfo(3)->SetIsLogicFinished(true);
    Advance(40);
    system.Tick();
    EXPECT_EQ(store.GetSceneLogicInfo(3), nullptr);
}

TEST_F(SceneLogicSystemTest, StoryMessagesReachEveryHandlerInOrderAndAreDroppedWithoutOne)
{
    store.AddSceneLogicInfo(5, &config);
    TestLogic().sendMessage = true;
    system.Tick();
    Advance(40);
    system.Tick();  // no handler: dropped, nothing breaks

    std::vector<std::string> seen;
    // The handlers hold seen by reference, so no tick may run after this test body has ended.
    AbstractSceneLogic::OnSceneLogicSendStoryMessage +=
        SceneLogicSendStoryMessageDelegation([&](SceneLogicInfo* info, std::string msg, ObjectArray args) {
            seen.push_back("a:" + msg + ":" + std::to_string(info->GetId()) + ":" +
                           std::to_string(std::any_cast<int>(args.at(0))));
        });
    AbstractSceneLogic::OnSceneLogicSendStoryMessage += SceneLogicSendStoryMessageDelegation(
        [&](SceneLogicInfo*, std::string msg, ObjectArray) { seen.push_back("b:" + msg); });
    Advance(40);
    system.Tick();
    // One message gives one entry per handler, in the order they were added. The message sent
    // before that is not delivered later.
    EXPECT_EQ(seen, (std::vector<std::string>{"a:areaclear:5:5", "b:areaclear"}));
}

TEST_F(SceneLogicSystemTest, AThrowingLogicIsLoggedOnceAndStopsAloneTheOthersGoOn)
{
    SceneLogicConfig broken = config;
    // The copy keeps the logic id, so all three infos share one logic. Only the config id differs,
    // and that is the number the log line must name, not the info id 2.
    broken.m_Id = 12;
    store.AddSceneLogicInfo(1, &config);
    // The throwing info sits between two good ones, so the test sees the effect on infos both
    // before and after it.
    store.AddSceneLogicInfo(2, &broken);
    store.AddSceneLogicInfo(3, &config);
    TestLogic().throwId = 2;
    LogCapture log;
    system.Tick();
    // Three steps of 40 ms give the 120 expected below. The broken info throws in the first of
    // them and is gone for the other two, so a single log line remains.
    for (int tick = 0; tick < 3; ++tick) {
        Advance(40);
        EXPECT_NO_THROW(system.Tick());
    }
    EXPECT_EQ(store.GetSceneLogicInfo(2), nullptr) << "the throwing logic's info is finished and removed";
    ASSERT_NE(store.GetSceneLogicInfo(3), nullptr);
    EXPECT_EQ(store.GetSceneLogicInfo(3)->Time(), 120) << "the info after it still ran on every tick";
    EXPECT_EQ(store.GetSceneLogicInfo(1)->Time(), 120);
    EXPECT_EQ(log.CountContaining("scene logic 12 (logic id 99901) threw"), 1u);
}

}  // namespace
