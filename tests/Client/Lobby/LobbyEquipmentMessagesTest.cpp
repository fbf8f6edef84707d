// The hero-equipment family of the lobby client: the mount request sent for
// "ge_mount_equipment", and its result, which moves one of the bag item to
// the hero's position (returning what the position wore) on success and
// answers every result with "ge_fiton_equipment".

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Client/Lobby/RoleInfo.h"
#include "ClientProtoBuf/MerrowgateMessages.h"
#include "Common/DataTable/Item/ItemConfigProvider.h"
#include "GameObjects/Partners/ItemDataInfo.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "LobbyResultTestSupport.h"

namespace {

using namespace LobbyResultTests;

// Sees both directions of the equipment traffic: requests that leave are kept in m_Sent through
// the link's tap, and what a delivered frame publishes comes back from Published(). No role exists
// until GiveItems(), so a test can also act before one is in.
class EquipmentResults : public ResultFixture {
protected:
    void SetUp() override
    {
        ResultFixture::SetUp();
        // Rows for the items GiveItems() puts in the bag. The sorted orders expected below fit
        // category 2 before 3 and, within a category, rank 2 before 1: 3004, 3001, 104.
        std::istringstream items("ItemId\tItemName\tItemTrueName\tItemCategory\tPropertyRank\n"
                                 "104\tRelive Stone\ticon_relive_stone\t3\t2\n"
                                 "3001\tPulse Rifle\ticon_equip_3001\t2\t1\n"
                                 "3004\tFlak Cannon\ticon_equip_3004\t2\t2\n");
        ItemConfigProvider::Instance().Load(&items);
        Watch(GfxTopics::GeFitonEquipment);
        Watch(GfxTopics::GeSortItems);
        // The tap keeps the JSON part alone, so a test that cares about the message id or the
        // proto body has to look at a built message instead.
        Lobby().Link().SetFeatureRequestTap(
            MyAction<const JsonMessage&>([this](const JsonMessage& msg) { m_Sent.push_back(msg.m_JsonData); }));
    }
    void TearDown() override
    {
        // The tap's lambda captures this fixture, so it is replaced by an empty action before the
        // fixture goes away; a later request would otherwise write into a dead m_Sent.
        Lobby().Link().SetFeatureRequestTap({});
        ResultFixture::TearDown();
    }
    void GiveItems()
    {
        RoleInfo& role = MakeRole();
        auto add = [&](int id, std::uint64_t guid, int num, int property) {
            auto item = std::make_unique<ItemDataInfo>(id, guid, num);
            item->SetRandomProperty(property);
            role.Bag().m_Items.push_back(std::move(item));
        };
        // The order is deliberately not the sorted one: 104 comes first here and last after a
        // sort, so an unchanged order also shows that no sort ran.
        add(104, 501, 3, 0);
        add(3004, 502, 1, 6);
        add(3001, 503, 2, 0);
    }
    // A frame of id and JSON with no body part after it. Result(4, 3004, 6, 0) gives
    // 356|{"m_Result":4,"m_ItemId":3004,"m_PropertyId":6,"m_Position":0}, with the four values as
    // JSON numbers, not text.
    static std::string Result(int code, int itemId, int property, int position)
    {
        return "356|{\"m_Result\":" + std::to_string(code) + ",\"m_ItemId\":" + std::to_string(itemId) +
               ",\"m_PropertyId\":" + std::to_string(property) + ",\"m_Position\":" + std::to_string(position) + "}";
    }
    // The bag as "id:property:count" in order.
    std::vector<std::string> Bag()
    {
        std::vector<std::string> rows;
        // The guid is left out of the rows, so which stack a worn piece came from has to be
        // checked on the position itself.
        for (const auto& item : Role().Bag().m_Items)
            rows.push_back(std::to_string(item->ItemId()) + ":" + std::to_string(item->RandomProperty()) + ":" +
                           std::to_string(item->ItemNum()));
        return rows;
    }

    std::vector<nlohmann::json> m_Sent;
};

TEST_F(EquipmentResults, TheRequestCarriesItemPropertyAndPositionOnceARoleIsIn)
{
    LogicSystem::PublishLogicEvent(LogicTopics::GeMountEquipment, 3004, 6, 0);
    // The logic runs before the check; without it an empty m_Sent could just mean that the request
    // was still waiting.
    RunLogic();
    EXPECT_TRUE(m_Sent.empty());

    GiveItems();
    LogicSystem::PublishLogicEvent(LogicTopics::GeMountEquipment, 3004, 6, 0);
    RunLogic();
    // Exactly one: the request made without a role was dropped, not held back and sent once the
    // role came in.
    ASSERT_EQ(m_Sent.size(), 1u);
    // Compares the whole object, so an extra or missing field fails as well as a wrong value.
    EXPECT_EQ(m_Sent[0],
              nlohmann::json({{"m_Guid", Lobby().Guid()}, {"m_ItemId", 3004}, {"m_PropertyId", 6}, {"m_Position", 0}}));
    const JsonMessage built = Lobby().Equipment().BuildMountEquipment(1, 2, 3);
    EXPECT_EQ(built.m_ID, static_cast<std::int32_t>(JsonMessageID::MountHeroEquipment));
    EXPECT_EQ(built.m_ProtoData, nullptr);
}

TEST_F(EquipmentResults, EveryResultIsPublishedAndOnlySuccessMovesTheItem)
{
    GiveItems();
    struct Case {
        const char* Name;
        std::string Frame;
        std::vector<std::string> Published;
        std::vector<std::string> Bag;
        int WornAt0;
    };
    // The refused cases must leave this exact order, while a success re-sorts the bag.
    const std::vector<std::string> start{"104:0:3", "3004:6:1", "3001:0:2"};
    // The cases share one role and build on each other, so their order matters. "success" takes
    // the single 3004 out of the bag, "swap" then finds it worn and puts it back with its property
    // 6 while the 3001 stack drops from 2 to 1, and the last case must leave that state alone. Its
    // lobby code 0 is published as 24, the same code the "not found" case carries.
    const Case cases[] = {
        {"level error", Result(4, 3004, 6, 0), {"ge_fiton_equipment/equipment(3004,0,0,6,r4)"}, start, 0},
        {"not found", Result(24, 3004, 6, 0), {"ge_fiton_equipment/equipment(3004,0,0,6,r24)"}, start, 0},
        {"position", Result(2, 3004, 6, 9), {"ge_fiton_equipment/equipment(3004,9,0,6,r2)"}, start, 0},
        // Worn: it leaves the bag, the items are sorted.
        {"success",
         Result(0, 3004, 6, 0),
         {"ge_sort_items/bag()", "ge_fiton_equipment/equipment(3004,0,0,6,r0)"},
         {"3001:0:2", "104:0:3"},
         3004},
        // One of a stack of two; the cannon the position wore returns.
        {"swap",
         Result(0, 3001, 0, 0),
         {"ge_sort_items/bag()", "ge_fiton_equipment/equipment(3001,0,0,0,r0)"},
         {"3004:6:1", "3001:0:1", "104:0:3"},
         3001},
        // A success for an item the bag does not hold moves nothing and is
        // shown as the failure it is.
        {"success of nothing",
         Result(0, 40011, 0, 1),
         {"ge_fiton_equipment/equipment(40011,1,0,0,r24)"},
         {"3004:6:1", "3001:0:1", "104:0:3"},
         3001},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        DeliverFrame(c.Frame);
        RunLogic();
        EXPECT_EQ(Published(), c.Published);
        EXPECT_EQ(Bag(), c.Bag);
        EXPECT_EQ(Role().Bag().m_HeroEquipments[0].m_ItemId, c.WornAt0);
    }
    // The position took over the rifle's own property and guid: 0 and 503, where the cannon worn
    // before it had 6 and 502.
    EXPECT_EQ(Role().Bag().m_HeroEquipments[0].m_RandomProperty, 0);
    EXPECT_EQ(Role().Bag().m_HeroEquipments[0].m_ItemGuid, 503u);
}

TEST_F(EquipmentResults, AResultWithoutItsFieldsIsLoggedAndDropped)
{
    GiveItems();
    // No fields, two of the four, and a result code sent as text. The last two would read as
    // successes if missing fields were defaulted or text converted, and would then move the cannon
    // out of the bag.
    for (const char* frame : {"356|{}", "356|{\"m_Result\":0,\"m_ItemId\":3004}",
                              "356|{\"m_Result\":\"0\",\"m_ItemId\":3004,\"m_PropertyId\":6,\"m_Position\":0}"}) {
        SCOPED_TRACE(frame);
        DeliverFrame(frame);
        RunLogic();
        EXPECT_TRUE(Published().empty());
    }
    EXPECT_EQ(Bag(), (std::vector<std::string>{"104:0:3", "3004:6:1", "3001:0:2"}));
}

TEST_F(EquipmentResults, TheRuneInlayRequestsAndTheirResultsGoThrough)
{
    Watch(GfxTopics::GeHandleMountLegacyStone);
    Watch(GfxTopics::GeHandleUnmountLegacyStone);
    LogicSystem::PublishLogicEvent(LogicTopics::GeLegacyMountStone, 1, 2, 5001);
    RunLogic();
    EXPECT_TRUE(m_Sent.empty());

    GiveItems();
    LogicSystem::PublishLogicEvent(LogicTopics::GeLegacyMountStone, 1, 2, 5001);
    LogicSystem::PublishLogicEvent(LogicTopics::GeLegacyUnmountStone, 0, 3, 5002);
    RunLogic();
    ASSERT_EQ(m_Sent.size(), 2u);
    // Artifact, slot and item all differ in value, so two swapped arguments would show.
    EXPECT_EQ(
        m_Sent[0],
        nlohmann::json({{"m_Guid", Lobby().Guid()}, {"m_ArtifactIndex", 1}, {"m_SlotIndex", 2}, {"m_ItemId", 5001}}));
    EXPECT_EQ(
        m_Sent[1],
        nlohmann::json({{"m_Guid", Lobby().Guid()}, {"m_ArtifactIndex", 0}, {"m_SlotIndex", 3}, {"m_ItemId", 5002}}));
    EXPECT_EQ(Lobby().Equipment().BuildMountLegacyStone(0, 0, 1).m_ID,
              static_cast<std::int32_t>(JsonMessageID::MountLegacyStone));
    EXPECT_EQ(Lobby().Equipment().BuildUnmountLegacyStone(0, 0, 1).m_ID,
              static_cast<std::int32_t>(JsonMessageID::UnMountLegacyStone));

    struct Case {
        const char* Frame;
        std::vector<std::string> Published;
    };
    // Unlike the mount result, the lobby's code is passed on as it came, with artifact, slot and
    // item behind it: code 7 gives ui(7,1,2,5001).
    const Case cases[] = {
        {"275|{\"m_Result\":0,\"m_ArtifactIndex\":1,\"m_SlotIndex\":2,\"m_ItemId\":5001}",
         {"ge_handle_mount_legacy_stone/ui(0,1,2,5001)"}},
        {"275|{\"m_Result\":7,\"m_ArtifactIndex\":1,\"m_SlotIndex\":2,\"m_ItemId\":5001}",
         {"ge_handle_mount_legacy_stone/ui(7,1,2,5001)"}},
        {"277|{\"m_Result\":0,\"m_ArtifactIndex\":0,\"m_SlotIndex\":3,\"m_ItemId\":5002}",
         {"ge_handle_unmount_legacy_stone/ui(0,0,3,5002)"}},
        // Without its four numbers a result is logged and dropped.
        {"275|{\"m_Result\":0,\"m_ArtifactIndex\":1,\"m_SlotIndex\":2}", {}},
        {"277|{\"m_Result\":\"0\",\"m_ArtifactIndex\":0,\"m_SlotIndex\":3,\"m_ItemId\":5002}", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Frame);
        DeliverFrame(c.Frame);
        RunLogic();
        EXPECT_EQ(Published(), c.Published);
    }
    // The role keeps no artifacts: its bag is as it was.
    EXPECT_EQ(Bag(), (std::vector<std::string>{"104:0:3", "3004:6:1", "3001:0:2"}));
}

// Each call has one thing wrong: position 9 is one past the last, -1 is below the first, property
// 1 is not the held item's, and 3005 is not in the bag.
TEST(RoleHeroEquipment, APositionOutsideTheNineOrAnItemNotHeldChangesNothing)
{
    RoleInfo role;
    role.Bag().m_Items.push_back(std::make_unique<ItemDataInfo>(3004, 9, 1));
    EXPECT_FALSE(role.Bag().HeroEquipmentMounted(3004, 0, 9).has_value());
    EXPECT_FALSE(role.Bag().HeroEquipmentMounted(3004, 0, -1).has_value());
    EXPECT_FALSE(role.Bag().HeroEquipmentMounted(3004, 1, 0).has_value());
    EXPECT_FALSE(role.Bag().HeroEquipmentMounted(3005, 0, 0).has_value());
    // The item must still be there after the two bad positions: taking it from the bag before
    // checking the position would lose it.
    EXPECT_EQ(role.Bag().m_Items.size(), 1u);
    for (const HeroEquipment& worn : role.Bag().m_HeroEquipments)
        EXPECT_EQ(worn.m_ItemId, 0);
}

}

namespace {

// These results carry their values in a proto body rather than in JSON, and each is published
// twice, on two topics with different argument orders.
class UpgradeResults : public ResultFixture {
protected:
    void SetUp() override
    {
        ResultFixture::SetUp();
        Watch(GfxTopics::GeUpgradeItem);
        Watch(GfxTopics::GeUpgradeEquipmentResult);
    }
    // The money is the balance after the upgrade, not its price: the success case sends 4200 and
    // the role then has 4200 coins.
    static MerrowgateMessage::Msg_LC_UpgradeItemResult Body(int code, int position, int itemId, int level, int money)
    {
        MerrowgateMessage::Msg_LC_UpgradeItemResult body;
        body.set_m_Result(code);
        body.set_m_Position(position);
        body.set_m_ItemId(itemId);
        body.set_m_ItemLevel(level);
        body.set_m_RandomProperty(0);
        body.set_m_Money(money);
        return body;
    }
};

TEST_F(UpgradeResults, OnlySuccessSetsTheWornLevelAndCoinsAndEveryCodeIsAnswered)
{
    RoleInfo& role = MakeRole();
    role.m_Money = 5000;
    // Position 0 wears 3004 at level 1, the piece the first two cases name.
    role.Bag().m_HeroEquipments[0] = HeroEquipment{3004, 1, 0, 502};
    struct Case {
        const char* Name;
        int Code, Position, ItemId, Level, Money;
        std::vector<std::string> Published;
        int WornLevel, Coins;
    };
    // The role carries over from case to case. The refusal sends level 2 and 4000 coins, yet 1 and
    // 5000 stay; after the success, level 5 and 100 coins in the last two cases would show up if
    // either were applied. The first topic gives position, item, level, property and code, the
    // second code, item and position, so position 9 with code 0 becomes equipment(9,3004,5,0,r24)
    // and ui(24,3004,9).
    const Case cases[] = {
        // Refused for its cost: nothing changes, the forge and the bag hear it.
        {"cost error", 1, 0, 3004, 2, 4000,
         {"ge_upgrade_item/equipment(0,3004,2,0,r1)", "ge_upgrade_equipment_result/ui(1,3004,0)"}, 1, 5000},
        {"success", 0, 0, 3004, 2, 4200,
         {"ge_upgrade_item/equipment(0,3004,2,0,r0)", "ge_upgrade_equipment_result/ui(0,3004,0)"}, 2, 4200},
        // A success for a piece the position does not wear changes nothing
        // and is shown as the failure it is.
        {"another piece", 0, 0, 3001, 5, 100,
         {"ge_upgrade_item/equipment(0,3001,5,0,r24)", "ge_upgrade_equipment_result/ui(24,3001,0)"}, 2, 4200},
        {"no such position", 0, 9, 3004, 5, 100,
         {"ge_upgrade_item/equipment(9,3004,5,0,r24)", "ge_upgrade_equipment_result/ui(24,3004,9)"}, 2, 4200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Deliver(JsonMessageID::UpgradeItemResult, Body(c.Code, c.Position, c.ItemId, c.Level, c.Money));
        RunLogic();
        EXPECT_EQ(Published(), c.Published);
        // Position 0 is read even in the case that names position 9, which shows that a bad
        // position does not spill over onto a real one.
        EXPECT_EQ(Role().Bag().m_HeroEquipments[0].m_Level, c.WornLevel);
        EXPECT_EQ(Role().m_Money, c.Coins);
    }
}

}  // namespace
