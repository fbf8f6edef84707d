// The partners family of the lobby client: the request frames, the summons
// in the scenes that keep it in the client, and each result's effect on the
// role's partners, bag and money and its publication.

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "Client/Network/RoomWorld.h"
#include "ClientProtoBuf/MerrowgateMessages.h"
#include "Common/DataTable/Partner/PartnerConfigProvider.h"
#include "Common/DataTable/Partner/PartnerLevelUpConfigProvider.h"
#include "Common/DataTable/Partner/PartnerStageUpConfigProvider.h"
#include "Common/DataTable/Scene/Data_Unit.h"
#include "Common/DataTable/Scene/SceneConfigProvider.h"
#include "Common/Foundation/TimeUtility.h"
#include "GameObjects/Characters/MechaInfo.h"
#include "GfxLogicBridge/Environment.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "LobbyResultTestSupport.h"

namespace {

namespace Msg = MerrowgateMessage;
using namespace LobbyResultTests;

// The four bodies are equal, each holding just the partner 5, so the message id alone tells the
// requests apart. The guid goes into the JSON, which is compared as a whole: an extra key fails.
TEST(LobbyPartnerRequests, EachRequestCarriesItsIdTheGuidAndThePartner)
{
    struct Case {
        const char* name;
        std::function<JsonMessage()> build;
        JsonMessageID id;
    };
    const Case cases[] = {
        {"select", [] { return Lobby().Partners().BuildSelectPartner(5); }, JsonMessageID::SelectPartner},
        {"level", [] { return Lobby().Partners().BuildUpgradePartnerLevel(5); }, JsonMessageID::UpgradePartnerLevel},
        {"stage", [] { return Lobby().Partners().BuildUpgradePartnerStage(5); }, JsonMessageID::UpgradePartnerStage},
        {"compound", [] { return Lobby().Partners().BuildCompoundPartner(5); }, JsonMessageID::CompoundPartner},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        JsonMessage msg = c.build();
        EXPECT_EQ(msg.m_ID, static_cast<std::int32_t>(c.id));
        EXPECT_EQ(msg.m_JsonData, nlohmann::json({{"m_Guid", Lobby().Guid()}}));
        EXPECT_EQ(BodyBytes(msg), (Bytes{0x08, 0x05}));
        EXPECT_NO_THROW(JsonMessageDispatcher::BuildNodeMessage(msg));
    }
}

constexpr int c_Fox = 5;        // owned in most cases
constexpr int c_Owl = 6;        // not owned
constexpr int c_Ghost = 9;      // no table row
constexpr int c_Scroll = 3001;  // the fox's level-up item
constexpr int c_Gem = 3002;     // its stage-up item
constexpr int c_Shard = 3003;   // the owl's fragments

// The small tables give numbers that can be followed by hand: a level costs scrolls and money, a
// stage gems and money, the compound of the owl 10 shards. The role comes from MakeOwner, so a
// test that has not called it yet runs without one.
class PartnerResults : public ResultFixture {
protected:
    void SetUp() override
    {
        ResultFixture::SetUp();
        std::istringstream partners("Id\tName\tLinkId\tPartnerFragId\tPartnerFragNum\tCoolDown\tLevelUpItemId\t"
                                    "StageUpItemId\tAiLogicId\tAiParam\n"
                                    "5\tFox\t105\t0\t0\t2.5\t3001\t3002\t7\t42\n"
                                    "6\tOwl\t106\t3003\t10\t1\t0\t0\t7\t0\n");
        PartnerConfigProvider::Instance().Load(&partners);
        // Level 2 to 3 costs 4 scrolls and 300 money; stage 1 to 2 costs 2 gems and 500.
        std::istringstream levels("Id\tItemCost\tGoldCost\n2\t4\t300\n");
        // Id is the level before the upgrade. With level 2 as the only row, an upgrade from level
        // 4 finds no cost, which one of the growth cases relies on.
        PartnerLevelUpConfigProvider::Instance().Load(&levels);
        std::istringstream stages("Id\tItemCost\tGoldCost\n1\t2\t500\n");
        PartnerStageUpConfigProvider::Instance().Load(&stages);
        std::istringstream scenes("Id\tName\tType\tClientSceneFile\tDropId\n"
                                  "1\tCity\t0\tcity\t0\n"
                                  "2001\tStage\t1\tstage\t0\n"
                                  "3001\tArena\t3\tarena\t0\n");
        // The arena stands beside the city and the stage because a summons is answered by the
        // client in the stage and by the room in the arena. Its id 3001 is also the scroll's item
        // id; the tables are separate.
        SceneConfigProvider::Instance().Load(&scenes);

        Watch(GfxTopics::GeAddPartner);
        Watch(GfxTopics::GePartnerSelectResult);
        Watch(GfxTopics::GePartnerUpgradeLevelResult);
        Watch(GfxTopics::GePartnerUpgradeSkillResult);
        Watch(GfxTopics::GePartnerCompoundResult);
        Watch(GfxTopics::GePartnerSummonResult);
    }

    // A role that owns the fox at level 2, stage 1, with 10 scrolls, 5 gems,
    // 8 shards and 1000 money.
    RoleInfo& MakeOwner()
    {
        RoleInfo& role = MakeRole();
        // The arguments after the id are the stage, 1, and then the level, 2.
        role.m_PartnerStateInfo.AddPartner(c_Fox, 1, 2);
        role.m_Money = 1000;
        // The order fixes the bag's slots: 0 scrolls, 1 gems, 2 shards. The growth cases reach
        // into m_Items[0] and m_Items[2] to change a count, so a new item belongs at the end.
        for (auto [id, count] : {std::pair{c_Scroll, 10}, std::pair{c_Gem, 5}, std::pair{c_Shard, 8}})
            role.Bag().m_Items.push_back(std::make_unique<ItemDataInfo>(id, 0, count));
        return role;
    }
    static int Count(const RoleInfo& role, int itemId) { return role.Bag().GetItemCount(itemId, 0); }
    // -1 stands for a partner the role doesn't own, so a check can't confuse that with a real
    // level.
    static int Level(const RoleInfo& role, int id)
    {
        auto partner = role.m_PartnerStateInfo.GetPartnerInfoById(id);
        return partner ? partner->CurAdditionLevel() : -1;
    }
    static int Stage(const RoleInfo& role, int id)
    {
        auto partner = role.m_PartnerStateInfo.GetPartnerInfoById(id);
        return partner ? partner->CurSkillStage() : -1;
    }
    // The character is created in WorldSystem, so tests that reset the world call this again
    // afterwards.
    MechaInfo& MakePlayerSelf()
    {
        MechaInfo* self = WorldSystem::Instance().Characters().CreatePlayerSelf(1, 0);
        EXPECT_NE(self, nullptr);
        return *self;
    }
};

// ---- the push of a gained partner

TEST_F(PartnerResults, AGainedPartnerIsAddedAtLevelAndStageOneAndAnnounced)
{
    Msg::Msg_LC_GetPartner push;
    push.set_m_PartnerId(c_Owl);
    // Without a role nothing is added and nothing published.
    Deliver(JsonMessageID::GetPartner, push);
    EXPECT_TRUE(Published().empty());

    RoleInfo& role = MakeOwner();
    // Stage 3 and level 2 differ from the values of a new partner, so the reset of an owned one
    // can be seen below.
    role.m_PartnerStateInfo.SetPartnerStage(c_Fox, 3);
    Deliver(JsonMessageID::GetPartner, push);
    EXPECT_EQ(Level(role, c_Owl), 1);
    EXPECT_EQ(Stage(role, c_Owl), 1);
    // A partner already owned starts again from level and stage 1.
    push.set_m_PartnerId(c_Fox);
    Deliver(JsonMessageID::GetPartner, push);
    EXPECT_EQ(Level(role, c_Fox), 1);
    EXPECT_EQ(Stage(role, c_Fox), 1);
    // Without a table row nothing is added, but the window hears of it.
    push.set_m_PartnerId(c_Ghost);
    Deliver(JsonMessageID::GetPartner, push);
    EXPECT_FALSE(role.m_PartnerStateInfo.IsHavePartner(c_Ghost));
    // Four pushes but three publications: the one made without a role is absent.
    EXPECT_EQ(Published(),
              (std::vector<std::string>{"ge_add_partner/ui(6)", "ge_add_partner/ui(5)", "ge_add_partner/ui(9)"}));
}

// ---- select

TEST_F(PartnerResults, ASelectResultChoosesThePartnerOnSuccessAndGivesItToThePlayersCharacter)
{
    // active is the id of the role's active partner afterwards, -1 for none. handedOver says
    // whether the character was told of a change, which also happens when the change is to no
    // partner.
    struct Case {
        const char* name;
        std::int32_t code, partner;
        int active;
        bool handedOver;
    };
    const Case cases[] = {
        {"success", 0, c_Fox, c_Fox, true},
        // The lobby's choice of a partner the role lacks leaves it without one.
        {"success for a partner not owned", 0, c_Owl, -1, true},
        {"refused", 3, c_Fox, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The changed flag and the active partner would carry over from the row before, so world
        // and account start anew. The character is made after the reset.
        WorldSystem::Instance().ResetForTests();
        LobbyClient::Instance().Reset();
        RoleInfo& role = MakeOwner();
        MechaInfo& self = MakePlayerSelf();
        Msg::Msg_LC_SelectPartnerResult body;
        body.set_m_ResultCode(c.code);
        body.set_m_PartnerId(c.partner);
        Deliver(JsonMessageID::SelectPartnerResult, body);
        EXPECT_EQ(role.m_PartnerStateInfo.GetActivePartnerId(), c.active);
        EXPECT_EQ(self.Attributes().ParterChanged(), c.handedOver);
        // For the owl this is -1 although the flag is set: the character hears of the change but
        // gets no partner.
        const int given = self.GetPartnerInfo() ? self.GetPartnerInfo()->Id() : -1;
        EXPECT_EQ(given, c.handedOver ? c.active : -1);
        EXPECT_EQ(Published(), std::vector<std::string>{"ge_partner_select_result/ui(" + std::to_string(c.code) + ")"});
    }

    // Without a role the window still hears the answer.
    LobbyClient::Instance().Reset();
    Msg::Msg_LC_SelectPartnerResult body;
    // The result code isn't set and so reads as 0, which is why the publication says 0.
    body.set_m_PartnerId(c_Fox);
    Deliver(JsonMessageID::SelectPartnerResult, body);
    EXPECT_EQ(Published(), std::vector<std::string>{"ge_partner_select_result/ui(0)"});
}

// ---- level, stage, compound

struct GrowthCase {
    // Not just a label: the test picks the message by its first word, level or stage, and takes
    // anything else as a compound.
    const char* name;
    // Runs on the role from MakeOwner before the answer arrives; null leaves the role as it is.
    std::function<void(RoleInfo&)> prepare;
    // newValue is the level or stage the answer names. The compound branch doesn't use it, so
    // those rows pass 0.
    std::int32_t code, partner, newValue;
    std::vector<std::string> published;
    int level, stage;  // of the fox afterwards
    int scrolls, gems, shards, money;
    bool changed;  // the character was told to refresh its partner
};

// GoogleTest finds this through the type's namespace, so it has to stay beside GrowthCase; without
// it a failing case is printed as raw bytes.
void PrintTo(const GrowthCase& c, std::ostream* os) { *os << c.name; }

class PartnerGrowth : public PartnerResults, public ::testing::WithParamInterface<GrowthCase> { };

TEST_P(PartnerGrowth, PaysAndGrowsOnlyOnSuccess)
{
    const GrowthCase& c = GetParam();
    RoleInfo& role = MakeOwner();
    MechaInfo& self = MakePlayerSelf();
    if (c.prepare)
        c.prepare(role);
    const std::string kind = c.name;
    // rfind with start 0 can match only at the beginning, so this asks whether the name starts
    // with the word.
    if (kind.rfind("level", 0) == 0) {
        Msg::Msg_LC_UpgradePartnerLevelResult body;
        body.set_m_ResultCode(c.code);
        body.set_m_PartnerId(c.partner);
        body.set_m_CurLevel(c.newValue);
        Deliver(JsonMessageID::UpgradePartnerLevelResult, body);
    } else if (kind.rfind("stage", 0) == 0) {
        Msg::Msg_LC_UpgradeParnerStageResult body;
        body.set_m_ResultCode(c.code);
        body.set_m_PartnerId(c.partner);
        body.set_m_CurStage(c.newValue);
        Deliver(JsonMessageID::UpgradePartnerStageResult, body);
    } else {
        Msg::Msg_LC_CompoundPartnerResult body;
        body.set_m_ResultCode(c.code);
        body.set_m_PartnerId(c.partner);
        Deliver(JsonMessageID::CompoundPartnerResult, body);
    }
    EXPECT_EQ(Published(), c.published);
    EXPECT_EQ(Level(role, c_Fox), c.level);
    EXPECT_EQ(Stage(role, c_Fox), c.stage);
    EXPECT_EQ(Count(role, c_Scroll), c.scrolls);
    EXPECT_EQ(Count(role, c_Gem), c.gems);
    EXPECT_EQ(Count(role, c_Shard), c.shards);
    EXPECT_EQ(role.m_Money, c.money);
    EXPECT_EQ(self.Attributes().ParterChanged(), c.changed);
}

// Rows start from level 2, stage 1, 10 scrolls, 5 gems, 8 shards and 1000 money. A level leaves 10
// - 4 = 6 scrolls and 1000 - 300 = 700 money, a stage 5 - 2 = 3 gems and 1000 - 500 = 500 money, a
// compound with 12 shards 12 - 10 = 2 and all the money. A refused level still sets the level
// named and tells the character; a refused stage changes nothing, though its answer names stage 2.
// For a partner not owned, level and stage answers publish nothing.
const GrowthCase c_GrowthCases[] = {
    {"level success", nullptr, 0, c_Fox, 3, {"ge_partner_upgrade_level_result/ui(0)"}, 3, 1, 6, 5, 8, 700, true},
    // A refused upgrade (codes 1 and 2 included) costs nothing; the partner
    // is at the level the answer names, a demotion included.
    {"level refused for cost",
     nullptr,
     1,
     c_Fox,
     2,
     {"ge_partner_upgrade_level_result/ui(1)"},
     2,
     1,
     10,
     5,
     8,
     1000,
     true},
    {"level failed and demoted",
     nullptr,
     2,
     c_Fox,
     1,
     {"ge_partner_upgrade_level_result/ui(2)"},
     1,
     1,
     10,
     5,
     8,
     1000,
     true},
    {"level refused at the cap",
     nullptr,
     5,
     c_Fox,
     2,
     {"ge_partner_upgrade_level_result/ui(5)"},
     2,
     1,
     10,
     5,
     8,
     1000,
     true},
    {"level of a partner not owned", nullptr, 0, c_Owl, 3, {}, 2, 1, 10, 5, 8, 1000, false},
    // Without the level's cost row the level still rises, for free.
    {"level without a cost row",
     [](RoleInfo& r) { r.m_PartnerStateInfo.SetPartnerLevel(c_Fox, 4); },
     0,
     c_Fox,
     5,
     {"ge_partner_upgrade_level_result/ui(0)"},
     5,
     1,
     10,
     5,
     8,
     1000,
     true},
    // Too few scrolls: the bag keeps them, the money is still paid.
    {"level with too few items",
     [](RoleInfo& r) { r.Bag().m_Items[0]->SetItemNum(3); },
     0,
     c_Fox,
     3,
     {"ge_partner_upgrade_level_result/ui(0)"},
     3,
     1,
     3,
     5,
     8,
     700,
     true},
    {"stage success", nullptr, 0, c_Fox, 2, {"ge_partner_upgrade_skill_result/ui(0)"}, 2, 2, 10, 3, 8, 500, true},
    {"stage refused", nullptr, 1, c_Fox, 2, {"ge_partner_upgrade_skill_result/ui(1)"}, 2, 1, 10, 5, 8, 1000, false},
    {"stage of a partner not owned", nullptr, 0, c_Owl, 2, {}, 2, 1, 10, 5, 8, 1000, false},
    // Only the owl's fragments count: 8 of the 10 it needs stay in the bag.
    {"compound with too few fragments",
     nullptr,
     0,
     c_Owl,
     0,
     {"ge_partner_compound_result/ui(0)"},
     2,
     1,
     10,
     5,
     8,
     1000,
     false},
    {"compound success",
     [](RoleInfo& r) { r.Bag().m_Items[2]->SetItemNum(12); },
     0,
     c_Owl,
     0,
     {"ge_partner_compound_result/ui(0)"},
     2,
     1,
     10,
     5,
     2,
     1000,
     false},
    {"compound refused", nullptr, 4, c_Owl, 0, {"ge_partner_compound_result/ui(4)"}, 2, 1, 10, 5, 8, 1000, false},
};

INSTANTIATE_TEST_SUITE_P(Results, PartnerGrowth, ::testing::ValuesIn(c_GrowthCases),
                         [](const ::testing::TestParamInfo<GrowthCase>& info) {
                             std::string name;
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, so "level success" becomes level_success. Two case names
                             // must therefore still differ after the replacement. The cast is
                             // needed because isalnum is undefined for a negative char.
                             for (char ch : std::string(info.param.name))
                                 name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                             return name;
                         });

TEST_F(PartnerResults, ACompoundAddsThePartnerOnlyOnSuccessAndLevelResultsNeedARole)
{
    RoleInfo& role = MakeOwner();
    Msg::Msg_LC_CompoundPartnerResult compound;
    compound.set_m_ResultCode(4);
    compound.set_m_PartnerId(c_Owl);
    Deliver(JsonMessageID::CompoundPartnerResult, compound);
    EXPECT_FALSE(role.m_PartnerStateInfo.IsHavePartner(c_Owl));
    // The bag still has only 8 of the 10 shards, yet the owl is added: the answer's code decides,
    // not the client's count.
    compound.set_m_ResultCode(0);
    Deliver(JsonMessageID::CompoundPartnerResult, compound);
    EXPECT_EQ(Level(role, c_Owl), 1);
    EXPECT_EQ(Stage(role, c_Owl), 1);
    EXPECT_EQ(Published(),
              (std::vector<std::string>{"ge_partner_compound_result/ui(4)", "ge_partner_compound_result/ui(0)"}));

    // From here on there is no role. Level and stage successes, code 0 by default, are silent,
    // while a refused stage and a compound still publish. The compound message keeps the code 0
    // set above.
    LobbyClient::Instance().Reset();
    Msg::Msg_LC_UpgradePartnerLevelResult level;
    level.set_m_PartnerId(c_Fox);
    Deliver(JsonMessageID::UpgradePartnerLevelResult, level);
    Msg::Msg_LC_UpgradeParnerStageResult stage;
    stage.set_m_PartnerId(c_Fox);
    Deliver(JsonMessageID::UpgradePartnerStageResult, stage);
    stage.set_m_ResultCode(1);
    Deliver(JsonMessageID::UpgradePartnerStageResult, stage);
    Deliver(JsonMessageID::CompoundPartnerResult, compound);
    EXPECT_EQ(Published(),
              (std::vector<std::string>{"ge_partner_upgrade_skill_result/ui(1)", "ge_partner_compound_result/ui(0)"}));
}

// ---- the summons

TEST_F(PartnerResults, TheSummonsStaysInTheClientInAStageAndIsAnsweredThere)
{
    // Without a role nothing happens.
    Lobby().Partners().SummonPartner();
    EXPECT_TRUE(Published().empty());

    RoleInfo& role = MakeOwner();
    role.m_PartnerStateInfo.SetActivePartner(c_Fox);
    // Any share below 1 would do; it makes the healing by the summons visible.
    role.m_PartnerStateInfo.SetActivePartnerHpPercent(0.25f);
    // Outside a battle the summons goes nowhere, but the partner is healed.
    Lobby().Partners().SummonPartner();
    EXPECT_FLOAT_EQ(role.m_PartnerStateInfo.ActivePartnerHpPercent(), 1.0f);
    EXPECT_TRUE(Published().empty());

    ASSERT_TRUE(WorldSystem::Instance().Scenes().ChangeScene(2001));
    // Without the player's character the stage does not answer.
    Lobby().Partners().SummonPartner();
    EXPECT_TRUE(Published().empty());

    MakePlayerSelf();
    Lobby().Partners().SummonPartner();
    EXPECT_EQ(Published(), std::vector<std::string>{"ge_partner_summon_result/ui(false)"});
    // Through the logic channel, in its group.
    GfxSystem::EventChannelForLogic().Publish(LogicTopics::GeSummonPartner);
    EXPECT_EQ(Published(), std::vector<std::string>{"ge_partner_summon_result/ui(false)"});

    // In an arena the room answers, not the client.
    WorldSystem::Instance().ResetForTests();
    // Only the world was reset. The role and its active fox remain, so the silence comes from the
    // arena and not from a missing role.
    ASSERT_TRUE(WorldSystem::Instance().Scenes().ChangeScene(3001));
    MakePlayerSelf();
    Lobby().Partners().SummonPartner();
    EXPECT_TRUE(Published().empty());
}

TEST_F(PartnerResults, TheClientSideSummonsUnitIsTheActivePartnerAtThePlayerOnceItsCoolDownIsOver)
{
    // A unit needs a role, the player's character and an active partner. They are added one at a
    // time, and each call before the last of them is there has to return nothing.
    EXPECT_FALSE(Lobby().Partners().BuildPartnerSummonUnit());
    RoleInfo& role = MakeOwner();
    EXPECT_FALSE(Lobby().Partners().BuildPartnerSummonUnit());
    MechaInfo& self = MakePlayerSelf();
    // No active partner yet.
    EXPECT_FALSE(Lobby().Partners().BuildPartnerSummonUnit());
    role.m_PartnerStateInfo.SetActivePartner(c_Fox);
    self.SetCampId(2);
    self.GetMovementStateInfo().SetPosition(4.0f, 0.5f, 6.0f);

    std::optional<Data_Unit> unit = Lobby().Partners().BuildPartnerSummonUnit();
    ASSERT_TRUE(unit);
    EXPECT_EQ(unit->m_Id, -1);
    // 105 is the fox's LinkId; 7 and 42 below are its AiLogicId and AiParam, the latter in slot 2
    // with slots 0 and 1 left empty.
    EXPECT_EQ(unit->m_LinkId, 105);
    EXPECT_EQ(unit->m_CampId, 2);
    EXPECT_FLOAT_EQ(unit->m_Pos.X, 4.0f);
    EXPECT_FLOAT_EQ(unit->m_Pos.Y, 0.5f);
    EXPECT_FLOAT_EQ(unit->m_Pos.Z, 6.0f);
    EXPECT_FLOAT_EQ(unit->m_RotAngle, 0.0f);
    EXPECT_EQ(unit->m_AiLogic, 7);
    EXPECT_EQ(unit->m_AiParam[0], "");
    EXPECT_EQ(unit->m_AiParam[1], "");
    EXPECT_EQ(unit->m_AiParam[2], "42");
    EXPECT_TRUE(unit->m_IsEnable);

    // The fox's cool-down is 2.5 s.
    const std::int64_t now = TimeUtility::GetServerMilliseconds();
    self.SetLastSummonPartnerTime(now - 2500 + 1000);
    EXPECT_FALSE(Lobby().Partners().BuildPartnerSummonUnit());
    self.SetLastSummonPartnerTime(now - 2500 - 1000);
    EXPECT_TRUE(Lobby().Partners().BuildPartnerSummonUnit());
}

// The room's partner NPC of the player coming and going sets the health
// share of the role's summoned partner, which the summon button shows.
TEST_F(PartnerResults, TheRoomsWordOnThePlayersPartnerSetsTheRolesActivePartnerShare)
{
    // The room world reaches the role through this environment entry, so it has to be wired before
    // the shares are written.
    Environment::Instance().LobbyClient.Wire(&Lobby());
    WorldRoomWorld room;
    room.SetActivePartnerHpPercent(0.0f);  // without a role: nothing to write
    RoleInfo& role = MakeOwner();
    EXPECT_EQ(role.m_PartnerStateInfo.ActivePartnerHpPercent(), 1.0f);
    // MakeOwner makes no partner active, yet the share is kept: it can be written and read back
    // without an active one.
    room.SetActivePartnerHpPercent(0.0f);
    EXPECT_EQ(role.m_PartnerStateInfo.ActivePartnerHpPercent(), 0.0f);
    room.SetActivePartnerHpPercent(1.0f);
    EXPECT_EQ(role.m_PartnerStateInfo.ActivePartnerHpPercent(), 1.0f);
    // The environment is a singleton and outlives the test, so the entry is taken out again.
    Environment::Instance().LobbyClient.Unwire();
}

TEST_F(PartnerResults, ResultsWithoutTheirBodyChangeNothingAndPublishNothing)
{
    RoleInfo& role = MakeOwner();
    for (JsonMessageID id :
         {JsonMessageID::GetPartner, JsonMessageID::SelectPartnerResult, JsonMessageID::UpgradePartnerLevelResult,
          JsonMessageID::UpgradePartnerStageResult, JsonMessageID::CompoundPartnerResult}) {
        SCOPED_TRACE(static_cast<int>(id));
        // The frame ends after an empty JSON object. The missing code must not be taken for 0,
        // which would count as a success.
        DeliverFrame(std::to_string(static_cast<int>(id)) + "|{}");
        EXPECT_TRUE(Published().empty());
    }
    EXPECT_EQ(role.m_Money, 1000);
    EXPECT_EQ(Level(role, c_Fox), 2);
}

}  // namespace
