/*
 * Decides whom a running skill may hit and turns each accepted hit into reports to the logic. The
 * pool sits in the skill instance's data bag, so the triggers of one run share the list of objects
 * already hit. AddDamagedObject admits a target by camp and by absence from that list, while
 * SendImpactToObject does not consult the list, so a caller that wants one hit per target adds
 * first and reports only on true. A player who is getting up receives no impact.
 */
#include "GfxModule/Skill/SkillDamageManager.h"

#include <algorithm>
#include <memory>

#include "GameObjects/Characters/CharacterInfo.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxModule/Skill/RunData.h"
#include "GfxModule/Skill/TriggerUtil.h"
#include "SkillSystem/SkillInstance.h"

namespace {

// The hit-state flags of a character that is getting up and nothing else.
constexpr int c_GetUpOnly = 8;

// A null obj matches nothing, so a reference whose object is gone cannot be taken for a match.
bool SameObject(const Engine::ObjectRef<Engine::GameObject>& ref, const Engine::GameObject* obj)
{
    return obj != nullptr && ref.Get() == obj;
}

}  // namespace

SkillDamageManager::SkillDamageManager(Engine::GameObject* owner)
    : m_Owner(owner)
{ }

SkillDamageManager* SkillDamageManager::Find(SkillInstance& instance)
{
    return instance.CustomDatas().GetData<SkillDamageManager>();
}

SkillDamageManager& SkillDamageManager::FindOrCreate(SkillInstance& instance, Engine::GameObject* owner)
{
    if (SkillDamageManager* pool = Find(instance))
        return *pool;
    // The owner argument is used only here; when a pool already exists it is ignored and the first
    // owner stays.
    return *instance.CustomDatas().AddData(RunData::Make<SkillDamageManager>(owner));
}

bool SkillDamageManager::IsContainObject(const Engine::GameObject* obj) const
{
    return std::any_of(m_DamagedObjects.begin(), m_DamagedObjects.end(),
                       [obj](const auto& ref) { return SameObject(ref, obj); });
}

bool SkillDamageManager::AddDamagedObject(Engine::GameObject* obj)
{
    if (!IsEnemy(GetOwner(), obj) || IsContainObject(obj))
        return false;
    m_IsDamagedEnemy = true;
    m_DamagedObjects.emplace_back(obj);
    return true;
}

void SkillDamageManager::RemoveGameObject(const Engine::GameObject* obj)
{
    auto it = std::find_if(m_DamagedObjects.begin(), m_DamagedObjects.end(),
                           [obj](const auto& ref) { return SameObject(ref, obj); });
    // One erase is enough, because AddDamagedObject keeps the entries unique. The damaged flag is
    // left as it is.
    if (it != m_DamagedObjects.end())
        m_DamagedObjects.erase(it);
}

void SkillDamageManager::ClearDamagePoool() { m_DamagedObjects.clear(); }

bool SkillDamageManager::IsColliderSelf(const Engine::GameObject* obj) const
{
    auto owner = LogicSystem::GetSharedGameObjectInfo(GetOwner());
    auto other = LogicSystem::GetSharedGameObjectInfo(obj);
    if (!owner || !other)
        return false;
    if (other->IsPlayer) {
        const int ownerSummoner = owner->SummonOwnerActorId;
        if (ownerSummoner == other->m_ActorId)
            return true;
        const std::vector<int> weapons = other->weapons.Snapshot();
        return std::find(weapons.begin(), weapons.end(), ownerSummoner) != weapons.end();
    }
    if (other->IsEquip) {
        // The -1 test keeps an equipment without an owner from matching a skill owner whose
        // SummonOwnerActorId is also -1.
        const int equipOwner = other->OwnerActorID;
        return equipOwner != -1 && (equipOwner == owner->m_ActorId || equipOwner == owner->SummonOwnerActorId);
    }
    return false;
}

void SkillDamageManager::SendImpactToObject(Engine::GameObject* source, Engine::GameObject* target,
                                            const StateImpactTable* stateimpacts, int skillid,
                                            std::int64_t hit_count_id) const
{
    if (stateimpacts == nullptr || IsUserStandUp(target))
        return;
    const StateImpact* entry = ChooseStateImpact(*stateimpacts, target);
    if (entry == nullptr)
        return;
    // Each impact is a report of its own; all of them share the skill and the hit_count_id.
    for (const ImpactData& impact : entry->m_Impacts)
        SendImpactToObject(source, target, impact.ImpactId, impact.RemainTime, skillid, hit_count_id);
}

void SkillDamageManager::SendImpactToObject(Engine::GameObject* source, Engine::GameObject* target, int impactid,
                                            int remaintime, int skillid, std::int64_t hit_count_id) const
{
    if (source == nullptr || IsUserStandUp(target))
        return;
    // GetFinalOwner overwrites this value, so a hit by a summoned object is credited to the
    // summoner where its walk ends, with the skill that GetFinalSkill finds on the way.
    int finalSkill = skillid;
    Engine::GameObject* finalOwner = TriggerUtil::GetFinalOwner(source, skillid, finalSkill);
    // The position and facing are those of the object that struck.
    const Engine::Vector3 pos = source->GetTransform().Position();
    LogicSystem::NotifyGfxHitTarget(finalOwner, impactid, target, 1, finalSkill, remaintime, pos.x, pos.y, pos.z,
                                    TriggerUtil::GetObjFaceDir(source), hit_count_id);
}

bool SkillDamageManager::IsEnemy(const Engine::GameObject* obj, const Engine::GameObject* other)
{
    auto one = LogicSystem::GetSharedGameObjectInfo(obj);
    auto two = LogicSystem::GetSharedGameObjectInfo(other);
    if (!one || !two)
        return false;
    // Only the camps count here; the summon links that TriggerUtil::GetRelation follows play no
    // part.
    return CharacterInfo::GetRelation(one->CampId, two->CampId) == RELATION_ENEMY;
}

BeHitState SkillDamageManager::GetBeHitState(const Engine::GameObject* obj)
{
    auto info = LogicSystem::GetSharedGameObjectInfo(obj);
    if (!info)
        return BeHitState::kDefault;
    // The whole value is compared, not single bits: 2 gives kLauncher, but 3 (1 and 2 together)
    // and 8 both give kStand.
    switch (info->GfxStateFlag.load()) {
    case 1:
        return BeHitState::kStiffness;
    case 2:
        return BeHitState::kLauncher;
    case 4:
        return BeHitState::kKnockDown;
    default:
        return BeHitState::kStand;
    }
}

bool SkillDamageManager::IsUserStandUp(const Engine::GameObject* obj)
{
    auto info = LogicSystem::GetSharedGameObjectInfo(obj);
    return info && info->IsPlayer && info->GfxStateFlag == c_GetUpOnly;
}

const StateImpact* SkillDamageManager::ChooseStateImpact(const StateImpactTable& stateimpacts,
                                                         const Engine::GameObject* target)
{
    auto it = stateimpacts.find(GetBeHitState(target));
    if (it == stateimpacts.end())
        it = stateimpacts.find(BeHitState::kDefault);
    // The entry still belongs to the table, so the pointer must not outlive it.
    return it == stateimpacts.end() ? nullptr : it->second.get();
}
