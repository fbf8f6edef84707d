// Damage and money callbacks of the object managers, destroying NPCs, kill
// income, pick-ups and reviving the player.

#include "Client/Interfaces/IClientStoryCommands.h"
#include "Client/Interfaces/IWorldViews.h"
#include "Client/World/SceneResource.h"
#include "Client/World/WorldSystem.h"
#include "Common/DataTable/Scene/Data_SceneDropOut.h"
#include "Common/DataTable/Scene/Data_Unit.h"
#include "Common/DataTable/Skill/ImpactLogicData.h"
#include "GameObjects/Characters/MechaInfo.h"
#include "GameObjects/Characters/NpcInfo.h"
#include "GameObjects/Skills/ImpactInfo.h"
#include "GfxLogicBridge/Environment.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/SharedGameObjectInfo.h"
#include "ImpactSystem/IImpactLogic.h"
#include "ImpactSystem/ImpactLogicManager.h"

namespace {
// The views and input controllers above the world.
IWorldViews& Views() { return Environment::Instance().WorldViews.Get(); }

// The mark of an NPC whose last-blow test has run; cleared when the NPC is reused.
struct EmptiedByAHit { };

// An NPC of this type raises no damage number and no health bar event when hit. Its story messages
// are still sent, because they come before the test.
constexpr int c_NpcTypeNoDamageNumbers = 10;
// Hits on this type also publish the hit points, maximum and name for a separate health bar.
constexpr int c_NpcTypeSmallMonster = 8;

// The link id that DropNpc gives to the pick-up for each kind of drop. A kind without a case
// yields 0.
int PickUpLinkId(DropOutType type)
{
    switch (type) {
    case DropOutType::GOLD:
        return 110001;
    case DropOutType::HP:
        return 110002;
    case DropOutType::MP:
        return 110003;
    case DropOutType::MULT_GOLD:
        return 110004;
    }
    return 0;
}

void SendStory(const std::string& msg, const ObjectArray& args)
{
    Environment::Instance().StoryCommands->SendStoryMessage(msg, args);
}

// Damage messages go to the story just for characters that carry this flag.
bool ListensToDamage(const CharacterInfo& c)
{
    return c.StateFlags().IsHaveStoryFlag(static_cast<int>(StoryListenFlagEnum::Damage));
}

// The topic's values after the character's position.
template <class... A, class... P>
void PublishPosition(const GfxTopic<A...>& topic, const CharacterInfo& c, P&&... tail)
{
    const ScriptRuntime::Vector3 pos = c.GetMovementStateInfo().GetPosition3D();
    GfxSystem::PublishGfxEvent(topic, pos.X, pos.Y, pos.Z, std::forward<P>(tail)...);
}

}  // namespace

WorldCombat::WorldCombat(::NpcManager& npcMgr, WorldSceneChange& scenes, WorldCharacters& characters,
                         WorldMechas& mechas)
    : m_NpcMgr(npcMgr)
    , m_Scenes(scenes)
    , m_Characters(characters)
    , m_Mechas(mechas)
{ }

// Reacts to hits that the player or something owned by the player lands on an NPC. Story messages
// come first and damage numbers second, so the story hears of hits whose number is not shown.
// hpDamage is negative when hit points are lost.
void WorldCombat::NpcManager_OnDamage(std::int32_t receiver, std::int32_t caster, bool isOrdinaryDamage,
                                      bool isCritical, std::int32_t hpDamage, std::int32_t npDamage)
{
    // With a player id of 5, a hit by caster 5 passes at once, and a hit by a summon passes when
    // its owner id is 5. Hits by others are dropped.
    if (caster != m_Characters.PlayerSelfId()) {
        CharacterInfo* attacker = m_Characters.GetCharacterById(caster);
        if (attacker == nullptr || attacker->OwnerId() != m_Characters.PlayerSelfId())
            return;
    }
    NpcInfo* npc = m_NpcMgr.GetNpcInfo(receiver);
    if (npc == nullptr)
        return;
    if (m_Scenes.IsLocalStoryScene()) {
        if (ListensToDamage(*npc)) {
            const ObjectArray args = MakeArgs(receiver, caster, hpDamage, npDamage, isCritical ? 1 : 0);
            SendStory("objdamage", args);
            // The unit id becomes part of the message name, so a story can wait for one unit: unit
            // 1203 gives npcdamage:1203.
            SendStory("npcdamage:" + std::to_string(npc->GetUnitId()), args);
        }
        // The last blow is the hit that empties the last battle NPC.  The hit
        // has been applied already: adding its change to the hit points again
        // would send the last blow for a hit that left the NPC standing, and
        // again for every later hit on an emptied NPC.  Hit points stop at 0,
        // so the NPC keeps a mark of the hit that emptied it instead.
        TypedDataCollection& marks = npc->GetAiStateInfo().AiDatas();
        if (npc->IsCombatNpc() && hpDamage < 0 && npc->Vitals().Hp() <= 0 &&
            marks.GetData<EmptiedByAHit>() == nullptr) {
            // Set before the others are counted, so the test runs once for this NPC even when
            // others are still standing and no message is sent.
            marks.AddData(std::make_shared<EmptiedByAHit>());
            // Counts the combat NPCs still standing besides this one. With A and B in the scene,
            // emptying A finds B and sends nothing. Emptying B then finds none, provided A is dead
            // or has a positive empty-blood time, and the final blow is sent.
            int others = 0;
            m_NpcMgr.Npcs().VisitValues([&](std::unique_ptr<NpcInfo>& other) {
                if (other && other.get() != npc && other->Vitals().EmptyBloodTime() <= 0 && other->IsCombatNpc() &&
                    !other->Vitals().IsDead())
                    ++others;
            });
            if (others == 0)
                SendStory("finalblow", MakeArgs(receiver));
        }
    }
    if (npc->NpcType() == c_NpcTypeNoDamageNumbers)
        return;
    PublishPosition(isCritical ? GfxTopics::GeNpcCdamage : GfxTopics::GeNpcOdamage, *npc, hpDamage, isOrdinaryDamage);
    if (npc->NpcType() == c_NpcTypeSmallMonster) {
        GfxSystem::PublishGfxEvent(GfxTopics::GeSmallMonsterHealthbar, npc->Vitals().Hp(),
                                   npc->Attributes().GetActualProperty().HpMax(), hpDamage, npc->GetName());
    }
}

// Shows hit point and energy changes of users. PvP has its own branch with a narrower filter and
// separate topics for loss and gain. Elsewhere one topic carries both, and the sign tells them
// apart.
void WorldCombat::UserManager_OnDamage(std::int32_t receiver, std::int32_t caster, bool isOrdinaryDamage,
                                       bool isCritical, std::int32_t hpDamage, std::int32_t npDamage)
{
    CharacterInfo* attacker = m_Characters.GetCharacterById(caster);
    // In PvP this is the whole filter, so hits by the player's summons on others are not shown
    // there.
    const bool involvesPlayer = receiver == m_Characters.PlayerSelfId() || caster == m_Characters.PlayerSelfId();
    if (m_Scenes.GetCurScene() != nullptr && m_Scenes.GetCurScene()->IsPvp()) {
        if (!involvesPlayer)
            return;
        auto* user = dynamic_cast<MechaInfo*>(m_Characters.GetCharacterById(receiver));
        if (user == nullptr)
            return;
        // A positive value is a gain and goes to the blood topic. The rest is shown as damage,
        // critical or ordinary.
        if (hpDamage > 0) {
            PublishPosition(GfxTopics::GeHeroBlood, *user, hpDamage);
        } else {
            PublishPosition(isCritical ? GfxTopics::GeNpcCdamage : GfxTopics::GeNpcOdamage, *user, hpDamage,
                            isOrdinaryDamage);
        }
        // In PvP just energy gains are shown. The other branch below publishes losses as well.
        if (npDamage >= 1)
            PublishPosition(GfxTopics::GeHeroEnergy, *user, npDamage);
        return;
    }
    // Outside PvP a hit also passes when the attacker belongs to the player. The attacker may be
    // null here, for example when it has already been removed, and then the player must be
    // involved directly.
    if (!involvesPlayer && (attacker == nullptr || attacker->OwnerId() != m_Characters.PlayerSelfId()))
        return;
    // The look-up may return an NPC or an equipment actor for the id, and the cast turns those
    // into null.
    auto* user = dynamic_cast<MechaInfo*>(m_Characters.GetCharacterById(receiver));
    if (user == nullptr)
        return;
    if (user == m_Characters.GetPlayerSelf() && m_Scenes.IsLocalStoryScene() && ListensToDamage(*user)) {
        const ObjectArray args = MakeArgs(receiver, caster, hpDamage, npDamage, isCritical ? 1 : 0);
        SendStory("objdamage", args);
        SendStory("playerselfdamage", args);
    }
    if (hpDamage != 0)
        PublishPosition(GfxTopics::GeHeroBlood, *user, hpDamage);
    if (npDamage != 0)
        PublishPosition(GfxTopics::GeHeroEnergy, *user, npDamage);
}

void WorldCombat::UserManager_GainMoney(std::int32_t receiver, std::int32_t money)
{
    auto* user = dynamic_cast<MechaInfo*>(m_Characters.GetCharacterById(receiver));
    if (user == nullptr)
        return;
    PublishPosition(GfxTopics::GeGainMoney, *user, money);
}

// Removes an NPC together with its bar, view and data. The order matters: the income needs the NPC
// still registered, the bar event needs the actor of the view, and the view goes before the
// character.
void WorldCombat::DestroyNpc(NpcInfo& ni)
{
    // Copied first so that the later steps work from the number and not from the NPC.
    const std::int32_t id = ni.GetId();
    if (ni.IsCombatNpc()) {
        // Must run while the NPC can still be found, because DropNpc looks it up by id to place
        // the pick-up where it stood.
        CalcKillIncome(ni);
        ni.Vitals().SetDeadTime(0);
        // May be null: the pick-ups made by DropNpc are added without a skill controller.
        if (ISkillController* controller = ni.SkillController())
            controller->ForceInterruptCurSkill();
    }
    if (m_NpcMgr.GetNpcInfo(id) != nullptr) {
        if (std::optional<int> actor = Views().NpcViewActor(id)) {
            GfxSystem::PublishGfxEvent(GfxTopics::GeDelNpcHpbar, *actor);
        }
    }
    Views().DestroyNpcView(id);
    m_Mechas.DestroyCharacterById(id);
}

// Does nothing in room scenes. Elsewhere it removes the NPCs that carry the delete mark, such as
// the partners marked by TickUsers.
void WorldCombat::DestroyNpcsMarkedForDeletion()
{
    if (m_Scenes.IsRoomScene())
        return;
    // Collected first and destroyed afterwards, because DestroyNpc changes the manager's NPCs. It
    // can even add new ones through the drops of CalcKillIncome, which must not happen during the
    // walk.
    std::vector<NpcInfo*> marked;
    m_NpcMgr.Npcs().VisitValues([&](std::unique_ptr<NpcInfo>& npc) {
        if (npc && npc->NeedDelete())
            marked.push_back(npc.get());
    });
    for (NpcInfo* npc : marked)
        DestroyNpc(*npc);
}

void WorldCombat::PlayNpcDeadEffect(NpcInfo& ni)
{
    if (std::optional<int> actor = Views().CharacterViewActor(ni.GetId())) {
        // The argument travels as std::any holding exactly the type that NpcType returns, so the
        // receiver has to cast to that same type.
        GfxSystem::Instance().Objects().SendMessage(*actor, "OnEventDead", std::any(ni.NpcType()));
    }
}

// Drops pick-ups for a kill by the player in pure client and PvE scenes. In other kinds of scene
// nothing is dropped here.
void WorldCombat::CalcKillIncome(NpcInfo& npc)
{
    if (m_Scenes.GetCurScene() != nullptr && !m_Scenes.GetCurScene()->IsPureClientScene() &&
        !m_Scenes.GetCurScene()->IsPve())
        return;
    // The killer id is compared directly and ownership is not looked at, unlike in the damage
    // callbacks.
    if (npc.Vitals().KillerId() != m_Characters.PlayerSelfId())
        return;
    if (m_Scenes.GetCurScene() == nullptr || m_Scenes.GetCurScene()->SceneDropOut() == nullptr)
        return;
    const Data_SceneDropOut& row = *m_Scenes.GetCurScene()->SceneDropOut();
    const int unitId = npc.GetUnitId();
    // The three kinds are independent, and an amount of 0 drops nothing. A unit with 50 gold, 0
    // hit points and 20 energy leaves two pick-ups.
    if (const int gold = m_Scenes.GetCurScene()->GetDropMoney(unitId); gold > 0)
        DropNpc(DropOutType::GOLD, row.m_GoldModel, row.m_GoldParticle, gold, npc);
    if (const int hp = m_Scenes.GetCurScene()->GetDropHp(unitId); hp > 0)
        DropNpc(DropOutType::HP, row.m_HpModel, row.m_HpParticle, hp, npc);
    if (const int mp = m_Scenes.GetCurScene()->GetDropMp(unitId); mp > 0)
        DropNpc(DropOutType::MP, row.m_MpModel, row.m_MpParticle, mp, npc);
}

void WorldCombat::DropNpc(DropOutType dropType, const std::string& model, const std::string& particle,
                          std::int32_t value, NpcInfo& npc)
{
    DropNpc(dropType, npc.GetId(), model, particle, value);
}

// Creates a pick-up as an NPC at the place of its source. Its unit is built on the spot with id
// -1, so no map unit is needed. Nothing is created without a player, since camp and owner are
// taken from there, or when the source can no longer be found.
void WorldCombat::DropNpc(DropOutType dropType, std::int32_t fromNpcId, const std::string& model,
                          const std::string& particle, std::int32_t value)
{
    Data_Unit unit;
    unit.m_Id = -1;
    unit.m_LinkId = PickUpLinkId(dropType);
    unit.m_AiLogic = 1001;
    unit.m_RotAngle = 0;
    if (fromNpcId <= 0 || m_Characters.GetPlayerSelf() == nullptr)
        return;
    CharacterInfo* source = m_Characters.GetCharacterById(fromNpcId);
    if (source == nullptr)
        return;
    NpcInfo* drop = m_NpcMgr.AddNpc(unit);
    if (drop == nullptr)
        return;
    drop->GetMovementStateInfo().SetPosition(source->GetMovementStateInfo().GetPosition3D());
    drop->GetMovementStateInfo().SetFaceDir(0);
    drop->GetMovementStateInfo().SetIsMoving(false);
    drop->Behaviour().SetAIEnable(true);
    // Camp and owner are the player's, so the pick-up belongs to the one who made the kill.
    drop->SetCampId(m_Characters.GetPlayerSelf()->GetCampId());
    drop->SetOwnerId(m_Characters.GetPlayerSelf()->GetId());
    auto info = std::make_shared<DropOutInfo>();
    info->DropType = dropType;
    info->Model = model;
    info->Particle = particle;
    info->Value = value;
    // The kind, look and amount travel with the NPC in its AI data, where they are found by the
    // type DropOutInfo.
    drop->GetAiStateInfo().AiDatas().AddData(std::move(info));
    // The drop row decides the model. It is set before the view is created below.
    drop->Appearance().SetModel(model);
    Views().CreateNpcView(drop->GetId());
}

// Brings the player back with full hit points and energy, removes the impacts and clears the death
// marks in the logic data and in the data shared with the view. Input is enabled and the event
// published last, when the state is complete. Without a player it does nothing.
void WorldCombat::RelivePlayer()
{
    if (m_Characters.GetPlayerSelf() == nullptr)
        return;
    MechaInfo& player = *m_Characters.GetPlayerSelf();
    player.Vitals().SetHp(OT_Absolute, player.Attributes().GetActualProperty().HpMax());
    player.Vitals().SetEnergy(OT_Absolute, player.Attributes().GetActualProperty().EnergyMax());
    // TickUsers reads a dead time of zero or less as a death not yet handled, so the value has to
    // return to 0.
    player.Vitals().SetDeadTime(0);
    player.Vitals().SetGfxDead(false);
    // The impacts to stop are noted as pairs of logic and id before any is stopped, so StopImpact
    // cannot disturb the list while it is being walked.
    std::vector<std::pair<IImpactLogic*, int>> stops;
    for (const auto& impact : player.GetSkillStateInfo().GetAllImpact()) {
        if (impact == nullptr || impact->ConfigData == nullptr)
            continue;
        IImpactLogic* logic = ImpactLogicManager::Instance().GetImpactLogic(impact->ConfigData->ImpactLogicId);
        // Impacts of type 3 are not stopped through their logic, but RemoveAllImpact below still
        // takes them off the list.
        if (logic != nullptr && impact->ConfigData->ImpactType != 3)
            stops.emplace_back(logic, impact->m_ImpactId);
    }
    for (auto [logic, impactId] : stops)
        logic->StopImpact(&player, impactId);
    player.GetSkillStateInfo().RemoveAllImpact();
    // Cleared after the impacts are stopped, so flags changed while stopping them do not remain.
    player.StateFlags().SetGfxStateFlag(0);
    if (const auto shared = Views().CharacterViewObjectInfo(player.GetId())) {
        // The view's shared copy has its own death mark and flags, which must be reset as well.
        // Without a view there is nothing to reset.
        shared->IsDead.store(false);
        shared->GfxStateFlag.store(0);
    }
    Views().EnablePlayerInput();
    GfxSystem::PublishGfxEvent(GfxTopics::GeOnRoleRelive);
}
