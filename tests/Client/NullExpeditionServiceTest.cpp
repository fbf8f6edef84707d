// The expedition service's stand-in: both requests of the treasure map are
// refused with "ge_expedition_info" LC_Failure_Time and a log line while it
// is installed, and nothing answers once it is taken away.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "Client/Lobby/RoleRecords.h"
#include "Client/NullExpeditionService.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "World/WorldFixture.h"

using namespace WorldTests;

namespace {

class NullExpeditionServiceTest : public WorldFixture {
protected:
    void SetUp() override
    {
        WorldFixture::SetUp();
        GfxSystem::Instance().EventChannelForGfx().Subscribe(
            GfxTopics::GeExpeditionInfo,
            MyAction<GeneralOperationResult>([this](GeneralOperationResult result) { m_Answers.push_back(result); }));
    }
    void TearDown() override
    {
        NullExpeditionService::Instance().Uninstall();
        WorldFixture::TearDown();
    }
    static void Request()
    {
        GfxSystem::EventChannelForLogic().Publish(LogicTopics::GeRequestExpedition, std::int32_t(4001), std::int32_t(2));
    }
    static void Reset()
    {
        GfxSystem::EventChannelForLogic().Publish(LogicTopics::GeExpeditionReset, std::int32_t(1000), std::int32_t(1000),
                                                  std::int32_t(0), std::int32_t(0), true, false);
    }

    std::vector<GeneralOperationResult> m_Answers;
};

TEST_F(NullExpeditionServiceTest, BothRequestsAreRefusedWhileItIsInstalled)
{
    NullExpeditionService::Instance().Install();
    // Installing twice keeps one subscription.
    NullExpeditionService::Instance().Install();
    Request();
    Reset();
    RunGfx();
    EXPECT_EQ(m_Answers,
              (std::vector<GeneralOperationResult>(2, GeneralOperationResult::LC_Failure_Time)));

    NullExpeditionService::Instance().Uninstall();
    EXPECT_FALSE(NullExpeditionService::Instance().IsInstalled());
    Request();
    RunGfx();
    EXPECT_EQ(m_Answers.size(), 2u);
}

}  // namespace
