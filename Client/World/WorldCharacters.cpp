// Users and NPCs of the world: look-ups and counts, creation from the
// player table and from map units, the per-tick pass over users, the
// life-triggered super armour, name plates, and the requests that change
// move modes, combat state and the blocked-view shader.

#include <cmath>

#include "Client/Interfaces/IClientStoryCommands.h"
#include "Client/Interfaces/ILobbyClient.h"
#include "Client/Interfaces/IWorldRoomClient.h"
#include "Client/Interfaces/IWorldViews.h"
#include "Client/World/SceneResource.h"
#include "Client/World/WorldSystem.h"
#include "Common/DataTable/Scene/Data_Unit.h"
#include "Common/DataTable/Scene/MapDataProvider.h"
#include "Common/DataTable/Text/Dict.h"
#include "Common/Foundation/ClientException.h"
#include "Common/Foundation/ExceptionBoundary.h"
#include "Common/Foundation/GlobalVariables.h"
#include "Common/Foundation/LogSystem.h"
#include "Common/Foundation/TimeUtility.h"
#include "Common/Shapes/Geometry.h"
#include "GameObjects/Characters/LifeTriggerSuperArmor.h"
#include "GameObjects/Characters/MechaInfo.h"
#include "GameObjects/Characters/NpcInfo.h"
#include "GameObjects/Characters/UserAttrCalculator.h"
#include "GfxLogicBridge/Environment.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/RobotLogicSystem.h"
#include "ImpactSystem/ImpactSystem.h"

namespace {
// The room client above the world.
IWorldRoomClient& Room() { return Environment::Instance().WorldRoomClient.Get(); }
// The views and input controllers above the world.
IWorldViews& Views() { return Environment::Instance().WorldViews.Get(); }

// Gathers the name plate data of one user for the actor that stands for it on screen. The camp id
// is not filled in here. SyncGfxMechaInfo sets it afterwards on its own copy, while the lists of
// SyncGfxUsersInfo go out with the default.
GfxUserInfo UserInfoOf(const MechaInfo& user, int actor)
{
    GfxUserInfo info;
    info.m_ActorId = actor;
    info.m_HeroId = user.GetLinkId();
    info.m_Level = user.GetLevel();
    info.m_Nick = user.GetNickName();
    info.m_CorpsName = user.GetCorpsName();
    info.m_CorpsIconIndex = user.GetCorpsIconIndex();
    return info;
}

// Mode 1 is walking and mode 2 is running. The speed is taken from the base property and written
// as an absolute value into the actual one, so repeated calls do not add up and an earlier change
// to the actual speed is overwritten. Any other mode leaves both speed and movement mode as they
// were.
void SetMoveMode(CharacterInfo& character, std::int32_t mode)
{
    if (mode == 1) {
        character.Attributes().GetActualProperty().SetMoveSpeed(OT_Absolute, character.Attributes().GetBaseProperty().WalkSpeed());
        character.GetMovementStateInfo().SetMovementMode(MovementMode::LowSpeed);
    } else if (mode == 2) {
        character.Attributes().GetActualProperty().SetMoveSpeed(OT_Absolute, character.Attributes().GetBaseProperty().RunSpeed());
        character.GetMovementStateInfo().SetMovementMode(MovementMode::Normal);
    }
}

}  // namespace

// --- look-ups and counts ----------------------------------------------------------

WorldCharacters::WorldCharacters(::NpcManager& npcMgr, ::MechaManager& mechaMgr, ::EquipmentManager& equipMgr,
                                 SceneContextInfo& sceneContext, ::SpatialSystem& spatialSystem,
                                 WorldSceneChange& scenes, WorldMechas& mechas, WorldCombat& combat)
    : m_NpcMgr(npcMgr), m_MechaMgr(mechaMgr), m_EquipMgr(equipMgr), m_SceneContext(sceneContext),
      m_SpatialSystem(spatialSystem), m_Scenes(scenes), m_Mechas(mechas), m_Combat(combat)
{
}

// Defined here and not in the header because the map of skill controllers destroys its
// ISkillController objects through unique_ptr, which needs the complete type. The header merely
// forward-declares it.
WorldCharacters::~WorldCharacters() = default;

// Searches the NPCs alone. Users and equipment actors are not found by unit id.
CharacterInfo* WorldCharacters::GetCharacterByUnitId(std::int32_t unitId) const
{
    return m_NpcMgr.GetNpcInfoByUnitId(unitId);
}

std::int32_t WorldCharacters::HeroId() const { return Room().HeroId(); }

// Looks at the player's own mecha and at no other user, so the result is 0 or 1. Before the player
// is created it is 0.
std::int32_t WorldCharacters::GetLivingUserCount() const
{
    return m_PlayerSelf != nullptr && !m_PlayerSelf->Vitals().IsDead() ? 1 : 0;
}

// An NPC counts while it is a combat NPC and its empty-blood time is still zero or less. Once that
// time is positive the NPC drops out of the count, even if it is still held by the manager.
std::int32_t WorldCharacters::GetBattleNpcCount() const
{
    std::int32_t count = 0;
    const_cast<::NpcManager&>(m_NpcMgr).Npcs().VisitValues([&](std::unique_ptr<NpcInfo>& npc) {
        if (npc && npc->Vitals().EmptyBloodTime() <= 0 && npc->IsCombatNpc())
            ++count;
    });
    return count;
}

// The same count narrowed to one relation as seen from src. UpdateTargetIndicator uses it with
// RELATION_ENEMY to decide whether an arrow is worth showing.
std::int32_t WorldCharacters::GetBattleNpcCount(const CharacterInfo& src, CharacterRelation relation) const
{
    std::int32_t count = 0;
    const_cast<::NpcManager&>(m_NpcMgr).Npcs().VisitValues([&](std::unique_ptr<NpcInfo>& npc) {
        if (npc && npc->Vitals().EmptyBloodTime() <= 0 && npc->IsCombatNpc() &&
            CharacterInfo::GetRelation(&src, npc.get()) == relation) {
            ++count;
        }
    });
    return count;
}

// Walks the combat NPCs of the given relation and keeps the closest one. minPowDist returns the
// squared distance, so callers must compare it with a squared range. When nothing is found the
// result is null and minPowDist stays at its starting value.
NpcInfo* WorldCharacters::GetNearestNpc(const CharacterInfo& src, CharacterRelation relation, float& minPowDist) const
{
    // The starting value is also the limit of the search. As distances are squared, 99999 lets in
    // NPCs up to about 316 units away.
    minPowDist = 99999;
    NpcInfo* nearest = nullptr;
    const ScriptRuntime::Vector3 from = src.GetMovementStateInfo().GetPosition3D();
    const_cast<::NpcManager&>(m_NpcMgr).Npcs().VisitValues([&](std::unique_ptr<NpcInfo>& npc) {
        if (!npc || !npc->IsCombatNpc() || CharacterInfo::GetRelation(&src, npc.get()) != relation)
            return;
        const float d = Geometry::DistanceSquare(from, npc->GetMovementStateInfo().GetPosition3D());
        // The strict comparison keeps the first NPC visited when two are equally far.
        if (d < minPowDist) {
            minPowDist = d;
            nearest = npc.get();
        }
    });
    return nearest;
}

// --- users --------------------------------------------------------------------------

MechaInfo* WorldCharacters::CreateUser(std::int32_t id, std::int32_t resId)
{
    MechaInfo* user = m_MechaMgr.AddMecha(id, resId);
    if (user == nullptr)
        return nullptr;
    user->SetSceneContext(&m_SceneContext);
    // The controller is made here and initialised by whoever gives the user its skills.
    auto controller = Views().NewSkillController(*user);
    // The user gets a plain pointer while m_SkillControllers keeps the ownership, so the pointer
    // must be taken before the unique_ptr is moved into the map.
    user->SetSkillController(controller.get());
    m_SkillControllers[user] = std::move(controller);
    m_SpatialSystem.AddObj(user->SpaceObject());
    return user;
}

// Creates the user as any other and then records it as the player's own. The pointer and the id
// are stored together because other methods use one or the other: TickUsers compares ids,
// SetBlockedShader needs both. On failure neither is changed.
MechaInfo* WorldCharacters::CreatePlayerSelf(std::int32_t id, std::int32_t resId)
{
    MechaInfo* user = CreateUser(id, resId);
    if (user == nullptr)
        return nullptr;
    m_PlayerSelf = user;
    m_PlayerSelfId = id;
    AddFightingScoreCB(*user);
    return user;
}

// Without a current role in the lobby nothing is registered, so a role chosen later does not get
// the callback unless this is called again.
void WorldCharacters::AddFightingScoreCB(MechaInfo& user)
{
    if (!Environment::Instance().LobbyClient->HasCurrentRole())
        return;
    // The lambda captures nothing and reaches the lobby through the environment when it runs, so
    // it holds no pointer to this object or to the user.
    user.Attributes().AddPropertyInfoChangeCB(MyAction<float, int>(
        [](float score, int id) { Environment::Instance().LobbyClient->FightingScoreChanged(score, id); }));
}

// The per-tick pass over users. For each one the skill controller runs first, then equipment, then
// the attribute recalculation, so a change flagged by the first two is worked in during the same
// tick. The talent check follows and thus sees the new maximum hit points. Deaths are handled
// last.
void WorldCharacters::TickUsers()
{
    // Summons to destroy are gathered during the walk and handled after it, so that no character
    // is destroyed while the users are being visited.
    std::vector<NpcInfo*> destroy;
    // The kinds of scene in which the player's state flags are sent to the room. With no current
    // scene this is false.
    const bool roomScene =
        m_Scenes.GetCurScene() != nullptr && (m_Scenes.GetCurScene()->IsPvp() || m_Scenes.GetCurScene()->IsMultiPve() || m_Scenes.GetCurScene()->IsField());
    m_MechaMgr.Mechas().VisitValues([&](std::unique_ptr<MechaInfo>& entry) {
        if (!entry)
            return;
        MechaInfo& user = *entry;
        if (ISkillController* controller = user.SkillController())
            controller->OnTick();
        m_Mechas.TickEquipment(user);
        // Four separate reasons lead to the same recalculation, which runs once however many are
        // set. All four marks are cleared together afterwards. Leaving one set would repeat the
        // calculation on the next tick.
        if (user.Attributes().LevelChanged() || user.GetSkillStateInfo().BuffChanged() || user.Attributes().ParterChanged() ||
            user.CorpsLevelChanged()) {
            UserAttrCalculator::Calc(user);
            user.Attributes().SetLevelChanged(false);
            user.GetSkillStateInfo().SetBuffChanged(false);
            user.Attributes().SetParterChanged(false);
            user.SetCorpsLevelChanged(false);
        }
        const bool isSelf = user.GetId() == m_PlayerSelfId;
        // Just the player's own flags are sent. The change mark is cleared only when the sync is
        // made, so outside these scenes it stays set.
        if (roomScene && user.StateFlags().IsGfxStateFlagChanged() && isSelf) {
            user.StateFlags().SetIsGfxStateFlagChanged(false);
            Room().SyncCharacterGfxState(&user);
        }
        UpdateUserTalent(user);
        if (isSelf) {
            // Tests that an actor exists, not its value, so an actor id of 0 would pass as well.
            if (Views().UserViewActor(user.GetId()))
                UpdateTargetIndicator(user);
        }
        // The dead time doubles as the mark that a death has been handled. It is zero or less on
        // the first tick after the death, and storing the server time makes it positive, so the
        // following ticks skip this block. The player's own mecha is left out, and RelivePlayer
        // sets its dead time back to 0.
        if (user.Vitals().IsDead() && !isSelf && user.Vitals().DeadTime() <= 0) {
            user.Vitals().SetDeadTime(TimeUtility::GetServerMilliseconds());
            // Summons that do not follow their summoner into death stay in the world.
            for (NpcInfo* summon : user.GetSkillStateInfo().GetSummonObject()) {
                if (summon != nullptr && summon->FollowSummonerDead())
                    destroy.push_back(summon);
            }
            // The partner is just marked here. WorldCombat::DestroyNpcsMarkedForDeletion removes
            // marked NPCs later. In a scene where IsPvap holds the partner is kept.
            if (m_Scenes.GetCurScene() == nullptr || !m_Scenes.GetCurScene()->IsPvap()) {
                if (NpcInfo* partner = m_NpcMgr.GetNpcInfo(user.PartnerId()))
                    partner->SetNeedDelete(true);
            }
        }
    });
    for (NpcInfo* npc : destroy) {
        // The effect is sent to the actor of the NPC's view, so it has to come before DestroyNpc,
        // which destroys that view.
        m_Combat.PlayNpcDeadEffect(*npc);
        m_Combat.DestroyNpc(*npc);
    }
}

// Chooses one of three states for the player's indicator by the kind of scene and the number of
// living enemies. With one to three enemies it may point at the nearest; with more, or outside a
// fight scene, it is switched off.
void WorldCharacters::UpdateTargetIndicator(MechaInfo& user)
{
    IWorldViews& views = Views();
    const std::int32_t id = user.GetId();
    const bool fightScene = m_Scenes.GetCurScene() != nullptr && (m_Scenes.GetCurScene()->IsPve() || m_Scenes.GetCurScene()->IsMultiPve() ||
                                                      m_Scenes.GetCurScene()->IsField() || m_Scenes.GetCurScene()->IsCorps());
    if (!fightScene) {
        views.SetUserIndicator(id, false, 0, 1);
        return;
    }
    const std::int32_t enemies = GetBattleNpcCount(user, RELATION_ENEMY);
    // No enemy left: the indicator is on with direction 0 and a last value of 0. The case that
    // points at an enemy passes 1 there.
    if (enemies <= 0) {
        views.SetUserIndicator(id, true, 0, 0);
        return;
    }
    if (enemies > 3) {
        views.SetUserIndicator(id, false, 0, 1);
        return;
    }
    float distanceSquared = 0;
    NpcInfo* nearest = GetNearestNpc(user, RELATION_ENEMY, distanceSquared);
    // The range is squared to match the squared distance. With an IndicatorDis of 10, an enemy
    // offset by 8 along both X and Z has a squared distance of 128, which is above 100, so the
    // arrow shows. At 6 and 6 it is 72 and the arrow is off, as the enemy is near.
    if (nearest != nullptr && distanceSquared > user.IndicatorDis() * user.IndicatorDis()) {
        // Enemy minus user gives the vector from the user towards the enemy. Swapping the two
        // would turn the arrow round.
        const ScriptRuntime::Vector3 offset =
            nearest->GetMovementStateInfo().GetPosition3D() - user.GetMovementStateInfo().GetPosition3D();
        views.SetUserIndicator(id, true, Geometry::GetDirFromVector(offset), 1);
    } else {
        views.SetUserIndicator(id, false, 0, 1);
    }
}

// Finds the life-triggered super armour among the talents and feeds it the current and maximum hit
// points on each tick. A character without that talent, or with another type under that id, ends
// at the null test.
void WorldCharacters::UpdateUserTalent(CharacterInfo& info)
{
    auto* armor = dynamic_cast<LifeTriggerSuperArmor*>(
        info.Attributes().GetTalentManager().GetTalentAttribute(AttributeId::kLifeTriggerSuperArmor));
    if (armor == nullptr)
        return;
    // UpdateHp decides whether the armour fires now. If so, the character sends the impact to
    // itself, with its own id as sender and its own position and facing.
    if (armor->UpdateHp(info.Vitals().Hp(), info.Attributes().GetActualProperty().HpMax())) {
        ImpactSystem::Instance().SendImpactToCharacter(&info, armor->SuperArmorImpact, info.GetId(), -1, -1,
                                                       info.GetMovementStateInfo().GetPosition3D(),
                                                       info.GetMovementStateInfo().GetFaceDir());
    }
}

// Publishes the users that have a view at this moment. Users without an actor are left out, and an
// empty list is published too.
void WorldCharacters::SyncGfxUsersInfo()
{
    // One list serves all three topics. It is passed on as a shared pointer to const, so the
    // receivers share the data without being able to change it through that pointer.
    auto list = std::make_shared<std::vector<GfxUserInfo>>();
    m_MechaMgr.Mechas().VisitValues([&](std::unique_ptr<MechaInfo>& user) {
        if (!user)
            return;
        if (std::optional<int> actor = Views().UserViewActor(user->GetId()))
            list->push_back(UserInfoOf(*user, *actor));
    });
    const std::shared_ptr<const std::vector<GfxUserInfo>> shared = list;
    GfxSystem::PublishGfxEvent(GfxTopics::GeShowNamePlates, shared);
    GfxSystem::PublishGfxEvent(GfxTopics::GeShowPlayersHpbar, shared);
    GfxSystem::PublishGfxEvent(GfxTopics::GeShowPlayerCorpsInfos, shared);
}

// Updates the name plate of a single other user. The player's own id is refused, and so is a user
// whose view does not exist.
void WorldCharacters::SyncGfxMechaInfo(std::int32_t objId)
{
    MechaInfo* user = m_MechaMgr.GetMechaInfo(objId);
    if (user == nullptr || objId == m_PlayerSelfId)
        return;
    std::optional<int> actor = Views().UserViewActor(objId);
    if (!actor)
        return;
    GfxUserInfo info = UserInfoOf(*user, *actor);
    // The camp is reduced to a yes or no relative to the player: with myCampId 2, a user of camp 2
    // gets 1 and a user of camp 3 gets 0. SyncGfxNpcInfo passes the real camp id instead.
    info.m_CampId = user->GetCampId() == m_Mechas.myCampId ? 1 : 0;
    GfxSystem::PublishGfxEvent(GfxTopics::GeShowNamePlate, info);
}

// --- NPCs -----------------------------------------------------------------------------

const Data_Unit* WorldCharacters::FindUnit(std::int32_t unitId) const
{
    if (m_Scenes.GetCurScene() == nullptr || m_Scenes.GetCurScene()->StaticData() == nullptr)
        return nullptr;
    // The cast gives null both for an id that is not in the map data and for a row of another
    // type, so callers need a single null test.
    return dynamic_cast<const Data_Unit*>(m_Scenes.GetCurScene()->StaticData()->ExtractData(DataMap_Type::DT_Unit, unitId));
}

// Shared by the creation methods that do not adjust hit points first. It makes no view and sets no
// position. Callers do that with the returned NPC.
NpcInfo* WorldCharacters::AddNpcWithController(const Data_Unit& unit, std::int32_t id)
{
    NpcInfo* npc = id == 0 ? m_NpcMgr.AddNpc(unit) : m_NpcMgr.AddNpc(id, unit);
    if (npc == nullptr)
        return nullptr;
    AttachSkillController(*npc, Views().NewSkillController(*npc));
    return npc;
}

// Creates the NPC of a map unit and returns its id, or 0 when the unit is unknown or the manager
// refuses. It does not go through AddNpcWithController, because the hit points are corrected
// before the controller is made.
std::int32_t WorldCharacters::CreateNpcEntity(std::int32_t unitId)
{
    const Data_Unit* unit = FindUnit(unitId);
    if (unit == nullptr)
        return 0;
    NpcInfo* npc = m_NpcMgr.AddNpc(*unit);
    if (npc == nullptr)
        return 0;
    RefixNpcAttr(*npc);
    AttachSkillController(*npc, Views().NewSkillController(*npc));
    // RefixNpcAttr may have set a boss to 0 hit points. Such an NPC still exists and its id is
    // returned, but it gets no view and no idle animation.
    if (npc->Vitals().Hp() != 0) {
        Views().CreateNpcView(npc->GetId());
        CustomNpcByUnitId(*npc, unitId);
    }
    return npc->GetId();
}

// Places the NPC on the line between the two points of its unit. rnd is expected from 0 to 1: 0
// gives m_Pos and 1 gives m_Pos2. It is not clamped, so a value outside that range lands beyond
// the points.
std::int32_t WorldCharacters::CreateNpcEntity(std::int32_t unitId, float rnd)
{
    const Data_Unit* unit = FindUnit(unitId);
    if (unit == nullptr)
        return 0;
    NpcInfo* npc = AddNpcWithController(*unit, 0);
    if (npc == nullptr)
        return 0;
    // A second point at the origin counts as not set. Without this test the NPC would be drawn
    // towards the origin.
    if (!Geometry::IsSamePoint(unit->m_Pos2, ScriptRuntime::Vector3::Zero)) {
        // With X of 10 and 20 and rnd 0.25 this gives 10 * 0.75 + 20 * 0.25 = 12.5.
        npc->GetMovementStateInfo().SetPosition(unit->m_Pos * (1 - rnd) + unit->m_Pos2 * rnd);
    } else {
        npc->GetMovementStateInfo().SetPosition(unit->m_Pos);
    }
    Views().CreateNpcView(npc->GetId());
    CustomNpcByUnitId(*npc, unitId);
    return npc->GetId();
}

// The unit supplies what the NPC is, while position and facing come from the caller. Both are set
// before the view is created.
std::int32_t WorldCharacters::CreateNpcEntityWithPos(std::int32_t unitId, float x, float y, float z, float rotateAngle)
{
    const Data_Unit* unit = FindUnit(unitId);
    if (unit == nullptr)
        return 0;
    NpcInfo* npc = AddNpcWithController(*unit, 0);
    if (npc == nullptr)
        return 0;
    npc->GetMovementStateInfo().SetPosition(x, y, z);
    npc->GetMovementStateInfo().SetFaceDir(rotateAngle);
    Views().CreateNpcView(npc->GetId());
    return npc->GetId();
}

std::int32_t WorldCharacters::CreateNpcAndAddAttr(std::int32_t unitId, std::int32_t, std::int32_t level)
{
    const Data_Unit* unit = FindUnit(unitId);
    if (unit == nullptr)
        return 0;
    NpcInfo* npc = AddNpcWithController(*unit, 0);
    if (npc == nullptr)
        return 0;
    npc->SetLevel(level);
    Views().CreateNpcView(npc->GetId());
    CustomNpcByUnitId(*npc, unitId);
    return npc->GetId();
}

// Leaves the NPC without a view, so graphics look-ups such as NpcViewActor have nothing for it
// until the caller makes one. An id of 0 lets the manager choose.
NpcInfo* WorldCharacters::CreateNpc(std::int32_t id, std::int32_t unitId)
{
    const Data_Unit* unit = FindUnit(unitId);
    if (unit == nullptr)
        return nullptr;
    return AddNpcWithController(*unit, id);
}

// Builds a temporary unit instead of looking one up, so it works without a current scene. The unit
// id of -1 marks that no map unit stands behind the NPC.
NpcInfo* WorldCharacters::CreateNpcByLinkId(std::int32_t id, std::int32_t linkId)
{
    Data_Unit unit;
    unit.m_Id = -1;
    unit.m_LinkId = linkId;
    return AddNpcWithController(unit, id);
}

// Shows just the effect at the unit's first point. The result is 0 in every case, as no NPC is
// made. An unknown unit shows nothing.
std::int32_t WorldCharacters::CreateNpcBornEffectEntity(std::int32_t unitId, const std::string& effect)
{
    if (const Data_Unit* unit = FindUnit(unitId)) {
        Views().CreateNpcBornEffectView(unit->m_Pos.X, unit->m_Pos.Y, unit->m_Pos.Z, effect, 1.0f);
    }
    return 0;
}

// Hands the unit's idle animations to the NPC's view, so it is called after CreateNpcView.
void WorldCharacters::CustomNpcByUnitId(NpcInfo& npc, std::int32_t unitId)
{
    const Data_Unit* unit = FindUnit(unitId);
    if (unit == nullptr)
        return;
    Views().SetNpcIdleAnim(npc.GetId(), unit->m_IdleAnims);
}

// In a corps scene, gives a boss the hit points stored for it in the scene context. The id and hit
// point lists run in parallel, and an entry is used up when it is applied. With ids 7, 7, 9 and
// hit points 100, 250, 80, the first NPC of link id 7 gets 100 and the next one gets 250.
void WorldCharacters::RefixNpcAttr(NpcInfo& npcInfo)
{
    if (m_Scenes.GetCurScene() == nullptr || !m_Scenes.GetCurScene()->IsCorps())
        return;
    std::vector<int>& ids = m_SceneContext.BossIdList();
    std::vector<int>& hps = m_SceneContext.BossHpList();
    // Stops at the shorter list, so an id without a stored value is ignored.
    for (std::size_t i = 0; i < ids.size() && i < hps.size(); ++i) {
        if (ids[i] != npcInfo.GetLinkId())
            continue;
        npcInfo.Vitals().SetHp(OT_Absolute, hps[i]);
        // Both lists lose the same index, which keeps the remaining pairs matched. The return that
        // follows matters too, since i no longer points at the entry just handled.
        ids.erase(ids.begin() + static_cast<std::ptrdiff_t>(i));
        hps.erase(hps.begin() + static_cast<std::ptrdiff_t>(i));
        return;
    }
}

// Sends the data of one NPC to the name plate and the hit point bar. Nick and corps fields keep
// their defaults. An NPC without a view is skipped, as there is no actor to attach them to.
void WorldCharacters::SyncGfxNpcInfo(std::int32_t objId)
{
    NpcInfo* npc = m_NpcMgr.GetNpcInfo(objId);
    if (npc == nullptr)
        return;
    std::optional<int> actor = Views().NpcViewActor(objId);
    if (!actor)
        return;
    GfxUserInfo info;
    info.m_ActorId = *actor;
    info.m_HeroId = npc->GetLinkId();
    info.m_Level = npc->GetLevel();
    info.m_CampId = npc->GetCampId();
    GfxSystem::PublishGfxEvent(GfxTopics::GeShowNpcNamePlate, info);
    GfxSystem::PublishGfxEvent(GfxTopics::GeShowNpcHpbar, info);
}

// --- requests ---------------------------------------------------------------------------

void WorldCharacters::ChangePlayerMoveMode(std::int32_t mode)
{
    // An exception is logged and goes no further, so a failed request does not reach the caller.
    try {
        if (m_PlayerSelf != nullptr)
            SetMoveMode(*m_PlayerSelf, mode);
    } catch (const std::exception& e) {
        Boundary::LogCaught(e, "ExecCommand exception:{0}\n{1}");
    }
}

// Takes any character id, since the look-up also covers users and equipment actors. An unknown id
// does nothing.
void WorldCharacters::ChangeNpcMoveMode(std::int32_t objId, std::int32_t mode)
{
    if (CharacterInfo* character = GetCharacterById(objId))
        SetMoveMode(*character, mode);
}

void WorldCharacters::SwitchCombatState(std::int32_t objId, std::int32_t timeCoefficient)
{
    try {
        CharacterInfo* character = GetCharacterById(objId);
        if (character == nullptr)
            return;
        // A coefficient below 1 is stored even if the character has no view, and combat state is
        // not entered. From 1 upwards a view is required, and without one the coefficient is not
        // stored either.
        if (timeCoefficient < 1) {
            character->Appearance().SetCombat2IdleCoefficient(static_cast<float>(timeCoefficient));
            return;
        }
        if (!Views().CharacterViewActor(objId))
            return;
        character->Appearance().SetCombat2IdleCoefficient(static_cast<float>(timeCoefficient));
        Views().EnterCombatState(objId);
    } catch (const std::exception& e) {
        Boundary::LogCaught(e, "ExecCommand exception:{0}\n{1}");
    }
}

// Sets the shader colours on the characters that have a view now. Views made later are not covered
// until this is called again. The first set is for the player and friends, the second for everyone
// else.
void WorldCharacters::SetBlockedShader(std::uint32_t rimColor1, float rimPower1, float rimCutValue1,
                                   std::uint32_t rimColor2, float rimPower2, float rimCutValue2)
{
    if (!GlobalVariables::Instance().IsHD() || m_PlayerSelf == nullptr)
        return;
    IWorldViews& views = Views();
    if (std::optional<int> self = views.UserViewActor(m_PlayerSelfId))
        GfxSystem::Instance().Animation().SetBlockedShader(*self, rimColor1, rimPower1, rimCutValue1);
    auto apply = [&](const CharacterInfo& other, int actor) {
        // Anything but a friend takes the second set, so a relation that is neither friend nor
        // enemy is coloured like an enemy.
        if (CharacterInfo::GetRelation(m_PlayerSelf, &other) == RELATION_FRIEND) {
            GfxSystem::Instance().Animation().SetBlockedShader(actor, rimColor1, rimPower1, rimCutValue1);
        } else {
            GfxSystem::Instance().Animation().SetBlockedShader(actor, rimColor2, rimPower2, rimCutValue2);
        }
    };
    m_MechaMgr.Mechas().VisitValues([&](std::unique_ptr<MechaInfo>& user) {
        // The player was handled above, outside the relation test.
        if (!user || user->GetId() == m_PlayerSelfId)
            return;
        if (std::optional<int> actor = views.UserViewActor(user->GetId()))
            apply(*user, *actor);
    });
    m_NpcMgr.Npcs().VisitValues([&](std::unique_ptr<NpcInfo>& npc) {
        if (!npc)
            return;
        if (std::optional<int> actor = views.NpcViewActor(npc->GetId()))
            apply(*npc, *actor);
    });
}

void WorldCharacters::HighlightPrompt(std::int32_t dict, const ObjectArray& args)
{
    GfxSystem::PublishGfxEvent(GfxTopics::GeHighlightPrompt, Dict::FormatArray(dict, args));
}

void WorldCharacters::GetPlayerInfoForCache(const std::vector<std::int32_t>&, const std::vector<std::int32_t>&) { }

void WorldCharacters::RefixSkills(MechaInfo&) { }

CharacterInfo* WorldCharacters::GetCharacterById(std::int32_t id) const
{
    if (CharacterInfo* npc = m_NpcMgr.GetNpcInfo(id))
        return npc;
    if (CharacterInfo* user = m_MechaMgr.GetMechaInfo(id))
        return user;
    return m_EquipMgr.GetEquipmentInfo(id);
}

MechaInfo* WorldCharacters::GetMechaInfoById(std::int32_t id) const { return m_MechaMgr.GetMechaInfo(id); }

// Asks the view and not the character data, so the answer follows what is shown on screen.
bool WorldCharacters::IsPlayerInCombatState() const
{
    return m_PlayerSelf != nullptr && Views().IsUserViewInCombat(m_PlayerSelf->GetId());
}

// 0 stands both for no player and for a player without a view.
std::int32_t WorldCharacters::GetPlayerSelfActorId() const
{
    return m_PlayerSelf != nullptr ? Views().UserViewActor(m_PlayerSelf->GetId()).value_or(0) : 0;
}

std::int32_t WorldCharacters::UserViewCount() const { return Views().UserViewCount(); }

// Takes over the controller, ties it to the character and initialises it. The controller must not
// be null, as Init is called without a test. The returned pointer stays owned by the map and is
// valid until the controller is detached or replaced.
ISkillController* WorldCharacters::AttachSkillController(CharacterInfo& character,
                                                     std::unique_ptr<ISkillController> controller)
{
    ISkillController* raw = controller.get();
    // The key is the character's address. Attaching a second time replaces the entry and destroys
    // the earlier controller.
    m_SkillControllers[&character] = std::move(controller);
    character.SetSkillController(raw);
    // Runs last, so the controller is already reachable through the character during Init.
    raw->Init();
    return raw;
}

void WorldCharacters::DetachSkillController(CharacterInfo& character)
{
    // Cleared before the erase destroys the controller, so the character is not left pointing at a
    // dead object. A character without an entry is harmless here.
    character.SetSkillController(nullptr);
    m_SkillControllers.erase(&character);
}
