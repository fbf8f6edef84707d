/*
 * Turns what the graphics side reports about skills, hits, moves and summons into changes of the
 * game logic. The handlers look characters up by id through ControlServices, pass over ids that
 * are gone, then act on the character or its skill controller, and in shared scenes also decide
 * whether this client tells the room. Hits go through OnGfxHitTarget to OnGfxStartImpact, which
 * settles whether this client applies them. Summons go through OnGfxSummonNpc to SummonNpc;
 * m_SummonControllers owns their controllers while the NPC holds a plain pointer, which must be
 * cleared before the controller is erased.
 */
#include "Client/Control/GameLogicNotification.h"

#include <algorithm>
#include <charconv>
#include <exception>
#include <string_view>
#include <utility>
#include <vector>

#include "Client/Control/ControlServices.h"
#include "Client/Control/SwordManSkillController.h"
#include "Client/World/WorldObservers.h"
#include "ClientProtoBuf/RoomMessages.h"
#include "Common/DataTable/Scene/Data_Unit.h"
#include "Common/Foundation/ClientException.h"
#include "Common/Foundation/ExceptionBoundary.h"
#include "Common/Foundation/LogSystem.h"
#include "Common/Foundation/TimeUtility.h"
#include "GameObjects/Characters/CharacterInfo.h"
#include "GameObjects/Characters/EquipmentInfo.h"
#include "GameObjects/Characters/MechaInfo.h"
#include "GameObjects/Characters/NpcInfo.h"
#include "GameObjects/Characters/OperateType.h"
#include "GameObjects/Skills/ISkillController.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/SharedGameObjectInfo.h"

namespace {
IControlServices& Services() { return ControlServices::Get(); }

// Null for an unknown id and for a character without a controller alike, so callers need one test.
ISkillController* ControllerOf(int id)
{
    CharacterInfo* character = Services().GetCharacterById(id);
    return character != nullptr ? character->SkillController() : nullptr;
}

constexpr std::string_view c_DialogOverPrefix = "dialogover:";

// The decimal dialog id after the prefix; anything else is refused with an error.
int ParseDialogId(std::string_view text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars takes no leading blank or plus sign and stops at the first other character, so
    // "12" gives 12 while " 12", "+12" and "12a" all throw; the exception passes through
    // OnGfxSendStoryMessage to its caller.
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        throw FormatException("Input string was not in a correct format: \"" + std::string(text) + "\"");
    return value;
}

// The player, or an equipment actor of the player's robot: hits that this
// client always applies itself and marks on screen.
bool IsPlayerHit(const CharacterInfo& sender)
{
    IControlServices& services = Services();
    if (sender.GetId() == services.PlayerSelfId())
        return true;
    // A summoned NPC owned by the player does not count here; OnGfxStartImpact puts it to its
    // other tests instead.
    return dynamic_cast<const EquipmentInfo*>(&sender) != nullptr && sender.OwnerId() == services.PlayerSelfId();
}

// A robot's common attack is its weapons: a robot without an attack skill of
// its own (its skills are its dash or jump) fires every weapon it carries
// while the attack is held, as the all-fire button does, and stops them when
// it is let go.  False for any other character, whose controller attacks.
bool WeaponsAttack(int id, bool start)
{
    MechaInfo* robot = Services().GetMechaInfo(id);
    if (robot == nullptr || robot->EquipCount() == 0)
        return false;
    // A head in the attack category means the robot has its own attack; false then sends the
    // caller on to the robot's controller.
    if (ISkillController* own = robot->SkillController();
        own != nullptr && own->GetHead(static_cast<int>(SkillCategory::kAttack)))
        return false;
    for (int i = 0; i < robot->EquipCount(); ++i) {
        EquipmentInfo* weapon = robot->GetEquipByIndex(i);
        ISkillController* controller = weapon != nullptr ? weapon->SkillController() : nullptr;
        if (controller == nullptr)
            continue;
        // A weapon without a controller is passed over before this, so the observers hear only of
        // weapons whose controller is then called.
        WorldObservers::Instance().EquipmentRequest(id, weapon->GetSlot(), start);
        if (start)
            controller->PushSkill(static_cast<int>(SkillCategory::kSkillA), ScriptRuntime::Vector3());
        else
            controller->BreakSkill(static_cast<int>(SkillCategory::kSkillA));
    }
    // True even when no weapon had a controller: a robot that attacks by weapons does not fall
    // back to its own controller.
    return true;
}

// The equipment in a slot of a robot, when both exist.
EquipmentInfo* EquipmentInSlot(int robotId, int slot)
{
    MechaInfo* robot = Services().GetMechaInfo(robotId);
    return robot != nullptr ? robot->GetEquipmentInfo(slot) : nullptr;
}
}

GameLogicNotification& GameLogicNotification::Instance()
{
    static GameLogicNotification s_Instance;
    return s_Instance;
}

void GameLogicNotification::OnGfxSendStoryMessage(std::string msgId, ObjectArray args)
{
    IControlServices& services = Services();
    // In these three kinds of scene the message goes to the client's stories as it is, and no
    // dialog id is parsed.
    if (services.IsPureClientScene() || services.IsPveScene() || services.IsCorpsScene()) {
        services.SendStoryMessage(msgId, args);
        return;
    }
    // The stories of the other scenes run on the room server.
    if (msgId.starts_with(c_DialogOverPrefix)) {
        MerrowgateMessage::Msg_CR_DlgClosed msg;
        // The rest of the text is the id: "dialogover:12" sends 12. Messages without the prefix
        // are dropped in these scenes.
        msg.set_dialog_id(ParseDialogId(std::string_view(msgId).substr(c_DialogOverPrefix.size())));
        services.SendMessage(msg);
    }
}

void GameLogicNotification::OnGfxControlMoveStart(int objId, int id, bool isSkill)
{
    IControlServices& services = Services();
    CharacterInfo* character = services.GetCharacterById(objId);
    if (character == nullptr)
        return;
    // Set for whichever character moves on this client; only a move by the player or something it
    // owns is also told to the room.
    character->GetMovementStateInfo().SetIsSkillMoving(true);
    if (services.IsSynchronisedScene() && services.IsPlayerOrOwnedByPlayer(*character))
        services.SyncGfxMoveControlStart(character, id, isSkill);
}

void GameLogicNotification::OnGfxHitTarget(int id, int impactId, int targetId, int, int skillId, int duration, float x,
                                           float y, float z, float dir, std::int64_t hit_count_id)
{
    IControlServices& services = Services();
    if (services.GetCharacterById(id) == nullptr || services.GetCharacterById(targetId) == nullptr)
        return;
    OnGfxStartImpact(id, impactId, targetId, skillId, duration, ScriptRuntime::Vector3(x, y, z), dir, 0, hit_count_id);
}

void GameLogicNotification::OnGfxMoveMeetObstacle(int id)
{
    CharacterInfo* character = Services().GetCharacterById(id);
    if (character == nullptr)
        return;
    character->GetMovementStateInfo().SetIsMoveMeetObstacle(true);
    Services().NotifyMoveMeetObstacle(false);
}

void GameLogicNotification::OnGfxSkillPress(SkillPress press)
{
    const bool push = press.IsPush();
    // The release must reach the same slot as the press, since BreakSkill stops what PushSkill
    // began; the observers are told first, even when the slot turns out empty.
    if (press.IsEquipment()) {
        // A weapon has one skill, in slot A.
        WorldObservers::Instance().EquipmentRequest(press.ObjectId, press.EquipSlot, push);
        EquipmentInfo* equipment = EquipmentInSlot(press.ObjectId, press.EquipSlot);
        if (equipment == nullptr || equipment->SkillController() == nullptr)
            return;
        if (push)
            equipment->SkillController()->PushSkill(static_cast<int>(SkillCategory::kSkillA), ScriptRuntime::Vector3());
        else
            equipment->SkillController()->BreakSkill(static_cast<int>(SkillCategory::kSkillA));
        return;
    }
    WorldObservers::Instance().SkillRequest(press.ObjectId, static_cast<int>(press.Category), push);
    if (push) {
        if (ISkillController* controller = ControllerOf(press.ObjectId))
            controller->PushSkill(static_cast<int>(press.Category), press.Target);
        return;
    }
    // What BreakSkill throws here is logged and ends here, so it does not travel on into the
    // caller.
    try {
        if (ISkillController* controller = ControllerOf(press.ObjectId))
            controller->BreakSkill(static_cast<int>(press.Category));
    } catch (const std::exception& e) {
        Boundary::LogCaught(e, "[Error]:Exception:{0}\n{1}");
    }
}

void GameLogicNotification::OnGfxStopSkill(int id, int skillId)
{
    CharacterInfo* character = Services().GetCharacterById(id);
    if (character == nullptr)
        return;
    if (SkillInfo* skill = character->GetSkillStateInfo().GetSkillInfoById(skillId))
        skill->IsSkillActivated = false;
}

void GameLogicNotification::OnGfxStartAttack(int id, float x, float y, float z)
{
    // When the weapons take the attack, the target position is not used: they are pushed with a
    // default vector.
    if (WeaponsAttack(id, true))
        return;
    if (ISkillController* controller = ControllerOf(id))
        controller->StartAttack(ScriptRuntime::Vector3(x, y, z));
}

void GameLogicNotification::OnGfxStopAttack(int id)
{
    if (WeaponsAttack(id, false))
        return;
    if (ISkillController* controller = ControllerOf(id))
        controller->StopAttack();
}

void GameLogicNotification::OnGfxSkillBreakSection(int objid, int skillid, int breaktype, int startime, int endtime,
                                                   bool isinterrupt, std::string skillmessage)
{
    if (ISkillController* controller = ControllerOf(objid))
        controller->AddBreakSection(skillid, breaktype, startime, endtime, isinterrupt, skillmessage);
}

void GameLogicNotification::OnGfxStopImpact(int id, int impactId)
{
    if (CharacterInfo* character = Services().GetCharacterById(id))
        Services().OnGfxStopImpact(character, impactId);
}

void GameLogicNotification::OnGfxSetCrossFadeTime(int id, std::string fadeTargetAnim, float crossTime)
{
    CharacterInfo* character = Services().GetCharacterById(id);
    if (character == nullptr)
        return;
    // The names are matched exactly: "Stand" is not "stand".
    if (fadeTargetAnim == "stand")
        character->GetSkillStateInfo().SetCrossToStandTime(crossTime);
    else if (fadeTargetAnim == "run")
        character->GetSkillStateInfo().SetCrossToRunTime(crossTime);
}

void GameLogicNotification::OnGfxAddLockInputTime(int id, SkillCategory category, float lockinputtime)
{
    CharacterInfo* character = Services().GetCharacterById(id);
    if (character == nullptr)
        return;
    // The lock goes on the skill that is current at this moment; with none it is lost rather than
    // kept for the next.
    if (SkillInfo* current = character->GetSkillStateInfo().GetCurSkillInfo())
        current->AddLockInputTime(static_cast<int>(category), lockinputtime);
}

void GameLogicNotification::OnGfxSummonNpc(int owner_id, int owner_skillid, int npc_type_id, std::string modelPrefab,
                                           int skillid, int ailogicid, bool followsummonerdead, float x, float y,
                                           float z, std::string aiparamstr, int signforskill, bool isSimulate,
                                           int ownerTargetId)
{
    IControlServices& services = Services();
    CharacterInfo* owner = services.GetCharacterById(owner_id);
    if (owner == nullptr)
        return;
    // Both must hold: a multi-player PvE or field scene, and an AI logic above 0. A summon with
    // ailogicid 0 is made locally even there, and so is any summon in a scene that is only PvP.
    if ((services.IsMultiPveScene() || services.IsFieldScene()) && ailogicid > 0) {
        // The room creates summons that act on their own, on every client at once.
        if (owner->OwnerId() != services.PlayerSelfId())
            return;
        MerrowgateMessage::Msg_CRC_SummonNpc msg;
        msg.set_npc_id(-1);
        msg.set_owner_id(-1);
        msg.set_summon_owner_id(owner_id);
        msg.set_owner_skillid(owner_skillid);
        msg.set_link_id(npc_type_id);
        msg.set_model_prefab(modelPrefab);
        msg.set_skill_id(skillid);
        msg.set_ai_id(ailogicid);
        msg.set_follow_dead(followsummonerdead);
        msg.set_pos_x(x);
        msg.set_pos_y(y);
        msg.set_pos_z(z);
        msg.set_ai_params(aiparamstr);
        services.SendMessage(msg);
        return;
    }
    // The id -1 leaves the choice to the NPC manager, and the true asks for the summon's skill to
    // start at once.
    SummonNpc(-1, owner_id, owner_skillid, npc_type_id, modelPrefab, skillid, ailogicid, followsummonerdead, x, y, z,
              aiparamstr, signforskill, isSimulate, true, ownerTargetId);
}

void GameLogicNotification::OnGfxDestroyObj(int id)
{
    Services().DestroyNpcView(id);
    // It looks the NPC up by id to clear its controller pointer, so it must run while the
    // character still exists.
    ForgetSummonController(id);
    Services().DestroyCharacterById(id);
}

void GameLogicNotification::OnGfxDestroySummonObject(int id)
{
    CharacterInfo* character = Services().GetCharacterById(id);
    if (character == nullptr)
        return;
    SkillStateInfo& skills = character->GetSkillStateInfo();
    // The ids are copied because the list is emptied before the summons are destroyed, and the
    // loop that empties it ends only if RecyleSummonObject takes its argument off the list.
    std::vector<int> ids;
    for (const NpcInfo* summon : skills.GetSummonObject()) {
        if (summon != nullptr)
            ids.push_back(summon->GetId());
    }
    // Emptied first: the list names NPCs that the destruction below frees.
    while (!skills.GetSummonObject().empty())
        skills.RecyleSummonObject(skills.GetSummonObject().front());
    for (int summonId : ids) {
        Services().DestroyNpcView(summonId);
        ForgetSummonController(summonId);
        Services().DestroyCharacterById(summonId);
    }
}

void GameLogicNotification::OnGfxSetObjLifeTime(int id, std::int64_t life_remaint_time)
{
    // The argument is time left, while the NPC stores a point on the server clock: 5000 ms given
    // at 100000 ends at 105000. Characters that are not NPCs are ignored.
    if (auto* npc = dynamic_cast<NpcInfo*>(Services().GetCharacterById(id)))
        npc->SetLifeEndTime(TimeUtility::GetServerMilliseconds() + life_remaint_time);
}

void GameLogicNotification::OnGfxSimulateMove(int id)
{
    IControlServices& services = Services();
    auto* npc = dynamic_cast<NpcInfo*>(services.GetCharacterById(id));
    // A negative SummonOwnerId marks an NPC nobody summoned, with no one to copy from.
    if (npc == nullptr || npc->SummonOwnerId() < 0)
        return;
    CharacterInfo* owner = services.GetCharacterById(npc->SummonOwnerId());
    ControlView ownerView;
    if (owner == nullptr || !services.GetCharacterView(owner->GetId(), ownerView))
        return;
    npc->Attributes().GetActualProperty().SetMoveSpeed(OT_Absolute,
                                                       owner->Attributes().GetActualProperty().MoveSpeed());
    npc->Attributes().SetVelocityCoefficient(owner->Attributes().VelocityCoefficient());
    npc->Appearance().SetCombat2IdleSkill(owner->Appearance().Combat2IdleSkill());
    npc->Appearance().SetCombat2IdleTime(owner->Appearance().Combat2IdleTime());
    npc->Appearance().SetIdle2CombatWeaponMoves(owner->Appearance().Idle2CombatWeaponMoves());
    SkillStateInfo& skills = npc->GetSkillStateInfo();
    skills.AddSkill(std::make_unique<SkillInfo>(npc->Appearance().Combat2IdleSkill(), 0));
    // Ids first: adding to the summon must not walk the owner's list while it could change.
    std::vector<int> ownerSkills;
    for (const auto& skill : owner->GetSkillStateInfo().GetAllSkill())
        ownerSkills.push_back(skill->SkillId);
    for (int skillId : ownerSkills)
        skills.AddSkill(std::make_unique<SkillInfo>(skillId, 0));
    // Init runs after the skills are in, so the controller can be set up from the full list;
    // SummonNpc left it uninitialised.
    if (ISkillController* controller = npc->SkillController())
        controller->Init();
    npc->SetIsSimulateMove(true);
}

void GameLogicNotification::OnGfxChangeSkillControlMode(int id, SkillControlMode mode)
{
    if (ISkillController* controller = ControllerOf(id))
        controller->SetSkillControlMode(mode);
}

void GameLogicNotification::OnGfxForbidNextSkill(int logicid)
{
    CharacterInfo* character = Services().GetCharacterById(logicid);
    if (character == nullptr)
        return;
    if (SkillInfo* current = character->GetSkillStateInfo().GetCurSkillInfo())
        current->IsForbidNextSkill = true;
}

void GameLogicNotification::OnGfxSonsReleaseSkill(int owner_id, int signskill, int skillid, int targetID)
{
    CharacterInfo* owner = Services().GetCharacterById(owner_id);
    if (owner == nullptr)
        return;
    // A forced start may change the owner's list, so the matching ids are gathered first. Each
    // controller is looked up again by id, which passes over a summon that an earlier start
    // removed.
    std::vector<int> ids;
    for (const NpcInfo* summon : owner->GetSkillStateInfo().GetSummonObject()) {
        if (summon != nullptr && summon->SignForSkill() == signskill)
            ids.push_back(summon->GetId());
    }
    for (int summonId : ids) {
        if (ISkillController* controller = ControllerOf(summonId))
            controller->ForceStartSkill(skillid, targetID);
    }
}

void GameLogicNotification::OnGfxRemoveSkillBreakSection(int objid, int skillid, int breaktype)
{
    if (ISkillController* controller = ControllerOf(objid))
        controller->RemoveBreakSectionByType(skillid, breaktype);
}

void GameLogicNotification::OnGfxStartImpact(int sender, int impactId, int target, int skillId, int duration,
                                             const ScriptRuntime::Vector3& srcPos, float dir, int hit_count,
                                             std::int64_t hit_count_id)
{
    IControlServices& services = Services();
    CharacterInfo* senderInfo = services.GetCharacterById(sender);
    CharacterInfo* targetInfo = services.GetCharacterById(target);
    // Here the hit is not shared: it is applied without asking who has authority, the sender may
    // be null, and the result is not relayed.
    if (!services.IsSynchronisedScene() && !services.IsCorpsBattleScene()) {
        if (senderInfo != nullptr && IsPlayerHit(*senderInfo))
            GfxSystem::PublishGfxEvent(GfxTopics::GeOnHintTarget);
        services.SendImpactToCharacter(senderInfo, impactId, target, skillId, duration, srcPos, dir);
        return;
    }
    if (senderInfo == nullptr)
        return;
    // Exactly one client applies each hit and relays it to the others.
    if (IsPlayerHit(*senderInfo)) {
        // A player's hit is marked without looking at the target, which may already be gone;
        // SendImpactToCharacter gets its id and decides.
        GfxSystem::PublishGfxEvent(GfxTopics::GeOnHintTarget);
    } else {
        if (targetInfo == nullptr)
            return;
        // A player who is hit by an NPC or an AI-driven character applies the hit on their own
        // client, whoever runs the AI.
        const bool npcHitOnPlayer =
            target == services.PlayerSelfId() && (senderInfo->IsNpc() || senderInfo->Behaviour().IsAI());
        // Guid 0 is no role and no AI owner: it never makes this client the authority.
        const std::uint64_t role = services.CurrentRoleGuid();
        // For other hits the client whose role guid drives the sender goes on: with AiOwnerGuid 7,
        // role 7 continues and role 9 returns. Two zeros would compare equal, hence the separate
        // test.
        if (!npcHitOnPlayer && (role == 0 || senderInfo->Behaviour().AiOwnerGuid() != role))
            return;
    }
    const bool ret = services.SendImpactToCharacter(senderInfo, impactId, target, skillId, duration, srcPos, dir);
    // An impact that was refused here is not sent, so the other clients are not told of a hit that
    // did not happen.
    if (!ret)
        return;
    services.SyncSendImpact(senderInfo, impactId, target, skillId, duration, srcPos, dir, hit_count, hit_count_id);
    LogSystem::Info("Send Msg_RC_SendImpactToEntity, sender={0}, target={1},impactId={2}, owner={3}, PlayerSelfId={4}, "
                    "camp={5}, ret={6}",
                    sender, target, impactId, senderInfo->OwnerId(), services.PlayerSelfId(), senderInfo->GetCampId(),
                    ret);
}

NpcInfo* GameLogicNotification::SummonNpc(int id, int owner_id, int owner_skillid, int npc_type_id,
                                          const std::string& modelPrefab, int skillid, int ailogicid,
                                          bool followsummonerdead, float x, float y, float z,
                                          const std::string& aiparamstr, int signforskill, bool isSimulate,
                                          bool is_start_skill, int ownerTargetId)
{
    IControlServices& services = Services();
    CharacterInfo* owner = services.GetCharacterById(owner_id);
    if (owner == nullptr)
        return nullptr;
    Data_Unit unit;
    unit.m_Id = -1;
    unit.m_LinkId = npc_type_id;
    unit.m_CampId = owner->GetCampId();
    unit.m_IsEnable = true;
    unit.m_Pos = ScriptRuntime::Vector3(x, y, z);
    unit.m_RotAngle = 0;
    unit.m_AiLogic = ailogicid;
    // Splits on commas into the fixed slots: "3,,7" fills "3", "" and "7". A trailing comma gives
    // one more empty part, parts beyond the last slot are dropped, and slots not reached keep
    // their defaults.
    if (!aiparamstr.empty()) {
        std::size_t index = 0;
        std::size_t start = 0;
        while (index < unit.m_AiParam.size()) {
            const std::size_t comma = aiparamstr.find(',', start);
            unit.m_AiParam[index++] = aiparamstr.substr(start, comma - start);
            if (comma == std::string::npos)
                break;
            start = comma + 1;
        }
    }
    // Every id below 1 becomes -1, the manager's choice; on null nothing else has been set up yet,
    // so there is nothing to undo.
    NpcInfo* npc = services.AddNpc(id < 1 ? -1 : id, unit);
    if (npc == nullptr)
        return nullptr;
    // An empty prefab keeps the model the NPC came with. The model, like the position below, is
    // set before CreateNpcView so that it is in place when the view is made.
    if (!modelPrefab.empty())
        npc->Appearance().SetModel(modelPrefab);
    npc->SetFollowSummonerDead(followsummonerdead);
    npc->GetSkillStateInfo().AddSkill(std::make_unique<SkillInfo>(skillid, 0));
    // Not initialised: a summon starts its skills only by forced starts.
    auto controller = std::make_unique<SwordManSkillController>(npc, services.GfxSkill());
    // The NPC gets a borrowed pointer, the map below the ownership. Moving the unique_ptr leaves
    // the object where it is, so the pointer stays good; an entry already under this id is
    // replaced and its controller destroyed.
    npc->SetSkillController(controller.get());
    Instance().m_SummonControllers[npc->GetId()] = std::move(controller);
    npc->GetMovementStateInfo().SetPosition(unit.m_Pos);
    npc->SetSummonOwnerId(owner->GetId());
    npc->SetSignForSkill(signforskill);
    services.CreateNpcView(npc->GetId());
    owner->GetSkillStateInfo().AddSummonObject(npc);
    ControlView npcView;
    ControlView ownerView;
    // Without both views the summon still exists and is returned, but the shared info does not
    // link it to its owner and its skill is not started.
    if (!services.GetCharacterView(npc->GetId(), npcView) || !services.GetCharacterView(owner->GetId(), ownerView) ||
        npcView.ObjectInfo == nullptr || ownerView.ObjectInfo == nullptr)
        return npc;
    npcView.ObjectInfo->SummonOwnerActorId = ownerView.Actor;
    npcView.ObjectInfo->SummonOwnerSkillId = owner_skillid;
    npcView.ObjectInfo->SignForSkill = signforskill;
    npcView.ObjectInfo->IsSimulate = isSimulate;
    if (ailogicid > 0)
        npcView.ObjectInfo->IsSummonWithAI = true;
    // The shared info links actors, not logic ids: each side names the other by its view's Actor.
    ownerView.ObjectInfo->Summons.Add(npcView.Actor);
    // Comes last, so the skill starts with owner, sign and flags already in the shared info.
    if (is_start_skill)
        npc->SkillController()->ForceStartSkill(skillid, ownerTargetId);
    return npc;
}

ISkillController* GameLogicNotification::SummonController(int npcId) const
{
    // The pointer is borrowed and lives until the entry is erased by ForgetSummonController or
    // Reset, or replaced by a new summon with the same id.
    const auto found = m_SummonControllers.find(npcId);
    return found != m_SummonControllers.end() ? found->second.get() : nullptr;
}

void GameLogicNotification::ForgetSummonController(int npcId)
{
    const auto found = m_SummonControllers.find(npcId);
    if (found == m_SummonControllers.end())
        return;
    // Only a pointer to this very controller is cleared; one set by someone else since then stays.
    // It is cleared before the erase, which frees the controller.
    if (CharacterInfo* npc = Services().GetCharacterById(npcId);
        npc != nullptr && npc->SkillController() == found->second.get())
        npc->SetSkillController(nullptr);
    m_SummonControllers.erase(found);
}

void GameLogicNotification::Reset()
{
    // Pointers are cleared for NPCs that still exist before the map frees the controllers; an NPC
    // already gone needs nothing.
    for (const auto& [npcId, controller] : m_SummonControllers) {
        if (CharacterInfo* npc = Services().GetCharacterById(npcId);
            npc != nullptr && npc->SkillController() == controller.get())
            npc->SetSkillController(nullptr);
    }
    m_SummonControllers.clear();
}
