#pragma once
// The damage pool of one running skill instance: the objects the run has
// damaged (each enemy is hit once unless the script clears the pool), the
// flag that the run has hit an enemy, and the one place where a hit becomes
// a report to the logic.  Kept in the instance's data bag, made by the
// first damage trigger that needs it.  Main thread.

#include <cstdint>
#include <vector>

#include "GfxModule/Skill/BeHitState.h"
#include "Platform/Engine/Core/GameObject.h"

namespace Engine {
class GameObject;
}
class SkillInstance;

class SkillDamageManager {
public:
    explicit SkillDamageManager(Engine::GameObject* owner);

    // The pool in the instance's bag, or null.
    static SkillDamageManager* Find(SkillInstance& instance);
    // The pool in the bag, made with `owner` when there is none.
    static SkillDamageManager& FindOrCreate(SkillInstance& instance, Engine::GameObject* owner);

    // Null once the owner is gone.
    Engine::GameObject* GetOwner() const { return m_Owner.Get(); }
    bool IsDamagedEnemy() const { return m_IsDamagedEnemy; }
    void SetIsDamagedEnemy(bool value) { m_IsDamagedEnemy = value; }

    bool IsContainObject(const Engine::GameObject* obj) const;
    // Adds an enemy of the owner that is not in the pool yet, and marks the
    // run as having damaged an enemy; false (nothing changed) otherwise.
    bool AddDamagedObject(Engine::GameObject* obj);
    void RemoveGameObject(const Engine::GameObject* obj);
    // The flag stays.
    void ClearDamagePoool();
    // Whether obj is on the owner's own side: the player who summoned the
    // owner (directly or through a weapon), or an equipment of the owner or
    // of its summoner.
    bool IsColliderSelf(const Engine::GameObject* obj) const;

    // Reports a hit whose impacts depend on the target's hit state.
    void SendImpactToObject(Engine::GameObject* source, Engine::GameObject* target,
                            const StateImpactTable* stateimpacts, int skillid, std::int64_t hit_count_id) const;
    // Reports a hit with one given impact.
    void SendImpactToObject(Engine::GameObject* source, Engine::GameObject* target, int impactid, int remaintime,
                            int skillid, std::int64_t hit_count_id) const;

    // Both objects have records and their camps are enemies.
    static bool IsEnemy(const Engine::GameObject* obj, const Engine::GameObject* other);
    // From the whole value of the record's state flags; kDefault without a record.
    static BeHitState GetBeHitState(const Engine::GameObject* obj);
    // A player whose state flags are exactly "getting up".
    static bool IsUserStandUp(const Engine::GameObject* obj);
    // The table's entry for the target's hit state, else its kDefault entry, else null.
    static const StateImpact* ChooseStateImpact(const StateImpactTable& stateimpacts, const Engine::GameObject* target);

private:
    std::vector<Engine::ObjectRef<Engine::GameObject>> m_DamagedObjects;
    bool m_IsDamagedEnemy = false;
    Engine::ObjectRef<Engine::GameObject> m_Owner;
};
