/*
 * Declares the functions through which messages from the room reach the client's world. The
 * classes hold no fields and their functions are static, so a handler works with its arguments and
 * with what it finds in the world, and no object of these classes is needed. The handlers
 * therefore meet only in that shared world: a create adds a character under its id, later moves,
 * skills and hits look it up by that id, and an exit removes it. The order of arrival matters,
 * because the relayed handlers drop a message whose character is not there.
 */
#pragma once
// The handlers of the room messages: one class per message, each with a
// static operation that applies the message to the world and the views of
// the room client that received it (RoomContext).  The handler table hands
// each the message as its own class.  They run on the logic thread, one
// message at a time.

#include <cstdint>

#include "Client/Network/MessageDispatch.h"
#include "ClientProtoBuf/MerrowgateMessages.h"

// Names are enough here, since both types appear only as pointers or references. A source that
// calls their members has to include the full headers.
class CharacterInfo;
class IRoomWorld;

// Msg_Pong
class MsgPongHandler {
public:
    static void Execute(const MerrowgateMessage::Msg_Pong& msg, RoomContext& room);
};

// Msg_RC_ShakeHands_Ret
class MsgShakeHandsRetHandler {
public:
    static void Execute(const MerrowgateMessage::Msg_RC_ShakeHands_Ret& msg, RoomContext& room);
};

// Covers the client's own mecha and those of other players or AI with one message; is_player_self
// selects the branch. Until it has run for an id, the other relayed messages for that mecha find
// no character.
class Msg_CRC_Create_Handler {
public:
    static void Execute(const MerrowgateMessage::Msg_CRC_Create& msg, RoomContext& room);
};

class Msg_RC_Enter_Handler {
public:
    static void Execute(const MerrowgateMessage::Msg_RC_Enter& msg, RoomContext& room);
};

class Msg_RC_Disappear_Handler {
public:
    static void Execute(const MerrowgateMessage::Msg_RC_Disappear& msg, RoomContext& room);
};

class Msg_RC_Dead_Handler {
public:
    static void Execute(const MerrowgateMessage::Msg_RC_Dead& msg, RoomContext& room);
};

class Msg_RC_Revive_Handler {
public:
    static void Execute(const MerrowgateMessage::Msg_RC_Revive& msg, RoomContext& room);
};

// The counterpart of the create: view and character are both gone afterwards, so messages that
// arrive late for the id are ignored. A later create may use the same id again.
class Msg_CRC_Exit_Handler {
public:
    static void Execute(const MerrowgateMessage::Msg_CRC_Exit& msg, RoomContext& room);
};

// Msg_CRC_MoveStart and Msg_CRC_MoveStop
class Msg_CRC_Move_Handler {
public:
    // Expects the id of a mecha. An NPC's id is treated like an unknown one, because the character
    // must cast to MechaInfo.
    static void OnMoveStart(const MerrowgateMessage::Msg_CRC_MoveStart& msg, RoomContext& room);
    // May arrive without a start before it; it then just sets the stopped state once more.
    static void OnMoveStop(const MerrowgateMessage::Msg_CRC_MoveStop& msg, RoomContext& room);
};

// Corrects the ground position of a mecha in logic and view together. Facing, height and moving
// state stay as they are.
class Msg_CRC_MoveMeetObstacle_Handler {
public:
    static void Execute(const MerrowgateMessage::Msg_CRC_MoveMeetObstacle& msg, RoomContext& room);
};

// Turns a mecha without moving it. The player's own mecha is turned too, since the id is not
// compared with the player's.
class Msg_CRC_Face_Handler {
public:
    static void Execute(const MerrowgateMessage::Msg_CRC_Face& msg, RoomContext& room);
};

// Accepts any character, mecha or NPC, and acts on the object it really controls. An object
// without a skill controller still takes over the reported position and facing.
class Msg_CRC_Skill_Handler {
public:
    static void Execute(const MerrowgateMessage::Msg_CRC_Skill& msg, RoomContext& room);
};

// Has no effect on a character that is unknown or has no skill controller; neither case is logged.
class Msg_CRC_StopSkill_Handler {
public:
    static void Execute(const MerrowgateMessage::Msg_CRC_StopSkill& msg, RoomContext& room);
};

class Msg_RC_UserMove_Handler {
public:
    static void Execute(const MerrowgateMessage::Msg_RC_UserMove& msg, RoomContext& room);
};

class Msg_RC_UserFace_Handler {
public:
    static void Execute(const MerrowgateMessage::Msg_RC_UserFace& msg, RoomContext& room);
};

class Msg_RC_CreateNpc_Handler {
public:
    static void Execute(const MerrowgateMessage::Msg_RC_CreateNpc& msg, RoomContext& room);
};

class Msg_RC_DestroyNpc_Handler {
public:
    static void Execute(const MerrowgateMessage::Msg_RC_DestroyNpc& msg, RoomContext& room);
};

class Msg_RC_NpcEnter_Handler {
public:
    static void Execute(const MerrowgateMessage::Msg_RC_NpcEnter& msg, RoomContext& room);
};

class Msg_RC_NpcMove_Handler {
public:
    static void Execute(const MerrowgateMessage::Msg_RC_NpcMove& msg, RoomContext& room);
};

class Msg_RC_NpcFace_Handler {
public:
    static void Execute(const MerrowgateMessage::Msg_RC_NpcFace& msg, RoomContext& room);
};

class Msg_RC_NpcTarget_Handler {
public:
    static void Execute(const MerrowgateMessage::Msg_RC_NpcTarget& msg, RoomContext& room);
};

class Msg_RC_NpcSkill_Handler {
public:
    static void Execute(const MerrowgateMessage::Msg_RC_NpcSkill& msg, RoomContext& room);
};

// The NPC form of the stop. An id that belongs to a mecha is ignored here, before anything is
// logged.
class Msg_CRC_NpcStopSkill_Handler {
public:
    static void Execute(const MerrowgateMessage::Msg_CRC_NpcStopSkill& msg, RoomContext& room);
};

class Msg_RC_NpcDead_Handler {
public:
    static void Execute(const MerrowgateMessage::Msg_RC_NpcDead& msg, RoomContext& room);
};

class Msg_RC_NpcDisappear_Handler {
public:
    static void Execute(const MerrowgateMessage::Msg_RC_NpcDisappear& msg, RoomContext& room);
};

class Msg_RC_SyncProperty_Handler {
public:
    static void Execute(const MerrowgateMessage::Msg_RC_SyncProperty& msg, RoomContext& room);
};

class Msg_RC_DebugSpaceInfo_Handler {
public:
    static void Execute(const MerrowgateMessage::Msg_RC_DebugSpaceInfo& msg, RoomContext& room);
};

class Msg_RC_SyncCombatStatisticInfo_Handler {
public:
    static void Execute(const MerrowgateMessage::Msg_RC_SyncCombatStatisticInfo& msg, RoomContext& room);
};

class Msg_RC_PvpCombatInfo_Handler {
public:
    static void Execute(const MerrowgateMessage::Msg_RC_PvpCombatInfo& msg, RoomContext& room);
};

// Passes one hit on to the world, which applies it. Position and direction of the sender travel in
// the message, so they are available even if the sender itself is no longer found.
class Msg_CRC_SendImpactToEntity_Handler {
public:
    static void Execute(const MerrowgateMessage::Msg_CRC_SendImpactToEntity& msg, RoomContext& room);
};

// Ends a hit reaction on the graphics side alone; the logic character is looked up but not
// changed.
class Msg_CRC_StopGfxImpact_Handler {
public:
    static void Execute(const MerrowgateMessage::Msg_CRC_StopGfxImpact& msg, RoomContext& room);
};

// The two helpers are public and static like Execute, so they can be called without a damage
// message. The shield update works on the character it is given, while the kill talent also needs
// the world passed in.
class Msg_RC_ImpactDamage_Handler {
public:
    static void Execute(const MerrowgateMessage::Msg_RC_ImpactDamage& msg, RoomContext& room);
    // Adds the hit-point change to the shields of the character's
    // super-armor-shield impacts.
    static void UpdateEntitySuperArmorShield(CharacterInfo* character, std::int32_t damage);
    // Refreshes the killer's skills when its kill talent allows.
    static void UpdateKillTalent(IRoomWorld& world, CharacterInfo* sender);
};

class Msg_RC_ImpactRage_Handler {
public:
    static void Execute(const MerrowgateMessage::Msg_RC_ImpactRage& msg, RoomContext& room);
};

class Msg_CRC_InteractObject_Handler {
public:
    static void Execute(const MerrowgateMessage::Msg_CRC_InteractObject& msg, RoomContext& room);
};

class Msg_RC_ControlObject_Handler {
public:
    static void Execute(const MerrowgateMessage::Msg_RC_ControlObject& msg, RoomContext& room);
};

class Msg_RC_RefreshItemSkills_Handler {
public:
    static void Execute(const MerrowgateMessage::Msg_RC_RefreshItemSkills& msg, RoomContext& room);
};

class Msg_RC_HighlightPrompt_Handler {
public:
    static void Execute(const MerrowgateMessage::Msg_RC_HighlightPrompt& msg, RoomContext& room);
};

class Msg_RC_MissionCompleted_Handler {
public:
    static void Execute(const MerrowgateMessage::Msg_RC_MissionCompleted& msg, RoomContext& room);
};

class Msg_RC_ChangeScene_Handler {
public:
    static void Execute(const MerrowgateMessage::Msg_RC_ChangeScene& msg, RoomContext& room);
};

class Msg_RC_CampChanged_Handler {
public:
    static void Execute(const MerrowgateMessage::Msg_RC_CampChanged& msg, RoomContext& room);
};

class Msg_RC_EnableInput_Handler {
public:
    static void Execute(const MerrowgateMessage::Msg_RC_EnableInput& msg, RoomContext& room);
};

class Msg_RC_ShowUi_Handler {
public:
    static void Execute(const MerrowgateMessage::Msg_RC_ShowUi& msg, RoomContext& room);
};

class Msg_RC_ShowWall_Handler {
public:
    static void Execute(const MerrowgateMessage::Msg_RC_ShowWall& msg, RoomContext& room);
};

class Msg_RC_ShowDlg_Handler {
public:
    static void Execute(const MerrowgateMessage::Msg_RC_ShowDlg& msg, RoomContext& room);
};

class Msg_RC_CameraLookat_Handler {
public:
    static void Execute(const MerrowgateMessage::Msg_RC_CameraLookat& msg, RoomContext& room);
};

class Msg_RC_CameraFollow_Handler {
public:
    static void Execute(const MerrowgateMessage::Msg_RC_CameraFollow& msg, RoomContext& room);
};

// Writes a log line if the character exists and changes nothing in the world. The result of the
// move arrives with the matching stop message.
class Msg_CRC_GfxControlMoveStart_Handler {
public:
    static void Execute(const MerrowgateMessage::Msg_CRC_GfxControlMoveStart& msg, RoomContext& room);
};

// Takes the end position from the message, so it works whether or not the start message was
// received.
class Msg_CRC_GfxControlMoveStop_Handler {
public:
    static void Execute(const MerrowgateMessage::Msg_CRC_GfxControlMoveStop& msg, RoomContext& room);
};

class Msg_RC_UpdateCoefficient_Handler {
public:
    static void Execute(const MerrowgateMessage::Msg_RC_UpdateCoefficient& msg, RoomContext& room);
};

class Msg_RC_AdjustPosition_Handler {
public:
    static void Execute(const MerrowgateMessage::Msg_RC_AdjustPosition& msg, RoomContext& room);
};

class Msg_RC_LockFrame_Handler {
public:
    static void Execute(const MerrowgateMessage::Msg_RC_LockFrame& msg, RoomContext& room);
};

class Msg_RC_PlayAnimation_Handler {
public:
    static void Execute(const MerrowgateMessage::Msg_RC_PlayAnimation& msg, RoomContext& room);
};

class Msg_RC_CameraYaw_Handler {
public:
    static void Execute(const MerrowgateMessage::Msg_RC_CameraYaw& msg, RoomContext& room);
};

class Msg_RC_CameraHeight_Handler {
public:
    static void Execute(const MerrowgateMessage::Msg_RC_CameraHeight& msg, RoomContext& room);
};

class Msg_RC_CameraDistance_Handler {
public:
    static void Execute(const MerrowgateMessage::Msg_RC_CameraDistance& msg, RoomContext& room);
};

class Msg_RC_SetBlockedShader_Handler {
public:
    static void Execute(const MerrowgateMessage::Msg_RC_SetBlockedShader& msg, RoomContext& room);
};

class Msg_RC_StartCountDown_Handler {
public:
    static void Execute(const MerrowgateMessage::Msg_RC_StartCountDown& msg, RoomContext& room);
};

class Msg_RC_PublishEvent_Handler {
public:
    static void Execute(const MerrowgateMessage::Msg_RC_PublishEvent& msg, RoomContext& room);
};

class Msg_RC_CameraEnable_Handler {
public:
    static void Execute(const MerrowgateMessage::Msg_RC_CameraEnable& msg, RoomContext& room);
};

class Msg_RC_SendGfxMessage_Handler {
public:
    static void Execute(const MerrowgateMessage::Msg_RC_SendGfxMessage& msg, RoomContext& room);
};

class Msg_RC_SendGfxMessageById_Handler {
public:
    static void Execute(const MerrowgateMessage::Msg_RC_SendGfxMessageById& msg, RoomContext& room);
};

class Msg_RC_AddSkill_Handler {
public:
    static void Execute(const MerrowgateMessage::Msg_RC_AddSkill& msg, RoomContext& room);
};

class Msg_RC_RemoveSkill_Handler {
public:
    static void Execute(const MerrowgateMessage::Msg_RC_RemoveSkill& msg, RoomContext& room);
};

class Msg_RC_StopImpact_Handler {
public:
    static void Execute(const MerrowgateMessage::Msg_RC_StopImpact& msg, RoomContext& room);
};

// Leaves the creation of the NPC to the world and then records its owner. The owner's id is stored
// as sent, with no check that the owner is present.
class Msg_CRC_SummonNpc_Handler {
public:
    static void Execute(const MerrowgateMessage::Msg_CRC_SummonNpc& msg, RoomContext& room);
};

class Msg_RC_SyncNpcOwnerId_Handler {
public:
    static void Execute(const MerrowgateMessage::Msg_RC_SyncNpcOwnerId& msg, RoomContext& room);
};

class Msg_RC_DropNpc_Handler {
public:
    static void Execute(const MerrowgateMessage::Msg_RC_DropNpc& msg, RoomContext& room);
};

// The name ends in Handle, not Handler, so code that refers to this class has to use that
// spelling.
class Msg_RC_UserReliveResult_Handle {
public:
    static void Execute(const MerrowgateMessage::Msg_RC_UserReliveResult& msg, RoomContext& room);
};

// Msg_RC_SceneKillCount
class Msg_RC_SyncSceneKillNpc_Handler {
public:
    static void Execute(const MerrowgateMessage::Msg_RC_SceneKillCount& msg, RoomContext& room);
};

class Msg_RC_ChooseMechaResult_Handler {
public:
    static void Execute(const MerrowgateMessage::Msg_RC_ChooseMechaResult& msg, RoomContext& room);
};

// Takes a single Msg_CRC_Move, which carries a position and a send time. Msg_CRC_Move_Handler
// above is for the separate start and stop messages.
class Msg_CRC_Move_new_Handler {
public:
    static void Execute(const MerrowgateMessage::Msg_CRC_Move& msg, RoomContext& room);
};

// Msg_RC_EnterSceneResult
class Msg_RC_EnterScene_Handler {
public:
    static void Execute(const MerrowgateMessage::Msg_RC_EnterSceneResult& msg, RoomContext& room);
};

// Msg_RC_BattleInfo
class Msg_RC_Battleinfo_Handler {
public:
    static void Execute(const MerrowgateMessage::Msg_RC_BattleInfo& msg, RoomContext& room);
};

class Msg_RC_SyncBattleResult_Handler {
public:
    static void Execute(const MerrowgateMessage::Msg_RC_SyncBattleResult& msg, RoomContext& room);
};

// Msg_CRC_MovePackage
class Msg_CRC_Move_Package_Handler {
public:
    // An empty package does nothing. The entries are handled one after another, so several moves
    // of one role leave the state of the last.
    static void Execute(const MerrowgateMessage::Msg_CRC_MovePackage& msg, RoomContext& room);
};

// Acts on mechas alone and replaces the previous target. The facing of the mecha is not changed.
class Msg_CRC_ChangeTarget_Handler {
public:
    static void Execute(const MerrowgateMessage::Msg_CRC_ChangeTarget& msg, RoomContext& room);
};

class Msg_RC_SyncPropertyPackage_Handler {
public:
    static void Execute(const MerrowgateMessage::Msg_RC_SyncPropertyPackage& msg, RoomContext& room);
};

// Each entry is a complete hit with its own sender, target and skill, so one package may concern
// several characters. Entries do not depend on each other, and a hit without a valid target does
// not hold up the rest.
class Msg_CRC_SendImpactToEntityPackage_Handler {
public:
    static void Execute(const MerrowgateMessage::Msg_CRC_SendImpactToEntityPackage& msg, RoomContext& room);
};
