#pragma once
// The handlers of the room messages: one class per message, each with a
// static operation that applies the message to the world and the views.
// They run on the logic thread, one message at a time.

#include <cstdint>

#include "ClientProtoBuf/IExtensible.h"

class CharacterInfo;

// Msg_Pong
class MsgPongHandler {
public:
    static void Execute(const IExtensible& msg);
};

// Msg_RC_ShakeHands_Ret
class MsgShakeHandsRetHandler {
public:
    static void Execute(const IExtensible& msg);
};

class Msg_CRC_Create_Handler {
public:
    static void Execute(const IExtensible& msg);
};

class Msg_RC_Enter_Handler {
public:
    static void Execute(const IExtensible& msg);
};

class Msg_RC_Disappear_Handler {
public:
    static void Execute(const IExtensible& msg);
};

class Msg_RC_Dead_Handler {
public:
    static void Execute(const IExtensible& msg);
};

class Msg_RC_Revive_Handler {
public:
    static void Execute(const IExtensible& msg);
};

class Msg_CRC_Exit_Handler {
public:
    static void Execute(const IExtensible& msg);
};

// Msg_CRC_MoveStart and Msg_CRC_MoveStop
class Msg_CRC_Move_Handler {
public:
    static void OnMoveStart(const IExtensible& msg);
    static void OnMoveStop(const IExtensible& msg);
};

class Msg_CRC_MoveMeetObstacle_Handler {
public:
    static void Execute(const IExtensible& msg);
};

class Msg_CRC_Face_Handler {
public:
    static void Execute(const IExtensible& msg);
};

class Msg_CRC_Skill_Handler {
public:
    static void Execute(const IExtensible& msg);
};

class Msg_CRC_StopSkill_Handler {
public:
    static void Execute(const IExtensible& msg);
};

class Msg_RC_UserMove_Handler {
public:
    static void Execute(const IExtensible& msg);
};

class Msg_RC_UserFace_Handler {
public:
    static void Execute(const IExtensible& msg);
};

class Msg_RC_CreateNpc_Handler {
public:
    static void Execute(const IExtensible& msg);
};

class Msg_RC_DestroyNpc_Handler {
public:
    static void Execute(const IExtensible& msg);
};

class Msg_RC_NpcEnter_Handler {
public:
    static void Execute(const IExtensible& msg);
};

class Msg_RC_NpcMove_Handler {
public:
    static void Execute(const IExtensible& msg);
};

class Msg_RC_NpcFace_Handler {
public:
    static void Execute(const IExtensible& msg);
};

class Msg_RC_NpcTarget_Handler {
public:
    static void Execute(const IExtensible& msg);
};

class Msg_RC_NpcSkill_Handler {
public:
    static void Execute(const IExtensible& msg);
};

class Msg_CRC_NpcStopSkill_Handler {
public:
    static void Execute(const IExtensible& msg);
};

class Msg_RC_NpcDead_Handler {
public:
    static void Execute(const IExtensible& msg);
};

class Msg_RC_NpcDisappear_Handler {
public:
    static void Execute(const IExtensible& msg);
};

class Msg_RC_SyncProperty_Handler {
public:
    static void Execute(const IExtensible& msg);
};

class Msg_RC_DebugSpaceInfo_Handler {
public:
    static void Execute(const IExtensible& msg);
};

class Msg_RC_SyncCombatStatisticInfo_Handler {
public:
    static void Execute(const IExtensible& msg);
};

class Msg_RC_PvpCombatInfo_Handler {
public:
    static void Execute(const IExtensible& msg);
};

class Msg_CRC_SendImpactToEntity_Handler {
public:
    static void Execute(const IExtensible& msg);
};

class Msg_CRC_StopGfxImpact_Handler {
public:
    static void Execute(const IExtensible& msg);
};

class Msg_RC_ImpactDamage_Handler {
public:
    static void Execute(const IExtensible& msg);
    // Adds the hit-point change to the shields of the character's
    // super-armor-shield impacts.
    static void UpdateEntitySuperArmorShield(CharacterInfo* character, std::int32_t damage);
    // Refreshes the killer's skills when its kill talent allows.
    static void UpdateKillTalent(CharacterInfo* sender);
};

class Msg_RC_ImpactRage_Handler {
public:
    static void Execute(const IExtensible& msg);
};

class Msg_CRC_InteractObject_Handler {
public:
    static void Execute(const IExtensible& msg);
};

class Msg_RC_ControlObject_Handler {
public:
    static void Execute(const IExtensible& msg);
};

class Msg_RC_RefreshItemSkills_Handler {
public:
    static void Execute(const IExtensible& msg);
};

class Msg_RC_HighlightPrompt_Handler {
public:
    static void Execute(const IExtensible& msg);
};

class Msg_RC_MissionCompleted_Handler {
public:
    static void Execute(const IExtensible& msg);
};

class Msg_RC_ChangeScene_Handler {
public:
    static void Execute(const IExtensible& msg);
};

class Msg_RC_CampChanged_Handler {
public:
    static void Execute(const IExtensible& msg);
};

class Msg_RC_EnableInput_Handler {
public:
    static void Execute(const IExtensible& msg);
};

class Msg_RC_ShowUi_Handler {
public:
    static void Execute(const IExtensible& msg);
};

class Msg_RC_ShowWall_Handler {
public:
    static void Execute(const IExtensible& msg);
};

class Msg_RC_ShowDlg_Handler {
public:
    static void Execute(const IExtensible& msg);
};

class Msg_RC_CameraLookat_Handler {
public:
    static void Execute(const IExtensible& msg);
};

class Msg_RC_CameraFollow_Handler {
public:
    static void Execute(const IExtensible& msg);
};

class Msg_CRC_GfxControlMoveStart_Handler {
public:
    static void Execute(const IExtensible& msg);
};

class Msg_CRC_GfxControlMoveStop_Handler {
public:
    static void Execute(const IExtensible& msg);
};

class Msg_RC_UpdateCoefficient_Handler {
public:
    static void Execute(const IExtensible& msg);
};

class Msg_RC_AdjustPosition_Handler {
public:
    static void Execute(const IExtensible& msg);
};

class Msg_RC_LockFrame_Handler {
public:
    static void Execute(const IExtensible& msg);
};

class Msg_RC_PlayAnimation_Handler {
public:
    static void Execute(const IExtensible& msg);
};

class Msg_RC_CameraYaw_Handler {
public:
    static void Execute(const IExtensible& msg);
};

class Msg_RC_CameraHeight_Handler {
public:
    static void Execute(const IExtensible& msg);
};

class Msg_RC_CameraDistance_Handler {
public:
    static void Execute(const IExtensible& msg);
};

class Msg_RC_SetBlockedShader_Handler {
public:
    static void Execute(const IExtensible& msg);
};

class Msg_RC_StartCountDown_Handler {
public:
    static void Execute(const IExtensible& msg);
};

class Msg_RC_PublishEvent_Handler {
public:
    static void Execute(const IExtensible& msg);
};

class Msg_RC_CameraEnable_Handler {
public:
    static void Execute(const IExtensible& msg);
};

class Msg_RC_SendGfxMessage_Handler {
public:
    static void Execute(const IExtensible& msg);
};

class Msg_RC_SendGfxMessageById_Handler {
public:
    static void Execute(const IExtensible& msg);
};

class Msg_RC_AddSkill_Handler {
public:
    static void Execute(const IExtensible& msg);
};

class Msg_RC_RemoveSkill_Handler {
public:
    static void Execute(const IExtensible& msg);
};

class Msg_RC_StopImpact_Handler {
public:
    static void Execute(const IExtensible& msg);
};

class Msg_CRC_SummonNpc_Handler {
public:
    static void Execute(const IExtensible& msg);
};

class Msg_RC_SyncNpcOwnerId_Handler {
public:
    static void Execute(const IExtensible& msg);
};

class Msg_RC_DropNpc_Handler {
public:
    static void Execute(const IExtensible& msg);
};

class Msg_RC_UserReliveResult_Handle {
public:
    static void Execute(const IExtensible& msg);
};

// Msg_RC_SceneKillCount
class Msg_RC_SyncSceneKillNpc_Handler {
public:
    static void Execute(const IExtensible& msg);
};

class Msg_RC_ChooseMechaResult_Handler {
public:
    static void Execute(const IExtensible& msg);
};

class Msg_CRC_Move_new_Handler {
public:
    static void Execute(const IExtensible& msg);
};

// Msg_RC_EnterSceneResult
class Msg_RC_EnterScene_Handler {
public:
    static void Execute(const IExtensible& msg);
};

// Msg_RC_BattleInfo
class Msg_RC_Battleinfo_Handler {
public:
    static void Execute(const IExtensible& msg);
};

class Msg_RC_SyncBattleResult_Handler {
public:
    static void Execute(const IExtensible& msg);
};

// Msg_CRC_MovePackage
class Msg_CRC_Move_Package_Handler {
public:
    static void Execute(const IExtensible& msg);
};

class Msg_CRC_ChangeTarget_Handler {
public:
    static void Execute(const IExtensible& msg);
};

class Msg_RC_SyncPropertyPackage_Handler {
public:
    static void Execute(const IExtensible& msg);
};

class Msg_CRC_SendImpactToEntityPackage_Handler {
public:
    static void Execute(const IExtensible& msg);
};
