// The fashion service's stand-in: putting a fashion on, taking it off and
// compounding two are each refused on their own result topic, naming the
// same item, while it is installed; nothing answers once it is taken away.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Client/Lobby/RoleRecords.h"
#include "Client/NullFashionService.h"
#include "GameObjects/Partners/ItemDataInfo.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "GfxLogicBridge/PublishSubscribeSystem.h"
#include "World/WorldFixture.h"

using namespace WorldTests;

namespace {

using R = GeneralOperationResult;

// Publishes three fashion requests on the logic channel and checks the refusals that come back on
// the gfx channel. SetUp subscribes one handler per result topic, and each handler appends an
// Answer with a short label to one shared vector, so a single comparison covers topic, result,
// item and order. The answers are read only after RunGfx.
struct Answer {
    std::string Topic;
    R Result;
    std::uint64_t Guid;
    std::int32_t ItemId;
    bool operator==(const Answer&) const = default;
};

class NullFashionServiceTest : public WorldFixture {
protected:
    void SetUp() override
    {
        WorldFixture::SetUp();
        GfxEventChannel& channel = GfxSystem::Instance().EventChannelForGfx();
        using Fit = MyAction<R, std::uint64_t, std::int32_t, std::int32_t>;
        // The fourth argument of the result is left out of the Answer, so these tests don't check
        // it.
        m_Receipts.Add(channel, channel.Subscribe(GfxTopics::GeFitonFashion,
                                                  Fit([this](R result, std::uint64_t guid, std::int32_t id, std::int32_t) {
                                                      m_Answers.push_back({"on", result, guid, id});
                                                  })));
        m_Receipts.Add(channel, channel.Subscribe(GfxTopics::GeFitoffFashion,
                                                  Fit([this](R result, std::uint64_t guid, std::int32_t id, std::int32_t) {
                                                      m_Answers.push_back({"off", result, guid, id});
                                                  })));
        m_Receipts.Add(channel,
                       channel.Subscribe(GfxTopics::GeCompoundFashionResult,
                                         MyAction<R, std::vector<std::uint64_t>, ItemDataInfo>(
                                             [this](R result, const std::vector<std::uint64_t>& used, const ItemDataInfo& item) {
                                                 // A refused compound is expected to list no used
                                                 // guids and to carry an item whose guid and id are
                                                 // both 0, although the request named guids 71 and
                                                 // 73.
                                                 EXPECT_TRUE(used.empty());
                                                 m_Answers.push_back({"compound", result, item.ItemGuid(), item.ItemId()});
                                             })));
    }
    void TearDown() override
    {
        // The subscribed lambdas hold a pointer to this fixture, so the receipts are cleared while
        // it still exists.
        m_Receipts.Clear();
        // The service is reached through a shared instance, so an installation left behind would
        // carry over into the next test. After a test that has already uninstalled it, this is a
        // second call.
        NullFashionService::Instance().Uninstall();
        WorldFixture::TearDown();
    }
    static void RequestAll()
    {
        LogicEventChannel& channel = GfxSystem::EventChannelForLogic();
        // Mount and unmount use different guids and ids (71 with 6001, 72 with 6002), so an answer
        // naming the other request's item would fail the comparison.
        channel.Publish(LogicTopics::GeMountFashion, std::uint64_t{71}, std::int32_t{6001}, std::int32_t{-1});
        channel.Publish(LogicTopics::GeUnmountFashion, std::uint64_t{72}, std::int32_t{6002}, std::int32_t{-1});
        channel.Publish(LogicTopics::GeCompoundFashion, std::uint64_t{71}, std::int32_t{6001}, std::uint64_t{73},
                        std::int32_t{6003}, std::int32_t{0});
    }

    ScopedReceipts m_Receipts;
    std::vector<Answer> m_Answers;
};

TEST_F(NullFashionServiceTest, EachRequestIsRefusedOnItsOwnResultWhileItIsInstalled)
{
    NullFashionService::Instance().Install();
    // Installing twice keeps one subscription.
    NullFashionService::Instance().Install();
    RequestAll();
    RunGfx();
    // The rows stand in the order in which RequestAll publishes, and a second subscription from
    // the repeated Install would show up as extra rows.
    const std::vector<Answer> expected = {{"on", R::LC_Failure_NotUnLock, 71, 6001},
                                          {"off", R::LC_Failure_NotUnLock, 72, 6002},
                                          {"compound", R::LC_Failure_NotUnLock, 0, 0}};
    EXPECT_EQ(m_Answers, expected);

    NullFashionService::Instance().Uninstall();
    EXPECT_FALSE(NullFashionService::Instance().IsInstalled());
    RequestAll();
    RunGfx();
    // The count stays at the three answers of the first round, as the vector isn't cleared in
    // between.
    EXPECT_EQ(m_Answers.size(), 3u);
}

}  // namespace
