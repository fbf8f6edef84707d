#pragma once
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
//
// This header holds what the sessions and the server share; each message
// family's requests are answered in its own LobbyPeer<Family>.cpp, as the
// client's families are split.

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
#include <span>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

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
#include "Common/Foundation/SaturatingCount.h"
#include "ProtobufSerializer/ProtobufSerializer.h"
#include "tools/peerkit/PeerFlags.h"
#include "tools/peerkit/PeerHost.h"

using nlohmann::json;
using namespace MerrowgateMessage;

// The schema's descriptor set in the build tree (a generated source).
const char* LobbyPeerSchemaPath();

namespace LobbyPeer {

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
// TeamOperateResult codes of a request to join a team.
constexpr int c_TeamOverflow = 2;
constexpr int c_TeamHasTeam = 8;
constexpr int c_TeamOutDate = 9;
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
// The friend window's other requests: at most this many recommended players;
// vigor presented to one friend (SINGLE 1) or all (ALL 2), received at most
// as often a day as the window allows, each receipt this much vigor a friend.
constexpr std::size_t c_CommendedMax = 5;
constexpr int c_VigorSingle = 1;
constexpr int c_VigorAll = 2;
constexpr int c_VigorReceiptsMax = 12;
constexpr int c_VigorPerReceipt = 5;
// QueryType: by name, by level.
constexpr int c_QueryByName = 1;
constexpr int c_QueryByLevel = 2;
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
constexpr int c_ResultCost = 1;       // LC_Failure_CostError
constexpr int c_ResultUnknown = 8;    // LC_Failure_Unknown
constexpr int c_ResultOverflow = 5;   // LC_Failure_Overflow
constexpr int c_ResultBusy = 21;      // LC_Failuer_Busy
constexpr int c_ResultCodeUsed = 10;  // LC_Failure_Code_Used
// MpveAwardResult Nothing: no trial award to take.
constexpr int c_MpveAwardNothing = 2;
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
// The corps popularity at role enter, the corps shop's currency.
constexpr int c_RolePopularity = 500;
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
inline int AnswerIdOf(int requestId)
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
const BagItem c_BagItems[] = {{21, 104, 3, 3}, {22, 105, 3, 5}, {23, 3004, 2, 1}, {25, c_HallGold, 4, 500}};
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
// The money shop's silver packs (BuyItem type 4) of the sample's
// CurrencyShop table: pack id to (silver, diamonds).
constexpr int c_MoneyShopType = 4;
const std::map<int, HallOffer> c_SilverPacks = {{1, {10000, 102, 10}}, {2, {20000, 102, 20}}, {3, {30000, 102, 30}},
                                                {4, {40000, 102, 40}}, {5, {50000, 102, 50}}, {6, {60000, 102, 60}}};
constexpr int c_BuyItemResult = 346;

// A message id as a frame's number.
constexpr int Id(JsonMessageID id) { return static_cast<int>(id); }

inline std::int64_t NowMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// The ids' names, from JsonMessageID.h.
const std::pair<int, const char*> c_MessageNames[] = {
#include "LobbyPeerMessageNames.inc"
};

// The request class of an id: Msg_CL_<name of the id>, where the schema has
// one; an id named after its class (MSG_CL_...) is that class, and a few
// requests' classes are named otherwise.
inline std::string RequestClassName(int id)
{
    static const std::map<int, const char*> c_Named = {
        {static_cast<int>(JsonMessageID::DelFriend), "Msg_CL_DeleteFriend"},
        {static_cast<int>(JsonMessageID::ChangeInformation), "MSG_CL_ChangeInformation"},
        {static_cast<int>(JsonMessageID::WatchAdvertisement), "MSG_CL_WatchAdvertisement"},
        {static_cast<int>(JsonMessageID::EquipTalent), "Msg_CL_EquipTalentCard"},
        {static_cast<int>(JsonMessageID::UnequipTalent), "Msg_CLC_UnequipTalentCard"},
        {static_cast<int>(JsonMessageID::RecieveMission), "Msg_CL_ReceiveMssion"},
    };
    if (auto named = c_Named.find(id); named != c_Named.end())
        return std::string("MerrowgateMessage.") + named->second;
    for (const auto& [known, name] : c_MessageNames)
        if (known == id)
            return std::string(name).starts_with("MSG_CL_") ? std::string("MerrowgateMessage.") + name
                                                            : std::string("MerrowgateMessage.Msg_CL_") + name;
    return {};
}

// The codec's classes of the requests, so that the frame decoder gives typed bodies.
inline std::map<int, const std::type_info*> RequestBodyTypes()
{
    std::map<std::string, const std::type_info*> byName;
    ProtobufSerializer codec;
    for (int key = 0; key < ProtobufSerializer::KnownTypeCount; ++key) {
        std::string_view name = ProtobufSerializer::FullName(key);
        if (name.find(".Msg_CL_") == std::string_view::npos && name.find(".MSG_CL_") == std::string_view::npos &&
            name.find(".Msg_CLC_") == std::string_view::npos)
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
inline std::unique_ptr<Msg_LC_RoleEnterResult> RoleEnterBody(const Role& role)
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
    body->set_m_CorpsPopularity(c_RolePopularity);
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
inline bool ParseRoomAddress(const std::string& text, GameRoom& room)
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
    std::string schema = ::LobbyPeerSchemaPath();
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
    // Titles the leader appointed (a member without one is a plain member),
    // and whether applicants are let in without asking.
    std::map<std::uint64_t, int> m_Titles{};
    bool m_AutoAccept = false;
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
class Session : public PeerKit::LinkHandler, public std::enable_shared_from_this<Session> {
public:
    Session(Server& server, std::weak_ptr<PeerKit::Link> link, int number)
        : m_Server(server)
        , m_Link(std::move(link))
        , m_Number(number)
    { }

    // ---- the connection: once it has ended these do nothing
    void Send(std::string frame)
    {
        if (auto link = m_Link.lock())
            link->Send(std::move(frame));
    }
    void Kick(std::uint16_t code, std::string reason)
    {
        if (auto link = m_Link.lock())
            link->Kick(code, std::move(reason));
    }
    void Drop()
    {
        if (auto link = m_Link.lock())
            link->Drop();
    }
    int Number() const { return m_Number; }

    void Send(const JsonMessage& msg) { Send(JsonMessageDispatcher::BuildNodeMessage(msg)); }
    // The answer with its body.
    void Send(JsonMessage& answer, std::unique_ptr<IExtensible> body)
    {
        answer.m_ProtoData = std::move(body);
        Send(answer);
    }
    bool LoggedIn() const { return m_LoggedIn; }
    std::uint64_t RoleGuid() const { return m_RoleGuid; }

private:
    std::chrono::steady_clock::time_point StallUntil() const override;
    using PeerKit::LinkHandler::OnFrame;
    void OnFrame(const std::string& frame) override { Handle(frame); }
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
    // ---- the team hall's list, requests to join and agreements: true when
    // the request was one of them.
    bool HandleTeamRequest(const JsonMessage& msg);
    void OnRequestGroupList(const JsonMessage& msg);
    void OnRequestJoinGroup(const JsonMessage& msg);
    void OnConfirmJoinGroup(const JsonMessage& msg);
    // The joiner joins the team whose captain has that nickname: a team
    // operation code.
    int JoinTeam(const std::string& captainNick, std::uint64_t joiner);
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
    // ---- the friend list and the vigor, asked at every log-in: true when
    // the request was one of them.
    bool HandleFriendRequest(const JsonMessage& msg);
    void OnFriendList(const JsonMessage& msg);
    void OnRequestVigor(const JsonMessage& msg);
    void OnCommendFriends(const JsonMessage& msg);
    void OnPresentFriendVigor(const JsonMessage& msg);
    void OnReceiveFriendVigor(const JsonMessage& msg);
    void OnDeleteFriend(const JsonMessage& msg);
    void OnRequestDare(const JsonMessage& msg);
    void OnQueryFriendInfo(const JsonMessage& msg);
    // Friends the entered role added in this session, after the role
    // enter's own; another role starts with none (and with no friend
    // deleted, no vigor presented or received).
    std::vector<FriendInfoForMsg>& AddedFriends();
    // The entered role's friends now: the role enter's less those deleted,
    // then those added.
    std::vector<FriendInfoForMsg> CurrentFriends();
    bool IsFriend(std::uint64_t guid);
    std::uint64_t m_FriendsRole = 0;
    std::vector<FriendInfoForMsg> m_AddedFriends;
    std::set<std::uint64_t> m_DeletedFriends;
    std::set<std::uint64_t> m_VigorPresented;
    int m_VigorReceipts = 0;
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
    // A "reply" set for the request answers it instead: true when it did.
    bool Replied(const JsonMessage& msg);
    // A family's requests, one handler each.
    struct RequestRoute {
        JsonMessageID m_Id;
        void (Session::*m_Handler)(const JsonMessage&);
    };
    // Runs the handler of the request's id: false when the family has none.
    bool Route(const JsonMessage& msg, std::span<const RequestRoute> routes)
    {
        for (const RequestRoute& route : routes) {
            if (static_cast<int>(route.m_Id) == msg.m_ID) {
                (this->*route.m_Handler)(msg);
                return true;
            }
        }
        return false;
    }
    // An answer that carries the entered role's guid.
    JsonMessage RoleAnswer(int id) const
    {
        JsonMessage answer(id);
        JsonDataExtensions::Set(answer.m_JsonData, "m_Guid", m_RoleGuid);
        return answer;
    }
    // A role request before the role enter is refused: true when it was.
    bool NoRoleEntered(const JsonMessage& msg);
    // The request's body, or null once refused for want of the body (noBody
    // says so) or of an entered role.
    template <class Request>
    const Request* RoleRequest(const JsonMessage& msg, const char* noBody);
    // The skill at a place of a preset, 0 for none.
    int SkillAt(int preset, int slot, int subPos) const;
    void LetIn();

public:
    // The start-game result that sends this session into the room (or says
    // that there is none).
    void SendStartGameResult();

private:
    Server& m_Server;
    std::weak_ptr<PeerKit::Link> m_Link;
    int m_Number;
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
    std::unique_ptr<PeerKit::Timer> m_UpgradeTimer;
    bool HandleWorkshopRequest(const JsonMessage& msg);
    // ---- the hall's match (its own block near the end)
    bool HandleMatchRequest(const JsonMessage& msg);
    // ---- the role's place in the city and a game master's grant of assets
    bool HandlePlaceAndGrantRequest(const JsonMessage& msg);
    // Where the role last said it stood (UpdatePosition 126): x, z, facing.
    float m_PlaceX = 0;
    float m_PlaceZ = 0;
    float m_PlaceFaceDir = 0;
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

    // ---- the shops the mall's pages list by shop type (1 props to 6 the
    // corps): each listing with its goods' purchases left and its refreshes
    // left, kept for the entered role (made again for another role).
    struct ShopGood {
        int m_ItemId = 0;
        int m_Count = 0;
        int m_Price = 0;
        int m_CanBuy = 0;
    };
    struct ShopListing {
        std::vector<ShopGood> m_Goods;
        int m_RefreshesLeft = 0;
    };
    ShopListing& Shop(int shopType);
    // The currency the role holds of a cost type (101 coins, 102 diamonds,
    // 108 corps popularity, else bag items of that id); Spend takes it.
    int CurrencyHeld(int costType);
    void Spend(int costType, int amount);
    void OnRequestShopInfo(const JsonMessage& msg);
    void OnExchangeItemInShop(const JsonMessage& msg);
    void OnRefreshShop(const JsonMessage& msg);
    std::uint64_t m_ShopRole = 0;
    std::map<int, ShopListing> m_Shops;
    int m_Popularity = c_RolePopularity;

    // ---- the stage and progress windows (chapter and trial awards, sweeps,
    // a bought life, tasks, achievements, the PvP stars, the skill window's
    // unlock and lift), and the bag's and the hall's other windows (coins
    // for diamonds, the bag's size, items used or compounded, sales and
    // pieces taken off, the treasure boxes, the player centre): true when
    // the request was one of them.
    bool HandleProgressRequest(const JsonMessage& msg);
    bool HandleBagRequest(const JsonMessage& msg);
    // ---- the corps's buildings and its leader's management (its own file).
    bool HandleCorpsBuildingRequest(const JsonMessage& msg);
    // The altar's gods the role made its offering to today, and its contribution.
    std::set<int> m_Offerings;
    int m_Contribution = 0;
    // What they keep for the entered role, from its enter on.
    void WindowsEntered();
    std::set<std::tuple<int, int, int>> m_ChapterAwards;
    std::set<int> m_MissionsDone;
    std::set<int> m_MissionsReceived;
    std::set<int> m_AchievementsRewarded;
    int m_MidasTouches = 0;
    int m_BagLevel = 1;
    int m_Renames = 0;
    std::string m_Country;
    std::set<int> m_OnlineRewards;
    std::chrono::steady_clock::time_point m_EnteredAt{};

    // ---- the lucky draw (its block near the end): the free-draw state and
    // the draws.  True when the request was one of them.
    bool HandleLuckDrawRequest(const JsonMessage& msg);
    void OnSyncLuckyDrawInfo(const JsonMessage& msg);
    void OnRequestLuckyDraw(const JsonMessage& msg);
};

class Server {
public:
    // Listens at once; raises std::runtime_error when it cannot.
    explicit Server(const Options& options)
        : m_Host(options.port, options.tls, PeerKit::FrameKind::Text)
        , m_BodyText(options.schema)
        , m_Room(options.room)
    {
        m_Dispatcher.Init();
        for (const auto& [id, type] : RequestBodyTypes())
            m_Dispatcher.RegisterMessageHandler(id, type, {});
    }

    unsigned short Port() const { return m_Host.Port(); }
    // The sessions with an entered role.
    std::vector<std::shared_ptr<Session>> Entered()
    {
        std::vector<std::shared_ptr<Session>> entered;
        for (auto& s : Live())
            if (s->RoleGuid() != 0)
                entered.push_back(s);
        return entered;
    }
    // Serves the clients and the control connections until "quit" or a signal.
    void Run();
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
    // The role of that guid takes the nickname; false for no such role.
    bool RenameRole(std::uint64_t guid, const std::string& nickname)
    {
        for (auto& [account, roles] : m_Accounts)
            for (Role& role : roles)
                if (role.m_Guid == guid) {
                    role.m_Nickname = nickname;
                    return true;
                }
        return false;
    }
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
    // Every role the peer holds, in the order they were made.
    std::vector<const Role*> AllRoles() const
    {
        std::vector<const Role*> roles;
        for (const auto& [account, held] : m_Accounts)
            for (const Role& role : held)
                roles.push_back(&role);
        std::sort(roles.begin(), roles.end(), [](const Role* a, const Role* b) { return a->m_Guid < b->m_Guid; });
        return roles;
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
    const std::vector<Team>& Teams() const { return m_Teams; }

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
    PeerKit::Host& Host() { return m_Host; }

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

    PeerKit::Host m_Host;
    std::optional<Mix> m_Mix;
    std::unique_ptr<PeerKit::Timer> m_MixTimer;
    std::chrono::milliseconds m_Slow{0};
    JsonMessageDispatcher m_Dispatcher;
    BodyText m_BodyText;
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

inline bool Session::Replied(const JsonMessage& msg)
{
    const std::string* reply = m_Server.ReplyTo(msg.m_ID);
    if (reply != nullptr)
        Send(*reply);
    return reply != nullptr;
}

inline bool Session::NoRoleEntered(const JsonMessage& msg)
{
    if (m_RoleGuid != 0)
        return false;
    m_Server.Reject(Number(), msg.m_ID, "no role entered");
    return true;
}

template <class Request>
const Request* Session::RoleRequest(const JsonMessage& msg, const char* noBody)
{
    const auto* request = dynamic_cast<const Request*>(msg.m_ProtoData.get());
    if (!request || m_RoleGuid == 0) {
        m_Server.Reject(Number(), msg.m_ID, request ? "no role entered" : noBody);
        return nullptr;
    }
    return request;
}

template <class Request, class Answer>
void Session::AnswerWithCode(const JsonMessage& msg, int answerId, const char* noBody, Answer&& answer)
{
    if (Replied(msg))
        return;
    const auto* request = RoleRequest<Request>(msg, noBody);
    if (!request)
        return;
    JsonMessage frame(answerId);
    JsonDataExtensions::Set(frame.m_JsonData, "m_Guid", m_RoleGuid);
    frame.m_ProtoData = answer(*request);
    Send(frame);
}

}  // namespace LobbyPeer
