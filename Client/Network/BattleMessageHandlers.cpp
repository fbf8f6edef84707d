// Handlers of the room's decisions in a battle (skills, impacts, damage and
// properties), of the battle's flow and results, and of the room's scripted
// commands (events, engine messages, camera and interface).

#include <charconv>
#include <string_view>
#include <utility>

#include "Client/Network/RoomHandlerSupport.h"
#include "Client/Network/RoomMessageHandlers.h"
#include "Common/Foundation/ClientException.h"
#include "Common/Foundation/ExceptionBoundary.h"
#include "Common/Foundation/LogSystem.h"
#include "GameObjects/Characters/KillRefreshSkill.h"
#include "GameObjects/Characters/MechaInfo.h"
#include "GameObjects/Characters/NpcInfo.h"
#include "GameObjects/Characters/TalentAttribute.h"
#include "GameObjects/Managers/SceneCharacters.h"
#include "GameObjects/Skills/ISkillController.h"
#include "GameObjects/Skills/SkillInfo.h"
#include "GfxLogicBridge/RoomTopics.h"
#include "ImpactSystem/Logics/ImpactLogic_SuperArmorShield.h"

namespace Msg = MerrowgateMessage;
using namespace RoomHandlers;

namespace {

// The receivers a room's engine message may reach.
enum GfxReceiver : unsigned {
    // Each value is one bit, so an entry below can combine receivers and MayRoomSend can test for
    // one of them with a single AND.
    c_RootObject = 1,   // "GfxGameRoot", by name
    c_SceneObject = 2,  // any other object, by name
    c_Tagged = 4,       // the objects of a tag
    c_Character = 8,    // the scene object of a character, by its id
};

// Method only views its text, so an entry must name a string that outlives the table, as the
// literals below do.
struct SendableGfxMessage {
    std::string_view Method;
    unsigned Receivers;
};

// Engine messages that a room may send, each with the receivers it may reach:
// the camera and interface commands of the root object, the doors of air
// walls, and a character's death.
constexpr SendableGfxMessage c_SendableGfxMessages[] = {
    {"CameraFollow", c_RootObject},
    {"CameraFollowImmediately", c_RootObject},
    {"CameraLookat", c_RootObject},
    {"CameraLookatImmediately", c_RootObject},
    {"CameraYaw", c_RootObject},
    {"CameraHeight", c_RootObject},
    {"CameraDistance", c_RootObject},
    {"CameraEnable", c_RootObject},
    {"TriggerStory", c_RootObject},
    {"ShowUi", c_RootObject},
    {"OpenDoor", c_SceneObject | c_Tagged},
    {"CloseDoor", c_SceneObject | c_Tagged},
    {"OnEventDead", c_Character},
};

// Refuses a method that is not in the table, and a listed one whose mask lacks the receiver's bit.
// OpenDoor has the mask 2 | 4 = 6: for c_Tagged 6 & 4 is 4, so it may go; for c_RootObject 6 & 1
// is 0, so it may not. The receiver must be a single bit, because an overlap in one bit is enough
// to pass.
bool MayRoomSend(std::string_view method, GfxReceiver receiver)
{
    for (const SendableGfxMessage& sendable : c_SendableGfxMessages)
        if (sendable.Method == method)
            return (sendable.Receivers & receiver) != 0;
    return false;
}

// The tag flag is tested before the name, so a tag that happens to be spelled "GfxGameRoot" still
// counts as c_Tagged and cannot carry a root command: CameraYaw sent that way gives 1 & 4 = 0 and
// is refused.
GfxReceiver ReceiverByName(const std::string& name, bool withTag)
{
    if (withTag)
        return c_Tagged;
    return name == "GfxGameRoot" ? c_RootObject : c_SceneObject;
}

// Turns one argument's text into the value its type code asks for: 0 gives an empty any and
// ignores the text, 1 an std::int32_t, 2 a float, and any other code the text itself as a
// std::string. Throws ArgumentException when the text of a 1 or 2 is not entirely a number.
std::any ConvertArg(std::int32_t type, const std::string& text)
{
    const char* begin = text.data();
    const char* end = begin + text.size();
    switch (type) {
    case 0:
        return std::any();
    case 1: {
        std::int32_t value = 0;
        auto [ptr, ec] = std::from_chars(begin, end, value);
        // The error code catches text that does not start with a number or is out of range, and
        // the end pointer catches leftovers. "12" gives 12; "12a" stops at the "a" and is refused,
        // and "3000000000" does not fit 32 bits and is refused too.
        if (ec != std::errc() || ptr != end || text.empty())
            throw ArgumentException("not an integer: \"" + text + "\"");
        // The any holds exactly std::int32_t; an any_cast to another integer type would fail on
        // it.
        return value;
    }
    case 2: {
        float value = 0;
        auto [ptr, ec] = std::from_chars(begin, end, value);
        // from_chars ignores the locale, so "1.5" reads the same on a machine whose decimal sign
        // is a comma.
        if (ec != std::errc() || ptr != end || text.empty())
            throw ArgumentException("not a number: \"" + text + "\"");
        return value;
    }
    default:
        return text;
    }
}

// One argument goes by itself, any other number as the array.
std::any EngineArgument(ObjectArray args)
{
    // The element is moved out, which is fine because args is this function's own copy.
    if (args.size() == 1)
        return std::move(args[0]);
    // No arguments also end here: the receiver then gets an any holding an empty array, not an
    // empty any.
    return std::any(std::move(args));
}

// Packs a camera value and its smoothing lag, in that order, as the one argument SendMessage
// takes. Callers cast the lag to float because the braces do not accept a narrowing conversion.
std::any FloatPair(float a, float b) { return std::any(std::vector<float>{a, b}); }

// The common path of the single and the packaged property message. The values here are absolute,
// unlike the HP change in Msg_RC_ImpactDamage, so applying the same message twice leaves the same
// HP, energy and state.
void ApplyProperty(IRoomWorld& world, const Msg::Msg_RC_SyncProperty& msg)
{
    CharacterInfo* obj = world.GetCharacterById(msg.role_id());
    if (!obj)
        return;
    LogSystem::Info("---set {2} hp to {0}/{1}", msg.hp(), obj->Attributes().GetActualProperty().HpMax(), msg.role_id());
    obj->Vitals().SetHp(OT_Absolute, msg.hp());
    obj->Vitals().SetEnergy(OT_Absolute, msg.np());
    // The whole word is replaced.
    obj->StateFlags().SetStateFlag(OT_RemoveBit, ~0);
    // Adding bits alone would keep stale ones: with 0110 set and 0001 received, the result would
    // be 0111. Clearing first leaves 0001.
    obj->StateFlags().SetStateFlag(OT_AddBit, msg.state());
}

}  // namespace

// Converts in message order and gives up the whole list when one argument fails, since the
// exception of ConvertArg passes through; callers catch it, so no message goes out with part of
// its arguments. As the template's body is in a .cpp file, other source files can use only the
// instantiations made here.
template <class EventArg>
ObjectArray RoomHandlers::ConvertArgs(const std::vector<EventArg>& args)
{
    ObjectArray converted;
    converted.reserve(args.size());
    for (const EventArg& arg : args)
        converted.push_back(ConvertArg(arg.val_type(), arg.str_val().value_or("")));
    return converted;
}

// Skills, impacts, damage and properties.

void Msg_RC_AddSkill_Handler::Execute(const Msg::Msg_RC_AddSkill& msg, RoomContext& room)
{
    CharacterInfo* obj = room.World.GetCharacterById(msg.obj_id());
    // A skill the character already has is left alone, so a repeated message does not replace its
    // SkillInfo and the state kept in it.
    if (obj && !obj->GetSkillStateInfo().GetSkillInfoById(msg.skill_id()))
        obj->GetSkillStateInfo().AddSkill(std::make_unique<SkillInfo>(msg.skill_id(), 0));
}

void Msg_RC_RemoveSkill_Handler::Execute(const Msg::Msg_RC_RemoveSkill& msg, RoomContext& room)
{
    if (CharacterInfo* obj = room.World.GetCharacterById(msg.obj_id()))
        obj->GetSkillStateInfo().RemoveSkill(msg.skill_id());
}

void Msg_RC_RefreshItemSkills_Handler::Execute(const Msg::Msg_RC_RefreshItemSkills& msg, RoomContext& room)
{
    // dynamic_cast of a null pointer gives null, so an unknown id and a character that is not a
    // MechaInfo both end here without effect.
    if (auto* user = dynamic_cast<MechaInfo*>(room.World.GetCharacterById(msg.role_id())))
        user->RefreshItemSkills();
}

// Places and turns the NPC first and starts the skill last, so that the skill begins from the
// position and direction the room decided. The logic state is updated even when the NPC has no
// actor in the scene.
void Msg_RC_NpcSkill_Handler::Execute(const Msg::Msg_RC_NpcSkill& msg, RoomContext& room)
{
    auto* npc = dynamic_cast<NpcInfo*>(room.World.GetCharacterById(msg.npc_id()));
    if (!npc)
        return;
    LogSystem::Info("Receive Msg_RC_NpcSkill, EntityId={0}, SkillId={1}", msg.npc_id(), msg.skill_id());
    float x = msg.stand_pos() ? msg.stand_pos()->x() : 0;
    float z = msg.stand_pos() ? msg.stand_pos()->z() : 0;
    SetGround(*npc, x, z);
    npc->GetMovementStateInfo().SetFaceDir(msg.face_direction());
    // The wanted direction is set along with the current one; otherwise the old wanted direction
    // would remain as a turn still to be made.
    npc->GetMovementStateInfo().SetWantFaceDir(msg.face_direction());
    // An actor id of 0 means that the character has no scene object, and there is then no engine
    // side to bring into line.
    if (room.World.ActorIdOf(msg.npc_id())) {
        if (auto info = room.World.SharedInfoOf(msg.npc_id())) {
            info->FaceDir = msg.face_direction();
            info->WantFaceDir = msg.face_direction();
        }
        MoveActor(room.World, msg.npc_id(), x, z);
    }
    // An NPC may have no controller; it is then still moved and turned, but no skill starts.
    if (ISkillController* controller = npc->SkillController())
        controller->ForceStartSkill(msg.skill_id(), -1);
}

// Applies a damage report in a fixed order: HP, attacker record, super armor shield, then the
// attacker's kill talent. An unknown target drops the whole report, the kill credit included.
void Msg_RC_ImpactDamage_Handler::Execute(const Msg::Msg_RC_ImpactDamage& msg, RoomContext& room)
{
    CharacterInfo* obj = room.World.GetCharacterById(msg.role_id());
    if (!obj)
        return;
    LogSystem::Info("Msg_RC_ImpactDamage_Handler before---set {2} hp to {0}/{1}, damage:{3}", obj->Vitals().Hp(),
                    obj->Attributes().GetActualProperty().HpMax(), msg.role_id(), msg.hp());
    // The message's hp is a change added to the current value, not the new HP: -150 on 1,000 HP
    // leaves 850. The log lines on both sides show the value before and after.
    obj->Vitals().SetHp(OT_Relative, msg.hp());
    LogSystem::Info("Msg_RC_ImpactDamage_Handler after ---set {2} hp to {0}/{1}, damage:{3}", obj->Vitals().Hp(),
                    obj->Attributes().GetActualProperty().HpMax(), msg.role_id(), msg.hp());
    SceneCharacters::SetAttackerInfo(*obj, msg.attacker_id(), 0, msg.is_killer(), false, false, msg.hp(), msg.energy());
    UpdateEntitySuperArmorShield(obj, msg.hp());
    // The attacker is looked up separately, because it may no longer be in the world when its
    // damage is reported; the kill then counts for no talent.
    if (msg.is_killer())
        if (CharacterInfo* attacker = room.World.GetCharacterById(msg.attacker_id()))
            UpdateKillTalent(room.World, attacker);
}

void Msg_RC_ImpactDamage_Handler::UpdateEntitySuperArmorShield(CharacterInfo* character, std::int32_t damage)
{
    if (character)
        ImpactLogic_SuperArmorShield::OnDamageReported(*character, damage);
}

// Counts a kill for the sender's kill-refresh talent and, when that makes the talent refresh the
// skills, clears the cooldowns shown for the player's own character. Does nothing for a sender
// without the talent or with an inactive one.
void Msg_RC_ImpactDamage_Handler::UpdateKillTalent(IRoomWorld& world, CharacterInfo* sender)
{
    if (!sender)
        return;
    // The result is null both when the lookup gives no talent and when the one it gives is of
    // another class.
    auto* talent = dynamic_cast<KillRefreshSkill*>(
        sender->Attributes().GetTalentManager().GetTalentAttribute(AttributeId::kKillRefreshAllSkills));
    if (!talent || !talent->IsActive())
        return;
    // The kill is counted before the refresh is tried, so the present kill can be the one that
    // completes the count.
    talent->AddKillCount(*sender);
    if (!talent->RefreshSkill(*sender))
        return;
    // The count and the refresh above apply to whichever character made the kill; the interface
    // event is held back unless that is the local player.
    if (sender->GetId() != world.PlayerSelfId())
        return;
    // The slot goes out as a std::string and the cooldown as a float, since the type of an event
    // argument is part of what its subscribers read.
    for (const char* slot : {"SkillA", "SkillB", "SkillC", "SkillD", "SkillE"})
        world.PublishGfxEvent(GfxTopics::GeCastSkillCd, std::string(slot), 0.0f);
}

void Msg_RC_ImpactRage_Handler::Execute(const Msg::Msg_RC_ImpactRage& msg, RoomContext& room)
{
    // The rage is the new value, not a change, so a repeated message has no further effect.
    if (CharacterInfo* obj = room.World.GetCharacterById(msg.role_id()))
        obj->Vitals().SetRage(OT_Absolute, msg.rage());
}

void Msg_RC_StopImpact_Handler::Execute(const Msg::Msg_RC_StopImpact& msg, RoomContext& room)
{
    if (CharacterInfo* obj = room.World.GetCharacterById(msg.obj_id()))
        room.World.StopImpactById(*obj, msg.impact_id());
}

void Msg_RC_SyncProperty_Handler::Execute(const Msg::Msg_RC_SyncProperty& msg, RoomContext& room)
{
    ApplyProperty(room.World, msg);
}

void Msg_RC_SyncPropertyPackage_Handler::Execute(const Msg::Msg_RC_SyncPropertyPackage& msg, RoomContext& room)
{
    // Entries are applied in message order: an unknown id skips just its own entry, and if an id
    // occurs twice the later entry wins.
    for (const auto& property : msg.properties())
        ApplyProperty(room.World, property);
}

void Msg_RC_UpdateCoefficient_Handler::Execute(const Msg::Msg_RC_UpdateCoefficient& msg, RoomContext& room)
{
    CharacterInfo* obj = room.World.GetCharacterById(msg.obj_id());
    if (!obj)
        return;
    obj->Attributes().SetHpMaxCoefficient(msg.hpmax_coefficient());
    obj->Attributes().SetEnergyMaxCoefficient(msg.hpmax_coefficient());
    // Recalculation comes last, so that it runs with the new coefficients in place.
    room.World.RecalcAttributes(*obj);
}

// Battle flow.

void Msg_RC_EnterScene_Handler::Execute(const Msg::Msg_RC_EnterSceneResult& msg, RoomContext& room)
{
    room.World.SetMechas(msg.mechas(), msg.cur_mecha_index());
    // Msg_RC_SyncBattleResult_Handler compares the winning camp with the world's camp id, so this
    // must be stored before a result arrives.
    room.World.SetMyCampId(msg.camp_id());
}

void Msg_RC_StartCountDown_Handler::Execute(const Msg::Msg_RC_StartCountDown& msg, RoomContext& room)
{
    room.World.PublishGfxEvent(GfxTopics::GeSetmatchTime, msg.count_down_to_start(), msg.count_down_to_end(), 0);
}

void Msg_RC_Battleinfo_Handler::Execute(const Msg::Msg_RC_BattleInfo& msg, RoomContext& room)
{
    const auto& towers = msg.power_tower();
    // A tower is identified by its position in the message, starting at 0, so the order of the
    // list matters: the third entry sets tower 2.
    for (std::size_t i = 0; i < towers.size(); ++i)
        room.World.SetTowerCampId(static_cast<std::int32_t>(i), towers[i].camp_id(), towers[i].status());
    // Published after the loop, so that a subscriber reading tower camps from the world finds the
    // new ones.
    room.World.PublishGfxEvent(GfxTopics::GeRefreshBattleInfo, msg);
}

void Msg_RC_SyncBattleResult_Handler::Execute(const Msg::Msg_RC_SyncBattleResult& msg, RoomContext& room)
{
    room.World.SetNeedAskBattleResult(true);
    // Subscribers get a bool, true when the winning camp is the player's own; the full result
    // follows in the second event.
    room.World.PublishGfxEvent(GfxTopics::GeBattleResult, msg.win_campid() == room.World.MyCampId());
    room.World.PublishGfxEvent(GfxTopics::GeRefreshBattleResultInfo, msg);
}

void Msg_RC_SyncCombatStatisticInfo_Handler::Execute(const Msg::Msg_RC_SyncCombatStatisticInfo& msg, RoomContext& room)
{
    if (MechaInfo* user = room.World.GetMechaInfoById(msg.role_id()))
        user->GetCombatStatisticInfo().SetDeadCount(msg.dead_count());
}

void Msg_RC_SyncSceneKillNpc_Handler::Execute(const Msg::Msg_RC_SceneKillCount& msg, RoomContext&)
{
    LogSystem::Info("Msg_RC_SceneKillCount, COUNT={0} ", msg.kill_count());
}

void Msg_RC_PvpCombatInfo_Handler::Execute(const Msg::Msg_RC_PvpCombatInfo&, RoomContext&) { }

void Msg_RC_MissionCompleted_Handler::Execute(const Msg::Msg_RC_MissionCompleted&, RoomContext&) { }

// Leaves the battle before asking for the new scene. A scene id below 1 stands for the city: 0
// leads to CitySceneId(), while 5 leads to scene 5.
void Msg_RC_ChangeScene_Handler::Execute(const Msg::Msg_RC_ChangeScene& msg, RoomContext& room)
{
    room.Client.QuitBattle(false);
    std::int32_t target = msg.main_scene_id() < 1 ? room.World.CitySceneId() : msg.main_scene_id();
    room.World.ChangeScene(target);
}

void Msg_RC_DebugSpaceInfo_Handler::Execute(const Msg::Msg_RC_DebugSpaceInfo& msg, RoomContext& room)
{
    room.World.UpdateSpaceInfoViews(msg);
}

// Events, engine messages, camera and interface commands.

void Msg_RC_PublishEvent_Handler::Execute(const Msg::Msg_RC_PublishEvent& msg, RoomContext& room)
{
    // An absent name or group is looked up as an empty string instead of being refused separately.
    std::string name = msg.ev_name().value_or("");
    std::string group = msg.group().value_or("");
    // Only the battle interface's topics that the catalogue marks for a room:
    // never a GM, lobby or world command, on either channel.
    const RoomTopicName* topic = RoomTopics::Find(name, group);
    if (!topic) {
        LogSystem::Warn("Msg_RC_PublishEvent_Handler: event \"{0}\" in group \"{1}\" is not one a room may publish",
                        name, group);
        return;
    }
    ObjectArray args;
    try {
        // Runs after the topic check, so the arguments of a refused event are never parsed. A
        // failure here ends the handler before either channel has seen the event.
        args = ConvertArgs(msg.args());
    } catch (const std::exception& e) {
        Boundary::LogCaught(e, "Msg_RC_PublishEvent_Handler throw exception:{0}\n{1}");
        return;
    }
    try {
        // As the topic's subscribers take them: a bool as a bool, not as 1.
        args = topic->Carry(args);
    } catch (const ArgumentException& e) {
        LogSystem::Warn("Msg_RC_PublishEvent_Handler: event \"{0}\" in group \"{1}\" not published: {2}", name, group,
                        std::string(e.what()));
        return;
    }
    // An exception thrown while publishing is logged here and does not reach the message dispatch.
    try {
        // The topic check and the conversion above serve both channels; the flag just picks where
        // the event goes.
        if (msg.is_logic_event())
            GfxSystem::EventChannelForLogic().Publish(name, group, args);
        else
            room.World.PublishGfxEvent(name, group, std::move(args));
    } catch (const std::exception& e) {
        Boundary::LogCaught(e, "Msg_RC_PublishEvent_Handler throw exception:{0}\n{1}");
    }
}

// Checks the method against the receiver before converting arguments. ShowUi to an object other
// than the root gives 1 & 2 = 0, so it is logged and dropped.
void Msg_RC_SendGfxMessage_Handler::Execute(const Msg::Msg_RC_SendGfxMessage& msg, RoomContext&)
{
    std::string method = msg.msg().value_or("");
    std::string name = msg.name().value_or("");
    if (!MayRoomSend(method, ReceiverByName(name, msg.is_with_tag()))) {
        LogSystem::Warn("Msg_RC_SendGfxMessage_Handler: message \"{0}\" to \"{1}\" is not one a room may send", method,
                        name);
        return;
    }
    try {
        std::any arg = EngineArgument(ConvertArgs(msg.args()));
        // Must branch on the same flag that ReceiverByName was given, or the message could go to a
        // receiver other than the one checked.
        if (msg.is_with_tag())
            GfxSystem::Instance().Objects().SendMessageWithTag(name, method, std::move(arg));
        else
            GfxSystem::Instance().Objects().SendMessage(name, method, std::move(arg));
    } catch (const std::exception& e) {
        Boundary::LogCaught(e, "Msg_RC_SendGfxMessage_Handler throw exception:{0}\n{1}");
    }
}

// Sends to the scene object of a character. Without an actor it returns silently, before the
// method is checked, so such a message leaves no warning.
void Msg_RC_SendGfxMessageById_Handler::Execute(const Msg::Msg_RC_SendGfxMessageById& msg, RoomContext& room)
{
    int actor = room.World.ActorIdOf(msg.obj_id());
    if (!actor)
        return;
    std::string method = msg.msg().value_or("");
    // The receiver is always c_Character here, so the methods meant for the root or for doors are
    // refused: OpenDoor gives 6 & 8 = 0. OnEventDead has the bit and passes.
    if (!MayRoomSend(method, c_Character)) {
        LogSystem::Warn("Msg_RC_SendGfxMessageById_Handler: message \"{0}\" to object {1} is not one a room may send",
                        method, msg.obj_id());
        return;
    }
    try {
        GfxSystem::Instance().Objects().SendMessage(actor, method, EngineArgument(ConvertArgs(msg.args())));
    } catch (const std::exception& e) {
        Boundary::LogCaught(e, "Msg_RC_SendGfxMessageById_Handler throw exception:{0}\n{1}");
    }
}

void Msg_RC_CameraFollow_Handler::Execute(const Msg::Msg_RC_CameraFollow& msg, RoomContext& room)
{
    // The room names a character by its logic id, while the engine object expects the actor id; a
    // character without an actor leaves the camera as it was.
    if (int actor = room.World.ActorIdOf(msg.obj_id()))
        GfxSystem::Instance().Objects().SendMessage(
            "GfxGameRoot", msg.is_immediately() ? "CameraFollowImmediately" : "CameraFollow", actor);
}

// The target is a point, not a character, so no actor is looked up; x, y and z travel as one
// vector of floats.
void Msg_RC_CameraLookat_Handler::Execute(const Msg::Msg_RC_CameraLookat& msg, RoomContext&)
{
    GfxSystem::Instance().Objects().SendMessage("GfxGameRoot",
                                                msg.is_immediately() ? "CameraLookatImmediately" : "CameraLookat",
                                                std::any(std::vector<float>{msg.x(), msg.y(), msg.z()}));
}

void Msg_RC_CameraYaw_Handler::Execute(const Msg::Msg_RC_CameraYaw& msg, RoomContext&)
{
    GfxSystem::Instance().Objects().SendMessage("GfxGameRoot", "CameraYaw",
                                                FloatPair(msg.yaw(), static_cast<float>(msg.smooth_lag())));
}

void Msg_RC_CameraHeight_Handler::Execute(const Msg::Msg_RC_CameraHeight& msg, RoomContext&)
{
    GfxSystem::Instance().Objects().SendMessage("GfxGameRoot", "CameraHeight",
                                                FloatPair(msg.height(), static_cast<float>(msg.smooth_lag())));
}

void Msg_RC_CameraDistance_Handler::Execute(const Msg::Msg_RC_CameraDistance& msg, RoomContext&)
{
    GfxSystem::Instance().Objects().SendMessage("GfxGameRoot", "CameraDistance",
                                                FloatPair(msg.distance(), static_cast<float>(msg.smooth_lag())));
}

void Msg_RC_CameraEnable_Handler::Execute(const Msg::Msg_RC_CameraEnable& msg, RoomContext&)
{
    // Two values of different types cannot share a vector of floats, so they go as an argument
    // array: the name first, then the flag.
    GfxSystem::Instance().Objects().SendMessage("GfxGameRoot", "CameraEnable",
                                                std::any(MakeArgs(msg.camera_name().value_or(""), msg.is_enable())));
}

void Msg_RC_LockFrame_Handler::Execute(const Msg::Msg_RC_LockFrame& msg, RoomContext&)
{
    GfxSystem::Instance().Animation().SetTimeScale(msg.scale());
}

void Msg_RC_PlayAnimation_Handler::Execute(const Msg::Msg_RC_PlayAnimation& msg, RoomContext& room)
{
    // Plays nothing for a character that has no actor in the scene.
    if (room.World.ActorIdOf(msg.obj_id()))
        room.World.PlayStoryAnimation(msg.obj_id(), msg.anim_type(), static_cast<std::int64_t>(msg.anim_time()),
                                      msg.is_queued());
}

void Msg_RC_ShowDlg_Handler::Execute(const Msg::Msg_RC_ShowDlg& msg, RoomContext&)
{
    // The id is sent bare, in the form EngineArgument gives a single argument.
    GfxSystem::Instance().Objects().SendMessage("GfxGameRoot", "TriggerStory", msg.dialog_id());
}

void Msg_RC_ShowUi_Handler::Execute(const Msg::Msg_RC_ShowUi& msg, RoomContext&)
{
    GfxSystem::Instance().Objects().SendMessage("GfxGameRoot", "ShowUi", msg.is_show());
}

void Msg_RC_ShowWall_Handler::Execute(const Msg::Msg_RC_ShowWall& msg, RoomContext&)
{
    GfxSystem::Instance().Objects().SendMessage(msg.wall_name().value_or(""), msg.is_show() ? "OpenDoor" : "CloseDoor",
                                                std::any());
}

void Msg_RC_EnableInput_Handler::Execute(const Msg::Msg_RC_EnableInput& msg, RoomContext& room)
{
    room.World.SetEnableInput(msg.is_enable());
}

void Msg_RC_HighlightPrompt_Handler::Execute(const Msg::Msg_RC_HighlightPrompt& msg, RoomContext& room)
{
    room.World.HighlightPrompt(msg.dict_id(), msg.argument());
}

void Msg_RC_SetBlockedShader_Handler::Execute(const Msg::Msg_RC_SetBlockedShader& msg, RoomContext& room)
{
    room.World.SetBlockedShader(msg.rim_color_1(), msg.rim_power_1(), msg.rim_cutvalue_1(), msg.rim_color_2(),
                                msg.rim_power_2(), msg.rim_cutvalue_2());
}
