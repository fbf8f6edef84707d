// lobbypeer: a lobby server for tests and local runs.  Listens on 127.0.0.1
// only.  Game clients connect to ws://127.0.0.1:<port>/ and send the lobby's
// text frames ("id|json" or "id|json|base64(body)"); a control client
// connects to ws://127.0.0.1:<port>/control and sends text commands (see
// --help and README.md).  With --tls-cert and --tls-key, clients that start
// a TLS handshake connect to wss://127.0.0.1:<port>/.
//
// The peer keeps accounts and roles in memory, answers the log-in protocol
// that Client/Lobby/LobbyLoginMessages.cpp describes, fixes each session's
// role at role enter and refuses (and counts) a request whose "m_Guid" is
// not that role, and records every frame it received.  Frames are built and
// read by the client's own frame code and codec.  Everything runs on one
// thread, so the sessions share the server's state without locks.

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <boost/asio/awaitable.hpp>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>

#include "tools/peerkit/PeerFlags.h"
#include "tools/peerkit/PeerSession.h"
#include "tools/peerkit/PeerTls.h"
#include "tools/peerkit/WebSocketPeer.h"
#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/dynamic_message.h>
#include <google/protobuf/text_format.h>
#include <google/protobuf/unknown_field_set.h>

#include "Client/Lobby/Base64.h"
#include "Client/Lobby/JsonMessage.h"
#include "Client/Lobby/JsonMessageDispatcher.h"
#include "Client/Lobby/JsonMessageID.h"
#include "ClientProtoBuf/MerrowgateMessages.h"
#include "Common/Foundation/LogSystem.h"
#include "ProtobufSerializer/ProtobufSerializer.h"

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = boost::beast::websocket;
using tcp = asio::ip::tcp;
using nlohmann::json;
using namespace MerrowgateMessage;

namespace {

// Ids of the log-in protocol (JsonMessageID has the ones the client sends and handles).
constexpr int c_VersionVerify = 1;
constexpr int c_VersionVerifyResult = 7;
constexpr int c_AccountLoginResult = 8;
constexpr int c_Heartbeat = 10;
constexpr int c_HeartbeatResult = 11;
constexpr int c_RoleLogout = 12;
constexpr int c_AccountLogout = 31;
constexpr int c_DirectLogin = 86;
constexpr int c_QueryQueueingCount = 166;
constexpr int c_QueueingCountResult = 167;
constexpr int c_RoleList = 34;
constexpr int c_RoleListResult = 35;
constexpr int c_CreateNickname = 36;
constexpr int c_CreateNicknameResult = 37;
constexpr int c_CreateRole = 38;
constexpr int c_CreateRoleResult = 39;
constexpr int c_RoleEnter = 40;
constexpr int c_RoleEnterResult = 41;
constexpr int c_DeleteRole = 288;
// The start of a game (JsonMessageID StartGame, StartGameResult).
constexpr int c_StartGame = 5;
constexpr int c_StartGameResult = 6;
// A single-player stage's start (JsonMessageID SinglePVE): answered with a
// start-game result for the stage, which needs no room server.
constexpr int c_SinglePve = 26;
// GeneralOperationResult: what a start-game without a room gets (LC_Failure_Unknown).
constexpr int c_StartGameNoRoom = 8;
// The role's base values as the lobby pushes them (JsonMessageID SyncUserBaseInfo).
constexpr int c_SyncUserBaseInfo = 321;
// Chat: a message goes out and comes back to the sender (and, by channel, to
// others) as a chat result.
constexpr int c_SendChat = 218;
constexpr int c_ChatResult = 219;
constexpr int c_WorldChat = 1;
constexpr int c_PrivateChat = 2;
// Teams (JsonMessageID SyncGroupUsers, PinviteTeam, SyncPinviteTeam, CreateGroup).
constexpr int c_SyncGroupUsers = 101;
constexpr int c_PinviteTeam = 104;
constexpr int c_SyncPinviteTeam = 109;
constexpr int c_CreateGroup = 289;
constexpr int c_TeamMemberMax = 3;
// Another player's card for the property view (JsonMessageID RequestUserInfo
// and its result), answered LC_Succeed or LC_Failuer_Offline.
constexpr int c_RequestUserInfo = 325;
constexpr int c_RequestUserInfoResult = 326;
constexpr int c_ResultOffline = 20;
// Mail (JsonMessageID GetMailList, ReceiveMail, SyncMailList, ReceiveMailResult,
// ReadMail): a sample mailbox per session, the receive answered 0 for a mail
// with attachments (which leaves the box) and 1 for one without.
constexpr int c_GetMailList = 79;
constexpr int c_ReceiveMail = 80;
constexpr int c_SyncMailList = 81;
constexpr int c_ReceiveMailResult = 83;
constexpr int c_ReadMail = 87;
// Friends by nickname (JsonMessageID AddFriend, SearchFriend and their
// results), answered 0, 1 (nobody of that name) or, for an add, 3 (the
// player's own name).
constexpr int c_AddFriend = 13;
constexpr int c_AddFriendResult = 14;
constexpr int c_SearchFriend = 301;
constexpr int c_SearchFriendResult = 302;
constexpr int c_FriendNobody = 1;
constexpr int c_FriendOwnName = 3;
constexpr int c_FriendTypeFriend = 1;
// Wearing a bag item on a hero position (JsonMessageID MountHeroEquipment and
// its result), answered LC_Succeed, LC_Failure_Position or LC_Failuer_NotFindItem.
constexpr int c_MountHeroEquipment = 355;
constexpr int c_MountHeroEquipmentResult = 356;
constexpr int c_HeroEquipmentPositions = 9;
// The hangar: a battle slot bought (BuySlot) and a depot robot mounted in a
// battle slot (MountBattleRobot), with their results.
constexpr int c_MountBattleRobot = 331;
constexpr int c_MountBattleRobotResult = 332;
constexpr int c_BuySlot = 335;
constexpr int c_BuySlotResult = 336;
// The workshop: a bag piece mounted in a robot's weapon slot, an upgrade started.
constexpr int c_MountEquip = 327;
constexpr int c_UpgradeEquipAndRobot = 342;
constexpr int c_HangarSlotsAtEnter = 3;
constexpr int c_HangarSlotsMax = 5;
constexpr int c_ResultSucceed = 0;
constexpr int c_ResultPosition = 2;
constexpr int c_ResultNotFindItem = 24;
// Skills (JsonMessageID MountSkill to SwapSkillResult, UnlockSkillSlot and its
// result), answered with GeneralOperationResult codes.
constexpr int c_MountSkill = 42;
constexpr int c_MountSkillResult = 43;
constexpr int c_UnmountSkill = 44;
constexpr int c_UnmountSkillResult = 45;
constexpr int c_UpgradeSkill = 46;
constexpr int c_UpgradeSkillResult = 47;
constexpr int c_SwapSkill = 50;
constexpr int c_SwapSkillResult = 51;
constexpr int c_UnlockSkillSlot = 252;
constexpr int c_UnlockSkillSlotResult = 253;
const std::set<int> c_SkillRequests = {c_MountSkill, c_UnmountSkill, c_UpgradeSkill, c_SwapSkill, c_UnlockSkillSlot};
// The hangar's requests whose answers "results" can turn into failures.
const std::set<int> c_HangarRequests = {c_MountBattleRobot, c_MountEquip, c_UpgradeEquipAndRobot};
constexpr int c_ResultCost = 1;     // LC_Failure_CostError
constexpr int c_ResultUnknown = 8;  // LC_Failure_Unknown
constexpr int c_SkillPresets = 5;
// SP_A to SP_EX: the places a skill can take.
constexpr int c_SkillPlaceFirst = 1;
constexpr int c_SkillPlaceLast = 6;
// An upgrade from level n costs n times this many coins.
constexpr int c_SkillUpgradeCoins = 100;
// The rune inlay of an artifact (JsonMessageID MountLegacyStone to
// UnMountLegacyStoneResult): three artifacts of four rune slots each.
constexpr int c_MountLegacyStone = 274;
constexpr int c_MountLegacyStoneResult = 275;
constexpr int c_UnMountLegacyStone = 276;
constexpr int c_UnMountLegacyStoneResult = 277;
constexpr int c_LegacyArtifacts = 3;
constexpr int c_LegacyRuneSlots = 4;
// The bag's sale (JsonMessageID DiscardItem and its result): each item sold
// brings this many coins; a count beyond what the bag holds of the id
// (property 0) is LC_Failuer_NotFindItem and sells nothing.
constexpr int c_DiscardItem = 29;
constexpr int c_DiscardItemResult = 30;
constexpr int c_SaleCoinsPerItem = 10;
// The wallet at role enter.
constexpr int c_RoleMoney = 5000;
constexpr int c_RoleGold = 120;
constexpr int c_RoleVigor = 100;
// Partners (JsonMessageID UpgradePartnerLevel and its result): the role
// enters with partner 1 at level 1; a level-up from level n takes the sample
// level table's items of 40101 and coins.  A queued code 2 is a failure that
// demotes the partner by one level.
constexpr int c_SelectPartner = 114;
constexpr int c_SelectPartnerResult = 115;
constexpr int c_UpgradePartnerLevel = 116;
constexpr int c_UpgradePartnerLevelResult = 117;
constexpr int c_UpgradePartnerStage = 118;
constexpr int c_UpgradePartnerStageResult = 119;
constexpr int c_CompoundPartner = 133;
constexpr int c_CompoundPartnerResult = 134;
const std::set<int> c_PartnerRequests = {c_SelectPartner, c_UpgradePartnerLevel, c_UpgradePartnerStage,
                                         c_CompoundPartner};
constexpr int c_PartnerLevelUpItem = 40101;
constexpr int c_ResultDemoted = 2;
struct PartnerLevelCost {
    int m_Items;
    int m_Coins;
};
const std::map<int, PartnerLevelCost> c_PartnerLevelCosts = {
    {1, {1, 1000}}, {2, {2, 2000}}, {3, {3, 4000}}, {4, {5, 8000}}, {5, {8, 16000}}};
// The sample stage table's items of 40102 and coins from each stage, and the
// sample partners' fragments (item, count needed).
constexpr int c_PartnerStageUpItem = 40102;
constexpr int c_PartnerLastStage = 4;
const std::map<int, PartnerLevelCost> c_PartnerStageCosts = {{1, {1, 2000}}, {2, {2, 5000}}, {3, {4, 10000}}};
const std::map<int, std::pair<int, int>> c_PartnerFragments = {{1, {40011, 30}}, {2, {40012, 40}}, {3, {40013, 50}}};
// Bag items the lobby gives a role right after its enter (AddItemResult).
constexpr int c_AddItemResult = 64;

// Requests of the log-in that carry the account, not the role's guid.
const std::set<int> c_AccountRequests = {c_VersionVerify, c_DirectLogin,    c_QueryQueueingCount,
                                         c_RoleList,      c_CreateNickname, c_CreateRole,
                                         c_RoleEnter,     c_DeleteRole,     c_AccountLogout};

// The answer id of a request, for a malformed answer: the log-in's pairs,
// else the id after the request's (most results follow their request).
int AnswerIdOf(int requestId)
{
    static const std::map<int, int> pairs = {
        {c_VersionVerify, c_VersionVerifyResult},
        {c_DirectLogin, c_AccountLoginResult},
        {c_QueryQueueingCount, c_QueueingCountResult},
        {c_Heartbeat, c_HeartbeatResult},
    };
    auto it = pairs.find(requestId);
    return it != pairs.end() ? it->second : requestId + 1;
}

// The hero classes of the sample player table, with their skills.
const std::map<int, std::vector<int>> c_HeroSkills = {
    {1, {1001, 1002, 1003, 1004, 1005}},
    {2, {1101, 1102, 1103}},
    {3, {1201}},
};
// The main city of the sample scene table (its row has type 0).
constexpr int c_CitySceneId = 1;
// The scene of the hall's match (the mecha mode's battle).
constexpr int c_HallMatchSceneId = 3001;

// The hall's currencies, bag items of their own ids (silver and gold).
constexpr int c_HallSilver = 111;
constexpr int c_HallGold = 112;
// The bag at role enter: relive stones, sweep tickets, a spare flak cannon
// and the hall's gold, no silver (guid offset from the role's base, item id,
// category, count; property 0).
struct BagItem {
    std::uint64_t m_GuidOffset;
    int m_ItemId;
    int m_Category;
    int m_Num;
};
const BagItem c_BagItems[] = {
    {21, 104, 3, 3}, {22, 105, 3, 5}, {23, 3004, 2, 1}, {25, c_HallGold, 4, 500}};
// The hall's robot and weapon shops (BuyItem types 1 and 2) as the sample's
// RobotShop and EquipShop tables price them: offer id to (robot or weapon
// id, currency, price).
struct HallOffer {
    int m_GoodsId;
    int m_Currency;
    int m_Price;
};
const std::map<int, HallOffer> c_RobotOffers = {{1, {1001, c_HallSilver, 0}},
                                                 {2, {1002, c_HallSilver, 30000}},
                                                 {3, {1003, c_HallGold, 300}},
                                                 {4, {1004, c_HallGold, 800}}};
const std::map<int, HallOffer> c_WeaponOffers = {{1, {3001, c_HallSilver, 500}},  {2, {3002, c_HallSilver, 800}},
                                                  {3, {3003, c_HallSilver, 1500}}, {4, {3004, c_HallSilver, 2000}},
                                                  {5, {3005, c_HallGold, 120}},    {6, {3006, c_HallGold, 200}}};
constexpr int c_BuyItemResult = 346;

std::int64_t NowMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// The ids' names, from JsonMessageID.h.
const std::pair<int, const char*> c_MessageNames[] = {
#include "LobbyPeerMessageNames.inc"
};

// The request class of an id: Msg_CL_<name of the id>, where the schema has one.
std::string RequestClassName(int id)
{
    for (const auto& [known, name] : c_MessageNames)
        if (known == id)
            return std::string("MerrowgateMessage.Msg_CL_") + name;
    return {};
}

// The codec's classes of the requests, so that the frame decoder gives typed bodies.
std::map<int, const std::type_info*> RequestBodyTypes()
{
    std::map<std::string, const std::type_info*> byName;
    ProtobufSerializer codec;
    for (int key = 0; key < ProtobufSerializer::KnownTypeCount; ++key) {
        std::string_view name = ProtobufSerializer::FullName(key);
        if (name.find(".Msg_CL_") == std::string_view::npos)
            continue;
        ProtoReader reader(std::span<const std::uint8_t>{});
        if (std::unique_ptr<IExtensible> empty = codec.Deserialize(key, reader))
            byName.emplace(std::string(name), &typeid(*empty));
    }
    std::map<int, const std::type_info*> result;
    for (const auto& [id, name] : c_MessageNames)
        if (auto it = byName.find(RequestClassName(id)); it != byName.end())
            result.emplace(id, it->second);
    return result;
}

// A received body as text for the record: by libprotobuf's reflection over
// the schema (field names), or by field numbers when the id has no class.
class BodyText {
public:
    explicit BodyText(const std::string& schemaPath)
    {
        namespace pb = google::protobuf;
        std::ifstream in(schemaPath, std::ios::binary);
        pb::FileDescriptorSet set;
        if (!in || !set.ParseFromIstream(&in)) {
            std::cerr << "lobbypeer: cannot read the schema " << schemaPath << "; bodies are shown by field number"
                      << std::endl;
            return;
        }
        for (const pb::FileDescriptorProto& file : set.file())
            if (!m_Pool.BuildFile(file))
                std::cerr << "lobbypeer: cannot build " << file.name() << " of the schema" << std::endl;
    }

    std::string Show(int id, const std::vector<std::uint8_t>& bytes)
    {
        namespace pb = google::protobuf;
        std::string text;
        if (const pb::Descriptor* type = m_Pool.FindMessageTypeByName(RequestClassName(id))) {
            std::unique_ptr<pb::Message> message(m_Factory.GetPrototype(type)->New());
            if (!message->ParsePartialFromArray(bytes.data(), static_cast<int>(bytes.size())))
                return "<does not decode as " + type->name() + ">";
            text = message->ShortDebugString();
        } else {
            pb::UnknownFieldSet fields;
            if (!fields.ParseFromArray(bytes.data(), static_cast<int>(bytes.size())))
                return "<does not decode>";
            pb::TextFormat::PrintUnknownFieldsToString(fields, &text);
        }
        std::replace(text.begin(), text.end(), '\n', ' ');
        while (!text.empty() && text.back() == ' ')
            text.pop_back();
        return text;
    }

private:
    google::protobuf::DescriptorPool m_Pool;
    google::protobuf::DynamicMessageFactory m_Factory{&m_Pool};
};

struct Role {
    std::uint64_t m_Guid = 0;
    std::string m_Nickname;
    int m_HeroId = 1;
    int m_Level = 1;
};

// A role as the lobby sends it at role enter: the sample tables' main city,
// mechas with equipment, some bag items, the hero's skills (the first three
// mounted), missions, an achievement, a partner, friends and the newbie
// flag bytes.  Item guids derive
// from the role's, so every enter of a role answers the same.
std::unique_ptr<Msg_LC_RoleEnterResult> RoleEnterBody(const Role& role)
{
    auto body = std::make_unique<Msg_LC_RoleEnterResult>();
    const std::uint64_t base = (role.m_Guid & 0xFFFFFFFFu) * 100;
    body->set_m_Guid(role.m_Guid);
    body->set_m_Nickname(role.m_Nickname);
    body->set_m_HeroId(role.m_HeroId);
    body->set_m_Level(role.m_Level);
    body->set_m_Exp(40);
    body->set_m_Money(c_RoleMoney);
    body->set_m_Gold(c_RoleGold);
    body->set_m_BindDiamond(10);
    body->set_m_Vip(0);
    body->set_m_Stamina(100);
    body->set_m_BagLevel(1);
    body->set_m_CitySceneId(c_CitySceneId);
    PositionMsg position;
    position.set_m_X(10.0f);
    position.set_m_Z(12.0f);
    position.set_m_FaceDir(0.0f);
    body->set_m_Position(position);
    body->set_m_FightingScore(1200.0f);
    body->set_m_Vigor(c_RoleVigor);
    body->set_m_SkillSlotLevel(1);
    // One sign-in left today, none made this month (the welfare block's counts).
    body->set_m_SignInCountCurMonth(0);
    body->set_m_RestSignInCount(1);
    body->set_m_NewbieFlag(std::vector<std::uint8_t>{0x01, 0x00, 0x00, 0x00});
    body->set_m_NewbieActionFlag(std::vector<std::uint8_t>{0x00, 0x00});

    // Mechas 1001 and 1002 in battle, 1003 in the depot; equipment of the equip table.
    // Each piece in the weapon slot of its type: 1002's rocket pod (middle)
    // in its slot 1.
    auto robot = [&](std::uint64_t guid, int robotId, int slot,
                     std::vector<std::tuple<std::uint64_t, int, int>> equips) {
        RobotDataMessage data;
        data.set_RobotGuid(static_cast<std::int64_t>(guid));
        data.set_RobotId(robotId);
        data.set_SlotPosition(slot);
        data.set_Level(1);
        for (auto [equipGuid, itemId, position] : equips) {
            PLBEquipDataMsg equip;
            equip.set_Guid(equipGuid);
            equip.set_ItemId(itemId);
            equip.set_Level(1);
            equip.set_RobotGuid(static_cast<std::int64_t>(guid));
            equip.set_Position(position);
            data.Equips().push_back(std::move(equip));
        }
        return data;
    };
    Msg_LC_RoleEnterResult::BattleRobotsMsg battle;
    battle.set_m_SlotCount(3);
    battle.m_Robots().push_back(robot(base + 1, 1001, 0, {{base + 11, 3001, 0}, {base + 12, 3002, 1}}));
    battle.m_Robots().push_back(robot(base + 2, 1002, 1, {{base + 13, 3003, 1}}));
    body->set_m_BattleRobots(std::move(battle));
    Msg_LC_RoleEnterResult::DepotRobotsMsg depot;
    depot.m_Robots().push_back(robot(base + 3, 1003, 0, {}));
    body->set_m_DepotRobots(std::move(depot));

    for (const BagItem& bagItem : c_BagItems) {
        ItemDataMsg item;
        item.set_Guid(base + bagItem.m_GuidOffset);
        item.set_ItemId(bagItem.m_ItemId);
        item.set_Level(1);
        item.set_ItemCategory(bagItem.m_Category);
        item.set_Num(bagItem.m_Num);
        body->m_BagItems().push_back(std::move(item));
    }

    int index = 0;
    for (int skillId : c_HeroSkills.at(role.m_HeroId)) {
        SkillDataInfo skill;
        skill.set_ID(skillId);
        skill.set_Level(1);
        if (index < 3) {
            SlotPosMsg slot;
            slot.set_m_SkillPos(index + 1);
            slot.set_m_SubPos(1);
            skill.set_SlotPos(slot);
        }
        body->m_SkillInfo().push_back(std::move(skill));
        ++index;
    }

    const std::pair<int, int> missions[] = {{1, 1}, {101, 0}};
    for (auto [missionId, state] : missions) {
        Msg_LC_RoleEnterResult::MissionInfoForSync mission;
        mission.set_m_MissionId(missionId);
        mission.set_m_MissionState(state);
        mission.set_m_Progress("0");
        body->m_Missions().push_back(std::move(mission));
    }

    Msg_LC_RoleEnterResult::AchievementInfoForSync achievement;
    achievement.set_m_AchievementId(1);
    achievement.set_m_AchievementStep(0);
    achievement.set_m_AchievementState(0);
    achievement.set_m_Progress("1");
    body->m_Achievements().push_back(std::move(achievement));

    Msg_LC_RoleEnterResult::PartnerDataMsg partner;
    partner.set_m_Id(1);
    partner.set_m_AdditionLevel(1);
    partner.set_m_SkillStage(1);
    body->m_Partners().push_back(partner);
    body->set_m_ActivePartnerId(1);

    Msg_LC_RoleEnterResult::SceneDataMsg scene;
    scene.set_m_SceneId(1001);
    scene.set_m_Grade(2);
    body->m_SceneData().push_back(scene);

    const std::tuple<std::uint64_t, const char*, int, int> friends[] = {
        {(std::uint64_t(1) << 32) + 501, "Quartermaster", 1, 12}, {(std::uint64_t(1) << 32) + 502, "Nightjar", 2, 7}};
    for (auto [guid, nickname, heroId, level] : friends) {
        FriendInfoForMsg info;
        info.set_Guid(guid);
        info.set_Nickname(nickname);
        info.set_HeroId(heroId);
        info.set_Level(level);
        info.set_FightingScore(level * 100);
        info.set_IsOnline(false);
        info.set_IsBlack(false);
        info.set_FriendType(0);
        info.set_PresentVigor(false);
        info.set_ToDayPresentState(false);
        body->m_Friends().push_back(std::move(info));
    }
    return body;
}

// What the next log-in gets: answered at once, queued for a number of
// queries, never answered, or refused with code 3.
enum class LoginMode { Accept, Queue, Silent, Refuse };
// What the next role enter gets: the role, code 1 (wait) once, or code 2.
enum class EnterMode { Accept, WaitOnce, Fail };

struct ReceivedFrame {
    int m_Session = 0;
    int m_Id = -1;
    std::string m_Json;
    std::string m_Body;  // base64, as received
    std::string m_BodyText;
};

// The room a start-game sends its client to: a room server (the room peer)
// and the game's scene (the sample arena, a PvP scene of the scene table).
struct GameRoom {
    std::string m_Host;
    int m_Port = 0;  // 0: no room server known
    std::uint32_t m_Key = 0;
    int m_CampId = 3;
    int m_SceneId = 4001;
};

// "HOST:PORT" of a room server; false when it is not one.
bool ParseRoomAddress(const std::string& text, GameRoom& room)
{
    const std::size_t colon = text.rfind(':');
    if (colon == std::string::npos || colon == 0)
        return false;
    try {
        const int port = PeerKit::ParsePort(text.substr(colon + 1));
        if (port == 0)
            return false;
        room.m_Host = text.substr(0, colon);
        room.m_Port = port;
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

struct Options {
    unsigned short port = 0;
    std::string schema = LOBBYPEER_SCHEMA_PATH;
    PeerKit::TlsFiles tls;  // both set: every connection is a TLS one
    GameRoom room;
};

// ---- corps: the corps the peer keeps, shared by every session.
struct PeerCorps {
    std::uint64_t m_Guid = 0;
    std::string m_Name;
    std::string m_Notice;
    std::string m_Declaration;
    int m_Icon = 1;
    int m_Level = 1;
    int m_Experience = 0;
    std::uint64_t m_Leader = 0;
    std::string m_LeaderName;
    // Members and applicants by role guid, in the order they came.
    std::vector<std::uint64_t> m_Members;
    std::vector<std::uint64_t> m_Claimers;
};
struct CorpsBook {
    // Two corps of other players, so that a list is never empty.
    std::vector<PeerCorps> m_Corps = {
        {(std::uint64_t(7) << 32) + 1, "Stonewatch", "Hold the line.", "", 2, 2, 0, 0, "Quartermaster", {}, {}},
        {(std::uint64_t(7) << 32) + 2, "[ff0000]Vanguard", "[ff0000]First in.", "", 3, 1, 0, 0, "Nightjar", {}, {}},
    };
    std::uint64_t m_NextGuid = (std::uint64_t(7) << 32) + 100;
    // What the next creations cost in diamonds, in turn (then the default).
    std::deque<int> m_CreateCosts;
    int m_DefaultCost = 100;
    // Nicknames of roles that apply to the next corps created.
    std::vector<std::string> m_Applicants;
    PeerCorps* Find(std::uint64_t guid)
    {
        for (PeerCorps& corps : m_Corps)
            if (corps.m_Guid == guid)
                return &corps;
        return nullptr;
    }
    PeerCorps* OfRole(std::uint64_t role)
    {
        for (PeerCorps& corps : m_Corps)
            if (std::find(corps.m_Members.begin(), corps.m_Members.end(), role) != corps.m_Members.end())
                return &corps;
        return nullptr;
    }
};

// ---- corps battle: what the battle answers tell, set by the controls.
struct CorpsBattleBook {
    // (state, seconds left) of the next battle-information answers in turn;
    // the last one taken stays the answer after them.
    std::deque<std::pair<int, int>> m_Next;
    std::pair<int, int> m_Current{1, 0};
    // The season ranking's corps names, first rank first; unset: the corps
    // the peer keeps, in the order they were made.
    std::optional<std::vector<std::string>> m_Ranking;
    // The last battle room by room: bit 2i the own corps won room i, bit 2i+1 the opponent.
    int m_PreBattleResult = 0b000000000101;
    bool m_TavernOpen = true;
    int m_TavernSeconds = 1200;
};

class Server;

// One game client's connection: its account, once logged in, and its role,
// once entered.
class Session : public PeerKit::Session<Session, std::string> {
public:
    Session(Server& server, PeerKit::WebSocket ws, int number)
        : PeerKit::Session<Session, std::string>(std::move(ws), number)
        , m_Server(server)
    { }

    using PeerKit::Session<Session, std::string>::Send;
    void Send(const JsonMessage& msg) { Send(JsonMessageDispatcher::BuildNodeMessage(msg)); }
    bool LoggedIn() const { return m_LoggedIn; }
    std::uint64_t RoleGuid() const { return m_RoleGuid; }

private:
    friend class PeerKit::Session<Session, std::string>;
    std::chrono::steady_clock::time_point StallUntil() const;
    void Handle(const std::string& frame);
    bool CheckIdentity(const JsonMessage& msg);
    void OnVersionVerify(const JsonMessage& msg);
    void OnDirectLogin(const JsonMessage& msg);
    void OnQueryQueueingCount(const JsonMessage& msg);
    void OnRoleList(const JsonMessage& msg);
    void OnCreateNickname(const JsonMessage& msg);
    void OnCreateRole(const JsonMessage& msg);
    void OnRoleEnter(const JsonMessage& msg);
    void OnDeleteRole(const JsonMessage& msg);
    void OnStartGame(const JsonMessage& msg);
    void OnSinglePve(const JsonMessage& msg);
    void OnSendChat(const JsonMessage& msg);
    void OnCreateGroup(const JsonMessage& msg);
    void OnPinviteTeam(const JsonMessage& msg);
    void OnMountHeroEquipment(const JsonMessage& msg);
    void OnDiscardItem(const JsonMessage& msg);
    void HangarEntered(std::uint64_t roleGuid);
    void OnBuySlot(const JsonMessage& msg);
    void OnMountBattleRobot(const JsonMessage& msg);
    void OnUpgradeSkill(const JsonMessage& msg);
    void OnMountSkill(const JsonMessage& msg);
    void OnUnmountSkill(const JsonMessage& msg);
    void OnSwapSkill(const JsonMessage& msg);
    void OnUnlockSkillSlot(const JsonMessage& msg);
    void OnUpgradePartnerLevel(const JsonMessage& msg);
    void OnSelectPartner(const JsonMessage& msg);
    void OnUpgradePartnerStage(const JsonMessage& msg);
    void OnCompoundPartner(const JsonMessage& msg);
    // The items the server gives each entered role, as AddItemResult pushes.
    void SendEnterGifts();
    void OnRequestUserInfo(const JsonMessage& msg);
    // ---- corps: true when the request is one of the corps' and was answered.
    bool OnCorpsRequest(const JsonMessage& msg);
    // ---- corps battle and tavern: true when the request was one of theirs.
    bool OnCorpsBattleRequest(const JsonMessage& msg);
    void OnGetMailList(const JsonMessage& msg);
    void OnReadMail(const JsonMessage& msg);
    void OnReceiveMail(const JsonMessage& msg);
    void OnSearchFriend(const JsonMessage& msg);
    void OnAddFriend(const JsonMessage& msg);
    // The session's mailbox, filled with the sample mails on first use.
    struct PeerMail {
        std::uint64_t m_Guid = 0;
        std::string m_Title;
        std::string m_Sender;
        std::string m_Text;
        std::vector<std::pair<int, int>> m_Items;
        bool m_Read = false;
    };
    std::vector<PeerMail>& Mailbox();
    // The code an answer carries: the failure a "results" control queued for
    // the request id, else the peer's own.
    int ResultCode(int requestId, int ownCode);
    // The answer of a role request with a result code (the skills, the
    // partners, the strengthen, the hangar and its workshop): a "reply" set
    // for the request answers instead; a request without its body, or before
    // the role enter, is refused (noBody names what is missing); else
    // answer(request) makes the answer's body, taking its code from
    // ResultCode, and it goes out as answerId with the role's guid.
    template <class Request, class Answer>
    void AnswerWithCode(const JsonMessage& msg, int answerId, const char* noBody, Answer&& answer);
    // The skill at a place of a preset, 0 for none.
    int SkillAt(int preset, int slot, int subPos) const;
    void LetIn();

public:
    // The start-game result that sends this session into the room (or says
    // that there is none).
    void SendStartGameResult();

private:
    Server& m_Server;
    // "slow": each frame waits this session's delay once before its answer.
    mutable bool m_SlowArmed = false;
    mutable std::chrono::steady_clock::time_point m_SlowUntil{};
    std::string m_Account;
    bool m_LoggedIn = false;
    int m_QueueLeft = 0;
    std::uint64_t m_RoleGuid = 0;
    // The entered role's bag (item id to count, property 0) and what its hero
    // wears on each position (0 for none).
    std::map<int, int> m_Bag;
    std::vector<int> m_Worn;
    // The entered role's mailbox (filled at the first mail list).
    std::vector<PeerMail> m_Mails;
    bool m_MailsFilled = false;
    // The entered role's skills (by id): level and place (slot, sub-position)
    // in each preset; the skill-slot level; the wallet.
    struct SkillState {
        int m_Level = 1;
        std::array<std::pair<int, int>, c_SkillPresets> m_Places{};
    };
    std::map<int, SkillState> m_Skills;
    int m_SkillSlotLevel = 1;
    int m_Money = c_RoleMoney;
    int m_Gold = c_RoleGold;
    int m_Vigor = c_RoleVigor;

    // ---- the forge: strengthening a worn piece (its own block near the end).
    bool HandleForgeRequest(const JsonMessage& msg);
    // ---- the stage clear of a battle the client simulated (its own block at the end).
    bool HandleStageClear(const JsonMessage& msg);
    bool HandleWelfareRequest(const JsonMessage& msg);
    void OnSignInAndGetReward(const JsonMessage& msg);
    void OnExchangeGift(const JsonMessage& msg);
    void OnWeeklyLoginReward(const JsonMessage& msg);
    // The welfare window's counts: this month's sign-ins, those left today,
    // and whether this week's login reward is taken.
    int m_SignedThisMonth = 0;
    int m_SignInsLeft = 1;
    bool m_WeeklyRewardTaken = false;
    void OnUpgradeItem(const JsonMessage& msg);
    // The strengthen level of the piece worn on each position; a piece put on
    // starts at 1.
    std::map<int, std::pair<int, int>> m_WornLevels;

    // ---- the rune inlay: the rune each (artifact, slot) holds, from the role enter on.
    void OnMountLegacyStone(const JsonMessage& msg);
    void OnUnmountLegacyStone(const JsonMessage& msg);
    void SendLegacyStoneResult(int answerId, int result, int artifactIndex, int slotIndex, int itemId);
    std::map<std::pair<int, int>, int> m_Runes;
    // The entered role's partners: id to strengthen level and skill stage;
    // the played one.
    struct PartnerState {
        int m_Level = 1;
        int m_Stage = 1;
    };
    std::map<int, PartnerState> m_Partners;
    int m_ActivePartner = 0;
    std::uint64_t m_NextItemGuid = 0;
    // The entered role's open battle slots and each robot's slot (-1 in the depot).
    int m_HangarSlots = 0;
    std::map<std::uint64_t, int> m_HangarRobots;
    // ---- the hangar's workshop: each robot piece's robot (0 in the bag) and
    // weapon slot, and the upgrade that runs.  True when the request was one
    // of the workshop's.
    struct HangarPiece {
        std::uint64_t m_Robot = 0;
        int m_Slot = -1;
    };
    std::map<std::uint64_t, HangarPiece> m_HangarPieces;
    // What an upgrade request named: type 1 a robot, 2 a piece.
    struct HangarUpgrade {
        int m_Type = 0;
        std::uint64_t m_Guid = 0;
        bool m_RobotEquipped = false;
        std::uint64_t m_RobotGuid = 0;
    };
    std::optional<HangarUpgrade> m_HangarUpgrade;
    bool HandleWorkshopRequest(const JsonMessage& msg);
    // ---- the hall's match (its own block near the end)
    bool HandleMatchRequest(const JsonMessage& msg);
    void OnMountEquip(const JsonMessage& msg);
    void OnUpgradeEquipAndRobot(const JsonMessage& msg);
    bool OnBuyHallGoods(const JsonMessage& msg);
    // ---- the workshop's upgrade success (its own block near the end): the
    // running upgrade ends, pushed as 344; later, when "upgradetime" asks.
    void PushUpgradeSuccess();
    void FinishUpgradeLater();

    // ---- the stores: the exchange store's purchases and refreshes of the
    // day, stamina purchases, the rank lists and watched ads.  True when the
    // request was one of them.
    bool HandleStoreRequest(const JsonMessage& msg);
    // ---- recharge and activity rewards (see their block near the end).
    bool HandleRechargeRequest(const JsonMessage& msg);
    void OnRecharge(const JsonMessage& msg);
    void OnGetActiveReward(const JsonMessage& msg);
    void OnExchangeGoods(const JsonMessage& msg);
    void OnRequestRefreshExchange(const JsonMessage& msg);
    void OnBuyStamina(const JsonMessage& msg);
    void OnRequestRankList(const JsonMessage& msg);
    void OnWatchAdvertisement(const JsonMessage& msg);
    std::map<int, int> m_ExchangeCounts;
    std::map<int, int> m_ExchangeRefreshes;

    // ---- the lucky draw (its block near the end): the free-draw state and
    // the draws.  True when the request was one of them.
    bool HandleLuckDrawRequest(const JsonMessage& msg);
    void OnSyncLuckyDrawInfo(const JsonMessage& msg);
    void OnRequestLuckyDraw(const JsonMessage& msg);
};

class Server {
public:
    Server(asio::io_context& ioc, Options options)
        : m_Ioc(ioc)
        , m_Acceptor(ioc, tcp::endpoint(asio::ip::make_address("127.0.0.1"), options.port))
        , m_BodyText(options.schema)
        , m_Tls(options.tls.Wanted() ? PeerKit::ServerTlsContext(options.tls) : nullptr)
        , m_Room(options.room)
    {
        m_Dispatcher.Init();
        for (const auto& [id, type] : RequestBodyTypes())
            m_Dispatcher.RegisterMessageHandler(id, type, {});
    }

    unsigned short Port() const { return m_Acceptor.local_endpoint().port(); }
    // The sessions with an entered role.
    std::vector<std::shared_ptr<Session>> Entered()
    {
        std::vector<std::shared_ptr<Session>> entered;
        for (auto& s : Live())
            if (s->RoleGuid() != 0)
                entered.push_back(s);
        return entered;
    }
    asio::awaitable<void> Accept();
    std::chrono::steady_clock::time_point StallUntil() const { return m_StallUntil; }
    std::chrono::milliseconds Slow() const { return m_Slow; }
    const JsonMessageDispatcher& Dispatcher() const { return m_Dispatcher; }
    std::string ShowBody(int id, const std::vector<std::uint8_t>& bytes) { return m_BodyText.Show(id, bytes); }

    // A control command; the answer goes back to the control client.
    std::string Command(const std::string& line);

    // State the sessions share.
    void Record(ReceivedFrame frame) { m_Received.push_back(std::move(frame)); }
    void Reject(int session, int id, const std::string& why)
    {
        ++m_Rejected;
        std::cerr << "lobbypeer: session " << session << " request " << id << " refused: " << why << std::endl;
    }
    // A malformed answer due for this request id, taken once.
    std::optional<std::string> TakeMalformed(int requestId);
    // Whether the next request of this id goes unanswered (taken once).
    bool TakeMuted(int requestId) { return m_Muted.erase(requestId) > 0; }
    // The next code a "results" control queued for a skill request id, taken once.
    std::optional<int> TakeResultCode(int requestId)
    {
        auto it = m_ResultCodes.find(requestId);
        if (it == m_ResultCodes.end() || it->second.empty())
            return std::nullopt;
        const int code = it->second.front();
        it->second.pop_front();
        return code;
    }
    // What "additem" gives each role at its enter: item id and count.
    const std::vector<std::pair<int, int>>& EnterGifts() const { return m_EnterGifts; }
    // The scripted answer of a request id, if a test gave one.  A reply set
    // for a number of requests counts this one; once spent it gives way to the
    // peer's own answer (the entry goes at the next look, so the frame handed
    // out stays valid while its handler sends it).
    const std::string* ReplyTo(int requestId)
    {
        auto it = m_Replies.find(requestId);
        if (it == m_Replies.end())
            return nullptr;
        if (it->second.m_Left == 0) {
            m_Replies.erase(it);
            return nullptr;
        }
        if (it->second.m_Left > 0)
            --it->second.m_Left;
        return &it->second.m_Frame;
    }
    bool VersionAccepted() const { return m_VersionAccepted; }
    LoginMode TakeLoginMode(int& queueCount)
    {
        LoginMode mode = m_LoginMode;
        queueCount = m_QueueCount;
        m_LoginMode = LoginMode::Accept;
        return mode;
    }
    EnterMode TakeEnterMode()
    {
        EnterMode mode = m_EnterMode;
        m_EnterMode = EnterMode::Accept;
        return mode;
    }
    std::vector<Role>& RolesOf(const std::string& account) { return m_Accounts[account]; }
    const Role* FindRole(const std::string& account, std::uint64_t guid)
    {
        for (const Role& role : RolesOf(account))
            if (role.m_Guid == guid)
                return &role;
        return nullptr;
    }
    bool NicknameTaken(const std::string& nickname) const
    {
        for (const auto& [account, roles] : m_Accounts)
            for (const Role& role : roles)
                if (role.m_Nickname == nickname)
                    return true;
        return false;
    }
    // Every role held and every role added later enters at this level.
    void SetRoleLevel(int level)
    {
        m_RoleLevel = level;
        for (auto& [account, roles] : m_Accounts)
            for (Role& role : roles)
                role.m_Level = level;
    }
    Role& AddRole(const std::string& account, int heroId, const std::string& nickname)
    {
        Role role;
        role.m_Guid = m_NextGuid++;
        role.m_Level = m_RoleLevel;
        role.m_Nickname = nickname;
        role.m_HeroId = heroId;
        return RolesOf(account).emplace_back(std::move(role));
    }
    std::uint64_t NextItemGuid() { return m_NextItemGuid++; }
    const GameRoom& Room() const { return m_Room; }

    // ---- teams: one per captain, the captain first among the members
    struct Team {
        std::uint64_t m_Captain = 0;
        int m_GroupType = 0;
        std::vector<std::uint64_t> m_Members;
    };
    const Role* FindRoleByGuid(std::uint64_t guid) const
    {
        for (const auto& [account, roles] : m_Accounts)
            for (const Role& role : roles)
                if (role.m_Guid == guid)
                    return &role;
        return nullptr;
    }
    const Role* FindRoleByNickname(const std::string& nickname) const
    {
        for (const auto& [account, roles] : m_Accounts)
            for (const Role& role : roles)
                if (role.m_Nickname == nickname)
                    return &role;
        return nullptr;
    }
    // The session that has entered the role, if any.
    std::shared_ptr<Session> SessionOfRole(std::uint64_t guid);
    Team* TeamOf(std::uint64_t guid)
    {
        for (Team& team : m_Teams)
            if (std::find(team.m_Members.begin(), team.m_Members.end(), guid) != team.m_Members.end())
                return &team;
        return nullptr;
    }
    Team& CreateTeam(std::uint64_t captain, int groupType)
    {
        Team& team = m_Teams.emplace_back();
        team.m_Captain = captain;
        team.m_GroupType = groupType;
        team.m_Members.push_back(captain);
        return team;
    }
    // The team push to every member that has a session.
    void PushTeam(const Team& team);

    // ---- corps
    CorpsBook& Corps() { return m_CorpsBook; }
    // "corpscost" and "corpsapply"; none for other verbs.
    std::optional<std::string> CorpsCommand(const std::string& verb, std::istream& in);
    CorpsBook m_CorpsBook;
    // ---- corps battle: "corpsbattle", "corpsrank", "corpsresult" and
    // "corpstavern"; none for other verbs.
    std::optional<std::string> CorpsBattleCommand(const std::string& verb, std::istream& in);
    CorpsBattleBook m_CorpsBattle;

    // ---- recharge: the platform receipts the lobby takes, each once.
    // "receipt <text>"; none for other verbs.
    std::optional<std::string> RechargeCommand(const std::string& verb, std::istream& in);
    // True (and the receipt used up) when the control named it.
    bool TakeReceipt(const std::string& receipt);
    std::set<std::string> m_Receipts;

    // ---- welfare: the gift codes exchanged, each once per peer.
    // True (and the code used up) at its first exchange.
    bool TakeGiftCode(const std::string& code);
    std::set<std::string> m_UsedGiftCodes;

    // ---- the lucky draw: what the free-draw state answer says, the same for
    // every role (the times do not run down by themselves).
    // "luckdraw <money seconds> <free money draws> <diamond seconds>"; none
    // for other verbs.
    std::optional<std::string> LuckDrawCommand(const std::string& verb, std::istream& in);
    struct LuckDrawState {
        int m_MoneyLeft = 600;
        int m_FreeMoneyTimes = 5;
        int m_DiamondLeft = 86400;
    };
    LuckDrawState m_LuckDraw;
    // ---- the workshop's upgrades: how long one the peer starts runs before
    // its success is pushed (none: until it is finished now).
    // "upgradetime <ms>|off"; none for other verbs.
    std::optional<std::string> UpgradeCommand(const std::string& verb, std::istream& in);
    std::optional<std::chrono::milliseconds> m_UpgradeTime;
    asio::io_context& Ioc() { return m_Ioc; }

private:
    std::vector<std::shared_ptr<Session>> Live()
    {
        std::vector<std::shared_ptr<Session>> live;
        for (auto& weak : m_Sessions)
            if (auto s = weak.lock())
                live.push_back(s);
        return live;
    }
    std::string ReceivedText(std::optional<int> id) const;
    std::string Kick(int code, const std::string& reason);
    // The scripted mix of link events: one every gap, drawn from the seed.
    struct Mix {
        int m_Total = 0;
        int m_Done = 0;
        std::chrono::milliseconds m_Gap{0};
        std::mt19937 m_Random;
        std::map<std::string, int> m_Counts;
    };
    void RunMixEvent();
    std::string MixText() const;

    asio::io_context& m_Ioc;
    std::optional<Mix> m_Mix;
    std::shared_ptr<asio::steady_timer> m_MixTimer;
    std::chrono::milliseconds m_Slow{0};
    tcp::acceptor m_Acceptor;
    JsonMessageDispatcher m_Dispatcher;
    BodyText m_BodyText;
    std::shared_ptr<asio::ssl::context> m_Tls;
    std::vector<std::weak_ptr<Session>> m_Sessions;
    std::vector<ReceivedFrame> m_Received;
    std::map<std::string, std::vector<Role>> m_Accounts;
    std::map<int, std::string> m_Malformed;
    std::set<int> m_Muted;
    struct ScriptedReply {
        std::string m_Frame;
        int m_Left = -1;  // requests it still answers; -1: every later one
    };
    std::map<int, ScriptedReply> m_Replies;
    std::map<int, std::deque<int>> m_ResultCodes;
    std::vector<std::pair<int, int>> m_EnterGifts;
    std::chrono::steady_clock::time_point m_StallUntil{};
    LoginMode m_LoginMode = LoginMode::Accept;
    int m_QueueCount = 0;
    int m_RoleLevel = 1;
    EnterMode m_EnterMode = EnterMode::Accept;
    bool m_VersionAccepted = true;
    int m_Rejected = 0;
    // Role guids look like the lobby's: a server number above the low 32 bits.
    std::uint64_t m_NextGuid = (std::uint64_t(1) << 32) + 1001;
    std::uint64_t m_NextItemGuid = 900001;
    GameRoom m_Room;
    std::vector<Team> m_Teams;
};

std::shared_ptr<Session> Server::SessionOfRole(std::uint64_t guid)
{
    for (auto& session : Live())
        if (session->RoleGuid() == guid)
            return session;
    return nullptr;
}

void Server::PushTeam(const Team& team)
{
    for (std::uint64_t member : team.m_Members) {
        std::shared_ptr<Session> session = SessionOfRole(member);
        if (!session)
            continue;
        JsonMessage push(c_SyncGroupUsers);
        auto body = std::make_unique<Msg_LC_SyncGroupUsers>();
        body->set_m_Creator(team.m_Captain);
        body->set_m_Count(static_cast<int>(team.m_Members.size()));
        body->set_m_GroupType(team.m_GroupType);
        body->set_m_AutoMatch(false);
        for (std::uint64_t guid : team.m_Members) {
            const Role* role = FindRoleByGuid(guid);
            if (!role)
                continue;
            Msg_LC_SyncGroupUsers::UserInfoForGroup user;
            user.set_m_Guid(role->m_Guid);
            user.set_m_HeroId(role->m_HeroId);
            user.set_m_Nick(role->m_Nickname);
            user.set_m_Level(role->m_Level);
            user.set_m_FightingScore(role->m_Level * 100);
            user.set_m_Status(0);
            body->m_Members().push_back(std::move(user));
        }
        push.m_ProtoData = std::move(body);
        session->Send(push);
    }
}

std::chrono::steady_clock::time_point Session::StallUntil() const
{
    std::chrono::steady_clock::time_point until = m_Server.StallUntil();
    if (m_Server.Slow().count() > 0) {
        if (!m_SlowArmed) {
            m_SlowArmed = true;
            m_SlowUntil = std::chrono::steady_clock::now() + m_Server.Slow();
        }
        until = std::max(until, m_SlowUntil);
    }
    return until;
}

void Session::Handle(const std::string& frame)
{
    m_SlowArmed = false;
    std::optional<JsonMessage> decoded = m_Server.Dispatcher().DecodeJsonMessage(frame);
    if (!decoded) {
        std::cerr << "lobbypeer: session " << Number() << " sent a frame without an id (" << frame.size() << " bytes)"
                  << std::endl;
        return;
    }
    JsonMessage& msg = *decoded;
    ReceivedFrame record;
    record.m_Session = Number();
    record.m_Id = msg.m_ID;
    record.m_Json = msg.m_JsonData.is_null() ? "null" : msg.m_JsonData.dump();
    if (std::size_t bar = frame.rfind('|'); bar != std::string::npos && bar > frame.find('|')) {
        std::string tail = frame.substr(bar + 1);
        if (std::all_of(tail.begin(), tail.end(), Base64::IsBase64Char)) {
            record.m_Body = tail;
            std::optional<std::vector<std::uint8_t>> bytes = Base64::Decode(tail);
            record.m_BodyText = bytes ? m_Server.ShowBody(msg.m_ID, *bytes) : "<not base64>";
        }
    }
    m_Server.Record(std::move(record));

    if (!msg.m_JsonData.is_object()) {
        m_Server.Reject(Number(), msg.m_ID, "the JSON part is not an object");
        return;
    }
    if (!CheckIdentity(msg))
        return;
    if (auto malformed = m_Server.TakeMalformed(msg.m_ID)) {
        Send(*malformed);
        return;
    }
    if (m_Server.TakeMuted(msg.m_ID))
        return;
    switch (msg.m_ID) {
    case c_VersionVerify:
        return OnVersionVerify(msg);
    case c_DirectLogin:
        return OnDirectLogin(msg);
    case c_QueryQueueingCount:
        return OnQueryQueueingCount(msg);
    case c_RoleList:
        return OnRoleList(msg);
    case c_CreateNickname:
        return OnCreateNickname(msg);
    case c_CreateRole:
        return OnCreateRole(msg);
    case c_RoleEnter:
        return OnRoleEnter(msg);
    case c_DeleteRole:
        return OnDeleteRole(msg);
    case c_StartGame:
        return OnStartGame(msg);
    case c_SinglePve:
        return OnSinglePve(msg);
    case c_SendChat:
        return OnSendChat(msg);
    case c_CreateGroup:
        return OnCreateGroup(msg);
    case c_PinviteTeam:
        return OnPinviteTeam(msg);
    case c_MountHeroEquipment:
        return OnMountHeroEquipment(msg);
    case c_DiscardItem:
        return OnDiscardItem(msg);
    case c_BuySlot:
        return OnBuySlot(msg);
    case c_MountBattleRobot:
        return OnMountBattleRobot(msg);
    case c_UpgradeSkill:
        return OnUpgradeSkill(msg);
    case c_MountSkill:
        return OnMountSkill(msg);
    case c_UnmountSkill:
        return OnUnmountSkill(msg);
    case c_SwapSkill:
        return OnSwapSkill(msg);
    case c_UnlockSkillSlot:
        return OnUnlockSkillSlot(msg);
    case c_MountLegacyStone:
        return OnMountLegacyStone(msg);
    case c_UnMountLegacyStone:
        return OnUnmountLegacyStone(msg);
    case c_UpgradePartnerLevel:
        return OnUpgradePartnerLevel(msg);
    case c_SelectPartner:
        return OnSelectPartner(msg);
    case c_UpgradePartnerStage:
        return OnUpgradePartnerStage(msg);
    case c_CompoundPartner:
        return OnCompoundPartner(msg);
    case c_RequestUserInfo:
        return OnRequestUserInfo(msg);
    case c_GetMailList:
        return OnGetMailList(msg);
    case c_ReadMail:
        return OnReadMail(msg);
    case c_ReceiveMail:
        return OnReceiveMail(msg);
    case c_SearchFriend:
        return OnSearchFriend(msg);
    case c_AddFriend:
        return OnAddFriend(msg);
    case c_Heartbeat: {
        JsonMessage answer(c_HeartbeatResult);
        answer.m_JsonData["m_Time"] = NowMs();
        return Send(answer);
    }
    case c_RoleLogout:
        m_RoleGuid = 0;
        return;
    case c_AccountLogout:
        m_LoggedIn = false;
        m_Account.clear();
        return;
    default:
        if (OnCorpsRequest(msg))
            return;
        if (OnCorpsBattleRequest(msg))
            return;
        if (HandleStoreRequest(msg))
            return;
        if (HandleRechargeRequest(msg))
            return;
        if (HandleWorkshopRequest(msg))
            return;
        if (HandleMatchRequest(msg))
            return;
        if (HandleForgeRequest(msg))
            return;
        if (HandleStageClear(msg))
            return;
        if (HandleWelfareRequest(msg))
            return;
        if (HandleLuckDrawRequest(msg))
            return;
        if (const std::string* reply = m_Server.ReplyTo(msg.m_ID))
            Send(*reply);
        return;
    }
}

// The account requests need the session's account (after the log-in); every
// other request carries the session's role as "m_Guid" (0 before the enter).
bool Session::CheckIdentity(const JsonMessage& msg)
{
    const json& data = msg.m_JsonData;
    if (c_AccountRequests.count(msg.m_ID)) {
        if (msg.m_ID == c_VersionVerify || msg.m_ID == c_DirectLogin)
            return true;
        auto account = data.find("m_Account");
        bool allowed = msg.m_ID == c_QueryQueueingCount ? m_QueueLeft > 0 : m_LoggedIn;
        if (!allowed || m_Account.empty() || account == data.end() || !account->is_string() || *account != m_Account) {
            m_Server.Reject(Number(), msg.m_ID, "not the session's account");
            return false;
        }
        return true;
    }
    auto guid = data.find("m_Guid");
    if (guid == data.end() || !guid->is_number_unsigned() || guid->get<std::uint64_t>() != m_RoleGuid) {
        m_Server.Reject(Number(), msg.m_ID, "\"m_Guid\" is not the session's role");
        return false;
    }
    return true;
}

void Session::OnVersionVerify(const JsonMessage&)
{
    JsonMessage answer(c_VersionVerifyResult);
    answer.m_JsonData["m_Result"] = m_Server.VersionAccepted() ? 0 : 1;
    Send(answer);
}

void Session::OnDirectLogin(const JsonMessage& msg)
{
    auto account = msg.m_JsonData.find("m_Account");
    if (account == msg.m_JsonData.end() || !account->is_string() || account->get<std::string>().empty()) {
        m_Server.Reject(Number(), msg.m_ID, "no \"m_Account\"");
        return;
    }
    m_Account = account->get<std::string>();
    m_LoggedIn = false;
    m_RoleGuid = 0;
    int queueCount = 0;
    switch (m_Server.TakeLoginMode(queueCount)) {
    case LoginMode::Silent:
        return;
    case LoginMode::Refuse: {
        JsonMessage answer(c_AccountLoginResult);
        answer.m_JsonData["m_Result"] = 3;
        answer.m_JsonData["m_Account"] = m_Account;
        return Send(answer);
    }
    case LoginMode::Queue: {
        m_QueueLeft = queueCount;
        JsonMessage answer(c_AccountLoginResult);
        answer.m_JsonData["m_Result"] = 6;
        answer.m_JsonData["m_Account"] = m_Account;
        return Send(answer);
    }
    case LoginMode::Accept:
        return LetIn();
    }
}

void Session::LetIn()
{
    m_LoggedIn = true;
    m_QueueLeft = 0;
    JsonMessage answer(c_AccountLoginResult);
    answer.m_JsonData["m_Result"] = 0;
    answer.m_JsonData["m_Account"] = m_Account;
    Send(answer);
}

// The queue counts down by one a query; at 0 the account is let in.
void Session::OnQueryQueueingCount(const JsonMessage&)
{
    --m_QueueLeft;
    JsonMessage answer(c_QueueingCountResult);
    auto body = std::make_unique<Msg_LC_QueueingCountResult>();
    body->set_m_QueueingCount(m_QueueLeft);
    answer.m_ProtoData = std::move(body);
    Send(answer);
    if (m_QueueLeft == 0)
        LetIn();
}

void Session::OnRoleList(const JsonMessage&)
{
    JsonMessage answer(c_RoleListResult);
    answer.m_JsonData["m_Result"] = 0;
    auto body = std::make_unique<Msg_LC_RoleListResult>();
    body->set_m_Result(0);
    for (const Role& role : m_Server.RolesOf(m_Account)) {
        Msg_LC_RoleListResult::UserInfoForMessage info;
        info.set_m_UserGuid(role.m_Guid);
        info.set_m_Nickname(role.m_Nickname);
        info.set_m_HeroId(role.m_HeroId);
        info.set_m_Level(role.m_Level);
        body->m_UserInfos().push_back(std::move(info));
    }
    answer.m_ProtoData = std::move(body);
    Send(answer);
}

void Session::OnCreateNickname(const JsonMessage&)
{
    static const char* const stems[] = {"Rivet", "Sparks", "Cobalt", "Piston", "Gauge", "Flint"};
    JsonMessage answer(c_CreateNicknameResult);
    json names = json::array();
    for (int n = 100; names.size() < 3 && n < 10000; n += 37) {
        std::string name = std::string(stems[n % 6]) + std::to_string(n);
        if (!m_Server.NicknameTaken(name))
            names.push_back(name);
    }
    answer.m_JsonData["m_Nicknames"] = names;
    Send(answer);
}

void Session::OnCreateRole(const JsonMessage& msg)
{
    const json& data = msg.m_JsonData;
    auto hero = data.find("m_HeroId");
    auto nickname = data.find("m_Nickname");
    JsonMessage answer(c_CreateRoleResult);
    bool valid = hero != data.end() && hero->is_number_integer() && c_HeroSkills.count(hero->get<int>()) &&
                 nickname != data.end() && nickname->is_string() && !nickname->get<std::string>().empty();
    if (!valid || m_Server.NicknameTaken(nickname->get<std::string>())) {
        answer.m_JsonData["m_Result"] = 1;
        return Send(answer);
    }
    const Role& role = m_Server.AddRole(m_Account, hero->get<int>(), nickname->get<std::string>());
    answer.m_JsonData["m_Result"] = 0;
    answer.m_JsonData["m_UserInfo"] = {{"m_UserGuid", role.m_Guid},
                                       {"m_Nickname", role.m_Nickname},
                                       {"m_HeroId", role.m_HeroId},
                                       {"m_Level", role.m_Level}};
    Send(answer);
}

void Session::OnRoleEnter(const JsonMessage& msg)
{
    const auto* request = dynamic_cast<const Msg_CL_RoleEnter*>(msg.m_ProtoData.get());
    JsonMessage answer(c_RoleEnterResult);
    if (!request) {
        m_Server.Reject(Number(), msg.m_ID, "no role-enter body");
        answer.m_JsonData["m_Result"] = 2;
        return Send(answer);
    }
    std::uint64_t guid = request->m_Guid();
    if (m_RoleGuid != 0 && guid != m_RoleGuid) {
        m_Server.Reject(Number(), msg.m_ID, "the session entered another role");
        return;
    }
    const Role* role = m_Server.FindRole(m_Account, guid);
    EnterMode mode = m_Server.TakeEnterMode();
    if (!role || mode == EnterMode::Fail) {
        answer.m_JsonData["m_Result"] = 2;
        return Send(answer);
    }
    if (mode == EnterMode::WaitOnce) {
        answer.m_JsonData["m_Result"] = 1;
        return Send(answer);
    }
    m_RoleGuid = guid;
    m_Bag.clear();
    for (const BagItem& item : c_BagItems)
        m_Bag[item.m_ItemId] += item.m_Num;
    m_Worn.assign(c_HeroEquipmentPositions, 0);
    m_WornLevels.clear();
    m_Runes.clear();
    m_Skills.clear();
    int skillIndex = 0;
    for (int skillId : c_HeroSkills.at(role->m_HeroId)) {
        SkillState& skill = m_Skills[skillId];
        if (skillIndex < 3)
            skill.m_Places[0] = {skillIndex + 1, 1};
        ++skillIndex;
    }
    m_SkillSlotLevel = 1;
    m_Money = c_RoleMoney;
    m_Gold = c_RoleGold;
    m_Vigor = c_RoleVigor;
    m_Partners = {{1, PartnerState{}}};
    m_ActivePartner = 1;
    m_NextItemGuid = (guid & 0xFFFFFFFFu) * 100 + 50;
    HangarEntered(guid);
    answer.m_JsonData["m_Result"] = 0;
    JsonDataExtensions::Set(answer.m_JsonData, "m_Guid", guid);
    answer.m_ProtoData = RoleEnterBody(*role);
    Send(answer);
    SendEnterGifts();
}

void Session::OnStartGame(const JsonMessage& msg)
{
    if (m_RoleGuid == 0) {
        m_Server.Reject(Number(), msg.m_ID, "no role entered");
        return;
    }
    if (const std::string* reply = m_Server.ReplyTo(msg.m_ID))
        return Send(*reply);
    SendStartGameResult();
}

// A single-player stage starts at once: the client fights it alone, so the
// answer names the stage and no room.  A "reply" set for the request
// answers instead.
void Session::OnSinglePve(const JsonMessage& msg)
{
    if (m_RoleGuid == 0) {
        m_Server.Reject(Number(), msg.m_ID, "no role entered");
        return;
    }
    if (const std::string* reply = m_Server.ReplyTo(msg.m_ID))
        return Send(*reply);
    auto scene = msg.m_JsonData.find("m_SceneType");
    if (scene == msg.m_JsonData.end() || !scene->is_number_integer()) {
        m_Server.Reject(Number(), msg.m_ID, "no stage named");
        return;
    }
    JsonMessage answer(c_StartGameResult);
    auto body = std::make_unique<Msg_LC_StartGameResult>();
    body->set_result(0);
    body->set_scene_id(scene->get<int>());
    JsonDataExtensions::Set(answer.m_JsonData, "m_Guid", m_RoleGuid);
    answer.m_ProtoData = std::move(body);
    Send(answer);
}

// The chat result goes to the sender; world chat to every entered role as
// well, a private message to its target's session too.
void Session::OnSendChat(const JsonMessage& msg)
{
    if (const std::string* reply = m_Server.ReplyTo(msg.m_ID))
        return Send(*reply);
    const auto* request = dynamic_cast<const Msg_CL_SendChat*>(msg.m_ProtoData.get());
    if (!request || m_RoleGuid == 0) {
        m_Server.Reject(Number(), msg.m_ID, request ? "no role entered" : "no chat body");
        return;
    }
    const Role* sender = m_Server.FindRole(m_Account, m_RoleGuid);
    auto result = [&] {
        JsonMessage answer(c_ChatResult);
        auto body = std::make_unique<Msg_LC_ChatResult>();
        body->set_m_Type(request->m_Type());
        body->set_m_SenderGuid(m_RoleGuid);
        body->set_m_SenderName(sender ? sender->m_Nickname : std::string());
        body->set_m_TargetGuid(request->m_TargetGuid());
        body->set_m_Content(request->m_Content().value_or(""));
        answer.m_ProtoData = std::move(body);
        return JsonMessageDispatcher::BuildNodeMessage(answer);
    };
    const std::string frame = result();
    Send(frame);
    for (auto& other : m_Server.Entered()) {
        if (other.get() == this)
            continue;
        const bool world = request->m_Type() == c_WorldChat;
        const bool target = request->m_Type() == c_PrivateChat && other->RoleGuid() == request->m_TargetGuid();
        if (world || target)
            other->Send(frame);
    }
}

// A new team with the player as its captain (a player already in a team is
// sent that team again), told by the team push.
void Session::OnCreateGroup(const JsonMessage& msg)
{
    if (m_RoleGuid == 0) {
        m_Server.Reject(Number(), msg.m_ID, "no role entered");
        return;
    }
    if (const std::string* reply = m_Server.ReplyTo(msg.m_ID))
        return Send(*reply);
    const auto* request = dynamic_cast<const Msg_CL_CreateGroup*>(msg.m_ProtoData.get());
    Server::Team* team = m_Server.TeamOf(m_RoleGuid);
    if (!team)
        team = &m_Server.CreateTeam(m_RoleGuid, request ? request->m_GroupType() : 0);
    m_Server.PushTeam(*team);
}

// An invitation by guid (or by nickname): the invitee's session gets the
// invitation push; a role without a session (a --role role) joins the
// inviter's team at once, which every member is told by the team push.
void Session::OnPinviteTeam(const JsonMessage& msg)
{
    if (m_RoleGuid == 0) {
        m_Server.Reject(Number(), msg.m_ID, "no role entered");
        return;
    }
    if (const std::string* reply = m_Server.ReplyTo(msg.m_ID))
        return Send(*reply);
    const auto* request = dynamic_cast<const Msg_CL_PinviteTeam*>(msg.m_ProtoData.get());
    if (!request) {
        std::cerr << "lobbypeer: session " << Number() << " sent an invitation without a body" << std::endl;
        return;
    }
    const Role* invitee = request->m_SecondGuid() != 0
                              ? m_Server.FindRoleByGuid(request->m_SecondGuid())
                              : m_Server.FindRoleByNickname(request->m_SecondNick().value_or(std::string()));
    const Role* inviter = m_Server.FindRoleByGuid(m_RoleGuid);
    if (!invitee || !inviter || invitee->m_Guid == m_RoleGuid) {
        std::cerr << "lobbypeer: session " << Number() << " invited nobody the peer knows" << std::endl;
        return;
    }
    Server::Team* team = m_Server.TeamOf(m_RoleGuid);
    if (std::shared_ptr<Session> session = m_Server.SessionOfRole(invitee->m_Guid)) {
        const Role* captain = team ? m_Server.FindRoleByGuid(team->m_Captain) : inviter;
        JsonMessage push(c_SyncPinviteTeam);
        auto body = std::make_unique<Msg_LC_SyncPinviteTeam>();
        body->set_m_LeaderNick(captain ? captain->m_Nickname : inviter->m_Nickname);
        body->set_m_Sponsor(inviter->m_Nickname);
        push.m_ProtoData = std::move(body);
        session->Send(push);
        return;
    }
    if (m_Server.TeamOf(invitee->m_Guid))
        return;
    if (!team)
        team = &m_Server.CreateTeam(m_RoleGuid, 0);
    if (static_cast<int>(team->m_Members.size()) >= c_TeamMemberMax)
        return;
    team->m_Members.push_back(invitee->m_Guid);
    m_Server.PushTeam(*team);
}

// The answer of a mount: an item of the bag (property 0) on a position 0 to 8
// is worn, what the position wore goes back to the bag; a "reply" set for the
// request answers instead.
void Session::OnMountHeroEquipment(const JsonMessage& msg)
{
    if (const std::string* reply = m_Server.ReplyTo(msg.m_ID))
        return Send(*reply);
    const json& data = msg.m_JsonData;
    auto number = [&](const char* key) {
        auto it = data.find(key);
        return it != data.end() && it->is_number_integer() ? it->get<int>() : -1;
    };
    const int itemId = number("m_ItemId");
    const int propertyId = number("m_PropertyId");
    const int position = number("m_Position");
    int result = c_ResultSucceed;
    auto held = m_Bag.find(itemId);
    if (position < 0 || position >= c_HeroEquipmentPositions) {
        result = c_ResultPosition;
    } else if (held == m_Bag.end() || held->second < 1 || propertyId != 0) {
        result = c_ResultNotFindItem;
    } else {
        if (--held->second == 0)
            m_Bag.erase(held);
        int& worn = m_Worn[static_cast<std::size_t>(position)];
        if (worn > 0)
            ++m_Bag[worn];
        worn = itemId;
    }
    JsonMessage answer(c_MountHeroEquipmentResult);
    JsonDataExtensions::Set(answer.m_JsonData, "m_Guid", m_RoleGuid);
    answer.m_JsonData["m_Result"] = result;
    answer.m_JsonData["m_ItemId"] = itemId;
    answer.m_JsonData["m_PropertyId"] = propertyId;
    answer.m_JsonData["m_Position"] = position;
    Send(answer);
}

// A sale of bag items by id, property and count: every one held (property
// 0) leaves the bag for its coins, or nothing is sold.  A "reply" set for the
// request answers instead.
void Session::OnDiscardItem(const JsonMessage& msg)
{
    if (const std::string* reply = m_Server.ReplyTo(msg.m_ID))
        return Send(*reply);
    const auto* request = dynamic_cast<const Msg_CL_DiscardItem*>(msg.m_ProtoData.get());
    if (!request || m_RoleGuid == 0) {
        m_Server.Reject(Number(), msg.m_ID, request ? "no role entered" : "no sale body");
        return;
    }
    const auto& ids = request->m_ItemId();
    const auto& properties = request->m_PropertyId();
    const auto& counts = request->m_Num();
    int result = c_ResultSucceed;
    if (counts.size() != ids.size())
        result = c_ResultNotFindItem;
    std::map<int, int> wanted;
    for (std::size_t i = 0; result == c_ResultSucceed && i < ids.size(); ++i) {
        if ((i < properties.size() && properties[i] != 0) || counts[i] < 1)
            result = c_ResultNotFindItem;
        else
            wanted[ids[i]] += counts[i];
    }
    for (const auto& [itemId, count] : wanted) {
        auto held = m_Bag.find(itemId);
        if (held == m_Bag.end() || held->second < count)
            result = c_ResultNotFindItem;
    }
    int income = 0;
    if (result == c_ResultSucceed) {
        for (const auto& [itemId, count] : wanted) {
            if ((m_Bag[itemId] -= count) == 0)
                m_Bag.erase(itemId);
            income += count * c_SaleCoinsPerItem;
        }
        m_Money += income;
    }
    JsonMessage answer(c_DiscardItemResult);
    JsonDataExtensions::Set(answer.m_JsonData, "m_Guid", m_RoleGuid);
    auto body = std::make_unique<Msg_LC_DiscardItemResult>();
    if (result == c_ResultSucceed) {
        body->m_ItemId() = ids;
        body->m_PropertyId() = properties;
        body->m_Num() = counts;
    }
    body->set_m_TotalIncome(income);
    body->set_m_Gold(m_Gold);
    body->set_m_Money(m_Money);
    body->set_m_Result(result);
    answer.m_ProtoData = std::move(body);
    Send(answer);
}

// ---- skills: the entered role's skills, places and slot level, kept by the
// session from its role enter on.  Each answer carries the code a "results"
// control queued for the request id, or else the peer's own; a failure
// changes nothing.  A "reply" set for the request answers instead.

int Session::ResultCode(int requestId, int ownCode)
{
    const std::optional<int> queued = m_Server.TakeResultCode(requestId);
    return queued && *queued != c_ResultSucceed ? *queued : ownCode;
}

template <class Request, class Answer>
void Session::AnswerWithCode(const JsonMessage& msg, int answerId, const char* noBody, Answer&& answer)
{
    if (const std::string* reply = m_Server.ReplyTo(msg.m_ID))
        return Send(*reply);
    const auto* request = dynamic_cast<const Request*>(msg.m_ProtoData.get());
    if (!request || m_RoleGuid == 0) {
        m_Server.Reject(Number(), msg.m_ID, request ? "no role entered" : noBody);
        return;
    }
    JsonMessage frame(answerId);
    JsonDataExtensions::Set(frame.m_JsonData, "m_Guid", m_RoleGuid);
    frame.m_ProtoData = answer(*request);
    Send(frame);
}

int Session::SkillAt(int preset, int slot, int subPos) const
{
    for (const auto& [skillId, skill] : m_Skills)
        if (skill.m_Places[static_cast<std::size_t>(preset)] == std::pair{slot, subPos})
            return skillId;
    return 0;
}

bool ValidPreset(int preset) { return preset >= 0 && preset < c_SkillPresets; }
bool ValidPlace(const SlotPosMsg& place)
{
    return place.m_SkillPos() >= c_SkillPlaceFirst && place.m_SkillPos() <= c_SkillPlaceLast && place.m_SubPos() >= 1;
}
// An upgrade of a skill the role has: the level goes up by one and the coins
// down by the level's price; coins short of it are LC_Failure_CostError.
void Session::OnUpgradeSkill(const JsonMessage& msg)
{
    AnswerWithCode<Msg_CL_UpgradeSkill>(msg, c_UpgradeSkillResult, "no upgrade body", [&](const auto& request) {
        auto skill = m_Skills.find(request.m_SkillID());
        int own = c_ResultSucceed;
        if (!ValidPreset(request.m_PresetIndex()) || skill == m_Skills.end())
            own = c_ResultUnknown;
        else if (m_Money < skill->second.m_Level * c_SkillUpgradeCoins)
            own = c_ResultCost;
        const int result = ResultCode(msg.m_ID, own);
        if (result == c_ResultSucceed) {
            m_Money -= skill->second.m_Level * c_SkillUpgradeCoins;
            ++skill->second.m_Level;
        }
        auto body = std::make_unique<Msg_LC_UpgradeSkillResult>();
        body->set_m_PresetIndex(request.m_PresetIndex());
        body->set_m_SkillID(request.m_SkillID());
        body->set_m_AllowCostGold(request.m_AllowCostGold());
        body->set_m_Money(m_Money);
        body->set_m_Gold(m_Gold);
        body->set_m_Vigor(m_Vigor);
        body->set_m_Result(result);
        return body;
    });
}

// A mount of a skill the role has on a place of a preset: whatever held the
// place leaves it, the skill leaves its old place; an unknown skill or preset
// is LC_Failure_Unknown, a place outside SP_A to SP_EX LC_Failure_Position.
void Session::OnMountSkill(const JsonMessage& msg)
{
    AnswerWithCode<Msg_CL_MountSkill>(msg, c_MountSkillResult, "no mount body", [&](const auto& request) {
        const int preset = request.m_PresetIndex();
        const SlotPosMsg place = request.m_SlotPos().value_or(SlotPosMsg());
        auto skill = m_Skills.find(request.m_SkillID());
        int own = c_ResultSucceed;
        if (!ValidPreset(preset) || skill == m_Skills.end())
            own = c_ResultUnknown;
        else if (!ValidPlace(place))
            own = c_ResultPosition;
        const int result = ResultCode(msg.m_ID, own);
        if (result == c_ResultSucceed) {
            const auto index = static_cast<std::size_t>(preset);
            if (const int held = SkillAt(preset, place.m_SkillPos(), place.m_SubPos()))
                m_Skills[held].m_Places[index] = {};
            skill->second.m_Places[index] = {place.m_SkillPos(), place.m_SubPos()};
        }
        auto body = std::make_unique<Msg_LC_MountSkillResult>();
        body->set_m_PresetIndex(preset);
        body->set_m_SkillID(request.m_SkillID());
        body->set_m_SlotPos(place);
        body->set_m_Result(result);
        return body;
    });
}

// An unmount of a place of a preset: the skill there leaves it; an empty or
// invalid place is LC_Failure_Position.
void Session::OnUnmountSkill(const JsonMessage& msg)
{
    AnswerWithCode<Msg_CL_UnmountSkill>(msg, c_UnmountSkillResult, "no unmount body", [&](const auto& request) {
        const int preset = request.m_PresetIndex();
        const SlotPosMsg place = request.m_SlotPos().value_or(SlotPosMsg());
        int held = 0;
        int own = c_ResultSucceed;
        if (!ValidPreset(preset))
            own = c_ResultUnknown;
        else if (!ValidPlace(place) || (held = SkillAt(preset, place.m_SkillPos(), place.m_SubPos())) == 0)
            own = c_ResultPosition;
        const int result = ResultCode(msg.m_ID, own);
        if (result == c_ResultSucceed && held != 0)
            m_Skills[held].m_Places[static_cast<std::size_t>(preset)] = {};
        auto body = std::make_unique<Msg_LC_UnmountSkillResult>();
        body->set_m_PresetIndex(preset);
        body->set_m_SlotPos(place);
        body->set_m_Result(result);
        return body;
    });
}

// A swap of the source skill at its place with the target skill at its (0:
// an empty target place, the source moves there).  Skills that are not where
// the request says are LC_Failure_Position.
void Session::OnSwapSkill(const JsonMessage& msg)
{
    AnswerWithCode<Msg_CL_SwapSkill>(msg, c_SwapSkillResult, "no swap body", [&](const auto& request) {
        const int preset = request.m_PresetIndex();
        const SlotPosMsg source = request.m_SourcePos().value_or(SlotPosMsg());
        const SlotPosMsg target = request.m_TargetPos().value_or(SlotPosMsg());
        const int sourceId = request.m_SourceSkillID();
        const int targetId = request.m_TargetSkillID();
        int own = c_ResultSucceed;
        if (!ValidPreset(preset) || !m_Skills.count(sourceId) || (targetId != 0 && !m_Skills.count(targetId)))
            own = c_ResultUnknown;
        else if (!ValidPlace(source) || !ValidPlace(target) ||
                 SkillAt(preset, source.m_SkillPos(), source.m_SubPos()) != sourceId ||
                 SkillAt(preset, target.m_SkillPos(), target.m_SubPos()) != targetId)
            own = c_ResultPosition;
        const int result = ResultCode(msg.m_ID, own);
        if (result == c_ResultSucceed) {
            const auto index = static_cast<std::size_t>(preset);
            m_Skills[sourceId].m_Places[index] = {target.m_SkillPos(), target.m_SubPos()};
            if (targetId != 0)
                m_Skills[targetId].m_Places[index] = {source.m_SkillPos(), source.m_SubPos()};
        }
        auto body = std::make_unique<Msg_LC_SwapSkillResult>();
        body->set_m_PresetIndex(preset);
        body->set_m_SourceSkillID(sourceId);
        body->set_m_TargetSkillID(targetId);
        body->set_m_SourcePos(source);
        body->set_m_TargetPos(target);
        body->set_m_Result(result);
        return body;
    });
}

// The unlock of the skill slots' next state: the request names the state the
// client has; the next key follows it.  A stale state is LC_Failure_Unknown
// and the answer names the peer's.
void Session::OnUnlockSkillSlot(const JsonMessage& msg)
{
    AnswerWithCode<Msg_CL_UnlockSkillSlot>(
        msg, c_UnlockSkillSlotResult, "no slot-unlock body", [&](const auto& request) {
            const int own = request.m_CurrentSkillSlot() == m_SkillSlotLevel ? c_ResultSucceed : c_ResultUnknown;
            const int result = ResultCode(msg.m_ID, own);
            if (result == c_ResultSucceed)
                ++m_SkillSlotLevel;
            auto body = std::make_unique<Msg_LC_UnlockSkillSlotResult>();
            body->set_m_Result(result);
            body->set_m_SkillSlot(m_SkillSlotLevel);
            return body;
        });
}

void Session::SendStartGameResult()
{
    const GameRoom& room = m_Server.Room();
    JsonMessage answer(c_StartGameResult);
    auto body = std::make_unique<Msg_LC_StartGameResult>();
    if (room.m_Port == 0) {
        std::cerr << "lobbypeer: session " << Number() << " start-game answered with code " << c_StartGameNoRoom
                  << ": no room server known (--room or the room command)" << std::endl;
        body->set_result(c_StartGameNoRoom);
    } else {
        body->set_result(0);
        body->set_key(room.m_Key);
        body->set_server_ip(room.m_Host);
        body->set_server_port(room.m_Port);
        body->set_camp_id(room.m_CampId);
        body->set_scene_id(room.m_SceneId);
    }
    JsonDataExtensions::Set(answer.m_JsonData, "m_Guid", m_RoleGuid);
    answer.m_ProtoData = std::move(body);
    Send(answer);
}

void Session::OnDeleteRole(const JsonMessage& msg)
{
    const json& data = msg.m_JsonData;
    auto hero = data.find("m_HeroId");
    auto nickname = data.find("m_Nickname");
    if (hero == data.end() || !hero->is_number_integer() || nickname == data.end() || !nickname->is_string())
        return;
    std::vector<Role>& roles = m_Server.RolesOf(m_Account);
    std::erase_if(roles, [&](const Role& role) {
        return role.m_HeroId == hero->get<int>() && role.m_Nickname == nickname->get<std::string>() &&
               role.m_Guid != m_RoleGuid;
    });
}

// ---- the rune inlay: a rune goes into an empty slot of an artifact 0 to 2,
// slot 0 to 3 (LC_Succeed), a taken slot or one outside them is
// LC_Failure_Position, an item id below 1 LC_Failuer_NotFindItem; a removal
// takes out the rune the slot holds, another id or an empty slot is
// LC_Failuer_NotFindItem.  The peer's bag holds no runes, so the bag is not
// asked.  A "reply" set for the request answers instead.

namespace {

int LegacyNumber(const json& data, const char* key)
{
    auto it = data.find(key);
    return it != data.end() && it->is_number_integer() ? it->get<int>() : -1;
}

bool ValidLegacySlot(int artifactIndex, int slotIndex)
{
    return artifactIndex >= 0 && artifactIndex < c_LegacyArtifacts && slotIndex >= 0 && slotIndex < c_LegacyRuneSlots;
}

}

void Session::SendLegacyStoneResult(int answerId, int result, int artifactIndex, int slotIndex, int itemId)
{
    JsonMessage answer(answerId);
    JsonDataExtensions::Set(answer.m_JsonData, "m_Guid", m_RoleGuid);
    answer.m_JsonData["m_Result"] = result;
    answer.m_JsonData["m_ArtifactIndex"] = artifactIndex;
    answer.m_JsonData["m_SlotIndex"] = slotIndex;
    answer.m_JsonData["m_ItemId"] = itemId;
    Send(answer);
}

void Session::OnMountLegacyStone(const JsonMessage& msg)
{
    if (const std::string* reply = m_Server.ReplyTo(msg.m_ID))
        return Send(*reply);
    const int artifactIndex = LegacyNumber(msg.m_JsonData, "m_ArtifactIndex");
    const int slotIndex = LegacyNumber(msg.m_JsonData, "m_SlotIndex");
    const int itemId = LegacyNumber(msg.m_JsonData, "m_ItemId");
    int result = c_ResultSucceed;
    if (!ValidLegacySlot(artifactIndex, slotIndex) || m_Runes.count({artifactIndex, slotIndex}))
        result = c_ResultPosition;
    else if (itemId < 1)
        result = c_ResultNotFindItem;
    else
        m_Runes[{artifactIndex, slotIndex}] = itemId;
    SendLegacyStoneResult(c_MountLegacyStoneResult, result, artifactIndex, slotIndex, itemId);
}

void Session::OnUnmountLegacyStone(const JsonMessage& msg)
{
    if (const std::string* reply = m_Server.ReplyTo(msg.m_ID))
        return Send(*reply);
    const int artifactIndex = LegacyNumber(msg.m_JsonData, "m_ArtifactIndex");
    const int slotIndex = LegacyNumber(msg.m_JsonData, "m_SlotIndex");
    const int itemId = LegacyNumber(msg.m_JsonData, "m_ItemId");
    int result = c_ResultSucceed;
    auto held = m_Runes.find({artifactIndex, slotIndex});
    if (!ValidLegacySlot(artifactIndex, slotIndex))
        result = c_ResultPosition;
    else if (held == m_Runes.end() || held->second != itemId)
        result = c_ResultNotFindItem;
    else
        m_Runes.erase(held);
    SendLegacyStoneResult(c_UnMountLegacyStoneResult, result, artifactIndex, slotIndex, itemId);
}

// ---- The social requests

// A player's card by guid (or by nickname): a role the peer knows counts as
// online (a --role role too); any other player is offline.
void Session::OnRequestUserInfo(const JsonMessage& msg)
{
    if (const std::string* reply = m_Server.ReplyTo(msg.m_ID))
        return Send(*reply);
    const auto* request = dynamic_cast<const Msg_CL_RequestUserInfo*>(msg.m_ProtoData.get());
    const Role* target = nullptr;
    if (request)
        target = request->m_TargetGuid() != 0
                     ? m_Server.FindRoleByGuid(request->m_TargetGuid())
                     : m_Server.FindRoleByNickname(request->m_TargetNickName().value_or(std::string()));
    JsonMessage answer(c_RequestUserInfoResult);
    auto body = std::make_unique<Msg_LC_RequestUserInfoResult>();
    body->set_m_Result(target ? c_ResultSucceed : c_ResultOffline);
    if (target) {
        body->set_m_TargetGuid(target->m_Guid);
        body->set_m_TargetNickName(target->m_Nickname);
        body->set_m_Level(target->m_Level);
        body->set_m_HeroId(target->m_HeroId);
    }
    body->set_m_CorpsInfo(Msg_LC_RequestUserInfoResult::CorpsDataMsg());
    answer.m_ProtoData = std::move(body);
    Send(answer);
}

std::vector<Session::PeerMail>& Session::Mailbox()
{
    if (!m_MailsFilled) {
        m_MailsFilled = true;
        const std::uint64_t base = (m_RoleGuid & 0xFFFFFFFFu) * 100 + 90;
        m_Mails = {
            {base + 1, "[00ff00]Ops", "[00ff00]Ops", "Supplies for the road.", {{104, 2}}, false},
            {base + 2, "Welcome", "[00ff00]Ops", "Welcome to the city.", {}, false},
        };
    }
    return m_Mails;
}

// The role's mails as JSON records (the mail list is an own-numbering answer).
void Session::OnGetMailList(const JsonMessage& msg)
{
    if (const std::string* reply = m_Server.ReplyTo(msg.m_ID))
        return Send(*reply);
    if (m_RoleGuid == 0) {
        m_Server.Reject(Number(), msg.m_ID, "no role entered");
        return;
    }
    JsonMessage answer(c_SyncMailList);
    json mails = json::array();
    for (const PeerMail& mail : Mailbox()) {
        json items = json::array();
        for (const auto& [id, num] : mail.m_Items)
            items.push_back({{"m_ItemId", id}, {"m_ItemNum", num}});
        json entry = {{"m_MailGuid", mail.m_Guid}, {"m_Title", mail.m_Title},   {"m_Sender", mail.m_Sender},
                      {"m_Text", mail.m_Text},     {"m_AlreadyRead", mail.m_Read}, {"m_SendTime", "2026/12/29 08:00:00"},
                      {"m_RemainingTime", 7 * 24 * 3600}};
        if (!items.empty())
            entry["m_Items"] = items;
        mails.push_back(entry);
    }
    answer.m_JsonData["m_Mails"] = mails;
    Send(answer);
}

void Session::OnReadMail(const JsonMessage& msg)
{
    const auto* request = dynamic_cast<const Msg_CL_ReadMail*>(msg.m_ProtoData.get());
    if (!request)
        return;
    for (PeerMail& mail : Mailbox())
        if (mail.m_Guid == request->m_MailGuid())
            mail.m_Read = true;
}

void Session::OnReceiveMail(const JsonMessage& msg)
{
    if (const std::string* reply = m_Server.ReplyTo(msg.m_ID))
        return Send(*reply);
    const auto* request = dynamic_cast<const Msg_CL_ReceiveMail*>(msg.m_ProtoData.get());
    if (!request)
        return;
    std::vector<PeerMail>& mails = Mailbox();
    auto it = std::find_if(mails.begin(), mails.end(),
                           [&](const PeerMail& mail) { return mail.m_Guid == request->m_MailGuid(); });
    const bool taken = it != mails.end() && !it->m_Items.empty();
    if (taken)
        mails.erase(it);
    JsonMessage answer(c_ReceiveMailResult);
    answer.m_JsonData["m_Result"] = taken ? c_ResultSucceed : 1;
    answer.m_JsonData["m_MailGuid"] = request->m_MailGuid();
    Send(answer);
}

void Session::OnSearchFriend(const JsonMessage& msg)
{
    if (const std::string* reply = m_Server.ReplyTo(msg.m_ID))
        return Send(*reply);
    const auto* request = dynamic_cast<const Msg_CL_SearchFriend*>(msg.m_ProtoData.get());
    const Role* found = request ? m_Server.FindRoleByNickname(request->m_NickName().value_or(std::string())) : nullptr;
    JsonMessage answer(c_SearchFriendResult);
    auto body = std::make_unique<Msg_LC_SearchFriendReuslt>();
    body->set_m_Result(found ? c_ResultSucceed : c_FriendNobody);
    if (found) {
        body->set_m_Guid(found->m_Guid);
        body->set_m_Nick(found->m_Nickname);
        body->set_m_Level(found->m_Level);
        body->set_m_HeroId(found->m_HeroId);
        body->set_m_FightScore(found->m_Level * 100);
    }
    answer.m_ProtoData = std::move(body);
    Send(answer);
}

// A friend by nickname joins the player's list at once (the peer asks no
// one): 0 with the friend's record, 3 for the player's own name, 1 for a
// name it does not know.
void Session::OnAddFriend(const JsonMessage& msg)
{
    if (const std::string* reply = m_Server.ReplyTo(msg.m_ID))
        return Send(*reply);
    const auto* request = dynamic_cast<const Msg_CL_AddFriend*>(msg.m_ProtoData.get());
    const std::string nick = request ? request->m_TargetNick().value_or(std::string()) : std::string();
    const Role* found = m_Server.FindRoleByNickname(nick);
    JsonMessage answer(c_AddFriendResult);
    auto body = std::make_unique<Msg_LC_AddFriendResult>();
    body->set_m_TargetNick(nick);
    if (!found) {
        body->set_m_Result(c_FriendNobody);
    } else if (found->m_Guid == m_RoleGuid) {
        body->set_m_Result(c_FriendOwnName);
    } else {
        body->set_m_Result(c_ResultSucceed);
        FriendInfoForMsg info;
        info.set_Guid(found->m_Guid);
        info.set_Nickname(found->m_Nickname);
        info.set_HeroId(found->m_HeroId);
        info.set_Level(found->m_Level);
        info.set_FightingScore(found->m_Level * 100);
        info.set_IsOnline(true);
        info.set_IsBlack(false);
        info.set_FriendType(c_FriendTypeFriend);
        info.set_PresentVigor(false);
        info.set_ToDayPresentState(false);
        body->set_m_FriendInfo(info);
    }
    answer.m_ProtoData = std::move(body);
    Send(answer);
}

std::optional<std::string> Server::TakeMalformed(int requestId)
{
    auto it = m_Malformed.find(requestId);
    if (it == m_Malformed.end())
        return std::nullopt;
    std::string kind = it->second;
    m_Malformed.erase(it);
    std::string id = std::to_string(AnswerIdOf(requestId));
    if (kind == "id")
        return "x" + id + "|{}";
    if (kind == "body")
        return id + "|{\"m_Result\":0}|////";  // valid base64 of bytes no body decodes
    return id + "|{\"m_Result\":0,";
}

asio::awaitable<void> Server::Accept()
{
    co_await PeerKit::Serve<Session>(m_Ioc, m_Acceptor, *this, m_Sessions, m_Tls);
}

// One line per frame: session, id, JSON part, body (base64) and body text, tab-separated.
std::string Server::ReceivedText(std::optional<int> id) const
{
    std::ostringstream out;
    out << "received";
    for (const ReceivedFrame& frame : m_Received) {
        if (id && frame.m_Id != *id)
            continue;
        out << '\n'
            << frame.m_Session << '\t' << frame.m_Id << '\t' << frame.m_Json << '\t' << frame.m_Body << '\t'
            << frame.m_BodyText;
    }
    return out.str();
}

std::string Server::Command(const std::string& line)
{
    std::istringstream in(line);
    std::string verb;
    in >> verb;
    auto live = Live();
    auto rest = [&in] {
        std::string text;
        std::getline(in >> std::ws, text);
        return text;
    };
    if (std::optional<std::string> corps = CorpsCommand(verb, in))
        return *corps;
    if (std::optional<std::string> battle = CorpsBattleCommand(verb, in))
        return *battle;
    if (std::optional<std::string> recharge = RechargeCommand(verb, in))
        return *recharge;
    if (std::optional<std::string> draw = LuckDrawCommand(verb, in))
        return *draw;
    if (std::optional<std::string> upgrade = UpgradeCommand(verb, in))
        return *upgrade;
    if (verb == "clients") {
        int loggedIn = 0;
        int entered = 0;
        for (auto& s : live) {
            loggedIn += s->LoggedIn() ? 1 : 0;
            entered += s->RoleGuid() != 0 ? 1 : 0;
        }
        return "clients " + std::to_string(live.size()) + " " + std::to_string(loggedIn) + " " +
               std::to_string(entered);
    }
    if (verb == "push") {
        std::string frame = rest();
        if (frame.empty())
            return "error push needs a frame";
        for (auto& s : live)
            s->Send(frame);
        return "ok " + std::to_string(live.size());
    }
    if (verb == "pushto") {
        int number = 0;
        if (!(in >> number))
            return "error pushto needs a session number";
        std::string frame = rest();
        if (frame.empty())
            return "error pushto needs a frame";
        for (auto& s : live)
            if (s->Number() == number) {
                s->Send(frame);
                return "ok 1";
            }
        return "error no session " + std::to_string(number);
    }
    if (verb == "drop") {
        for (auto& s : live)
            s->Drop();
        return "ok " + std::to_string(live.size());
    }
    if (verb == "mute") {
        int id = -1;
        if (!(in >> id) || id < 0)
            return "error mute needs a request id";
        m_Muted.insert(id);
        return "ok";
    }
    if (verb == "badtext") {
        // Two bytes that are no UTF-8: the client must refuse the frame.
        for (auto& s : live)
            s->Send(std::string("\xff\xfe"));
        return "ok " + std::to_string(live.size());
    }
    if (verb == "kick") {
        int code = 0;
        if (!(in >> code) || code < 1000 || code > 4999)
            return "error kick needs a close code from 1000 to 4999";
        return Kick(code, rest());
    }
    if (verb == "slow") {
        long ms = -1;
        if (!(in >> ms) || ms < 0)
            return "error slow needs milliseconds";
        m_Slow = std::chrono::milliseconds(ms);
        return "ok";
    }
    if (verb == "mix") {
        unsigned seed = 0;
        int events = 0;
        long gap = 0;
        if (!(in >> seed))
            return m_Mix ? MixText() : "error no mix has run";
        if (!(in >> events >> gap) || events < 1 || gap < 1)
            return "error mix <seed> <events> <gap ms>";
        m_Mix.emplace();
        m_Mix->m_Total = events;
        m_Mix->m_Gap = std::chrono::milliseconds(gap);
        m_Mix->m_Random.seed(seed);
        m_MixTimer = std::make_shared<asio::steady_timer>(m_Ioc);
        RunMixEvent();
        return "ok";
    }
    if (verb == "stall") {
        long ms = -1;
        if (!(in >> ms) || ms < 0)
            return "error stall needs milliseconds";
        m_StallUntil = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        return "ok";
    }
    if (verb == "malformed") {
        int id = -1;
        std::string kind = "json";
        if (!(in >> id) || id < 0)
            return "error malformed needs a request id";
        in >> kind;
        if (kind != "json" && kind != "body" && kind != "id")
            return "error malformed kinds are json, body and id";
        m_Malformed[id] = kind;
        return "ok";
    }
    if (verb == "reply") {
        int id = -1;
        if (!(in >> id) || id < 0)
            return "error reply needs a request id";
        std::string frame = rest();
        if (frame.empty() || frame == "off")
            m_Replies.erase(id);
        else
            m_Replies[id] = ScriptedReply{frame, -1};
        return "ok";
    }
    if (verb == "replynext") {
        int id = -1;
        int count = 0;
        if (!(in >> id >> count) || id < 0 || count <= 0)
            return "error replynext needs a request id and a count from 1";
        std::string frame = rest();
        if (frame.empty())
            return "error replynext needs a frame";
        m_Replies[id] = ScriptedReply{frame, count};
        return "ok";
    }
    if (verb == "results") {
        int id = -1;
        if (!(in >> id) || (!c_SkillRequests.count(id) && !c_PartnerRequests.count(id) &&
                            !c_HangarRequests.count(id) && id != static_cast<int>(JsonMessageID::UpgradeItem)))
            return "error results <request id: 42, 44, 46, 50, 52, 114, 116, 118, 133, 252, 327, 331 or 342> "
                   "<code>...|off";
        std::string word;
        std::deque<int> codes;
        while (in >> word) {
            if (word == "off") {
                m_ResultCodes.erase(id);
                return "ok";
            }
            int code = -1;
            const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), code);
            if (error != std::errc() || end != word.data() + word.size() || code < 0)
                return "error results codes are numbers from 0";
            codes.push_back(code);
        }
        if (codes.empty())
            return "error results needs a code";
        auto& queued = m_ResultCodes[id];
        queued.insert(queued.end(), codes.begin(), codes.end());
        return "ok";
    }
    if (verb == "additem") {
        int itemId = 0;
        int count = 0;
        if (!(in >> itemId >> count) || itemId <= 0 || count <= 0)
            return "error additem <item id> <count from 1>";
        m_EnterGifts.emplace_back(itemId, count);
        return "ok";
    }
    if (verb == "version") {
        std::string mode;
        in >> mode;
        if (mode != "accept" && mode != "refuse")
            return "error version accept|refuse";
        m_VersionAccepted = mode == "accept";
        return "ok";
    }
    if (verb == "login") {
        std::string mode;
        in >> mode;
        if (mode == "accept") {
            m_LoginMode = LoginMode::Accept;
        } else if (mode == "silent") {
            m_LoginMode = LoginMode::Silent;
        } else if (mode == "refuse") {
            m_LoginMode = LoginMode::Refuse;
        } else if (mode == "queue") {
            int count = 0;
            if (!(in >> count) || count < 1)
                return "error login queue needs a count of at least 1";
            m_LoginMode = LoginMode::Queue;
            m_QueueCount = count;
        } else {
            return "error login accept|queue <n>|silent|refuse";
        }
        return "ok";
    }
    if (verb == "enter") {
        std::string mode;
        in >> mode;
        if (mode == "accept")
            m_EnterMode = EnterMode::Accept;
        else if (mode == "wait")
            m_EnterMode = EnterMode::WaitOnce;
        else if (mode == "fail")
            m_EnterMode = EnterMode::Fail;
        else
            return "error enter accept|wait|fail";
        return "ok";
    }
    if (verb == "addrole") {
        std::string account;
        int hero = 0;
        if (!(in >> account >> hero) || !c_HeroSkills.count(hero))
            return "error addrole <account> <hero 1-3> <nickname>";
        std::string nickname = rest();
        if (nickname.empty() || NicknameTaken(nickname))
            return "error nickname empty or taken";
        return "guid " + std::to_string(AddRole(account, hero, nickname).m_Guid);
    }
    if (verb == "level") {
        int level = 0;
        if (!(in >> level) || level < 1 || level > 200)
            return "error level <1-200>";
        SetRoleLevel(level);
        // An entered role levels up where it stands: the lobby tells its client.
        for (const auto& session : Entered()) {
            JsonMessage push(c_SyncUserBaseInfo);
            auto body = std::make_unique<Msg_LC_SyncUserBaseInfo>();
            body->set_m_Level(level);
            JsonDataExtensions::Set(push.m_JsonData, "m_Guid", session->RoleGuid());
            push.m_ProtoData = std::move(body);
            session->Send(push);
        }
        return "ok";
    }
    if (verb == "received") {
        int id = -1;
        if (in >> id)
            return ReceivedText(id);
        return ReceivedText(std::nullopt);
    }
    if (verb == "room") {
        std::string address;
        GameRoom room = m_Room;
        long long key = 0;
        if (!(in >> address) || !ParseRoomAddress(address, room))
            return "error room <host:port> [key] [scene]";
        if (in >> key) {
            if (key < 0 || key > 0xFFFFFFFFLL)
                return "error room key is 0 to 4294967295";
            room.m_Key = static_cast<std::uint32_t>(key);
            if (int scene = 0; in >> scene)
                room.m_SceneId = scene;
        }
        m_Room = room;
        return "ok";
    }
    if (verb == "startgame") {
        int number = 0;
        in >> number;
        int sent = 0;
        for (auto& s : live)
            if (s->RoleGuid() != 0 && (number == 0 || s->Number() == number)) {
                s->SendStartGameResult();
                ++sent;
            }
        if (number != 0 && sent == 0)
            return "error no session " + std::to_string(number) + " with a role";
        return "ok " + std::to_string(sent);
    }
    if (verb == "rejected")
        return "rejected " + std::to_string(m_Rejected);
    if (verb == "clear") {
        m_Received.clear();
        m_Rejected = 0;
        return "ok";
    }
    if (verb == "quit")
        return "ok";
    return "error unknown command: " + verb;
}

std::string Server::Kick(int code, const std::string& reason)
{
    auto live = Live();
    for (auto& s : live)
        s->Kick(static_cast<std::uint16_t>(code), reason.substr(0, 123));  // a close frame holds no more
    return "ok " + std::to_string(live.size());
}

// Drops, stalls, kicks with a code that asks the client back, and slow
// answers; the first event goes at once, the rest one gap apart.
void Server::RunMixEvent()
{
    if (!m_Mix || m_Mix->m_Done >= m_Mix->m_Total)
        return;
    Mix& mix = *m_Mix;
    auto draw = [&mix](int low, int high) { return std::uniform_int_distribution<int>(low, high)(mix.m_Random); };
    static const int c_RetryableCodes[] = {1001, 1011, 1012, 1013};
    switch (draw(0, 3)) {
    case 0:
        for (auto& s : Live())
            s->Drop();
        ++mix.m_Counts["drop"];
        break;
    case 1:
        m_StallUntil = std::chrono::steady_clock::now() + std::chrono::milliseconds(draw(200, 600));
        ++mix.m_Counts["stall"];
        break;
    case 2:
        Kick(c_RetryableCodes[draw(0, 3)], "mix");
        ++mix.m_Counts["kick"];
        break;
    default:
        m_Slow = std::chrono::milliseconds(draw(0, 80));
        ++mix.m_Counts["slow"];
        break;
    }
    ++mix.m_Done;
    if (mix.m_Done >= mix.m_Total) {
        m_Slow = std::chrono::milliseconds(0);
        return;
    }
    m_MixTimer->expires_after(mix.m_Gap);
    m_MixTimer->async_wait([this](const beast::error_code& ec) {
        if (!ec)
            RunMixEvent();
    });
}

std::string Server::MixText() const
{
    std::ostringstream out;
    out << "mix " << m_Mix->m_Done << " " << m_Mix->m_Total;
    for (const char* kind : {"drop", "stall", "kick", "slow"}) {
        auto it = m_Mix->m_Counts.find(kind);
        out << " " << kind << " " << (it == m_Mix->m_Counts.end() ? 0 : it->second);
    }
    return out.str();
}

// ---- partners: the entered role's partner levels, kept by the session from
// its role enter on, and the items "additem" gives each entered role.

void Session::SendEnterGifts()
{
    for (const auto& [itemId, count] : m_Server.EnterGifts()) {
        m_Bag[itemId] += count;
        JsonMessage answer(c_AddItemResult);
        JsonDataExtensions::Set(answer.m_JsonData, "m_Guid", m_RoleGuid);
        auto body = std::make_unique<Msg_LC_AddItemResult>();
        body->set_m_Result(c_ResultSucceed);
        body->set_m_ItemId(itemId);
        body->set_m_ItemGuid(++m_NextItemGuid);
        body->set_m_ItemCount(count);
        body->set_m_RandomProperty(0);
        answer.m_ProtoData = std::move(body);
        Send(answer);
    }
}

// A level-up of a partner the role has: the level goes up by one and the
// items and coins of the level's cost are taken; short of either is
// LC_Failure_CostError, an unknown partner or a level past the table
// LC_Failure_Unknown.  A failure takes nothing; a queued 2 demotes.
void Session::OnUpgradePartnerLevel(const JsonMessage& msg)
{
    AnswerWithCode<Msg_CL_UpgradePartnerLevel>(
        msg, c_UpgradePartnerLevelResult, "no partner level-up body", [&](const auto& request) {
            auto partner = m_Partners.find(request.m_PartnerId());
            int own = c_ResultSucceed;
            const PartnerLevelCost* cost = nullptr;
            if (partner != m_Partners.end()) {
                auto row = c_PartnerLevelCosts.find(partner->second.m_Level);
                cost = row != c_PartnerLevelCosts.end() ? &row->second : nullptr;
            }
            if (!cost)
                own = c_ResultUnknown;
            else if (m_Bag[c_PartnerLevelUpItem] < cost->m_Items || m_Money < cost->m_Coins)
                own = c_ResultCost;
            const int result = ResultCode(msg.m_ID, own);
            int level = partner != m_Partners.end() ? partner->second.m_Level : 0;
            if (result == c_ResultSucceed && cost) {
                m_Bag[c_PartnerLevelUpItem] -= cost->m_Items;
                m_Money -= cost->m_Coins;
                level = ++partner->second.m_Level;
            } else if (result == c_ResultDemoted && partner != m_Partners.end() && partner->second.m_Level > 1) {
                level = --partner->second.m_Level;
            }
            auto body = std::make_unique<Msg_LC_UpgradePartnerLevelResult>();
            body->set_m_ResultCode(result);
            body->set_m_PartnerId(request.m_PartnerId());
            body->set_m_CurLevel(level);
            return body;
        });
}

// A partner the role has becomes the played one; another is LC_Failure_Unknown.
void Session::OnSelectPartner(const JsonMessage& msg)
{
    AnswerWithCode<Msg_CL_SelectPartner>(
        msg, c_SelectPartnerResult, "no partner select body", [&](const auto& request) {
            const int own = m_Partners.count(request.m_PartnerId()) ? c_ResultSucceed : c_ResultUnknown;
            const int result = ResultCode(msg.m_ID, own);
            if (result == c_ResultSucceed && own == c_ResultSucceed)
                m_ActivePartner = request.m_PartnerId();
            auto body = std::make_unique<Msg_LC_SelectPartnerResult>();
            body->set_m_ResultCode(result);
            body->set_m_PartnerId(request.m_PartnerId());
            return body;
        });
}

// A stage-up of a partner the role has below the last stage takes the sample
// stage table's items of 40102 and coins; short of either is
// LC_Failure_CostError, another partner or the last stage LC_Failure_Unknown.
void Session::OnUpgradePartnerStage(const JsonMessage& msg)
{
    AnswerWithCode<Msg_CL_UpgradePartnerStage>(
        msg, c_UpgradePartnerStageResult, "no partner stage-up body", [&](const auto& request) {
            auto partner = m_Partners.find(request.m_PartnerId());
            const PartnerLevelCost* cost = nullptr;
            if (partner != m_Partners.end() && partner->second.m_Stage < c_PartnerLastStage) {
                auto row = c_PartnerStageCosts.find(partner->second.m_Stage);
                cost = row != c_PartnerStageCosts.end() ? &row->second : nullptr;
            }
            int own = c_ResultSucceed;
            if (!cost)
                own = c_ResultUnknown;
            else if (m_Bag[c_PartnerStageUpItem] < cost->m_Items || m_Money < cost->m_Coins)
                own = c_ResultCost;
            const int result = ResultCode(msg.m_ID, own);
            int stage = partner != m_Partners.end() ? partner->second.m_Stage : 0;
            if (result == c_ResultSucceed && cost) {
                m_Bag[c_PartnerStageUpItem] -= cost->m_Items;
                m_Money -= cost->m_Coins;
                stage = ++partner->second.m_Stage;
            }
            auto body = std::make_unique<Msg_LC_UpgradeParnerStageResult>();
            body->set_m_ResultCode(result);
            body->set_m_PartnerId(request.m_PartnerId());
            body->set_m_CurStage(stage);
            return body;
        });
}

// A sample partner the role lacks joins at level 1 and stage 1 when the bag
// holds its fragments, which are taken; short of them is LC_Failure_CostError,
// a partner the role has or no sample partner LC_Failure_Unknown.
void Session::OnCompoundPartner(const JsonMessage& msg)
{
    AnswerWithCode<Msg_CL_CompoundPartner>(msg, c_CompoundPartnerResult, "no partner compound body",
                                           [&](const auto& request) {
                                               const int id = request.m_PartnerId();
                                               auto fragments = c_PartnerFragments.find(id);
                                               int own = c_ResultSucceed;
                                               if (fragments == c_PartnerFragments.end() || m_Partners.count(id))
                                                   own = c_ResultUnknown;
                                               else if (m_Bag[fragments->second.first] < fragments->second.second)
                                                   own = c_ResultCost;
                                               const int result = ResultCode(msg.m_ID, own);
                                               if (result == c_ResultSucceed && own == c_ResultSucceed) {
                                                   m_Bag[fragments->second.first] -= fragments->second.second;
                                                   m_Partners[id] = PartnerState{};
                                               }
                                               auto body = std::make_unique<Msg_LC_CompoundPartnerResult>();
                                               body->set_m_ResultCode(result);
                                               body->set_m_PartnerId(id);
                                               return body;
                                           });
}

// ---- corps: create, list, join, members and applications.  A role is in
// at most one corps; its creator leads it.
namespace corpspeer {

constexpr int c_CheckCorpsName = 187;
constexpr int c_CheckCorpsNameResult = 188;
constexpr int c_CorpsCreate = 189;
constexpr int c_CorpsCreateResult = 190;
constexpr int c_CorpsJoin = 193;
constexpr int c_CorpsJoinResult = 194;
constexpr int c_CorpsQuit = 196;
constexpr int c_CorpsQuitResult = 197;
constexpr int c_CorpsAgreeClaimer = 198;
constexpr int c_CorpsAgreeClaimerResult = 199;
constexpr int c_CorpsRefuseClaimer = 200;
constexpr int c_CorpsRefuseClaimerResult = 201;
constexpr int c_CorpsUpdateNotice = 206;
constexpr int c_CorpsUpdateNoticeResult = 207;
constexpr int c_QueryCorpsInfo = 210;
constexpr int c_SyncCorpsInfo = 211;
constexpr int c_QueryCorpsList = 221;
constexpr int c_SyncCorpsList = 222;
constexpr int c_CorpsGeneralInfo = 258;
constexpr int c_CorpsGeneralInfoResult = 259;
constexpr int c_CorpsMemberInfo = 260;
constexpr int c_CorpsMemberInfoResult = 261;
constexpr int c_CorpsClaimerInfo = 262;
constexpr int c_CorpsClaimerInfoResult = 263;
// Codes: short of diamonds, a name in use, no such corps, already in a corps.
constexpr int c_CorpsShort = 1;
constexpr int c_CorpsNameUsed = 2;
constexpr int c_CorpsMissing = 3;
constexpr int c_CorpsUserInCorps = 110;
constexpr int c_LeaderTitle = 1;
constexpr int c_MemberTitle = 3;
constexpr int c_CorpsCapacity = 20;

bool NameUsed(const CorpsBook& book, const std::string& name)
{
    return std::any_of(book.m_Corps.begin(), book.m_Corps.end(),
                       [&](const PeerCorps& corps) { return corps.m_Name == name; });
}

}  // namespace corpspeer

std::optional<std::string> Server::CorpsCommand(const std::string& verb, std::istream& in)
{
    if (verb == "corpscost") {
        m_CorpsBook.m_CreateCosts.clear();
        int cost = 0;
        while (in >> cost)
            m_CorpsBook.m_CreateCosts.push_back(cost);
        return "ok " + std::to_string(m_CorpsBook.m_CreateCosts.size());
    }
    if (verb == "corpsapply") {
        std::string nickname;
        std::getline(in >> std::ws, nickname);
        if (!FindRoleByNickname(nickname))
            return "error no role " + nickname;
        m_CorpsBook.m_Applicants.push_back(nickname);
        return std::string("ok");
    }
    return std::nullopt;
}

bool Session::OnCorpsRequest(const JsonMessage& msg)
{
    using namespace corpspeer;
    static const std::set<int> s_Ids = {c_CheckCorpsName,   c_CorpsCreate,       c_CorpsJoin,      c_CorpsQuit,
                                        c_CorpsAgreeClaimer, c_CorpsRefuseClaimer, c_CorpsUpdateNotice, c_QueryCorpsInfo,
                                        c_QueryCorpsList,    c_CorpsGeneralInfo,   c_CorpsMemberInfo, c_CorpsClaimerInfo};
    if (!s_Ids.count(msg.m_ID))
        return false;
    if (const std::string* reply = m_Server.ReplyTo(msg.m_ID)) {
        Send(*reply);
        return true;
    }
    if (m_RoleGuid == 0) {
        m_Server.Reject(Number(), msg.m_ID, "no role entered");
        return true;
    }
    CorpsBook& book = m_Server.Corps();
    PeerCorps* mine = book.OfRole(m_RoleGuid);
    auto send = [this](int id, std::unique_ptr<IExtensible> body) {
        JsonMessage answer(id);
        answer.m_ProtoData = std::move(body);
        Send(answer);
    };
    switch (msg.m_ID) {
    case c_CheckCorpsName: {
        const auto* request = dynamic_cast<const Msg_CL_CheckCorpsName*>(msg.m_ProtoData.get());
        auto body = std::make_unique<Msg_LC_CheckCorpsNameResult>();
        body->set_m_Result(request && NameUsed(book, request->m_CorpsName().value_or(std::string())) ? 1 : 0);
        send(c_CheckCorpsNameResult, std::move(body));
        return true;
    }
    case c_CorpsCreate: {
        const auto* request = dynamic_cast<const Msg_CL_CorpsCreate*>(msg.m_ProtoData.get());
        int cost = book.m_DefaultCost;
        if (!book.m_CreateCosts.empty()) {
            cost = book.m_CreateCosts.front();
            book.m_CreateCosts.pop_front();
        }
        auto body = std::make_unique<Msg_LC_CorpsCreateResult>();
        body->set_m_CostBindDiamond(0);
        body->set_m_CostDiamond(0);
        body->set_m_CorpsGuid(0);
        const Role* role = m_Server.FindRole(m_Account, m_RoleGuid);
        if (!request || !role) {
            body->set_m_Result(c_CorpsMissing);
        } else if (mine) {
            body->set_m_Result(c_CorpsUserInCorps);
        } else if (NameUsed(book, request->m_CorpsName().value_or(std::string()))) {
            body->set_m_Result(c_CorpsNameUsed);
        } else if (m_Gold < cost) {
            body->set_m_Result(c_CorpsShort);
        } else {
            m_Gold -= cost;
            PeerCorps corps;
            corps.m_Guid = book.m_NextGuid++;
            corps.m_Name = request->m_CorpsName().value_or(std::string());
            corps.m_Notice = request->m_Notice().value_or(std::string());
            corps.m_Icon = request->m_IconIdex();
            corps.m_Leader = m_RoleGuid;
            corps.m_LeaderName = role->m_Nickname;
            corps.m_Members.push_back(m_RoleGuid);
            for (const std::string& nickname : book.m_Applicants)
                if (const Role* applicant = m_Server.FindRoleByNickname(nickname))
                    corps.m_Claimers.push_back(applicant->m_Guid);
            book.m_Applicants.clear();
            body->set_m_Result(c_ResultSucceed);
            body->set_m_CostDiamond(cost);
            body->set_m_CorpsGuid(corps.m_Guid);
            book.m_Corps.push_back(std::move(corps));
        }
        send(c_CorpsCreateResult, std::move(body));
        return true;
    }
    case c_QueryCorpsInfo: {
        auto body = std::make_unique<Msg_LC_SyncCorpsInfo>();
        body->set_m_Guid(mine ? mine->m_Guid : 0);
        body->set_m_Level(mine ? mine->m_Level : 0);
        body->set_m_Experience(mine ? mine->m_Experience : 0);
        body->set_m_Score(0);
        body->set_m_CorpsRank(mine ? 1 : 0);
        for (auto set : {&Msg_LC_SyncCorpsInfo::set_m_MagicLevel, &Msg_LC_SyncCorpsInfo::set_m_AltarLevel,
                         &Msg_LC_SyncCorpsInfo::set_m_TrainLevel, &Msg_LC_SyncCorpsInfo::set_m_ShopLevel})
            (body.get()->*set)(mine ? 1 : 0);
        body->set_m_IconIndex(mine ? mine->m_Icon : 0);
        if (mine) {
            body->set_m_Name(mine->m_Name);
            body->set_m_CorpsLeaderName(mine->m_LeaderName);
            body->set_m_Notice(mine->m_Notice);
            body->set_m_Declaration(mine->m_Declaration);
        }
        send(c_SyncCorpsInfo, std::move(body));
        return true;
    }
    case c_CorpsGeneralInfo: {
        if (!mine) {
            m_Server.Reject(Number(), msg.m_ID, "not in a corps");
            return true;
        }
        auto body = std::make_unique<Msg_LC_RequestCorpsGeneralInfoResult>();
        body->set_m_CorpsGuid(mine->m_Guid);
        body->set_m_Name(mine->m_Name);
        body->set_m_Level(mine->m_Level);
        body->set_m_Experience(mine->m_Experience);
        body->set_m_Score(0);
        body->set_m_Notice(mine->m_Notice);
        body->set_m_Declaration(mine->m_Declaration);
        body->set_m_IconIndex(mine->m_Icon);
        body->set_m_Title(mine->m_Leader == m_RoleGuid ? c_LeaderTitle : c_MemberTitle);
        body->set_m_Contribution(0);
        body->set_m_LeaderName(mine->m_LeaderName);
        body->set_m_MemberCount(static_cast<int>(mine->m_Members.size()));
        send(c_CorpsGeneralInfoResult, std::move(body));
        return true;
    }
    case c_CorpsMemberInfo: {
        const auto* request = dynamic_cast<const Msg_CL_RequestCorpsMemberInfo*>(msg.m_ProtoData.get());
        auto body = std::make_unique<Msg_LC_RequestCorpsMemberInfoResult>();
        body->set_m_CorpsGuid(mine ? mine->m_Guid : 0);
        body->set_m_UiType(request ? request->m_UiType() : 0);
        for (std::uint64_t guid : mine ? mine->m_Members : std::vector<std::uint64_t>()) {
            const Role* role = m_Server.FindRoleByGuid(guid);
            Msg_LC_RequestCorpsMemberInfoResult::CorpsMember member;
            member.set_m_Guid(guid);
            member.set_m_HeroId(role ? role->m_HeroId : 1);
            member.set_m_Nickname(role ? role->m_Nickname : std::string());
            member.set_m_Level(role ? role->m_Level : 1);
            member.set_m_FightScore(role ? role->m_Level * 100 : 0);
            member.set_m_Title(guid == mine->m_Leader ? c_LeaderTitle : c_MemberTitle);
            member.set_m_Contribution(0);
            member.set_m_Status(m_Server.SessionOfRole(guid) ? 0 : 60);
            body->m_Members().push_back(std::move(member));
        }
        send(c_CorpsMemberInfoResult, std::move(body));
        return true;
    }
    case c_CorpsClaimerInfo: {
        auto body = std::make_unique<Msg_LC_RequestCorpsRequestInfoResult>();
        body->set_m_CorpsGuid(mine ? mine->m_Guid : 0);
        body->set_m_IsAuto(false);
        for (std::uint64_t guid : mine ? mine->m_Claimers : std::vector<std::uint64_t>()) {
            const Role* role = m_Server.FindRoleByGuid(guid);
            Msg_LC_RequestCorpsRequestInfoResult::CorpsClaimer claimer;
            claimer.set_m_Guid(guid);
            claimer.set_m_HeroId(role ? role->m_HeroId : 1);
            claimer.set_m_Nickname(role ? role->m_Nickname : std::string());
            claimer.set_m_Level(role ? role->m_Level : 1);
            claimer.set_m_VipLevel(0);
            claimer.set_m_FightScore(role ? role->m_Level * 100 : 0);
            claimer.set_m_Time("2026/12/29 08:00:00");
            claimer.set_m_CorpsId(mine->m_Guid);
            body->m_Confirms().push_back(std::move(claimer));
        }
        send(c_CorpsClaimerInfoResult, std::move(body));
        return true;
    }
    case c_QueryCorpsList: {
        // Positions from 1; the start is included, the end is not.
        const auto* request = dynamic_cast<const Msg_CL_QueryCorpsList*>(msg.m_ProtoData.get());
        const int start = request ? std::max(1, request->m_Start()) : 1;
        const int end = request ? request->m_End() : 1;
        const std::string keyword = request ? request->m_KeyWord().value_or(std::string()) : std::string();
        std::vector<const PeerCorps*> found;
        for (const PeerCorps& corps : book.m_Corps)
            if (keyword.empty() || corps.m_Name.find(keyword) != std::string::npos)
                found.push_back(&corps);
        auto body = std::make_unique<Msg_LC_SyncCorpsList>();
        body->set_m_CorpsNumber(static_cast<int>(found.size()));
        body->set_m_Start(start);
        body->set_m_End(end);
        for (int at = start; at < end && at <= static_cast<int>(found.size()); ++at) {
            const PeerCorps& corps = *found[static_cast<std::size_t>(at - 1)];
            Msg_LC_CorpsBrief brief;
            brief.set_m_Guid(corps.m_Guid);
            brief.set_m_Name(corps.m_Name);
            brief.set_m_Level(corps.m_Level);
            brief.set_m_ChiefName(corps.m_LeaderName);
            brief.set_m_Rank(at);
            brief.set_m_FightScore(0);
            brief.set_m_Status(0);
            brief.set_m_ChiefOnline(0);
            brief.set_m_Notice(corps.m_Notice);
            brief.set_m_IconIdex(corps.m_Icon);
            brief.set_m_MemberNum(static_cast<int>(std::max<std::size_t>(1, corps.m_Members.size())));
            brief.set_m_IsApply(std::find(corps.m_Claimers.begin(), corps.m_Claimers.end(), m_RoleGuid) !=
                                corps.m_Claimers.end());
            body->corpsList().push_back(std::move(brief));
        }
        send(c_SyncCorpsList, std::move(body));
        return true;
    }
    case c_CorpsJoin: {
        const auto* request = dynamic_cast<const Msg_CL_CorpsJoin*>(msg.m_ProtoData.get());
        PeerCorps* corps = request ? book.Find(request->m_CorpsGuid()) : nullptr;
        auto body = std::make_unique<Msg_LC_CorpsJoinResult>();
        body->set_m_CorpsGuid(request ? request->m_CorpsGuid() : 0);
        if (!corps)
            body->set_m_Result(c_CorpsMissing);
        else if (mine)
            body->set_m_Result(c_CorpsUserInCorps);
        else {
            if (std::find(corps->m_Claimers.begin(), corps->m_Claimers.end(), m_RoleGuid) == corps->m_Claimers.end())
                corps->m_Claimers.push_back(m_RoleGuid);
            body->set_m_Result(c_ResultSucceed);
        }
        send(c_CorpsJoinResult, std::move(body));
        return true;
    }
    case c_CorpsAgreeClaimer:
    case c_CorpsRefuseClaimer: {
        const bool agree = msg.m_ID == c_CorpsAgreeClaimer;
        std::uint64_t claimer = 0;
        if (agree) {
            if (const auto* request = dynamic_cast<const Msg_CL_CorpsAgreeClaimer*>(msg.m_ProtoData.get()))
                claimer = request->m_ClaimerGuid();
        } else if (const auto* request = dynamic_cast<const Msg_CL_CorpsRefuseClaimer*>(msg.m_ProtoData.get())) {
            claimer = request->m_ClaimerGuid();
        }
        int result = c_CorpsMissing;
        if (mine) {
            auto it = std::find(mine->m_Claimers.begin(), mine->m_Claimers.end(), claimer);
            if (it != mine->m_Claimers.end()) {
                if (agree && book.OfRole(claimer)) {
                    result = c_CorpsUserInCorps;
                } else {
                    mine->m_Claimers.erase(it);
                    if (agree)
                        mine->m_Members.push_back(claimer);
                    result = c_ResultSucceed;
                }
            }
        }
        if (agree) {
            auto body = std::make_unique<Msg_LC_CorpsAgreeClaimerResult>();
            body->set_m_Result(result);
            body->set_m_UserGuid(claimer);
            send(c_CorpsAgreeClaimerResult, std::move(body));
        } else {
            auto body = std::make_unique<Msg_LC_CorpsRefuseClaimerResult>();
            body->set_m_Result(result);
            body->set_m_UserGuid(claimer);
            send(c_CorpsRefuseClaimerResult, std::move(body));
        }
        return true;
    }
    case c_CorpsUpdateNotice: {
        const auto* request = dynamic_cast<const Msg_CL_CorpsUpdateNotice*>(msg.m_ProtoData.get());
        auto body = std::make_unique<Msg_LC_CorpsUpdateNoticeResult>();
        const bool ok = request && mine && mine->m_Guid == request->m_CorpsGuid();
        if (ok) {
            mine->m_Notice = request->m_Notice().value_or(std::string());
            mine->m_Declaration = request->m_Declaration().value_or(std::string());
        }
        body->set_m_Result(ok ? c_ResultSucceed : c_CorpsMissing);
        body->set_m_CorpsGuid(request ? request->m_CorpsGuid() : 0);
        body->set_m_Notice(ok ? mine->m_Notice : std::string());
        body->set_m_Declaration(ok ? mine->m_Declaration : std::string());
        send(c_CorpsUpdateNoticeResult, std::move(body));
        return true;
    }
    case c_CorpsQuit: {
        auto body = std::make_unique<Msg_LC_CorpsQuitResult>();
        if (mine && mine->m_Leader != m_RoleGuid) {
            mine->m_Members.erase(std::remove(mine->m_Members.begin(), mine->m_Members.end(), m_RoleGuid),
                                  mine->m_Members.end());
            body->set_m_Result(c_ResultSucceed);
        } else {
            body->set_m_Result(c_CorpsMissing);
        }
        send(c_CorpsQuitResult, std::move(body));
        return true;
    }
    default:
        return false;
    }
}

void PrintHelp()
{
    std::cout << "lobbypeer: a lobby server for tests and local runs (loopback only).\n"
                 "\n"
                 "usage: lobbypeer [--port N] [--role ACCOUNT:HERO:NICKNAME]... [--schema FILE]\n"
                 "                 [--room HOST:PORT [--room-key K] [--room-scene ID]]\n"
                 "                 [--tls-cert FILE --tls-key FILE]\n"
                 "  --port N       listen on 127.0.0.1:N (0, the default: a free port)\n"
                 "  --role R       give the account a role before anyone connects (hero 1-3)\n"
                 "  --schema FILE  the protocol's descriptor set, to show received bodies by\n"
                 "                 field name (default: the build's)\n"
                 "  --room HOST:PORT the room server (a roompeer) a start-game request is sent to\n"
                 "  --room-key K   the room's handshake key (default 0, the roompeer's)\n"
                 "  --room-scene ID  the game's scene (default 4001, the sample arena)\n"
                 "  --tls-cert FILE  TLS mode: every connection (control ones too) is a TLS one,\n"
                 "                 with this PEM certificate (and its chain); clients connect to\n"
                 "                 wss://127.0.0.1:<port>/\n"
                 "  --tls-key FILE   the certificate's PEM private key\n"
                 "\n"
                 "The first line on standard output is \"lobbypeer listening on 127.0.0.1:<port>\".\n"
                 "Game clients connect to ws://127.0.0.1:<port>/ and speak the lobby's text frames\n"
                 "(see README.md for the log-in protocol).  Text commands on\n"
                 "ws://127.0.0.1:<port>/control, one per frame, answered with one text frame:\n"
                 "  clients                  \"clients <connected> <logged in> <role entered>\"\n"
                 "  push <frame>             send the frame text to every client\n"
                 "  pushto <n> <frame>       send the frame text to session n (from 1, as received shows)\n"
                 "  drop                     drop every client's connection without a close\n"
                 "  stall <ms>               answer nothing (heartbeats included) for ms milliseconds\n"
                 "  mute <id>                leave the next request of that id unanswered\n"
                 "  badtext                  send every client a text frame that is not UTF-8\n"
                 "  kick <code> [reason]     close every client's connection with that close code\n"
                 "  slow <ms>                answer each frame ms milliseconds late (0: at once)\n"
                 "  mix <seed> <n> <gap ms>  n link events one gap apart, drawn from the seed: drops,\n"
                 "                           stalls of 200-600 ms, kicks with 1001/1011/1012/1013 and\n"
                 "                           slow answers of 0-80 ms (back to 0 after the last)\n"
                 "  mix                      \"mix <done> <n> drop <k> stall <k> kick <k> slow <k>\"\n"
                 "  malformed <id> [json|body|id]\n"
                 "                           answer the next request of that id with a malformed frame\n"
                 "  reply <id> <frame>|off   answer every request of that id with the frame\n"
                 "  results <id> <code>...|off\n"
                 "                           the next answers of a skill request (42, 44, 46, 50, 252),\n"
                 "                           a strengthen (52), a partner request (114, 116, 118, 133)\n"
                 "                           or a hangar request (327, 331, 342) carry these codes in turn\n"
                 "                           (0: the peer's own answer; 2 on 116 demotes a level)\n"
                 "  receipt <text>           the lobby takes that platform receipt once: a recharge\n"
                 "                           carrying it is answered 0, any other 8\n"
                 "  luckdraw <money s> <free money draws> <diamond s>\n"
                 "                           the lucky draw's state (0 s: a free draw is due); a free\n"
                 "                           draw that is not due is answered 8\n"
                 "  upgradetime <ms>|off     each workshop upgrade the peer starts ends that long\n"
                 "                           after its answer with the success pushed (344); off\n"
                 "                           (the default): it runs until finished now\n"
                 "  additem <item> <count>   every role entered from now on is then given the items\n"
                 "                           (an AddItemResult pushed after its role enter)\n"
                 "  version accept|refuse    the answer to the version check\n"
                 "  login accept|queue <n>|silent|refuse\n"
                 "                           the next log-in: in at once, queued for n queries,\n"
                 "                           never answered, or refused with code 3\n"
                 "  enter accept|wait|fail   the next role enter: the role, code 1 once, or code 2\n"
                 "  addrole <account> <hero> <nickname>\n"
                 "                           \"guid <guid>\" of the new role\n"
                 "  level <n>                every role, held or added later, enters at level n\n"
                 "  received [id]            \"received\", then a line per frame the clients sent:\n"
                 "                           session, id, JSON part, base64 body, body as text\n"
                 "                           (tab-separated)\n"
                 "  room <host:port> [key] [scene]\n"
                 "                           the room server a start-game sends its client to\n"
                 "  startgame [n]            send session n (default: every one with a role) the\n"
                 "                           start-game result of the room, as if it had asked\n"
                 "  rejected                 \"rejected <n>\": requests refused for their identity\n"
                 "  clear                    forget the received frames and the refused count\n"
                 "  corpscost <diamonds>...  what the next corps creations cost, in turn (default 100;\n"
                 "                           a role short of diamonds gets code 1 and pays nothing)\n"
                 "  corpsapply <nickname>    that role applies to the next corps created\n"
                 "  corpsbattle <state> <seconds> [<state> <seconds>]...\n"
                 "                           the next corps battle informations (305) in turn, the\n"
                 "                           last one kept (default state 1, 0 s)\n"
                 "  corpsrank [<name>...]    the season ranking's corps, first rank first (none: the\n"
                 "                           corps the peer keeps)\n"
                 "  corpsresult <room> <result>...\n"
                 "                           push every role a single battle's result (309): the\n"
                 "                           player's room and each room's result\n"
                 "  corpstavern open|closed <seconds>\n"
                 "                           what the tavern answers (280) tell (default open, 1200 s)\n"
                 "  quit                     stop the peer\n";
}

// ---- the hangar: the entered role's line-up as the role enter sends it
// (three open slots, mechas 1001 and 1002 in slots 0 and 1, 1003 in the
// depot).  A slot is bought while fewer than five are open; a depot robot
// goes into an open slot, the robot there back to the depot (unless a
// "results" control queued a failure code for it).  Anything else is
// answered 1 (LC_Failure_Unknown) and changes nothing.  A "reply" set for
// the request answers instead.

void Session::HangarEntered(std::uint64_t roleGuid)
{
    const std::uint64_t base = (roleGuid & 0xFFFFFFFFu) * 100;
    m_HangarSlots = c_HangarSlotsAtEnter;
    m_HangarRobots = {{base + 1, 0}, {base + 2, 1}, {base + 3, -1}};
    m_HangarPieces = {{base + 11, {base + 1, 0}}, {base + 12, {base + 1, 1}}, {base + 13, {base + 2, 1}}};
    for (const BagItem& item : c_BagItems)
        if (item.m_Category == 2)
            m_HangarPieces[base + item.m_GuidOffset] = HangarPiece{};
    m_HangarUpgrade.reset();
}

void Session::OnBuySlot(const JsonMessage& msg)
{
    if (const std::string* reply = m_Server.ReplyTo(msg.m_ID))
        return Send(*reply);
    const auto* request = dynamic_cast<const Msg_CL_BuySlot*>(msg.m_ProtoData.get());
    if (!request || m_RoleGuid == 0) {
        m_Server.Reject(Number(), msg.m_ID, request ? "no role entered" : "no buy-slot body");
        return;
    }
    const bool open = m_HangarSlots < c_HangarSlotsMax;
    if (open)
        ++m_HangarSlots;
    JsonMessage answer(c_BuySlotResult);
    JsonDataExtensions::Set(answer.m_JsonData, "m_Guid", m_RoleGuid);
    auto body = std::make_unique<Msg_LC_BuySlotResult>();
    body->set_m_Result(open ? c_ResultSucceed : 1);
    body->set_m_SlotIndex(m_HangarSlots - 1);
    answer.m_ProtoData = std::move(body);
    Send(answer);
}

void Session::OnMountBattleRobot(const JsonMessage& msg)
{
    AnswerWithCode<Msg_CL_MountBattleRobot>(
        msg, c_MountBattleRobotResult, "no mount-robot body", [&](const auto& request) {
            const auto guid = static_cast<std::uint64_t>(request.m_RobotGuid());
            const int slot = request.m_BattleSlot();
            auto robot = m_HangarRobots.find(guid);
            const bool fits = robot != m_HangarRobots.end() && robot->second == -1 && slot >= 0 && slot < m_HangarSlots;
            const int code = ResultCode(msg.m_ID, fits ? c_ResultSucceed : 1);
            if (code == c_ResultSucceed) {
                for (auto& [other, at] : m_HangarRobots)
                    if (at == slot)
                        at = -1;
                robot->second = slot;
            }
            auto body = std::make_unique<Msg_LC_MountBattleRobotResult>();
            body->set_m_Result(code);
            body->set_m_RobotGuid(static_cast<std::int64_t>(guid));
            body->set_m_BattleSlot(slot);
            return body;
        });
}

}  // namespace

// ---- the stores
// The exchange store's purchases count per good for the session's day, its
// refreshes per currency (currency 0 resets both), stamina purchases always
// succeed, a rank list holds the role's own entry alone, and a watched ad is
// counted.  A "reply" set for the request answers instead.
bool Session::HandleStoreRequest(const JsonMessage& msg)
{
    switch (static_cast<JsonMessageID>(msg.m_ID)) {
    case JsonMessageID::ExchangeGoods:
        OnExchangeGoods(msg);
        return true;
    case JsonMessageID::RequestRefreshExchange:
        OnRequestRefreshExchange(msg);
        return true;
    case JsonMessageID::BuyStamina:
        OnBuyStamina(msg);
        return true;
    case JsonMessageID::RequestRankList:
        OnRequestRankList(msg);
        return true;
    case JsonMessageID::WatchAdvertisement:
        OnWatchAdvertisement(msg);
        return true;
    default:
        return false;
    }
}

void Session::OnExchangeGoods(const JsonMessage& msg)
{
    if (const std::string* reply = m_Server.ReplyTo(msg.m_ID))
        return Send(*reply);
    const auto* request = dynamic_cast<const Msg_CL_ExchangeGoods*>(msg.m_ProtoData.get());
    if (!request || m_RoleGuid == 0) {
        m_Server.Reject(Number(), msg.m_ID, request ? "no role entered" : "no exchange body");
        return;
    }
    JsonMessage answer(static_cast<int>(JsonMessageID::ExchangeGoodsResult));
    auto body = std::make_unique<Msg_LC_ExchangeGoodsResult>();
    body->set_m_ExchangeId(request->m_ExchangeId());
    body->set_m_ExchangeNum(++m_ExchangeCounts[request->m_ExchangeId()]);
    body->set_m_Result(c_ResultSucceed);
    body->set_m_Refresh(false);
    answer.m_ProtoData = std::move(body);
    Send(answer);
}

void Session::OnRequestRefreshExchange(const JsonMessage& msg)
{
    if (const std::string* reply = m_Server.ReplyTo(msg.m_ID))
        return Send(*reply);
    const auto* request = dynamic_cast<const Msg_CL_RequestRefreshExchange*>(msg.m_ProtoData.get());
    if (!request || m_RoleGuid == 0) {
        m_Server.Reject(Number(), msg.m_ID, request ? "no role entered" : "no refresh body");
        return;
    }
    const int currency = request->m_CurrencyId();
    int refreshes = 0;
    if (currency == 0) {
        m_ExchangeCounts.clear();
        m_ExchangeRefreshes.clear();
    } else {
        refreshes = ++m_ExchangeRefreshes[currency];
        m_ExchangeCounts.clear();
    }
    JsonMessage answer(static_cast<int>(JsonMessageID::RefreshExchangeResult));
    auto body = std::make_unique<Msg_LC_RefreshExchangeResult>();
    body->set_m_RequestRefreshResult(c_ResultSucceed);
    body->set_m_RefreshNum(refreshes);
    body->set_m_CurrencyId(currency);
    answer.m_ProtoData = std::move(body);
    Send(answer);
}

void Session::OnBuyStamina(const JsonMessage& msg)
{
    if (const std::string* reply = m_Server.ReplyTo(msg.m_ID))
        return Send(*reply);
    JsonMessage answer(static_cast<int>(JsonMessageID::BuyStaminaResult));
    auto body = std::make_unique<Msg_LC_BuyStaminaResult>();
    body->set_m_Result(m_RoleGuid == 0 ? c_ResultUnknown : c_ResultSucceed);
    answer.m_ProtoData = std::move(body);
    Send(answer);
}

void Session::OnRequestRankList(const JsonMessage& msg)
{
    if (const std::string* reply = m_Server.ReplyTo(msg.m_ID))
        return Send(*reply);
    const auto* request = dynamic_cast<const Msg_CL_RequestRankList*>(msg.m_ProtoData.get());
    const Role* own = m_Server.FindRoleByGuid(m_RoleGuid);
    if (!request || !own) {
        m_Server.Reject(Number(), msg.m_ID, request ? "no role entered" : "no rank list body");
        return;
    }
    JsonMessage answer(static_cast<int>(JsonMessageID::RequestRankListResult));
    auto body = std::make_unique<Msg_LC_RequestRankListResult>();
    body->set_m_Type(request->m_Type());
    body->set_m_Start(request->m_Start());
    body->set_m_End(request->m_End());
    // The player's own entry comes first on every board.
    if (request->m_Type() == 1) {
        FightScoreRankMessage entry;
        entry.set_m_Rank(1);
        entry.set_m_UserGuid(own->m_Guid);
        entry.set_m_NickName(own->m_Nickname);
        entry.set_m_HeroId(own->m_HeroId);
        entry.set_m_FightScore(1000);
        body->m_FightScoreList().push_back(std::move(entry));
    } else if (request->m_Type() == 2) {
        LevelRankMessage entry;
        entry.set_m_Rank(1);
        entry.set_m_UserGuid(own->m_Guid);
        entry.set_m_NickName(own->m_Nickname);
        entry.set_m_HeroId(own->m_HeroId);
        entry.set_m_Level(own->m_Level);
        body->m_LevelSocreList().push_back(std::move(entry));
    }
    answer.m_ProtoData = std::move(body);
    Send(answer);
}

void Session::OnWatchAdvertisement(const JsonMessage& msg)
{
    if (const std::string* reply = m_Server.ReplyTo(msg.m_ID))
        return Send(*reply);
    JsonMessage answer(static_cast<int>(JsonMessageID::WatchAdvertisementResult));
    auto body = std::make_unique<MSG_CL_WatchAdvertisementResult>();
    body->set_m_Result(m_RoleGuid == 0 ? c_ResultUnknown : c_ResultSucceed);
    answer.m_ProtoData = std::move(body);
    Send(answer);
}

// ---- corps battle and tavern: the battle information of the role's corps
// (a state and the time left that "corpsbattle" sets, the season ranking of
// "corpsrank" or of the corps the peer keeps), its six rooms, the sign-up
// (0 for a member of a corps; a state 1, sign-up open, becomes 3, signed up)
// and the tavern (open while the role is in a corps).  "corpsresult" pushes
// one battle's result to every entered role.  A "reply" set for the request
// answers instead.

namespace corpsbattlepeer {

// The six rooms: full, short of one, full at four, won, lost, drawn.
constexpr std::array<std::array<int, 3>, 6> c_Rooms = {{
    {5, 5, 0},
    {5, 6, 0},
    {4, 4, 0},
    {3, 5, 1},
    {5, 5, 2},
    {2, 5, 3},
}};
constexpr int c_SignUpOpen = 1;
constexpr int c_SignedUp = 3;
constexpr int c_NotInCorps = 3;

using RankMsg = Msg_LC_RequestCorpsBattleInfoResult::BattleRankMsg;

RankMsg Ranked(int rank, const std::string& name, int icon)
{
    RankMsg entry;
    entry.set_Rank(rank);
    entry.set_CorpsName(name);
    entry.set_CorpsFightScore(rank > 0 ? 3100 - 100 * rank : 0);
    entry.set_CorpsSeasonScore(rank > 0 ? 100 - 10 * rank : 0);
    entry.set_CorpsIconIndex(icon);
    return entry;
}

}  // namespace corpsbattlepeer

std::optional<std::string> Server::CorpsBattleCommand(const std::string& verb, std::istream& in)
{
    if (verb == "corpsbattle") {
        std::deque<std::pair<int, int>> next;
        int state = 0;
        int seconds = 0;
        while (in >> state >> seconds)
            next.emplace_back(state, seconds);
        if (next.empty())
            return std::string("error corpsbattle takes <state> <seconds> pairs");
        m_CorpsBattle.m_Next = std::move(next);
        return "ok " + std::to_string(m_CorpsBattle.m_Next.size());
    }
    if (verb == "corpsrank") {
        std::vector<std::string> names;
        for (std::string name; in >> name;)
            names.push_back(name);
        const std::size_t count = names.size();
        if (names.empty())
            m_CorpsBattle.m_Ranking.reset();
        else
            m_CorpsBattle.m_Ranking = std::move(names);
        return "ok " + std::to_string(count);
    }
    if (verb == "corpsresult") {
        int room = 0;
        if (!(in >> room))
            return std::string("error corpsresult takes <room> <result>...");
        std::vector<int> results;
        for (int result = 0; in >> result;)
            results.push_back(result);
        const auto entered = Entered();
        for (const auto& session : entered) {
            JsonMessage push(static_cast<int>(JsonMessageID::SyncCorpsSingleBattleResult));
            auto body = std::make_unique<Msg_LC_SyncCorpsSingleBattleResult>();
            body->set_m_MyBattleIndex(room);
            body->m_AllBattleStateList() = results;
            push.m_ProtoData = std::move(body);
            session->Send(push);
        }
        return "ok " + std::to_string(entered.size());
    }
    if (verb == "corpstavern") {
        std::string open;
        int seconds = 0;
        if (!(in >> open >> seconds) || (open != "open" && open != "closed"))
            return std::string("error corpstavern takes open|closed <seconds>");
        m_CorpsBattle.m_TavernOpen = open == "open";
        m_CorpsBattle.m_TavernSeconds = seconds;
        return std::string("ok");
    }
    return std::nullopt;
}

bool Session::OnCorpsBattleRequest(const JsonMessage& msg)
{
    using namespace corpsbattlepeer;
    const auto id = static_cast<JsonMessageID>(msg.m_ID);
    if (id != JsonMessageID::RequestCorpsBattleInfo && id != JsonMessageID::RequestBattleRoomInfo &&
        id != JsonMessageID::SignUpCorpsBattle && id != JsonMessageID::RequestCorpsTavern)
        return false;
    if (const std::string* reply = m_Server.ReplyTo(msg.m_ID)) {
        Send(*reply);
        return true;
    }
    if (m_RoleGuid == 0) {
        m_Server.Reject(Number(), msg.m_ID, "no role entered");
        return true;
    }
    CorpsBook& book = m_Server.Corps();
    CorpsBattleBook& battle = m_Server.m_CorpsBattle;
    const PeerCorps* mine = book.OfRole(m_RoleGuid);
    auto send = [this](JsonMessageID answerId, std::unique_ptr<IExtensible> body) {
        JsonMessage answer(static_cast<int>(answerId));
        answer.m_ProtoData = std::move(body);
        Send(answer);
    };
    switch (id) {
    case JsonMessageID::RequestCorpsBattleInfo: {
        if (!battle.m_Next.empty()) {
            battle.m_Current = battle.m_Next.front();
            battle.m_Next.pop_front();
        }
        std::vector<std::pair<std::string, int>> ranked;
        if (battle.m_Ranking) {
            for (const std::string& name : *battle.m_Ranking) {
                const auto it = std::find_if(book.m_Corps.begin(), book.m_Corps.end(),
                                             [&](const PeerCorps& corps) { return corps.m_Name == name; });
                ranked.emplace_back(name, it != book.m_Corps.end() ? it->m_Icon : 1);
            }
        } else {
            for (const PeerCorps& corps : book.m_Corps)
                ranked.emplace_back(corps.m_Name, corps.m_Icon);
        }
        auto body = std::make_unique<Msg_LC_RequestCorpsBattleInfoResult>();
        body->set_m_BattleState(battle.m_Current.first);
        body->set_m_RemainTime(battle.m_Current.second);
        // The own corps as ranked (rank 0 when unranked), the opponent the
        // best-ranked other corps.
        RankMsg own = Ranked(0, mine ? mine->m_Name : std::string(), mine ? mine->m_Icon : 0);
        std::optional<RankMsg> opponent;
        for (std::size_t at = 0; at < ranked.size(); ++at) {
            RankMsg entry = Ranked(static_cast<int>(at) + 1, ranked[at].first, ranked[at].second);
            if (mine && ranked[at].first == mine->m_Name)
                own = entry;
            else if (!opponent)
                opponent = entry;
            body->m_BattleRankList().push_back(std::move(entry));
        }
        body->set_m_PreBattleCorpsName(opponent ? opponent->CorpsName() : std::optional<std::string>(""));
        body->set_m_PreBattleResult(battle.m_PreBattleResult);
        body->set_m_MyCorpsInfo(std::move(own));
        body->set_m_CurrentVsCorpsInfo(opponent ? std::move(*opponent) : Ranked(0, std::string(), 0));
        send(JsonMessageID::RequestCorpsBattleInfoResult, std::move(body));
        return true;
    }
    case JsonMessageID::RequestBattleRoomInfo: {
        auto body = std::make_unique<Msg_LC_RequestBattleRoomInfoResult>();
        if (mine) {
            for (const auto& [current, most, state] : c_Rooms) {
                Msg_LC_RequestBattleRoomInfoResult::BattleRoomInfo room;
                room.set_CurrentMembers(current);
                room.set_MaxMembers(most);
                room.set_State(state);
                body->m_BattleRoomList().push_back(std::move(room));
            }
        }
        send(JsonMessageID::RequestBattleRoomInfoResult, std::move(body));
        return true;
    }
    case JsonMessageID::SignUpCorpsBattle: {
        auto body = std::make_unique<Msg_LC_SignUpCorpsBattleResult>();
        body->set_m_Result(mine ? c_ResultSucceed : c_NotInCorps);
        if (mine && battle.m_Current.first == c_SignUpOpen)
            battle.m_Current.first = c_SignedUp;
        send(JsonMessageID::SignUpCorpsBattleResult, std::move(body));
        return true;
    }
    case JsonMessageID::RequestCorpsTavern: {
        auto body = std::make_unique<Msg_LC_RequestCorpsTavernResult>();
        const bool open = mine && battle.m_TavernOpen;
        body->set_m_Opened(open);
        body->set_m_LeftTime(open ? battle.m_TavernSeconds : 0);
        body->set_m_MemberCount(mine ? static_cast<int>(mine->m_Members.size()) : 0);
        send(JsonMessageID::RequestCorpsTavernResult, std::move(body));
        return true;
    }
    default:
        return false;
    }
}

// ---- recharge and activity rewards
// A recharge (318) succeeds only with a receipt the "receipt" control named,
// each receipt once (a paid purchase is credited once); any other is
// answered LC_Failure_Unknown.  The diamonds are ten per unit of price
// for a general recharge, none for cards and the fund.  An activity reward
// claim (314) is answered 0 with its type and argument.  A "reply" set for
// the request answers instead.
std::optional<std::string> Server::RechargeCommand(const std::string& verb, std::istream& in)
{
    if (verb != "receipt")
        return std::nullopt;
    std::string receipt;
    if (!(in >> receipt))
        return std::string("error receipt wants a text");
    m_Receipts.insert(receipt);
    return "ok " + std::to_string(m_Receipts.size());
}

bool Server::TakeReceipt(const std::string& receipt) { return m_Receipts.erase(receipt) > 0; }

bool Session::HandleRechargeRequest(const JsonMessage& msg)
{
    switch (static_cast<JsonMessageID>(msg.m_ID)) {
    case JsonMessageID::Recharge:
        OnRecharge(msg);
        return true;
    case JsonMessageID::GetActiveReward:
        OnGetActiveReward(msg);
        return true;
    default:
        return false;
    }
}

void Session::OnRecharge(const JsonMessage& msg)
{
    if (const std::string* reply = m_Server.ReplyTo(msg.m_ID))
        return Send(*reply);
    const auto* request = dynamic_cast<const Msg_CL_Recharge*>(msg.m_ProtoData.get());
    if (!request || m_RoleGuid == 0) {
        m_Server.Reject(Number(), msg.m_ID, request ? "no role entered" : "no recharge body");
        return;
    }
    const auto& receipt = request->m_Receipt();
    const bool paid = receipt && m_Server.TakeReceipt(*receipt);
    JsonMessage answer(static_cast<int>(JsonMessageID::RechargeResult));
    auto body = std::make_unique<Msg_LC_RechargeResult>();
    body->set_m_Result(paid ? c_ResultSucceed : c_ResultUnknown);
    body->set_m_Type(request->m_Type());
    body->set_m_Money(request->m_Money());
    body->set_m_Diamond(paid && request->m_Type() == 1 ? request->m_Money() * 10 : 0);
    answer.m_ProtoData = std::move(body);
    Send(answer);
}

void Session::OnGetActiveReward(const JsonMessage& msg)
{
    if (const std::string* reply = m_Server.ReplyTo(msg.m_ID))
        return Send(*reply);
    const auto* request = dynamic_cast<const Msg_CL_GetActiveReward*>(msg.m_ProtoData.get());
    if (!request || m_RoleGuid == 0) {
        m_Server.Reject(Number(), msg.m_ID, request ? "no role entered" : "no reward body");
        return;
    }
    JsonMessage answer(static_cast<int>(JsonMessageID::GetActiveRewardResult));
    auto body = std::make_unique<Msg_LC_GetActiveRewardResult>();
    body->set_m_Result(c_ResultSucceed);
    body->set_m_Type(request->m_Type());
    body->set_m_Arg0(request->m_Arg0());
    answer.m_ProtoData = std::move(body);
    Send(answer);
}

// ---- the hangar's workshop: a bag piece of the entered role mounted in a
// weapon slot of one of its robots (the piece there goes back to the bag),
// and an upgrade of one of its robots or pieces started, one at a time, or
// the running one finished now (the request names it, with fastUpgrade),
// whose success is then pushed at once (see the upgrade block at the end).
// Anything else is answered 1 (LC_Failure_Unknown) and changes nothing; so
// does a failure code a "results" control queued.  A "reply" set for the
// request answers instead.

bool Session::HandleWorkshopRequest(const JsonMessage& msg)
{
    switch (static_cast<JsonMessageID>(msg.m_ID)) {
    case JsonMessageID::MountEquip:
        OnMountEquip(msg);
        return true;
    case JsonMessageID::UpgradeEquipAndRobot:
        OnUpgradeEquipAndRobot(msg);
        return true;
    case JsonMessageID::BuyItem:
        return OnBuyHallGoods(msg);
    default:
        return false;
    }
}

// A robot or weapon of the hall's shops: the offer's price is taken from the
// role's currency and the goods come with the answer (a robot into the
// depot, a weapon into the bag); short of the price is LC_Failure_CostError,
// an unknown offer LC_Failure_Unknown, and a failure takes nothing.  The
// money shop's packs (type 4) wait for a "reply" as before.
bool Session::OnBuyHallGoods(const JsonMessage& msg)
{
    const auto* request = dynamic_cast<const Msg_CL_BuyItem*>(msg.m_ProtoData.get());
    if (request && request->m_Type() != 1 && request->m_Type() != 2)
        return false;
    AnswerWithCode<Msg_CL_BuyItem>(msg, c_BuyItemResult, "no buy-item body", [&](const auto& buy) {
        const auto& offers = buy.m_Type() == 1 ? c_RobotOffers : c_WeaponOffers;
        auto offer = offers.find(buy.m_id());
        int own = c_ResultSucceed;
        if (offer == offers.end())
            own = c_ResultUnknown;
        else if (m_Bag[offer->second.m_Currency] < offer->second.m_Price)
            own = c_ResultCost;
        const int code = ResultCode(msg.m_ID, own);
        auto body = std::make_unique<Msg_LC_BuyItemResult>();
        body->set_m_Result(code);
        body->set_m_Type(buy.m_Type());
        body->set_m_id(buy.m_id());
        if (code != c_ResultSucceed)
            return body;
        m_Bag[offer->second.m_Currency] -= offer->second.m_Price;
        const std::uint64_t guid = ++m_NextItemGuid;
        if (buy.m_Type() == 1) {
            m_HangarRobots[guid] = -1;
            RobotDataMessage robot;
            robot.set_RobotGuid(static_cast<std::int64_t>(guid));
            robot.set_RobotId(offer->second.m_GoodsId);
            robot.set_SlotPosition(0);
            robot.set_Level(1);
            body->set_m_RobotInfo(std::move(robot));
        } else {
            m_HangarPieces[guid] = HangarPiece{};
            ItemDataMsg item;
            item.set_Guid(guid);
            item.set_ItemId(offer->second.m_GoodsId);
            item.set_Level(1);
            item.set_ItemCategory(2);
            item.set_Num(1);
            body->set_m_BagItem(std::move(item));
        }
        return body;
    });
    return true;
}

void Session::OnMountEquip(const JsonMessage& msg)
{
    AnswerWithCode<Msg_CL_MountEquip>(msg, c_MountEquip + 1, "no mount-equip body", [&](const auto& request) {
        const auto equipGuid = static_cast<std::uint64_t>(request.m_EquipGuid());
        const auto robotGuid = static_cast<std::uint64_t>(request.m_RobotGuid());
        const int slot = request.m_Slot();
        auto piece = m_HangarPieces.find(equipGuid);
        const bool fits = piece != m_HangarPieces.end() && piece->second.m_Robot == 0 &&
                          m_HangarRobots.contains(robotGuid) && slot >= 0;
        const int code = ResultCode(msg.m_ID, fits ? c_ResultSucceed : 1);
        if (code == c_ResultSucceed) {
            for (auto& [other, at] : m_HangarPieces)
                if (at.m_Robot == robotGuid && at.m_Slot == slot)
                    at = HangarPiece{};
            piece->second = HangarPiece{robotGuid, slot};
        }
        auto body = std::make_unique<Msg_LC_MountEquipResult>();
        body->set_m_Result(code);
        body->set_m_EquipGuid(static_cast<std::int64_t>(equipGuid));
        body->set_m_RobotGuid(static_cast<std::int64_t>(robotGuid));
        body->set_m_Slot(slot);
        return body;
    });
}

void Session::OnUpgradeEquipAndRobot(const JsonMessage& msg)
{
    bool started = false;
    bool finished = false;
    AnswerWithCode<Msg_CL_UpgradeEquipAndRobot>(
        msg, c_UpgradeEquipAndRobot + 1, "no upgrade body", [&](const auto& request) {
            const auto guid = static_cast<std::uint64_t>(request.m_Guid());
            const bool known = request.m_Type() == 1 ? m_HangarRobots.contains(guid)
                                                     : request.m_Type() == 2 && m_HangarPieces.contains(guid);
            // A finish names the running upgrade; a start needs the workshop free.
            const bool fits = request.fastUpgrade() ? m_HangarUpgrade && m_HangarUpgrade->m_Type == request.m_Type() &&
                                                          m_HangarUpgrade->m_Guid == guid
                                                    : known && !m_HangarUpgrade;
            const int code = ResultCode(msg.m_ID, fits ? c_ResultSucceed : 1);
            if (code == c_ResultSucceed && !request.fastUpgrade()) {
                m_HangarUpgrade = HangarUpgrade{request.m_Type(), guid, request.m_RobotEquipped(),
                                                static_cast<std::uint64_t>(request.m_RobotGuid())};
                started = true;
            }
            finished = code == c_ResultSucceed && request.fastUpgrade();
            auto body = std::make_unique<Msg_LC_UpgradeEquipAndRobotResult>();
            body->set_m_Result(code);
            body->set_m_Type(request.m_Type());
            body->set_m_Guid(request.m_Guid());
            body->set_m_RobotEquipped(request.m_RobotEquipped());
            body->set_m_RobotGuid(request.m_RobotGuid());
            body->set_fastUpgrade(request.fastUpgrade());
            return body;
        });
    // The success follows the answer.
    if (finished)
        PushUpgradeSuccess();
    else if (started)
        FinishUpgradeLater();
}

// ---- the hall's match: the hall's match request (scene 3001) of the
// entered role is matched at once (MatchResult 4, result 0, or the code a
// "results" control queued); on success the client then asks to start the
// game, which the start-game answer of the room settles.  A "reply" set for
// the request answers instead.  Other matches (the arena's) wait for a
// "reply" as before.

bool Session::HandleMatchRequest(const JsonMessage& msg)
{
    if (msg.m_ID != static_cast<int>(JsonMessageID::RequestMatch))
        return false;
    const auto* request = dynamic_cast<const Msg_CL_RequestMatch*>(msg.m_ProtoData.get());
    if (!request || request->m_SceneType() != c_HallMatchSceneId)
        return false;
    if (m_RoleGuid == 0) {
        m_Server.Reject(Number(), msg.m_ID, "no role entered");
        return true;
    }
    if (const std::string* reply = m_Server.ReplyTo(msg.m_ID)) {
        Send(*reply);
        return true;
    }
    JsonMessage answer(static_cast<int>(JsonMessageID::MatchResult));
    auto body = std::make_unique<Msg_LC_MatchResult>();
    body->set_m_Result(ResultCode(msg.m_ID, c_ResultSucceed));
    JsonDataExtensions::Set(answer.m_JsonData, "m_Guid", m_RoleGuid);
    answer.m_ProtoData = std::move(body);
    Send(answer);
    return true;
}

int main(int argc, char** argv)
{
    Options options;
    std::vector<std::string> roles;
    const PeerKit::Flag flags[] = {
        {"--port", true, [&](const std::string& v) { options.port = PeerKit::ParsePort(v); }},
        {"--schema", true, [&](const std::string& v) { options.schema = v; }},
        {"--role", true, [&](const std::string& v) { roles.push_back(v); }},
        {"--tls-cert", true, [&](const std::string& v) { options.tls.Certificate = v; }},
        {"--tls-key", true, [&](const std::string& v) { options.tls.Key = v; }},
        {"--room", true,
         [&](const std::string& v) {
             if (!ParseRoomAddress(v, options.room))
                 throw std::invalid_argument("room");
         }},
        {"--room-key", true,
         [&](const std::string& v) {
             const unsigned long long key = std::stoull(v);
             if (key > 0xFFFFFFFFULL || v.find('-') != std::string::npos)
                 throw std::out_of_range("room key");
             options.room.m_Key = static_cast<std::uint32_t>(key);
         }},
        {"--room-scene", true, [&](const std::string& v) { options.room.m_SceneId = std::stoi(v); }},
    };
    if (std::optional<int> exitCode = PeerKit::ParseFlags("lobbypeer", argc, argv, flags, PrintHelp))
        return *exitCode;
    // The frame code's warnings and errors go to standard error, without
    // their stack traces; standard output carries only the first line.
    LogSystem::SetOnOutput([](Log_Type type, const std::string& text) {
        if (type >= Log_Type::LT_Warn)
            std::cerr << "lobbypeer: " << text.substr(0, text.find('\n')) << std::endl;
    });
    try {
        asio::io_context ioc;
        Server server(ioc, options);
        for (const std::string& role : roles) {
            std::size_t first = role.find(':');
            std::size_t second = first == std::string::npos ? first : role.find(':', first + 1);
            if (second == std::string::npos) {
                std::cerr << "lobbypeer: --role wants ACCOUNT:HERO:NICKNAME, not " << role << "\n";
                return 2;
            }
            std::string answer =
                server.Command("addrole " + role.substr(0, first) + " " + role.substr(first + 1, second - first - 1) +
                               " " + role.substr(second + 1));
            if (answer.rfind("guid ", 0) != 0) {
                std::cerr << "lobbypeer: --role " << role << ": " << answer << "\n";
                return 2;
            }
        }
        std::cout << "lobbypeer listening on 127.0.0.1:" << server.Port() << std::endl;
        asio::signal_set signals(ioc, SIGINT, SIGTERM);
        signals.async_wait([&](const beast::error_code&, int) { ioc.stop(); });
        asio::co_spawn(ioc, server.Accept(), asio::detached);
        ioc.run();
    } catch (const std::exception& e) {
        std::cerr << "lobbypeer: " << e.what() << "\n";
        return 1;
    }
    return 0;
}

// ---- the forge: strengthening the piece worn on a hero position (0 to 8)
// costs 100 coins a level and raises it by one; a position that wears
// nothing, or another item, is LC_Failuer_NotFindItem and coins short of the
// price LC_Failure_CostError.  A code a "results" control queued for the
// request id answers instead of the peer's own and changes nothing; a
// "reply" set for it answers instead of both.
constexpr int c_UpgradeItemCoinsPerLevel = 100;

bool Session::HandleForgeRequest(const JsonMessage& msg)
{
    if (static_cast<JsonMessageID>(msg.m_ID) != JsonMessageID::UpgradeItem)
        return false;
    OnUpgradeItem(msg);
    return true;
}

void Session::OnUpgradeItem(const JsonMessage& msg)
{
    const int answerId = static_cast<int>(JsonMessageID::UpgradeItemResult);
    AnswerWithCode<Msg_CL_UpgradeItem>(msg, answerId, "no upgrade body", [&](const auto& request) {
        const int position = request.m_Position();
        const int itemId = request.m_ItemId();
        const bool worn = position >= 0 && position < static_cast<int>(m_Worn.size()) &&
                          m_Worn[static_cast<std::size_t>(position)] == itemId && itemId > 0;
        auto& [levelOf, levelItem] = m_WornLevels[position];
        if (levelItem != itemId) {
            levelItem = itemId;
            levelOf = 1;
        }
        int own = c_ResultSucceed;
        if (!worn)
            own = c_ResultNotFindItem;
        else if (m_Money < levelOf * c_UpgradeItemCoinsPerLevel)
            own = c_ResultCost;
        const int result = ResultCode(msg.m_ID, own);
        if (result == c_ResultSucceed) {
            m_Money -= levelOf * c_UpgradeItemCoinsPerLevel;
            ++levelOf;
        }
        auto body = std::make_unique<Msg_LC_UpgradeItemResult>();
        body->set_m_Result(result);
        body->set_m_Position(position);
        body->set_m_ItemId(itemId);
        body->set_m_ItemLevel(levelOf);
        body->set_m_RandomProperty(0);
        body->set_m_Money(m_Money);
        return body;
    });
}

// ---- the workshop's upgrade success: the running upgrade ends and the
// entered role is pushed UpgradeSuccess (344) naming it, as the lobby tells a
// finished upgrade.  It ends at once when the client finishes it now, and,
// after "upgradetime <ms>", that long after the peer started it (off, the
// default: it runs until finished now).  A session whose role has left, or
// whose upgrade has ended meanwhile, is pushed nothing.
constexpr int c_UpgradeSuccess = 344;

void Session::PushUpgradeSuccess()
{
    if (!m_HangarUpgrade || m_RoleGuid == 0)
        return;
    const HangarUpgrade done = *m_HangarUpgrade;
    m_HangarUpgrade.reset();
    JsonMessage push(c_UpgradeSuccess);
    JsonDataExtensions::Set(push.m_JsonData, "m_Guid", m_RoleGuid);
    auto body = std::make_unique<Msg_LC_UpgradeSuccess>();
    body->set_m_Type(done.m_Type);
    body->set_m_Guid(static_cast<std::int64_t>(done.m_Guid));
    body->set_m_RobotEquipped(done.m_RobotEquipped);
    body->set_m_RobotGuid(static_cast<std::int64_t>(done.m_RobotGuid));
    push.m_ProtoData = std::move(body);
    Send(push);
}

void Session::FinishUpgradeLater()
{
    if (!m_Server.m_UpgradeTime || !m_HangarUpgrade)
        return;
    auto timer = std::make_shared<asio::steady_timer>(m_Server.Ioc(), *m_Server.m_UpgradeTime);
    timer->async_wait([timer, weak = weak_from_this(), started = m_HangarUpgrade->m_Guid,
                       role = m_RoleGuid](const beast::error_code& ec) {
        auto self = weak.lock();
        if (ec || !self || self->m_RoleGuid != role || !self->m_HangarUpgrade ||
            self->m_HangarUpgrade->m_Guid != started)
            return;
        self->PushUpgradeSuccess();
    });
}

std::optional<std::string> Server::UpgradeCommand(const std::string& verb, std::istream& in)
{
    if (verb != "upgradetime")
        return std::nullopt;
    std::string word;
    in >> word;
    if (word == "off") {
        m_UpgradeTime.reset();
        return "ok";
    }
    int ms = -1;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), ms);
    if (word.empty() || error != std::errc() || end != word.data() + word.size() || ms < 0)
        return "error upgradetime <ms from 0>|off";
    m_UpgradeTime = std::chrono::milliseconds(ms);
    return "ok";
}

// ---- the welfare window: the monthly sign-in (144) succeeds while a
// sign-in is left today (one a role enter) and is LC_Failure_CostError
// after; the gift code "WELCOME" (157) gives gift 50001 once per peer, then
// LC_Failure_Code_Used, any other code LC_Failure_Code_Error; the weekly
// login reward (164) is granted once per session, then LC_Failure_Overflow.
// A "reply" set for the request answers instead.
constexpr const char* c_WelcomeGiftCode = "WELCOME";
constexpr int c_WelcomeGiftId = 50001;
constexpr int c_ResultOverflow = 5;    // LC_Failure_Overflow
constexpr int c_ResultCodeUsed = 10;   // LC_Failure_Code_Used
constexpr int c_ResultCodeError = 11;  // LC_Failure_Code_Error

bool Session::HandleWelfareRequest(const JsonMessage& msg)
{
    switch (static_cast<JsonMessageID>(msg.m_ID)) {
    case JsonMessageID::SignInAndGetReward:
        OnSignInAndGetReward(msg);
        return true;
    case JsonMessageID::ExchangeGift:
        OnExchangeGift(msg);
        return true;
    case JsonMessageID::WeeklyLoginReward:
        OnWeeklyLoginReward(msg);
        return true;
    default:
        return false;
    }
}

void Session::OnSignInAndGetReward(const JsonMessage& msg)
{
    if (const std::string* reply = m_Server.ReplyTo(msg.m_ID))
        return Send(*reply);
    if (m_RoleGuid == 0) {
        m_Server.Reject(Number(), msg.m_ID, "no role entered");
        return;
    }
    const bool signs = m_SignInsLeft > 0;
    if (signs) {
        --m_SignInsLeft;
        ++m_SignedThisMonth;
    }
    JsonMessage answer(static_cast<int>(JsonMessageID::SignInAndGetRewardResult));
    auto body = std::make_unique<Msg_LC_SignInAndGetRewardResult>();
    body->set_m_ResultCode(signs ? c_ResultSucceed : c_ResultCost);
    answer.m_ProtoData = std::move(body);
    Send(answer);
}

void Session::OnExchangeGift(const JsonMessage& msg)
{
    if (const std::string* reply = m_Server.ReplyTo(msg.m_ID))
        return Send(*reply);
    const auto* request = dynamic_cast<const Msg_CL_ExchangeGift*>(msg.m_ProtoData.get());
    if (!request || m_RoleGuid == 0) {
        m_Server.Reject(Number(), msg.m_ID, request ? "no role entered" : "no gift body");
        return;
    }
    int result = c_ResultCodeError;
    int giftId = 0;
    if (request->m_GiftCode() == c_WelcomeGiftCode) {
        giftId = c_WelcomeGiftId;
        result = m_Server.TakeGiftCode(c_WelcomeGiftCode) ? c_ResultSucceed : c_ResultCodeUsed;
    }
    JsonMessage answer(static_cast<int>(JsonMessageID::ExchangeGiftResult));
    auto body = std::make_unique<Msg_LC_ExchangeGiftResult>();
    body->set_m_Result(result);
    body->set_m_GiftId(giftId);
    answer.m_ProtoData = std::move(body);
    Send(answer);
}

void Session::OnWeeklyLoginReward(const JsonMessage& msg)
{
    if (const std::string* reply = m_Server.ReplyTo(msg.m_ID))
        return Send(*reply);
    if (m_RoleGuid == 0) {
        m_Server.Reject(Number(), msg.m_ID, "no role entered");
        return;
    }
    const bool grants = !m_WeeklyRewardTaken;
    m_WeeklyRewardTaken = true;
    JsonMessage answer(static_cast<int>(JsonMessageID::WeeklyLoginRewardResult));
    auto body = std::make_unique<Msg_LC_WeeklyLoginRewardResult>();
    body->set_m_ResultCode(grants ? c_ResultSucceed : c_ResultOverflow);
    answer.m_ProtoData = std::move(body);
    Send(answer);
}

bool Server::TakeGiftCode(const std::string& code) { return m_UsedGiftCodes.insert(code).second; }

// ---- the lucky draw: the state request (323) is answered with the state
// the "luckdraw" control set (by default: a free money draw in 600 s, five
// left today, a free diamond draw in a day).  A draw (316) is answered 0
// with one item for a single draw and two kinds for a ten-times one; a free
// single draw needs its side due (and, for money, a free draw left), takes
// it and starts the side's interval again (600 s money, a day diamond); a
// free draw not due is answered 8 (LC_Failure_Unknown) and changes nothing.
// A "reply" set for the request answers instead.
constexpr int c_LuckDrawMoneyInterval = 600;
constexpr int c_LuckDrawDiamondInterval = 86400;
constexpr int c_LuckDrawSingleItem = 2001;
constexpr int c_LuckDrawTenItem = 3001;

std::optional<std::string> Server::LuckDrawCommand(const std::string& verb, std::istream& in)
{
    if (verb != "luckdraw")
        return std::nullopt;
    LuckDrawState state;
    if (!(in >> state.m_MoneyLeft >> state.m_FreeMoneyTimes >> state.m_DiamondLeft) || state.m_MoneyLeft < 0 ||
        state.m_FreeMoneyTimes < 0 || state.m_DiamondLeft < 0)
        return std::string("error luckdraw wants three numbers of 0 or more");
    m_LuckDraw = state;
    return std::string("ok");
}

bool Session::HandleLuckDrawRequest(const JsonMessage& msg)
{
    switch (static_cast<JsonMessageID>(msg.m_ID)) {
    case JsonMessageID::SyncLuckyDrawInfo:
        OnSyncLuckyDrawInfo(msg);
        return true;
    case JsonMessageID::RequestLuckyDraw:
        OnRequestLuckyDraw(msg);
        return true;
    default:
        return false;
    }
}

void Session::OnSyncLuckyDrawInfo(const JsonMessage& msg)
{
    if (const std::string* reply = m_Server.ReplyTo(msg.m_ID))
        return Send(*reply);
    if (m_RoleGuid == 0) {
        m_Server.Reject(Number(), msg.m_ID, "no role entered");
        return;
    }
    const Server::LuckDrawState& state = m_Server.m_LuckDraw;
    Msg_LC_SyncLuckyDrawInfoResult::LuckyDrawMsg data;
    data.set_TodayFreeMoneyLuckyDrawTimes(state.m_FreeMoneyTimes);
    data.set_NextFreeMoneyLuckyDrawRemainTime(state.m_MoneyLeft);
    data.set_NextFreeDiamondLuckyDrawRemainTime(state.m_DiamondLeft);
    auto body = std::make_unique<Msg_LC_SyncLuckyDrawInfoResult>();
    body->set_m_LuckyDrawData(data);
    JsonMessage answer(static_cast<int>(JsonMessageID::SyncLuckyDrawInfoResult));
    answer.m_ProtoData = std::move(body);
    Send(answer);
}

void Session::OnRequestLuckyDraw(const JsonMessage& msg)
{
    if (const std::string* reply = m_Server.ReplyTo(msg.m_ID))
        return Send(*reply);
    const auto* request = dynamic_cast<const Msg_CL_RequestLuckyDraw*>(msg.m_ProtoData.get());
    if (!request || m_RoleGuid == 0) {
        m_Server.Reject(Number(), msg.m_ID, request ? "no role entered" : "no lucky draw body");
        return;
    }
    Server::LuckDrawState& state = m_Server.m_LuckDraw;
    const int type = request->m_Type();
    const bool money = type == 1 || type == 2;
    const bool single = type == 1 || type == 3;
    bool drawn = type >= 1 && type <= 4;
    if (drawn && request->m_IsFree()) {
        const bool due =
            single && (money ? state.m_MoneyLeft == 0 && state.m_FreeMoneyTimes > 0 : state.m_DiamondLeft == 0);
        drawn = due;
        if (due && money) {
            --state.m_FreeMoneyTimes;
            state.m_MoneyLeft = c_LuckDrawMoneyInterval;
        } else if (due) {
            state.m_DiamondLeft = c_LuckDrawDiamondInterval;
        }
    }
    auto body = std::make_unique<Msg_LC_RequestLuckyDrawResult>();
    body->set_m_Result(drawn ? c_ResultSucceed : c_ResultUnknown);
    body->set_m_Type(type);
    body->set_m_IsFree(request->m_IsFree());
    if (drawn) {
        const std::vector<std::pair<int, int>> items =
            single ? std::vector<std::pair<int, int>>{{c_LuckDrawSingleItem, 1}}
                   : std::vector<std::pair<int, int>>{{c_LuckDrawSingleItem, 6}, {c_LuckDrawTenItem, 4}};
        for (const auto& [id, num] : items) {
            ItemDataMsg item;
            item.set_ItemId(id);
            item.set_Num(num);
            body->m_ItemList().push_back(item);
        }
    }
    JsonMessage answer(static_cast<int>(JsonMessageID::RequestLuckyDrawResult));
    answer.m_ProtoData = std::move(body);
    Send(answer);
}

// ---- the stage clear: the client simulates the hall's match (the training
// grounds, scene 3001) itself and reports its end (StageClear 59).  The
// answer (StageClearResult 60) gives back each user's figures in the
// request's order; the player's own line (the first, self index 0) carries
// the scene's drop when its camp won, as the sample tables give it (scene
// 3001's drop 3001: GoldSum 200 coins, Exp 100, one item slot of 2001 x 1
// for every class), and the drop is the role's in the peer.  The training
// keeps no ranks: the pilot's rank points and costs stay 0.  A "reply" set
// for 59 answers instead.
constexpr int c_StageClearMoney = 200;
constexpr int c_StageClearExp = 100;
constexpr std::pair<int, int> c_StageClearItems[] = {{2001, 1}};

bool Session::HandleStageClear(const JsonMessage& msg)
{
    if (static_cast<JsonMessageID>(msg.m_ID) != JsonMessageID::StageClear)
        return false;
    if (const std::string* reply = m_Server.ReplyTo(msg.m_ID)) {
        Send(*reply);
        return true;
    }
    const auto* request = dynamic_cast<const Msg_CL_StageClear*>(msg.m_ProtoData.get());
    if (m_RoleGuid == 0 || !request) {
        m_Server.Reject(Number(), msg.m_ID, request ? "no role entered" : "no stage-clear body");
        return true;
    }
    auto body = std::make_unique<Msg_LC_StageClearResult>();
    body->set_m_WinCampId(request->m_WinCampId());
    body->set_m_SelfIndex(0);
    Msg_LC_PilotInfo pilot;
    pilot.set_m_DanIntegral(0);
    pilot.set_m_MaintenanceCosts(0);
    body->set_m_Pilot(pilot);
    const auto& users = request->m_UserStatist();
    for (std::size_t i = 0; i < users.size(); ++i) {
        const Msg_CL_UserSingleStatistic& user = users[i];
        Msg_LC_UserStatisticInfo line;
        line.set_m_CampId(user.m_CampId());
        line.set_m_NickName(user.m_NickName().value_or(""));
        line.set_m_KillMechaCount(user.m_KillMechaCount());
        line.set_m_TotalDamageFromMyself(user.m_TotalDamageFromMyself());
        line.set_m_HoldTowerCount(user.m_HoldTowerCount());
        Msg_LC_BattleRewards rewards;
        if (i == 0 && user.m_CampId() == request->m_WinCampId()) {
            rewards.set_m_Money(c_StageClearMoney);
            rewards.set_m_Exp(c_StageClearExp);
            m_Money += c_StageClearMoney;
            for (const auto& [itemId, count] : c_StageClearItems) {
                Msg_LC_RewardInfo item;
                item.set_m_ItemId(itemId);
                item.set_m_ItemCount(count);
                rewards.m_DamageRewards().push_back(item);
                m_Bag[itemId] += count;
            }
        }
        line.set_m_Rewards(rewards);
        body->m_UserStatistics().push_back(std::move(line));
    }
    JsonMessage answer(static_cast<int>(JsonMessageID::StageClearResult));
    JsonDataExtensions::Set(answer.m_JsonData, "m_Guid", m_RoleGuid);
    answer.m_ProtoData = std::move(body);
    Send(answer);
    return true;
}
