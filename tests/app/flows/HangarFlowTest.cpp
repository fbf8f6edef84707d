// The hangar's scripted flow in the hall of the mecha mode against the lobby
// test peer.
#include "../ClientRunFixture.h"

namespace {

using namespace clientrun;

// The garage pages its camera rig from x 2 to 4 and 6 and no further, and
// buys a fourth slot; the warehouse's first assignment is refused (back in
// the garage, with its tip), the second mounts 1003 there; the workshop
// mounts the bag's flak cannon on 1002's middle slot, which 1002's model in
// the hangar then carries in place of its rocket pod; 1001's level-up, short
// of silver, offers the money shop and sends nothing.
TEST_F(ClientRunTest, TheSampleHangarScriptBuysASlotMountsARobotAndAWeaponAndIsShortOfSilver)
{
    LobbyPeerProcess peer;
    const std::uint64_t role = peer.AddRole("local-player", 1, "Ann");
    const std::uint64_t base = (role & 0xFFFFFFFFu) * 100;
    // The first assignment's answer: code 3 for slot 3 (result 1, slot 3).
    peer.ReplyNext(331, 1, "332|{}|CAMYAw==");
    const std::string script = "data/sample/UiScripts/hangar.txt";
    ClientRun run =
        Run({"--lobby", peer.Url(), "--hall", "--ui-script", script, "--print-windows", "--fixed-dt", "16"});
    EXPECT_EQ(run.Status, ClientExit::Ok) << run.Out << run.Err << LogicLog();
    EXPECT_NE(run.Out.find("Lobby " + peer.Url() + ": role entered, hall shown\n"), std::string::npos) << run.Out;
    EXPECT_NE(run.Out.find("UI script " + script + ": 69 lines done\n"), std::string::npos) << run.Out;

    // The rig after the opening, the drag and each press of the next button.
    const std::string rig = "where MainUILighitng_camera(Clone): (";
    std::vector<std::string> places;
    for (std::size_t at = run.Out.find(rig); at != std::string::npos; at = run.Out.find(rig, at + 1))
        places.push_back(run.Out.substr(at + rig.size(), run.Out.find(')', at + rig.size()) - at - rig.size()));
    EXPECT_EQ(places, (std::vector<std::string>{"2.00, 0.00, 0.00", "4.00, 0.00, 0.00", "6.00, 0.00, 0.00",
                                                "6.00, 0.00, 0.00"}))
        << run.Out;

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
