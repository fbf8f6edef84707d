// The corps family's information part (own corps, members, claimers, the
// corps list), its buildings (magic research, god asylum, altar), the shops,
// training and the corps battle: each request's frame, and each result's
// effect on the role and the scene and its publication.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Common/DataTable/Corps/CorpsLevelConfigProvider.h"
#include "GameObjects/Characters/MechaInfo.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "LobbyCorpsTestSupport.h"

namespace {

using namespace CorpsTests;

// Builds each request without sending it and checks four things: the message id, the JSON head,
// the exact body bytes, and that the dispatcher can pack the result.
TEST(LobbyCorpsRequests, InformationBuildingShopAndBattleRequestsCarryTheirIdTheGuidAndTheirBody)
{
    // build is a function so that each message is made inside the loop, under its own trace.
    // hasBody tells a request with no body object from one whose body encodes to no bytes.
    struct Case {
        const char* name;
        std::function<JsonMessage()> build;
        JsonMessageID id;
        bool hasBody;
        // Protobuf wire bytes. A tag is the field number times 8 plus the wire type, so 0x08, 0x10
        // and 0x18 are integer fields 1, 2 and 3, while 0x12 and 0x1A are length-prefixed fields 2
        // and 3.
        Bytes body;
    };
    // The bytes fix the field order, which may differ from the argument order. BuildBuyShopItem(9,
    // 300, 5) writes the shop 5 first, then the slot 9, then 300 as 0xAC 0x02: 0x2C is 44, plus 2
    // times 128. In the corps list the start of 0 is still written, as 0x08 0x00, followed by 20
    // as 0x14 and the two-letter text with its length.
    const Case cases[] = {
        {"own corps",
         [] { return Lobby().CorpsInfo().BuildQueryCorpsInfo(); },
         JsonMessageID::QueryCorpsInfo,
         false,
         {}},
        {"general data",
         [] { return Lobby().CorpsInfo().BuildQueryCorpsBasementInfo(); },
         JsonMessageID::RequestCorpsGeneralInfo,
         false,
         {}},
        {"members for the team window",
         [] { return Lobby().CorpsInfo().BuildQueryCorpsMemberInfo(1); },
         JsonMessageID::RequestCorpsMemberInfo,
         true,
         {0x08, 0x01}},
        {"claimers",
         [] { return Lobby().CorpsInfo().BuildQueryCorpsClaimerInfo(); },
         JsonMessageID::RequestCorpsRequestInfo,
         false,
         {}},
        {"notice and declaration",
         [] { return Lobby().CorpsInfo().BuildUpdateCorpsNoticeAndDeclaration(5, "n", "d"); },
         JsonMessageID::CorpsUpdateNotice,
         true,
         {0x08, 0x05, 0x12, 0x01, 'n', 0x1A, 0x01, 'd'}},
        {"corps list",
         [] { return Lobby().CorpsInfo().BuildQueryAllCorps(0, 20, "ir"); },
         JsonMessageID::QueryCorpsList,
         true,
         {0x08, 0x00, 0x10, 0x14, 0x1A, 0x02, 'i', 'r'}},
        {"research power",
         [] { return Lobby().CorpsInfo().BuildRequestMagicResearchPower(); },
         JsonMessageID::RequestResearchPower,
         false,
         {}},
        {"research reward",
         [] { return Lobby().CorpsInfo().BuildMagicResearchReward(2); },
         JsonMessageID::ObtainResearchReward,
         true,
         {0x08, 0x02}},
        {"asylum info",
         [] { return Lobby().CorpsInfo().BuildRequestGodAsylumInfo(); },
         JsonMessageID::RequestUserGodAsylumInfo,
         false,
         {}},
        // The diamonds flag always travels as true.
        {"asylum",
         [] { return Lobby().CorpsInfo().BuildGodAsylum(1); },
         JsonMessageID::RequestGodAsylum,
         true,
         {0x08, 0x01, 0x10, 0x01}},
        {"altar",
         [] { return Lobby().CorpsInfo().BuildRequestAltarInfo(5); },
         JsonMessageID::RequestAltarInfo,
         true,
         {0x08, 0x05}},
        {"shop info",
         [] { return Lobby().CorpsInfo().BuildRequestCorpsShopInfo(5); },
         JsonMessageID::RequestShopInfo,
         true,
         {0x08, 0x05}},
        {"purchase",
         [] { return Lobby().CorpsInfo().BuildBuyShopItem(9, 300, 5); },
         JsonMessageID::ExchangeItemInShop,
         true,
         {0x08, 0x05, 0x10, 0x09, 0x18, 0xAC, 0x02}},
        {"shop refresh",
         [] { return Lobby().CorpsInfo().BuildRefreshShop(1); },
         JsonMessageID::RefreshShop,
         true,
         {0x08, 0x01}},
        {"training",
         [] { return Lobby().CorpsInfo().BuildEnterCorpsTraining(); },
         JsonMessageID::EnterCorpsTraining,
         false,
         {}},
        {"challenge detail",
         [] { return Lobby().CorpsInfo().BuildRequestCorpsChallengeDetail(2); },
         JsonMessageID::RequestCorpsChallengeDetail,
         true,
         {0x08, 0x02}},
        {"challenge",
         [] { return Lobby().CorpsInfo().BuildCorpsTrainingChallenge(2); },
         JsonMessageID::CorpsTrainingChallenge,
         true,
         {0x08, 0x02}},
        {"battle info",
         [] { return Lobby().CorpsInfo().BuildRequestCorpsBattleInfo(); },
         JsonMessageID::RequestCorpsBattleInfo,
         false,
         {}},
        {"battle rooms",
         [] { return Lobby().CorpsInfo().BuildRequestBattleRoomInfo(); },
         JsonMessageID::RequestBattleRoomInfo,
         false,
         {}},
        {"battle sign-up",
         [] { return Lobby().CorpsInfo().BuildSignUpCorpsBattle(); },
         JsonMessageID::SignUpCorpsBattle,
         false,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        JsonMessage msg = c.build();
        EXPECT_EQ(msg.m_ID, static_cast<std::int32_t>(c.id));
        // Compares the whole head, so a request that added a second key would fail here.
        EXPECT_EQ(msg.m_JsonData, nlohmann::json({{"m_Guid", Lobby().Guid()}}));
        // An ASSERT, so a wrong body presence ends the test before the bytes are compared. For
        // requests without a body the next line expects an empty byte list.
        ASSERT_EQ(msg.m_ProtoData != nullptr, c.hasBody);
        EXPECT_EQ(BodyBytes(msg), c.body);
        EXPECT_NO_THROW(JsonMessageDispatcher::BuildNodeMessage(msg));
    }
}

// ---- own corps, members, claimers, corps list -------------------------------

class CorpsInformation : public CorpsFixture {
protected:
    // Only watched topics show up in Published(), so an empty list in these tests speaks for the
    // topics registered here.
    void SetUp() override
    {
        CorpsFixture::SetUp();
        Watch(GfxTopics::GeSyncMyCorpsInfo);
        Watch(GfxTopics::GeSyncCorpsBasementInfo);
        Watch(GfxTopics::GeSyncCorpsMemberInfo);
        Watch(GfxTopics::GeSyncCorpsMemberInfoTeam);
        Watch(GfxTopics::GeSyncCorpsClaimerInfo);
        Watch(GfxTopics::GeUpdateCorpsNoticeAndDeclarationResult);
        Watch(GfxTopics::GeSyncAllCorps);
        Watch(GfxTopics::GeCorpsOpResult);
    }
    // Builds a list entry in which only the guid and name vary. The member test reads the fixed
    // values back at its end, so changing one here means changing it there.
    static Msg::Msg_LC_RequestCorpsMemberInfoResult::CorpsMember Member(std::uint64_t guid, const std::string& name)
    {
        Msg::Msg_LC_RequestCorpsMemberInfoResult::CorpsMember m;
        m.set_m_Guid(guid);
        m.set_m_HeroId(2);
        m.set_m_Nickname(name);
        m.set_m_Level(30);
        m.set_m_FightScore(900);
        m.set_m_Title(3);
        m.set_m_Contribution(40);
        m.set_m_Status(1);
        return m;
    }
    // The time is passed as raw text, so that rows can send malformed ones. The nickname comes
    // from the guid: 2 gives "c2".
    static Msg::Msg_LC_RequestCorpsRequestInfoResult::CorpsClaimer Claimer(std::uint64_t guid, const std::string& time)
    {
        Msg::Msg_LC_RequestCorpsRequestInfoResult::CorpsClaimer c;
        c.set_m_Guid(guid);
        c.set_m_HeroId(1);
        c.set_m_Nickname("c" + std::to_string(guid));
        c.set_m_Level(12);
        c.set_m_VipLevel(3);
        c.set_m_FightScore(500);
        c.set_m_Time(time);
        c.set_m_CorpsId(5);
        return c;
    }
};

// Delivers the same message twice, first without a role and then with a role and a player object,
// and compares both the corps record and the character with it.
TEST_F(CorpsInformation, TheOwnCorpsDataFillsTheRecordAndTheCharactersNameAndIconButNotItsLevel)
{
    Msg::Msg_LC_SyncCorpsInfo r;
    r.set_m_Guid(5);
    r.set_m_Name("Iron");
    r.set_m_CorpsLeaderName("Bo");
    r.set_m_Level(4);
    r.set_m_Experience(50);
    r.set_m_Score(60);
    r.set_m_CorpsRank(7);
    r.set_m_MagicLevel(1);
    r.set_m_AltarLevel(2);
    r.set_m_TrainLevel(3);
    r.set_m_ShopLevel(4);
    r.set_m_Notice("no");
    r.set_m_Declaration("de");
    r.set_m_IconIndex(9);
    // Without a role nothing changes and nothing is published.
    Deliver(JsonMessageID::SyncCorpsInfo, r);
    EXPECT_TRUE(Published().empty());

    RoleInfo& role = MakeRole();
    MechaInfo& self = MakePlayerSelf();
    // Differs from the level 4 in the message, so a handler that copied the level to the character
    // would be caught at the end.
    self.SetCorpsLevel(2);
    Deliver(JsonMessageID::SyncCorpsInfo, r);
    EXPECT_EQ(Published(),
              (std::vector<std::string>{"ge_sync_my_corps_info(corps(5u,'Iron',members=[],claimers=[]))"}));
    // Values differ between neighbouring fields, such as 50 for experience and 60 for score, so
    // two swapped assignments would show.
    const CorpsInfo& c = role.Social().m_Corps;
    EXPECT_EQ(c.LeaderName, "Bo");
    EXPECT_EQ(c.Level, 4);
    EXPECT_EQ(c.Experience, 50);
    EXPECT_EQ(c.Score, 60);
    EXPECT_EQ(c.Rank, 7);
    // The four building levels are compared as one list, in the order magic, altar, train, shop.
    EXPECT_EQ((std::vector<int>{c.MagicLevel, c.AltarLevel, c.TrainLevel, c.ShopLevel}),
              (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(c.Notice, "no");
    EXPECT_EQ(c.Declaration, "de");
    EXPECT_EQ(c.IconIndex, 9);
    EXPECT_EQ(self.GetCorpsName(), "Iron");
    EXPECT_EQ(self.GetCorpsIconIndex(), 9);
    EXPECT_EQ(self.CorpsLevel(), 2);
}

// The reply to the general data request updates the role's corps record but must not change which
// corps the record stands for.
TEST_F(CorpsInformation, TheGeneralDataFillsTheRecordButNotItsGuid)
{
    RoleInfo& role = MakeRole();
    // The record says 5 and the reply says 6. The published line still begins with 5u, which shows
    // that the reply's guid is not taken over.
    role.Social().m_Corps.Guid = 5;
    Msg::Msg_LC_RequestCorpsGeneralInfoResult r;
    r.set_m_CorpsGuid(6);
    r.set_m_Name("Iron");
    r.set_m_Level(4);
    r.set_m_Experience(50);
    r.set_m_Score(60);
    r.set_m_Notice("no");
    r.set_m_Declaration("de");
    r.set_m_IconIndex(9);
    r.set_m_Title(2);
    r.set_m_Contribution(33);
    r.set_m_LeaderName("Bo");
    r.set_m_MemberCount(12);
    Deliver(JsonMessageID::RequestCorpsGeneralInfoResult, r);
    EXPECT_EQ(Published(),
              (std::vector<std::string>{"ge_sync_corps_basement_info(corps(5u,'Iron',members=[],claimers=[]))"}));
    const CorpsInfo& c = role.Social().m_Corps;
    EXPECT_EQ(c.Level, 4);
    EXPECT_EQ(c.Experience, 50);
    EXPECT_EQ(c.Score, 60);
    EXPECT_EQ(c.Notice, "no");
    EXPECT_EQ(c.Declaration, "de");
    EXPECT_EQ(c.IconIndex, 9);
    // The title and contribution in this reply are the player's own, so they land in MyTitle and
    // MyContribution.
    EXPECT_EQ(c.MyTitle, 2);
    EXPECT_EQ(c.MyContribution, 33);
    EXPECT_EQ(c.LeaderName, "Bo");
    EXPECT_EQ(c.MemberCount, 12);
}

// A member list is taken completely or refused completely, and the window number in the reply
// decides which topic announces it.
TEST_F(CorpsInformation, AMemberListReplacesTheMembersWholeOrNotAtAll)
{
    RoleInfo& role = MakeRole();
    role.Social().m_Corps.Guid = 5;
    // A member from before the first reply; it must be gone after the first row, since lists
    // replace and do not merge.
    role.Social().m_Corps.Members.TryAdd(1, CorpsMemberInfo{1, "old"});
    // guids is what the reply carries, and members is what the record must hold afterwards.
    struct Case {
        const char* name;
        std::int32_t window;
        std::vector<std::uint64_t> guids;
        std::vector<std::uint64_t> members;
        std::vector<std::string> published;
    };
    // The rows build on each other. Window 2 has no topic, yet its list {6, 7} is still stored.
    // The next row empties the list, and that empty list is what must survive the reply with guid
    // 8 twice: neither 8 nor 9 may be left behind.
    const Case cases[] = {
        {"for the member window",
         0,
         {2, 3},
         {2, 3},
         {"ge_sync_corps_member_info(corps(5u,'',members=[2u,3u],claimers=[]))"}},
        {"for the team window", 1, {4}, {4}, {"ge_sync_corps_member_info_team(corps(5u,'',members=[4u],claimers=[]))"}},
        {"for no known window", 2, {6, 7}, {6, 7}, {}},
        {"empty", 0, {}, {}, {"ge_sync_corps_member_info(corps(5u,'',members=[],claimers=[]))"}},
        {"a guid twice", 0, {8, 9, 8}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Msg::Msg_LC_RequestCorpsMemberInfoResult r;
        r.set_m_CorpsGuid(5);
        r.set_m_UiType(c.window);
        for (std::uint64_t guid : c.guids)
            r.m_Members().push_back(Member(guid, "m" + std::to_string(guid)));
        Deliver(JsonMessageID::RequestCorpsMemberInfoResult, r);
        EXPECT_EQ(Published(), c.published);
        std::vector<std::uint64_t> members;
        // The guids are gathered in the container's own order, so the comparison also covers the
        // order in which the entries are kept.
        for (const auto& [guid, member] : role.Social().m_Corps.Members)
            members.push_back(guid);
        EXPECT_EQ(members, c.members);
    }
    // The bad list was logged and left the list before it.
    EXPECT_EQ(m_Log.Texts(Log_Type::LT_Error).size(), 1u);

    // The second part uses the player's own guid, so that getMyCorpsInfo finds the entry and each
    // of its fields can be compared with what Member() set.
    Msg::Msg_LC_RequestCorpsMemberInfoResult r;
    r.set_m_UiType(0);
    r.m_Members().push_back(Member(c_Self, "me"));
    Deliver(JsonMessageID::RequestCorpsMemberInfoResult, r);
    const CorpsMemberInfo* me = role.getMyCorpsInfo();
    ASSERT_NE(me, nullptr);
    EXPECT_EQ(me->Nickname, "me");
    EXPECT_EQ(me->HeroId, 2);
    EXPECT_EQ(me->Level, 30);
    EXPECT_EQ(me->FightScore, 900);
    // The 3 on the wire arrives as the enum value Member.
    EXPECT_EQ(me->Title, LegionTitle::Member);
    EXPECT_EQ(me->Contribution, 40);
    EXPECT_EQ(me->Status, 1);
}

// Claimers follow the same rule as members, but here it is the text of the claim time that can
// make a list unusable.
TEST_F(CorpsInformation, AClaimerListReplacesTheClaimersWholeOrNotAtAll)
{
    RoleInfo& role = MakeRole();
    role.Social().m_Corps.Guid = 5;
    // emplace_back returns the new entry, so this seeds one claimer of which only the guid is set.
    // The first row must replace it.
    role.Social().m_Corps.Confirms.emplace_back().Guid = 1;
    // claimers pairs each guid with its time text, and kept lists the guids the record must hold
    // after the reply.
    struct Case {
        const char* name;
        std::vector<std::pair<std::uint64_t, std::string>> claimers;
        bool automatic;
        std::vector<std::uint64_t> kept;
        std::vector<std::string> published;
    };
    // Dashes and slashes are both accepted, and the seconds may be missing. A date without a time,
    // a word, an empty text and 30 February are refused. The refused rows expect no claimers
    // because the "none" row before them left the list empty, not because a refusal clears it.
    const Case cases[] = {
        {"two claimers",
         {{2, "2024-03-05 14:07:09"}, {3, "2024/3/5 8:05"}},
         true,
         {2, 3},
         {"ge_sync_corps_claimer_info(corps(5u,'',members=[],claimers=[2u,3u]),true)"}},
        {"none", {}, false, {}, {"ge_sync_corps_claimer_info(corps(5u,'',members=[],claimers=[]),false)"}},
        {"a claim time that is no time", {{4, "2024-03-05"}, {5, "yesterday"}}, true, {}, {}},
        {"an empty claim time", {{6, ""}}, true, {}, {}},
        {"a day that does not exist", {{7, "2024-02-30 10:00:00"}}, true, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Msg::Msg_LC_RequestCorpsRequestInfoResult r;
        r.set_m_CorpsGuid(5);
        r.set_m_IsAuto(c.automatic);
        for (const auto& [guid, time] : c.claimers)
            r.m_Confirms().push_back(Claimer(guid, time));
        Deliver(JsonMessageID::RequestCorpsRequestInfoResult, r);
        EXPECT_EQ(Published(), c.published);
        std::vector<std::uint64_t> kept;
        // Claimers are read in list order, which must be the order in which they were sent.
        for (const CorpsClaimerInfo& claimer : role.Social().m_Corps.Confirms)
            kept.push_back(claimer.Guid);
        EXPECT_EQ(kept, c.kept);
    }
    // One error for each refused list, not for each bad time: the row with two unusable times
    // still adds only one to the three.
    EXPECT_EQ(m_Log.Texts(Log_Type::LT_Error).size(), 3u);

    // A third form puts the month first: "3/5/2024" must be read as 5 March, as the comparison
    // below spells out.
    Msg::Msg_LC_RequestCorpsRequestInfoResult r;
    r.m_Confirms().push_back(Claimer(2, "3/5/2024 14:07:09"));
    Deliver(JsonMessageID::RequestCorpsRequestInfoResult, r);
    ASSERT_EQ(role.Social().m_Corps.Confirms.size(), 1u);
    const CorpsClaimerInfo& claimer = role.Social().m_Corps.Confirms[0];
    EXPECT_EQ(claimer.Time, (TableDateTime{2024, 3, 5, 14, 7, 9}));
    EXPECT_EQ(claimer.HeroId, 1);
    EXPECT_EQ(claimer.Nickname, "c2");
    EXPECT_EQ(claimer.Level, 12);
    EXPECT_EQ(claimer.FightScore, 500);
    EXPECT_EQ(claimer.CorpsId, 5u);
    // The wire field m_VipLevel ends up in Vip.
    EXPECT_EQ(claimer.Vip, 3);
}

// The result event repeats the proposed texts whether or not they were accepted, so a window can't
// tell from the texts alone; the code that comes first decides.
TEST_F(CorpsInformation, ANoticeChangeIsKeptOnlyWhenTheLobbyAcceptedIt)
{
    RoleInfo& role = MakeRole();
    role.Social().m_Corps.Notice = "old notice";
    role.Social().m_Corps.Declaration = "old declaration";
    // notice is the text the record must hold after the reply, not the one that was sent.
    struct Case {
        std::int32_t result;
        std::string notice;
        std::string published;
    };
    // The refused reply goes first, while the record still has its old text. After the accepted
    // one there would be no old notice left to compare with.
    const Case cases[] = {
        {206, "old notice", "ge_update_corps_notice_and_declaration_result(206,5u,'new','vow')"},
        {0, "new", "ge_update_corps_notice_and_declaration_result(0,5u,'new','vow')"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        Msg::Msg_LC_CorpsUpdateNoticeResult r;
        r.set_m_Result(c.result);
        r.set_m_CorpsGuid(5);
        r.set_m_Notice("new");
        r.set_m_Declaration("vow");
        Deliver(JsonMessageID::CorpsUpdateNoticeResult, r);
        EXPECT_EQ(Published(), (std::vector<std::string>{c.published}));
        EXPECT_EQ(role.Social().m_Corps.Notice, c.notice);
    }
    EXPECT_EQ(role.Social().m_Corps.Declaration, "vow");
}

// No role is made here, so the list and the operation notice are published from the message alone.
TEST_F(CorpsInformation, TheCorpsListAndTheOperationNoticesGoOutAsFreshRecords)
{
    Msg::Msg_LC_SyncCorpsList list;
    list.set_m_CorpsNumber(40);
    list.set_m_Start(0);
    list.set_m_End(1);
    Msg::Msg_LC_CorpsBrief brief;
    brief.set_m_Guid(5);
    brief.set_m_Name("Iron");
    brief.set_m_Level(3);
    brief.set_m_ChiefName("Bo");
    brief.set_m_Rank(2);
    // Larger than 32 bits can hold (4294967295), so a score narrowed on its way to the event would
    // show.
    brief.set_m_FightScore(12345678901ull);
    brief.set_m_Status(1);
    brief.set_m_ChiefOnline(1);
    brief.set_m_Notice("hi");
    brief.set_m_IconIdex(7);
    brief.set_m_MemberNum(20);
    brief.set_m_IsApply(true);
    list.corpsList().push_back(brief);
    Deliver(JsonMessageID::SyncCorpsList, list);
    // A list with no corps is still published, with a total of 0 and an empty list.
    Msg::Msg_LC_SyncCorpsList empty;
    empty.set_m_CorpsNumber(0);
    Deliver(JsonMessageID::SyncCorpsList, empty);

    Msg::Msg_LC_SyncCorpsOpResult op;
    op.set_m_Result(0);
    op.set_m_OpType(3);
    op.set_m_Nickname("Al");
    op.set_m_TargetGuid(9);
    Deliver(JsonMessageID::CorpsOpResult, op);
    // The three lines come in the order of delivery. Inside the brief the member count 20 stands
    // before the icon 7, although the message sets them the other way round.
    EXPECT_EQ(Published(), (std::vector<std::string>{
                               "ge_sync_all_corps(40,[brief(5u,'Iron',3,'Bo',2,12345678901u,1,1,'hi',20,7,true)])",
                               "ge_sync_all_corps(0,[])", "ge_corps_op_result(op(0,3,'Al',9u))"}));
}

// ---- magic research, god asylum, altar --------------------------------------

class CorpsBuildings : public CorpsFixture {
protected:
    void SetUp() override
    {
        CorpsFixture::SetUp();
        Watch(GfxTopics::GeUpdateMagicReserachProcess);
        Watch(GfxTopics::GeMagicReserachPowerResult);
        Watch(GfxTopics::GeMagicReserachRewardResult);
        Watch(GfxTopics::GeAddResearchPowerResult);
        Watch(GfxTopics::GeRequestGodAsylumInfoResult);
        Watch(GfxTopics::GeGodAsylumResult);
        Watch(GfxTopics::GeRequestAltarInfoResult);
    }
};

// The progress events must come before the power event, so that a window has each research's text
// by the time the totals arrive.
TEST_F(CorpsBuildings, ResearchResultsPublishTheProgressBeforeThePowerAndTheRewardsAsTheyCame)
{
    // entries is how many researches the reply lists; the loop numbers them from 0.
    struct Case {
        const char* name;
        int entries;
        std::vector<std::string> published;
    };
    // With three entries four events are expected, and with none the power event still goes out
    // alone.
    const Case cases[] = {
        {"three researches",
         3,
         {"ge_update_magic_reserach_process(0,'p0')", "ge_update_magic_reserach_process(1,'p1')",
          "ge_update_magic_reserach_process(2,'p2')", "ge_magic_reserach_power_result(3,10,30,100)"}},
        {"none", 0, {"ge_magic_reserach_power_result(3,10,30,100)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Msg::Msg_LC_ResearchPowerResult r;
        r.set_m_DailyResearchPower(3);
        r.set_m_LimitDailyResearchPower(10);
        r.set_m_TotalResearchPower(30);
        r.set_m_LimitTotalResearchPower(100);
        for (int i = 0; i < c.entries; ++i) {
            Msg::Msg_LC_ResearchPowerResult::MagicResearchInfo info;
            // Type i and text "p" plus i mark each entry, so a changed order or a mixed-up pair
            // shows in the published lines.
            info.set_m_MagicResearchType(i);
            info.set_m_Process("p" + std::to_string(i));
            r.m_MagicResearchList().push_back(info);
        }
        Deliver(JsonMessageID::ResearchPowerResult, r);
        EXPECT_EQ(Published(), c.published);
    }

    // Item ids and amounts are two parallel lists: 50 of item 101 and 2 of item 200001. The cost
    // of 7 is part of the message but not of the published record.
    Msg::Msg_LC_ObtainResearchRewardResult reward;
    reward.set_m_Result(0);
    reward.m_ItemId() = {101, 200001};
    reward.m_ItemNum() = {50, 2};
    reward.set_m_CostResearchPower(7);
    Deliver(JsonMessageID::ObtainResearchRewardResult, reward);
    // A refused reward sets only its code, and is published with two empty lists.
    Msg::Msg_LC_ObtainResearchRewardResult refused;
    refused.set_m_Result(105);
    Deliver(JsonMessageID::ObtainResearchRewardResult, refused);
    Msg::Msg_LC_AddResearchPower added;
    added.set_m_MagicResearchType(2);
    added.set_m_ResearchPower(15);
    Deliver(JsonMessageID::AddResearchPower, added);
    EXPECT_EQ(Published(), (std::vector<std::string>{"ge_magic_reserach_reward_result(learn(0,[101,200001],[50,2]))",
                                                     "ge_magic_reserach_reward_result(learn(105,[],[]))",
                                                     "ge_add_research_power_result(2,15)"}));
}

// The reply is delivered twice, before and after a role exists. The counts are published both
// times, while the corps values can only be checked on the second.
TEST_F(CorpsBuildings, TheAsylumInfoSetsTheCorpsValuesAndPassesTheCountsOn)
{
    Msg::Msg_LC_RequestGodAsylumInfoResult r;
    r.set_m_AsylumedNum(2);
    r.set_m_AsylumLimit(5);
    r.m_AsylumList() = {1, 0, 1};
    r.set_m_Contribution(30);
    r.set_m_CorpsExp(400);
    r.set_m_CorpsLevel(3);
    Deliver(JsonMessageID::RequestGodAsylumInfoResult, r);
    RoleInfo& role = MakeRole();
    // Set to 1 so that a handler which looked up the buildings for corps level 3 would have
    // something to change.
    role.Social().m_Corps.MagicLevel = 1;
    Deliver(JsonMessageID::RequestGodAsylumInfoResult, r);
    EXPECT_EQ(Published(), (std::vector<std::string>{"ge_request_god_asylum_info_result(2,5,[1,0,1])",
                                                     "ge_request_god_asylum_info_result(2,5,[1,0,1])"}));
    // Experience, level and contribution come from the reply as they are and do not pass through
    // the published event.
    EXPECT_EQ(role.Social().m_Corps.Experience, 400);
    EXPECT_EQ(role.Social().m_Corps.Level, 3);
    EXPECT_EQ(role.Social().m_Corps.MyContribution, 30);
    // The buildings follow the level only after an offering.
    EXPECT_EQ(role.Social().m_Corps.MagicLevel, 1);
}

// Goes through one offering in five situations and compares three places: the role's purse, its
// corps record and the level on the player's character.
TEST_F(CorpsBuildings, AnAcceptedOfferingCostsTheRoleAndRaisesTheCorpsARefusedOneChangesNothing)
{
    // The table has a single row, for level 4, with building levels 5, 6, 7 and 8. Corps levels 3
    // and 9 therefore have no row.
    LoadTable(CorpsLevelConfigProvider::Instance(),
              "Id\tLevel\tLevelupCost\tCapacity\tViceChiefNum\tMagic\tAltar\tTrain\tShop\n1\t4\t0\t0\t0\t5\t6\t7\t8\n");
    // corps and purse stay empty for the row without a role, where neither is compared. mechaLevel
    // is checked in each row, because the character exists without a role too.
    struct Case {
        const char* name;
        bool role;
        std::int32_t result;
        std::int32_t level;
        std::vector<int> corps;  // level, experience, contribution, magic, altar, train, shop
        std::vector<int> purse;  // money, gold, bound diamonds, reputation
        int mechaLevel;
    };
    // Costs are subtracted and the reputation is added: 1000 - 10 = 990, 100 - 5 = 95 from the
    // gold, 50 - 2 = 48, 10 + 3 = 13. Experience 900 and contribution 25 are the reply's own
    // totals and replace the old 100 and 10. Level 9 is taken although no row describes it, and
    // the buildings then stay at 1.
    const Case cases[] = {
        {"level up with a row", true, 0, 4, {4, 900, 25, 5, 6, 7, 8}, {990, 95, 48, 13}, 4},
        {"same level", true, 0, 3, {3, 900, 25, 1, 1, 1, 1}, {990, 95, 48, 13}, 3},
        {"level up without a row", true, 0, 9, {9, 900, 25, 1, 1, 1, 1}, {990, 95, 48, 13}, 9},
        {"refused", true, 109, 4, {3, 100, 10, 1, 1, 1, 1}, {1000, 100, 50, 10}, 3},
        {"no role", false, 0, 4, {}, {}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row starts from nothing. Without the reset the last row would still find the role
        // made by the row before it.
        LobbyClient::Instance().Reset();
        WorldSystem::Instance().ResetForTests();
        MechaInfo& self = MakePlayerSelf();
        self.SetCorpsLevel(3);
        if (c.role) {
            RoleInfo& role = MakeRole();
            role.m_Money = 1000;
            role.m_Gold = 100;
            role.m_BindDiamond = 50;
            role.m_Reputation = 10;
            CorpsInfo& corps = role.Social().m_Corps;
            corps.Level = 3;
            corps.Experience = 100;
            corps.MyContribution = 10;
            // All four start at 1, which none of the table's building levels equals, so an update
            // from the row can't go unnoticed.
            corps.MagicLevel = corps.AltarLevel = corps.TrainLevel = corps.ShopLevel = 1;
        }
        Msg::Msg_LC_RequestGodAsylumResult r;
        r.set_m_Result(c.result);
        r.set_m_CostMoney(10);
        r.set_m_CostDiamond(5);
        r.set_m_CostBindDiamond(2);
        r.set_m_RewardCorpsPopularity(3);
        r.set_m_CorpsExp(900);
        r.set_m_CorpsLevel(c.level);
        r.set_m_CorpsUserContribution(25);
        Deliver(JsonMessageID::RequestGodAsylumResult, r);
        // The event goes out for each row, also when refused or without a role, and carries the
        // reply's values, not the role's.
        EXPECT_EQ(Published(), (std::vector<std::string>{"ge_god_asylum_result(" + std::to_string(c.result) +
                                                         ",10,5,2,3," + std::to_string(c.level) + ",900,25)"}));
        // The character keeps level 3 both for a refused offering and for an accepted one that
        // finds no role.
        EXPECT_EQ(self.CorpsLevel(), c.mechaLevel);
        // There is no record to read in this row, so the loop moves on before Role() is used.
        if (!c.role)
            continue;
        const RoleInfo& role = Role();
        const CorpsInfo& corps = role.Social().m_Corps;
        EXPECT_EQ((std::vector<int>{corps.Level, corps.Experience, corps.MyContribution, corps.MagicLevel,
                                    corps.AltarLevel, corps.TrainLevel, corps.ShopLevel}),
                  c.corps);
        EXPECT_EQ((std::vector<int>{role.m_Money, role.m_Gold, role.m_BindDiamond, role.m_Reputation}), c.purse);
    }
}

// A function that is not open is still listed, so an entry's position in the list stays the same
// whatever its state. A refused request is published with its code and an empty list.
TEST_F(CorpsBuildings, TheAltarResultListsItsFunctions)
{
    Msg::Msg_LC_RequestAltarInfoResult r;
    r.set_m_Result(0);
    r.set_m_AltarLevel(2);
    Msg::Msg_LC_RequestAltarInfoResult::AltarFunctionInfo open;
    open.set_m_IsOpened(true);
    open.set_m_Level(2);
    Msg::Msg_LC_RequestAltarInfoResult::AltarFunctionInfo shut;
    shut.set_m_IsOpened(false);
    shut.set_m_Level(0);
    r.m_FunctionInfo() = {open, shut};
    Deliver(JsonMessageID::RequestAltarInfoResult, r);
    Msg::Msg_LC_RequestAltarInfoResult none;
    none.set_m_Result(204);
    Deliver(JsonMessageID::RequestAltarInfoResult, none);
    EXPECT_EQ(Published(), (std::vector<std::string>{"ge_request_altar_info_result(0,2,[altar(true,2),altar(false,0)])",
                                                     "ge_request_altar_info_result(204,0,[])"}));
}

// ---- shops ------------------------------------------------------------------

class CorpsShop : public CorpsFixture {
protected:
    void SetUp() override
    {
        // The fixture setup comes first, then the topics. The connection hint is watched too,
        // because purchases and refreshes publish it ahead of their own result.
        CorpsFixture::SetUp();
        Watch(GfxTopics::GeRequestShopInfoResult);
        Watch(GfxTopics::GeNewBuyItemResult);
        Watch(GfxTopics::GeRefreshShopResult);
        Watch(GfxTopics::GeUiConnectHint);
    }
    // Derives the goods from the item number: count is its last digit and price is twice the
    // number. Item 51 gives count 1 and price 102.
    static Msg::Msg_LC_RequestShopInfoResult Shop(std::int32_t type, std::vector<int> items)
    {
        Msg::Msg_LC_RequestShopInfoResult r;
        r.set_m_ShopType(type);
        r.set_m_NextRefreshTime(1700000000000ull);
        r.set_m_RemainRefreshCount(2);
        for (int item : items) {
            Msg::Msg_LC_RequestShopInfoResult::ShopItemInfo info;
            info.set_ItemId(item);
            info.set_Count(item % 10);
            info.set_Price(item * 2);
            info.set_CanBuyTimes(1);
            r.m_ItemList().push_back(info);
        }
        return r;
    }
    // The answer to a purchase that costs 30 money and 5 gold and leaves four purchases. The costs
    // are filled in for refused results as well, so a test can see that they are not taken.
    static Msg::Msg_LC_ExchangeItemInShopResult Purchase(std::int32_t result, std::int32_t shop, std::int32_t position)
    {
        Msg::Msg_LC_ExchangeItemInShopResult r;
        r.set_result(result);
        r.set_m_ShopType(shop);
        r.set_m_ItemIndex(position);
        r.set_m_ItemCanBuyTimes(4);
        Msg::Msg_LC_ExchangeItemInShopResult::CostCurrency money;
        money.set_CurrentType(RoleInfo::c_CurrencyMoney);
        money.set_CostCount(30);
        Msg::Msg_LC_ExchangeItemInShopResult::CostCurrency gold;
        gold.set_CurrentType(RoleInfo::c_CurrencyGold);
        gold.set_CostCount(5);
        r.m_CostList() = {money, gold};
        return r;
    }
};

// The role holds the goods of one shop at a time, in four maps keyed by the position in the
// listing, starting at 0.
TEST_F(CorpsShop, AShopInfoReplacesTheGoodsOfTheShopLoadedBefore)
{
    RoleInfo& role = MakeRole();
    Deliver(JsonMessageID::RequestShopInfoResult, Shop(1, {11, 12, 13}));
    EXPECT_EQ(role.m_GoodsId, (std::map<int, int>{{0, 11}, {1, 12}, {2, 13}}));
    // A shorter listing follows a longer one. If the handler only overwrote entries, positions 1
    // and 2 of the first shop would remain.
    Deliver(JsonMessageID::RequestShopInfoResult, Shop(5, {51}));
    EXPECT_EQ(role.m_GoodsId, (std::map<int, int>{{0, 51}}));
    EXPECT_EQ(role.m_GoodsCount, (std::map<int, int>{{0, 1}}));
    EXPECT_EQ(role.m_GoodsPrice, (std::map<int, int>{{0, 102}}));
    EXPECT_EQ(role.m_BuyTimes, (std::map<int, int>{{0, 1}}));
    // A shop without goods must empty all four maps, not leave the previous shop's goods on show.
    Deliver(JsonMessageID::RequestShopInfoResult, Shop(5, {}));
    EXPECT_TRUE(role.m_GoodsId.empty());
    EXPECT_TRUE(role.m_GoodsCount.empty());
    EXPECT_TRUE(role.m_GoodsPrice.empty());
    EXPECT_TRUE(role.m_BuyTimes.empty());
    // The event tells the shop type, the refresh time and the refreshes left; the goods themselves
    // are read from the role.
    EXPECT_EQ(Published(), (std::vector<std::string>{"ge_request_shop_info_result(1,1700000000000u,2)",
                                                     "ge_request_shop_info_result(5,1700000000000u,2)",
                                                     "ge_request_shop_info_result(5,1700000000000u,2)"}));
    // Without a role there are no tables to fill and no event.
    LobbyClient::Instance().Reset();
    Deliver(JsonMessageID::RequestShopInfoResult, Shop(1, {11}));
    EXPECT_TRUE(Published().empty());
}

// Separates two effects of a successful purchase: the costs are taken for each kind of shop, but
// the purchases left are written to the listing for only some of them.
TEST_F(CorpsShop, APurchaseTakesItsCostsOnlyWhenItSucceededAndOnlyTheMallsShopsRecordTheSlotsPurchasesLeft)
{
    // buyTimes is what the role's listing must hold afterwards; the number in the published text
    // is the one from the reply.
    struct Case {
        const char* name;
        std::int32_t result;
        std::int32_t shop;
        std::int32_t position;
        int money;
        int gold;
        std::map<int, int> buyTimes;
        std::string published;
    };
    // The last listing gave slot 9 one purchase left; the lobby answers 4.
    const Case cases[] = {
        // A VIP gift is no VIP level reward: the VIP record stays as it was.
        {"VIP shop", 0, 5, 9, 70, 15, {{9, 4}}, "ge_new_buy_item_result(0,9,4)"},
        {"tool shop", 0, 1, 9, 70, 15, {{9, 4}}, "ge_new_buy_item_result(0,9,4)"},
        // The corps mall takes the count from the event: the listing stays.
        {"corps shop", 0, 3, 9, 70, 15, {{9, 1}}, "ge_new_buy_item_result(0,9,4)"},
        {"refused", 401, 5, 9, 100, 20, {{9, 1}}, "ge_new_buy_item_result(401,0,0)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Makes the role again for each row and resets its purse and listing, so that no row sees
        // the costs of another.
        RoleInfo& role = MakeRole();
        role.m_Money = 100;
        role.m_Gold = 20;
        role.m_BuyTimes = {{9, 1}};
        // Gives the record a value that is present but empty, so it can be dereferenced below and
        // an entry added by mistake would show.
        role.Progress().m_GrowRewardInfo.VipRewardRecord = std::vector<std::uint8_t>{};
        Deliver(JsonMessageID::ExchangeItemInShopResult, Purchase(c.result, c.shop, c.position));
        // The hint comes first in each row. For the refused purchase the event then reports slot 0
        // and count 0, although the reply said 9 and 4.
        EXPECT_EQ(Published(), (std::vector<std::string>{"ge_ui_connect_hint(false,false)", c.published}));
        // Successful rows end at 100 - 30 = 70 money and 20 - 5 = 15 gold; the refused row keeps
        // 100 and 20.
        EXPECT_EQ(role.m_Money, c.money);
        EXPECT_EQ(role.m_Gold, c.gold);
        EXPECT_EQ(*role.Progress().m_GrowRewardInfo.VipRewardRecord, std::vector<std::uint8_t>{});
        EXPECT_EQ(role.m_BuyTimes, c.buyTimes);
    }
    // Without a body only the connection hint closes.
    DeliverEmpty(JsonMessageID::ExchangeItemInShopResult);
    EXPECT_EQ(Published(), (std::vector<std::string>{"ge_ui_connect_hint(false,false)"}));
}

// A refresh that worked has no event of its own: its visible effects are the cost and a new
// request for the shop's goods, whose answer brings the listing.
TEST_F(CorpsShop, AFailedRefreshIsReportedAndASuccessfulOneTakesItsCostSilentlyAndAsksForTheShopAgain)
{
    std::vector<std::pair<JsonMessageID, Bytes>> sent;
    // The tap records what the lobby wants to send, as an id with its body bytes, so no connection
    // is needed to see the request.
    Lobby().Link().SetFeatureRequestTap(MyAction<const JsonMessage&>(
        [&sent](const JsonMessage& msg) { sent.emplace_back(static_cast<JsonMessageID>(msg.m_ID), BodyBytes(msg)); }));
    // The expected request is made by the builder the request test covers, for shop 3, the type
    // that the replies below carry.
    const auto shopInfoRequest =
        std::make_pair(JsonMessageID::RequestShopInfo, BodyBytes(Lobby().CorpsInfo().BuildRequestCorpsShopInfo(3)));
    RoleInfo& role = MakeRole();
    role.m_Gold = 50;
    Msg::Msg_LC_RefreshShopResult refused;
    refused.set_m_Result(402);
    refused.set_m_ShopType(3);
    Deliver(JsonMessageID::RefreshShopResult, refused);
    EXPECT_EQ(Published(),
              (std::vector<std::string>{"ge_ui_connect_hint(false,false)", "ge_refresh_shop_result(402)"}));
    // A refused refresh must not ask for the shop again.
    EXPECT_TRUE(sent.empty());

    Msg::Msg_LC_RefreshShopResult paid;
    paid.set_m_Result(0);
    paid.set_m_ShopType(3);
    Msg::Msg_LC_RefreshShopResult::CostCurrency cost;
    cost.set_CurrentType(RoleInfo::c_CurrencyGold);
    cost.set_CostCount(20);
    // The cost is optional in this message and is set only here: 50 gold less 20 leaves the 30
    // checked below.
    paid.set_m_Cost(cost);
    Deliver(JsonMessageID::RefreshShopResult, paid);
    // Without a cost nothing is taken, and the shop is asked for again all the same.
    Msg::Msg_LC_RefreshShopResult free;
    free.set_m_Result(0);
    free.set_m_ShopType(3);
    Deliver(JsonMessageID::RefreshShopResult, free);
    // Two successful refreshes publish two hints and no refresh result.
    EXPECT_EQ(Published(),
              (std::vector<std::string>{"ge_ui_connect_hint(false,false)", "ge_ui_connect_hint(false,false)"}));
    EXPECT_EQ(role.m_Gold, 30);
    // Both successes led to the same request, the paid one and the one without a cost.
    EXPECT_EQ(sent, (std::vector<std::pair<JsonMessageID, Bytes>>{shopInfoRequest, shopInfoRequest}));
    // Emptied so that the last check covers only the reply without a body, which closes the hint
    // but asks for nothing.
    sent.clear();
    DeliverEmpty(JsonMessageID::RefreshShopResult);
    EXPECT_EQ(Published(), (std::vector<std::string>{"ge_ui_connect_hint(false,false)"}));
    EXPECT_TRUE(sent.empty());
    // The tap holds a reference to the local vector, so it is removed before the vector goes out
    // of scope.
    Lobby().Link().SetFeatureRequestTap({});
}

// ---- training and corps battle ------------------------------------------------

class CorpsTraining : public CorpsFixture {
protected:
    // Watches the battle topics in two groups. An event that also went to "ui" would add a line to
    // Published() and break the exact comparisons below.
    void SetUp() override
    {
        CorpsFixture::SetUp();
        Watch(GfxTopics::GeRequestCorpsTrainingInfoResult);
        Watch(GfxTopics::GeRequestCorpsChallengeDetailResult);
        Watch(GfxTopics::GeCorpsTrainingChallengeResult);
        Watch(GfxTopics::GeHandleRequestCorpsBattleInfo);
        Watch(GfxTopics::GeHandleRequestBattleRoomInfo);
        Watch(GfxTopics::GeSyncSingleBattleResult);
        Watch(GfxTopics::GeSignUpBattleResult);
        // The same names in group "ui", which the catalogue does not have.
        using Rank = CorpsBattleRankInfo;
        // WatchName needs the argument types spelled out, because there is no catalogue topic to
        // take them from. They have to match the arguments of the event.
        WatchName<std::int32_t, std::string, std::int32_t, Rank, Rank, std::vector<Rank>, std::int32_t>(
            "ge_handle_request_corps_battle_info", "ui");
        WatchName<std::vector<CorpsBattleRoomInfo>>("ge_handle_request_battle_room_info", "ui");
        WatchName<std::int32_t, std::vector<std::int32_t>>("ge_sync_single_battle_result", "ui");
        WatchName<std::int32_t>("ge_sign_up_battle_result", "ui");
    }
};

// Results are passed on to the window without a role being made. The published challenge detail
// has its own order: index, time, remaining, total, and only then the state.
TEST_F(CorpsTraining, TrainingResultsReachTheTrainingWindow)
{
    Msg::Msg_LC_EnterCorpsTrainingResult training;
    training.m_IsOpenedList() = {true, false};
    training.m_CurrentProcessList() = {"1/3", "0/3"};
    Deliver(JsonMessageID::EnterCorpsTrainingResult, training);

    Msg::Msg_LC_RequestCorpsChallengeDetailResult detail;
    detail.set_m_Index(1);
    detail.set_m_Stat(2);
    detail.set_m_CDTime(600);
    detail.set_m_RemainCount(1);
    detail.set_m_TotalCount(3);
    Msg::Msg_LC_RequestCorpsChallengeDetailResult::DamageRank rank;
    rank.set_m_Rank(1);
    rank.set_m_Name("Al");
    rank.set_m_Damge(5000);
    detail.m_RankList().push_back(rank);
    Deliver(JsonMessageID::RequestCorpsChallengeDetailResult, detail);
    // The same detail with an empty ranking must still be published, with an empty list at its
    // end.
    detail.m_RankList().clear();
    Deliver(JsonMessageID::RequestCorpsChallengeDetailResult, detail);
    EXPECT_EQ(Published(),
              (std::vector<std::string>{"ge_request_corps_training_info_result([true,false],['1/3','0/3'])",
                                        "ge_request_corps_challenge_detail_result(1,600u,1,3,2,[damage(1,'Al',5000)])",
                                        "ge_request_corps_challenge_detail_result(1,600u,1,3,2,[])"}));
}

// An accepted challenge is answered through the scene's boss lists and not through an event; a
// refused one is the other way round.
TEST_F(CorpsTraining, AnAcceptedChallengeLeavesTheBossesHealthForTheSceneARefusedOneIsReported)
{
    SceneContextInfo& scene = WorldSystem::Instance().SceneContext();
    // Values from before the replies, so the refused row can show that they are still there.
    scene.SetBossIdList({1});
    scene.SetBossHpList({10});
    struct Case {
        std::int32_t result;
        std::vector<int> ids;
        std::vector<int> hps;
        std::vector<std::string> published;
    };
    // The refused row comes first, since the accepted one overwrites the seeded lists. Both
    // replies carry the same bosses, so the result code alone decides whether they are stored.
    const Case cases[] = {
        {111, {1}, {10}, {"ge_corps_training_challenge_result(111)"}},
        {0, {7, 8}, {700, 800}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        Msg::Msg_LC_CorpsTrainingChallengeResult r;
        r.set_m_Result(c.result);
        r.m_BossIdList() = {7, 8};
        r.m_BossHpList() = {700, 800};
        Deliver(JsonMessageID::CorpsTrainingChallengeResult, r);
        EXPECT_EQ(Published(), c.published);
        EXPECT_EQ(scene.BossIdList(), c.ids);
        EXPECT_EQ(scene.BossHpList(), c.hps);
    }
}

// Each battle event must appear once, prefixed with "corps:", although the same names are also
// watched in "ui".
TEST_F(CorpsTraining, CorpsBattleResultsArriveInTheCorpsGroupOnly)
{
    Msg::Msg_LC_RequestCorpsBattleInfoResult::BattleRankMsg mine;
    mine.set_Rank(2);
    mine.set_CorpsName("Iron");
    mine.set_CorpsFightScore(900);
    mine.set_CorpsSeasonScore(40);
    mine.set_CorpsIconIndex(3);
    // Copied from mine, so only rank and name differ. The expected texts therefore share 900, 40
    // and 3.
    Msg::Msg_LC_RequestCorpsBattleInfoResult::BattleRankMsg first = mine;
    first.set_Rank(1);
    first.set_CorpsName("Gold");

    Msg::Msg_LC_RequestCorpsBattleInfoResult info;
    info.set_m_BattleState(1);
    info.set_m_PreBattleCorpsName("Stone");
    info.set_m_PreBattleResult(2);
    info.set_m_RemainTime(60);
    info.set_m_MyCorpsInfo(mine);
    info.set_m_CurrentVsCorpsInfo(first);
    info.m_BattleRankList() = {first, mine};
    Deliver(JsonMessageID::RequestCorpsBattleInfoResult, info);
    // No opponent yet, and no ranking.
    Msg::Msg_LC_RequestCorpsBattleInfoResult alone;
    // Opponent, ranking, previous battle and time are left unset. The event still has its full set
    // of arguments: the missing opponent becomes a rank record of zeros with an empty name.
    alone.set_m_BattleState(0);
    alone.set_m_MyCorpsInfo(mine);
    Deliver(JsonMessageID::RequestCorpsBattleInfoResult, alone);

    Msg::Msg_LC_RequestBattleRoomInfoResult rooms;
    Msg::Msg_LC_RequestBattleRoomInfoResult::BattleRoomInfo room;
    room.set_CurrentMembers(3);
    room.set_MaxMembers(5);
    room.set_State(1);
    rooms.m_BattleRoomList().push_back(room);
    Deliver(JsonMessageID::RequestBattleRoomInfoResult, rooms);
    Msg::Msg_LC_SyncCorpsSingleBattleResult single;
    single.set_m_MyBattleIndex(2);
    single.m_AllBattleStateList() = {1, 0, 2};
    Deliver(JsonMessageID::SyncCorpsSingleBattleResult, single);
    Msg::Msg_LC_SignUpCorpsBattleResult signUp;
    signUp.set_m_Result(123);
    Deliver(JsonMessageID::SignUpCorpsBattleResult, signUp);

    const std::string m = "rank(2,'Iron',900,40,3)";
    const std::string f = "rank(1,'Gold',900,40,3)";
    // The opponent comes before the player's own corps in the event, although the message sets
    // them in the opposite order.
    EXPECT_EQ(Published(),
              (std::vector<std::string>{
                  "corps:ge_handle_request_corps_battle_info(1,'Stone',2," + f + "," + m + ",[" + f + "," + m + "],60)",
                  "corps:ge_handle_request_corps_battle_info(0,'',0,rank(0,'',0,0,0)," + m + ",[],0)",
                  "corps:ge_handle_request_battle_room_info([room(3,5,1)])",
                  "corps:ge_sync_single_battle_result(2,[1,0,2])", "corps:ge_sign_up_battle_result(123)"}));
}

// Seeds one value in each place the handlers write to, sends a row of results without a body, and
// compares those places at the end.
TEST_F(CorpsTraining, AResultWithoutItsBodyChangesNothingAndPublishesNothing)
{
    RoleInfo& role = MakeRole();
    role.Social().m_Corps.Guid = 5;
    role.Social().m_Corps.Name = "Iron";
    role.Social().m_Corps.Members.TryAdd(1, CorpsMemberInfo{1, "old"});
    role.m_Money = 100;
    // Written straight into the map, as if a shop had been loaded before.
    role.m_GoodsId[0] = 11;
    WorldSystem::Instance().SceneContext().SetBossIdList({1});
    // The purchase and refresh results are not in this list because they publish the connection
    // hint even without a body, which the shop tests check.
    for (JsonMessageID id : {JsonMessageID::CorpsOpResult,
                             JsonMessageID::SyncCorpsInfo,
                             JsonMessageID::CorpsUpdateNoticeResult,
                             JsonMessageID::SyncCorpsList,
                             JsonMessageID::ResearchPowerResult,
                             JsonMessageID::ObtainResearchRewardResult,
                             JsonMessageID::RequestGodAsylumInfoResult,
                             JsonMessageID::RequestGodAsylumResult,
                             JsonMessageID::RequestAltarInfoResult,
                             JsonMessageID::RequestShopInfoResult,
                             JsonMessageID::AddResearchPower,
                             JsonMessageID::RequestCorpsGeneralInfoResult,
                             JsonMessageID::RequestCorpsMemberInfoResult,
                             JsonMessageID::RequestCorpsRequestInfoResult,
                             JsonMessageID::EnterCorpsTrainingResult,
                             JsonMessageID::RequestCorpsChallengeDetailResult,
                             JsonMessageID::CorpsTrainingChallengeResult,
                             JsonMessageID::RequestCorpsBattleInfoResult,
                             JsonMessageID::RequestBattleRoomInfoResult,
                             JsonMessageID::SignUpCorpsBattleResult,
                             JsonMessageID::SyncCorpsSingleBattleResult}) {
        SCOPED_TRACE(static_cast<int>(id));
        DeliverEmpty(id);
        // Checked after each id, so the trace names the handler that published something.
        EXPECT_TRUE(Published().empty());
    }
    // The state is compared once after the loop, since no id in the list may change it.
    EXPECT_EQ(role.Social().m_Corps.Name, "Iron");
    EXPECT_EQ(role.Social().m_Corps.Members.Size(), 1u);
    EXPECT_EQ(role.m_Money, 100);
    EXPECT_EQ(role.m_GoodsId, (std::map<int, int>{{0, 11}}));
    EXPECT_EQ(WorldSystem::Instance().SceneContext().BossIdList(), (std::vector<int>{1}));
}

}  // namespace
