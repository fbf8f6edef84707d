// The room's robot roster and the battle start, robots with their weapons,
// the weapons' per-tick signals, capture-point towers, hero changes and the
// removal of characters.

#include <sstream>

#include "Client/Interfaces/ILobbyClient.h"
#include "Client/Interfaces/IWorldRoomClient.h"
#include "Client/Interfaces/IWorldViews.h"
#include "Client/World/AiClientRoomManager.h"
#include "Client/World/PowerTowerViews.h"
#include "Client/World/SceneResource.h"
#include "Client/World/WorldMechaBattleState.h"
#include "Client/World/WorldSystem.h"
#include "Common/DataTable/Scene/Data_Unit.h"
#include "Common/DataTable/Scene/MapDataProvider.h"
#include "Common/DataTable/Scene/SceneLogicConfig.h"
#include "Common/Foundation/ClientException.h"
#include "Common/Foundation/ExceptionBoundary.h"
#include "Common/Foundation/GlobalVariables.h"
#include "Common/Foundation/LogSystem.h"
#include "Common/Foundation/TimeUtility.h"
#include "GameObjects/Characters/EquipmentInfo.h"
#include "GameObjects/Characters/MechaInfo.h"
#include "GameObjects/Characters/NpcInfo.h"
#include "GfxLogicBridge/Environment.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/MechaBattleState.h"
#include "GfxLogicBridge/ResourceManager.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Rendering/MaterialPropertyBlock.h"
#include "Platform/Engine/Rendering/MeshRenderer.h"
#include "Platform/Engine/Rendering/Shader.h"

namespace {
// The room client above the world.
IWorldRoomClient& Room() { return Environment::Instance().WorldRoomClient.Get(); }
// The views and input controllers above the world.
IWorldViews& Views() { return Environment::Instance().WorldViews.Get(); }
// Logic id under which CreateTowers finds the scene's tower config; a scene without that logic
// entry has no towers.
constexpr int c_PowerTowerLogic = 20001;
}

// --- skill controllers, which the world owns for its characters ------------------

// --- roster and battle start ------------------------------------------------------

WorldMechas::WorldMechas(::EquipmentManager& equipMgr, ::MechaManager& mechaMgr, ::NpcManager& npcMgr,
                         SceneContextInfo& sceneContext, ::SceneLogicInfoManager& sceneLogicInfoMgr,
                         ::SpatialSystem& spatialSystem, WorldSceneChange& scenes, WorldCharacters& characters)
    : m_EquipMgr(equipMgr)
    , m_MechaMgr(mechaMgr)
    , m_NpcMgr(npcMgr)
    , m_SceneContext(sceneContext)
    , m_SceneLogicInfoMgr(sceneLogicInfoMgr)
    , m_SpatialSystem(spatialSystem)
    , m_Scenes(scenes)
    , m_Characters(characters)
{ }

// Takes over the room's roster and decides between choosing and fighting. A negative curIndex
// means no robot is chosen yet: the fight counts as not started and the selection window is asked
// for. An index from 0 up is sent again as the choice and the fight counts as running.
void WorldMechas::SetMechas(std::vector<MerrowgateMessage::Msg_RC_MechaInfo> list, std::int32_t curIndex)
{
    _mechas = std::move(list);
    // Must be set before SelectMecha below, which checks its index against this count.
    mechaCount = static_cast<std::int32_t>(_mechas.size());
    if (curIndex < 0) {
        gameStarted = false;
        GfxSystem::PublishGfxEvent(GfxTopics::GeShowSelectRobot, 3.0f);
    } else {
        SelectMecha(curIndex);
        gameStarted = true;
    }
    // Queued after the branches, so that the copy for the main thread carries the new roster
    // together with the new gameStarted.
    QueueMechaBattleState(*this, m_Characters.GetCurMechInfo());
    GfxSystem::PublishGfxEvent(GfxTopics::GeShowBattle, false);
}

// Only sends the choice; no robot is created here. The own robot changes when CreateMechaSelf is
// called with the mecha's data. An index outside the roster, or a call without a scene, is dropped
// silently.
void WorldMechas::SelectMecha(std::int32_t index)
{
    if (index < 0 || index >= mechaCount || index >= static_cast<std::int32_t>(_mechas.size()) ||
        m_Scenes.GetCurScene() == nullptr)
        return;
    MerrowgateMessage::Msg_CR_ChooseMecha msg;
    msg.set_mecha_config_id(_mechas[static_cast<std::size_t>(index)].mecha_config_id());
    msg.set_mecha_index(index);
    // A PvE scene has its room inside the client, so the message goes straight to
    // AiClientRoomManager; in other scenes it goes out through the room client.
    if (m_Scenes.GetCurScene()->IsPve()) {
        AiClientRoomManager::Instance().ReciveInfo(msg);
    } else {
        Room().SendMessage(msg);
    }
}

// Marks the own roster entry as dead and picks what follows. With hit points 0, 500 (own) and 300,
// the own entry becomes 0 and the 300 keeps allDead false, so the selection reopens. With 0, 500
// (own) and 0 nothing is left and the observer UI is shown. An empty roster also counts as all
// dead.
void WorldMechas::SetCurMechaDead()
{
    GfxSystem::PublishGfxEvent(GfxTopics::GeCurMechaDead);
    bool allDead = true;
    for (MerrowgateMessage::Msg_RC_MechaInfo& entry : _mechas) {
        // The own entry is found by object id, which therefore has to be the mecha_id the room
        // gave. It is set to 0 whatever it held, and never keeps allDead from being true.
        if (entry.mecha_id() == m_Characters.PlayerSelfId()) {
            entry.set_hp(0);
        } else if (entry.hp() != 0) {
            allDead = false;
        }
    }
    // The choice that reopens shows the robot just lost as dead.
    QueueMechaBattleState(*this, m_Characters.GetCurMechInfo());
    if (allDead) {
        GfxSystem::PublishGfxEvent(GfxTopics::GeShowObserverUI);
        return;
    }
    GfxSystem::PublishGfxEvent(GfxTopics::GeHidenOperationUI);
    GfxSystem::PublishGfxEvent(GfxTopics::GeShowSelectRobot, 0.0f);
}

void WorldMechas::BattleStart()
{
    // Set before the state is queued, so that the copy already says the fight is on. It also makes
    // a later CreateMechaSelf publish GeShowSkill.
    gameStarted = true;
    QueueMechaBattleState(*this, m_Characters.GetCurMechInfo());
    GfxSystem::PublishGfxEvent(GfxTopics::GeMatchStart);
    // Without an own mecha there are no skills to show yet; CreateMechaSelf publishes the event
    // once the mecha exists.
    if (m_Characters.GetPlayerSelf() != nullptr)
        GfxSystem::PublishGfxEvent(GfxTopics::GeShowSkill);
}

// --- robots -------------------------------------------------------------------------

MechaInfo* WorldMechas::CreateMecha(std::int32_t mechaID, std::int32_t configID, std::int32_t campId)
{
    // The manager makes the object under the given id. On null nothing has been attached or
    // registered yet, so the callers can simply give up.
    MechaInfo* robot = m_MechaMgr.AddRobotUser(mechaID, configID);
    if (robot == nullptr)
        return nullptr;
    robot->SetSceneContext(&m_SceneContext);
    // The controller is built by the views but handed to WorldCharacters, which has to be told to
    // detach it before the robot is removed; see DestroyCharacterById.
    m_Characters.AttachSkillController(*robot, Views().NewSkillController(*robot));
    // From here on the spatial system knows the robot, so a removal has to take its space object
    // out again.
    m_SpatialSystem.AddObj(robot->SpaceObject());
    robot->SetCampId(campId);
    return robot;
}

// Builds a robot and its weapons from the room's message. The weapons are made after the robot
// because their slot positions and owner id are read from it.
MechaInfo* WorldMechas::CreateBattleRobotInfo(const MerrowgateMessage::Msg_MechaInfo& msgInfo, std::int32_t campId,
                                              bool isSelf)
{
    MechaInfo* robot = CreateMecha(msgInfo.mecha_id(), msgInfo.mecha_config_id(), campId);
    if (robot == nullptr)
        return nullptr;
    robot->SetLevel(msgInfo.level());
    // Sized up front and filled by index, so that a weapon stands where the message had it. One
    // that cannot be created leaves a null entry, which is why TickEquipment and
    // DestroyCharacterById test each weapon before using it.
    std::vector<EquipmentInfo*> equips(msgInfo.equips().size(), nullptr);
    for (std::size_t i = 0; i < msgInfo.equips().size(); ++i) {
        const MerrowgateMessage::Msg_EquipInfo& item = msgInfo.equips()[i];
        EquipmentInfo* weapon = m_EquipMgr.AddEquipment(item.equip_id(), item.equip_config_id(), 1);
        if (weapon == nullptr)
            continue;
        equips[i] = weapon;
        weapon->SetSceneContext(&m_SceneContext);
        weapon->SetSlot(item.slot_num());
        weapon->SetSlotPos(robot->GetSlotPos(item.slot_num()));
        weapon->SetUISlot(robot->GetSlotUIPos(item.slot_num()));
        weapon->SetOwnerId(robot->GetId());
        weapon->SetCampId(campId);
        // isSelf tells the views whether the weapon belongs to the own player. The same flag
        // decides below whether the weapon's range is added to allWeaponDis, which holds the own
        // weapons only.
        m_Characters.AttachSkillController(*weapon, Views().NewEquipSkillController(*weapon, isSelf));
        if (isSelf)
            allWeaponDis.push_back(weapon->GetAttackRange());
    }
    // The list is moved into the robot and must not be used here afterwards.
    robot->SetEquipmentInfo(std::move(equips));
    return robot;
}

// Replaces the own robot by the one the room describes. The order matters: old ranges, old view
// and old character go first, then the new robot is built, and only then are the windows told.
MechaInfo* WorldMechas::CreateMechaSelf(const MerrowgateMessage::Msg_MechaInfo& mechaInfo, std::int32_t campId)
{
    // CreateBattleRobotInfo only appends ranges, so without this the previous robot's weapons
    // would stay in the list.
    allWeaponDis.clear();
    if (m_Characters.GetPlayerSelf() != nullptr) {
        // The view goes before the character, while the id can still be read from the living
        // object; DestroyCharacterById clears the own player's pointer.
        Views().DestroyUserView(m_Characters.GetPlayerSelf()->GetId(), false);
        DestroyCharacterById(m_Characters.GetPlayerSelf()->GetId());
    }
    MechaInfo* robot = CreateBattleRobotInfo(mechaInfo, campId, true);
    if (robot != nullptr) {
        m_Characters.SetPlayerSelf(robot);
        m_Characters.SetPlayerSelfId(robot->GetId());
    }
    // Queued also when no robot came out, so that the windows do not go on with the state of the
    // robot just removed.
    QueueMechaBattleState(*this, m_Characters.GetCurMechInfo());
    // Covers a change of robot during the fight; before the fight, BattleStart publishes the
    // event.
    if (gameStarted)
        GfxSystem::PublishGfxEvent(GfxTopics::GeShowSkill);
    GfxSystem::PublishGfxEvent(GfxTopics::GeHideSelectRobot);
    return robot;
}

// Builds a robot from the lobby's line-up instead of a room message. It uses the fixed object id 1
// and the room client's camp, and leaves allWeaponDis alone. Null when the lobby has no robot at
// that index or the manager creates none.
MechaInfo* WorldMechas::CreateCurRobotInfo(std::int32_t index, bool isSelf)
{
    LobbyBattleRobot slot;
    if (!Environment::Instance().LobbyClient->GetBattleRobotsByIndex(index, slot))
        return nullptr;
    MechaInfo* robot = CreateMecha(1, slot.RobotId, Room().CampId());
    if (robot == nullptr)
        return nullptr;
    robot->SetSceneContext(&m_SceneContext);
    std::vector<EquipmentInfo*> equips(slot.Equips.size(), nullptr);
    for (std::size_t i = 0; i < slot.Equips.size(); ++i) {
        const LobbyBattleRobot::Equip& item = slot.Equips[i];
        // Here the lobby's item id and level describe the weapon; no equip id is passed in, unlike
        // in CreateBattleRobotInfo.
        EquipmentInfo* weapon = m_EquipMgr.AddEquipment(item.ItemId, item.Level);
        if (weapon == nullptr)
            continue;
        equips[i] = weapon;
        weapon->SetSceneContext(&m_SceneContext);
        weapon->SetSlot(item.Slot);
        weapon->SetSlotPos(robot->GetSlotPos(item.Slot));
        weapon->SetUISlot(robot->GetSlotUIPos(item.Slot));
        // The same fixed id that the robot was created with above; the two have to be changed
        // together.
        weapon->SetOwnerId(1);
        weapon->SetCampId(robot->GetCampId());
        m_Characters.AttachSkillController(*weapon, Views().NewEquipSkillController(*weapon, isSelf));
    }
    robot->SetEquipmentInfo(std::move(equips));
    return robot;
}

// Puts the lobby robot at index into the scene as the own player and lets its AI run. A negative
// index leaves the present robot untouched.
void WorldMechas::CreateCurRobot(std::int32_t index, bool isSelf)
{
    if (index < 0)
        return;
    // The new robot takes object id 1, which the old one may hold as well, so the old view and
    // character have to be gone before it is created.
    if (m_Characters.GetPlayerSelf() != nullptr) {
        Views().DestroyUserView(m_Characters.GetPlayerSelf()->GetId(), false);
        DestroyCharacterById(m_Characters.GetPlayerSelf()->GetId());
    }
    MechaInfo* robot = CreateCurRobotInfo(index, isSelf);
    if (robot == nullptr)
        return;
    m_Characters.SetPlayerSelf(robot);
    m_Characters.SetPlayerSelfId(robot->GetId());
    // From here on the robot is already the own player. Without scene data, or without a unit for
    // the camp, it stays so but gets no position, AI or view from this method.
    if (m_Scenes.GetCurScene() == nullptr || m_Scenes.GetCurScene()->StaticData() == nullptr)
        return;
    // The start place is a unit row of the scene picked by camp, so each camp's position and
    // facing come from the map data.
    const int unitId = GlobalVariables::GetUnitIdByCampId(Room().CampId());
    const auto* unit = dynamic_cast<const Data_Unit*>(
        m_Scenes.GetCurScene()->StaticData()->ExtractData(DataMap_Type::DT_Unit, unitId));
    if (unit == nullptr)
        return;
    // Position and facing are set before the view is created, so that the view can start from the
    // right place.
    robot->GetMovementStateInfo().SetPosition(unit->m_Pos);
    robot->GetMovementStateInfo().SetFaceDir(unit->m_RotAngle);
    robot->Behaviour().SetAIEnable(true);
    Views().CreatePlayerSelfView(m_Characters.PlayerSelfId());
    Views().SetUserViewVisible(m_Characters.PlayerSelfId(), true);
}

// Runs each weapon once per tick, updates whether it can reach the target, and turns its flags
// into events for the windows. The flags work as one-shot signals: each is cleared as soon as it
// is handled, so one change gives one event.
void WorldMechas::TickEquipment(MechaInfo& info)
{
    const int count = info.EquipCount();
    float distanceSquared = -1;
    bool hasTarget = false;
    // The distance is worked out once for all weapons. If there is no target, or its mecha is no
    // longer in the manager, hasTarget stays false and each weapon keeps its last CanTarget value.
    if (info.TargetId() != -1) {
        if (MechaInfo* target = m_MechaMgr.GetMechaInfo(info.TargetId())) {
            distanceSquared =
                (info.GetMovementStateInfo().GetPosition3D() - target->GetMovementStateInfo().GetPosition3D())
                    .LengthSquared();
            hasTarget = true;
        }
    }
    for (int i = 0; i < count; ++i) {
        EquipmentInfo* weapon = info.GetEquipByIndex(i);
        if (weapon == nullptr)
            continue;
        // The skill controller and the weapon run before the flags are read, so that a flag raised
        // in this tick is published in this tick.
        if (ISkillController* controller = weapon->SkillController())
            controller->OnTick();
        weapon->OnTick(TimeUtility::GetLocalSeconds());
        if (hasTarget) {
            // SetCanTarget is called only when the answer changes, not on every tick. A distance
            // exactly at the limit counts as in reach.
            if (weapon->CanTarget()) {
                if (distanceSquared > weapon->FixedAtkRange())
                    weapon->SetCanTarget(false);
            } else if (distanceSquared <= weapon->FixedAtkRange()) {
                weapon->SetCanTarget(true);
            }
        }
        if (weapon->HasFlag(EquipmentInfo::Equip_Flag_SetBullet)) {
            GfxSystem::PublishGfxEvent(GfxTopics::GeSetBullet, weapon->GetSlot(), weapon->CurBullet());
            weapon->ClearFlag(EquipmentInfo::Equip_Flag_SetBullet);
        }
        if (weapon->HasFlag(EquipmentInfo::Equip_Flag_AddBullet)) {
            GfxSystem::PublishGfxEvent(GfxTopics::GeAdBullet, weapon->GetSlot());
            weapon->ClearFlag(EquipmentInfo::Equip_Flag_AddBullet);
        }
        if (weapon->HasFlag(EquipmentInfo::Equip_Flag_Reload)) {
            GfxSystem::PublishGfxEvent(GfxTopics::GeReload, weapon->GetSlot());
            // The graphics side needs the actor of the weapon's view. Without a view the id passed
            // on is -1.
            GfxSystem::Instance().Equipment().WeaponReLoad(GetEquipActorID(weapon));
            weapon->ClearFlag(EquipmentInfo::Equip_Flag_Reload);
        }
        // No event belongs to this flag here; it is only taken down so that it does not stay
        // raised.
        if (weapon->HasFlag(EquipmentInfo::Equip_Flag_ReloadOver))
            weapon->ClearFlag(EquipmentInfo::Equip_Flag_ReloadOver);
    }
}

// Translates a weapon to the actor id of its view; -1 stands for both a null weapon and one
// without a view.
std::int32_t WorldMechas::GetEquipActorID(const EquipmentInfo* equipInfo) const
{
    if (equipInfo == nullptr)
        return -1;
    return Views().EquipmentViewActor(equipInfo->GetId()).value_or(-1);
}

// --- towers -------------------------------------------------------------------------

void WorldMechas::CreateTowers()
{
    // Towers come from the second parameter of the scene's logic config, a text of numbers parted
    // by white space, two for each tower. "12 30 40 8" gives two towers, at (12, 30) and (40, 8).
    SceneLogicInfo* logic = m_SceneLogicInfoMgr.GetSceneLogicInfoByLogicId(c_PowerTowerLogic);
    if (logic == nullptr || logic->GetSceneLogicConfig() == nullptr)
        return;
    const auto& params = logic->GetSceneLogicConfig()->m_Params;
    if (!params || params->size() < 2)
        return;
    std::istringstream words((*params)[1]);
    towerPosStrArray.clear();
    for (std::string word; words >> word;)
        towerPosStrArray.push_back(word);
    // Whole pairs only: five words give two towers and the last word is ignored.
    towerCount = static_cast<std::int32_t>(towerPosStrArray.size() / 2);
    std::vector<std::pair<float, float>> places;
    for (std::int32_t i = 0; i < towerCount; ++i) {
        try {
            // stof throws before emplace_back adds anything, so the handler's (0, 0) is the only
            // entry for that tower. This keeps the places in step with the tower indexes used by
            // SetTowerCampId.
            places.emplace_back(std::stof(towerPosStrArray[static_cast<std::size_t>(2 * i)]),
                                std::stof(towerPosStrArray[static_cast<std::size_t>(2 * i + 1)]));
        } catch (const std::exception&) {
            LogSystem::Error("CreateTowers: tower {0} has no position in \"{1}\"", i, (*params)[1]);
            places.emplace_back(0.0f, 0.0f);
        }
    }
    // Towers start with holder 0, meaning nobody, so the first capture by a camp is seen as a
    // change.
    curTowerCamps.assign(static_cast<std::size_t>(towerCount), 0);
    m_HasTowerCamps = true;
    // The places are captured by value because the action runs later on the main thread, when this
    // method's locals are gone.
    GfxSystem::QueueGfxAction(MyAction<>([places] { PowerTowerViews::Instance().Create(places); }));
}

// Records who holds a tower and recolours it when that changes. Calls before CreateTowers, after
// ClearAllTowers or with an index out of range are ignored.
void WorldMechas::SetTowerCampId(std::int32_t index, std::int32_t campId, std::int32_t campState)
{
    if (!m_HasTowerCamps || index < 0 || index >= static_cast<std::int32_t>(curTowerCamps.size()))
        return;
    // campState 1 makes the tower neutral whatever campId says: camp 2 with state 1 is stored as
    // 0, with any other state as 2.
    const std::int32_t holder = campState == 1 ? 0 : campId;
    if (holder == curTowerCamps[static_cast<std::size_t>(index)])
        return;
    curTowerCamps[static_cast<std::size_t>(index)] = holder;
    // White for nobody, blue for the own camp, red for any other. The colour is worked out here on
    // the logic thread with myCampId as it stands now; the main thread gets only the result.
    const Engine::Color color = holder == 0          ? Engine::Color(1, 1, 1, 1)
                                : holder == myCampId ? Engine::Color(0.23f, 0.77f, 1, 1)
                                                     : Engine::Color(1, 0.21f, 0.21f, 1);
    GfxSystem::QueueGfxCall([index, color] { PowerTowerViews::Instance().SetColor(index, color); });
}

void WorldMechas::ClearAllTowers()
{
    // The count is the logic thread's; the main thread only puts the objects away.
    towerPosStrArray.clear();
    towerCount = 0;
    curTowerCamps.clear();
    // Makes a SetTowerCampId that arrives after the clearing do nothing, until CreateTowers runs
    // again.
    m_HasTowerCamps = false;
    GfxSystem::QueueGfxAction(MyAction<>([] { PowerTowerViews::Instance().Clear(); }));
}

// --- heroes and removal ------------------------------------------------------------------

void WorldMechas::ChangeHeroTo(std::int32_t heroId)
{
    if (m_Characters.GetPlayerSelf() == nullptr)
        return;
    // Position, facing, hit points and rage are copied out first, because the old character is
    // destroyed before the new one exists.
    const ScriptRuntime::Vector3 pos = m_Characters.GetPlayerSelf()->GetMovementStateInfo().GetPosition3D();
    const float dir = m_Characters.GetPlayerSelf()->GetMovementStateInfo().GetFaceDir();
    const int hp = m_Characters.GetPlayerSelf()->Vitals().Hp();
    const int rage = m_Characters.GetPlayerSelf()->Vitals().Rage();
    Views().DestroyUserView(m_Characters.GetPlayerSelf()->GetId(), false);
    DestroyCharacterById(m_Characters.GetPlayerSelf()->GetId());
    Room().SetHeroId(heroId);
    // Hero id 0 is not used and becomes 1. The parameterless ChangeHero relies on this when its
    // count wraps round.
    if (Room().HeroId() == 0)
        Room().SetHeroId(1);
    // The new hero always gets object id 1, so the old character had to be removed first.
    MechaInfo* user = m_Characters.CreateUser(1, Room().HeroId());
    if (user == nullptr)
        return;
    m_Characters.SetPlayerSelf(user);
    m_Characters.SetPlayerSelfId(1);
    m_Characters.AddFightingScoreCB(*user);
    user->SetCampId(Room().CampId());
    user->GetMovementStateInfo().SetPosition(pos);
    user->GetMovementStateInfo().SetFaceDir(dir);
    // Set as absolute values, so that the new hero goes on with the old one's hit points and rage
    // and not with its own starting values.
    user->Vitals().SetHp(OT_Absolute, hp);
    user->Vitals().SetRage(OT_Absolute, rage);
    Views().CreatePlayerSelfView(1);
    Views().SetUserViewVisible(1, true);
}

void WorldMechas::ChangeHero(std::int32_t heroid)
{
    try {
        ChangeHeroTo(heroid);
    } catch (const std::exception& e) {
        Boundary::LogCaught(e, "Exception:{0}\n{1}");
    }
}

void WorldMechas::ChangeHero()
{
    try {
        // Steps through heroes 1 to 4: from 3 to 4, and from 4 to (4 + 1) % 5 = 0, which
        // ChangeHeroTo turns into 1.
        ChangeHeroTo((Room().HeroId() + 1) % 5);
    } catch (const std::exception& e) {
        Boundary::LogCaught(e, "Exception:{0}\n{1}");
    }
}

void WorldMechas::ChangeHeroFromGfx()
{
    try {
        ChangeHero();
    } catch (const std::exception& e) {
        Boundary::LogCaught(e, "ExecCommand exception:{0}\n{1}");
    }
}

// Removes whatever carries the id, NPC or mecha; an unknown id does nothing in either manager. It
// does not touch the view, so callers destroy that themselves.
void WorldMechas::DestroyCharacterById(std::int32_t id)
{
    if (NpcInfo* npc = m_NpcMgr.GetNpcInfo(id)) {
        // The controllers are held by WorldCharacters and were made for this object, so they are
        // detached while the object is still in its manager.
        m_Characters.DetachSkillController(*npc);
        m_NpcMgr.RemoveNpc(id);
    }
    // Only the pointer to the own player is cleared here, not the id. Callers test GetPlayerSelf
    // for null to learn that there is none.
    if (id == m_Characters.PlayerSelfId())
        m_Characters.SetPlayerSelf(nullptr);
    if (MechaInfo* user = m_MechaMgr.GetMechaInfo(id)) {
        // Each weapon had its own controller attached when the robot was built, so each has to be
        // detached as well. Empty slots are null and skipped.
        for (int i = 0; i < user->EquipCount(); ++i) {
            if (EquipmentInfo* weapon = user->GetEquipByIndex(i))
                m_Characters.DetachSkillController(*weapon);
        }
        m_Characters.DetachSkillController(*user);
        ISpaceObject* space = user->SpaceObject();
        m_MechaMgr.RemoveMecha(id);
        user->SetSceneContext(nullptr);
        m_SpatialSystem.RemoveObj(space);
    }
}

void WorldMechas::DestroyHero()
{
    if (m_Characters.GetPlayerSelf() == nullptr)
        return;
    Views().DestroyUserView(m_Characters.PlayerSelfId(), false);
    DestroyCharacterById(m_Characters.PlayerSelfId());
    // The graphics side keeps its own note of the player, which removing the character does not
    // reset.
    GfxSystem::Instance().Objects().ClearPlayerSelf();
}

// Goes from the scene's unit id to the NPC and from there to the actor of its view, and publishes
// that actor id. If either is missing no event is sent, so a listener must not count on an answer.
void WorldMechas::SwitchUnitId2ActorId(std::int32_t unitId)
{
    try {
        NpcInfo* npc = m_NpcMgr.GetNpcInfoByUnitId(unitId);
        if (npc == nullptr)
            return;
        if (std::optional<int> actor = Views().NpcViewActor(npc->GetId())) {
            GfxSystem::PublishGfxEvent(GfxTopics::GeActorId, *actor);
        }
    } catch (const std::exception& e) {
        Boundary::LogCaught(e, "ExecCommand exception:{0}\n{1}");
    }
}

// Gathers all values on the logic thread into a snapshot that holds copies, so that the main
// thread never reads the mechas' own fields. self may be null; the snapshot then has no weapons
// and keeps its default skill count.
void QueueMechaBattleState(const WorldMechas& mechas, MechaInfo* self)
{
    MechaBattleSnapshot snapshot;
    snapshot.HasOwnMecha = self != nullptr;
    snapshot.MyCampId = mechas.myCampId;
    snapshot.AllWeaponDis = mechas.allWeaponDis;
    snapshot.GameStarted = mechas.gameStarted.load();
    // Ends at the first null from GetSelectMechaInfo, which comes one past the last roster entry.
    for (std::int32_t i = 0; const MerrowgateMessage::Msg_RC_MechaInfo* entry = mechas.GetSelectMechaInfo(i); ++i)
        snapshot.Mechas.push_back({entry->mecha_config_id(), entry->hp()});
    if (self != nullptr) {
        // UI slots run from 1 to 4. An empty one is skipped, so the list can be shorter than the
        // slots: with weapons in 1 and 3 it has two entries. Readers have to use the stored
        // uiSlot, not the position.
        for (std::int32_t uiSlot = 1; uiSlot <= 4; ++uiSlot) {
            const EquipmentInfo* weapon = self->GetEquipmentInfoByUISlot(uiSlot);
            if (weapon == nullptr)
                continue;
            snapshot.Weapons.push_back({uiSlot, weapon->GetSlot(), weapon->MaxBullet(), weapon->ReloadDuration(),
                                        weapon->AutoLoad(), weapon->ReloadType(), weapon->GetIcon()});
        }
        snapshot.SkillCount = static_cast<std::int32_t>(self->GetSkillStateInfo().GetAllSkill().size());
    }
    MechaBattleState::Queue(std::move(snapshot));
}

// Points into the roster itself, so the result is valid only until SetMechas or ResetForTests
// replaces the entries. Null past the end is what stops the loop in QueueMechaBattleState.
const MerrowgateMessage::Msg_RC_MechaInfo* WorldMechas::GetSelectMechaInfo(std::int32_t index) const
{
    if (index < 0 || index >= static_cast<std::int32_t>(_mechas.size()))
        return nullptr;
    return &_mechas[static_cast<std::size_t>(index)];
}

// Resets the roster and the battle state; the tower state is left to ClearAllTowers.
void WorldMechas::ResetForTests()
{
    _mechas.clear();
    mechaCount = 0;
    myCampId = 0;
    allWeaponDis.clear();
    gameStarted = false;
}
