// The shop, mail and chat family of the lobby client: each request's frame
// (id, JSON part, body bytes) and guards, and each result's effect on the
// current role and its publication (topic, group, arguments).

#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <chrono>
#include <sstream>
#include <type_traits>

#include "../../Common/Support/LogCapture.h"
#include "Client/Lobby/Base64.h"
#include "Client/Lobby/JsonMessageDispatcher.h"
#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/LobbyNetworkSystem.h"
#include "Client/Lobby/ProtoNetEncoding.h"
#include "Client/Views/ViewTestSupport.h"
#include "Client/World/WorldSystem.h"
#include "ClientProtoBuf/MerrowgateMessages.h"
#include "Common/DataTable/Item/EquipConfigProvider.h"
#include "Common/DataTable/Item/ItemConfigProvider.h"
#include "Common/DataTable/Item/RobotConfigProvider.h"
#include "Common/DataTable/Recharge/VipConfigProvider.h"
#include "Common/DataTable/Shop/BuyStaminaConfigProvider.h"
#include "Common/DataTable/Shop/StoreConfigProvider.h"
#include "Common/Foundation/ClientConcurrentActionProcessor.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "LogicPublication.h"

namespace {

namespace Msg = MerrowgateMessage;
using LobbyTests::LogicPublication;
using LobbyTests::OnChannel;
using Bytes = std::vector<std::uint8_t>;

// Tests the shop family in both directions without a lobby connection. Requests are checked as
// built messages, and also by publishing the windows' topics or calling the handlers and looking
// for the log line an attempted send leaves. Results are delivered as frames to the
// JsonMessageDispatcher; the role's new state is then compared, along with the publications that
// Watch turned into text and Published hands back. Chat records are written from the logic queue,
// so those tests also call RunLogic. Many tables of cases run on one role, so the order of their
// rows matters.
LobbyNetworkSystem& Lobby() { return LobbyNetworkSystem::Instance(); }

// Turns a missing body into empty bytes, which makes it look like a body that encodes to nothing;
// the request test therefore checks the pointer as well.
Bytes BodyBytes(const JsonMessage& msg)
{
    return msg.m_ProtoData ? ProtoNetEncoding::Encode(*msg.m_ProtoData) : Bytes{};
}

// Builds messages without sending them, so the test sets up neither a connection nor a role. The
// guid expected is whatever Lobby().Guid() gives at that moment.
TEST(LobbyShopRequests, EachRequestCarriesItsIdGuidAndBody)
{
    struct Case {
        const char* name;
        std::function<JsonMessage()> build;
        JsonMessageID id;
        bool hasBody;
        Bytes body;
    };
    // The body bytes are written out as literals instead of being produced with ProtoNetEncoding,
    // so a changed field number, field order or integer encoding fails here even if encoder and
    // decoder still agree with each other. Two rows, the tavern and stamina requests, have no body
    // at all, and the chat rows cover both a text with letters and an empty one.
    const Case cases[] = {
        {"private chat",
         [] { return Lobby().Shop().BuildSendChat(2, 7, "hi"); },
         JsonMessageID::SendChat,
         true,
         {0x08, 0x02, 0x10, 0x07, 0x1A, 0x02, 'h', 'i'}},
        // A world line without a partner leaves the target out; the empty text still travels.
        {"world chat",
         [] { return Lobby().Shop().BuildSendChat(1, 0, ""); },
         JsonMessageID::SendChat,
         true,
         {0x08, 0x01, 0x1A, 0x00}},
        {"read mail",
         [] { return Lobby().Shop().BuildReadMail(300); },
         JsonMessageID::ReadMail,
         true,
         {0x08, 0xAC, 0x02}},
        {"dare",
         [] { return Lobby().Shop().BuildRequestDare("ab"); },
         JsonMessageID::RequestDare,
         true,
         {0x0A, 0x02, 'a', 'b'}},
        {"accept a dare",
         [] { return Lobby().Shop().BuildAcceptedDare("Cy"); },
         JsonMessageID::AcceptedDare,
         true,
         {0x0A, 0x02, 'C', 'y'}},
        {"tavern",
         [] { return Lobby().Shop().BuildRequestCorpsTavern(); },
         JsonMessageID::RequestCorpsTavern,
         false,
         {}},
        {"drink wine",
         [] { return Lobby().Shop().BuildDrinkWineWithUser(5); },
         JsonMessageID::DrinkWineWithUser,
         true,
         {0x08, 0x00, 0x10, 0x05}},
        {"buy slot", [] { return Lobby().Shop().BuildBuySlot(1); }, JsonMessageID::BuySlot, true, {0x08, 0x01}},
        {"mount robot",
         [] { return Lobby().Shop().BuildMountBattleRobot(9, 2); },
         JsonMessageID::MountBattleRobot,
         true,
         {0x08, 0x09, 0x10, 0x02}},
        {"mount equipment",
         [] { return Lobby().Shop().BuildMountEquip(9, 4, 1); },
         JsonMessageID::MountEquip,
         true,
         {0x08, 0x04, 0x10, 0x09, 0x18, 0x01}},
        {"unmount equipment",
         [] { return Lobby().Shop().BuildUnMountEquip(9, 0); },
         JsonMessageID::UnMountEquip,
         true,
         {0x08, 0x09, 0x10, 0x00}},
        {"sell equipment",
         [] { return Lobby().Shop().BuildSellItem(2, 4); },
         JsonMessageID::SellItem,
         true,
         {0x08, 0x02, 0x10, 0x04, 0x18, 0x01}},
        {"sell robot of a negative guid",
         [] { return Lobby().Shop().BuildSellItem(1, -1); },
         JsonMessageID::SellItem,
         true,
         {0x08, 0x01, 0x10, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x18, 0x01}},
        {"exchange sync",
         [] { return Lobby().Shop().BuildRequestRefreshExchange(0); },
         JsonMessageID::RequestRefreshExchange,
         true,
         {0x08, 0x01, 0x10, 0x00}},
        {"exchange refresh",
         [] { return Lobby().Shop().BuildRequestRefreshExchange(103); },
         JsonMessageID::RequestRefreshExchange,
         true,
         {0x08, 0x01, 0x10, 0x67}},
        {"buy stamina", [] { return Lobby().Shop().BuildBuyStamina(); }, JsonMessageID::BuyStamina, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        JsonMessage msg = c.build();
        EXPECT_EQ(msg.m_ID, static_cast<std::int32_t>(c.id));
        // The whole JSON part is compared, so a request that put anything besides m_Guid there
        // would fail.
        EXPECT_EQ(msg.m_JsonData, nlohmann::json({{"m_Guid", Lobby().Guid()}}));
        ASSERT_EQ(msg.m_ProtoData != nullptr, c.hasBody);
        EXPECT_EQ(BodyBytes(msg), c.body);
        // The frame builds: every body belongs to the protocol.
        EXPECT_NO_THROW(JsonMessageDispatcher::BuildNodeMessage(msg));
    }
}

// ---- the result side -------------------------------------------------------

std::string Show(std::int32_t v) { return std::to_string(v); }
// The Show overloads mark the type as well as the value, so the expected texts also fix the
// integer types: 5 reads "5" as a 32-bit integer, "5u" as an unsigned 64-bit one and "5L" as a
// signed 64-bit one.
std::string Show(std::uint64_t v) { return std::to_string(v) + "u"; }
std::string Show(std::int64_t v) { return std::to_string(v) + "L"; }
std::string Show(bool v) { return v ? "true" : "false"; }
std::string Show(const std::string& v) { return "'" + v + "'"; }
std::string Show(GeneralOperationResult v) { return "r" + std::to_string(static_cast<int>(v)); }
std::string Show(OperationItemType v) { return "o" + std::to_string(static_cast<int>(v)); }
std::string Show(const std::vector<std::int32_t>& v)
{
    std::string text = "[";
    for (std::size_t i = 0; i < v.size(); ++i)
        text += (i ? "," : "") + std::to_string(v[i]);
    return text + "]";
}

template <class T>
Bytes Encode(const T& body)
{
    return ProtoNetEncoding::Encode(body);
}

// The role's own guid. It differs from the partners' guids 5 and 9 in the chat tests, so a sender
// and receiver swapped by mistake would show.
constexpr std::uint64_t c_Self = 77;
constexpr int c_SilverItem = static_cast<int>(MoneyItemId::silver);

// The lobby client's shop family on fresh tables, with a world that has no
// scene (so it counts as client-only) and views whose users the test makes;
// each topic the family publishes is recorded with the argument types the
// windows subscribe with, so a wrong type records nothing.
class ShopResults : public ViewTests::ViewFixture {
protected:
    // The singletons outlive a single test, so they are reset before anything is attached to them.
    // The queue is installed and the lobby client initialised next, and the watches come last. A
    // topic missing from the list below is not recorded, which is why the dare test adds its own
    // two.
    void SetUp() override
    {
        ViewFixture::SetUp();
        GfxSystem::Instance().ResetForTests();
        WorldSystem::Instance().ResetForTests();
        LobbyClient::Instance().Reset();
        GfxSystem::SetLogicInvoker(&m_Logic);
        Lobby().Init(m_Logic);
        Watch(GfxTopics::GeChatAddMsg);
        Watch(GfxTopics::GeRequestCorpsTavernResult);
        Watch(GfxTopics::GeWineAppear);
        Watch(GfxTopics::GeWineAddExp);
        Watch(GfxTopics::GeBuySlotResult);
        Watch(GfxTopics::GeMountBattleRobotResult);
        Watch(GfxTopics::GeMountRobotEquipResult);
        Watch(GfxTopics::GeUnmountRobotEquipResult);
        Watch(GfxTopics::GeSellItemResult);
        Watch(GfxTopics::GeSyncExchanges);
        Watch(GfxTopics::GeRefreshExchangeNum);
        Watch(GfxTopics::GeExchangeGoods);
        Watch(GfxTopics::GeBuyStamina);
        Watch(GfxTopics::GeRestaminaTime);
    }
    // Undoes SetUp from the lobby client outward and leaves the view fixture until the end,
    // because the base was set up first.
    void TearDown() override
    {
        Lobby().Reset();
        // Actions still waiting, such as a chat line to be recorded, run before the client that
        // holds the role is reset.
        RunLogic();
        LobbyClient::Instance().Reset();
        WorldSystem::Instance().ResetForTests();
        GfxSystem::Instance().ResetForTests();
        // The invoker points at m_Logic, a member of this fixture, so it must not outlive it.
        GfxSystem::SetLogicInvoker(nullptr);
        ViewFixture::TearDown();
    }
    // Runs what the handlers queued for the logic thread.
    void RunLogic() { m_Logic.HandleActions(100000); }

    // The argument types come from the topic itself. The name is copied into the lambda, since it
    // is used after this call has returned.
    template <class... A>
    void Watch(const GfxTopic<A...>& watched)
    {
        const std::string topic = watched.NameText();
        GfxSystem::Instance().EventChannelForGfx().Subscribe(watched, MyAction<A...>([this, topic](A... args) {
                                                                 // The fold appends each argument after sep, which is
                                                                 // empty for the first and a comma afterwards; a
                                                                 // topic without arguments leaves just
                                                                 // "ge_restamina_time()".
                                                                 std::string text = topic + "(";
                                                                 std::string sep;
                                                                 ((text += sep + Show(args), sep = ","), ...);
                                                                 m_Published.push_back(text + ")");
                                                             }));
    }
    // The topics the results queued for the main thread, in order.
    std::vector<std::string> Published()
    {
        // The publications wait in a queue until this tick runs them, so the record is complete
        // only after it.
        GfxSystem::Tick();
        return std::exchange(m_Published, {});
    }

    // Replaces the current role with a fresh one of guid 77. LobbyClient owns it from here on, and
    // the reference returned is to the object it holds.
    RoleInfo& MakeRole()
    {
        auto role = std::make_unique<RoleInfo>();
        role->m_Guid = c_Self;
        return LobbyClient::Instance().SetCurrentRole(std::move(role));
    }
    RoleInfo& Role() { return *LobbyClient::Instance().CurrentRole(); }
    // The ASSERT leaves only this helper when it fails; the calling test runs on, though it is
    // marked as failed.
    void MakePlayerSelf() { ASSERT_NE(WorldSystem::Instance().Characters().CreatePlayerSelf(1, 0), nullptr); }
    // A user of the scene with that guid and a view; returns the view's actor.
    int MakeUserView(int id, std::uint64_t guid)
    {
        // The lobby names users by guid while the windows are given the view's actor, so the user
        // needs both: the guid on the mecha and a view created for its id.
        m_World.AddMecha(id).SetGuid(guid);
        Entities().CreateMechaView(id);
        return Entities().GetUserViewById(id)->Actor();
    }

    // Hands the frame of a result to the dispatcher, as the socket's frames arrive.
    template <class T>
    void Deliver(JsonMessageID id, const T& body)
    {
        // A frame is the decimal id, the JSON part and the Base64 body, parted by bars; the JSON
        // part is an empty object because the results tested here travel in the body.
        std::string frame = std::to_string(static_cast<int>(id)) + "|{}|" + Base64::Encode(Encode(body));
        JsonMessageDispatcher::Instance().HandleNodeMessage(frame);
    }

    // Reads rows from text in place of a file: a header line, then one line a row with
    // tab-separated columns. The provider gets a pointer to a local stream, so it must finish
    // reading before Load returns.
    static void LoadTable(auto& provider, const std::string& text)
    {
        std::istringstream stream(text);
        provider.Load(&stream);
    }

    LogCapture m_Log;
    ClientAsyncActionProcessor m_Logic;
    std::vector<std::string> m_Published;
};

// ---- chat

TEST_F(ShopResults, ChatLinesReachTheChatWindowAndPrivateOnesAreRecordedWithTheirPartner)
{
    MakeRole();
    struct Case {
        const char* name;
        std::int32_t type;
        std::optional<std::string> content;
        std::vector<std::string> published;
        std::vector<std::uint64_t> recent;
        std::vector<ChatMsg> record;
    };
    // Type 1 is published but not recorded. Type 2 is also recorded under the sender: guid 5
    // becomes the recent partner and the key of a line from 5 to 77. A message with no content at
    // all is handled as an empty text, not dropped.
    const Case cases[] = {
        {"world", 1, "hello", {"ge_chat_add_msg(1,5u,0u,'hello','Ann')"}, {}, {}},
        {"private", 2, "psst", {"ge_chat_add_msg(2,5u,0u,'psst','Ann')"}, {5}, {{5, 5, c_Self, "psst"}}},
        {"private without text", 2, std::nullopt, {"ge_chat_add_msg(2,5u,0u,'','Ann')"}, {5}, {{5, 5, c_Self, ""}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Role().Social().m_RecentChatGuid.clear();
        Role().Social().m_ChatRecord.clear();
        Msg::Msg_LC_ChatResult chat;
        chat.set_m_Type(c.type);
        chat.set_m_SenderGuid(5);
        chat.set_m_SenderName("Ann");
        if (c.content)
            chat.set_m_Content(*c.content);
        Deliver(JsonMessageID::ChatResult, chat);
        EXPECT_EQ(Published(), c.published);
        // The line joins the role's records from the logic queue.
        EXPECT_TRUE(Role().Social().m_RecentChatGuid.empty());
        RunLogic();
        EXPECT_EQ(std::vector<std::uint64_t>(Role().Social().m_RecentChatGuid.begin(), Role().Social().m_RecentChatGuid.end()), c.recent);
        // count is asked first because operator[] on the map would create an entry for 5.
        const std::vector<ChatMsg> record =
            Role().Social().m_ChatRecord.count(5) ? Role().Social().m_ChatRecord[5] : std::vector<ChatMsg>{};
        ASSERT_EQ(record.size(), c.record.size());
        for (std::size_t i = 0; i < record.size(); ++i) {
            EXPECT_EQ(record[i].key, c.record[i].key);
            EXPECT_EQ(record[i].m_SenderGuid, c.record[i].m_SenderGuid);
            EXPECT_EQ(record[i].m_ReceiverGuid, c.record[i].m_ReceiverGuid);
            EXPECT_EQ(record[i].m_Content, c.record[i].m_Content);
        }
    }
}

// Recording a sent line doesn't wait for the lobby: there is no connection in this test, yet the
// private line is kept. The partner is 9 in both calls, so the type decides.
TEST_F(ShopResults, APrivateLineSentIsRecordedAsTheRolesOwnAndOtherChannelsAreNot)
{
    MakeRole();
    Lobby().Shop().OnSendChat(1, 9, "to all");
    RunLogic();
    EXPECT_TRUE(Role().Social().m_RecentChatGuid.empty());
    Lobby().Shop().OnSendChat(2, 9, "to you");
    RunLogic();
    ASSERT_EQ(Role().Social().m_RecentChatGuid, (std::list<std::uint64_t>{9}));
    ASSERT_EQ(Role().Social().m_ChatRecord[9].size(), 1u);
    EXPECT_EQ(Role().Social().m_ChatRecord[9][0].m_SenderGuid, c_Self);
    EXPECT_EQ(Role().Social().m_ChatRecord[9][0].m_ReceiverGuid, 9u);
    EXPECT_EQ(Role().Social().m_ChatRecord[9][0].m_Content, "to you");
}

// ---- duels

TEST_F(ShopResults, AChallengeAndTheAnswerToOneReachTheDareDialogs)
{
    Watch(GfxTopics::GeRequestDare);
    Watch(GfxTopics::GeRequestDareResult);
    Msg::Msg_LC_RequestDare dare;
    dare.set_m_ChallengerNickname("Cy");
    Deliver(JsonMessageID::RequestDare, dare);
    Msg::Msg_LC_RequestDareResult answer;
    answer.set_m_Nickname("Bob");
    // The lobby sends the result as a plain number; the window's topic carries it as
    // GeneralOperationResult, so 21 is recorded as "r21".
    answer.set_m_Result(21);
    Deliver(JsonMessageID::RequestDareResult, answer);
    EXPECT_EQ(Published(), (std::vector<std::string>{"ge_request_dare('Cy')", "ge_request_dare_result('Bob',r21)"}));
}

// ---- tavern and wine

TEST_F(ShopResults, TavernAnswersAndWinePushesReachTheTavernWindowsForUsersInTheScene)
{
    RoleInfo& role = MakeRole();
    role.m_Exp = 100;
    const int actor = MakeUserView(20, 4242);

    Msg::Msg_LC_RequestCorpsTavernResult tavern;
    tavern.set_m_Opened(true);
    tavern.set_m_LeftTime(30);
    tavern.set_m_MemberCount(4);
    Deliver(JsonMessageID::RequestCorpsTavernResult, tavern);
    // The topic's order is time left, member count and opened, not the order in which the fields
    // are set above.
    EXPECT_EQ(Published(), (std::vector<std::string>{"ge_request_corps_tavern_result(30,4,true)"}));

    const std::string a = std::to_string(actor);
    struct WineCase {
        const char* name;
        std::uint64_t guid;
        bool appear;
        std::vector<std::string> published;
    };
    // User 4242 has a view, so guid and actor are both published. User 99 has none, and the push
    // ends without a publication.
    const WineCase wines[] = {
        {"appears", 4242, true, {"ge_wine_appear(4242u," + a + ",true)"}},
        {"goes", 4242, false, {"ge_wine_appear(4242u," + a + ",false)"}},
        {"user not in the scene", 99, true, {}},
    };
    for (const WineCase& c : wines) {
        SCOPED_TRACE(c.name);
        Msg::Msg_LC_AppearOrDisappearWine wine;
        wine.set_m_UserGuid(c.guid);
        wine.set_m_IsAppear(c.appear);
        Deliver(JsonMessageID::AppearOrDisappearWine, wine);
        EXPECT_EQ(Published(), c.published);
    }

    struct ExpCase {
        const char* name;
        std::int32_t type;
        std::uint64_t partner;
        std::vector<std::string> published;
    };
    // Type 2 needs a partner with a view, whose actor becomes the third argument; type 1 has no
    // partner and passes 0. With partner 99 or the unknown type 3 nothing is published.
    const ExpCase exps[] = {
        {"with a partner in the scene", 2, 4242, {"ge_wine_add_exp(50,2," + a + ")"}},
        {"with a partner not in the scene", 2, 99, {}},
        {"alone", 1, 0, {"ge_wine_add_exp(50,1,0)"}},
        {"of an unknown kind", 3, 0, {}},
    };
    // Carried across the cases to show that the role is credited even when no window is told: 100
    // becomes 150, 200, 250 and 300 over the four cases.
    int expected = role.m_Exp;
    for (const ExpCase& c : exps) {
        SCOPED_TRACE(c.name);
        Msg::Msg_LC_TavernAddExp exp;
        exp.set_m_Type(c.type);
        exp.set_m_Exp(50);
        exp.set_m_DrinkUserGuid(c.partner);
        Deliver(JsonMessageID::TavernAddExp, exp);
        EXPECT_EQ(Published(), c.published);
        // The experience counts in every case.
        expected += 50;
        EXPECT_EQ(role.m_Exp, expected);
    }
}

// ---- slots, robots and equipment

TEST_F(ShopResults, ASlotIsAddedOnlyWhenThePurchaseSucceeded)
{
    RoleInfo& role = MakeRole();
    role.Bag().m_BattleRobots.m_SlotCount = 2;
    struct Case {
        std::int32_t result;
        int slots;
        std::string published;
    };
    // The refusal comes first, while the count is still 2; the success then takes it to 3. Both
    // are published with the slot index 1, so the window learns of a refusal as well.
    for (const Case& c : {Case{5, 2, "ge_buy_slot_result(5,1)"}, Case{0, 3, "ge_buy_slot_result(0,1)"}}) {
        SCOPED_TRACE(c.result);
        Msg::Msg_LC_BuySlotResult slot;
        slot.set_m_Result(c.result);
        slot.set_m_SlotIndex(1);
        Deliver(JsonMessageID::BuySlotResult, slot);
        EXPECT_EQ(Published(), (std::vector<std::string>{c.published}));
        EXPECT_EQ(role.Bag().m_BattleRobots.m_SlotCount, c.slots);
    }
}

TEST_F(ShopResults, AMountedRobotLeavesTheWarehouseForItsSlotAndTheRobotThereGoesBack)
{
    RoleInfo& role = MakeRole();
    // Robot 1 sits in battle slot 2 and robot 2 in the depot, where the slot position is -1.
    role.Bag().m_BattleRobots.m_Robots.push_back(std::make_unique<RobotInfo>(1, 10, 2));
    role.Bag().m_DepotRobots.push_back(std::make_unique<RobotInfo>(2, 10, -1));
    struct Case {
        const char* name;
        std::int32_t result;
        std::int64_t robot;
        std::uint64_t inSlot;  // the robot in slot 2 afterwards
        std::vector<std::uint64_t> depot;
        std::string published;
    };
    // The first two rows must leave the bag untouched, because the third starts from the same
    // layout. An agreed mount of robot 9, which the depot doesn't hold, is still published with 0
    // but moves nothing. Mounting robot 2 puts robot 1 into the depot.
    const Case cases[] = {
        {"refused", 1, 2, 1, {2}, "ge_mount_battle_robot_result(1,2)"},
        {"a robot not in the warehouse", 0, 9, 1, {2}, "ge_mount_battle_robot_result(0,2)"},
        {"mounted", 0, 2, 2, {1}, "ge_mount_battle_robot_result(0,2)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Msg::Msg_LC_MountBattleRobotResult mount;
        mount.set_m_Result(c.result);
        mount.set_m_RobotGuid(c.robot);
        mount.set_m_BattleSlot(2);
        Deliver(JsonMessageID::MountBattleRobotResult, mount);
        EXPECT_EQ(Published(), (std::vector<std::string>{c.published}));
        ASSERT_NE(role.Bag().GetBattleRobotsByIndex(2), nullptr);
        EXPECT_EQ(role.Bag().GetBattleRobotsByIndex(2)->guId, c.inSlot);
        std::vector<std::uint64_t> depot;
        for (const auto& robot : role.Bag().m_DepotRobots) {
            depot.push_back(robot->guId);
            // A robot sent back must lose its slot 2, or it would still look mounted.
            EXPECT_EQ(robot->slotPosition, -1);
        }
        EXPECT_EQ(depot, c.depot);
    }
}

TEST_F(ShopResults, EquipmentMovesBetweenTheBagAndARobotsSlotWhenTheLobbyAgrees)
{
    RoleInfo& role = MakeRole();
    auto robot = std::make_unique<RobotInfo>(1, 10, 0);
    // The robot starts with piece 30 in slot 0 and the bag with piece 31; robotId and slot are set
    // by hand because the piece is put straight into the robot's list.
    auto old = std::make_unique<RobotEquipInfo>(5001, 30, 1);
    old->robotId = 1;
    old->slot = 0;
    robot->equips.push_back(std::move(old));
    role.Bag().m_BattleRobots.m_Robots.push_back(std::move(robot));
    role.Bag().m_Items.push_back(std::make_unique<RoleEquipInfo>(5002, 31, 1));
    auto bagGuids = [&] {
        std::vector<std::uint64_t> guids;
        for (const auto& item : role.Bag().m_Items)
            guids.push_back(item->ItemGuid());
        return guids;
    };
    // Gives 0 for an empty slot, a guid none of the pieces here has.
    auto slotGuid = [&](int slot) {
        RobotEquipInfo* equip = role.Bag().GetRobotByGuid(1)->GetEquipBySlot(slot);
        return equip ? equip->ItemGuid() : 0;
    };

    Msg::Msg_LC_MountEquipResult refused;
    refused.set_m_Result(1);
    refused.set_m_RobotGuid(1);
    refused.set_m_EquipGuid(31);
    Deliver(JsonMessageID::MountEquipResult, refused);
    EXPECT_EQ(Published(), (std::vector<std::string>{"ge_mount_robot_equip_result(1,1L,0)"}));
    EXPECT_EQ(bagGuids(), (std::vector<std::uint64_t>{31}));
    EXPECT_EQ(slotGuid(0), 30u);

    // The new piece takes the slot; the one it replaces is back in the bag as a bag piece.
    Msg::Msg_LC_MountEquipResult mounted = refused;
    mounted.set_m_Result(0);
    Deliver(JsonMessageID::MountEquipResult, mounted);
    EXPECT_EQ(Published(), (std::vector<std::string>{"ge_mount_robot_equip_result(0,1L,0)"}));
    EXPECT_EQ(bagGuids(), (std::vector<std::uint64_t>{30}));
    EXPECT_NE(role.Bag().GetRoleEquipByGuid(30), nullptr);
    EXPECT_EQ(slotGuid(0), 31u);
    EXPECT_EQ(role.Bag().GetRobotEquipByGuid(31, 1)->robotId, 1u);

    // Slot 3 is empty and slot 0 holds piece 31. Both answers are published, but only the second
    // moves something, so the bag ends with 30 followed by 31.
    Msg::Msg_LC_UnMountEquipResult unmount;
    unmount.set_m_Result(0);
    unmount.set_m_RobotGuid(1);
    unmount.set_m_Slot(3);
    Deliver(JsonMessageID::UnMountEquipResult, unmount);  // an empty slot: nothing moves
    unmount.set_m_Slot(0);
    Deliver(JsonMessageID::UnMountEquipResult, unmount);
    EXPECT_EQ(Published(),
              (std::vector<std::string>{"ge_unmount_robot_equip_result(0,3)", "ge_unmount_robot_equip_result(0,0)"}));
    EXPECT_EQ(bagGuids(), (std::vector<std::uint64_t>{30, 31}));
    EXPECT_EQ(slotGuid(0), 0u);
}

TEST_F(ShopResults, AnUpgradeUnderWayFollowsItsPieceOntoTheRobot)
{
    RoleInfo& role = MakeRole();
    role.Bag().m_BattleRobots.m_Robots.push_back(std::make_unique<RobotInfo>(1, 10, 0));
    role.Bag().m_Items.push_back(std::make_unique<RoleEquipInfo>(5002, 31, 1));
    role.SetUpGradeInfo(OperationItemType::equip, 31, 600'000, false, 0);
    const auto finish = role.GetCurUpGradeItemFinishedTime();

    Msg::Msg_LC_MountEquipResult mounted;
    mounted.set_m_Result(0);
    mounted.set_m_RobotGuid(1);
    mounted.set_m_EquipGuid(31);
    Deliver(JsonMessageID::MountEquipResult, mounted);
    ASSERT_NE(role.GetUpGradeInfo(), nullptr);
    // Compares addresses, not contents. The piece on the robot is a RobotEquipInfo found through
    // the robot, so an upgrade still pointing at the former bag piece would fail here.
    EXPECT_EQ(role.GetUpGradeInfo(), role.Bag().GetRobotEquipByGuid(31, 1));
    // The upgrade must keep its finish time to within a second of the one read before the move.
    EXPECT_LT(std::chrono::abs(role.GetCurUpGradeItemFinishedTime() - finish), std::chrono::seconds(1));
}

TEST_F(ShopResults, ASaleTakesTheItemAndPaysItsRowsPriceInSilver)
{
    // A piece of equipment finds its price in two steps: item 5001 gives ExactId 900, and the
    // equipment row 900 gives 40. A robot's price stands in its own row, 300 for id 10.
    LoadTable(RobotConfigProvider::Instance(), "Id\tLevel\tSellPrice\tNextLevelId\n10\t1\t300\t0\n");
    LoadTable(ItemConfigProvider::Instance(), "ItemId\tExactId\n5001\t900\n");
    LoadTable(EquipConfigProvider::Instance(), "EquipId\tItemId\tSellPrice\n900\t5001\t40\n");
    RoleInfo& role = MakeRole();
    auto robot = std::make_unique<RobotInfo>(1, 10, -1);
    auto gun = std::make_unique<RobotEquipInfo>(5001, 30, 1);
    gun->robotId = 1;
    robot->equips.push_back(std::move(gun));
    role.Bag().m_DepotRobots.push_back(std::move(robot));
    role.Bag().m_Items.push_back(std::make_unique<RoleEquipInfo>(5001, 31, 1));
    role.Bag().m_Items.push_back(std::make_unique<ItemDataInfo>(c_SilverItem, 0, 10));

    struct Case {
        const char* name;
        std::int32_t result;
        std::int32_t type;
        std::int64_t guid;
        int silver;
        int depot;
        std::string published;
    };
    // Silver starts at 10. The refusal changes nothing, robot 1 brings 300 to make 310, and piece
    // 31 brings 40 to make 350. The gun on the sold robot adds nothing to the price. The last row
    // repeats the sale of 31: it is published again, but with the piece gone nothing is paid.
    const Case cases[] = {
        {"refused", 24, 1, 1, 10, 1, "ge_sell_item_result(24,o1,1L)"},
        {"robot", 0, 1, 1, 310, 0, "ge_sell_item_result(0,o1,1L)"},
        {"equipment", 0, 2, 31, 350, 0, "ge_sell_item_result(0,o2,31L)"},
        {"equipment no longer held", 0, 2, 31, 350, 0, "ge_sell_item_result(0,o2,31L)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Msg::Msg_LC_SellItemResult sale;
        sale.set_m_Result(c.result);
        sale.set_m_Type(c.type);
        sale.set_m_Id(c.guid);
        Deliver(JsonMessageID::SellItemResult, sale);
        EXPECT_EQ(Published(), (std::vector<std::string>{c.published}));
        EXPECT_EQ(role.Bag().GetItemNumByItemId(c_SilverItem), c.silver);
        EXPECT_EQ(role.Bag().GetDepotRobotsCount(), c.depot);
    }
    // The sold robot's gun came back to the bag; the sold bag piece is gone.
    EXPECT_NE(role.Bag().GetRoleEquipByGuid(30), nullptr);
    EXPECT_EQ(role.Bag().GetRoleEquipByGuid(31), nullptr);
}

// ---- exchange store and stamina

class ShopStore : public ShopResults {
protected:
    // The base comes first, since it resets the LobbyClient and a role made before that would not
    // last.
    void SetUp() override
    {
        ShopResults::SetUp();
        // Goods 1 and 3 are paid in item 103, good 2 in item 104.
        LoadTable(StoreConfigProvider::Instance(), "Id\tItemID\tDayLimit\tPrice\tItemNum\tCurrency\n"
                                                   "1\t7\t5\t10\t1\t103\n"
                                                   "2\t7\t5\t10\t1\t104\n"
                                                   "3\t7\t5\t10\t1\t103\n");
        RoleInfo& role = MakeRole();
        role.m_Gold = 1000;
        // Set in the order 3, 2, 1, so a result sorted by id would be noticed.
        role.m_ExchangeGoodsDic.Set(3, 5);
        role.m_ExchangeGoodsDic.Set(2, 1);
        role.m_ExchangeGoodsDic.Set(1, 2);
        role.m_RefreshDic[103] = 4;
        // Two stacks of item 103, 12 and 3, which the currency count has to add up to 15.
        role.Bag().m_Items.push_back(std::make_unique<ItemDataInfo>(103, 0, 12));
        role.Bag().m_Items.push_back(std::make_unique<ItemDataInfo>(103, 0, 3));
    }
    // Lists the ids in the order the role's dictionary yields them, without sorting.
    std::vector<int> Goods()
    {
        std::vector<int> ids;
        for (const auto& [id, count] : Role().m_ExchangeGoodsDic)
            ids.push_back(id);
        return ids;
    }
};

TEST_F(ShopStore, SynchronisingACurrencyAnswersFromTheRolesCountsInTheirOrder)
{
    // A given currency is answered from what the role already holds. For 103 these are goods 3 and
    // 1 with counts 5 and 2, and 4 refreshes. Currency 104 has good 2 and no refresh entry, which
    // counts as 0. The currency held is 15 for 103 and 0 for 104, where the bag has no such item.
    Lobby().Shop().SyncExchangeGoods(103);
    EXPECT_EQ(Published(),
              (std::vector<std::string>{"ge_sync_exchanges(103,[3,1],[5,2])", "ge_refresh_exchange_num(103,4)"}));
    EXPECT_EQ(Role().m_ExchangeSyncCurrency, 103);
    EXPECT_EQ(Role().m_ExchangeCurrency, 15);

    Lobby().Shop().SyncExchangeGoods(104);
    EXPECT_EQ(Published(),
              (std::vector<std::string>{"ge_sync_exchanges(104,[2],[1])", "ge_refresh_exchange_num(104,0)"}));
    EXPECT_EQ(Role().m_ExchangeSyncCurrency, 104);
    EXPECT_EQ(Role().m_ExchangeCurrency, 0);
}

TEST_F(ShopStore, ARefreshAnswerResetsThatCurrencysGoodsAndChargesOnlyWhenItSucceeded)
{
    struct Case {
        const char* name;
        std::int32_t result;
        std::int32_t currency;
        std::vector<int> goods;
        std::map<int, int> refreshes;
        int gold;
        std::vector<std::string> published;
    };
    // The rows build on each other. After the refusal the role still has 4 refreshes, though the
    // window is told the answer's 5. The success removes goods 3 and 1, which are paid in 103,
    // stores 5 and takes 250 gold. Currency 0 then clears what is left, good 2 and the refresh
    // count, at no charge.
    const Case cases[] = {
        // Refused (not enough gold, say): the day's purchases and refreshes stand.
        {"refused",
         1,
         103,
         {3, 2, 1},
         {{103, 4}},
         1000,
         {"ge_exchange_goods(103,true,r1,0,0)", "ge_refresh_exchange_num(103,5)"}},
        {"refreshed",
         0,
         103,
         {2},
         {{103, 5}},
         750,
         {"ge_exchange_goods(103,true,r0,0,0)", "ge_refresh_exchange_num(103,5)"}},
        {"every currency reset",
         0,
         0,
         {},
         {},
         750,
         {"ge_exchange_goods(0,true,r0,0,0)", "ge_refresh_exchange_num(0,5)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Msg::Msg_LC_RefreshExchangeResult refresh;
        refresh.set_m_RequestRefreshResult(c.result);
        refresh.set_m_RefreshNum(5);
        refresh.set_m_CurrencyId(c.currency);
        Deliver(JsonMessageID::RefreshExchangeResult, refresh);
        EXPECT_EQ(Published(), c.published);
        EXPECT_EQ(Goods(), c.goods);
        EXPECT_EQ(Role().m_RefreshDic, c.refreshes);
        EXPECT_EQ(Role().m_Gold, c.gold);
    }
}

TEST_F(ShopStore, AStaminaPurchaseIsChargedFromItsRowAndCountedOnlyOnSuccess)
{
    LoadTable(BuyStaminaConfigProvider::Instance(), "BuyCount\tCostGold\tGainStamina\n1\t20\t60\n");
    struct Case {
        const char* name;
        std::int32_t result;
        int gold;
        int count;
        std::string published;
    };
    // The first success uses row 1: 1000 - 20 is 980 and the count becomes 1. The second finds no
    // row for purchase 2, so gold and count stay, yet the window still gets r0.
    const Case cases[] = {
        {"refused", 8, 1000, 0, "ge_buy_stamina(r8)"},
        {"bought", 0, 980, 1, "ge_buy_stamina(r0)"},
        {"bought beyond the table", 0, 980, 1, "ge_buy_stamina(r0)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Msg::Msg_LC_BuyStaminaResult bought;
        bought.set_m_Result(c.result);
        Deliver(JsonMessageID::BuyStaminaResult, bought);
        EXPECT_EQ(Published(), (std::vector<std::string>{c.published}));
        EXPECT_EQ(Role().m_Gold, c.gold);
        EXPECT_EQ(Role().m_BuyStaminaCount, c.count);
    }
}

TEST_F(ShopStore, TheStaminaPushCountsOnlyWithThePlayersCharacterInTheWorld)
{
    Msg::Msg_LC_SyncStamina stamina;
    stamina.set_m_Stamina(88);
    Deliver(JsonMessageID::SyncStamina, stamina);
    // The push arrives, but without a character in the world neither the window nor the role sees
    // it.
    EXPECT_TRUE(Published().empty());
    EXPECT_EQ(Role().m_CurStamina, 0);

    MakePlayerSelf();
    Deliver(JsonMessageID::SyncStamina, stamina);
    EXPECT_EQ(Published(), (std::vector<std::string>{"ge_restamina_time()"}));
    EXPECT_EQ(Role().m_CurStamina, 88);
}

TEST_F(ShopResults, AResultWithoutItsBodyIsLoggedAndChangesNothing)
{
    RoleInfo& role = MakeRole();
    role.Bag().m_BattleRobots.m_SlotCount = 2;
    // The stamina push is ignored without a character, so one is made to keep that guard from
    // being the reason nothing happens.
    MakePlayerSelf();
    const JsonMessageID ids[] = {
        JsonMessageID::ChatResult,
        JsonMessageID::RequestDare,
        JsonMessageID::RequestDareResult,
        JsonMessageID::RequestCorpsTavernResult,
        JsonMessageID::AppearOrDisappearWine,
        JsonMessageID::TavernAddExp,
        JsonMessageID::BuySlotResult,
        JsonMessageID::MountBattleRobotResult,
        JsonMessageID::MountEquipResult,
        JsonMessageID::UnMountEquipResult,
        JsonMessageID::SellItemResult,
        JsonMessageID::RefreshExchangeResult,
        JsonMessageID::BuyStaminaResult,
        JsonMessageID::SyncStamina,
    };
    for (JsonMessageID id : ids) {
        SCOPED_TRACE(static_cast<int>(id));
        m_Log.Clear();
        // The frame ends after the JSON part, with no second bar and no body behind it.
        JsonMessageDispatcher::Instance().HandleNodeMessage(std::to_string(static_cast<int>(id)) + "|{}");
        EXPECT_EQ(m_Log.CountContaining("arrived without its body"), 1u);
        EXPECT_TRUE(Published().empty());
    }
    EXPECT_EQ(role.Bag().m_BattleRobots.m_SlotCount, 2);
}

// ---- the subscribers and their guards

// Without a lobby connection an attempted request leaves this line in the log.
std::string NotSent(JsonMessageID id) { return "Lobby request " + std::to_string(static_cast<int>(id)) + " not sent"; }

TEST_F(ShopResults, EveryTopicOfTheWindowsReachesItsRequest)
{
    // The role is current and the character made before the first publication, because the
    // exchange and stamina requests aren't attempted without the character.
    MakeRole();
    MakePlayerSelf();
    struct Case {
        LogicPublication publication;
        JsonMessageID id;
    };
    // Arguments are given with the types their topics declare, such as std::uint64_t for a mail
    // but std::int64_t for a robot. The sync row uses 0, because a single currency such as 103 is
    // answered from the role's own counts.
    const Case cases[] = {
        {OnChannel(LogicTopics::GeSendChat, std::int32_t{1}, std::uint64_t{9}, "hi"), JsonMessageID::SendChat},
        {OnChannel(LogicTopics::GeReadMail, std::uint64_t{300}), JsonMessageID::ReadMail},
        {OnChannel(LogicTopics::GeRequestDareByNickname, "Bob"), JsonMessageID::RequestDare},
        {OnChannel(LogicTopics::GeAcceptedDare, "Cy"), JsonMessageID::AcceptedDare},
        {OnChannel(LogicTopics::GeRequestCorpsTavern), JsonMessageID::RequestCorpsTavern},
        {OnChannel(LogicTopics::GeDrinkWine, std::uint64_t{5}), JsonMessageID::DrinkWineWithUser},
        {OnChannel(LogicTopics::GeBuySlot, std::int32_t{1}), JsonMessageID::BuySlot},
        {OnChannel(LogicTopics::GeMountBattleRobot, std::int64_t{9}, std::int32_t{2}), JsonMessageID::MountBattleRobot},
        {OnChannel(LogicTopics::GeMountRobotEquip, std::int64_t{9}, std::int64_t{4}, std::int32_t{1}),
         JsonMessageID::MountEquip},
        {OnChannel(LogicTopics::GeUnmountRobotEquip, std::int64_t{9}, std::int32_t{1}), JsonMessageID::UnMountEquip},
        {OnChannel(LogicTopics::GeSellItem, std::int32_t{2}, std::int64_t{4}), JsonMessageID::SellItem},
        {OnChannel(LogicTopics::GeSyncExchanges, std::int32_t{0}), JsonMessageID::RequestRefreshExchange},
        {OnChannel(LogicTopics::GeRefreshExchanges, std::int32_t{103}), JsonMessageID::RequestRefreshExchange},
        {OnChannel(LogicTopics::GeBuyStamina), JsonMessageID::BuyStamina},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.publication.Name);
        m_Log.Clear();
        c.publication.Send();
        EXPECT_EQ(m_Log.CountContaining(NotSent(c.id)), 1u);
        EXPECT_EQ(m_Log.CountContaining("Exception"), 0u);
    }
}

TEST_F(ShopStore, TheExchangeRequestsWaitForThePlayersCharacter)
{
    Lobby().Shop().SyncExchangeGoods(0);
    Lobby().Shop().RefreshExchangeGoods(103);
    // Nothing was even attempted: an attempt without a connection would have left the line.
    EXPECT_EQ(m_Log.CountContaining(NotSent(JsonMessageID::RequestRefreshExchange)), 0u);
    MakePlayerSelf();
    Lobby().Shop().SyncExchangeGoods(0);
    Lobby().Shop().RefreshExchangeGoods(103);
    // The log isn't cleared in between, so 2 is the total: one attempt for the sync of 0 and one
    // for the refresh of 103.
    EXPECT_EQ(m_Log.CountContaining(NotSent(JsonMessageID::RequestRefreshExchange)), 2u);
}

TEST_F(ShopStore, StaminaIsAskedForBelowTheDailyLimitOfTheVipLevelAndRefusedAtIt)
{
    // The one row allows VIP level 1 two purchases a day; level 3 has no row and falls back to 3 +
    // 1 = 4.
    LoadTable(VipConfigProvider::Instance(), "VipLevel\tBuyStaminaTime\n1\t2\n");
    struct Case {
        const char* name;
        bool playerSelf;
        int vip;
        int bought;
        bool asked;
        std::vector<std::string> published;
    };
    // The row without a character must stay first, since a character once made remains for the
    // rows after it. With a limit of 2, a role with one purchase asks the lobby and a role with
    // two is refused with r5 and no request; with the limit of 4, three purchases still ask and
    // four are refused.
    const Case cases[] = {
        {"no character in the world", false, 1, 0, false, {}},
        {"below the row's limit", true, 1, 1, true, {}},
        {"at the row's limit", true, 1, 2, false, {"ge_buy_stamina(r5)"}},
        // Without a row the limit is the VIP level plus one.
        {"below the limit without a row", true, 3, 3, true, {}},
        {"at the limit without a row", true, 3, 4, false, {"ge_buy_stamina(r5)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Made once, at the first row that wants it; later rows find it in place.
        if (c.playerSelf && !WorldSystem::Instance().Characters().GetPlayerSelf())
            MakePlayerSelf();
        Role().m_Vip = c.vip;
        Role().m_BuyStaminaCount = c.bought;
        m_Log.Clear();
        Lobby().Shop().BuyStamina();
        EXPECT_EQ(m_Log.CountContaining(NotSent(JsonMessageID::BuyStamina)), c.asked ? 1u : 0u);
        EXPECT_EQ(Published(), c.published);
    }
}

}  // namespace
