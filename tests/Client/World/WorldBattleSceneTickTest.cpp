// The world tick in the two battle scene kinds: a PvE stage, whose first
// entry starts the simulated room and whose scene logics tick twice, and a
// PvP arena, which waits for the room client before its first entry.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "../../Common/Support/LogCapture.h"
#include "Client/Network/NetworkSystem.h"
#include "Client/World/AiClientRoomManager.h"
#include "ClientProtoBuf/RoomMessages.h"
#include "Common/DataTable/Scene/SceneLogicConfig.h"
#include "SceneLogic/ISceneLogic.h"
#include "SceneLogic/SceneLogicManager.h"
#include "WorldFixture.h"

using namespace WorldTests;
using namespace MerrowgateMessage;

namespace {

class WorldBattleSceneTickTest : public WorldTickFixture {
protected:
    void SetUp() override
    {
        WorldTickFixture::SetUp();
        for (const std::type_info* type : {&typeid(Msg_RC_EnterSceneResult), &typeid(Msg_RC_BattleInfo),
                                           &typeid(Msg_RC_StartCountDown), &typeid(Msg_CRC_MovePackage)}) {
            NetworkSystem::Instance().RegisterMsgHandler(*type, [this, type](const IExtensible&) {
                m_Stories.calls.push_back(type == &typeid(Msg_CRC_MovePackage) ? "move" : "room");
            });
        }
    }
    void TearDown() override
    {
        WorldTickFixture::TearDown();
        // The room client's own handlers again, in place of the recorders.
        NetworkSystem::Instance().Init();
    }
};

TEST_F(WorldBattleSceneTickTest, APveStageStartsTheRoomAtItsFirstEntryAndTicksItsSceneLogicsTwice)
{
    ASSERT_NE(LoadScene(c_Stage), nullptr);
    m_Stories.Take();
    const std::vector<std::string> entry = TickWithAnAction();
    // The room announces itself in the first entry: three messages.
    EXPECT_EQ(std::count(entry.begin(), entry.end(), "room"), 3);
    EXPECT_EQ(std::count(entry.begin(), entry.end(), "action"), 0) << "the stage waits for the player's mecha";
    SceneResource* scene = World().Scenes().GetCurScene();
    EXPECT_FALSE(scene->IsWaitRoomServerConnect());
    EXPECT_FALSE(scene->IsSuccessEnter());
    EXPECT_EQ(AiClientDatas::Instance().users.size(), 11u) << "the AI users, without a lobby role";

    // The room's create handler of the player's mecha marks the stage entered.
    scene->NotifyUserEnter();
    ASSERT_NE(World().SceneLogicInfoManager().AddSceneLogicInfo(1, &m_LogicConfig), nullptr);
    TickWithAnAction();
    // Actions, scene logics and the room, AI and stories, GM stories, scene logics again.
    const std::vector<std::string> expected{"action", "logic", "tick", "gmtick", "logic"};
    EXPECT_EQ(TickWithAnAction(), expected);
    EXPECT_EQ(TickWithAnAction(), expected);
}

TEST_F(WorldBattleSceneTickTest, APvpArenaEntersOnceTheRoomClientCanSend)
{
    LogCapture log;
    ASSERT_NE(LoadScene(c_Arena), nullptr);
    m_Stories.Take();
    Watch(GfxTopics::GeEnterScene);
    EXPECT_TRUE(TickWithAnAction().empty());
    EXPECT_TRUE(RunGfx().empty()) << "no first entry while the room client cannot send";

    NetworkSystem::Instance().SetCanSendMessage(true);
    TickWithAnAction();
    EXPECT_EQ(RunGfx(), std::vector<std::string>{"ge_enter_scene/ui"});
    EXPECT_TRUE(World().Scenes().GetCurScene()->IsSuccessEnter());
    ASSERT_NE(World().SceneLogicInfoManager().AddSceneLogicInfo(1, &m_LogicConfig), nullptr);
    TickWithAnAction();
    // No AI and story tick and no room of the client's own in PvP.
    EXPECT_EQ(TickWithAnAction(), (std::vector<std::string>{"action", "gmtick", "logic"}));
    EXPECT_TRUE(RunGfx().empty());
    EXPECT_EQ(log.CountContaining("send Msg_CR_EnterScene to roomserver"), 1u);
}

}  // namespace
