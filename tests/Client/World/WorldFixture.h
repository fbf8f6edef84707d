#pragma once
// A fresh world on fresh tables, with a scene table of one scene of each
// kind and a drop-out row, and the bridge's graphic queue drained by hand.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "../../Common/Support/FreshDataTables.h"
#include "Client/World/SceneResource.h"
#include "Client/World/WorldSystem.h"
#include "Common/DataTable/Scene/SceneConfigProvider.h"
#include "Common/Foundation/TimeUtility.h"
#include "GfxLogicBridge/Environment.h"
#include "GfxLogicBridge/GfxSystem.h"

namespace WorldTests {

constexpr int c_City = 1;
constexpr int c_Stage = 2001;
constexpr int c_Arena = 3001;
constexpr int c_ServerSelect = 4001;

class WorldFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        TimeUtility::FreezeLocalMilliseconds(m_Now);
        GfxSystem::Instance().ResetForTests();
        WorldSystem::Instance().ResetForTests();
        std::istringstream scenes("Id\tName\tType\tClientSceneFile\tDropId\n"
                                  "1\tCity\t0\tcity\t0\n"
                                  "2001\tStage\t1\tstage\t7\n"
                                  "3001\tArena\t3\tarena\t0\n"
                                  "4001\tSelect\t4\tselect\t0\n");
        SceneConfigProvider::Instance().Load(&scenes);
        std::istringstream drops("Id\tGoldSum\tGoldMin\tGoldMax\tHpCount\tHpPercent\tMpCount\tMpPercent\n"
                                 "7\t100\t30\t50\t2\t30\t1\t20\n");
        SceneConfigProvider::Instance().LoadDropOutConfig(&drops);
    }
    void TearDown() override
    {
        WorldSystem::Instance().ResetForTests();
        GfxSystem::Instance().ResetForTests();
        Environment::Instance().UnwireAll();
        TimeUtility::FreezeLocalMilliseconds(-1);
    }
    WorldSystem& World() { return WorldSystem::Instance(); }
    void AdvanceMs(std::int64_t ms)
    {
        m_Now += ms;
        TimeUtility::FreezeLocalMilliseconds(m_Now);
    }
    // Records each publication of that graphic event, taking those arguments.
    template <class... A>
    void Watch(const std::string& evt, const std::string& group)
    {
        GfxSystem::Instance().EventChannelForGfx().Subscribe(
            evt, group, MyAction<A...>([this, evt, group](A...) { m_GfxEvents.push_back(evt + "/" + group); }));
    }
    // Runs the graphic actions the logic side queued, and returns the watched
    // graphic events they published, in order.
    std::vector<std::string> RunGfx()
    {
        GfxSystem::Tick();
        return std::exchange(m_GfxEvents, {});
    }

    FreshDataTables m_Tables;
    std::vector<std::string> m_GfxEvents;
    std::int64_t m_Now = 1'000'000;
};

}  // namespace WorldTests
