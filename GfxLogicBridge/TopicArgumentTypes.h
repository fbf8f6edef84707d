#pragma once
// The types of the topic catalogues' values that are defined above the
// bridge, declared here by name only.  A topic needs no more than the name:
// its publisher and its subscribers include the definition where they use
// the value.  Each enumeration is redeclared with its own underlying type, so
// a change there fails the build of the catalogue.

// The lobby client's records and result codes (Client/Lobby/RoleRecords.h,
// TeamOperateResult.h).
enum class AddFriendResult : int;
enum class GeneralOperationResult : int;
enum class GowMatchResult : int;
enum class GroupType : int;
enum class LegionTitle : int;
enum class MatchSceneEnum : int;
enum class MissionOperationType : int;
enum class MoneyItemId : int;
enum class MpveAwardResult : int;
enum class OperationItemType : int;
enum class PresentOrReceiveVigorType : int;
enum class QueryType : int;
enum class RankListType : int;
enum class TeamOperateResult : int;
enum class UserPrepareState : int;
// The toolkit front-end's (frontend/toolkitui/UIScreenTipPosEnum.h).
enum class UIScreenTipPosEnum : int;
// The toolkit connection hint's modes (frontend/toolkitui/UIConnect.h).
enum class UIConnectEnumType : int;
// The main city's red-dot kinds and matching kinds (frontend/maincity/SystemNewTipType.h).
enum class SystemNewTipType : int;
enum class MatchingType : int;
// The chapter lines of the PvE stages (frontend/stages/SubSceneType.h).
enum class SubSceneType : int;
// The data tables' rows (Common/DataTable/).
class AchievementConfig;
struct AltarInfo;
struct ChallengeInfo;
struct CorpsBattleRankInfo;
struct CorpsBattleRoomInfo;
struct CorpsBrief;
struct CorpsDamageRank;
struct CorpsInfo;
struct CorpsMagicLearnResult;
struct CorpsOpResult;
struct FriendInfo;
struct GowDataForMsg;
struct GroupInfo;
struct MailInfo;
template <typename K, typename V>
class InsertionOrderedMap;

// The game objects' records (GameObjects/).
enum class EquipSlot : int;
enum class SlotPosition : int;
class CharacterProperty;
class MechaInfo;
class ItemDataInfo;
class SkillInfo;

// The skill controller's refusal reasons (Client/Control/SkillController.h).
enum class SkillCannotCastType : int;

// The engine's objects (Platform/Engine/Core/GameObject.h): a list row's own
// object, as rows tell their window of a click.
namespace Engine {
class GameObject;
}

// Protocol messages (ClientProtoBuf/).
namespace MerrowgateMessage {
class ItemDataMsg;
class MSG_LC_GetPersonalInfoResult;
class Msg_RC_BattleInfo;
class Msg_RC_SyncBattleResult;
class RobotDataMessage;
class SlotPosMsg;
}
