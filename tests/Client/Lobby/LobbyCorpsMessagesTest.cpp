// The corps family's membership part: each request's frame (id, JSON part,
// body bytes), and each result's effect on the current role and the player's
// character and its publication (topic, group, arguments).

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "GameObjects/Characters/MechaInfo.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/RobotLogicSystem.h"
#include "LobbyCorpsTestSupport.h"

namespace {

using namespace CorpsTests;

// Each row pairs a builder call with the exact protobuf bytes it must yield. A tag byte is the
// field number times 8 plus the wire type, so in the create row 0x0A is field 1 as text, 0x02 its
// length, 0x18 0x03 is field 3 with the varint 3, and 0x20 0x01 is field 4 set to true. Field
// numbers and the order of arguments are therefore fixed by this table: the invitation answer
// takes (5, 9, 0) but sends 0, 9, 5, with the 0 written out as 0x08 0x00.
TEST(LobbyCorpsRequests, MembershipRequestsCarryTheirIdTheGuidAndTheirBody)
{
    struct Case {
        const char* name;
        // A callable rather than a finished message, so the building happens inside the loop,
        // where SCOPED_TRACE already names the row if it fails.
        std::function<JsonMessage()> build;
        JsonMessageID id;
        // Kept apart from body because an empty byte list alone could not tell a message without a
        // protobuf part from one whose protobuf part encodes to nothing.
        bool hasBody;
        Bytes body;
    };
    const Case cases[] = {
        // The diamonds flag always travels as true.
        {"create",
         [] { return Lobby().Corps().BuildCreateCorps("ab", "n", 3); },
         JsonMessageID::CorpsCreate,
         true,
         {0x0A, 0x02, 'a', 'b', 0x12, 0x01, 'n', 0x18, 0x03, 0x20, 0x01}},
        {"dissolve",
         [] { return Lobby().Corps().BuildDissolveCorps(5); },
         JsonMessageID::CorpsDissolve,
         true,
         {0x08, 0x05}},
        {"check name",
         [] { return Lobby().Corps().BuildCheckCorpsName("ab"); },
         JsonMessageID::CheckCorpsName,
         true,
         {0x0A, 0x02, 'a', 'b'}},
        {"join", [] { return Lobby().Corps().BuildJoinCorps(5); }, JsonMessageID::CorpsJoin, true, {0x08, 0x05}},
        {"quit", [] { return Lobby().Corps().BuildQuitCorps(5); }, JsonMessageID::CorpsQuit, true, {0x08, 0x05}},
        {"agree claimer",
         [] { return Lobby().Corps().BuildAgreeCorpsClaimer(9, 5); },
         JsonMessageID::CorpsAgreeClaimer,
         true,
         {0x08, 0x09, 0x10, 0x05}},
        {"refuse claimer",
         [] { return Lobby().Corps().BuildRefuseCorpsClaimer(9, 5); },
         JsonMessageID::CorpsRefuseClaimer,
         true,
         {0x08, 0x09, 0x10, 0x05}},
        {"refuse all, the JSON part only",
         [] { return Lobby().Corps().BuildRefuseCorpsAllClaimer(); },
         JsonMessageID::CorpsRefuseAllClaimer,
         false,
         {}},
        {"kick out",
         [] { return Lobby().Corps().BuildKickoutCorpsMember(9, 5); },
         JsonMessageID::CorpsKickout,
         true,
         {0x08, 0x09, 0x10, 0x05}},
        {"appoint",
         [] { return Lobby().Corps().BuildAppointCorpsMember(9, LegionTitle::ViceLeader, 5); },
         JsonMessageID::CorpsAppoint,
         true,
         {0x08, 0x09, 0x10, 0x02, 0x18, 0x05}},
        // By guid no nickname travels; by name the guid 0 is left out.
        {"invite by guid",
         [] { return Lobby().Corps().BuildCorpsInvitation(9); },
         JsonMessageID::InviteJoinCorps,
         true,
         {0x08, 0x09}},
        {"invite by name",
         [] { return Lobby().Corps().BuildCorpsInvitationByName("Al"); },
         JsonMessageID::InviteJoinCorps,
         true,
         {0x12, 0x02, 'A', 'l'}},
        {"answer an invitation",
         [] { return Lobby().Corps().BuildCorpsInvitationResult(5, 9, 0); },
         JsonMessageID::CorpsInvitationResult,
         true,
         {0x08, 0x00, 0x10, 0x09, 0x18, 0x05}},
        {"automatic acceptance",
         [] { return Lobby().Corps().BuildSetCorpsAutoAccept(5, true); },
         JsonMessageID::SetCorpsAutoAccept,
         true,
         {0x08, 0x05, 0x10, 0x01}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        JsonMessage msg = c.build();
        EXPECT_EQ(msg.m_ID, static_cast<std::int32_t>(c.id));
        // The whole JSON part is compared, so a further key next to m_Guid would fail the row.
        // This holds for the request without a body too.
        EXPECT_EQ(msg.m_JsonData, nlohmann::json({{"m_Guid", Lobby().Guid()}}));
        // A fatal check: when the presence of the body is already wrong, the test ends here
        // instead of going on to compare bytes.
        ASSERT_EQ(msg.m_ProtoData != nullptr, c.hasBody);
        EXPECT_EQ(BodyBytes(msg), c.body);
        // Having the right parts is not enough; the message must also pass through the
        // dispatcher's framing. The refuse-all row shows that framing accepts a null m_ProtoData.
        EXPECT_NO_THROW(JsonMessageDispatcher::BuildNodeMessage(msg));
    }
}

// ---- the result side -------------------------------------------------------

class CorpsMembership : public CorpsFixture {
protected:
    // The tests below compare the complete list of publications, so the topics watched here decide
    // what they can notice. A new result with a new topic needs its Watch line here before a row
    // can expect it. The expected texts repeat the spelling of the topics letter by letter, as in
    // ge_disslove_corps_result.
    void SetUp() override
    {
        CorpsFixture::SetUp();
        Watch(GfxTopics::GeCheckCorpsName);
        Watch(GfxTopics::GeCreateCorpsResult);
        Watch(GfxTopics::GeDissloveCorpsResult);
        Watch(GfxTopics::GeJoinCorpsResult);
        Watch(GfxTopics::GeQuitCorpsResult);
        Watch(GfxTopics::GeAgreeCorpsClaimerResult);
        Watch(GfxTopics::GeRefuseCorpsClaimerResult);
        Watch(GfxTopics::GeRefuseCorpsAllClaimerResult);
        Watch(GfxTopics::GeKickoutCorpsMemberResult);
        Watch(GfxTopics::GeAppointCorpsMemeberResult);
        Watch(GfxTopics::GeCorpsBeingInvited);
        Watch(GfxTopics::GeCorpsAutoAcceptClaimerResult);
        Watch(GfxTopics::GePlayerJoinCoprsResult);
        Watch(GfxTopics::GePlayerLeaveCoprsResult);
    }
    // The player's character as a member of a corps.
    MechaInfo& MarkedPlayerSelf()
    {
        MechaInfo& self = MakePlayerSelf();
        self.SetCorpsName("Iron");
        self.SetCorpsIconIndex(4);
        self.SetCorpsLevel(3);
        // Lowered last, after the level has been set, so that a raised flag found later in a test
        // comes from the delivered message and not from this preparation.
        self.SetCorpsLevelChanged(false);
        return self;
    }
    // Folds name, icon and level into one text, so a row can state all three in a single column.
    // The character prepared above gives "Iron/4/3"; one without a corps gives "/0/0", with
    // nothing before the first slash because its name is empty.
    static std::string Marks(const MechaInfo& self)
    {
        return self.GetCorpsName() + "/" + std::to_string(self.GetCorpsIconIndex()) + "/" +
               std::to_string(self.CorpsLevel());
    }
};

// These results are passed on to the UI and leave the role's corps alone, whether they report
// success or refusal. The expected text is the topic followed by its arguments, where a guid
// carries the suffix u, a string stands in single quotes, and codes, titles and booleans are bare:
// an appointment of user 9 to title 2 reads (0,9u,2).
TEST_F(CorpsMembership, ResultsWithoutAnEffectPublishTheirCodeAndIds)
{
    // One role serves all rows and is not reset between them, so a row that wrongly entered a
    // corps would also make the rows after it fail.
    MakeRole();
    struct Case {
        const char* name;
        std::function<void(CorpsMembership&)> deliver;
        std::string published;
    };
    const Case cases[] = {
        {"name free",
         [](CorpsMembership& t) {
             Msg::Msg_LC_CheckCorpsNameResult r;
             r.set_m_Result(0);
             t.Deliver(JsonMessageID::CheckCorpsNameResult, r);
         },
         "ge_check_corps_name(0)"},
        {"name taken",
         [](CorpsMembership& t) {
             Msg::Msg_LC_CheckCorpsNameResult r;
             r.set_m_Result(102);
             t.Deliver(JsonMessageID::CheckCorpsNameResult, r);
         },
         "ge_check_corps_name(102)"},
        {"join applied",
         [](CorpsMembership& t) {
             Msg::Msg_LC_CorpsJoinResult r;
             r.set_m_Result(301);
             // The result names corps 5, yet the role must still have corps 0 afterwards: applying
             // is not joining. Membership arrives with the separate UserJoinCorps push, tested
             // further down.
             r.set_m_CorpsGuid(5);
             t.Deliver(JsonMessageID::CorpsJoinResult, r);
         },
         "ge_join_corps_result(301,5u)"},
        {"join refused",
         [](CorpsMembership& t) {
             Msg::Msg_LC_CorpsJoinResult r;
             r.set_m_Result(209);
             r.set_m_CorpsGuid(5);
             t.Deliver(JsonMessageID::CorpsJoinResult, r);
         },
         "ge_join_corps_result(209,5u)"},
        {"claimer agreed",
         [](CorpsMembership& t) {
             Msg::Msg_LC_CorpsAgreeClaimerResult r;
             r.set_m_Result(0);
             r.set_m_UserGuid(9);
             t.Deliver(JsonMessageID::CorpsAgreeClaimerResult, r);
         },
         "ge_agree_corps_claimer_result(0,9u)"},
        {"claimer gone",
         [](CorpsMembership& t) {
             Msg::Msg_LC_CorpsAgreeClaimerResult r;
             r.set_m_Result(107);
             r.set_m_UserGuid(9);
             t.Deliver(JsonMessageID::CorpsAgreeClaimerResult, r);
         },
         "ge_agree_corps_claimer_result(107,9u)"},
        {"one claimer refused",
         [](CorpsMembership& t) {
             Msg::Msg_LC_CorpsRefuseClaimerResult r;
             r.set_m_Result(0);
             r.set_m_UserGuid(9);
             t.Deliver(JsonMessageID::CorpsRefuseClaimerResult, r);
         },
         "ge_refuse_corps_claimer_result(0,9u)"},
        {"refusing one without the power",
         [](CorpsMembership& t) {
             Msg::Msg_LC_CorpsRefuseClaimerResult r;
             r.set_m_Result(206);
             r.set_m_UserGuid(9);
             t.Deliver(JsonMessageID::CorpsRefuseClaimerResult, r);
         },
         "ge_refuse_corps_claimer_result(206,9u)"},
        {"all claimers refused",
         [](CorpsMembership& t) {
             Msg::Msg_LC_CorpsRefuseAllClaimerResult r;
             r.set_m_Result(0);
             t.Deliver(JsonMessageID::CorpsRefuseAllClaimerResult, r);
         },
         "ge_refuse_corps_all_claimer_result(0)"},
        {"refusing all without the power",
         [](CorpsMembership& t) {
             Msg::Msg_LC_CorpsRefuseAllClaimerResult r;
             r.set_m_Result(206);
             t.Deliver(JsonMessageID::CorpsRefuseAllClaimerResult, r);
         },
         "ge_refuse_corps_all_claimer_result(206)"},
        {"member kicked out",
         [](CorpsMembership& t) {
             Msg::Msg_LC_CorpsKickoutResult r;
             r.set_m_Result(0);
             r.set_m_UserGuid(9);
             t.Deliver(JsonMessageID::CorpsKickoutResult, r);
         },
         "ge_kickout_corps_member_result(0,9u)"},
        {"kicking out without the power",
         [](CorpsMembership& t) {
             Msg::Msg_LC_CorpsKickoutResult r;
             r.set_m_Result(206);
             r.set_m_UserGuid(9);
             t.Deliver(JsonMessageID::CorpsKickoutResult, r);
         },
         "ge_kickout_corps_member_result(206,9u)"},
        {"member appointed",
         [](CorpsMembership& t) {
             Msg::Msg_LC_CorpsAppointResult r;
             r.set_m_Result(0);
             r.set_m_UserGuid(9);
             r.set_m_Title(2);
             t.Deliver(JsonMessageID::CorpsAppointResult, r);
         },
         "ge_appoint_corps_memeber_result(0,9u,2)"},
        {"no title left",
         [](CorpsMembership& t) {
             Msg::Msg_LC_CorpsAppointResult r;
             r.set_m_Result(106);
             r.set_m_UserGuid(9);
             // The title is passed on with a failure code as well, so the UI gets the same three
             // arguments whether or not the appointment went through.
             r.set_m_Title(2);
             t.Deliver(JsonMessageID::CorpsAppointResult, r);
         },
         "ge_appoint_corps_memeber_result(106,9u,2)"},
        {"invited",
         [](CorpsMembership& t) {
             Msg::Msg_LC_CorpsInvitation r;
             r.set_m_CorpsGuid(5);
             r.set_m_InviterGuid(9);
             r.set_m_InviterName("Bo");
             r.set_m_CorpsName("Iron");
             t.Deliver(JsonMessageID::CorpsInvitation, r);
         },
         "ge_corps_being_invited(5u,9u,'Bo','Iron')"},
        {"automatic acceptance on",
         [](CorpsMembership& t) {
             Msg::Msg_LC_SetCorpsAutoAcceptResult r;
             r.set_m_Result(0);
             r.set_m_Auto(true);
             t.Deliver(JsonMessageID::SetCorpsAutoAcceptResult, r);
         },
         "ge_corps_auto_accept_claimer_result(0,true)"},
        {"automatic acceptance refused",
         [](CorpsMembership& t) {
             Msg::Msg_LC_SetCorpsAutoAcceptResult r;
             r.set_m_Result(205);
             r.set_m_Auto(false);
             t.Deliver(JsonMessageID::SetCorpsAutoAcceptResult, r);
         },
         "ge_corps_auto_accept_claimer_result(205,false)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.deliver(*this);
        // Comparing with a list of exactly one entry also catches a result that is published twice
        // or that sets off a second topic.
        EXPECT_EQ(Published(), (std::vector<std::string>{c.published}));
        EXPECT_EQ(Role().Social().m_Corps.Guid, 0u);
    }
}

// On success the diamond cost is taken from m_Gold and the bound cost from m_BindDiamond: 100 - 30
// = 70 and 20 - 5 = 15. The refused rows carry the same costs in the message, so it is the result
// code, not a zero cost, that must keep the balance at 100 and 20. The publication goes out in
// every row, even without a role.
TEST_F(CorpsMembership, ACreatedCorpsCostsItsDiamondsAndARefusedOneCostsNothing)
{
    struct Case {
        const char* name;
        bool role;
        std::int32_t result;
        int gold;
        int bound;
        std::uint64_t corps;
        // The arguments are the code, the bound cost and the diamond cost. The 5 is the cost and
        // not the guid, which happens to have the same value here; a guid would be printed as 5u.
        std::string published;
    };
    const Case cases[] = {
        {"created", true, 0, 70, 15, 5, "ge_create_corps_result(0,5,30)"},
        {"name taken", true, 102, 100, 20, 0, "ge_create_corps_result(102,5,30)"},
        {"too poor", true, 101, 100, 20, 0, "ge_create_corps_result(101,5,30)"},
        {"no role", false, 0, 0, 0, 0, "ge_create_corps_result(0,5,30)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the role of the row before. Without this the "no role" row would still find one,
        // and balances already charged would carry over.
        LobbyClient::Instance().Reset();
        if (c.role) {
            RoleInfo& role = MakeRole();
            role.m_Gold = 100;
            role.m_BindDiamond = 20;
        }
        Msg::Msg_LC_CorpsCreateResult r;
        r.set_m_Result(c.result);
        r.set_m_CostBindDiamond(5);
        r.set_m_CostDiamond(30);
        r.set_m_CorpsGuid(5);
        Deliver(JsonMessageID::CorpsCreateResult, r);
        EXPECT_EQ(Published(), (std::vector<std::string>{c.published}));
        // The row without a role has no balance to look at; its zeros in the table are fillers
        // that are never compared.
        if (c.role) {
            EXPECT_EQ(Role().m_Gold, c.gold);
            EXPECT_EQ(Role().m_BindDiamond, c.bound);
            EXPECT_EQ(Role().Social().m_Corps.Guid, c.corps);
        }
    }
}

// Success must clear the role's corps and the character's marks together; a refusal must touch
// neither. The character is optional: outside a scene the role still leaves the corps and the
// result is still published, unlike the join and leave pushes below, which publish nothing there.
TEST_F(CorpsMembership, ADissolveOrQuitLeavesTheCorpsOnlyWhenItSucceeded)
{
    struct Case {
        const char* name;
        JsonMessageID id;
        std::int32_t result;
        bool mecha;
        std::uint64_t corps;
        std::string marks;
        std::string published;
    };
    const Case cases[] = {
        {"dissolved", JsonMessageID::CorpsDissolveResult, 0, true, 0, "/0/0", "ge_disslove_corps_result(0)"},
        {"dissolve refused", JsonMessageID::CorpsDissolveResult, 108, true, 5, "Iron/4/3",
         "ge_disslove_corps_result(108)"},
        {"dissolved outside a scene", JsonMessageID::CorpsDissolveResult, 0, false, 0, "",
         "ge_disslove_corps_result(0)"},
        {"quit", JsonMessageID::CorpsQuitResult, 0, true, 0, "/0/0", "ge_quit_corps_result(0)"},
        {"quit refused", JsonMessageID::CorpsQuitResult, 210, true, 5, "Iron/4/3", "ge_quit_corps_result(210)"},
        {"quit outside a scene", JsonMessageID::CorpsQuitResult, 0, false, 0, "", "ge_quit_corps_result(0)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the character of the row before, so that the rows "outside a scene" really have
        // none. It has to come before MarkedPlayerSelf, since the pointer taken there must refer
        // to the character of this row.
        WorldSystem::Instance().ResetForTests();
        // The guid is set anew in each row because a preceding successful row has left it at 0.
        // Without it a refused row could not show that corps 5 is kept.
        MakeRole().Social().m_Corps.Guid = 5;
        MechaInfo* self = c.mecha ? &MarkedPlayerSelf() : nullptr;
        // The two results are distinct message types with the same m_Result field, so the row's id
        // selects which one to fill and deliver.
        if (c.id == JsonMessageID::CorpsDissolveResult) {
            Msg::Msg_LC_CorpsDissolveResult r;
            r.set_m_Result(c.result);
            Deliver(c.id, r);
        } else {
            Msg::Msg_LC_CorpsQuitResult r;
            r.set_m_Result(c.result);
            Deliver(c.id, r);
        }
        EXPECT_EQ(Published(), (std::vector<std::string>{c.published}));
        EXPECT_EQ(Role().Social().m_Corps.Guid, c.corps);
        if (self) {
            EXPECT_EQ(Marks(*self), c.marks);
            // The flag was lowered in MarkedPlayerSelf, so it must be raised after a success, when
            // the level drops from 3 to 0, and must stay down after a refusal.
            EXPECT_EQ(self->CorpsLevelChanged(), c.result == 0);
        }
    }
}

// The push has two effects with different needs. Entering the corps needs a role; showing the
// marks and publishing need the role and the character. So outside a scene the role gets corps 5
// in silence, and a character without a role keeps "/0/0".
TEST_F(CorpsMembership, TheJoinPushEntersTheCorpsAndShowsItOverTheCharacter)
{
    struct Case {
        const char* name;
        bool role;
        bool mecha;
        std::string marks;
        std::vector<std::string> published;
    };
    const Case cases[] = {
        {"in a scene", true, true, "Iron/4/3", {"ge_player_join_coprs_result('Iron')"}},
        {"outside a scene", true, false, "", {}},
        {"no role", false, true, "/0/0", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both singletons are reset because the rows switch the role and the character on and off
        // independently; a leftover of either would turn a row into the "in a scene" case.
        LobbyClient::Instance().Reset();
        WorldSystem::Instance().ResetForTests();
        if (c.role)
            MakeRole();
        MechaInfo* self = c.mecha ? &MakePlayerSelf() : nullptr;
        Msg::Msg_LC_UserJoinCorps r;
        r.set_m_CorpsGuid(5);
        r.set_m_CorpsName("Iron");
        r.set_m_CorpsIconIndex(4);
        r.set_m_CorpsLevel(3);
        Deliver(JsonMessageID::UserJoinCorps, r);
        EXPECT_EQ(Published(), c.published);
        if (c.role) {
            EXPECT_EQ(Role().Social().m_Corps.Guid, 5u);
        }
        if (self) {
            EXPECT_EQ(Marks(*self), c.marks);
        }
    }
}

// The pushed guid is compared with the role's own. With corps 5 in the role, a push for 5 clears
// it, while a push for 6 leaves the role, the marks and the UI untouched. As with joining, the
// publication depends on the character being there.
TEST_F(CorpsMembership, TheLeavePushLeavesOnlyThePlayersOwnCorps)
{
    struct Case {
        const char* name;
        std::uint64_t pushed;
        bool mecha;
        std::uint64_t corps;
        std::string marks;
        std::vector<std::string> published;
    };
    const Case cases[] = {
        {"own corps in a scene", 5, true, 0, "/0/0", {"ge_player_leave_coprs_result()"}},
        {"own corps outside a scene", 5, false, 0, "", {}},
        {"another corps", 6, true, 5, "Iron/4/3", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WorldSystem::Instance().ResetForTests();
        MakeRole().Social().m_Corps.Guid = 5;
        MechaInfo* self = c.mecha ? &MarkedPlayerSelf() : nullptr;
        Msg::Msg_LC_UserLeaveCorps r;
        r.set_m_CorpsGuid(c.pushed);
        Deliver(JsonMessageID::UserLeaveCorps, r);
        EXPECT_EQ(Published(), c.published);
        EXPECT_EQ(Role().Social().m_Corps.Guid, c.corps);
        if (self) {
            EXPECT_EQ(Marks(*self), c.marks);
        }
    }
}

// Separates two ways names reach the screen: the plate of a single character, which must not
// appear for the player, and the list of all users, in which the player's corps name and icon must
// be found. A second character serves as the counterpart that does get its own plate.
TEST_F(CorpsMembership, ThePlayersOwnMarksReachItsViewThroughTheUsersSyncNotThroughASinglePlate)
{
    MakeRole();
    MechaInfo& self = MakePlayerSelf();
    MechaInfo* other = WorldSystem::Instance().Characters().CreateUser(2, 0);
    ASSERT_NE(other, nullptr);
    other->SetCorpsName("Rust");
    // Both characters need a view, because the published entries are matched by the view's actor
    // number, not by the logic id. The assertion stops the test early, as the checks below
    // dereference these views.
    for (int id : {self.GetId(), other->GetId()}) {
        m_World.AddMecha(id);
        Entities().CreateMechaView(id);
        ASSERT_NE(Entities().GetUserViewById(id), nullptr);
    }
    // Both characters and the viewing side share camp 4. The plate is nevertheless expected to
    // carry 1 as m_CampId, so the raw camp number is not what gets published.
    self.SetCampId(4);
    other->SetCampId(4);
    WorldSystem::Instance().Mechas().myCampId = 4;
    std::vector<GfxUserInfo> plates;
    std::vector<GfxUserInfo> users;
    PublishSubscribeSystem& ui = GfxSystem::Instance().EventChannelForGfx();
    // The two handlers gather differently: single plates are appended, so their number can be
    // checked, while a list of users replaces the one received before, so the latest state is
    // examined.
    ui.Subscribe("ge_show_name_plate", "ui", MyAction<GfxUserInfo>([&](GfxUserInfo info) { plates.push_back(info); }));
    ui.Subscribe("ge_show_name_plates", "ui",
                 MyAction<std::shared_ptr<const std::vector<GfxUserInfo>>>(
                     [&](std::shared_ptr<const std::vector<GfxUserInfo>> list) { users = *list; }));

    Msg::Msg_LC_UserJoinCorps r;
    r.set_m_CorpsGuid(5);
    r.set_m_CorpsName("Iron");
    r.set_m_CorpsIconIndex(4);
    r.set_m_CorpsLevel(3);
    Deliver(JsonMessageID::UserJoinCorps, r);
    // The return value is dropped on purpose of this check: the publication of the join is covered
    // by the join push test, and here the plates matter.
    Published();
    EXPECT_TRUE(plates.empty());  // the player's own plate is not one of the other users' plates

    WorldSystem::Instance().Characters().SyncGfxMechaInfo(other->GetId());
    WorldSystem::Instance().Characters().SyncGfxUsersInfo();
    // The tick stands between the sync calls and the checks, so that publications handed over to
    // the graphics side have reached the handlers before their results are read.
    GfxSystem::Tick();
    // Exactly one plate, although the list of all users was synced as well: the list must not feed
    // the single-plate topic. Being fatal, the check also guards the index 0 below.
    ASSERT_EQ(plates.size(), 1u);
    EXPECT_EQ(plates[0].m_ActorId, Entities().GetUserViewById(other->GetId())->Actor());
    EXPECT_EQ(plates[0].m_CorpsName, "Rust");
    EXPECT_EQ(plates[0].m_CampId, 1);
    const int ownActor = Entities().GetUserViewById(self.GetId())->Actor();
    // Searched by actor number because the position of the player in the list is not part of what
    // is promised.
    const auto own =
        std::find_if(users.begin(), users.end(), [&](const GfxUserInfo& info) { return info.m_ActorId == ownActor; });
    // Must be fatal, since the iterator is dereferenced right after it.
    ASSERT_NE(own, users.end());
    EXPECT_EQ(own->m_CorpsName, "Iron");
    EXPECT_EQ(own->m_CorpsIconIndex, 4);
}

// Of the user corps push, the applied corps 8 is taken over, while its m_UserCorpsGuid of 5 must
// not make the player a member: the role's own Guid stays 0.
TEST_F(CorpsMembership, TheAppliedCorpsComesFromTheUserCorpsPushAndTheLevelPushChangesNothing)
{
    Msg::Msg_LC_UserCorps user;
    user.set_m_AppliedCorpsGuid(8);
    user.set_m_UserCorpsGuid(5);
    // Without a role there is nothing to change.
    Deliver(JsonMessageID::UserCorps, user);
    RoleInfo& role = MakeRole();
    // The role is made after the first delivery, so a 0 here shows that the earlier push was not
    // stored and applied later.
    EXPECT_EQ(role.Social().m_AppliedCorpsId, 0u);
    Deliver(JsonMessageID::UserCorps, user);
    EXPECT_EQ(role.Social().m_AppliedCorpsId, 8u);
    EXPECT_EQ(role.Social().m_Corps.Guid, 0u);

    // A value that is neither 0 nor the pushed 7, so that both clearing the level and taking over
    // the new one would be noticed.
    role.Social().m_Corps.Level = 2;
    Msg::Msg_LC_SyncCorpsLevel level;
    level.set_m_CorpsGuid(5);
    level.set_m_CorpsLevel(7);
    Deliver(JsonMessageID::SyncCorpsLevel, level);
    EXPECT_EQ(role.Social().m_Corps.Level, 2);
    EXPECT_TRUE(Published().empty());
    // Ignoring these pushes, including the one that came without a role, is normal behaviour and
    // must not be logged as an error.
    EXPECT_TRUE(m_Log.Texts(Log_Type::LT_Error).empty());
}

// The starting values are all nonzero for a reason. A missing body treated as a default message
// would read as result 0, which means success, and a dissolve or quit would then clear corps 5 and
// the marks. Such a mistake shows up in the checks after the loop.
TEST_F(CorpsMembership, AResultWithoutItsBodyChangesNothingAndPublishesNothing)
{
    RoleInfo& role = MakeRole();
    role.Social().m_Corps.Guid = 5;
    role.m_Gold = 100;
    role.Social().m_AppliedCorpsId = 3;
    MechaInfo& self = MarkedPlayerSelf();
    // CorpsJoinResult is left out of this list because it gets a stricter check of its own at the
    // end. A new result handler belongs in the list so that its empty case is covered too.
    for (JsonMessageID id :
         {JsonMessageID::UserCorps, JsonMessageID::CheckCorpsNameResult, JsonMessageID::CorpsCreateResult,
          JsonMessageID::CorpsDissolveResult, JsonMessageID::CorpsQuitResult, JsonMessageID::CorpsAgreeClaimerResult,
          JsonMessageID::CorpsRefuseClaimerResult, JsonMessageID::CorpsRefuseAllClaimerResult,
          JsonMessageID::CorpsKickoutResult, JsonMessageID::CorpsAppointResult, JsonMessageID::CorpsInvitation,
          JsonMessageID::SetCorpsAutoAcceptResult, JsonMessageID::UserJoinCorps, JsonMessageID::UserLeaveCorps,
          JsonMessageID::SyncCorpsLevel}) {
        SCOPED_TRACE(static_cast<int>(id));
        DeliverEmpty(id);
        EXPECT_TRUE(Published().empty());
    }
    EXPECT_EQ(role.Social().m_Corps.Guid, 5u);
    EXPECT_EQ(role.m_Gold, 100);
    EXPECT_EQ(role.Social().m_AppliedCorpsId, 3u);
    EXPECT_EQ(Marks(self), "Iron/4/3");
    // The join result names what it missed.
    const std::size_t errors = m_Log.Texts(Log_Type::LT_Error).size();
    DeliverEmpty(JsonMessageID::CorpsJoinResult);
    EXPECT_TRUE(Published().empty());
    const std::vector<std::string> lines = m_Log.Texts(Log_Type::LT_Error);
    ASSERT_EQ(lines.size(), errors + 1);
    EXPECT_NE(lines.back().find("HandleJoinCorpsResult"), std::string::npos) << lines.back();
}

}  // namespace
