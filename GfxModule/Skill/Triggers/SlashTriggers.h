#pragma once
// The slash triggers: every tick of their span they cast the main camera's
// ray through the slash position on the screen and damage the enemies
// under it, each at most once per cool-down.  "fruitninjia" also plays an
// animation chosen by the slash direction; "oncross" sends a cycle of timed
// skill messages.  Both announce their span on the graphics channel
// ("ex_skill_start", "ex_skill_end" in group "skill").

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "GfxModule/Skill/BeHitState.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Object.h"
#include "Platform/Engine/Math/Vector3.h"
#include "SkillSystem/AbstractSkillTriger.h"
#include "SkillSystem/TrigerRunState.h"

namespace Engine {
class Animation;
enum class WrapMode : std::uint8_t;
}
struct MessageConfig;
class SkillInstance;

// The corner a slash comes from.
enum class CrossDirection : int { kUnknown = 0, kTopLeft = 1, kTopRight = 2, kBottomLeft = 3, kBottomRight = 4 };

class DamageObjectInfo {
public:
    Engine::ObjectRef<Engine::GameObject> obj;
    // Seconds until it may be hit again.
    float remainDamageCD = 0.0f;
};

enum class DirectionAnimSection : int { kNone = 0, kCrossSection = 1, kWaitSection = 2 };

// Where a direction's animation is in a run; a copy of the entry starts it fresh.
struct DirectionAnimRun {
    Engine::ObjectRef<Engine::GameObject> m_Owner;
    Engine::ObjectRef<Engine::Animation> m_Animation;
    DirectionAnimSection m_CurAnimSection = DirectionAnimSection::kNone;
};

class DirectionAnimInfo : private TrigerRunState<DirectionAnimRun> {
public:
    using AnimSection = DirectionAnimSection;

    void Init(Engine::GameObject* owner);
    void Start();
    void PlayAnimation(const std::string& name, Engine::WrapMode mode);
    void Update();
    bool IsCrossOver() const { return m_CurAnimSection == AnimSection::kWaitSection; }
    void Stop() { m_CurAnimSection = AnimSection::kNone; }
    AnimSection CurAnimSection() const { return m_CurAnimSection; }

    CrossDirection direction = CrossDirection::kUnknown;
    std::string onceAnimationName;
    std::string loopAnimationName;
};

// What a FruitNinjiaTrigger holds while its skill runs; a copy starts it fresh.
struct FruitNinjiaTriggerRun {
    bool m_IsInited = false;
    Engine::Vector3 m_LastTouchPos;
    std::vector<DamageObjectInfo> m_DamageCDObjects;
    // The entry of m_DirectionAnims that plays.
    DirectionAnimInfo* m_CurDirectionAnimInfo = nullptr;
};

class FruitNinjiaTrigger final : public ClonableWith<FruitNinjiaTrigger, AbstractSkillTriger>,
                                 private TrigerRunState<FruitNinjiaTriggerRun> {
public:
    void Reset() override;
    bool Execute(Engine::GameObject* sender, SkillInstance& instance, std::int64_t delta,
                 std::int64_t curSectionTime) override;

    // The slash position: where the touch layer last reported the finger, in screen pixels.
    Engine::Vector3 GetTouchPos() const;
    static CrossDirection GetDirection(const Engine::Vector3& pos, const Engine::Vector3& lastPos);

    std::int64_t RemainTime() const { return m_RemainTime; }
    std::int64_t DamageInterval() const { return m_DamageInterval; }
    const StateImpactTable& StateImpacts() const { return m_StateImpacts; }
    // Null when the direction has no entry.
    const DirectionAnimInfo* DirectionAnim(CrossDirection direction) const;
    const DirectionAnimInfo* CurDirectionAnim() const { return m_CurDirectionAnimInfo; }
    std::size_t CoolingDownCount() const { return m_DamageCDObjects.size(); }

protected:
    void Load(const ScriptableData::CallData& callData) override;
    void Load(const ScriptableData::FunctionData& funcData) override;

private:
    bool DamageCrossObjects(Engine::GameObject* sender, SkillInstance& instance, const Engine::Vector3& pos);
    void UpdateDirectionAnim(const Engine::Vector3& pos, const Engine::Vector3& lastPos);

    std::int64_t m_RemainTime = 0;
    std::int64_t m_DamageInterval = 0;
    StateImpactTable m_StateImpacts;
    std::map<CrossDirection, DirectionAnimInfo> m_DirectionAnims;
};

// What an OnCrossTrigger holds while its skill runs; a copy starts it fresh.
struct OnCrossTriggerRun {
    bool m_IsInited = false;
    Engine::Vector3 m_LastTouchPos;
    std::vector<DamageObjectInfo> m_DamageCDObjects;
    bool m_IsHaveMessage = false;
    std::int64_t m_NextMessageTime = 0;
    int m_CurMessageIndex = 0;
};

class OnCrossTrigger final : public ClonableWith<OnCrossTrigger, AbstractSkillTriger>,
                             private TrigerRunState<OnCrossTriggerRun> {
public:
    void Reset() override;
    bool Execute(Engine::GameObject* sender, SkillInstance& instance, std::int64_t delta,
                 std::int64_t curSectionTime) override;

    // The slash position, as FruitNinjiaTrigger's.
    Engine::Vector3 GetTouchPos() const;

    std::int64_t RemainTime() const { return m_RemainTime; }
    std::int64_t DamageInterval() const { return m_DamageInterval; }
    const StateImpactTable& StateImpacts() const { return m_StateImpacts; }
    const std::string& MessageLoopMode() const { return m_MessageLoopMode; }
    bool IsNeedDamage() const { return m_IsNeedDamage; }
    const std::vector<std::shared_ptr<MessageConfig>>& Messages() const { return m_MessageConfig; }
    std::size_t CoolingDownCount() const { return m_DamageCDObjects.size(); }
    // The entry of the message cycle sent next.
    int CurMessageIndex() const { return m_CurMessageIndex; }

protected:
    void Load(const ScriptableData::CallData& callData) override;
    void Load(const ScriptableData::FunctionData& funcData) override;

private:
    bool DamageCrossObjects(Engine::GameObject* sender, SkillInstance& instance, const Engine::Vector3& pos);

    std::int64_t m_RemainTime = 0;
    std::int64_t m_DamageInterval = 0;
    StateImpactTable m_StateImpacts;
    std::string m_MessageLoopMode;
    bool m_IsNeedDamage = false;
    // Shared by the copies, read-only.
    std::vector<std::shared_ptr<MessageConfig>> m_MessageConfig;
};
