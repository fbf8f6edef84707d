// The chat, mail, friend and team windows' scripted flows against the lobby test peer.
#include "../ClientRunFixture.h"

namespace {

using namespace clientrun;

// The run has ended by the time the peer is questioned, so the message counts cover the whole
// session and a late duplicate send would fail the test too.
TEST_F(ClientRunTest, TheSampleChatScriptSendsOnceAndListsTheEchoAsTyped)
{
    // Both roles must be in the peer before the client starts: the other player comes from the
    // argument, the client's own account from AddRole.
    LobbyPeerProcess peer({"--role", "other:2:Wrenfield"});
    peer.AddRole("local-player", 2, "Ann");
    ClientRun run = Run({"--lobby", peer.Url(), "--ui-script", "data/sample/UiScripts/social-chat.txt",
                         "--print-windows", "--fixed-dt", "16"});
    EXPECT_EQ(run.Status, ClientExit::Ok) << run.Out << run.Err;
    // A good exit status alone does not tell how far the script got. The expected count has to
    // follow the script file when its lines change.
    EXPECT_NE(run.Out.find("UI script data/sample/UiScripts/social-chat.txt: 14 lines done\n"), std::string::npos)
        << run.Out;
    // The colour tag belongs to the expected text, so the label must keep it literally, and the
    // closing newline rules out anything after "hi".
    EXPECT_NE(run.Out.find("Words: [ff0000]hi\n"), std::string::npos) << run.Out;
    std::vector<int> ids = peer.ReceivedIds();
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 218), 1);
    EXPECT_EQ(peer.Rejected(), 0);
}

TEST_F(ClientRunTest, TheSampleTeamScriptCreatesOneTeamThatTheHallAndTheMainCityShow)
{
    LobbyPeerProcess peer({"--role", "other:2:Wrenfield"});
    peer.AddRole("local-player", 2, "Ann");
    ClientRun run = Run({"--lobby", peer.Url(), "--ui-script", "data/sample/UiScripts/social-team.txt",
                         "--print-windows", "--fixed-dt", "16"});
    EXPECT_EQ(run.Status, ClientExit::Ok) << run.Out << run.Err;
    EXPECT_NE(run.Out.find("UI script data/sample/UiScripts/social-team.txt: 9 lines done\n"), std::string::npos)
        << run.Out;
    EXPECT_NE(run.Out.find("HadTeam/Grid/MainUITeamItem(Clone)/name: Ann\n"), std::string::npos) << run.Out;
    const auto created = peer.Received(289);
    // This has to be an ASSERT, since created[0] below would read past the end of an empty list.
    ASSERT_EQ(created.size(), 1u);
    EXPECT_NE(created[0].m_BodyText.find("m_MemberCount: 3"), std::string::npos) << created[0].m_BodyText;
    EXPECT_EQ(peer.Rejected(), 0);
}

TEST_F(ClientRunTest, TheSampleMailScriptReadsOnceAndTheRowLeavesOnlyWhenTheLobbyReportsTheReceive)
{
    // One run: the first receive is refused with code 3 (the script sees the
    // row kept and error tip 4103), the second goes through: the windows
    // printed at the end list no row of that mail.
    LobbyPeerProcess peer({"--role", "other:2:Wrenfield"});
    peer.AddRole("local-player", 2, "Ann");
    // Queued before the run so that it meets the first 80. The script's second 80 no longer finds
    // it, which is why two are counted below.
    peer.ReplyNext(80, 1, R"(83|{"m_Result":3,"m_MailGuid":0})");
    ClientRun run = Run({"--lobby", peer.Url(), "--ui-script", "data/sample/UiScripts/social-mail.txt",
                         "--print-windows", "--fixed-dt", "16"});
    EXPECT_EQ(run.Status, ClientExit::Ok) << run.Out << run.Err;
    EXPECT_NE(run.Out.find("UI script data/sample/UiScripts/social-mail.txt: 15 lines done\n"), std::string::npos)
        << run.Out;
    std::vector<int> ids = peer.ReceivedIds();
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 87), 1);
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 80), 2);
    // The absence means something only while this string is exactly what a listed row prints,
    // colour tag included; carry any change of the row's path or name format over to here.
    EXPECT_EQ(run.Out.find("MailItem(Clone)/Name: [00ff00]Ops\n"), std::string::npos) << run.Out;
    // The queued refusal with code 3 does not count as a rejection here: the total stays 0
    // although one receive was turned down.
    EXPECT_EQ(peer.Rejected(), 0);
}

TEST_F(ClientRunTest, TheSampleFriendScriptAddsWrenfieldAndInvitesHimIntoTheNewTeamOnce)
{
    LobbyPeerProcess peer({"--role", "other:2:Wrenfield"});
    peer.AddRole("local-player", 2, "Ann");
    ClientRun run = Run({"--lobby", peer.Url(), "--ui-script", "data/sample/UiScripts/social-friend.txt",
                         "--print-windows", "--fixed-dt", "16"});
    EXPECT_EQ(run.Status, ClientExit::Ok) << run.Out << run.Err;
    EXPECT_NE(run.Out.find("UI script data/sample/UiScripts/social-friend.txt: 30 lines done\n"), std::string::npos)
        << run.Out;
    std::vector<int> ids = peer.ReceivedIds();
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 301), 1);
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 13), 1);
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 104), 1);
    const auto created = peer.Received(289);
    ASSERT_EQ(created.size(), 1u);
    EXPECT_NE(created[0].m_BodyText.find("m_MemberCount: 3"), std::string::npos) << created[0].m_BodyText;
    // The name is the last part of the peer's "--role" argument above, so the two must change
    // together.
    EXPECT_NE(run.Out.find("MainUITeamItem(Clone)/name: Wrenfield\n"), std::string::npos) << run.Out;
    EXPECT_EQ(peer.Rejected(), 0);
}

}  // namespace
