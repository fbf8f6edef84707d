/*
 * Carries out the room client's requests by passing them to the world system, the entity manager,
 * the impact system and the lobby client, mostly as one-line forwards. The class has no fields:
 * the one state kept here is a map of NPC skill controllers by character id, which
 * InstallNpcSkillController fills and DestroyCharacterById empties. Logic characters and their
 * views are made and destroyed by separate calls, so a caller must pair them itself. The view
 * methods look a view up by id on each call and cope with there being none. Events leave through
 * GfxSystem, and NotifyRoomServerConnected goes through the logic queue instead of running at
 * once.
 */
#include "Client/Network/RoomWorld.h"

#include <map>

#include "Client/Control/GameLogicNotification.h"
#include "Client/Control/SwordManSkillController.h"
#include "Client/Interfaces/ILobbyClient.h"
#include "Client/Views/CharacterView.h"
#include "Client/Views/Control/PlayerControl.h"
#include "Client/Views/ControlSystemOperation.h"
#include "Client/Views/EntityManager.h"
#include "Client/Views/MechaView.h"
#include "Client/World/SceneResource.h"
#include "Client/World/WorldMechaBattleState.h"
#include "Client/World/WorldSystem.h"
#include "Common/Foundation/GlobalVariables.h"
#include "Common/Foundation/LogSystem.h"
#include "GameObjects/Characters/MechaInfo.h"
#include "GameObjects/Characters/NpcAttrCalculator.h"
#include "GameObjects/Characters/NpcInfo.h"
#include "GameObjects/Characters/UserAttrCalculator.h"
#include "GameObjects/Managers/EquipmentManager.h"
#include "GfxLogicBridge/Environment.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxModule/Skill/GfxSkillSystem.h"
#include "ImpactSystem/ImpactSystem.h"

// RoomGfxImpact.cpp: kept apart, the graphic impact headers clash with the object model's.
void QueueStopGfxImpact(int actor, int impactId);

namespace {
WorldSystem& World() { return WorldSystem::Instance(); }

// The skill controllers that the room's NPCs get, kept until the NPC goes.
std::map<int, std::unique_ptr<SwordManSkillController>>& RoomNpcControllers()
{
    // Built on the first call and alive until the program ends. The map is the owner: an NPC holds
    // just the raw pointer that InstallNpcSkillController gave it.
    static std::map<int, std::unique_ptr<SwordManSkillController>> s_Controllers;
    return s_Controllers;
}
}  // namespace

void WorldRoomWorld::ReturnToLogin(bool quitBattle) { World().Scenes().ReturnToLogin(quitBattle); }
void WorldRoomWorld::QueueAction(std::function<void()> action) { World().QueueAction(MyAction<>(std::move(action))); }
// Onto the logic thread's queue, as every call the bridge hands the logic side.
void WorldRoomWorld::NotifyRoomServerConnected()
{
    // The lambda captures nothing and asks for the world when it runs, so the scene system is not
    // touched on the calling thread.
    LogicSystem::QueueLogicActionWithDelegation(MyAction<>([] { World().Scenes().OnRoomServerConnected(); }), {});
}
std::int32_t WorldRoomWorld::PlayerSelfId() const { return World().Characters().PlayerSelfId(); }
MechaInfo* WorldRoomWorld::GetPlayerSelf() { return World().Characters().GetPlayerSelf(); }
CharacterInfo* WorldRoomWorld::GetCharacterById(std::int32_t id) { return World().Characters().GetCharacterById(id); }
MechaInfo* WorldRoomWorld::GetMechaInfoById(std::int32_t id) { return World().Characters().GetMechaInfoById(id); }
EquipmentInfo* WorldRoomWorld::GetEquipmentById(std::int32_t id)
{
    return World().EquipmentManager().GetEquipmentInfo(id);
}

MechaInfo* WorldRoomWorld::CreateMechaSelf(const MerrowgateMessage::Msg_MechaInfo& mecha, std::int32_t campId)
{
    return World().Mechas().CreateMechaSelf(mecha, campId);
}

MechaInfo* WorldRoomWorld::CreateBattleRobotInfo(const MerrowgateMessage::Msg_MechaInfo& mecha, std::int32_t campId)
{
    return World().Mechas().CreateBattleRobotInfo(mecha, campId, false);
}

NpcInfo* WorldRoomWorld::CreateNpc(std::int32_t id, std::int32_t unitId)
{
    return World().Characters().CreateNpc(id, unitId);
}
NpcInfo* WorldRoomWorld::CreateNpcByLinkId(std::int32_t id, std::int32_t linkId)
{
    return World().Characters().CreateNpcByLinkId(id, linkId);
}

// Ends a character of either kind. Mechas have no entry in the controller map, and erasing an
// absent id does nothing, so no check of the kind is needed.
void WorldRoomWorld::DestroyCharacterById(std::int32_t id)
{
    // The character goes first and its controller second. The NPC still holds the raw controller
    // pointer while it is being torn down, so erasing first would leave that pointer dangling.
    World().Mechas().DestroyCharacterById(id);
    RoomNpcControllers().erase(id);
}

// Without a current scene the AI is still enabled and its logic chosen, but the map data and scene
// id stay unset.
void WorldRoomWorld::EnableRobotAi(MechaInfo& robot)
{
    robot.Behaviour().SetAIEnable(true);
    UserAiStateInfo& ai = robot.GetAiStateInfo();
    ai.SetAiLogic(10004);
    // The lane walk of this logic reads the scene's path points.
    if (SceneResource* scene = World().Scenes().GetCurScene()) {
        ai.SetMapData(scene->StaticData());
        ai.SetSceneId(scene->ResId());
    }
}

// Needs an NPC whose id is already final, as the id is the key under which the controller is kept
// and later erased.
void WorldRoomWorld::InstallNpcSkillController(NpcInfo& npc)
{
    auto controller = std::make_unique<SwordManSkillController>(&npc, &GfxSkillSystem::Instance());
    // The raw pointer must be taken before the move on the next line, which leaves the local
    // unique_ptr null.
    npc.SetSkillController(controller.get());
    // Assigning through operator[] also covers an id that is already present: the older controller
    // is then freed and replaced, not leaked.
    RoomNpcControllers()[npc.GetId()] = std::move(controller);
}

// Works in two steps: the summon is made from the message's ids, position and AI parameters, then
// the model named on the wire is compared with the one in use. The comparison only logs and never
// changes the result, which may be null.
NpcInfo* WorldRoomWorld::SummonNpc(const MerrowgateMessage::Msg_CRC_SummonNpc& m)
{
    // The model comes from the NPC's own row, never from the wire. A summon
    // with another model is still made, with the row's: the summoner's
    // client has made it, so refusing it here would leave this client's
    // battle without an NPC that hits and is hit on every other client.
    NpcInfo* npc = GameLogicNotification::SummonNpc(
        m.npc_id(), m.summon_owner_id(), m.owner_skillid(), m.link_id(), std::string(), m.skill_id(), m.ai_id(),
        m.follow_dead(), m.pos_x(), m.pos_y(), m.pos_z(), m.ai_params().value_or(""), 0, false, true, -1);
    // An absent model and an empty one are treated alike, and neither gives a warning. The null
    // check comes first below because the summon may not have been made.
    const std::string wireModel = m.model_prefab().value_or("");
    if (npc != nullptr && !wireModel.empty() && wireModel != npc->Appearance().GetModel())
        LogSystem::Warn("Msg_CRC_SummonNpc: model \"{0}\" of summon {1} (npc {2}) is not its row's, \"{3}\" is used",
                        wireModel, npc->GetId(), m.link_id(), npc->Appearance().GetModel());
    return npc;
}

// Picks the calculator by the object's real type, as the two kinds have separate attribute rules.
// A character that is neither a mecha nor an NPC is left unchanged.
void WorldRoomWorld::RecalcAttributes(CharacterInfo& character)
{
    if (auto* mecha = dynamic_cast<MechaInfo*>(&character))
        UserAttrCalculator::Calc(*mecha);
    else if (dynamic_cast<NpcInfo*>(&character))
        NpcAttrCalculator::Calc(character);
}

bool WorldRoomWorld::IsPveScene() const { return World().Scenes().IsPveScene(); }
bool WorldRoomWorld::IsObserver() const { return World().Characters().IsObserver(); }
bool WorldRoomWorld::IsFollowObserver() const { return World().Characters().IsFollowObserver(); }
std::int32_t WorldRoomWorld::FollowTargetId() const { return World().Characters().FollowTargetId(); }
std::int32_t WorldRoomWorld::MyCampId() const { return World().Mechas().myCampId; }
void WorldRoomWorld::SetMyCampId(std::int32_t campId)
{
    // The camp is stored before the battle state is queued, because the queueing call is handed
    // the same Mechas object. In the other order it could pick up the old camp.
    World().Mechas().myCampId = campId;
    QueueMechaBattleState(World().Mechas(), World().Characters().GetCurMechInfo());
}
void WorldRoomWorld::SetSceneStartTime(std::int64_t time) { World().Scenes().SetSceneStartTime(time); }

void WorldRoomWorld::NotifyUserEnter()
{
    // Between scenes there may be no current one; the notice is then dropped, not held for the
    // next scene.
    if (SceneResource* scene = World().Scenes().GetCurScene())
        scene->NotifyUserEnter();
}

void WorldRoomWorld::SetMechas(std::vector<MerrowgateMessage::Msg_RC_MechaInfo> mechas, std::int32_t curIndex)
{
    World().Mechas().SetMechas(std::move(mechas), curIndex);
}

void WorldRoomWorld::SetCurMechaDead() { World().Mechas().SetCurMechaDead(); }
void WorldRoomWorld::RelivePlayer() { World().Combat().RelivePlayer(); }
void WorldRoomWorld::SetNeedAskBattleResult(bool need) { World().needAskBattleResult = need; }
void WorldRoomWorld::SetTowerCampId(std::int32_t index, std::int32_t campId, std::int32_t status)
{
    World().Mechas().SetTowerCampId(index, campId, status);
}
void WorldRoomWorld::ChangeScene(std::int32_t sceneId) { World().Scenes().ChangeScene(sceneId); }
std::int32_t WorldRoomWorld::CitySceneId() const { return Environment::Instance().LobbyClient->CitySceneId(); }

void WorldRoomWorld::SetActivePartnerHpPercent(float percent)
{
    // The role record belongs to the lobby client: it writes the share.
    Environment::Instance().LobbyClient->SetActivePartnerHpPercent(percent);
}

void WorldRoomWorld::SyncGfxMechaInfo(std::int32_t id) { World().Characters().SyncGfxMechaInfo(id); }

void WorldRoomWorld::HighlightPrompt(std::int32_t dictId, const std::vector<std::string>& args)
{
    // Boxes the texts in their given order, so argument 0 of the list stays argument 0 of the
    // prompt.
    ObjectArray boxed;
    for (const std::string& a : args)
        boxed.emplace_back(a);
    World().Characters().HighlightPrompt(dictId, boxed);
}

void WorldRoomWorld::SetBlockedShader(std::uint32_t rimColor1, float rimPower1, float rimCutValue1,
                                      std::uint32_t rimColor2, float rimPower2, float rimCutValue2)
{
    World().Characters().SetBlockedShader(rimColor1, rimPower1, rimCutValue1, rimColor2, rimPower2, rimCutValue2);
}

void WorldRoomWorld::SetEnableInput(bool enable)
{
    // Moving and turning are two separate switches in the player control. They are set together
    // here so that input is never left half enabled by this call.
    PlayerControl::Instance().SetEnableMoveInput(enable);
    PlayerControl::Instance().SetEnableRotateInput(enable);
}

void WorldRoomWorld::PublishGfxEvent(const std::string& name, const std::string& group, ObjectArray args)
{
    GfxSystem::PublishGfxEvent(name, group, std::move(args));
}

void WorldRoomWorld::SendImpactToCharacter(CharacterInfo* sender, std::int32_t impactId, std::int32_t targetId,
                                           std::int32_t skillId, std::int32_t duration,
                                           const ScriptRuntime::Vector3& senderPos, float senderDir)
{
    ImpactSystem::Instance().SendImpactToCharacter(sender, impactId, targetId, skillId, duration, senderPos, senderDir);
}

void WorldRoomWorld::StopImpactById(CharacterInfo& target, std::int32_t impactId)
{
    ImpactSystem::Instance().StopImpactById(&target, impactId);
}

// The 0 for "no view" lets callers use the result directly as a condition, as the scene object
// handlers do before they touch an actor.
std::int32_t WorldRoomWorld::ActorIdOf(std::int32_t id)
{
    CharacterView* view = EntityManager::Instance().GetCharacterViewById(id);
    return view ? view->Actor() : 0;
}

// Returns shared ownership, so the record stays valid for a caller that holds it even if the view
// goes meanwhile. Null when the character has no view, so callers must test it.
std::shared_ptr<SharedGameObjectInfo> WorldRoomWorld::SharedInfoOf(std::int32_t id)
{
    CharacterView* view = EntityManager::Instance().GetCharacterViewById(id);
    return view ? view->ObjectInfo() : nullptr;
}

void WorldRoomWorld::CreateMechaView(std::int32_t id) { EntityManager::Instance().CreateMechaView(id); }
void WorldRoomWorld::CreateIndicator(std::int32_t id)
{
    // May be called repeatedly: an indicator is made only while the view exists and its indicator
    // actor is still 0. A call that comes before the view is made does nothing, so it has to be
    // repeated afterwards.
    MechaView* view = EntityManager::Instance().GetUserViewById(id);
    if (view != nullptr && view->IndicatorActor() == 0)
        view->CreateIndicatorActor();
}
void WorldRoomWorld::CreateNpcView(std::int32_t id) { EntityManager::Instance().CreateNpcView(id); }
void WorldRoomWorld::DestroyUserView(std::int32_t id, bool dead)
{
    EntityManager::Instance().DestroyUserView(id, dead);
}
void WorldRoomWorld::DestroyNpcView(std::int32_t id) { EntityManager::Instance().DestroyNpcView(id); }

void WorldRoomWorld::SetViewVisible(std::int32_t id, bool visible)
{
    // Without a view the request is lost. A view created later does not learn of it from here.
    if (CharacterView* view = EntityManager::Instance().GetCharacterViewById(id))
        view->SetVisible(visible);
}

void WorldRoomWorld::AdjustCharacterPosition(std::int32_t id, float x, float z, double time, float dir)
{
    ControlSystemOperation::AdjustCharacterPosition(id, x, z, time, dir);
}

void WorldRoomWorld::AdjustCharacterFaceDir(std::int32_t id, float faceDir)
{
    ControlSystemOperation::AdjustCharacterFaceDir(id, faceDir);
}

void WorldRoomWorld::PlayStoryAnimation(std::int32_t id, std::int32_t animType, std::int64_t time, bool queued)
{
    // The animation number is cast to the enum without a range check, so the caller must pass a
    // valid value.
    if (CharacterView* view = EntityManager::Instance().GetCharacterViewById(id))
        view->PlayStoryAnimation(static_cast<Animation_Type>(animType), time, queued);
}

void WorldRoomWorld::StopGfxImpact(std::int32_t actor, std::int32_t impactId) { QueueStopGfxImpact(actor, impactId); }

void WorldRoomWorld::UpdateSpaceInfoViews(const MerrowgateMessage::Msg_RC_DebugSpaceInfo& msg)
{
    EntityManager& views = EntityManager::Instance();
    // Mark, refresh, sweep: with markers for objects 1, 2 and 3 and a message that lists 2 and 3,
    // marker 1 is not refreshed and goes in the last step. Marking must therefore come before the
    // loop.
    views.MarkSpaceInfoViews();
    if (GlobalVariables::Instance().IsDebug())
        for (const auto& info : msg.space_infos())
            views.UpdateSpaceInfoView(info.obj_id(), info.is_player(), info.pos_x(), 0, info.pos_z(), info.face_dir());
    // Runs outside the debug check, so markers left from a debug session are also swept once
    // debugging is turned off.
    views.DestroyUnusedSpaceInfoViews();
}
