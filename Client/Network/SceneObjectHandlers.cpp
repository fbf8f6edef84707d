// Handlers of the room's pushes about scene objects: users and NPCs that
// appear, hide, die, revive, change hands or camp, and their movement.

#include "AiSystem/AiLogic_DropOut_AutoPick.h"
#include "Client/Network/RoomHandlerSupport.h"
#include "Client/Network/RoomMessageHandlers.h"
#include "Common/Foundation/Format.h"
#include "Common/Foundation/LogSystem.h"
#include "Common/Foundation/TimeUtility.h"
#include "GameObjects/CharacterStates.h"
#include "GameObjects/EquipmentInfo.h"
#include "GameObjects/ISkillController.h"
#include "GameObjects/MechaInfo.h"
#include "GameObjects/NpcInfo.h"
#include "GameObjects/PartnerInfo.h"
#include "GameObjects/SkillInfo.h"

namespace Msg = MerrowgateMessage;
using namespace RoomHandlers;

namespace {
constexpr int c_PartnerNpcType = 12;
constexpr int c_UserClientAiLogic = 10000;
constexpr int c_AiStateMove = 8;
constexpr int c_AiStateWait = 9;

MechaInfo* FindUser(int id) { return dynamic_cast<MechaInfo*>(World().GetCharacterById(id)); }
NpcInfo* FindNpc(int id) { return dynamic_cast<NpcInfo*>(World().GetCharacterById(id)); }

bool IsCameraTarget(int id)
{
    IRoomWorld& world = World();
    return id == world.PlayerSelfId() ||
           (world.IsObserver() && world.IsFollowObserver() && world.FollowTargetId() == id);
}
}  // namespace

std::string RoomHandlers::Vector3Text(const ScriptRuntime::Vector3& v)
{
    return StringFormat("({0}, {1}, {2})", v.X, v.Y, v.Z);
}

// Users.

void Msg_RC_Enter_Handler::Execute(const IExtensible& m)
{
    auto* msg = As<Msg::Msg_RC_Enter>(m);
    if (!msg)
        return;
    CharacterInfo* obj = World().GetCharacterById(msg->role_id());
    if (!obj)
        return;
    LogSystem::Info("Msg_RC_Enter, PlayerId={0}", msg->role_id());
    auto* user = dynamic_cast<MechaInfo*>(obj);
    if (!user)
        return;
    float x = msg->position() ? msg->position()->x() : 0;
    float z = msg->position() ? msg->position()->z() : 0;
    user->SetGuid(msg->guid());
    user->SetCampId(msg->camp_id());
    SetGround(*user, x, z);
    if (World().ActorIdOf(msg->role_id())) {
        World().SetViewVisible(msg->role_id(), true);
        MoveActor(msg->role_id(), x, z);
    }
    MovementStateInfo& move = user->GetMovementStateInfo();
    move.SetFaceDir(msg->face_dir());
    move.SetMoveDir(msg->move_dir());
    SetMoving(*user, msg->is_moving());
}

void Msg_RC_Disappear_Handler::Execute(const IExtensible& m)
{
    auto* msg = As<Msg::Msg_RC_Disappear>(m);
    if (!msg)
        return;
    CharacterInfo* obj = World().GetCharacterById(msg->role_id());
    if (!obj)
        return;
    LogSystem::Info("Msg_RC_Disappear, PlayerId={0}", msg->role_id());
    auto* user = dynamic_cast<MechaInfo*>(obj);
    if (!user)
        return;
    LogSystem::Info("Hide Player {0} link id {1} position {2} for Msg_RC_Disappear", user->GetId(), user->GetLinkId(),
                    Vector3Text(user->GetMovementStateInfo().GetPosition3D()));
    World().SetViewVisible(msg->role_id(), false);
}

void Msg_RC_Dead_Handler::Execute(const IExtensible& m)
{
    auto* msg = As<Msg::Msg_RC_Dead>(m);
    if (!msg)
        return;
    IRoomWorld& world = World();
    MechaInfo* user = world.GetMechaInfoById(msg->role_id());
    if (!user)
        return;
    if (!user->IsDead()) {
        user->SetHp(OT_Absolute, 0);
        user->SetIsMoving(false);
    }
    user->SetStateFlag(OT_AddBit, CST_BODY);
    SetMoving(*user, false);
    user->GetMovementStateInfo().SetIsSkillMoving(false);
    ClearGfxControl(msg->role_id());
    if (IsCameraTarget(msg->role_id()))
        world.SetCurMechaDead();

    EquipmentInfo* weapon = world.GetEquipmentById(msg->killer_id());
    if (MechaInfo* killer = weapon ? world.GetMechaInfoById(weapon->OwnerId()) : nullptr) {
        bool friendKill = killer->GetCampId() == world.MyCampId();
        std::string text = StringFormat("<color=#{0}>{1}</color> [{2}] <color=#{3}>{4}</color>",
                                        friendKill ? "3ab3ff" : "ff3000", killer->GetNickName(), weapon->GetName(),
                                        friendKill ? "ff3000" : "3ab3ff", user->GetNickName());
        World().PublishGfxEvent(GfxTopics::GeOnKill, text, std::string());
    }
    world.DestroyUserView(msg->role_id(), true);
    world.DestroyCharacterById(msg->role_id());
}

void Msg_RC_Revive_Handler::Execute(const IExtensible& m)
{
    auto* msg = As<Msg::Msg_RC_Revive>(m);
    if (!msg)
        return;
    IRoomWorld& world = World();
    MechaInfo* user = FindUser(msg->role_id());
    if (!user)
        return;
    float x = msg->position() ? msg->position()->x() : 0;
    float z = msg->position() ? msg->position()->z() : 0;
    user->SetCampId(msg->camp_id());
    user->SetStateFlag(OT_RemoveBit, CST_BODY);
    SetMoving(*user, false);
    MovementStateInfo& move = user->GetMovementStateInfo();
    move.SetPosition(x, 0, z);
    move.SetFaceDir(msg->face_direction());
    move.SetWantFaceDir(msg->face_direction());
    user->SetDeadTime(0);
    if (msg->role_id() == world.PlayerSelfId())
        world.RelivePlayer();
    if (world.ActorIdOf(msg->role_id())) {
        world.SetViewVisible(msg->role_id(), true);
        MoveActor(msg->role_id(), x, z);
        if (auto info = world.SharedInfoOf(msg->role_id())) {
            info->FaceDir = msg->face_direction();
            info->WantFaceDir = msg->face_direction();
            info->IsDead = false;
        }
        LogSystem::Info("Show Player {0} link id {1} position {2} for Msg_RC_Revive", user->GetId(), user->GetLinkId(),
                        Vector3Text(move.GetPosition3D()));
    }
    if (IsCameraTarget(msg->role_id())) {
        if (int actor = world.ActorIdOf(msg->role_id()))
            GfxSystem::SendMessage("GfxGameRoot", "CameraFollowImmediately", actor);
        LogSystem::Info("[Camera State] FollowCharacter:{0} {1}", msg->role_id(), Vector3Text(move.GetPosition3D()));
    }
}

void Msg_RC_UserReliveResult_Handle::Execute(const IExtensible&)
{
    // The message has no frame id: the room never sends it.
}

void Msg_RC_ControlObject_Handler::Execute(const IExtensible& m)
{
    auto* msg = As<Msg::Msg_RC_ControlObject>(m);
    if (!msg)
        return;
    IRoomWorld& world = World();
    CharacterInfo* controller = world.GetCharacterById(msg->controller_id());
    if (!controller)
        return;
    CharacterInfo* controlled = world.GetCharacterById(msg->controlled_id());
    if (msg->control_or_release()) {
        if (!controlled || controller->IsDead() || controlled->IsDead())
            return;
        CharacterInfo::ControlObject(controller, controlled);
        const MovementStateInfo& target = controlled->GetMovementStateInfo();
        SetGround(*controller, target.PositionX(), target.PositionZ());
        controller->GetMovementStateInfo().SetFaceDir(target.GetFaceDir());
        return;
    }
    CharacterInfo::ReleaseControlObject(controller, controlled);
    if (controlled)
        SetMoving(*controlled, false);
    if (dynamic_cast<MechaInfo*>(controller) && world.ActorIdOf(msg->controller_id())) {
        world.SetViewVisible(msg->controller_id(), true);
        LogSystem::Info("Show Player {0} link id {1} position {2} for Msg_RC_ControlObject", msg->controller_id(),
                        controller->GetLinkId(), Vector3Text(controller->GetMovementStateInfo().GetPosition3D()));
    }
}

void Msg_RC_CampChanged_Handler::Execute(const IExtensible& m)
{
    auto* msg = As<Msg::Msg_RC_CampChanged>(m);
    if (!msg)
        return;
    CharacterInfo* obj = World().GetCharacterById(msg->obj_id());
    if (!obj)
        return;
    obj->SetCampId(msg->camp_id());
    if (auto info = World().SharedInfoOf(msg->obj_id()))
        info->CampId = msg->camp_id();
}

void Msg_RC_ChooseMechaResult_Handler::Execute(const IExtensible& m)
{
    auto* msg = As<Msg::Msg_RC_ChooseMechaResult>(m);
    if (msg && msg->result() == 0)
        NetworkSystem::Current().SendMessage(Msg::Msg_CRC_Create());
}

// NPCs.

void Msg_RC_CreateNpc_Handler::Execute(const IExtensible& m)
{
    auto* msg = As<Msg::Msg_RC_CreateNpc>(m);
    if (!msg)
        return;
    IRoomWorld& world = World();
    if (world.GetCharacterById(msg->npc_id())) {
        LogSystem::Info("NpcCreate obj already exist:{0} unit:{1}", msg->npc_id(), msg->unit_id());
        return;
    }
    LogSystem::Info("NpcCreate:{0} unit:{1}", msg->npc_id(), msg->unit_id());
    NpcInfo* npc = msg->unit_id() == -1 ? world.CreateNpcByLinkId(msg->npc_id(), msg->link_id())
                                        : world.CreateNpc(msg->npc_id(), msg->unit_id());
    if (!npc)
        return;
    npc->SetLevel(msg->level());
    npc->SetAIEnable(false);
    if (msg->cur_pos())
        SetGround(*npc, msg->cur_pos()->x(), msg->cur_pos()->z());
    npc->GetMovementStateInfo().SetFaceDir(msg->face_direction());
    SetMoving(*npc, false);
    if (msg->camp_id() > 0)
        npc->SetCampId(msg->camp_id());
    if (msg->owner_id() > 0)
        npc->SetOwnerId(msg->owner_id());
    world.CreateNpcView(msg->npc_id());
    world.InstallNpcSkillController(*npc);
    if (npc->NpcType() != c_PartnerNpcType)
        return;
    if (npc->OwnerId() == world.PlayerSelfId()) {
        if (MechaInfo* self = world.GetPlayerSelf())
            self->SetPartnerId(npc->GetId());
        world.SetActivePartnerHpPercent(1.0f);
        World().PublishGfxEvent(GfxTopics::GePartnerSummonResult, true);
    }
    MechaInfo* owner = FindUser(npc->OwnerId());
    if (!owner || !owner->GetPartnerInfo())
        return;
    int bornSkill = owner->GetPartnerInfo()->BornSkill();
    npc->GetSkillStateInfo().AddSkill(std::make_unique<SkillInfo>(bornSkill, 0));
    if (ISkillController* controller = npc->SkillController())
        controller->ForceStartSkill(bornSkill, -1);
}

void Msg_RC_NpcEnter_Handler::Execute(const IExtensible& m)
{
    auto* msg = As<Msg::Msg_RC_NpcEnter>(m);
    if (!msg)
        return;
    CharacterInfo* obj = World().GetCharacterById(msg->npc_id());
    if (!obj) {
        LogSystem::Info("NpcEnter obj don't exist:{0}", msg->npc_id());
        return;
    }
    LogSystem::Info("NpcEnter:{0} unit:{1} FaceDir:{2}", msg->npc_id(), obj->GetUnitId(), msg->face_direction());
    auto* npc = dynamic_cast<NpcInfo*>(obj);
    if (!npc)
        return;
    SetGround(*npc, msg->cur_pos_x(), msg->cur_pos_z());
    if (World().ActorIdOf(msg->npc_id())) {
        MoveActor(msg->npc_id(), msg->cur_pos_x(), msg->cur_pos_z());
        World().SetViewVisible(msg->npc_id(), true);
    }
    npc->GetMovementStateInfo().SetFaceDir(msg->face_direction());
    SetMoving(*npc, false);
    npc->GetAiStateInfo().Reset();
}

void Msg_RC_NpcDisappear_Handler::Execute(const IExtensible& m)
{
    auto* msg = As<Msg::Msg_RC_NpcDisappear>(m);
    if (!msg)
        return;
    CharacterInfo* obj = World().GetCharacterById(msg->npc_id());
    if (!obj) {
        LogSystem::Info("NpcDisappear can't find obj:{0}", msg->npc_id());
        return;
    }
    LogSystem::Info("NpcDisappear:{0}", msg->npc_id());
    auto* npc = dynamic_cast<NpcInfo*>(obj);
    if (!npc)
        return;
    SetMoving(*npc, false);
    npc->GetMovementStateInfo().SetIsSkillMoving(false);
    if (World().ActorIdOf(msg->npc_id())) {
        ClearGfxControl(msg->npc_id());
        World().SetViewVisible(msg->npc_id(), false);
    }
}

void Msg_RC_NpcDead_Handler::Execute(const IExtensible& m)
{
    auto* msg = As<Msg::Msg_RC_NpcDead>(m);
    if (!msg)
        return;
    CharacterInfo* obj = World().GetCharacterById(msg->npc_id());
    if (!obj) {
        LogSystem::Info("NpcDead can't find obj:{0}", msg->npc_id());
        return;
    }
    LogSystem::Info("NpcDead:{0}", msg->npc_id());
    auto* npc = dynamic_cast<NpcInfo*>(obj);
    if (!npc)
        return;
    npc->SetHp(OT_Absolute, 0);
    npc->SetGfxStateFlag(0);
    SetMoving(*npc, false);
    if (int actor = World().ActorIdOf(msg->npc_id())) {
        GfxSystem::SetLayer(actor, "NoBlockMonster");
        World().PublishGfxEvent(GfxTopics::GeDelNpcHpbar, actor);
    }
}

void Msg_RC_DestroyNpc_Handler::Execute(const IExtensible& m)
{
    auto* msg = As<Msg::Msg_RC_DestroyNpc>(m);
    if (!msg)
        return;
    IRoomWorld& world = World();
    CharacterInfo* obj = world.GetCharacterById(msg->npc_id());
    if (!obj) {
        LogSystem::Info("NpcDestroy can't find obj:{0}", msg->npc_id());
        return;
    }
    LogSystem::Info("NpcDestroy:{0}", msg->npc_id());
    auto* npc = dynamic_cast<NpcInfo*>(obj);
    if (!npc)
        return;
    if (npc->NpcType() == c_PartnerNpcType && npc->OwnerId() == world.PlayerSelfId())
        world.SetActivePartnerHpPercent(0.0f);
    if (int actor = world.ActorIdOf(msg->npc_id())) {
        if (msg->need_play_effect())
            GfxSystem::SendMessage(actor, "OnEventDead", npc->NpcType());
        World().PublishGfxEvent(GfxTopics::GeDelNpcHpbar, actor);
    }
    world.DestroyNpcView(msg->npc_id());
    world.DestroyCharacterById(msg->npc_id());
}

void Msg_RC_DropNpc_Handler::Execute(const IExtensible& m)
{
    auto* msg = As<Msg::Msg_RC_DropNpc>(m);
    if (!msg)
        return;
    IRoomWorld& world = World();
    if (world.GetCharacterById(msg->npc_id())) {
        LogSystem::Info("DropNpc obj already exist {0}", msg->npc_id());
        return;
    }
    CharacterInfo* from = world.GetCharacterById(msg->from_npc_id());
    if (!from) {
        LogSystem::Info("DropNpc obj from npc not exist {0}", msg->from_npc_id());
        return;
    }
    ScriptRuntime::Vector3 pos = from->GetMovementStateInfo().GetPosition3D();
    NpcInfo* npc = world.CreateNpcByLinkId(msg->npc_id(), msg->link_id());
    if (!npc)
        return;
    npc->SetAIEnable(true);
    npc->SetIsBorning(true);
    npc->GetMovementStateInfo().SetPosition(pos.X, pos.Y + 0.5f, pos.Z);
    SetMoving(*npc, false);
    if (msg->camp_id() > 0)
        npc->SetCampId(msg->camp_id());
    if (msg->owner_id() > 0)
        npc->SetOwnerId(msg->owner_id());
    world.InstallNpcSkillController(*npc);
    npc->GetAiStateInfo().SetAiLogic(1001);
    auto drop = std::make_shared<DropOutInfo>();
    drop->DropType = static_cast<DropOutType>(msg->drop_type());
    drop->Model = msg->model().value_or("");
    drop->Particle = msg->effect().value_or("");
    drop->Value = msg->drop_num();
    npc->GetAiStateInfo().AiDatas().AddData(drop);
    npc->SetModel(msg->model().value_or(""));
    world.CreateNpcView(msg->npc_id());
}

void Msg_RC_SyncNpcOwnerId_Handler::Execute(const IExtensible& m)
{
    auto* msg = As<Msg::Msg_RC_SyncNpcOwnerId>(m);
    if (!msg)
        return;
    if (NpcInfo* npc = FindNpc(msg->npc_id()))
        npc->SetOwnerId(msg->owner_id());
}

// Movement.

void Msg_RC_UserMove_Handler::Execute(const IExtensible& m)
{
    auto* msg = As<Msg::Msg_RC_UserMove>(m);
    if (!msg)
        return;
    IRoomWorld& world = World();
    MechaInfo* user = FindUser(msg->role_id());
    if (!user)
        return;
    MovementStateInfo& move = user->GetMovementStateInfo();
    if (!msg->is_moving()) {
        SetGround(*user, msg->cur_pos_x(), msg->cur_pos_z());
        MoveActor(msg->role_id(), msg->cur_pos_x(), msg->cur_pos_z());
        SetMoving(*user, false);
        user->GetAiStateInfo().ChangeToState(c_AiStateWait);
        return;
    }
    move.SetMoveDir(msg->move_direction());
    world.AdjustCharacterPosition(msg->role_id(), msg->cur_pos_x(), msg->cur_pos_z(),
                                  static_cast<double>(TimeUtility::AverageRoundtripTime()), msg->move_direction());
    world.AdjustCharacterFaceDir(msg->role_id(), msg->face_direction());
    SetMoving(*user, true);
    user->SetVelocityCoefficient(msg->velocity_coefficient());
    move.SetTargetPosition(ScriptRuntime::Vector3(msg->target_pos_x(), move.PositionY(), msg->target_pos_z()));
    if (user->GetAiStateInfo().AiLogic() != c_UserClientAiLogic)
        user->GetAiStateInfo().SetAiLogic(c_UserClientAiLogic);
    user->GetAiStateInfo().ChangeToState(c_AiStateMove);
}

void Msg_RC_NpcMove_Handler::Execute(const IExtensible& m)
{
    auto* msg = As<Msg::Msg_RC_NpcMove>(m);
    if (!msg)
        return;
    NpcInfo* npc = FindNpc(msg->npc_id());
    if (!npc)
        return;
    MovementStateInfo& move = npc->GetMovementStateInfo();
    if (!msg->is_moving()) {
        SetGround(*npc, msg->cur_pos_x(), msg->cur_pos_z());
        MoveActor(msg->npc_id(), msg->cur_pos_x(), msg->cur_pos_z());
        move.SetMovementMode(static_cast<MovementMode>(msg->move_mode()));
        npc->GetActualProperty().SetMoveSpeed(OT_Absolute, msg->velocity());
        SetMoving(*npc, false);
        npc->GetAiStateInfo().ChangeToState(c_AiStateWait);
        return;
    }
    move.SetMoveDir(msg->move_direction());
    World().AdjustCharacterFaceDir(msg->npc_id(), msg->face_direction());
    SetMoving(*npc, true);
    npc->SetVelocityCoefficient(msg->velocity_coefficient());
    move.SetMovementMode(static_cast<MovementMode>(msg->move_mode()));
    npc->GetActualProperty().SetMoveSpeed(OT_Absolute, msg->velocity());
    move.SetTargetPosition(ScriptRuntime::Vector3(msg->target_pos_x(), move.PositionY(), msg->target_pos_z()));
}

namespace {
// A facing from the room: a sleeping character keeps its own.
void TurnAwakeCharacter(CharacterInfo* character, std::int32_t id, float faceDirection)
{
    if (!character || character->IsHaveStateFlag(CST_Sleep))
        return;
    character->GetMovementStateInfo().SetWantFaceDir(faceDirection);
    World().AdjustCharacterFaceDir(id, faceDirection);
}
}  // namespace

void Msg_RC_UserFace_Handler::Execute(const IExtensible& m)
{
    auto* msg = As<Msg::Msg_RC_UserFace>(m);
    if (!msg)
        return;
    TurnAwakeCharacter(FindUser(msg->role_id()), msg->role_id(), msg->face_direction());
}

void Msg_RC_NpcFace_Handler::Execute(const IExtensible& m)
{
    auto* msg = As<Msg::Msg_RC_NpcFace>(m);
    if (!msg)
        return;
    TurnAwakeCharacter(FindNpc(msg->npc_id()), msg->npc_id(), msg->face_direction());
}

void Msg_RC_NpcTarget_Handler::Execute(const IExtensible& m)
{
    auto* msg = As<Msg::Msg_RC_NpcTarget>(m);
    if (!msg)
        return;
    LogSystem::Info("NpcTarget, npc:{0} target:{1}", msg->npc_id(), msg->target_id());
    if (NpcInfo* npc = FindNpc(msg->npc_id())) {
        npc->GetAiStateInfo().SetTarget(msg->target_id());
        npc->GetAiStateInfo().SetTime(0);
    }
}

void Msg_RC_AdjustPosition_Handler::Execute(const IExtensible& m)
{
    auto* msg = As<Msg::Msg_RC_AdjustPosition>(m);
    if (!msg)
        return;
    if (MechaInfo* user = FindUser(msg->role_id())) {
        SetGround(*user, msg->x(), msg->z());
        MoveActor(msg->role_id(), msg->x(), msg->z());
    }
}
