#pragma once
// A fresh world on fresh tables, with a scene table of one scene of each
// kind and a drop-out row, and the bridge's graphic queue drained by hand.

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "../../Common/Support/FreshDataTables.h"
#include "Client/Interfaces/IClientStoryCommands.h"
#include "Client/Network/WorldRoomClient.h"
#include "Client/Views/WorldViews.h"
#include "Client/World/SceneResource.h"
#include "Client/World/WorldSystem.h"
#include "Common/DataTable/Scene/SceneConfigProvider.h"
#include "Common/DataTable/Scene/SceneLogicConfig.h"
#include "Common/Foundation/TimeUtility.h"
#include "GfxLogicBridge/Environment.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/SceneLoader.h"
#include "SceneLogic/ISceneLogic.h"
#include "SceneLogic/SceneLogicManager.h"

namespace WorldTests {

constexpr int c_City = 1;
constexpr int c_Stage = 2001;
constexpr int c_Arena = 3001;
constexpr int c_ServerSelect = 4001;

// Story calls of the world, in order: "preload:N", "start:N", "tick",
// "gmtick", "reset" and the ids of the messages sent.
class RecordingStories : public NullClientStoryCommands {
public:
    void PreloadStoryInstance(int id) override { calls.push_back("preload:" + std::to_string(id)); }
    void StartStory(int id) override { calls.push_back("start:" + std::to_string(id)); }
    void TickStories() override { calls.push_back("tick"); }
    void TickGmStories() override { calls.push_back("gmtick"); }
    void ResetStories() override { calls.push_back("reset"); }
    void SendStoryMessage(const std::string& msgId, const ObjectArray&) override { calls.push_back(msgId); }
    std::vector<std::string> Take() { return std::exchange(calls, {}); }
    std::vector<std::string> calls;
};

class WorldFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The world's views and controllers and its room client, as the
        // composition root wires them.
        Environment::Instance().WorldViews.Wire(&WorldViews::Instance());
        Environment::Instance().WorldRoomClient.Wire(&WorldRoomClient::Instance());
        TimeUtility::FreezeLocalMilliseconds(m_Now);
        SceneLoader::LoadEndedCallback = {};
        GfxSystem::Instance().ResetForTests();
        WorldSystem::Instance().ResetForTests();
        LoadSceneTables();
    }
    void TearDown() override
    {
        WorldSystem::Instance().ResetForTests();
        GfxSystem::Instance().ResetForTests();
        Environment::Instance().UnwireAll();
        SceneLoader::LoadEndedCallback = {};
        TimeUtility::FreezeLocalMilliseconds(-1);
    }
    WorldSystem& World() { return WorldSystem::Instance(); }
    // The scene and drop-out tables of the fixture, in a provider without
    // cached map data (drop the current scene first).
    void LoadSceneTables()
    {
        SceneConfigProvider::Instance().Reset();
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
    void AdvanceMs(std::int64_t ms)
    {
        m_Now += ms;
        TimeUtility::FreezeLocalMilliseconds(m_Now);
    }
    // Records each publication of that graphic event, taking those arguments.
    template <class... A>
    void Watch(const GfxTopic<A...>& topic)
    {
        const std::string label = topic.NameText() + "/" + topic.GroupText();
        GfxSystem::Instance().EventChannelForGfx().Subscribe(
            topic, MyAction<A...>([this, label](A...) { m_GfxEvents.push_back(label); }));
    }
    // Runs the graphic actions the logic side queued, and returns the watched
    // graphic events they published, in order.
    std::vector<std::string> RunGfx()
    {
        GfxSystem::Tick();
        return std::exchange(m_GfxEvents, {});
    }

    // Records the story calls of the world from now on.
    RecordingStories& Stories()
    {
        Environment::Instance().StoryCommands.Wire(&m_Stories);
        return m_Stories;
    }
    // The map data of a scene from a unit table's text, handed to the scene
    // change's scene-data callback as the loader would.
    const MapDataProvider* DeliverUnits(int sceneId, const std::string& units)
    {
        std::istringstream unitStream(units);
        const MapDataProvider* map =
            SceneConfigProvider::Instance().LoadSceneConfig(sceneId, nullptr, &unitStream, nullptr, nullptr);
        if (!SceneLoader::LoadEndedCallback.IsEmpty())
            SceneLoader::LoadEndedCallback(map);
        // The loader lets its callbacks go once the level is in.
        SceneLoader::LoadEndedCallback = {};
        return map;
    }
    // Changes to the scene, delivers its units and finishes the level load.
    SceneResource* LoadScene(int sceneId, const std::string& units = "Id\tPos\n1\t1,0,1\n")
    {
        if (!World().Scenes().ChangeScene(sceneId, true))
            return nullptr;
        DeliverUnits(sceneId, units);
        World().Scenes().GetCurScene()->OnLoadFinish();
        return World().Scenes().GetCurScene();
    }

    // The power-tower scene logic of the current scene, its towers at those
    // "x z x z ..." places (the world reads them when it makes the towers).
    void AddTowerLogic(const std::string& places)
    {
        m_TowerLogic.m_Id = 77;
        m_TowerLogic.m_LogicId = c_PowerTowerLogic;
        m_TowerLogic.m_ParamNum = 2;
        m_TowerLogic.m_Params = std::vector<std::string>{"", places};
        World().SceneLogicInfoManager().AddSceneLogicInfo(m_TowerLogic.m_Id, &m_TowerLogic);
    }

    static constexpr int c_PowerTowerLogic = 20001;
    FreshDataTables m_Tables;
    RecordingStories m_Stories;
    SceneLogicConfig m_TowerLogic;
    std::vector<std::string> m_GfxEvents;
    std::int64_t m_Now = 1'000'000;
};

// A world whose client scene logic m_LogicConfig writes "logic" into the
// story recorder each time it runs, and a tick that queues a recorded action.
class WorldTickFixture : public WorldFixture {
protected:
    void SetUp() override
    {
        WorldFixture::SetUp();
        SceneLogicManager::Instance().Register(c_RecordingLogic, std::make_unique<RecordingSceneLogic>());
        m_LogicConfig.m_Id = 1;
        m_LogicConfig.m_LogicId = c_RecordingLogic;
        m_LogicConfig.m_IsClient = true;
        s_Calls = &Stories().calls;
    }
    void TearDown() override
    {
        // The logic stays registered with the manager after the test.
        s_Calls = nullptr;
        WorldFixture::TearDown();
    }
    void QueueRecordedAction()
    {
        World().QueueAction(MyAction<>([this] { m_Stories.calls.push_back("action"); }));
    }
    // One world tick 40 ms after the last, with one queued action.
    std::vector<std::string> TickWithAnAction()
    {
        QueueRecordedAction();
        AdvanceMs(40);
        World().Tick();
        return m_Stories.Take();
    }

    SceneLogicConfig m_LogicConfig;

private:
    static constexpr int c_RecordingLogic = 990001;
    class RecordingSceneLogic : public ISceneLogic {
    public:
        void Execute(SceneLogicInfo&, std::int64_t) override
        {
            if (s_Calls != nullptr)
                s_Calls->push_back("logic");
        }
    };
    static inline std::vector<std::string>* s_Calls = nullptr;
};

}  // namespace WorldTests
