// Handlers of the room's pushes about scene objects: users and NPCs that
// appear, hide, die, revive, change hands or camp, and their movement.

#include "AiSystem/AiLogic_DropOut_AutoPick.h"
#include "Client/Network/RoomHandlerSupport.h"
#include "Client/Network/RoomMessageHandlers.h"
#include "Common/Foundation/Format.h"
#include "Common/Foundation/LogSystem.h"
#include "Common/Foundation/TimeUtility.h"
#include "GameObjects/Characters/CharacterStates.h"
#include "GameObjects/Characters/EquipmentInfo.h"
#include "GameObjects/Skills/ISkillController.h"
#include "GameObjects/Characters/MechaInfo.h"
#include "GameObjects/Characters/NpcInfo.h"
#include "GameObjects/Partners/PartnerInfo.h"
#include "GameObjects/Skills/SkillInfo.h"
#include "Platform/Ui/Layer/RichText.h"

namespace Msg = MerrowgateMessage;
using namespace RoomHandlers;

namespace {
// The NPC type that gets partner treatment: the owner's health share is updated on creation and
// destruction, and a born skill is started.
constexpr int c_PartnerNpcType = 12;
// The AI logic a user is switched to when the room reports it moving. The two states below are the
// ones the move handlers change to.
constexpr int c_UserClientAiLogic = 10000;
constexpr int c_AiStateMove = 8;
constexpr int c_AiStateWait = 9;

// A dynamic_cast of null yields null, so an unknown id and a character of the other kind look the
// same to the caller. Both finders are silent, unlike the two logging ones below.
MechaInfo* FindUser(IRoomWorld& world, int id) { return dynamic_cast<MechaInfo*>(world.GetCharacterById(id)); }
NpcInfo* FindNpc(IRoomWorld& world, int id) { return dynamic_cast<NpcInfo*>(world.GetCharacterById(id)); }

// The user a push about users names, with the push's log line "<push>,
// PlayerId=<id>" when there is a character of that id.  Null also for a
// character that is no mecha.
MechaInfo* UserOfPush(IRoomWorld& world, int id, const char* push)
{
    CharacterInfo* obj = world.GetCharacterById(id);
    if (!obj)
        return nullptr;
    LogSystem::Info("{0}, PlayerId={1}", push, id);
    return dynamic_cast<MechaInfo*>(obj);
}

// The NPC a push about NPCs names, with the push's log line: "<push> can't
// find obj:<id>" without one, else "<push>:<id>".  Null also for a character
// that is no NPC.
NpcInfo* NpcOfPush(IRoomWorld& world, int id, const char* push)
{
    CharacterInfo* obj = world.GetCharacterById(id);
    if (!obj) {
        LogSystem::Info("{0} can't find obj:{1}", push, id);
        return nullptr;
    }
    LogSystem::Info("{0}:{1}", push, id);
    return dynamic_cast<NpcInfo*>(obj);
}

// True for the player's own character, and for the followed one while observing. Both observer
// flags are needed: with a follow target of 7, id 7 counts only if the client observes and also
// follows.
bool IsCameraTarget(IRoomWorld& world, int id)
{
    return id == world.PlayerSelfId() ||
           (world.IsObserver() && world.IsFollowObserver() && world.FollowTargetId() == id);
}
}  // namespace

std::string RoomHandlers::Vector3Text(const ScriptRuntime::Vector3& v)
{
    return StringFormat("({0}, {1}, {2})", v.X, v.Y, v.Z);
}

// Users.

void Msg_RC_Enter_Handler::Execute(const Msg::Msg_RC_Enter& msg, RoomContext& room)
{
    // Enter does not create anything. It brings back a user the world already knows, and an
    // unknown id ends here.
    MechaInfo* user = UserOfPush(room.World, msg.role_id(), "Msg_RC_Enter");
    if (!user)
        return;
    // The position is optional in the message. When absent, the user is placed at x 0, z 0 rather
    // than left where it was.
    float x = msg.position() ? msg.position()->x() : 0;
    float z = msg.position() ? msg.position()->z() : 0;
    user->SetGuid(msg.guid());
    user->SetCampId(msg.camp_id());
    SetGround(*user, x, z);
    // The logic state is set whether or not there is a view. Only the steps on the actor depend on
    // one, and an actor id of 0 means none.
    if (room.World.ActorIdOf(msg.role_id())) {
        room.World.SetViewVisible(msg.role_id(), true);
        MoveActor(room.World, msg.role_id(), x, z);
    }
    MovementStateInfo& move = user->GetMovementStateInfo();
    move.SetFaceDir(msg.face_dir());
    move.SetMoveDir(msg.move_dir());
    SetMoving(*user, msg.is_moving());
}

void Msg_RC_Disappear_Handler::Execute(const Msg::Msg_RC_Disappear& msg, RoomContext& room)
{
    MechaInfo* user = UserOfPush(room.World, msg.role_id(), "Msg_RC_Disappear");
    if (!user)
        return;
    LogSystem::Info("Hide Player {0} link id {1} position {2} for Msg_RC_Disappear", user->GetId(), user->GetLinkId(),
                    Vector3Text(user->GetMovementStateInfo().GetPosition3D()));
    // Only hides the view. The character and its view stay in place, which is what lets a later
    // Msg_RC_Enter show them again.
    room.World.SetViewVisible(msg.role_id(), false);
}

void Msg_RC_Dead_Handler::Execute(const Msg::Msg_RC_Dead& msg, RoomContext& room)
{
    // Looks among the mechas alone, so no cast is needed.
    MechaInfo* user = room.World.GetMechaInfoById(msg.role_id());
    if (!user)
        return;
    // A user that local play has already brought to death is not killed a second time; the body
    // flag and the stop below apply in both cases.
    if (!user->Vitals().IsDead()) {
        user->Vitals().SetHp(OT_Absolute, 0);
        user->SetIsMoving(false);
    }
    // Marks the character as a body. Msg_RC_Revive takes the same bit away again.
    user->StateFlags().SetStateFlag(OT_AddBit, CST_BODY);
    SetMoving(*user, false);
    user->GetMovementStateInfo().SetIsSkillMoving(false);
    ClearGfxControl(room.World, msg.role_id());
    // Asked by id, so an observer who follows the dead user gets the same handling as the player
    // whose own mecha died.
    if (IsCameraTarget(room.World, msg.role_id()))
        room.World.SetCurMechaDead();

    // The killer id names an equipment object, not a mecha; the killing player is found through
    // the weapon's owner. If either lookup fails, no kill line is shown, but the death still goes
    // on.
    EquipmentInfo* weapon = room.World.GetEquipmentById(msg.killer_id());
    if (MechaInfo* killer = weapon ? room.World.GetMechaInfoById(weapon->OwnerId()) : nullptr) {
        // The colours show sides as seen from this client. If the killer is in the player's camp,
        // the killer's name gets 3ab3ff and the victim's ff3000; otherwise the two are swapped.
        bool friendKill = killer->GetCampId() == room.World.MyCampId();
        // The names are the players' own text: escaped, so that only the
        // colour tags made here are markup.
        std::string text = StringFormat("<color=#{0}>{1}</color> [{2}] <color=#{3}>{4}</color>",
                                        friendKill ? "3ab3ff" : "ff3000", Ui::RichText::Escape(killer->GetNickName()),
                                        Ui::RichText::Escape(weapon->GetName()), friendKill ? "ff3000" : "3ab3ff",
                                        Ui::RichText::Escape(user->GetNickName()));
        room.World.PublishGfxEvent(GfxTopics::GeOnKill, text, std::string());
    }
    // The view is taken down before the character it shows, with true so that the death show
    // plays.
    room.World.DestroyUserView(msg.role_id(), true);
    // Must stay last: the kill line above still reads the user's nickname, and the pointer is not
    // to be used once the character is destroyed.
    room.World.DestroyCharacterById(msg.role_id());
}

void Msg_RC_Revive_Handler::Execute(const Msg::Msg_RC_Revive& msg, RoomContext& room)
{
    // Revives a user that is still registered; for an id the world no longer holds, the message
    // has no effect.
    MechaInfo* user = FindUser(room.World, msg.role_id());
    if (!user)
        return;
    float x = msg.position() ? msg.position()->x() : 0;
    float z = msg.position() ? msg.position()->z() : 0;
    user->SetCampId(msg.camp_id());
    user->StateFlags().SetStateFlag(OT_RemoveBit, CST_BODY);
    SetMoving(*user, false);
    MovementStateInfo& move = user->GetMovementStateInfo();
    // The height is reset to 0, as the message gives only x and z here.
    move.SetPosition(x, 0, z);
    move.SetFaceDir(msg.face_direction());
    // The wanted facing is set along with the actual one. Otherwise the user would stand up and
    // then turn towards the facing it wanted before it died.
    move.SetWantFaceDir(msg.face_direction());
    user->Vitals().SetDeadTime(0);
    // Narrower than the camera check below: only the player's own revival runs RelivePlayer, not
    // that of a user being followed.
    if (msg.role_id() == room.World.PlayerSelfId())
        room.World.RelivePlayer();
    if (room.World.ActorIdOf(msg.role_id())) {
        room.World.SetViewVisible(msg.role_id(), true);
        MoveActor(room.World, msg.role_id(), x, z);
        // The view has its own shared record with facing and death flag, so the new values are
        // written there too. It may be null even after the actor check, hence the test.
        if (auto info = room.World.SharedInfoOf(msg.role_id())) {
            info->FaceDir = msg.face_direction();
            info->WantFaceDir = msg.face_direction();
            info->IsDead = false;
        }
        LogSystem::Info("Show Player {0} link id {1} position {2} for Msg_RC_Revive", user->GetId(), user->GetLinkId(),
                        Vector3Text(move.GetPosition3D()));
    }
    if (IsCameraTarget(room.World, msg.role_id())) {
        // The camera jumps to the actor at once instead of gliding. Without an actor there is
        // nothing to follow, so only the log line is written.
        if (int actor = room.World.ActorIdOf(msg.role_id()))
            GfxSystem::Instance().Objects().SendMessage("GfxGameRoot", "CameraFollowImmediately", actor);
        LogSystem::Info("[Camera State] FollowCharacter:{0} {1}", msg.role_id(), Vector3Text(move.GetPosition3D()));
    }
}

void Msg_RC_UserReliveResult_Handle::Execute(const Msg::Msg_RC_UserReliveResult&, RoomContext&)
{
    // The message has no frame id: the room never sends it.
}

// Takes or releases control of another character. A controller is needed in both cases; the
// controlled one is required only for taking, so a release still goes through after it has gone.
void Msg_RC_ControlObject_Handler::Execute(const Msg::Msg_RC_ControlObject& msg, RoomContext& room)
{
    CharacterInfo* controller = room.World.GetCharacterById(msg.controller_id());
    if (!controller)
        return;
    CharacterInfo* controlled = room.World.GetCharacterById(msg.controlled_id());
    if (msg.control_or_release()) {
        // Control is refused if either side is dead, and nothing has been changed by then.
        if (!controlled || controller->Vitals().IsDead() || controlled->Vitals().IsDead())
            return;
        CharacterInfo::ControlObject(controller, controlled);
        const MovementStateInfo& target = controlled->GetMovementStateInfo();
        // Puts the controller on the spot of the character it takes over and gives it the same
        // facing, so that both start aligned. This runs after ControlObject has linked them.
        SetGround(*controller, target.PositionX(), target.PositionZ());
        controller->GetMovementStateInfo().SetFaceDir(target.GetFaceDir());
        return;
    }
    CharacterInfo::ReleaseControlObject(controller, controlled);
    // Stops the released character, which would otherwise keep the movement its controller last
    // gave it.
    if (controlled)
        SetMoving(*controlled, false);
    // Only a mecha that has a view is shown again; an NPC as controller keeps its visibility.
    if (dynamic_cast<MechaInfo*>(controller) && room.World.ActorIdOf(msg.controller_id())) {
        room.World.SetViewVisible(msg.controller_id(), true);
        LogSystem::Info("Show Player {0} link id {1} position {2} for Msg_RC_ControlObject", msg.controller_id(),
                        controller->GetLinkId(), Vector3Text(controller->GetMovementStateInfo().GetPosition3D()));
    }
}

void Msg_RC_CampChanged_Handler::Execute(const Msg::Msg_RC_CampChanged& msg, RoomContext& room)
{
    CharacterInfo* obj = room.World.GetCharacterById(msg.obj_id());
    if (!obj)
        return;
    obj->SetCampId(msg.camp_id());
    // The camp is held twice, in the character and in the record shared with the view. Both must
    // change, or the view would go on showing the old side.
    if (auto info = room.World.SharedInfoOf(msg.obj_id()))
        info->CampId = msg.camp_id();
}

void Msg_RC_ChooseMechaResult_Handler::Execute(const Msg::Msg_RC_ChooseMechaResult& msg, RoomContext& room)
{
    // Result 0 is answered with an empty create request to the room. With any other result nothing
    // is sent.
    if (msg.result() == 0)
        room.Client.SendMessage(Msg::Msg_CRC_Create());
}

// NPCs.

void Msg_RC_CreateNpc_Handler::Execute(const Msg::Msg_RC_CreateNpc& msg, RoomContext& room)
{
    // A repeated create for a known id is ignored, so the existing NPC keeps its state and does
    // not get a second view or controller.
    if (room.World.GetCharacterById(msg.npc_id())) {
        LogSystem::Info("NpcCreate obj already exist:{0} unit:{1}", msg.npc_id(), msg.unit_id());
        return;
    }
    LogSystem::Info("NpcCreate:{0} unit:{1}", msg.npc_id(), msg.unit_id());
    // A unit id of -1 means the NPC has no unit row in the scene and is made from its link id
    // instead. With unit 12 it comes from the scene's row 12, and the link id is not used.
    NpcInfo* npc = msg.unit_id() == -1 ? room.World.CreateNpcByLinkId(msg.npc_id(), msg.link_id())
                                       : room.World.CreateNpc(msg.npc_id(), msg.unit_id());
    if (!npc)
        return;
    npc->SetLevel(msg.level());
    // The room drives this NPC through its move, face and target messages, so the local AI is
    // switched off. Msg_RC_DropNpc does the opposite.
    npc->Behaviour().SetAIEnable(false);
    if (msg.cur_pos())
        SetGround(*npc, msg.cur_pos()->x(), msg.cur_pos()->z());
    npc->GetMovementStateInfo().SetFaceDir(msg.face_direction());
    SetMoving(*npc, false);
    // Zero and negative values count as "not given", for the camp and for the owner below, and
    // leave what creation set.
    if (msg.camp_id() > 0)
        npc->SetCampId(msg.camp_id());
    if (msg.owner_id() > 0)
        npc->SetOwnerId(msg.owner_id());
    // Comes after position, facing, camp and owner, so that the view is built for an NPC whose
    // state is already settled.
    room.World.CreateNpcView(msg.npc_id());
    // Has to precede the partner part below, which starts a skill through the controller installed
    // here.
    room.World.InstallNpcSkillController(*npc);
    if (npc->NpcType() != c_PartnerNpcType)
        return;
    // Only the partner of this client's player is linked to the player and reported to the
    // interface. Its health share starts at 1.0, that is full; Msg_RC_DestroyNpc sets it to 0.
    if (npc->OwnerId() == room.World.PlayerSelfId()) {
        if (MechaInfo* self = room.World.GetPlayerSelf())
            self->SetPartnerId(npc->GetId());
        room.World.SetActivePartnerHpPercent(1.0f);
        room.World.PublishGfxEvent(GfxTopics::GePartnerSummonResult, true);
    }
    // From here on it applies to the partners of other users as well, so their born skill is also
    // played on this client. An owner who is unknown or has no partner data ends it.
    MechaInfo* owner = FindUser(room.World, npc->OwnerId());
    if (!owner || !owner->GetPartnerInfo())
        return;
    int bornSkill = owner->GetPartnerInfo()->BornSkill();
    // The skill is added to the NPC's own list first, because the controller is told to start it
    // by id in the next step.
    npc->GetSkillStateInfo().AddSkill(std::make_unique<SkillInfo>(bornSkill, 0));
    if (ISkillController* controller = npc->SkillController())
        controller->ForceStartSkill(bornSkill, -1);
}

void Msg_RC_NpcEnter_Handler::Execute(const Msg::Msg_RC_NpcEnter& msg, RoomContext& room)
{
    CharacterInfo* obj = room.World.GetCharacterById(msg.npc_id());
    if (!obj) {
        LogSystem::Info("NpcEnter obj don't exist:{0}", msg.npc_id());
        return;
    }
    // Logged before the cast, so a character that is no NPC still shows up in the log, though
    // nothing is done to it.
    LogSystem::Info("NpcEnter:{0} unit:{1} FaceDir:{2}", msg.npc_id(), obj->GetUnitId(), msg.face_direction());
    auto* npc = dynamic_cast<NpcInfo*>(obj);
    if (!npc)
        return;
    SetGround(*npc, msg.cur_pos_x(), msg.cur_pos_z());
    if (room.World.ActorIdOf(msg.npc_id())) {
        // Moved before it is made visible, so that the NPC does not flash up at its old place.
        MoveActor(room.World, msg.npc_id(), msg.cur_pos_x(), msg.cur_pos_z());
        room.World.SetViewVisible(msg.npc_id(), true);
    }
    npc->GetMovementStateInfo().SetFaceDir(msg.face_direction());
    SetMoving(*npc, false);
    // Clears whatever AI state was left from before the NPC disappeared; it starts afresh from the
    // position just set.
    npc->GetAiStateInfo().Reset();
}

void Msg_RC_NpcDisappear_Handler::Execute(const Msg::Msg_RC_NpcDisappear& msg, RoomContext& room)
{
    NpcInfo* npc = NpcOfPush(room.World, msg.npc_id(), "NpcDisappear");
    if (!npc)
        return;
    SetMoving(*npc, false);
    // Skill movement is a separate flag from ordinary movement, so both have to be cleared to
    // bring the NPC to rest.
    npc->GetMovementStateInfo().SetIsSkillMoving(false);
    if (room.World.ActorIdOf(msg.npc_id())) {
        ClearGfxControl(room.World, msg.npc_id());
        room.World.SetViewVisible(msg.npc_id(), false);
    }
}

// Leaves the dead NPC and its view in the world, with health at 0, as a corpse. Removal is the job
// of Msg_RC_DestroyNpc.
void Msg_RC_NpcDead_Handler::Execute(const Msg::Msg_RC_NpcDead& msg, RoomContext& room)
{
    NpcInfo* npc = NpcOfPush(room.World, msg.npc_id(), "NpcDead");
    if (!npc)
        return;
    npc->Vitals().SetHp(OT_Absolute, 0);
    npc->StateFlags().SetGfxStateFlag(0);
    SetMoving(*npc, false);
    if (int actor = room.World.ActorIdOf(msg.npc_id())) {
        // The dead actor is put on another layer and loses its health bar. Without a view both
        // steps are skipped.
        GfxSystem::Instance().Objects().SetLayer(actor, "NoBlockMonster");
        room.World.PublishGfxEvent(GfxTopics::GeDelNpcHpbar, actor);
    }
}

void Msg_RC_DestroyNpc_Handler::Execute(const Msg::Msg_RC_DestroyNpc& msg, RoomContext& room)
{
    NpcInfo* npc = NpcOfPush(room.World, msg.npc_id(), "NpcDestroy");
    if (!npc)
        return;
    // Mirrors the partner part of Msg_RC_CreateNpc. It must run before the character is destroyed,
    // since type and owner are read from it.
    if (npc->NpcType() == c_PartnerNpcType && npc->OwnerId() == room.World.PlayerSelfId())
        room.World.SetActivePartnerHpPercent(0.0f);
    // The actor id is fetched while the view still exists; after DestroyNpcView it would be 0 and
    // the health bar event would not be sent.
    if (int actor = room.World.ActorIdOf(msg.npc_id())) {
        if (msg.need_play_effect())
            GfxSystem::Instance().Objects().SendMessage(actor, "OnEventDead", npc->NpcType());
        room.World.PublishGfxEvent(GfxTopics::GeDelNpcHpbar, actor);
    }
    // View first, then the character with its skill controller. The NPC pointer must not be used
    // below this point.
    room.World.DestroyNpcView(msg.npc_id());
    room.World.DestroyCharacterById(msg.npc_id());
}

void Msg_RC_DropNpc_Handler::Execute(const Msg::Msg_RC_DropNpc& msg, RoomContext& room)
{
    if (room.World.GetCharacterById(msg.npc_id())) {
        LogSystem::Info("DropNpc obj already exist {0}", msg.npc_id());
        return;
    }
    // The drop appears where its source stands, so without the source NPC there is no position and
    // no drop is made.
    CharacterInfo* from = room.World.GetCharacterById(msg.from_npc_id());
    if (!from) {
        LogSystem::Info("DropNpc obj from npc not exist {0}", msg.from_npc_id());
        return;
    }
    // Copied by value before the new character is created, so the rest does not depend on the
    // source any more.
    ScriptRuntime::Vector3 pos = from->GetMovementStateInfo().GetPosition3D();
    NpcInfo* npc = room.World.CreateNpcByLinkId(msg.npc_id(), msg.link_id());
    if (!npc)
        return;
    // Drops run on the local AI, unlike the NPCs of Msg_RC_CreateNpc. The AI logic and the drop
    // data set below are what it works with.
    npc->Behaviour().SetAIEnable(true);
    npc->SetIsBorning(true);
    // Starts half a unit above the source: from a height of 2.0 the drop begins at 2.5.
    npc->GetMovementStateInfo().SetPosition(pos.X, pos.Y + 0.5f, pos.Z);
    SetMoving(*npc, false);
    if (msg.camp_id() > 0)
        npc->SetCampId(msg.camp_id());
    if (msg.owner_id() > 0)
        npc->SetOwnerId(msg.owner_id());
    room.World.InstallNpcSkillController(*npc);
    npc->GetAiStateInfo().SetAiLogic(1001);
    auto drop = std::make_shared<DropOutInfo>();
    drop->DropType = static_cast<DropOutType>(msg.drop_type());
    drop->Model = msg.model().value_or("");
    drop->Particle = msg.effect().value_or("");
    drop->Value = msg.drop_num();
    // The AI data shares ownership of the drop record, so it outlives this handler.
    npc->GetAiStateInfo().AiDatas().AddData(drop);
    npc->Appearance().SetModel(msg.model().value_or(""));
    // Made last, because the model from the message replaces the NPC's own just above and the view
    // has to be built with it.
    room.World.CreateNpcView(msg.npc_id());
}

void Msg_RC_SyncNpcOwnerId_Handler::Execute(const Msg::Msg_RC_SyncNpcOwnerId& msg, RoomContext& room)
{
    if (NpcInfo* npc = FindNpc(room.World, msg.npc_id()))
        npc->SetOwnerId(msg.owner_id());
}

// Movement.

void Msg_RC_UserMove_Handler::Execute(const Msg::Msg_RC_UserMove& msg, RoomContext& room)
{
    MechaInfo* user = FindUser(room.World, msg.role_id());
    if (!user)
        return;
    MovementStateInfo& move = user->GetMovementStateInfo();
    // A stop is exact: the user is set straight to the room's position, in the logic and on the
    // actor, and its AI waits. The direction and target fields are not read.
    if (!msg.is_moving()) {
        SetGround(*user, msg.cur_pos_x(), msg.cur_pos_z());
        MoveActor(room.World, msg.role_id(), msg.cur_pos_x(), msg.cur_pos_z());
        SetMoving(*user, false);
        user->GetAiStateInfo().ChangeToState(c_AiStateWait);
        return;
    }
    move.SetMoveDir(msg.move_direction());
    // While moving, the position is passed on with the average round trip time, as the room's
    // position is already somewhat old on arrival. This is a correction, not the direct placement
    // used for a stop.
    room.World.AdjustCharacterPosition(msg.role_id(), msg.cur_pos_x(), msg.cur_pos_z(),
                                       static_cast<double>(TimeUtility::AverageRoundtripTime()), msg.move_direction());
    room.World.AdjustCharacterFaceDir(msg.role_id(), msg.face_direction());
    SetMoving(*user, true);
    user->Attributes().SetVelocityCoefficient(msg.velocity_coefficient());
    // The message has a target in x and z only, so the height is taken from where the user is now.
    move.SetTargetPosition(ScriptRuntime::Vector3(msg.target_pos_x(), move.PositionY(), msg.target_pos_z()));
    // The logic is set only when it differs, so a run of move messages does not set it anew each
    // time. It must be in place before the change to the move state.
    if (user->GetAiStateInfo().AiLogic() != c_UserClientAiLogic)
        user->GetAiStateInfo().SetAiLogic(c_UserClientAiLogic);
    user->GetAiStateInfo().ChangeToState(c_AiStateMove);
}

void Msg_RC_NpcMove_Handler::Execute(const Msg::Msg_RC_NpcMove& msg, RoomContext& room)
{
    NpcInfo* npc = FindNpc(room.World, msg.npc_id());
    if (!npc)
        return;
    MovementStateInfo& move = npc->GetMovementStateInfo();
    // Movement mode and speed are taken from the message when stopping too, so the NPC keeps the
    // room's values for its next start.
    if (!msg.is_moving()) {
        SetGround(*npc, msg.cur_pos_x(), msg.cur_pos_z());
        MoveActor(room.World, msg.npc_id(), msg.cur_pos_x(), msg.cur_pos_z());
        move.SetMovementMode(static_cast<MovementMode>(msg.move_mode()));
        npc->Attributes().GetActualProperty().SetMoveSpeed(OT_Absolute, msg.velocity());
        SetMoving(*npc, false);
        npc->GetAiStateInfo().ChangeToState(c_AiStateWait);
        return;
    }
    move.SetMoveDir(msg.move_direction());
    room.World.AdjustCharacterFaceDir(msg.npc_id(), msg.face_direction());
    // Unlike a user's move, this branch neither reads the current position nor changes the AI
    // state; the NPC goes on from where it stands towards the target set below.
    SetMoving(*npc, true);
    npc->Attributes().SetVelocityCoefficient(msg.velocity_coefficient());
    move.SetMovementMode(static_cast<MovementMode>(msg.move_mode()));
    npc->Attributes().GetActualProperty().SetMoveSpeed(OT_Absolute, msg.velocity());
    move.SetTargetPosition(ScriptRuntime::Vector3(msg.target_pos_x(), move.PositionY(), msg.target_pos_z()));
}

namespace {
// A facing from the room: a sleeping character keeps its own.
void TurnAwakeCharacter(IRoomWorld& world, CharacterInfo* character, std::int32_t id, float faceDirection)
{
    // The null case covers both an unknown id and a character of the wrong kind, since the callers
    // pass the result of their finder unchecked.
    if (!character || character->StateFlags().IsHaveStateFlag(CST_Sleep))
        return;
    // The wanted facing is kept in the logic state, while the control operation turns the
    // character towards it. Both are skipped during sleep, so the facing is not made up for on
    // waking.
    character->GetMovementStateInfo().SetWantFaceDir(faceDirection);
    world.AdjustCharacterFaceDir(id, faceDirection);
}
}  // namespace

void Msg_RC_UserFace_Handler::Execute(const Msg::Msg_RC_UserFace& msg, RoomContext& room)
{
    TurnAwakeCharacter(room.World, FindUser(room.World, msg.role_id()), msg.role_id(), msg.face_direction());
}

void Msg_RC_NpcFace_Handler::Execute(const Msg::Msg_RC_NpcFace& msg, RoomContext& room)
{
    TurnAwakeCharacter(room.World, FindNpc(room.World, msg.npc_id()), msg.npc_id(), msg.face_direction());
}

void Msg_RC_NpcTarget_Handler::Execute(const Msg::Msg_RC_NpcTarget& msg, RoomContext& room)
{
    LogSystem::Info("NpcTarget, npc:{0} target:{1}", msg.npc_id(), msg.target_id());
    if (NpcInfo* npc = FindNpc(room.World, msg.npc_id())) {
        npc->GetAiStateInfo().SetTarget(msg.target_id());
        // The AI time restarts from 0 with each new target, so time counted for the previous one
        // does not carry over.
        npc->GetAiStateInfo().SetTime(0);
    }
}

void Msg_RC_AdjustPosition_Handler::Execute(const Msg::Msg_RC_AdjustPosition& msg, RoomContext& room)
{
    // Applies to users only. The logic position and the actor are set together, so that the two do
    // not drift apart.
    if (MechaInfo* user = FindUser(room.World, msg.role_id())) {
        SetGround(*user, msg.x(), msg.z());
        MoveActor(room.World, msg.role_id(), msg.x(), msg.z());
    }
}
