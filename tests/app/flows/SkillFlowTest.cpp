// The skill windows' scripted flows against the lobby test peer: the skill
// window's upgrade and mount, and the older panel's drags.
#include "../ClientRunFixture.h"

namespace {

using namespace clientrun;

TEST_F(ClientRunTest, TheSampleSkillScriptUpgradesOnceIsRefusedOnceAndMountsByADrag)
{
    LobbyPeerProcess peer({"--role", "local-player:1:Ann"});
    // Level 20 lets the window open every slot state; the second upgrade is
    // answered with 1 (coins short).
    peer.SetRoleLevel(20);
    peer.QueueSkillResults(46, {0, 1});
    const std::string script = "data/sample/UiScripts/skills-upgrade-mount.txt";
    ClientRun run = Run({"--lobby", peer.Url(), "--ui-script", script, "--print-windows", "--fixed-dt", "16"});
    EXPECT_EQ(run.Status, ClientExit::Ok) << run.Out << run.Err;
    EXPECT_NE(run.Out.find("UI script " + script + ": 36 lines done\n"), std::string::npos) << run.Out;

    // Two upgrades of 1004 from preset 0, without diamonds.
    const auto upgrades = peer.Received(46);
    ASSERT_EQ(upgrades.size(), 2u) << run.Out;
    for (const auto& upgrade : upgrades) {
        EXPECT_NE(upgrade.m_BodyText.find("m_SkillID: 1004"), std::string::npos) << upgrade.m_BodyText;
        EXPECT_NE(upgrade.m_BodyText.find("m_AllowCostGold: false"), std::string::npos) << upgrade.m_BodyText;
    }
    // Three showings, three slot states asked for in turn.
    const auto unlocks = peer.Received(252);
    ASSERT_EQ(unlocks.size(), 3u) << run.Out;
    for (std::size_t i = 0; i < unlocks.size(); ++i)
        EXPECT_NE(unlocks[i].m_BodyText.find("m_CurrentSkillSlot: " + std::to_string(i + 1)), std::string::npos)
            << unlocks[i].m_BodyText;
    // One mount on slot D's first cell; the used cell's second drag sends nothing.
    const auto mounts = peer.Received(42);
    ASSERT_EQ(mounts.size(), 1u) << run.Out;
    EXPECT_NE(mounts[0].m_BodyText.find("m_SkillID: 1004"), std::string::npos) << mounts[0].m_BodyText;
    EXPECT_NE(mounts[0].m_BodyText.find("m_SlotPos { m_SkillPos: 4 m_SubPos: 1 }"), std::string::npos)
        << mounts[0].m_BodyText;
    // The filled slot cell dragged back: one unmount of that place.
    const auto unmounts = peer.Received(44);
    ASSERT_EQ(unmounts.size(), 1u) << run.Out;
    EXPECT_NE(unmounts[0].m_BodyText.find("m_SlotPos { m_SkillPos: 4 m_SubPos: 1 }"), std::string::npos)
        << unmounts[0].m_BodyText;
    EXPECT_EQ(peer.Rejected(), 0);
}

TEST_F(ClientRunTest, TheSampleOlderSkillPanelScriptMountsAndUnmountsByDrags)
{
    LobbyPeerProcess peer({"--role", "local-player:1:Ann"});
    peer.SetRoleLevel(20);
    const std::string script = "data/sample/UiScripts/skills-panel-mount.txt";
    ClientRun run = Run({"--lobby", peer.Url(), "--ui-script", script, "--print-windows", "--fixed-dt", "16"});
    EXPECT_EQ(run.Status, ClientExit::Ok) << run.Out << run.Err;
    EXPECT_NE(run.Out.find("UI script " + script + ": 10 lines done\n"), std::string::npos) << run.Out;
    // The strip's 1004 onto slot D: one mount in the lobby's layout (preset,
    // skill, slot D, first sub-position).
    const auto mounts = peer.Received(42);
    ASSERT_EQ(mounts.size(), 1u) << run.Out;
    EXPECT_NE(mounts[0].m_BodyText.find("m_SkillID: 1004"), std::string::npos) << mounts[0].m_BodyText;
    EXPECT_NE(mounts[0].m_BodyText.find("m_SlotPos { m_SkillPos: 4 m_SubPos: 1 }"), std::string::npos)
        << mounts[0].m_BodyText;
    // Slot D dragged back onto the strip: one unmount of that place.
    const auto unmounts = peer.Received(44);
    ASSERT_EQ(unmounts.size(), 1u) << run.Out;
    EXPECT_NE(unmounts[0].m_BodyText.find("m_SlotPos { m_SkillPos: 4 m_SubPos: 1 }"), std::string::npos)
        << unmounts[0].m_BodyText;
    EXPECT_EQ(peer.Received(46).size(), 0u);
    EXPECT_EQ(peer.Rejected(), 0);
}

}  // namespace
