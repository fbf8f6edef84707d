/*
 * Answers a call to any of the functions below with a ClientException, whose text names the class
 * and the function that was reached. None of them returns normally, so control goes straight back
 * to whoever catches the exception. The parameters are unnamed because no body reads them. No
 * state is shared between the functions and none calls another, so the order of calls makes no
 * difference. The texts are fixed and tell which handler ran, but nothing of the content of the
 * message.
 */
#include "Client/Network/RoomMessageHandlers.h"

#include "Common/Foundation/ClientException.h"

// The throw is the whole body, so nothing of the reply is evaluated before control leaves.
void MsgPongHandler::Execute(const IExtensible&) { throw ClientException("not built yet: MsgPongHandler::Execute"); }

void MsgShakeHandsRetHandler::Execute(const IExtensible&)
{
    throw ClientException("not built yet: MsgShakeHandsRetHandler::Execute");
}

// Throws before any object or view is made; a call leaves the set of characters as it was.
void Msg_CRC_Create_Handler::Execute(const IExtensible&)
{
    throw ClientException("not built yet: Msg_CRC_Create_Handler::Execute");
}

void Msg_RC_Enter_Handler::Execute(const IExtensible&)
{
    throw ClientException("not built yet: Msg_RC_Enter_Handler::Execute");
}

void Msg_RC_Disappear_Handler::Execute(const IExtensible&)
{
    throw ClientException("not built yet: Msg_RC_Disappear_Handler::Execute");
}

void Msg_RC_Dead_Handler::Execute(const IExtensible&)
{
    throw ClientException("not built yet: Msg_RC_Dead_Handler::Execute");
}

void Msg_RC_Revive_Handler::Execute(const IExtensible&)
{
    throw ClientException("not built yet: Msg_RC_Revive_Handler::Execute");
}

void Msg_CRC_Exit_Handler::Execute(const IExtensible&)
{
    throw ClientException("not built yet: Msg_CRC_Exit_Handler::Execute");
}

// The text ends in OnMoveStart, not in Execute. This class has two entry points, and the function
// name tells a start from a stop.
void Msg_CRC_Move_Handler::OnMoveStart(const IExtensible&)
{
    throw ClientException("not built yet: Msg_CRC_Move_Handler::OnMoveStart");
}

// Carries its own function name for the same reason; the moving state is not touched before the
// throw.
void Msg_CRC_Move_Handler::OnMoveStop(const IExtensible&)
{
    throw ClientException("not built yet: Msg_CRC_Move_Handler::OnMoveStop");
}

void Msg_CRC_MoveMeetObstacle_Handler::Execute(const IExtensible&)
{
    throw ClientException("not built yet: Msg_CRC_MoveMeetObstacle_Handler::Execute");
}

void Msg_CRC_Face_Handler::Execute(const IExtensible&)
{
    throw ClientException("not built yet: Msg_CRC_Face_Handler::Execute");
}

void Msg_CRC_Skill_Handler::Execute(const IExtensible&)
{
    throw ClientException("not built yet: Msg_CRC_Skill_Handler::Execute");
}

// The text differs from that of the NPC variant further down by the class name alone, so read the
// full name when searching a log for a stopped skill.
void Msg_CRC_StopSkill_Handler::Execute(const IExtensible&)
{
    throw ClientException("not built yet: Msg_CRC_StopSkill_Handler::Execute");
}

void Msg_RC_UserMove_Handler::Execute(const IExtensible&)
{
    throw ClientException("not built yet: Msg_RC_UserMove_Handler::Execute");
}

void Msg_RC_UserFace_Handler::Execute(const IExtensible&)
{
    throw ClientException("not built yet: Msg_RC_UserFace_Handler::Execute");
}

void Msg_RC_CreateNpc_Handler::Execute(const IExtensible&)
{
    throw ClientException("not built yet: Msg_RC_CreateNpc_Handler::Execute");
}

void Msg_RC_DestroyNpc_Handler::Execute(const IExtensible&)
{
    throw ClientException("not built yet: Msg_RC_DestroyNpc_Handler::Execute");
}

void Msg_RC_NpcEnter_Handler::Execute(const IExtensible&)
{
    throw ClientException("not built yet: Msg_RC_NpcEnter_Handler::Execute");
}

void Msg_RC_NpcMove_Handler::Execute(const IExtensible&)
{
    throw ClientException("not built yet: Msg_RC_NpcMove_Handler::Execute");
}

void Msg_RC_NpcFace_Handler::Execute(const IExtensible&)
{
    throw ClientException("not built yet: Msg_RC_NpcFace_Handler::Execute");
}

void Msg_RC_NpcTarget_Handler::Execute(const IExtensible&)
{
    throw ClientException("not built yet: Msg_RC_NpcTarget_Handler::Execute");
}

void Msg_RC_NpcSkill_Handler::Execute(const IExtensible&)
{
    throw ClientException("not built yet: Msg_RC_NpcSkill_Handler::Execute");
}

// A separate class from Msg_CRC_StopSkill_Handler, with a separate text, which keeps NPC and mecha
// messages apart in a log.
void Msg_CRC_NpcStopSkill_Handler::Execute(const IExtensible&)
{
    throw ClientException("not built yet: Msg_CRC_NpcStopSkill_Handler::Execute");
}

void Msg_RC_NpcDead_Handler::Execute(const IExtensible&)
{
    throw ClientException("not built yet: Msg_RC_NpcDead_Handler::Execute");
}

void Msg_RC_NpcDisappear_Handler::Execute(const IExtensible&)
{
    throw ClientException("not built yet: Msg_RC_NpcDisappear_Handler::Execute");
}

void Msg_RC_SyncProperty_Handler::Execute(const IExtensible&)
{
    throw ClientException("not built yet: Msg_RC_SyncProperty_Handler::Execute");
}

void Msg_RC_DebugSpaceInfo_Handler::Execute(const IExtensible&)
{
    throw ClientException("not built yet: Msg_RC_DebugSpaceInfo_Handler::Execute");
}

void Msg_RC_SyncCombatStatisticInfo_Handler::Execute(const IExtensible&)
{
    throw ClientException("not built yet: Msg_RC_SyncCombatStatisticInfo_Handler::Execute");
}

void Msg_RC_PvpCombatInfo_Handler::Execute(const IExtensible&)
{
    throw ClientException("not built yet: Msg_RC_PvpCombatInfo_Handler::Execute");
}

void Msg_CRC_SendImpactToEntity_Handler::Execute(const IExtensible&)
{
    throw ClientException("not built yet: Msg_CRC_SendImpactToEntity_Handler::Execute");
}

void Msg_CRC_StopGfxImpact_Handler::Execute(const IExtensible&)
{
    throw ClientException("not built yet: Msg_CRC_StopGfxImpact_Handler::Execute");
}

// Throws by itself and does not reach the two helpers below; each of the three reports its own
// name.
void Msg_RC_ImpactDamage_Handler::Execute(const IExtensible&)
{
    throw ClientException("not built yet: Msg_RC_ImpactDamage_Handler::Execute");
}

// Neither the pointer nor the number is read, so a null character leads to the same exception as a
// valid one.
void Msg_RC_ImpactDamage_Handler::UpdateEntitySuperArmorShield(CharacterInfo*, std::int32_t)
{
    throw ClientException("not built yet: Msg_RC_ImpactDamage_Handler::UpdateEntitySuperArmorShield");
}

// The pointer is not dereferenced here either; null makes no difference to the result.
void Msg_RC_ImpactDamage_Handler::UpdateKillTalent(CharacterInfo*)
{
    throw ClientException("not built yet: Msg_RC_ImpactDamage_Handler::UpdateKillTalent");
}

void Msg_RC_ImpactRage_Handler::Execute(const IExtensible&)
{
    throw ClientException("not built yet: Msg_RC_ImpactRage_Handler::Execute");
}

void Msg_CRC_InteractObject_Handler::Execute(const IExtensible&)
{
    throw ClientException("not built yet: Msg_CRC_InteractObject_Handler::Execute");
}

void Msg_RC_ControlObject_Handler::Execute(const IExtensible&)
{
    throw ClientException("not built yet: Msg_RC_ControlObject_Handler::Execute");
}

void Msg_RC_RefreshItemSkills_Handler::Execute(const IExtensible&)
{
    throw ClientException("not built yet: Msg_RC_RefreshItemSkills_Handler::Execute");
}

void Msg_RC_HighlightPrompt_Handler::Execute(const IExtensible&)
{
    throw ClientException("not built yet: Msg_RC_HighlightPrompt_Handler::Execute");
}

void Msg_RC_MissionCompleted_Handler::Execute(const IExtensible&)
{
    throw ClientException("not built yet: Msg_RC_MissionCompleted_Handler::Execute");
}

void Msg_RC_ChangeScene_Handler::Execute(const IExtensible&)
{
    throw ClientException("not built yet: Msg_RC_ChangeScene_Handler::Execute");
}

void Msg_RC_CampChanged_Handler::Execute(const IExtensible&)
{
    throw ClientException("not built yet: Msg_RC_CampChanged_Handler::Execute");
}

void Msg_RC_EnableInput_Handler::Execute(const IExtensible&)
{
    throw ClientException("not built yet: Msg_RC_EnableInput_Handler::Execute");
}

void Msg_RC_ShowUi_Handler::Execute(const IExtensible&)
{
    throw ClientException("not built yet: Msg_RC_ShowUi_Handler::Execute");
}

void Msg_RC_ShowWall_Handler::Execute(const IExtensible&)
{
    throw ClientException("not built yet: Msg_RC_ShowWall_Handler::Execute");
}

void Msg_RC_ShowDlg_Handler::Execute(const IExtensible&)
{
    throw ClientException("not built yet: Msg_RC_ShowDlg_Handler::Execute");
}

void Msg_RC_CameraLookat_Handler::Execute(const IExtensible&)
{
    throw ClientException("not built yet: Msg_RC_CameraLookat_Handler::Execute");
}

void Msg_RC_CameraFollow_Handler::Execute(const IExtensible&)
{
    throw ClientException("not built yet: Msg_RC_CameraFollow_Handler::Execute");
}

// Start and stop of a graphics-driven move are two classes, unlike the plain move, where one class
// holds both functions. The class name in the text tells them apart.
void Msg_CRC_GfxControlMoveStart_Handler::Execute(const IExtensible&)
{
    throw ClientException("not built yet: Msg_CRC_GfxControlMoveStart_Handler::Execute");
}

void Msg_CRC_GfxControlMoveStop_Handler::Execute(const IExtensible&)
{
    throw ClientException("not built yet: Msg_CRC_GfxControlMoveStop_Handler::Execute");
}

void Msg_RC_UpdateCoefficient_Handler::Execute(const IExtensible&)
{
    throw ClientException("not built yet: Msg_RC_UpdateCoefficient_Handler::Execute");
}

void Msg_RC_AdjustPosition_Handler::Execute(const IExtensible&)
{
    throw ClientException("not built yet: Msg_RC_AdjustPosition_Handler::Execute");
}

void Msg_RC_LockFrame_Handler::Execute(const IExtensible&)
{
    throw ClientException("not built yet: Msg_RC_LockFrame_Handler::Execute");
}

void Msg_RC_PlayAnimation_Handler::Execute(const IExtensible&)
{
    throw ClientException("not built yet: Msg_RC_PlayAnimation_Handler::Execute");
}

void Msg_RC_CameraYaw_Handler::Execute(const IExtensible&)
{
    throw ClientException("not built yet: Msg_RC_CameraYaw_Handler::Execute");
}

void Msg_RC_CameraHeight_Handler::Execute(const IExtensible&)
{
    throw ClientException("not built yet: Msg_RC_CameraHeight_Handler::Execute");
}

void Msg_RC_CameraDistance_Handler::Execute(const IExtensible&)
{
    throw ClientException("not built yet: Msg_RC_CameraDistance_Handler::Execute");
}

void Msg_RC_SetBlockedShader_Handler::Execute(const IExtensible&)
{
    throw ClientException("not built yet: Msg_RC_SetBlockedShader_Handler::Execute");
}

void Msg_RC_StartCountDown_Handler::Execute(const IExtensible&)
{
    throw ClientException("not built yet: Msg_RC_StartCountDown_Handler::Execute");
}

void Msg_RC_PublishEvent_Handler::Execute(const IExtensible&)
{
    throw ClientException("not built yet: Msg_RC_PublishEvent_Handler::Execute");
}

void Msg_RC_CameraEnable_Handler::Execute(const IExtensible&)
{
    throw ClientException("not built yet: Msg_RC_CameraEnable_Handler::Execute");
}

void Msg_RC_SendGfxMessage_Handler::Execute(const IExtensible&)
{
    throw ClientException("not built yet: Msg_RC_SendGfxMessage_Handler::Execute");
}

// Differs from the text of the handler above by ById alone; a search for the shorter name finds
// both.
void Msg_RC_SendGfxMessageById_Handler::Execute(const IExtensible&)
{
    throw ClientException("not built yet: Msg_RC_SendGfxMessageById_Handler::Execute");
}

void Msg_RC_AddSkill_Handler::Execute(const IExtensible&)
{
    throw ClientException("not built yet: Msg_RC_AddSkill_Handler::Execute");
}

void Msg_RC_RemoveSkill_Handler::Execute(const IExtensible&)
{
    throw ClientException("not built yet: Msg_RC_RemoveSkill_Handler::Execute");
}

void Msg_RC_StopImpact_Handler::Execute(const IExtensible&)
{
    throw ClientException("not built yet: Msg_RC_StopImpact_Handler::Execute");
}

void Msg_CRC_SummonNpc_Handler::Execute(const IExtensible&)
{
    throw ClientException("not built yet: Msg_CRC_SummonNpc_Handler::Execute");
}

void Msg_RC_SyncNpcOwnerId_Handler::Execute(const IExtensible&)
{
    throw ClientException("not built yet: Msg_RC_SyncNpcOwnerId_Handler::Execute");
}

void Msg_RC_DropNpc_Handler::Execute(const IExtensible&)
{
    throw ClientException("not built yet: Msg_RC_DropNpc_Handler::Execute");
}

// The class name ends in Handle, without the final r, and the text repeats that spelling. A search
// for names ending in _Handler misses this one.
void Msg_RC_UserReliveResult_Handle::Execute(const IExtensible&)
{
    throw ClientException("not built yet: Msg_RC_UserReliveResult_Handle::Execute");
}

// The text gives the name of the handler; the message it takes is called Msg_RC_SceneKillCount, so
// look for the handler's name in a log.
void Msg_RC_SyncSceneKillNpc_Handler::Execute(const IExtensible&)
{
    throw ClientException("not built yet: Msg_RC_SyncSceneKillNpc_Handler::Execute");
}

void Msg_RC_ChooseMechaResult_Handler::Execute(const IExtensible&)
{
    throw ClientException("not built yet: Msg_RC_ChooseMechaResult_Handler::Execute");
}

// Not to be confused with Msg_CRC_Move_Handler, whose texts end in OnMoveStart and OnMoveStop;
// this one ends in Execute.
void Msg_CRC_Move_new_Handler::Execute(const IExtensible&)
{
    throw ClientException("not built yet: Msg_CRC_Move_new_Handler::Execute");
}

// Here too handler and message differ in name: the message is Msg_RC_EnterSceneResult.
void Msg_RC_EnterScene_Handler::Execute(const IExtensible&)
{
    throw ClientException("not built yet: Msg_RC_EnterScene_Handler::Execute");
}

// Battleinfo is written with a small i, while the message is Msg_RC_BattleInfo. A case-sensitive
// search needs the right one of the two.
void Msg_RC_Battleinfo_Handler::Execute(const IExtensible&)
{
    throw ClientException("not built yet: Msg_RC_Battleinfo_Handler::Execute");
}

void Msg_RC_SyncBattleResult_Handler::Execute(const IExtensible&)
{
    throw ClientException("not built yet: Msg_RC_SyncBattleResult_Handler::Execute");
}

// One exception stands for the whole package, thrown before any of its moves is looked at; it does
// not tell how many there were.
void Msg_CRC_Move_Package_Handler::Execute(const IExtensible&)
{
    throw ClientException("not built yet: Msg_CRC_Move_Package_Handler::Execute");
}

void Msg_CRC_ChangeTarget_Handler::Execute(const IExtensible&)
{
    throw ClientException("not built yet: Msg_CRC_ChangeTarget_Handler::Execute");
}

// Throws once for each package, not once for each property message in it.
void Msg_RC_SyncPropertyPackage_Handler::Execute(const IExtensible&)
{
    throw ClientException("not built yet: Msg_RC_SyncPropertyPackage_Handler::Execute");
}

// As with the moves, the package is not opened first, so no hit from it is applied before the
// exception.
void Msg_CRC_SendImpactToEntityPackage_Handler::Execute(const IExtensible&)
{
    throw ClientException("not built yet: Msg_CRC_SendImpactToEntityPackage_Handler::Execute");
}
