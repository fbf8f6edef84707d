// The hangar's scripted flow in the hall of the mecha mode against the lobby
// test peer.
#include "../ClientRunFixture.h"

namespace {

using namespace clientrun;

// The garage pages and buys a fourth slot; the warehouse's first assignment
// is refused (the warehouse stays with its tip), the second mounts 1003
// there; the workshop mounts the bag's flak cannon on 1002's middle slot;
// 1001's level-up, short of silver, offers the money shop and sends nothing.
TEST_F(ClientRunTest, TheSampleHangarScriptBuysASlotMountsARobotAndAWeaponAndIsShortOfSilver)
{
    LobbyPeerProcess peer;
    const std::uint64_t role = peer.AddRole("local-player", 1, "Ann");
    const std::uint64_t base = (role & 0xFFFFFFFFu) * 100;
    peer.QueueSkillResults(331, {3});
    const std::string script = "data/sample/UiScripts/hangar.txt";
    ClientRun run =
        Run({"--lobby", peer.Url(), "--hall", "--ui-script", script, "--print-windows", "--fixed-dt", "16"});
    EXPECT_EQ(run.Status, ClientExit::Ok) << run.Out << run.Err << LogicLog();
    EXPECT_NE(run.Out.find("Lobby " + peer.Url() + ": role entered, hall shown\n"), std::string::npos) << run.Out;
    EXPECT_NE(run.Out.find("UI script " + script + ": 48 lines done\n"), std::string::npos) << run.Out;

    const auto slots = peer.Received(335);
    ASSERT_EQ(slots.size(), 1u) << run.Out;
    EXPECT_NE(slots[0].m_BodyText.find("m_SlotIndex: 1"), std::string::npos) << slots[0].m_BodyText;
    // Both assignments name 1003 and the new slot.
    const auto mounts = peer.Received(331);
    ASSERT_EQ(mounts.size(), 2u) << run.Out;
    for (const auto& mount : mounts) {
        EXPECT_NE(mount.m_BodyText.find("m_RobotGuid: " + std::to_string(base + 3)), std::string::npos)
            << mount.m_BodyText;
        EXPECT_NE(mount.m_BodyText.find("m_BattleSlot: 3"), std::string::npos) << mount.m_BodyText;
    }
    const auto equips = peer.Received(327);
    ASSERT_EQ(equips.size(), 1u) << run.Out;
    EXPECT_NE(equips[0].m_BodyText.find("m_EquipGuid: " + std::to_string(base + 23)), std::string::npos)
        << equips[0].m_BodyText;
    EXPECT_NE(equips[0].m_BodyText.find("m_RobotGuid: " + std::to_string(base + 2)), std::string::npos)
        << equips[0].m_BodyText;
    EXPECT_NE(equips[0].m_BodyText.find("m_Slot: 1"), std::string::npos) << equips[0].m_BodyText;
    EXPECT_TRUE(peer.Received(342).empty()) << run.Out;
    EXPECT_EQ(peer.Rejected(), 0);
}

}  // namespace
