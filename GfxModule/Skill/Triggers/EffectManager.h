#pragma once
// The effect objects that the effect triggers of one running skill instance
// placed, in creation order, kept in the instance's CustomDatas.  The
// resource pool owns the objects; the manager only refers to them, and
// forgets an effect once the pool has taken it back, so that an object the
// pool has handed to someone else is never stopped or sped up from here.

#include <cstdint>
#include <vector>

#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Object.h"

class SkillInstance;

class EffectManager {
public:
    // The instance's manager, made and stored in its CustomDatas when it has none.
    static EffectManager& GetOrAdd(SkillInstance& instance);
    // The instance's manager, or null.
    static EffectManager* Find(SkillInstance& instance);

    void AddEffect(Engine::GameObject* obj);
    // Playback speed of every particle system in each listed effect that is
    // itself active, and in its descendants.
    void SetParticleSpeed(float speed);
    // Returns every listed effect to the pool, in list order, and empties the list.
    void StopEffects();

    // The listed effects that are still this manager's own, in creation order.
    std::vector<Engine::GameObject*> Effects() const;

private:
    struct EffectEntry {
        Engine::ObjectRef<Engine::GameObject> Object;
        // The pool's hand-out of the object when it was added (0: not pooled).
        std::uint64_t HandOut = 0;
    };

    static Engine::GameObject* OwnObject(const EffectEntry& entry);

    std::vector<EffectEntry> m_EffectObject;
};
