// Handlers of the relayed messages: what the other clients of the battle
// report of their mechas and NPCs.

#include "Client/Network/RoomHandlerSupport.h"
#include "Client/Network/RoomMessageHandlers.h"
#include "Common/Foundation/LogSystem.h"
#include "Common/Foundation/TimeUtility.h"
#include "GameObjects/Characters/CharacterStates.h"
#include "GameObjects/Characters/MechaInfo.h"
#include "GameObjects/Characters/NpcInfo.h"
#include "GameObjects/Skills/ISkillController.h"

namespace Msg = MerrowgateMessage;
using namespace RoomHandlers;

namespace {
// Puts one reported move into the logic state and then tells the view. The single-move handler and
// the package handler both go through here, so a batched move has the same effect as one sent
// alone. An unknown role id is dropped without a log line.
void ApplyMove(IRoomWorld& world, const Msg::Msg_CRC_Move& msg)
{
    CharacterInfo* obj = world.GetCharacterById(msg.role_id());
    if (!obj)
        return;
    // The position is optional. Without one, target keeps its default-constructed value and the
    // steps below still run with it.
    ScriptRuntime::Vector3 target;
    if (msg.position())
        target = ScriptRuntime::Vector3(msg.position()->x(), msg.position()->y(), msg.position()->z());
    MovementStateInfo& move = obj->GetMovementStateInfo();
    // Target and current position get the same point, so the logic state stands at the reported
    // place at once and has no distance left to walk. The visible movement is left to the event
    // published below.
    move.SetTargetPosition(target);
    move.SetPosition(target);
    // This sets the wanted facing alone; the current facing is not written here, unlike in the
    // face handler, which sets both.
    move.SetWantFaceDir(msg.dir());
    move.SetTargetTime(msg.send_time());
    // An actor id of 0 means that the character has no view; the logic state above is updated all
    // the same. The message gives the direction in radians and the event takes degrees: 1.5707963
    // * 180 / 3.1415927 is about 90.
    if (int actor = world.ActorIdOf(msg.role_id()))
        world.PublishGfxEvent(GfxTopics::MovePlayer, actor, target, static_cast<float>(msg.dir() * 180 / 3.1415927f));
}

// Applies one reported hit for both the single and the package handler. The target must exist,
// otherwise the hit is logged and dropped; the sender need not.
void ApplyImpact(IRoomWorld& world, const Msg::Msg_CRC_SendImpactToEntity& msg)
{
    CharacterInfo* target = world.GetCharacterById(msg.target_id());
    if (!target) {
        LogSystem::Info("Receive Msg_RC_SendImpactToEntity, message.target_id={0} is not available", msg.target_id());
        return;
    }
    LogSystem::Info("Receive Msg_RC_SendImpactToEntity, TargetId={0}, ImpactId={1}, SenderId={2}, SkillId={3}",
                    msg.target_id(), msg.impact_id(), msg.sender_id(), msg.skill_id());
    // The sender may already have left the battle. The lookup result is passed on as it is, so the
    // hit still goes to the target, with a null sender in that case.
    CharacterInfo* sender = world.GetCharacterById(msg.sender_id());
    ScriptRuntime::Vector3 pos;
    if (msg.sender_pos())
        pos = ScriptRuntime::Vector3(msg.sender_pos()->x(), msg.sender_pos()->y(), msg.sender_pos()->z());
    world.SendImpactToCharacter(sender, msg.impact_id(), msg.target_id(), msg.skill_id(), msg.duration(), pos,
                                msg.sender_dir());
}
}  // namespace

// Builds the logic object first, then its view, and synchronises the two at the end. The client's
// own mecha and those of others take separate branches because AI, camera, indicator and scene
// time differ. If the world returns no object, the handler ends there and no view is made.
void Msg_CRC_Create_Handler::Execute(const Msg::Msg_CRC_Create& msg, RoomContext& room)
{
    if (!msg.mecha())
        return;
    const Msg::Msg_MechaInfo& mecha = *msg.mecha();
    // A repeated create for an id that is already present is ignored, so it cannot reset a mecha
    // that has since moved or changed.
    if (room.World.GetCharacterById(mecha.mecha_id()))
        return;
    // A missing position counts as the point (0, 0). The height in the message is not read here,
    // and SetGround leaves the object's own height alone.
    float x = mecha.position() ? mecha.position()->x() : 0;
    float z = mecha.position() ? mecha.position()->z() : 0;
    if (msg.is_player_self()) {
        MechaInfo* self = room.World.CreateMechaSelf(mecha, msg.camp_id());
        if (!self)
            return;
        // The player steers this mecha, so its AI flag, AI owner and AI itself are all switched
        // off, whatever is_ai and ai_owner_guid say.
        self->Behaviour().SetAiFlags(false, 0);
        self->Behaviour().SetAIEnable(false);
        SetGround(*self, x, z);
        self->GetMovementStateInfo().SetFaceDir(mecha.face_dirction());
        self->SetGuid(msg.guid());
        self->SetCustomData(msg.guid());
        // The view has to exist before the actor lookup further down; with an actor id of 0 the
        // camera would not be told to follow.
        room.World.CreateMechaView(mecha.mecha_id());
        // The view alone would leave the player's own mecha without its aim indicator in a room battle.
        room.World.CreateIndicator(mecha.mecha_id());
        // A start time of 0 or less counts as not given and leaves the scene's present value
        // untouched.
        if (msg.scene_start_time() > 0)
            room.World.SetSceneStartTime(msg.scene_start_time());
        self->SetNickName(msg.nickname().value_or(""));
        if (int actor = room.World.ActorIdOf(mecha.mecha_id()))
            GfxSystem::Instance().Objects().SendMessage("GfxGameRoot", "CameraFollowImmediately", actor);
        room.World.NotifyUserEnter();
    } else {
        MechaInfo* robot = room.World.CreateBattleRobotInfo(mecha, msg.camp_id());
        if (!robot)
            return;
        // The message's AI flag and owner are stored in both kinds of scene. Whether the AI runs
        // on this client is decided separately below: enabled in a PvE scene, disabled elsewhere
        // even when is_ai is true.
        robot->Behaviour().SetAiFlags(msg.is_ai(), msg.ai_owner_guid());
        if (room.World.IsPveScene()) {
            room.World.EnableRobotAi(*robot);
            robot->SetCustomData(robot->Guid());
        } else {
            robot->Behaviour().SetAIEnable(false);
        }
        SetGround(*robot, x, z);
        robot->GetMovementStateInfo().SetFaceDir(mecha.face_dirction());
        robot->SetGuid(msg.guid());
        room.World.CreateMechaView(mecha.mecha_id());
        robot->SetNickName(msg.nickname().value_or(""));
        // A player takes the start time from the create of the own mecha. An observer takes it
        // from the mechas of others, which a playing client ignores here.
        if (room.World.IsObserver() && msg.scene_start_time() > 0)
            room.World.SetSceneStartTime(msg.scene_start_time());
    }
    // Both branches reach this once object and view have been created, so the shared graphic
    // information is filled from a finished mecha.
    room.World.SyncGfxMechaInfo(mecha.mecha_id());
}

// Removes a mecha that left. If it is the player's own, the client also quits the battle; for
// another one the interface elements tied to its actor are hidden first.
void Msg_CRC_Exit_Handler::Execute(const Msg::Msg_CRC_Exit& msg, RoomContext& room)
{
    CharacterInfo* obj = room.World.GetCharacterById(msg.role_id());
    // The cast gives null for an unknown id as well as for an NPC, so both are ignored here.
    if (!dynamic_cast<MechaInfo*>(obj))
        return;
    if (msg.role_id() == room.World.PlayerSelfId()) {
        room.Client.QuitBattlePassive();
    } else if (int actor = room.World.ActorIdOf(msg.role_id())) {
        // The hide events carry the actor id, which has to be looked up and sent before the view
        // is destroyed below. The topics in the list share one payload type, which lets a single
        // loop publish them in the listed order.
        for (const GfxTopic<std::int32_t>* topic :
             {&GfxTopics::GeHideNamePlate, &GfxTopics::GeHidePvpHpbar, &GfxTopics::GeUiPvpmapHideplayer,
              &GfxTopics::GeHidePlayerCorpsInfo})
            room.World.PublishGfxEvent(*topic, actor);
        room.World.PublishGfxEvent(GfxTopics::GeHideWine, actor);
    }
    room.World.DestroyUserView(msg.role_id(), false);
    room.World.DestroyCharacterById(msg.role_id());
}

// Works in two parts: the position correction applies to any mecha, the start of the movement only
// to those of others.
void Msg_CRC_Move_Handler::OnMoveStart(const Msg::Msg_CRC_MoveStart& msg, RoomContext& room)
{
    auto* mecha = dynamic_cast<MechaInfo*>(room.World.GetCharacterById(msg.role_id()));
    if (!mecha)
        return;
    MovementStateInfo& move = mecha->GetMovementStateInfo();
    // While a skill is moving the mecha, the reported position is not applied, so the two do not
    // pull against each other. The direction and the start of the move below still take effect.
    if (!move.IsSkillMoving()) {
        float x = msg.position() ? msg.position()->x() : 0;
        float z = msg.position() ? msg.position()->z() : 0;
        room.World.AdjustCharacterPosition(msg.role_id(), x, z,
                                           static_cast<double>(TimeUtility::AverageRoundtripTime()), msg.dir());
    }
    // The player's own mecha gets no more than the position correction; its direction and moving
    // state are not overwritten by the echo of its own move.
    if (msg.role_id() == room.World.PlayerSelfId())
        return;
    move.SetMoveDir(msg.dir());
    move.StartMove();
    // Clears a target point that an earlier ApplyMove may have left, so the move goes on with the
    // direction alone.
    move.SetTargetPosition(ScriptRuntime::Vector3(0, 0, 0));
    // The moving state is held twice, in the movement info and on the character. StartMove and
    // this call set the pair, and OnMoveStop clears both.
    mecha->SetIsMoving(true);
}

// Ends the movement without touching position or facing. There is no exception for the player's
// own mecha, unlike in OnMoveStart.
void Msg_CRC_Move_Handler::OnMoveStop(const Msg::Msg_CRC_MoveStop& msg, RoomContext& room)
{
    if (auto* mecha = dynamic_cast<MechaInfo*>(room.World.GetCharacterById(msg.role_id()))) {
        mecha->GetMovementStateInfo().StopMove();
        mecha->SetIsMoving(false);
    }
}

void Msg_CRC_Move_new_Handler::Execute(const Msg::Msg_CRC_Move& msg, RoomContext& room) { ApplyMove(room.World, msg); }

// Applies the moves in list order. If role 7 appears with x = 1 and later with x = 2, it ends at x
// = 2. An unknown role skips its own entry and the rest still run.
void Msg_CRC_Move_Package_Handler::Execute(const Msg::Msg_CRC_MovePackage& msg, RoomContext& room)
{
    for (const auto& move : msg.move_msgs())
        ApplyMove(room.World, move);
}

// Sets the logic position and the view's actor to the same ground point, so the two agree where
// the mecha was stopped. Without a view only the logic position changes.
void Msg_CRC_MoveMeetObstacle_Handler::Execute(const Msg::Msg_CRC_MoveMeetObstacle& msg, RoomContext& room)
{
    if (auto* mecha = dynamic_cast<MechaInfo*>(room.World.GetCharacterById(msg.role_id()))) {
        SetGround(*mecha, msg.cur_pos_x(), msg.cur_pos_z());
        MoveActor(room.World, msg.role_id(), msg.cur_pos_x(), msg.cur_pos_z());
    }
}

void Msg_CRC_Face_Handler::Execute(const Msg::Msg_CRC_Face& msg, RoomContext& room)
{
    auto* mecha = dynamic_cast<MechaInfo*>(room.World.GetCharacterById(msg.role_id()));
    // A sleeping mecha keeps its facing; the reported turn is dropped, not stored for later.
    if (!mecha || mecha->StateFlags().IsHaveStateFlag(CST_Sleep))
        return;
    mecha->GetMovementStateInfo().SetFaceDir(msg.face_direction());
    // Wanted and current facing are made equal, so no turn towards an older wanted direction is
    // left over.
    mecha->GetMovementStateInfo().SetWantFaceDir(msg.face_direction());
}

// Brings the caster to the reported place and facing before the skill starts, so that the skill
// begins from there. For the player's own id it stops before the start of the skill.
void Msg_CRC_Skill_Handler::Execute(const Msg::Msg_CRC_Skill& msg, RoomContext& room)
{
    CharacterInfo* found = room.World.GetCharacterById(msg.charactor_id());
    if (!found)
        return;
    // The character named in the message may be controlling another object. From here on, movement
    // state, position and skill all belong to the controlled one.
    CharacterInfo* obj = found->GetRealControlledObject();
    obj->SetIsMoving(msg.is_moving());
    // A hidden object keeps its position and facing, yet its moving flag is set above and its
    // skill is still started below.
    if (!obj->StateFlags().IsHaveStateFlag(CST_Hidden)) {
        if (msg.stand_pos())
            SetGround(*obj, msg.stand_pos()->x(), msg.stand_pos()->z());
        obj->GetMovementStateInfo().SetFaceDir(msg.face_direction());
        obj->GetMovementStateInfo().SetWantFaceDir(msg.want_face_dir());
    }
    // The comparison uses the id from the message, not that of the controlled object, so the
    // player's own cast is also recognised while another object is being controlled.
    if (msg.charactor_id() == room.World.PlayerSelfId())
        return;
    if (ISkillController* controller = obj->SkillController()) {
        // With need_stop the loop variant is started and also receives the remaining count;
        // otherwise the skill id is enough.
        if (msg.need_stop())
            controller->ForceStartTargetLoopSkill(msg.skill_id(), msg.remain_num());
        else
            controller->ForceStartTargetSkill(msg.skill_id());
    }
}

// Interrupts whatever skill the controlled object is running, the same object on which the skill
// handler started it. The player's own character is not excepted.
void Msg_CRC_StopSkill_Handler::Execute(const Msg::Msg_CRC_StopSkill& msg, RoomContext& room)
{
    CharacterInfo* found = room.World.GetCharacterById(msg.charactor_id());
    CharacterInfo* obj = found ? found->GetRealControlledObject() : nullptr;
    if (obj && obj->SkillController())
        obj->SkillController()->ForceInterruptCurSkill();
}

// Acts on the NPC itself, without the step to a controlled object. The skill id goes into the log
// and is not compared with the running skill, so the current one is interrupted whichever it is.
void Msg_CRC_NpcStopSkill_Handler::Execute(const Msg::Msg_CRC_NpcStopSkill& msg, RoomContext& room)
{
    auto* npc = dynamic_cast<NpcInfo*>(room.World.GetCharacterById(msg.npc_id()));
    if (!npc)
        return;
    LogSystem::Info("Receive Msg_RC_NpcStopSkill, EntityId={0}, SkillId={1}", msg.npc_id(), msg.skill_id());
    if (npc->SkillController())
        npc->SkillController()->ForceInterruptCurSkill();
}

void Msg_CRC_SendImpactToEntity_Handler::Execute(const Msg::Msg_CRC_SendImpactToEntity& msg, RoomContext& room)
{
    ApplyImpact(room.World, msg);
}

// Applies the hits in list order; one whose target is unknown is logged and the loop goes on with
// the next.
void Msg_CRC_SendImpactToEntityPackage_Handler::Execute(const Msg::Msg_CRC_SendImpactToEntityPackage& msg,
                                                        RoomContext& room)
{
    for (const auto& impact : msg.impact_msgs())
        ApplyImpact(room.World, impact);
}

// Needs both the logic character and its view, since the graphic reaction is addressed by actor id
// and not by character id.
void Msg_CRC_StopGfxImpact_Handler::Execute(const Msg::Msg_CRC_StopGfxImpact& msg, RoomContext& room)
{
    if (!room.World.GetCharacterById(msg.target_Id()))
        return;
    if (int actor = room.World.ActorIdOf(msg.target_Id()))
        room.World.StopGfxImpact(actor, msg.impact_Id());
}

void Msg_CRC_GfxControlMoveStart_Handler::Execute(const Msg::Msg_CRC_GfxControlMoveStart& msg, RoomContext& room)
{
    if (room.World.GetCharacterById(msg.obj_id()))
        LogSystem::Info("Msg_CRC_GfxControlMoveStart {0}, skill_or_impact {1}, is_skill {2}", msg.obj_id(),
                        msg.skill_or_impact_id(), msg.is_skill());
}

// Writes the place and facing in which a graphics-driven move ended back to the logic state. It
// accepts any character, NPCs included, and does not move the actor. A missing target position is
// taken as (0, 0).
void Msg_CRC_GfxControlMoveStop_Handler::Execute(const Msg::Msg_CRC_GfxControlMoveStop& msg, RoomContext& room)
{
    CharacterInfo* obj = room.World.GetCharacterById(msg.obj_id());
    if (!obj)
        return;
    float x = msg.target_pos() ? msg.target_pos()->x() : 0;
    float z = msg.target_pos() ? msg.target_pos()->z() : 0;
    LogSystem::Info("Msg_CRC_GfxControlMoveStop {0}, skill_or_impact {1}, is_skill {2}, pos ({3},{4}), face {5}",
                    msg.obj_id(), msg.skill_or_impact_id(), msg.is_skill(), x, z, msg.face_dir());
    SetGround(*obj, x, z);
    obj->GetMovementStateInfo().SetFaceDir(msg.face_dir());
}

void Msg_CRC_SummonNpc_Handler::Execute(const Msg::Msg_CRC_SummonNpc& msg, RoomContext& room)
{
    // The owner is set after the summon because the NPC exists only then; a null result means
    // there is nothing to own.
    if (NpcInfo* npc = room.World.SummonNpc(msg))
        npc->SetOwnerId(msg.owner_id());
}

// Stores the target's id as reported, without looking up whether such a character exists.
void Msg_CRC_ChangeTarget_Handler::Execute(const Msg::Msg_CRC_ChangeTarget& msg, RoomContext& room)
{
    if (MechaInfo* mecha = room.World.GetMechaInfoById(msg.role_id()))
        mecha->SetTarget(msg.target_role_id());
}

void Msg_CRC_InteractObject_Handler::Execute(const Msg::Msg_CRC_InteractObject& msg, RoomContext& room)
{
    // The room reports the interaction; the client keeps nothing of it.
    room.World.GetCharacterById(msg.initiator_id());
    room.World.GetCharacterById(msg.receiver_id());
}
