// A summon relayed from another client, made in the client world: its NPC
// takes the model of its own table row, whatever model the message names.

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "../../Common/Support/LogCapture.h"
#include "../World/WorldFixture.h"
#include "Client/Network/RoomWorld.h"
#include "Common/DataTable/Character/NpcConfigProvider.h"
#include "GameObjects/Characters/NpcInfo.h"

namespace {

// The base fixture is set up first, then the NPC table, then a scene whose single unit is linked
// to row 500. That unit becomes the owner of the summons, which use row 600, so a summon that
// copied its owner's model would show Npc/Ogre instead of Npc/Wolf.
class RelayedSummon : public WorldTests::WorldFixture {
protected:
    void SetUp() override
    {
        WorldFixture::SetUp();
        std::istringstream rows("Id\tNpcType\tModel\n"
                                "500\t0\tNpc/Ogre\n"
                                "600\t0\tNpc/Wolf\n");
        NpcConfigProvider::Instance().LoadNpcConfig(&rows);
        ASSERT_NE(LoadScene(WorldTests::c_City, "Id\tLinkId\tPos\n1\t500\t1,0,1\n"), nullptr);
        m_Owner = World().Characters().CreateNpcEntity(1);
        // A fatal failure in SetUp makes gtest skip the test body, so the test can rely on a real
        // owner id.
        ASSERT_NE(m_Owner, 0);
    }

    int m_Owner = 0;
};

TEST_F(RelayedSummon, TheNpcTakesItsRowsModelAndAnotherPathIsRefusedWithOneWarning)
{
    struct Case {
        // An empty optional leaves the field out of the message, which is a different input from a
        // field set to empty text.
        std::optional<std::string> wireModel;
        bool warns;
    };
    const std::vector<Case> cases = {
        {"Npc/Wolf", false},         {std::nullopt, false}, {"", false}, {"../../../../etc/passwd", true},
        {"Npc/SomeOtherBoss", true}, {"/abs/path/x", true},
    };
    WorldRoomWorld room;
    int npcId = 900;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wireModel.value_or("(none)"));
        MerrowgateMessage::Msg_CRC_SummonNpc msg;
        msg.set_npc_id(++npcId);
        msg.set_summon_owner_id(m_Owner);
        msg.set_link_id(600);
        if (c.wireModel)
            msg.set_model_prefab(*c.wireModel);
        // The capture is made anew for every case, so the count is 0 or 1 for that summon alone.
        LogCapture log;
        NpcInfo* npc = room.SummonNpc(msg);
        ASSERT_NE(npc, nullptr);
        EXPECT_EQ(npc->GetId(), npcId);
        EXPECT_EQ(npc->Appearance().GetModel(), "Npc/Wolf");
        EXPECT_EQ(log.Texts(Log_Type::LT_Warn).size(), c.warns ? 1u : 0u);
        if (c.warns) {
            EXPECT_EQ(log.CountContaining("model \"" + *c.wireModel + "\" of summon"), 1u);
        }
    }
}

}  // namespace
