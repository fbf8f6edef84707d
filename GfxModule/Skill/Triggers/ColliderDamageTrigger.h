#pragma once
// "colliderdamage": a strike whose hit test is a trigger volume in the
// scene, a pooled collider template or a box built on the spot, placed on
// the caster or one of its bones.  Every enemy that enters is damaged once
// through the run's damage pool; on request the damage repeats at an
// interval while it stays, a re-entry hits again, the victims are freed
// for later triggers at the end, contacts with chosen layers become skill
// messages, or the enemies are carried along with the volume.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Common/Foundation/Delegate.h"
#include "GfxModule/Skill/BeHitState.h"
#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Math/Quaternion.h"
#include "Platform/Engine/Math/Vector3.h"
#include "SkillSystem/AbstractSkillTriger.h"
#include "SkillSystem/TrigerLink.h"
#include "SkillSystem/TrigerRunState.h"

namespace Engine {
class CharacterController;
class Collider;
class Transform;
}
namespace ScriptableData {
class ISyntaxComponent;
}
class SkillDamageManager;
class SkillInstance;

enum class ColliderType : int {
    kSceneCollider = 0,
    kBoneCollider = 1,
    kSceneBoxCollider = 2,
    kBoneBoxCollider = 3,
};

// The handlers a volume calls with the other collider.
using ColliderHandler = MyAction<Engine::Collider*>;
using ColliderDestroyHandler = MyAction<>;

class AttachConfig {
public:
    bool IsAttachEnemy = false;
    std::string AttachNodeName;
    // Euler degrees.
    Engine::Vector3 AttachRotation;
    int AttachImpact = 0;
    int AttachImpactTime = -1;
    int FallImpact = 0;
    int FallImpactTime = -1;
    int FinalImpact = 0;
    int FinalImpactTime = -1;
};

// One carried enemy.
class AttachTargetInfo {
public:
    Engine::ObjectRef<Engine::GameObject> ParentObj;
    Engine::ObjectRef<Engine::GameObject> TargetObj;
    Engine::ObjectRef<Engine::Transform> AttachNode;
    // The hold point in the volume's local frame.
    Engine::Vector3 ParentPos;
    // Euler degrees.
    Engine::Vector3 Rotate;
    Engine::ObjectRef<Engine::CharacterController> MoveControler;

    std::string ToString() const;
};

// One victim under repeated damage; times in seconds of skill time.
class EffectObjectInfo {
public:
    Engine::ObjectRef<Engine::GameObject> TargetObj;
    float StartEffectTime = 0.0f;
    float NextEffectTime = 0.0f;
};

// The volume one run of the trigger built; a copy of the description starts without one.
struct ColliderTriggerInfoRun {
    Engine::ObjectRef<Engine::GameObject> m_Collider;
};

// The description of the volume, and how to build it.  A copy shares the
// impact table, the layer messages and the carrying settings, read-only,
// and has no built volume.
class ColliderTriggerInfo : private TrigerRunState<ColliderTriggerInfoRun> {
public:
    void Load(const std::vector<const ScriptableData::ISyntaxComponent*>& statements);
    // Builds the volume for one run; lifeSeconds is how long it stays.
    void CreateTriger(Engine::GameObject* obj, float lifeSeconds, const ColliderHandler& onEnter,
                      const ColliderHandler& onExit, const ColliderDestroyHandler& onDestroy);
    const StateImpactTable& GetStateImpacts() const { return *m_StateImpacts; }
    const AttachConfig& GetAttachConfig() const { return *m_AttachConfig; }
    // The message for contacts with that layer; empty when none.
    std::string GetCollideLayerMessage(int layer) const;
    Engine::GameObject* GetCollider() const { return m_Collider.Get(); }

    ColliderType Type() const { return m_ColliderType; }
    const std::string& Prefab() const { return m_Prefab; }
    const Engine::Vector3& Position() const { return m_Position; }
    const std::string& Bone() const { return m_Bone; }
    bool IsAttach() const { return m_IsAttach; }
    const Engine::Vector3& Size() const { return m_Size; }
    const Engine::Quaternion& Eular() const { return m_Eular; }
    bool IsShow() const { return m_IsShow; }

private:
    void CreateSceneOrBoneCollider(Engine::GameObject* obj, float lifeSeconds, const ColliderHandler& onEnter,
                                   const ColliderHandler& onExit);
    void CreateBoxCollider(Engine::GameObject* obj, float lifeSeconds, const ColliderHandler& onEnter,
                           const ColliderHandler& onExit, const ColliderDestroyHandler& onDestroy);

    ColliderType m_ColliderType = ColliderType::kSceneCollider;
    std::string m_Prefab;
    Engine::Vector3 m_Position;
    std::string m_Bone;
    bool m_IsAttach = false;
    std::shared_ptr<AttachConfig> m_AttachConfig = std::make_shared<AttachConfig>();
    Engine::Vector3 m_Size;
    Engine::Quaternion m_Eular{0.0f, 0.0f, 0.0f, 0.0f};
    bool m_IsShow = false;
    std::shared_ptr<StateImpactTable> m_StateImpacts = std::make_shared<StateImpactTable>();
    std::shared_ptr<std::map<int, std::string>> m_CollideLayerHandler = std::make_shared<std::map<int, std::string>>();
};

// Forwards the contacts of a box volume to the handlers of its trigger.
class ColliderScript final : public Engine::Component {
public:
    static void DeclareMethods(Engine::MethodTable& methods);
    // Under "ColliderScript", so that collider templates can carry it.
    static void RegisterComponent();

    void SetOnTriggerEnter(ColliderHandler handler) { m_OnTrigerEnter += handler; }
    void SetOnTriggerExit(ColliderHandler handler) { m_OnTrigerExit += handler; }
    void SetOnDestroy(ColliderDestroyHandler handler) { m_OnDestroy += handler; }

    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;
    void OnDestroy() override;

private:
    ColliderHandler m_OnTrigerEnter;
    ColliderHandler m_OnTrigerExit;
    ColliderDestroyHandler m_OnDestroy;
};

// What a ColliderDamageTriger holds while its skill runs; a copy starts it fresh.
struct ColliderDamageTrigerRun {
    bool m_IsInited = false;
    SkillInstance* m_OwnSkill = nullptr;
    Engine::ObjectRef<Engine::GameObject> m_Owner;
    std::vector<EffectObjectInfo> m_MoreTimesEffectObjects;
    std::vector<AttachTargetInfo> m_AttachedObjects;
    std::vector<Engine::ObjectRef<Engine::GameObject>> m_LeaveDelObjects;
    std::vector<Engine::ObjectRef<Engine::GameObject>> m_DamagedObjects;
    std::int64_t m_CurHitCountId = 0;
    std::int64_t m_LastHitCountTime = 0;
};

class ColliderDamageTriger final : public ClonableWith<ColliderDamageTriger, AbstractSkillTriger>,
                                   private TrigerRunState<ColliderDamageTrigerRun> {
public:
    using AbstractSkillTriger::Init;

    void Reset() override;
    bool Execute(Engine::GameObject* sender, SkillInstance& instance, std::int64_t delta,
                 std::int64_t curSectionTime) override;

    // Called by the volume.
    void OnTriggerEnter(Engine::Collider* collider);
    void OnTriggerExit(Engine::Collider* collider);
    void OnDestroy() { }

    std::int64_t RemainTime() const { return m_RemainTime; }
    bool IsClearWhenFinish() const { return m_IsClearWhenFinish; }
    bool IsAlwaysEnterDamage() const { return m_IsAlwaysEnterDamage; }
    std::int64_t DamageInterval() const { return m_DamageInterval; }
    int MaxDamageTimes() const { return m_MaxDamageTimes; }
    // Null when written without a block.
    const ColliderTriggerInfo* ColliderInfo() const { return m_ColliderInfo ? &*m_ColliderInfo : nullptr; }
    std::int64_t CurHitCountId() const { return m_CurHitCountId; }

protected:
    void Load(const ScriptableData::FunctionData& funcData) override;

private:
    void Init(Engine::GameObject* sender, SkillInstance& instance);
    // The run's damage pool; null before Init and after Reset.
    SkillDamageManager* Pool() const;
    void UpdateHitCount();
    void AddMoreTimeEffectObject(Engine::GameObject* obj);
    void UpdateMoreTimeEffectObjects(SkillInstance& instance);
    void AddAttachObject(Engine::Collider* collider);
    bool UpdateAttachTargetPos(AttachTargetInfo& info);
    void UpdateAttachObjects();
    void SendFinalImpact();
    void ClearDamagedObjIfNeed();

    std::int64_t m_RemainTime = 0;
    bool m_IsClearWhenFinish = false;
    bool m_IsAlwaysEnterDamage = false;
    std::int64_t m_DamageInterval = 0;
    int m_MaxDamageTimes = 0;
    // A copy has a description of its own, without the volume built for a run.
    std::optional<ColliderTriggerInfo> m_ColliderInfo;
    // Handlers left on pooled volumes reach the trigger only through this
    // link, which the trigger cuts when it goes.
    TrigerLink<ColliderDamageTriger> m_Link;
};
